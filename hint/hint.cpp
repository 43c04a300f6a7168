/*
 * Turns a board and the player's notes into one hint. It solves a copy of the board, reports a
 * wrong digit or a note set without the answer first, and otherwise rates each step the rule
 * searches offer and explains the cheapest. When no rule applies it tells a chain of forced cells,
 * and failing that gives a cell's answer. The finder builds up a single hint through shared
 * members, so the checks must run in their order; the text and the step-by-step pages are made
 * from that finished hint. The functions at the end number the cells named in a text and apply a
 * hint to the board or to the notes.
 */
#include "hint/hint.h"

#include <algorithm>
#include <memory>

#include "hint/hint_chain.h"
#include "hint/hint_rules.h"
#include "model/field_walk.h"
#include "solver/solver.h"

namespace tessarim {

namespace {

// Indexed by the numeric value of HintRule, so the order here must follow the enum's. A rule added
// to the enum without a name here gets an empty one, as the array's size comes from
// kHintRuleCount.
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
// Of a longer one, so many first steps are told: the rest would not fit the panel.
constexpr std::size_t kTrialStepsTold = 4;

// A player's digit, or 0 for anything else a white cell may hold.
int DigitIn(const Cell& cell) {
    // Black cells, empty cells and other marks fall outside 1 to 9 after the subtraction and
    // become 0, so callers can compare digits without looking at the cell's kind first.
    const int digit = cell.value() - kDigitBase;
    return digit >= 1 && digit <= 9 ? digit : 0;
}

}  // namespace

// Compares placed digits alone; empty cells are not wrong. `solved` must be a full answer of the
// same size, since a cell without a digit there reads as 0 and would make the player's digit count
// as wrong. The cells come in the walk's order.
std::vector<HintCell> WrongDigits(const Board& board, const Board& solved) {
    std::vector<HintCell> wrong;
    ForEveryFieldCell(board, [&](int x, int y, const Cell& cell) {
        const int digit = DigitIn(cell);
        if (cell.isBlack() || digit == 0 || digit == DigitIn(solved.at(x, y))) return;
        wrong.push_back({x, y});
    });
    return wrong;
}

namespace {

// A step that only removes digits is written down before it helps: it costs as much as a
// run more.
constexpr int kRemovalCost = 2;

// A step the board allows, and how hard it is to follow (see "Hints, simplest first" in
// HACKING.md): the cells whose candidates it reads, twice the runs whose sums it adds, and
// the combinations or cases it weighs.
struct Option {
    int cost = 0;
    bool places = false;
    int rank = 0;  // the table's order, for equal costs
    RuleStep step;
    int target = 0;  // the change the hint is about
    int digit = 0;   // the digit it places, or 0
    std::vector<int> uses;
    bool required = false;  // a required digit: `step.run` has it in one cell only

    // Strict, so two equal options are each not before the other. Cost decides first: a removal of
    // cost 4 beats a placement of cost 5, but at cost 5 each the placement wins whatever the ranks
    // are.
    bool Before(const Option& other) const {
        if (cost != other.cost) return cost < other.cost;
        if (places != other.places) return places;
        return rank < other.rank;  // then the scan order: the first found stays
    }
};

// Ranks 0 and 1 are given out by OfferSingles and OfferRequiredDigits, so the steps of the rule
// searches start at 2. `fit` says that the fact is about the digits a run's combinations leave,
// which goes ahead of the same rule explained in another way.
int RankOf(HintRule rule, bool fit) {
    switch (rule) {
        case HintRule::SingleCombination:
        case HintRule::LastCandidate:
            return fit ? 2 : 3;
        case HintRule::Pair:
            return 4;
        case HintRule::SumBounds:
            return 5;
        case HintRule::ForcedDigit:
            return 6;
        case HintRule::NakedTriple:
            return 7;
        case HintRule::HiddenPair:
            return 8;
        case HintRule::HiddenTriple:
            return 9;
        case HintRule::CrossingCombinations:
            return 10;
        default:
            return 11;
    }
}

// Made for one call of Find: the hint, the best option and `found_` are filled in and not reset.
// The state and the notes are held by reference, so they must outlive the finder.
class HintFinder {
  public:
    // The notes by classic index (`classicNotes`), or by board index (`notes`).
    HintFinder(const GameState& state, const NoteMasks* classicNotes,
               std::span<const DigitSet> notes)
        : state_(state), classicNotes_(classicNotes), notes_(notes) {}

    // The order matters. Once the wrong-digit check passes, a full board is a correct one, so
    // Complete can be told. Once the wrong-note check passes, each noted cell still holds its
    // answer, and the rules may reason from the notes.
    Hint Find() {
        // The copy is solved in place and the player's state stays as it is; the copy then serves
        // as the answer for the later checks.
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
        // Fills `board_` and `noted_`, which the rule search and both fallbacks below read.
        PrepareVisible();
        if (FindEasiest()) return hint_;
        if (!DescribeChain()) DescribeUnsettled();
        return hint_;
    }

  private:
    int AnswerAt(int x, int y) const { return DigitIn(answer_.board.at(x, y)); }

    // The classic notes win when given. A cell outside the classic square, or past the end of the
    // span, counts as having no notes, so an empty span means a player without notes. The mask
    // drops bits that stand for no digit.
    DigitSet NotesAt(int x, int y) const {
        DigitSet noted = 0;
        if (classicNotes_ != nullptr) {
            if (x < kClassicSide && y < kClassicSide)
                noted = (*classicNotes_)[static_cast<std::size_t>(ClassicIndex(x, y))];
        } else if (const auto at = static_cast<std::size_t>(state_.board.Index(x, y));
                   at < notes_.size()) {
            noted = notes_[at];
        }
        return static_cast<DigitSet>(noted & kAllDigits);
    }

    // Names the first wrong cell alone, and aims with digit 0 so that the right digit is not given
    // away.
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
        // A note set is wrong when it lacks the answer, not when it holds extra digits: with
        // answer 7, the notes 1 2 are wrong and 1 7 are not. In the callback, true goes on to the
        // next cell and false ends the walk.
        bool found = false;
        ForEachFieldCell(state_.board, [&](int x, int y, const Cell& cell) {
            const DigitSet noted = NotesAt(x, y);
            if (cell.isBlack() || DigitIn(cell) != 0 || noted == 0 ||
                Contains(noted, AnswerAt(x, y))) {
                return true;
            }
            Aim(HintRule::WrongNote, x, y, 0);
            AddCell(x, y);
            hint_.reason.conclusion = {HintConclusionKind::WrongNote, 0, 0};
            found = true;
            return false;
        });
        return found;
    }

    bool IsComplete() const {
        bool complete = true;
        ForEachFieldCell(state_.board, [&](int, int, const Cell& cell) {
            // Returning the same value stops the walk at the first empty cell; if it went on, a
            // later filled cell would set the result back to true.
            complete = cell.isBlack() || DigitIn(cell) != 0;
            return complete;
        });
        return complete;
    }

    // The board as the player sees it: the digits placed, and for every empty cell its notes,
    // or without notes the digits that fit both its runs.
    void PrepareVisible() {
        board_ = RuleBoard::From(state_.board);
        for (int x = 1; x <= board_.width; ++x) {
            for (int y = 1; y <= board_.height; ++y) {
                const int index = board_.IndexOf(x, y);
                const auto i = static_cast<std::size_t>(index);
                if (board_.digit[i] != 0) continue;
                const DigitSet noted = NotesAt(x, y);
                // Remembers where the candidates came from. Later a noted cell is told which notes
                // to remove, while a cell without notes is told which digits to keep and needs its
                // runs' facts as a reason.
                noted_.set(i, noted != 0);
                board_.candidates[i] = noted != 0 ? noted : VisibleDigits(HintCell{x, y});
            }
        }
    }

    // For example, 4 in 2 allows 1 and 3, and 3 in 2 allows 1 and 2, so an empty cell where they
    // cross shows the digit 1 alone.
    DigitSet VisibleDigits(const HintCell& cell) const {
        return FitOf(cell, Direction::Across) & FitOf(cell, Direction::Down);
    }

    // The digits some combination of the run through the cell holds beside its placed ones;
    // every digit where no usable run passes.
    DigitSet FitOf(const HintCell& cell, Direction direction) const {
        const int run = RunAt(board_.IndexOf(cell.x, cell.y), direction);
        // All digits is the neutral value for the intersection in VisibleDigits: the other run
        // then decides by itself.
        if (run < 0) return kAllDigits;
        DigitSet fit = 0;
        for (const DigitSet set : OpenSetsOf(board_, RunOf(run)))
            fit |= set;
        return fit;
    }

    int RunAt(int index, Direction direction) const {
        const auto i = static_cast<std::size_t>(index);
        return direction == Direction::Across ? board_.acrossRun[i] : board_.downRun[i];
    }
    const RuleRun& RunOf(int run) const { return board_.runs[static_cast<std::size_t>(run)]; }
    static HintRun NamedRun(const RuleRun& run) { return {run.clueX, run.clueY, run.direction}; }
    bool Noted(int index) const { return noted_.test(static_cast<std::size_t>(index)); }
    DigitSet CandidatesAt(int index) const {
        return board_.candidates[static_cast<std::size_t>(index)];
    }

    // "→ 23 in 3: only 6, 8, 9": what the run's combinations leave its empty cells.
    HintFact FitFact(int run) const {
        // The fact holds the union of the combinations. 16 in 2 gives 7 and 9 from one
        // combination; 10 in 2 has four combinations, which together give every digit but 5.
        const std::vector<DigitSet> sets = OpenSetsOf(board_, RunOf(run));
        HintFact fact;
        fact.kind = HintFactKind::RunDigits;
        fact.run = board_.NameOf(RunOf(run));
        for (const DigitSet set : sets)
            fact.digits |= set;
        fact.oneCombination = sets.size() == 1;
        return fact;
    }

    std::vector<int> OpenOf(int run) const {
        // Nine places are enough, as a run cannot repeat a digit. OpenCells fills the front and
        // returns how many it used.
        std::array<int, 9> open{};
        const int count = board_.OpenCells(RunOf(run), open);
        return {open.begin(), open.begin() + count};
    }

    // Keeps a running minimum. `best_` means nothing until `found_` is set, and an equal option
    // does not replace it, so the order in which steps are offered settles full ties.
    void Offer(Option option) {
        if (!found_ || option.Before(best_)) {
            best_ = std::move(option);
            found_ = true;
        }
    }

    // Every step on the board, the easiest kept.
    bool FindEasiest() {
        OfferSingles();
        OfferRequiredDigits();
        // Takes each step and returns false, so that the search goes on to the next one; a later
        // step may still be cheaper. The same callback serves all the searches, whose order
        // matters for ties alone.
        const auto offer = [&](RuleStep& step) {
            OfferStep(step);
            return false;
        };
        EachRunFit(board_, offer);
        EachAbsentDigit(board_, offer);
        EachNakedSubset(board_, offer);
        EachSumBounds(board_, offer);
        EachBlockedSets(board_, offer);
        EachHiddenSubset(board_, offer);
        EachCrossing(board_, offer);
        EachRegionSum(board_, offer);
        if (!found_) return false;
        Describe(best_);
        return true;
    }

    // An empty cell the player sees with one digit: in its notes, or what both runs leave.
    void OfferSingles() {
        for (int x = 1; x <= board_.width; ++x) {
            for (int y = 1; y <= board_.height; ++y) {
                const int index = board_.IndexOf(x, y);
                if (!board_.IsOpen(index) || DigitCount(CandidatesAt(index)) != 1) {
                    continue;
                }
                Option option;
                option.places = true;
                option.digit = SmallestDigit(CandidatesAt(index));
                option.uses = {index};
                // A change that removes nothing marks a cell that already shows its one digit;
                // Describe recognises the case by this 0.
                option.step.changes.push_back({index, 0, {}});
                option.step.hasRun = false;
                option.step.runsRead =
                    Noted(index) ? 0 : static_cast<int>(SingleFacts(index).size());
                option.step.rule = SingleRule(index);
                // One for the cell and two for each run read: a noted cell costs 1, a cell that
                // one run settles costs 3, and one that needs both runs costs 5.
                option.cost = 1 + 2 * option.step.runsRead;
                option.rank = Noted(index) ? 0 : 1;
                Offer(std::move(option));
            }
        }
    }

    HintRule SingleRule(int index) const {
        if (Noted(index)) return HintRule::LastCandidate;
        // The rule is named after a single combination as soon as either run has one left, even
        // when both runs are needed to get down to the digit.
        for (const Direction direction : {Direction::Across, Direction::Down}) {
            const int run = RunAt(index, direction);
            if (run >= 0 && OpenSetsOf(board_, RunOf(run)).size() == 1)
                return HintRule::SingleCombination;
        }
        return HintRule::LastCandidate;
    }

    // The runs' facts a cell without notes needs for its one digit: one run when it alone
    // leaves that digit, else both.
    std::vector<HintFact> SingleFacts(int index) const {
        std::vector<HintFact> facts;
        for (const Direction direction : {Direction::Across, Direction::Down}) {
            const int run = RunAt(index, direction);
            if (run < 0) continue;
            HintFact fact = FitFact(run);
            // Returning here drops a fact already gathered from the across run. With 4 in 2 and
            // its 3 placed, the across run leaves 1 by itself and the down run goes unmentioned;
            // with {1, 3} across and {1, 2} down, both facts are needed.
            if (fact.digits == CandidatesAt(index)) return {fact};
            facts.push_back(std::move(fact));
        }
        return facts;
    }

    // A digit every combination of a run needs that only one empty cell of the run shows.
    void OfferRequiredDigits() {
        for (std::size_t r = 0; r < board_.runs.size(); ++r) {
            const int run = static_cast<int>(r);
            const std::vector<int> open = OpenOf(run);
            const std::vector<DigitSet> sets = OpenSetsOf(board_, RunOf(run));
            // A run without combinations must be skipped: the intersection below starts from all
            // digits, so with nothing to intersect every digit would seem required.
            if (open.size() < 2 || sets.empty()) continue;
            // The digits common to all combinations: 8 in 3 is 1 2 5 or 1 3 4, so 1 is required
            // and the others are not.
            DigitSet required = kAllDigits;
            for (const DigitSet set : sets)
                required &= set;
            for (int d = 1; d <= 9; ++d) {
                if (!Contains(required, d)) continue;
                int count = 0;
                int where = 0;
                for (const int cell : open) {
                    if (Contains(CandidatesAt(cell), d)) {
                        ++count;
                        where = cell;
                    }
                }
                // Two or more cells leave the place open, and none gives no cell to point at.
                if (count != 1) continue;
                Option option;
                option.places = true;
                option.required = true;
                option.digit = d;
                option.uses = open;
                option.step.rule = HintRule::RequiredDigit;
                option.step.hasRun = true;
                option.step.run = run;
                option.step.changes.push_back({where, 0, {}});
                // The open cells, two for the one run's sum, and one for each combination. For 8
                // in 3 with all three cells empty that is 3 + 2 + 2 = 7.
                option.cost = static_cast<int>(open.size()) + 2 + static_cast<int>(sets.size());
                option.rank = 1;
                Offer(std::move(option));
            }
        }
    }

    // The cells a step reads, and what it weighs beyond them.
    std::vector<int> UsesOf(const RuleStep& step, const RuleChange& change) const {
        // Kept without repeats, in the order of reading. The size goes into the cost and the same
        // list later becomes the framed cells, so leaving a cell out makes a step look easier and
        // its explanation thinner.
        std::vector<int> uses;
        const auto add = [&](int index) {
            if (std::find(uses.begin(), uses.end(), index) == uses.end()) uses.push_back(index);
        };
        switch (step.rule) {
            case HintRule::SingleCombination:
            case HintRule::LastCandidate:
                // The fact about the run speaks for its other cells, so the changed cell is the
                // only one to look at.
                if (change.fact.kind == HintFactKind::RunDigits) {
                    add(change.cell);
                    return uses;
                }
                break;
            case HintRule::Pair:
            case HintRule::NakedTriple:
                for (const HintCellDigits& cell : change.fact.cells)
                    add(board_.IndexOf(cell.cell.x, cell.cell.y));
                add(change.cell);
                return uses;
            case HintRule::RegionSum:
                for (const HintCell& cell : change.fact.inside)
                    add(board_.IndexOf(cell.x, cell.y));
                for (const HintCell& cell : change.fact.outside)
                    add(board_.IndexOf(cell.x, cell.y));
                return uses;
            default:
                break;
        }
        // The remaining rules weigh the run as a whole, so each of its empty cells counts.
        for (const int cell : OpenOf(step.run))
            add(cell);
        return uses;
    }

    // The part of the cost for thinking through cases. A run fit with one combination adds
    // nothing, one with several adds 1; for crossing combinations, other cells with 2 and 3
    // candidates add 5.
    static int Weighs(const RuleStep& step, const HintFact& fact) {
        switch (step.rule) {
            case HintRule::SingleCombination:
            case HintRule::LastCandidate:
                return fact.kind == HintFactKind::RunDigits ? (fact.oneCombination ? 0 : 1)
                                                            : static_cast<int>(fact.sets.size());
            case HintRule::Pair:
            case HintRule::SumBounds:
                return 1;
            case HintRule::NakedTriple:
                return 2;
            case HintRule::HiddenPair:
            case HintRule::HiddenTriple:
                return static_cast<int>(fact.sets.size()) + DigitCount(fact.digits);
            case HintRule::ForcedDigit:  // each combination, kept or not
                return static_cast<int>(fact.sets.size() + fact.blocked.size());
            case HintRule::CrossingCombinations: {  // each digit the other cells may take
                int cases = 0;
                for (const HintCellDigits& other : fact.cells)
                    cases += DigitCount(other.digits);
                return cases;
            }
            default:  // a region sum: the subtraction, and one more for a second cell
                return static_cast<int>(fact.inside.size() + fact.outside.size());
        }
    }

    void OfferStep(const RuleStep& step) {
        // One step may change several cells, and each is offered by itself, since a hint is about
        // one cell. A change that leaves a single digit becomes a placement.
        for (std::size_t c = 0; c < step.changes.size(); ++c) {
            const RuleChange& change = step.changes[c];
            const auto left = static_cast<DigitSet>(CandidatesAt(change.cell) & ~change.removed);
            Option option;
            option.places = DigitCount(left) == 1;
            option.digit = option.places ? SmallestDigit(left) : 0;
            option.uses = UsesOf(step, change);
            // For example, a pair that reads one run: the two cells and the changed one give 3,
            // the run 2, the rule 1, together 6 when a digit is placed, or 8 when digits are
            // merely removed.
            option.cost = static_cast<int>(option.uses.size()) + 2 * step.runsRead +
                          Weighs(step, change.fact) + (option.places ? 0 : kRemovalCost);
            option.rank = RankOf(step.rule, change.fact.kind == HintFactKind::RunDigits);
            // Checked before the step is copied, since most of an option's size is there. Before
            // reads just the cost, the placement flag and the rank, so these must be set by now.
            if (found_ && !option.Before(best_)) continue;
            option.step = step;
            option.target = static_cast<int>(c);
            Offer(std::move(option));
        }
    }

    // The hint of the chosen step: its cell, digit or removal, facts, and frames.
    void Describe(const Option& option) {
        const RuleStep& step = option.step;
        const RuleChange& change = step.changes[static_cast<std::size_t>(option.target)];
        const HintCell cell = board_.CellOf(change.cell);
        Aim(step.rule, cell.x, cell.y, option.digit);
        // The target goes first: the list of framed cells has a limit, and what is added late is
        // what gets dropped.
        AddCell(cell.x, cell.y);
        for (const int used : option.uses) {
            hint_.uses.push_back({board_.CellOf(used), CandidatesAt(used)});
            const HintCell usedCell = board_.CellOf(used);
            AddCell(usedCell.x, usedCell.y);
        }
        std::vector<HintFact>& facts = hint_.reason.facts;
        // Must come before the test for `removed == 0`: a required digit also carries a change
        // that removes nothing, and would be explained as a cell with one candidate.
        if (option.required) {
            const std::vector<DigitSet> sets = OpenSetsOf(board_, RunOf(step.run));
            // With one combination left the run's digits are reason enough; with several, the
            // reason is that each of them needs this digit.
            if (sets.size() == 1) {
                facts.push_back(FitFact(step.run));
            } else {
                HintFact fact;
                fact.kind = HintFactKind::EveryCombinationNeeds;
                fact.run = board_.NameOf(RunOf(step.run));
                fact.digit = option.digit;
                facts.push_back(fact);
            }
            AddRun(NamedRun(RunOf(step.run)));
            hint_.reason.conclusion = {HintConclusionKind::OnlyCell, option.digit, 0};
            // Placing the digit excludes the cell's other candidates: with 1 2 4 shown and 4
            // required, 1 and 2 are ruled out.
            RulesOut(change.cell,
                     static_cast<DigitSet>(CandidatesAt(change.cell) & ~DigitBit(option.digit)));
            return;
        }
        if (step.rule == HintRule::RegionSum) {
            OutlineArea(step.area);
            for (const int covered : step.covered) {
                const HintCell coveredCell = board_.CellOf(covered);
                AddCell(coveredCell.x, coveredCell.y);
            }
        }
        if (change.removed == 0) {  // a cell the player sees with one digit
            if (Noted(change.cell)) {
                HintFact fact;
                fact.kind = HintFactKind::Notes;
                fact.digits = CandidatesAt(change.cell);
                facts.push_back(fact);
            } else {
                facts = SingleFacts(change.cell);
            }
            AddRunsThrough(change.cell);
            hint_.reason.conclusion = {HintConclusionKind::OnlyDigit, option.digit, 0};
            return;
        }
        facts.push_back(change.fact);
        if (step.hasRun) AddRun(NamedRun(RunOf(step.run)));
        const DigitSet kept = static_cast<DigitSet>(CandidatesAt(change.cell) & ~change.removed);
        RulesOut(change.cell, change.removed);
        if (option.places) {
            // A cell without notes keeps what its other run allows as well: say so when that
            // run is needed to leave the one digit.
            if (!Noted(change.cell) && step.hasRun) {
                const Direction other = RunOf(step.run).direction == Direction::Across
                                            ? Direction::Down
                                            : Direction::Across;
                const int cross = RunAt(change.cell, other);
                // Say the across run allows 1 3 5, the down run 1 2 3, and the step removes 3
                // through the across run. Across alone would leave 1 5, yet the cell keeps just 1,
                // so the down run must be named too. It is named without framing its cells.
                if (cross >= 0 &&
                    (FitOf(cell, RunOf(step.run).direction) & ~change.removed) != kept) {
                    facts.push_back(FitFact(cross));
                    AddRun(NamedRun(RunOf(cross)), false);
                }
            }
            hint_.reason.conclusion = {HintConclusionKind::OnlyDigit, option.digit, 0};
            return;
        }
        hint_.removed = change.removed;
        hint_.kept = kept;
        hint_.reason.conclusion =
            Noted(change.cell) ? HintConclusion{HintConclusionKind::RemoveNotes, 0, change.removed}
                               : HintConclusion{HintConclusionKind::KeepDigits, 0, kept};
    }

    void OutlineArea(const std::bitset<kMaxCellCount>& area) {
        for (int index = 0; index < board_.CellCount(); ++index) {
            if (!area.test(static_cast<std::size_t>(index))) continue;
            const HintCell cell = board_.CellOf(index);
            // Indexed by x * kMaxSide + y, whatever the board's own width is, unlike the board
            // index that `area` uses. The classic mask below gets just the cells that fit the
            // classic square.
            hint_.areaAt.set(static_cast<std::size_t>(cell.x * kMaxSide + cell.y));
            if (cell.x < kClassicSide && cell.y < kClassicSide)
                hint_.area.set(static_cast<std::size_t>(ClassicIndex(cell.x, cell.y)));
        }
    }

    void RulesOut(int index, DigitSet digits) {
        if (digits != 0) hint_.rulesOut.push_back({board_.CellOf(index), digits});
    }

    void AddCell(int x, int y) {
        for (int c = 0; c < hint_.cellCount; ++c) {
            const HintCell& cell = hint_.cells[static_cast<std::size_t>(c)];
            if (cell.x == x && cell.y == y) return;
        }
        // Cells past the limit are left out silently, so callers add the important ones first.
        if (hint_.cellCount < kMaxHintCells)
            hint_.cells[static_cast<std::size_t>(hint_.cellCount++)] = {x, y};
    }

    // Names the run; `frame` also frames its cells.
    void AddRun(const HintRun& run, bool frame = true) {
        // A HintRun has no cells of its own, so the board's run with the same clue and direction
        // is looked up to frame them.
        if (frame) {
            for (const RuleRun& known : board_.runs) {
                if (known.clueX != run.clueX || known.clueY != run.clueY ||
                    known.direction != run.direction) {
                    continue;
                }
                for (int k = 0; k < known.length; ++k) {
                    const HintCell cell = board_.CellOf(known.cells[static_cast<std::size_t>(k)]);
                    AddCell(cell.x, cell.y);
                }
            }
        }
        // The check for a known run comes after the framing, so a run first named without a frame
        // can still be framed by a later call.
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

    void AddRunsThrough(int index, bool frame = true) {
        for (Direction direction : {Direction::Across, Direction::Down}) {
            const int run = RunAt(index, direction);
            if (run >= 0) AddRun(NamedRun(RunOf(run)), frame);
        }
    }

    void Aim(HintRule rule, int x, int y, int digit) {
        hint_.rule = rule;
        hint_.x = x;
        hint_.y = y;
        hint_.digit = digit;
    }

    // No rule decides: the digit whose chain to a contradiction is shortest goes.
    bool DescribeChain() {
        // The answer's digits by board index, 0 where there is none. This relies on the rule board
        // and the game board numbering their cells alike.
        std::vector<int> answer(static_cast<std::size_t>(board_.CellCount()));
        for (int index = 0; index < board_.CellCount(); ++index)
            answer[static_cast<std::size_t>(index)] =
                DigitIn(answer_.board.cells()[static_cast<std::size_t>(index)]);
        ChainFound found;
        if (!FindShortestChain(board_, answer, found)) return false;
        const HintCell tried = board_.CellOf(found.cell);
        const auto kept = static_cast<DigitSet>(CandidatesAt(found.cell) & ~DigitBit(found.digit));
        const bool shortChain = found.steps.size() <= kChainSteps;
        const HintRule rule = shortChain ? HintRule::Chain : HintRule::Trial;
        HintChain& chain = hint_.reason.chain;
        hint_.reason.hasChain = true;
        hint_.reason.beyondRules = !shortChain;
        chain.cell = tried;
        chain.digit = found.digit;
        chain.steps = found.steps;
        // A chain of 9 steps keeps 4 and reports 5 omitted. kTrialStepsTold must not exceed
        // kChainSteps, or the resize could add blank steps and the subtraction would wrap around.
        if (!shortChain) {
            // The first cells, and how many more follow before the end.
            chain.steps.resize(kTrialStepsTold);
            chain.omitted = static_cast<int>(found.steps.size() - chain.steps.size());
        }
        const RuleRun& end = RunOf(found.endRun);
        chain.endRun = board_.NameOf(end);
        // Named by its first cell too where another run has the same clue, length and way.
        const auto alike =
            std::count_if(board_.runs.begin(), board_.runs.end(), [&](const RuleRun& run) {
                return run.direction == end.direction && run.sum == end.sum &&
                       run.length == end.length;
            });
        // The count includes the end run itself, so more than 1 means there is another that looks
        // the same to the player.
        if (alike > 1) chain.endRun.start = board_.CellOf(end.cells[0]);
        // Ruling out 5 from 2 5 leaves one digit, so the hint places 2; from 2 5 8 it leaves two,
        // so the hint is a removal that keeps 2 8.
        if (DigitCount(kept) == 1) {
            Aim(rule, tried.x, tried.y, SmallestDigit(kept));
            hint_.reason.conclusion = {HintConclusionKind::RuledToLast, SmallestDigit(kept), 0};
        } else {
            Aim(rule, tried.x, tried.y, 0);
            hint_.removed = DigitBit(found.digit);
            hint_.kept = kept;
            hint_.reason.conclusion = {HintConclusionKind::Ruled, 0, kept};
        }
        RulesOut(found.cell, DigitBit(found.digit));
        hint_.chainEnd = found.endUses;
        // The tried cell must be the first entry: FindHintWith takes the front of `uses` for the
        // chain's opening step.
        hint_.uses.push_back({tried, CandidatesAt(found.cell)});
        // Goes through the whole chain, omitted steps included, while the frames further down
        // cover just the steps that are told.
        for (const HintChainStep& step : found.steps) {
            const int index = board_.IndexOf(step.cell.x, step.cell.y);
            const bool known =
                std::any_of(hint_.uses.begin(), hint_.uses.end(),
                            [&](const HintCellDigits& used) { return used.cell == step.cell; });
            if (!known) hint_.uses.push_back({step.cell, CandidatesAt(index)});
        }
        // The chain's own cells are framed; the tried cell's runs are named.
        AddCell(tried.x, tried.y);
        for (const HintChainStep& step : chain.steps)
            AddCell(step.cell.x, step.cell.y);
        AddRunsThrough(found.cell, false);
        // Comes after the tried cell's runs were named without frames; if the chain ends in one of
        // those, this call still frames it.
        AddRun(NamedRun(end));
        return true;
    }

    // Not even a chain decides: the first empty cell, with its answer.
    void DescribeUnsettled() {
        // Takes the empty cell with the lowest x, then the lowest y. There is one, because a
        // complete board was answered earlier.
        for (int x = 1; x <= board_.width; ++x) {
            for (int y = 1; y <= board_.height; ++y) {
                const int index = board_.IndexOf(x, y);
                if (!board_.IsOpen(index)) continue;
                const int digit = AnswerAt(x, y);
                Aim(HintRule::Trial, x, y, digit);
                AddCell(x, y);
                AddRunsThrough(index);
                hint_.reason.conclusion = {HintConclusionKind::Unsettled, digit, 0};
                return;
            }
        }
    }

    const GameState& state_;
    const NoteMasks* classicNotes_;
    std::span<const DigitSet> notes_;
    Hint hint_;
    GameState answer_;
    RuleBoard board_;
    std::bitset<kMaxCellCount> noted_;
    Option best_;
    bool found_ = false;
};

}  // namespace

// A value outside the table gives an empty view. The names are literals, so the view stays valid
// for as long as the program runs.
std::string_view HintRuleName(HintRule rule) {
    const auto index = static_cast<std::size_t>(rule);
    return index < kRuleNames.size() ? kRuleNames[index] : std::string_view{};
}

namespace {

Hint FindHintWith(const GameState& state, const NoteMasks* classicNotes,
                  std::span<const DigitSet> notes, const HintTexts& language) {
    // The scratch states are large; they live on the heap for the one call, not per step.
    const auto finder = std::make_unique<HintFinder>(state, classicNotes, notes);
    // The hint is copied out, so it does not depend on the finder, which is freed on return.
    Hint hint = finder->Find();
    hint.text = HintText(hint, language);
    if (hint.outcome != HintOutcome::Hint) return hint;
    // A rule's hint is one page with all its cells and the full text.
    if (!hint.reason.hasChain) {
        hint.steps.push_back({hint.uses, hint.rulesOut, hint.text});
        return hint;
    }
    const HintChain& chain = hint.reason.chain;
    // The chain's first page shows the tried cell and assumes its digit; an empty step stands for
    // that. With the end page, a chain that tells 4 steps has 6 pages.
    hint.steps.push_back({{hint.uses.front()}, {}, FormatChainStep({}, chain.digit, language)});
    for (const HintChainStep& step : chain.steps) {
        // The step's cell is looked up among the cells it read to learn what it showed before.
        // From 2 4 9 with 4 left, the page rules out 2 and 9; if the cell is not listed, nothing
        // is ruled out.
        DigitSet before = 0;
        for (const HintCellDigits& used : step.uses) {
            if (used.cell == step.cell) before = used.digits;
        }
        hint.steps.push_back({step.uses,
                              {{step.cell, static_cast<DigitSet>(before & ~step.digits)}},
                              FormatChainStep(step, chain.digit, language)});
    }
    // The end: shown whole when no step is left out, and the tried digit goes.
    hint.steps.push_back({chain.omitted == 0 ? hint.chainEnd : std::vector<HintCellDigits>{},
                          hint.rulesOut, hint.text});
    return hint;
}

}  // namespace

// A null pointer is allowed and means no notes: the finder then turns to the span, which is empty
// here.
Hint FindHint(const GameState& state, const NoteMasks* notes, const HintTexts& language) {
    return FindHintWith(state, notes, {}, language);
}

Hint FindHint(const GameState& state, std::span<const DigitSet> notes, const HintTexts& language) {
    return FindHintWith(state, nullptr, notes, language);
}

// Outcomes other than a hint have no reason to word, so they give an empty string.
std::string HintText(const Hint& hint, const HintTexts& language) {
    return hint.outcome == HintOutcome::Hint ? FormatHintReason(hint.reason, language)
                                             : std::string();
}

namespace {

// A cell's name in a reason, "(x, y)", at `at`, and its length; 0 when none starts there.
// The reasons write nothing else this way: lists have no parentheses, and the parentheses
// around a run's digits hold words.
std::size_t CellNameAt(std::string_view text, std::size_t at, HintCell& cell) {
    // Reads one or two digits and refuses none at all or a value of 0. A third digit fails the
    // separator test that follows, so "(123, 4)" is no name, while "(12, 3)" is one of length 7.
    // On failure `cell` may be half filled, so it counts only with a length above 0.
    const auto number = [&](std::size_t& i, int& value) {
        const std::size_t first = i;
        value = 0;
        while (i < text.size() && i - first < 2 && text[i] >= '0' && text[i] <= '9')
            value = value * 10 + (text[i++] - '0');
        return i > first && value > 0;
    };
    std::size_t i = at;
    if (i >= text.size() || text[i++] != '(') return 0;
    if (!number(i, cell.x) || text.substr(i, 2) != ", ") return 0;
    i += 2;
    if (!number(i, cell.y) || i >= text.size() || text[i++] != ')') return 0;
    return i - at;
}

constexpr int kCircledNumbers = 20;  // ① to ⑳

}  // namespace

// Lists each cell once, in the order of first mention. NumberNamedCells takes a cell's place in
// such a list as its number.
std::vector<HintCell> NamedCells(std::string_view text) {
    std::vector<HintCell> cells;
    HintCell cell;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (CellNameAt(text, at, cell) &&
            std::find(cells.begin(), cells.end(), cell) == cells.end())
            cells.push_back(cell);
    }
    return cells;
}

std::string NumberNamedCells(std::string_view text, const std::vector<HintCell>& cells) {
    std::string numbered;
    HintCell cell;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t length = CellNameAt(text, at, cell);
        const auto found = length != 0 ? std::find(cells.begin(), cells.end(), cell) : cells.end();
        const auto number = static_cast<int>(found - cells.begin());
        // An unlisted cell, or one past the last circled number, keeps its written coordinates:
        // this copies the opening parenthesis and the loop goes on with the rest byte by byte,
        // which also leaves longer UTF-8 characters whole.
        if (found == cells.end() || number >= kCircledNumbers) {
            numbered += text[at];
            continue;
        }
        // U+2460 + number, in UTF-8.
        const int code = 0x2460 + number;
        // These code points take three bytes: for the first, 0x2460, they are E2 91 A0.
        numbered += static_cast<char>(0xE0 | (code >> 12));
        numbered += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        numbered += static_cast<char>(0x80 | (code & 0x3F));
        // Skips the replaced name; the loop's own increment accounts for the last character.
        at += length - 1;
    }
    return numbered;
}

bool EnterHintDigit(GameState& state, const Hint& hint) {
    if (!hint.placesDigit()) return false;
    Cell& cell = state.board.at(hint.x, hint.y);
    if (cell.isBlack()) return false;
    // Counted down only when the cell was empty, since writing over an earlier value fills no new
    // cell, and not below 0.
    if (cell.value() == 0 && state.EmptyCount > 0) --state.EmptyCount;
    cell.value() = static_cast<std::int8_t>(kDigitBase + hint.digit);
    return true;
}

namespace {

// The hinted cell's notes after a hint that rules digits out; whether they changed.
bool FollowInCell(DigitSet& noted, const Hint& hint) {
    const DigitSet before = noted;
    // A hint that lists no kept digits limits nothing, so a cell without notes starts from all
    // nine.
    const DigitSet kept = hint.kept != 0 ? hint.kept : kAllDigits;
    // Existing notes just lose the removed digits: with 5 removed and 2 8 kept, the notes 2 5
    // become 2, not 2 8. An empty cell gets 2 8 written in. If the digit was already gone, nothing
    // changes and the caller gets false.
    noted = static_cast<DigitSet>((noted != 0 ? noted : kept) & ~hint.removed);
    return noted != before;
}

bool RemovesNotes(const Hint& hint) {
    return hint.outcome == HintOutcome::Hint && !hint.placesDigit() && hint.removed != 0;
}

}  // namespace

bool FollowHintNotes(NoteMasks& notes, const Hint& hint) {
    if (!RemovesNotes(hint)) return false;
    // The classic masks cover the classic field alone, so a hint beyond it changes nothing.
    if (hint.x < 1 || hint.x > kClassicField || hint.y < 1 || hint.y > kClassicField) return false;
    return FollowInCell(notes[static_cast<std::size_t>(ClassicIndex(hint.x, hint.y))], hint);
}

bool FollowHintNotes(std::span<DigitSet> notes, const Board& board, const Hint& hint) {
    if (!RemovesNotes(hint)) return false;
    if (hint.x < 1 || hint.x > board.width() || hint.y < 1 || hint.y > board.height()) return false;
    const auto at = static_cast<std::size_t>(board.Index(hint.x, hint.y));
    // Notes shorter than the board are accepted; a cell past their end is reported as unchanged.
    return at < notes.size() && FollowInCell(notes[at], hint);
}

}  // namespace tessarim
