#include "solver/hint.h"

#include <algorithm>
#include <memory>

#include "solver/absent_digit.h"
#include "solver/candidates.h"
#include "solver/pair_and_bounds.h"
#include "solver/run_candidates.h"
#include "solver/run_combinations.h"
#include "solver/run_walk.h"
#include "solver/solver.h"

namespace tessarim {

namespace {

constexpr std::array<std::string_view, 7> kRuleNames = {
    "wrong-digit", "single-combination", "required-digit", "pair",
    "sum-bounds",  "last-candidate",     "trial",
};

// A player's digit, or 0 for anything else a white cell may hold.
int DigitIn(const Cell& cell) {
    const int digit = cell.value() - kDigitBase;
    return digit >= 1 && digit <= 9 ? digit : 0;
}

bool IsRegistered(const Cell& clue, Direction direction) {
    return clue.sum(direction) >= 3 && clue.sum(direction) <= 45;
}

// Why a cell of the scratch board has the candidates it has: the runs' combinations alone, or
// the last exclusion step that took digits from it. What the sentence needs of a step is kept
// as plain values, so that the steps allocate nothing; the text is written once, at the end.
struct Reason {
    bool fromCombinations = true;
    HintRule rule = HintRule::SingleCombination;
    HintRun run;
    // The pair rule: the two cells and their two digits. The combination step: the digits
    // no empty cell of the run allowed.
    HintCell first;
    HintCell second;
    DigitSet digits = 0;
    // The sum bounds: what the run's other empty cells add up to at least and at most, and
    // the sum they share with this cell.
    int othersLeast = 0;
    int othersMost = 0;
    int remaining = 0;
};

// The exclusion rules a hint carries on with, simplest first, with the solver's own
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

std::string DigitList(DigitSet digits, std::string_view separator = ", ") {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (!Contains(digits, d)) continue;
        if (!text.empty()) text += separator;
        text += static_cast<char>('0' + d);
    }
    return text;
}

std::string CellName(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// "→ 合計 23 の 3 マス", with the digits already in the run.
std::string RunName(const RunCombinations& run) {
    std::string text = run.direction == Direction::Across ? "→ 合計 " : "↓ 合計 ";
    text += std::to_string(run.sum) + " の " + std::to_string(run.length) + " マス";
    if (run.placedCount > 0) text += "（" + DigitList(run.placed) + " は入っている）";
    return text;
}

// The digits the run's empty cells can still take, as the combinations say.
DigitSet OpenDigits(const RunCombinations& run) {
    return static_cast<DigitSet>(run.AnyDigits() & ~run.placed);
}

// "→ 合計 23 の 3 マス: 6, 8, 9 だけ" or "…: 1, 2, 3, 4 のどれか".
std::string RunDigitsPhrase(const RunCombinations& run) {
    std::string text = RunName(run) + ": ";
    if (run.placedCount > 0) text += "残りは ";
    text += DigitList(OpenDigits(run));
    text += run.setCount == 1 ? " だけ" : " のどれか";
    return text;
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
        PrepareKnown();
        bool checkNotes = notes_ != nullptr;
        for (;;) {
            if (FindSingleCandidate() || FindRequiredDigit()) return hint_;
            if (checkNotes && FindNoteRemoval()) return hint_;
            checkNotes = false;
            if (!TakeStep()) break;
            checkNotes = notes_ != nullptr;
        }
        DescribeTrial();
        return hint_;
    }

  private:
    int AnswerAt(int x, int y) const { return DigitIn(answer_.board.at(x, y)); }

    bool FindWrongDigit() {
        const std::vector<HintCell> wrong = WrongDigits(state_.board, answer_.board);
        if (wrong.empty()) return false;
        Aim(HintRule::WrongDigit, wrong.front().x, wrong.front().y, 0);
        AddCell(wrong.front().x, wrong.front().y);
        hint_.text = "このマスの数字が違います。";
        return true;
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
    // digits placed (they are all right by now), and each run narrowed to the digits of the
    // combinations that hold its placed digits.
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
        hint_.cells[static_cast<std::size_t>(hint_.cellCount++)] = {x, y};
    }

    void AddRun(const HintRun& run) {
        for (int r = 0; r < hint_.runCount; ++r) {
            const HintRun& known = hint_.runs[static_cast<std::size_t>(r)];
            if (known.clueX == run.clueX && known.clueY == run.clueY &&
                known.direction == run.direction) {
                return;
            }
        }
        hint_.runs[static_cast<std::size_t>(hint_.runCount++)] = run;
        const RunCells cells = WalkRun(known_.board, run.clueX, run.clueY, run.direction);
        for (int k = 0; k < cells.length; ++k) {
            const HintCell cell = CellOfRun(run, k);
            AddCell(cell.x, cell.y);
        }
    }

    void AddRunsThrough(int x, int y) {
        for (Direction direction : {Direction::Across, Direction::Down}) {
            const RunCombinations run = RunThrough(x, y, direction);
            if (run.present) AddRun({run.clueX, run.clueY, direction});
        }
    }

    void Aim(HintRule rule, int x, int y, int digit) {
        hint_.rule = rule;
        hint_.x = x;
        hint_.y = y;
        hint_.digit = digit;
    }

    // Both runs through the cell, as the combinations describe them.
    std::string BothRunsPhrase(int x, int y) const {
        std::string text;
        for (Direction direction : {Direction::Across, Direction::Down}) {
            const RunCombinations run = RunThrough(x, y, direction);
            if (!run.present) continue;
            if (!text.empty()) text += "。";
            text += RunDigitsPhrase(run);
        }
        return text;
    }

    bool EitherRunHasOneCombination(int x, int y) const {
        return RunThrough(x, y, Direction::Across).setCount == 1 ||
               RunThrough(x, y, Direction::Down).setCount == 1;
    }

    // What the reason for (x, y) says, up to the conclusion.
    std::string ReasonPhrase(int x, int y, const Reason& reason) const {
        if (reason.fromCombinations) return BothRunsPhrase(x, y);
        const RunCombinations run = CombinationsOfRun(known_.board, reason.run.clueX,
                                                      reason.run.clueY, reason.run.direction);
        switch (reason.rule) {
            case HintRule::Pair:
                return RunName(run) + ": " + CellName(reason.first.x, reason.first.y) + " と " +
                       CellName(reason.second.x, reason.second.y) + " には " +
                       DigitList(reason.digits, " と ") + " が入るので、ほかのマスには入りません" +
                       OtherRunPhrase(x, y, reason.run.direction);
            case HintRule::SumBounds:
                return RunName(run) + ": ほかの空いているマスの合計は " +
                       std::to_string(reason.othersLeast) + " 以上 " +
                       std::to_string(reason.othersMost) + " 以下なので、このマスは " +
                       std::to_string(std::max(1, reason.remaining - reason.othersMost)) +
                       " 以上 " +
                       std::to_string(std::min(9, reason.remaining - reason.othersLeast)) +
                       " 以下です" + OtherRunPhrase(x, y, reason.run.direction);
            default:
                return RunName(run) + ": どのマスにも " + DigitList(reason.digits, "、") +
                       " は入らないので、組み合わせは " + SetsWithout(run, reason.digits) +
                       " だけ" + OtherRunPhrase(x, y, reason.run.direction);
        }
    }

    // The run's sets that hold none of `absent`, as "47 56".
    static std::string SetsWithout(const RunCombinations& run, DigitSet absent) {
        std::string text;
        for (int s = 0; s < run.setCount; ++s) {
            const DigitSet set = run.sets[static_cast<std::size_t>(s)];
            if ((set & absent) != 0) continue;
            if (!text.empty()) text += ' ';
            text += DigitList(static_cast<DigitSet>(set & ~run.placed), "");
        }
        return text;
    }

    // "。↓ 合計 24 の 3 マス: 7, 8, 9 だけ": the cell's run in the other direction, if any.
    std::string OtherRunPhrase(int x, int y, Direction direction) const {
        const Direction other =
            direction == Direction::Across ? Direction::Down : Direction::Across;
        const RunCombinations run = RunThrough(x, y, other);
        return run.present ? "。" + RunDigitsPhrase(run) : std::string();
    }

    HintRule RuleOf(int x, int y, const Reason& reason) const {
        if (!reason.fromCombinations) return reason.rule;
        return EitherRunHasOneCombination(x, y) ? HintRule::SingleCombination
                                                : HintRule::LastCandidate;
    }

    // An empty cell with one candidate left.
    bool FindSingleCandidate() {
        bool found = false;
        ForEachFieldCell(known_.board, [&](int x, int y, Cell& cell) {
            if (cell.value() != 0 || DigitCount(CandidateDigits(cell)) != 1) return true;
            const int digit = SmallestDigit(CandidateDigits(cell));
            const Reason& reason = ReasonAt(x, y);
            Aim(RuleOf(x, y, reason), x, y, digit);
            if (!reason.fromCombinations) AddRun(reason.run);
            AddRunsThrough(x, y);
            hint_.text = ReasonPhrase(x, y, reason) + "。このマスに入るのは " +
                         std::to_string(digit) + " だけです。";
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
                const std::string digit = std::to_string(d);
                hint_.text = run.setCount == 1 ? RunDigitsPhrase(run) + "。" + digit +
                                                     " が入るのはこのマスだけです。"
                                               : RunName(run) + ": どの組み合わせにも " + digit +
                                                     " が入り、入るのはこのマスだけです。";
                found = true;
            }
        });
        return found;
    }

    // A digit the notes show that the reasons so far rule out.
    bool FindNoteRemoval() {
        bool found = false;
        ForEachFieldCell(known_.board, [&](int x, int y, Cell& cell) {
            const DigitSet noted = (*notes_)[static_cast<std::size_t>(Board::Index(x, y))];
            const auto removed = static_cast<DigitSet>(noted & kAllDigits & ~CandidateDigits(cell));
            if (cell.value() != 0 || noted == 0 || removed == 0) return true;
            const Reason& reason = ReasonAt(x, y);
            Aim(RuleOf(x, y, reason), x, y, 0);
            hint_.removed = removed;
            if (!reason.fromCombinations) AddRun(reason.run);
            AddRunsThrough(x, y);
            hint_.text = ReasonPhrase(x, y, reason) + "。このマスのメモから " + DigitList(removed) +
                         " を消せます。";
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
        return false;
    }

    void NoteStep(HintRule rule, const HintRun& run, const RunCells& cells,
                  const std::array<DigitSet, kLastIndex>& before) {
        Reason reason;
        reason.fromCombinations = false;
        reason.rule = rule;
        reason.run = run;
        if (rule == HintRule::Pair) NotePair(reason, cells, before);
        if (rule == HintRule::LastCandidate) reason.digits = AbsentDigits(run, cells, before);
        reason.remaining = known_.board.at(run.clueX, run.clueY).remaining(run.direction);
        for (int k = 0; k < cells.length; ++k) {
            if (CandidateDigits(cells[k]) == before[static_cast<std::size_t>(k)]) continue;
            if (rule == HintRule::SumBounds) NoteOthersBounds(reason, cells, before, k);
            const HintCell cell = CellOfRun(run, k);
            ReasonAt(cell.x, cell.y) = reason;
        }
    }

    static HintCell CellOfRun(const HintRun& run, int k) {
        const int stepX = run.direction == Direction::Across ? 1 : 0;
        return {run.clueX + stepX * (k + 1), run.clueY + (1 - stepX) * (k + 1)};
    }

    // What the empty cells of the run other than cell k add up to at least and at most, by
    // their smallest and largest candidates before the step, as the sum-bound rule counts.
    static void NoteOthersBounds(Reason& reason, const RunCells& cells,
                                 const std::array<DigitSet, kLastIndex>& before, int k) {
        reason.othersLeast = 0;
        reason.othersMost = 0;
        for (int other = 0; other < cells.length; ++other) {
            const DigitSet candidates = before[static_cast<std::size_t>(other)];
            if (other == k || cells[other].value() != 0 || candidates == 0) continue;
            reason.othersLeast += SmallestDigit(candidates);
            reason.othersMost += LargestDigit(candidates);
        }
    }

    // The first two empty cells of the run with the same two candidates, as the pair rule
    // takes them.
    static void NotePair(Reason& reason, const RunCells& cells,
                         const std::array<DigitSet, kLastIndex>& before) {
        for (int i = 0; i < cells.length; ++i) {
            const DigitSet pair = before[static_cast<std::size_t>(i)];
            if (cells[i].value() != 0 || DigitCount(pair) != 2) continue;
            for (int j = i + 1; j < cells.length; ++j) {
                if (cells[j].value() != 0 || before[static_cast<std::size_t>(j)] != pair) continue;
                reason.first = CellOfRun(reason.run, i);
                reason.second = CellOfRun(reason.run, j);
                reason.digits = pair;
                return;
            }
        }
    }

    // The digits of the run's combinations that no empty cell allowed before the step.
    DigitSet AbsentDigits(const HintRun& run, const RunCells& cells,
                          const std::array<DigitSet, kLastIndex>& before) const {
        DigitSet allowed = 0;
        for (int k = 0; k < cells.length; ++k) {
            if (cells[k].value() == 0) allowed |= before[static_cast<std::size_t>(k)];
        }
        const RunCombinations combinations =
            CombinationsOfRun(known_.board, run.clueX, run.clueY, run.direction);
        return static_cast<DigitSet>(OpenDigits(combinations) & ~allowed);
    }

    // No rule decides: the cell whose candidate the solver's trial search refutes first.
    void DescribeTrial() {
        trial_ = known_;
        trial_.StatusCode = Status::None;
        trial_.ContradictionFlag = 0;
        SolveContext context(trial_.board);
        TrialSearch(trial_, context);
        int tx = 0;
        int ty = 0;
        int refuted = 0;
        if (trial_.StatusCode != Status::Stuck) {
            ForEachFieldCell(known_.board, [&](int x, int y, Cell& cell) {
                const auto lost = static_cast<DigitSet>(CandidateDigits(cell) &
                                                        ~CandidateDigits(trial_.board.at(x, y)));
                if (cell.value() != 0 || lost == 0) return true;
                tx = x;
                ty = y;
                refuted = SmallestDigit(lost);
                return false;
            });
        }
        if (refuted == 0) {
            // Nothing refuted: point at the first empty cell.
            ForEachFieldCell(known_.board, [&](int x, int y, Cell& cell) {
                if (cell.value() != 0) return true;
                tx = x;
                ty = y;
                return false;
            });
        }
        const int digit = AnswerAt(tx, ty);
        Aim(HintRule::Trial, tx, ty, digit);
        AddRunsThrough(tx, ty);
        hint_.text = refuted != 0
                         ? "規則だけでは決まりません。試しにこのマスに " + std::to_string(refuted) +
                               " を入れると矛盾します。このマスは " + std::to_string(digit) +
                               " です。"
                         : "規則でも試行錯誤でも決まりません。このマスは " + std::to_string(digit) +
                               " です。";
    }

    const GameState& state_;
    const NoteMasks* notes_;
    Hint hint_;
    GameState answer_;
    GameState known_;
    GameState trial_;
    std::array<Reason, kCellCount> reasons_{};
};

}  // namespace

std::string_view HintRuleName(HintRule rule) {
    const auto index = static_cast<std::size_t>(rule);
    return index < kRuleNames.size() ? kRuleNames[index] : std::string_view{};
}

Hint FindHint(const GameState& state, const NoteMasks* notes) {
    // The scratch states are large; they live on the heap for the one call, not per step.
    const auto finder = std::make_unique<HintFinder>(state, notes);
    return finder->Find();
}

bool EnterHintDigit(GameState& state, const Hint& hint) {
    if (!hint.placesDigit()) return false;
    Cell& cell = state.board.at(hint.x, hint.y);
    if (cell.isBlack()) return false;
    if (cell.value() == 0 && state.EmptyCount > 0) --state.EmptyCount;
    cell.value() = static_cast<std::int8_t>(kDigitBase + hint.digit);
    return true;
}

}  // namespace tessarim
