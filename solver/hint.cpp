#include "solver/hint.h"

#include <algorithm>
#include <memory>

#include "solver/absent_digit.h"
#include "solver/candidates.h"
#include "solver/hint_chain.h"
#include "solver/hint_rules.h"
#include "solver/pair_and_bounds.h"
#include "solver/run_candidates.h"
#include "solver/run_combinations.h"
#include "solver/run_walk.h"
#include "solver/solver.h"

namespace tessarim {

namespace {

constexpr std::array<std::string_view, kHintRuleCount> kRuleNames = {
    "wrong-digit",
    "single-combination",
    "required-digit",
    "pair",
    "sum-bounds",
    "last-candidate",
    "trial",
    "wrong-note",
    "forced-digit",
    "naked-triple",
    "hidden-pair",
    "hidden-triple",
    "crossing-combinations",
    "region-sum",
    "chain",
};

// A chain of this many forced cells or fewer is a rule a player follows; a longer one is
// a trial, and only its first cells are told.
constexpr std::size_t kChainSteps = 6;

// A player's digit, or 0 for anything else a white cell may hold.
int DigitIn(const Cell& cell) {
    const int digit = cell.value() - kDigitBase;
    return digit >= 1 && digit <= 9 ? digit : 0;
}

bool IsRegistered(const Cell& clue, Direction direction) {
    return clue.sum(direction) >= 3 && clue.sum(direction) <= 45;
}

// Why a cell of the scratch board has the candidates it has: the runs' combinations alone,
// the player's notes, or the last exclusion step that took digits from it, with the fact that
// step rests on.
struct Reason {
    enum class Kind { Combinations, Notes, Step };
    Kind kind = Kind::Combinations;
    HintRule rule = HintRule::SingleCombination;
    bool hasRun = false;
    HintRun run;
    HintFact fact;
    int region = -1;  // a region sum: its outline and counted cells, in regions_
};

// The solver's exclusion rules a hint carries on with first, with the solver's own
// conditions on the run's open count.
struct StepRule {
    HintRule rule;
    int fewestOpen;
    int mostOpen;
};
constexpr std::array<StepRule, 3> kStepRules = {{
    {HintRule::LastCandidate, 2, 7},  // a digit no cell allows takes its combinations along
    {HintRule::Pair, 3, 9},
    {HintRule::SumBounds, 2, 7},
}};

// Then the hint's own, simplest first.
using FindRule = bool (*)(const RuleBoard&, RuleStep&);
constexpr std::array<FindRule, 5> kOwnRules = {
    FindBlockedSets, FindNakedSubset, FindHiddenSubset, FindCrossing, FindRegionSum,
};

// The hint applies one rule at a time to its scratch board and writes to it between rules;
// each rule gets a context made for the call, which indexes the board as it stands.
void ApplyStep(GameState& state, HintRule rule, int x, int y, Direction direction) {
    SolveContext context(state.board);
    switch (rule) {
        case HintRule::LastCandidate:
            ApplyAbsentDigitRule(state, context, x, y, direction);
            break;
        case HintRule::Pair:
            ApplyPairRule(state, context, x, y, direction);
            break;
        default:
            ApplySumBounds(state, context, x, y, direction);
            break;
    }
}

// Takes digits out of an empty cell's candidates.
void ExcludeDigits(Cell& cell, DigitSet digits) {
    for (int d = 1; d <= 9; ++d) {
        if ((digits & DigitBit(d)) != 0) cell.excluded(d) = 1;
    }
}

HintRunName NameOf(const RunCombinations& run) {
    return {run.direction, run.sum, run.length, run.placed};
}

// The digits the run's empty cells can still take, as the combinations say.
DigitSet OpenDigits(const RunCombinations& run) {
    return static_cast<DigitSet>(run.AnyDigits() & ~run.placed);
}

// "→ 合計 23 の 3 マス: 6, 8, 9 だけ" or "…: 1, 2, 3, 4 のどれか".
HintFact RunDigitsFact(const RunCombinations& run) {
    HintFact fact;
    fact.kind = HintFactKind::RunDigits;
    fact.run = NameOf(run);
    fact.digits = OpenDigits(run);
    fact.oneCombination = run.setCount == 1;
    return fact;
}

HintCell CellOfRun(const HintRun& run, int k) {
    const int stepX = run.direction == Direction::Across ? 1 : 0;
    return {run.clueX + stepX * (k + 1), run.clueY + (1 - stepX) * (k + 1)};
}

}  // namespace

std::vector<HintCell> WrongDigits(const Board& board, const Board& solved) {
    std::vector<HintCell> wrong;
    for (int x = 1; x <= kLastIndex; ++x) {
        for (int y = 1; y <= kLastIndex; ++y) {
            const Cell& cell = board.at(x, y);
            const int digit = DigitIn(cell);
            if (cell.isBlack() || digit == 0 || digit == DigitIn(solved.at(x, y))) continue;
            wrong.push_back({x, y});
        }
    }
    return wrong;
}

namespace {

class HintFinder {
  public:
    HintFinder(const GameState& state, const NoteMasks* notes) : state_(state), notes_(notes) {}

    Hint Find() {
        answer_ = state_;
        SolvePuzzle(answer_);
        hint_.solverStatus = answer_.StatusCode;
        if (answer_.StatusCode != Status::Solved) {
            hint_.outcome = HintOutcome::NoAnswer;
            return hint_;
        }
        hint_.outcome = HintOutcome::Hint;
        if (FindWrongDigit()) return hint_;
        if (IsComplete()) {
            hint_.outcome = HintOutcome::Complete;
            return hint_;
        }
        if (FindWrongNote()) return hint_;
        PrepareKnown();
        // Notes that show a digit the steps so far rule out come first: a digit placed past
        // them would rest on what the player's notes still deny.
        for (;;) {
            if (notes_ != nullptr && FindNoteRemoval()) return hint_;
            if (FindSingleCandidate() || FindRequiredDigit()) return hint_;
            if (!TakeStep()) break;
        }
        if (!DescribeChain()) DescribeUnsettled();
        return hint_;
    }

  private:
    int AnswerAt(int x, int y) const { return DigitIn(answer_.board.at(x, y)); }

    DigitSet NotesAt(int x, int y) const {
        if (notes_ == nullptr) return 0;
        return static_cast<DigitSet>((*notes_)[static_cast<std::size_t>(Board::Index(x, y))] &
                                     kAllDigits);
    }

    bool FindWrongDigit() {
        const std::vector<HintCell> wrong = WrongDigits(state_.board, answer_.board);
        if (wrong.empty()) return false;
        Aim(HintRule::WrongDigit, wrong.front().x, wrong.front().y, 0);
        AddCell(wrong.front().x, wrong.front().y);
        hint_.reason.conclusion = {HintConclusionKind::WrongDigit, 0, 0};
        return true;
    }

    // Notes are the player's knowledge only while they keep the cell's digit.
    bool FindWrongNote() {
        for (int x = 1; x <= kLastIndex; ++x) {
            for (int y = 1; y <= kLastIndex; ++y) {
                const Cell& cell = state_.board.at(x, y);
                const DigitSet noted = NotesAt(x, y);
                if (cell.isBlack() || DigitIn(cell) != 0 || noted == 0 ||
                    Contains(noted, AnswerAt(x, y))) {
                    continue;
                }
                Aim(HintRule::WrongNote, x, y, 0);
                AddCell(x, y);
                hint_.reason.conclusion = {HintConclusionKind::WrongNote, 0, 0};
                return true;
            }
        }
        return false;
    }

    bool IsComplete() const {
        for (int x = 1; x <= kLastIndex; ++x) {
            for (int y = 1; y <= kLastIndex; ++y) {
                const Cell& cell = state_.board.at(x, y);
                if (!cell.isBlack() && DigitIn(cell) == 0) return false;
            }
        }
        return true;
    }

    // The scratch board the rules work on: the runs' combinations applied, the player's
    // digits placed (they are all right by now), each run narrowed to the digits of the
    // combinations that hold its placed digits, and the player's notes (all right by now).
    void PrepareKnown() {
        known_ = state_;
        PrepareRuns(known_);
        {
            SolveContext context(known_.board);
            NarrowPendingRuns(known_, context);
        }
        ForEachFieldCell(known_.board, [&](int x, int y, Cell&) {
            const int digit = DigitIn(state_.board.at(x, y));
            if (digit != 0 && !state_.board.at(x, y).isBlack()) {
                SolveContext context(known_.board);
                PlaceDigit(known_, context, x, y, digit);
            }
            return true;
        });
        ForEachRunHead(known_.board, [&](int x, int y, Cell& clue, Direction direction) {
            if (!IsRegistered(clue, direction)) return;
            const RunCombinations run = CombinationsOfRun(known_.board, x, y, direction);
            const RunCells cells = WalkRun(known_.board, x, y, direction);
            const auto impossible = static_cast<DigitSet>(kAllDigits & ~OpenDigits(run));
            for (int k = 0; k < cells.length; ++k) {
                if (cells[k].value() == 0) ExcludeDigits(cells[k], impossible);
            }
        });
        ForEachFieldCell(known_.board, [&](int x, int y, Cell& cell) {
            const DigitSet noted = NotesAt(x, y);
            if (cell.isBlack() || cell.value() != 0 || noted == 0) return true;
            const DigitSet candidates = CandidateDigits(cell);
            if ((candidates & ~noted) == 0) return true;
            ExcludeDigits(cell, static_cast<DigitSet>(kAllDigits & ~noted));
            Reason& reason = ReasonAt(x, y);
            reason.kind = Reason::Kind::Notes;
            reason.rule = HintRule::LastCandidate;
            reason.fact.kind = HintFactKind::Notes;
            reason.fact.digits = noted;
            return true;
        });
    }

    Reason& ReasonAt(int x, int y) {
        return reasons_[static_cast<std::size_t>(Board::Index(x, y))];
    }

    RunCombinations RunThrough(int x, int y, Direction direction) const {
        int cx = 0;
        int cy = 0;
        if (!ClueCellOf(known_.board, x, y, direction, cx, cy)) return {};
        return CombinationsOfRun(known_.board, cx, cy, direction);
    }

    void AddCell(int x, int y) {
        for (int c = 0; c < hint_.cellCount; ++c) {
            const HintCell& cell = hint_.cells[static_cast<std::size_t>(c)];
            if (cell.x == x && cell.y == y) return;
        }
        if (hint_.cellCount < kMaxHintCells)
            hint_.cells[static_cast<std::size_t>(hint_.cellCount++)] = {x, y};
    }

    // Names the run; `frame` also frames its cells.
    void AddRun(const HintRun& run, bool frame = true) {
        if (frame) {
            const RunCells cells = WalkRun(known_.board, run.clueX, run.clueY, run.direction);
            for (int k = 0; k < cells.length; ++k) {
                const HintCell cell = CellOfRun(run, k);
                AddCell(cell.x, cell.y);
            }
        }
        for (int r = 0; r < hint_.runCount; ++r) {
            const HintRun& known = hint_.runs[static_cast<std::size_t>(r)];
            if (known.clueX == run.clueX && known.clueY == run.clueY &&
                known.direction == run.direction) {
                return;
            }
        }
        if (hint_.runCount < static_cast<int>(hint_.runs.size()))
            hint_.runs[static_cast<std::size_t>(hint_.runCount++)] = run;
    }

    void AddRunsThrough(int x, int y, bool frame = true) {
        for (Direction direction : {Direction::Across, Direction::Down}) {
            const RunCombinations run = RunThrough(x, y, direction);
            if (run.present) AddRun({run.clueX, run.clueY, direction}, frame);
        }
    }

    void Aim(HintRule rule, int x, int y, int digit) {
        hint_.rule = rule;
        hint_.x = x;
        hint_.y = y;
        hint_.digit = digit;
    }

    // Both runs through the cell, as the combinations describe them.
    void AddBothRunsFacts(int x, int y, std::vector<HintFact>& facts) const {
        for (Direction direction : {Direction::Across, Direction::Down}) {
            const RunCombinations run = RunThrough(x, y, direction);
            if (run.present) facts.push_back(RunDigitsFact(run));
        }
    }

    bool EitherRunHasOneCombination(int x, int y) const {
        return RunThrough(x, y, Direction::Across).setCount == 1 ||
               RunThrough(x, y, Direction::Down).setCount == 1;
    }

    // What the reason for (x, y) says, up to the conclusion.
    std::vector<HintFact> ReasonFacts(int x, int y, const Reason& reason) const {
        std::vector<HintFact> facts;
        switch (reason.kind) {
            case Reason::Kind::Combinations:
                AddBothRunsFacts(x, y, facts);
                break;
            case Reason::Kind::Notes:
                AddBothRunsFacts(x, y, facts);
                facts.push_back(reason.fact);
                break;
            case Reason::Kind::Step: {
                facts.push_back(reason.fact);
                if (!reason.hasRun) break;
                // The cell's run in the other direction, if any.
                const Direction other =
                    reason.run.direction == Direction::Across ? Direction::Down : Direction::Across;
                const RunCombinations run = RunThrough(x, y, other);
                if (run.present) facts.push_back(RunDigitsFact(run));
                break;
            }
        }
        return facts;
    }

    HintRule RuleOf(int x, int y, const Reason& reason) const {
        if (reason.kind != Reason::Kind::Combinations) return reason.rule;
        return EitherRunHasOneCombination(x, y) ? HintRule::SingleCombination
                                                : HintRule::LastCandidate;
    }

    // The runs and cells a reason rests on, for highlighting.
    void AddReasonCells(int x, int y, const Reason& reason) {
        if (reason.kind == Reason::Kind::Step && reason.hasRun) AddRun(reason.run);
        AddRunsThrough(x, y);
        if (reason.region >= 0) {
            const RuleStep& region = regions_[static_cast<std::size_t>(reason.region)];
            hint_.area = region.area;
            for (const RuleChange& change : region.changes) {
                const HintCell cell = CellAt(change.cell);
                AddCell(cell.x, cell.y);
            }
            for (const int index : region.covered) {
                const HintCell cell = CellAt(index);
                AddCell(cell.x, cell.y);
            }
        }
    }

    // An empty cell with one candidate left.
    bool FindSingleCandidate() {
        bool found = false;
        ForEachFieldCell(known_.board, [&](int x, int y, Cell& cell) {
            if (cell.value() != 0 || DigitCount(CandidateDigits(cell)) != 1) return true;
            const int digit = SmallestDigit(CandidateDigits(cell));
            const Reason& reason = ReasonAt(x, y);
            Aim(RuleOf(x, y, reason), x, y, digit);
            AddReasonCells(x, y, reason);
            hint_.reason.facts = ReasonFacts(x, y, reason);
            hint_.reason.conclusion = {HintConclusionKind::OnlyDigit, digit, 0};
            found = true;
            return false;
        });
        return found;
    }

    // A digit every combination of a run needs that only one empty cell of the run allows.
    bool FindRequiredDigit() {
        bool found = false;
        ForEachRunHead(known_.board, [&](int x, int y, Cell& clue, Direction direction) {
            if (found || !IsRegistered(clue, direction)) return;
            const RunCombinations run = CombinationsOfRun(known_.board, x, y, direction);
            const auto required = static_cast<DigitSet>(run.RequiredDigits() & ~run.placed);
            const RunCells cells = WalkRun(known_.board, x, y, direction);
            for (int d = 1; d <= 9 && !found; ++d) {
                if (!Contains(required, d)) continue;
                int count = 0;
                int where = 0;
                for (int k = 0; k < cells.length; ++k) {
                    if (cells[k].value() == 0 && Contains(CandidateDigits(cells[k]), d)) {
                        ++count;
                        where = k;
                    }
                }
                if (count != 1) continue;
                const HintCell cell = CellOfRun({x, y, direction}, where);
                Aim(HintRule::RequiredDigit, cell.x, cell.y, d);
                AddRun({x, y, direction});
                if (run.setCount == 1) {
                    hint_.reason.facts.push_back(RunDigitsFact(run));
                } else {
                    HintFact fact;
                    fact.kind = HintFactKind::EveryCombinationNeeds;
                    fact.run = NameOf(run);
                    fact.digit = d;
                    hint_.reason.facts.push_back(fact);
                }
                hint_.reason.conclusion = {HintConclusionKind::OnlyCell, d, 0};
                found = true;
            }
        });
        return found;
    }

    // A digit the notes show that the reasons so far rule out.
    bool FindNoteRemoval() {
        bool found = false;
        ForEachFieldCell(known_.board, [&](int x, int y, Cell& cell) {
            const DigitSet noted = NotesAt(x, y);
            const auto removed = static_cast<DigitSet>(noted & ~CandidateDigits(cell));
            if (cell.value() != 0 || noted == 0 || removed == 0) return true;
            const Reason& reason = ReasonAt(x, y);
            Aim(RuleOf(x, y, reason), x, y, 0);
            hint_.removed = removed;
            hint_.kept = CandidateDigits(cell);
            AddReasonCells(x, y, reason);
            hint_.reason.facts = ReasonFacts(x, y, reason);
            hint_.reason.conclusion = {HintConclusionKind::RemoveNotes, 0, removed};
            found = true;
            return false;
        });
        return found;
    }

    // The first exclusion that the simplest rule can make, applied to the scratch board.
    bool TakeStep() {
        for (const StepRule& step : kStepRules) {
            bool taken = false;
            ForEachRunHead(known_.board, [&](int x, int y, Cell& clue, Direction direction) {
                const int open = clue.open(direction);
                if (taken || !IsRegistered(clue, direction) || open < step.fewestOpen ||
                    open > step.mostOpen) {
                    return;
                }
                const RunCells cells = WalkRun(known_.board, x, y, direction);
                std::array<DigitSet, kLastIndex> before{};
                for (int k = 0; k < cells.length; ++k)
                    before[static_cast<std::size_t>(k)] = CandidateDigits(cells[k]);
                known_.ChangeFlag = 0;
                ApplyStep(known_, step.rule, x, y, direction);
                if (known_.ChangeFlag == 0) return;
                taken = true;
                NoteStep(step.rule, {x, y, direction}, cells, before);
            });
            if (taken) return true;
        }
        const RuleBoard board = RuleBoard::From(known_.board);
        for (const FindRule find : kOwnRules) {
            RuleStep step;
            if (!find(board, step)) continue;
            TakeOwnStep(board, std::move(step));
            return true;
        }
        return false;
    }

    void TakeOwnStep(const RuleBoard& board, RuleStep step) {
        Reason reason;
        reason.kind = Reason::Kind::Step;
        reason.rule = step.rule;
        reason.hasRun = step.hasRun;
        if (step.hasRun) {
            const RuleRun& run = board.runs[static_cast<std::size_t>(step.run)];
            reason.run = {run.clueX, run.clueY, run.direction};
        } else {
            reason.region = static_cast<int>(regions_.size());
        }
        for (const RuleChange& change : step.changes) {
            ExcludeDigits(known_.board.cells[static_cast<std::size_t>(change.cell)],
                          change.removed);
            reason.fact = change.fact;
            reasons_[static_cast<std::size_t>(change.cell)] = reason;
        }
        if (!step.hasRun) regions_.push_back(std::move(step));
    }

    void NoteStep(HintRule rule, const HintRun& run, const RunCells& cells,
                  const std::array<DigitSet, kLastIndex>& before) {
        Reason reason;
        reason.kind = Reason::Kind::Step;
        reason.rule = rule;
        reason.hasRun = true;
        reason.run = run;
        const RunCombinations combinations =
            CombinationsOfRun(known_.board, run.clueX, run.clueY, run.direction);
        reason.fact.run = NameOf(combinations);
        if (rule == HintRule::Pair) NotePair(reason, cells, before);
        if (rule == HintRule::LastCandidate) NoteAbsent(reason, combinations, cells, before);
        const int remaining = known_.board.at(run.clueX, run.clueY).remaining(run.direction);
        for (int k = 0; k < cells.length; ++k) {
            if (CandidateDigits(cells[k]) == before[static_cast<std::size_t>(k)]) continue;
            if (rule == HintRule::SumBounds) NoteOthersBounds(reason, cells, before, k, remaining);
            const HintCell cell = CellOfRun(run, k);
            ReasonAt(cell.x, cell.y) = reason;
        }
    }

    // What the empty cells of the run other than cell k add up to at least and at most, by
    // their smallest and largest candidates before the step, as the sum-bound rule counts.
    static void NoteOthersBounds(Reason& reason, const RunCells& cells,
                                 const std::array<DigitSet, kLastIndex>& before, int k,
                                 int remaining) {
        int least = 0;
        int most = 0;
        for (int other = 0; other < cells.length; ++other) {
            const DigitSet candidates = before[static_cast<std::size_t>(other)];
            if (other == k || cells[other].value() != 0 || candidates == 0) continue;
            least += SmallestDigit(candidates);
            most += LargestDigit(candidates);
        }
        HintFact& fact = reason.fact;
        fact.kind = HintFactKind::SumBounds;
        fact.low = least;
        fact.high = most;
        fact.from = std::max(1, remaining - most);
        fact.to = std::min(9, remaining - least);
    }

    // The first two empty cells of the run with the same two candidates, as the pair rule
    // takes them.
    static void NotePair(Reason& reason, const RunCells& cells,
                         const std::array<DigitSet, kLastIndex>& before) {
        reason.fact.kind = HintFactKind::Pair;
        for (int i = 0; i < cells.length; ++i) {
            const DigitSet pair = before[static_cast<std::size_t>(i)];
            if (cells[i].value() != 0 || DigitCount(pair) != 2) continue;
            for (int j = i + 1; j < cells.length; ++j) {
                if (cells[j].value() != 0 || before[static_cast<std::size_t>(j)] != pair) continue;
                reason.fact.cells = {{CellOfRun(reason.run, i), pair},
                                     {CellOfRun(reason.run, j), pair}};
                reason.fact.digits = pair;
                return;
            }
        }
    }

    // The digits of the run's combinations that no empty cell allowed before the step, and
    // the combinations without them.
    static void NoteAbsent(Reason& reason, const RunCombinations& combinations,
                           const RunCells& cells, const std::array<DigitSet, kLastIndex>& before) {
        DigitSet allowed = 0;
        for (int k = 0; k < cells.length; ++k) {
            if (cells[k].value() == 0) allowed |= before[static_cast<std::size_t>(k)];
        }
        HintFact& fact = reason.fact;
        fact.kind = HintFactKind::AbsentDigits;
        fact.digits = static_cast<DigitSet>(OpenDigits(combinations) & ~allowed);
        for (int s = 0; s < combinations.setCount; ++s) {
            const DigitSet set = combinations.sets[static_cast<std::size_t>(s)];
            if ((set & fact.digits) == 0)
                fact.sets.push_back(static_cast<DigitSet>(set & ~combinations.placed));
        }
    }

    // No rule decides: the digit whose chain to a contradiction is shortest goes.
    bool DescribeChain() {
        const RuleBoard board = RuleBoard::From(known_.board);
        std::array<int, kCellCount> answer{};
        for (int index = 0; index < kCellCount; ++index)
            answer[static_cast<std::size_t>(index)] =
                DigitIn(answer_.board.cells[static_cast<std::size_t>(index)]);
        ChainFound found;
        if (!FindShortestChain(board, answer, found)) return false;
        const HintCell tried = CellAt(found.cell);
        const auto kept = static_cast<DigitSet>(
            board.candidates[static_cast<std::size_t>(found.cell)] & ~DigitBit(found.digit));
        const bool shortChain = found.steps.size() <= kChainSteps;
        const HintRule rule = shortChain ? HintRule::Chain : HintRule::Trial;
        HintChain& chain = hint_.reason.chain;
        hint_.reason.hasChain = true;
        hint_.reason.beyondRules = !shortChain;
        chain.cell = tried;
        chain.digit = found.digit;
        chain.steps = found.steps;
        if (!shortChain) {
            // The first cells, and how many more follow before the end.
            chain.steps.resize(kChainSteps - 1);
            chain.omitted = static_cast<int>(found.steps.size() - chain.steps.size());
        }
        const RuleRun& end = board.runs[static_cast<std::size_t>(found.endRun)];
        chain.endRun = board.NameOf(end);
        if (DigitCount(kept) == 1) {
            Aim(rule, tried.x, tried.y, SmallestDigit(kept));
            hint_.reason.conclusion = {HintConclusionKind::RuledToLast, SmallestDigit(kept), 0};
        } else {
            Aim(rule, tried.x, tried.y, 0);
            hint_.removed = DigitBit(found.digit);
            hint_.kept = kept;
            hint_.reason.conclusion = {HintConclusionKind::Ruled, 0, kept};
        }
        // The chain's own cells are framed; the tried cell's runs are named.
        AddCell(tried.x, tried.y);
        for (const HintChainStep& step : chain.steps)
            AddCell(step.cell.x, step.cell.y);
        AddRunsThrough(tried.x, tried.y, false);
        AddRun({end.clueX, end.clueY, end.direction});
        return true;
    }

    // Not even a chain decides: the first empty cell, with its answer.
    void DescribeUnsettled() {
        int tx = 0;
        int ty = 0;
        ForEachFieldCell(known_.board, [&](int x, int y, Cell& cell) {
            if (cell.value() != 0) return true;
            tx = x;
            ty = y;
            return false;
        });
        const int digit = AnswerAt(tx, ty);
        Aim(HintRule::Trial, tx, ty, digit);
        AddRunsThrough(tx, ty);
        hint_.reason.conclusion = {HintConclusionKind::Unsettled, digit, 0};
    }

    const GameState& state_;
    const NoteMasks* notes_;
    Hint hint_;
    GameState answer_;
    GameState known_;
    std::array<Reason, kCellCount> reasons_{};
    std::vector<RuleStep> regions_;
};

}  // namespace

std::string_view HintRuleName(HintRule rule) {
    const auto index = static_cast<std::size_t>(rule);
    return index < kRuleNames.size() ? kRuleNames[index] : std::string_view{};
}

Hint FindHint(const GameState& state, const NoteMasks* notes, HintLanguage language) {
    // The scratch states are large; they live on the heap for the one call, not per step.
    const auto finder = std::make_unique<HintFinder>(state, notes);
    Hint hint = finder->Find();
    hint.text = HintText(hint, language);
    return hint;
}

std::string HintText(const Hint& hint, HintLanguage language) {
    return hint.outcome == HintOutcome::Hint ? FormatHintReason(hint.reason, language)
                                             : std::string();
}

bool EnterHintDigit(GameState& state, const Hint& hint) {
    if (!hint.placesDigit()) return false;
    Cell& cell = state.board.at(hint.x, hint.y);
    if (cell.isBlack()) return false;
    if (cell.value() == 0 && state.EmptyCount > 0) --state.EmptyCount;
    cell.value() = static_cast<std::int8_t>(kDigitBase + hint.digit);
    return true;
}

bool FollowHintNotes(NoteMasks& notes, const Hint& hint) {
    if (hint.outcome != HintOutcome::Hint || hint.placesDigit() || hint.removed == 0) return false;
    if (hint.x < 1 || hint.x > kLastIndex || hint.y < 1 || hint.y > kLastIndex) return false;
    DigitSet& noted = notes[static_cast<std::size_t>(Board::Index(hint.x, hint.y))];
    const DigitSet before = noted;
    const DigitSet kept = hint.kept != 0 ? hint.kept : kAllDigits;
    noted = static_cast<DigitSet>((noted != 0 ? noted : kept) & ~hint.removed);
    return noted != before;
}

}  // namespace tessarim
