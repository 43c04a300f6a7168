// What a solve keeps beside the board: every cell's candidates as a digit set, the run
// bookkeeping of every clue, its runs in scan order, for each pass the runs it has found
// settled, the empty field cells, and the trials a later trial search need not run again.
//
// The passes read and write this copy only; the board's bytes follow it as long as the
// context mirrors (the default). The trial search turns the mirror off while a trial runs:
// everything a trial changes is thrown away, so the board keeps the saved state, and putting
// the copy back is all the restore there is. The board stays the one source of truth between
// trials; the copy is built from it and mirrored into it, so it never decides a result.
//
// A pass's effect on a run depends only on that run's cells and its clue's bookkeeping, and
// the bookkeeping only changes when a cell of the run is placed. So a pass that changed
// nothing on a run will change nothing there again until one of the run's cells changes in
// a way that pass looks at. Every write to a cell goes through Exclude or Placed, which
// unsettle the runs through it for the passes concerned, and the passes skip the runs they
// have found settled.
//
// Each pass first asks whether the run's remaining sum and open count let it do anything at
// all (its ...Considers function); only a placement changes the answer, so the context asks
// when a run is indexed and after each placement in it, and a placement also unsettles the
// run for every pass. On a run where the answer is yes, what the pass looks at in a cell that
// stays empty is written beside the pass, as its ...Rereads(before, removed) function, and
// Exclude asks each of them.
//
// A trial whose digit some known solution has in that cell needs no run either: every rule
// only excludes digits that no solution within the candidates can take, and reports a
// contradiction only where there is no such solution, so from a state that a solution fits,
// placing that solution's digit never leads to a contradiction (see KeepSolution). The trial
// search finds such solutions by filling in what an unrefuted trial left open.
//
// A trial starts from a state where every run is settled, so what it reads is bounded by
// what it writes: the runs through the cells it changes, their clue cells, and the stretch
// of empty cells PlaceSingles scans while a placement has broken a run. The context notes
// those cells for each trial that is not refuted. A later trial search of the same solve
// starts from the same or a narrower board; where none of the noted cells has changed since,
// the trial would read, write and conclude exactly the same, so it need not run again.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "model/cell.h"
#include "solver/absent_digit.h"
#include "solver/candidates.h"
#include "solver/pair_and_bounds.h"
#include "solver/run_walk.h"
#include "solver/single_combination.h"
#include "solver/solve_capacity.h"

namespace tessarim {

struct Combination;

// The run-based passes, each with its own marks.
enum class RunPass : int { SingleCombination = 0, AbsentDigit = 1, PairRule = 2, SumBounds = 3 };
inline constexpr int kRunPassCount = 4;

// Cells at a fixed step through the board, by cell index: first, first + stride, ...
struct CellSpan {
    int first = 0;
    int stride = 0;
    int length = 0;

    int operator[](int k) const { return first + k * stride; }
};

// The same cells as a walk of the board gives them.
inline CellSpan SpanOf(const Board& board, RunCells cells) {
    return {static_cast<int>(cells.first - board.cells().data()), cells.stride, cells.length};
}

// What the trial searches of a solve did, for the tests that hold the skips to the plain
// solve and for the benchmarks.
struct TrialCounts {
    long run = 0;         // trials run
    long remembered = 0;  // skipped: nothing they read has changed since they last ran
    long solved = 0;      // skipped: a known solution has their digit
    long solutions = 0;   // solutions kept
    long maskRuns = 0;    // skipped trials run again for the combination mask they leave
};

template <class Capacity>
class BasicSolveContext {
  public:
    using RunId = typename Capacity::RunId;
    using LineId = typename Capacity::LineId;
    static constexpr auto kCellSlots = static_cast<std::size_t>(Capacity::kCells);
    // Indexes the board as it stands: the bookkeeping of every clue cell of x, y 0..9 with a
    // white neighbour, the runs that have at least two open cells, in scan order, across
    // before down (an open count only falls during a solve, and no pass touches a run with
    // fewer than two), and the empty cells. Every run starts unsettled for every pass.
    explicit BasicSolveContext(Board& board);

    struct Run {
        std::int16_t head;  // cell index of the clue cell
        LineId line;        // its bookkeeping
        Direction direction;
        // Black cells never change during a solve, so neither do these.
        CellSpan cells;
    };

    Board& board() const { return *board_; }
    int runCount() const { return runCount_; }
    const Run& run(int r) const { return runs_[static_cast<std::size_t>(r)]; }
    // The run's bookkeeping, as the clue cell's bytes hold it while the context mirrors.
    int RemainingOf(int r) const { return marks_.remaining[run(r).line]; }
    int OpenOf(int r) const { return marks_.open[run(r).line]; }

    static int IndexOf(const Board& board, const Cell& cell) {
        return static_cast<int>(&cell - board.cells().data());
    }
    int IndexOf(const Cell& cell) const { return IndexOf(*board_, cell); }

    // Whether every change is written to the board's bytes as it is made.
    bool mirrors() const { return mirror_; }
    void SetMirror(bool mirror) { mirror_ = mirror; }

    // The next run after `r`, in scan order, that the pass can act on and has not found
    // settled; -1 when there is none. Settle marks a run on which the pass has just changed
    // nothing.
    int NextUnsettled(RunPass pass, int r) const {
        const auto p = static_cast<std::size_t>(pass);
        if constexpr (Capacity::kRunWords == 1) {
            const std::uint64_t after = r >= 63 ? 0 : ~std::uint64_t{0} << (r + 1);
            const std::uint64_t runs =
                marks_.unsettled[p].words[0] & marks_.considered[p].words[0] & after;
            return runs == 0 ? -1 : std::countr_zero(runs);
        } else {
            return marks_.unsettled[p].NextAfterWithin(r, marks_.considered[p]);
        }
    }
    void Settle(RunPass pass, int r) { marks_.unsettled[static_cast<std::size_t>(pass)].Remove(r); }

    // CandidateDigits of the cell, from the copy. A placed cell has none.
    DigitSet Candidates(int index) const {
        return marks_.candidates[static_cast<std::size_t>(index)];
    }
    DigitSet Candidates(const Cell& cell) const { return Candidates(IndexOf(cell)); }
    // Whether a white cell is still without a digit.
    bool IsEmpty(int index) const { return marks_.unplaced.Has(index); }

    // Excludes the digits from the cell; true (and the cell's runs unsettled) when one of
    // them was still a candidate.
    bool Exclude(int index, DigitSet digits) {
        const DigitSet candidates = marks_.candidates[static_cast<std::size_t>(index)];
        const auto fresh = static_cast<DigitSet>(candidates & digits);
        if (fresh == 0) return false;
        ExcludeFresh(index, candidates, fresh);
        return true;
    }
    bool Exclude(Cell& cell, DigitSet digits) { return Exclude(IndexOf(cell), digits); }

    // Places `digit` in the white cell: its value, no candidates left.
    void Place(int index, int digit);

    // The bookkeeping of the clue that heads the cell's run in `direction`, and the cells
    // that lose a digit placed in the cell: the run (the cell included), or, for a cell with
    // no clue cell before it, its stretch of white cells.
    struct Line {
        LineId bookkeeping;  // kNoLine: no clue cell
        CellSpan cells;
    };
    static constexpr LineId kNoLine = std::numeric_limits<LineId>::max();
    const Line& LineThrough(Direction direction, int index) const {
        return lines_[DirectionSlot(direction)][static_cast<std::size_t>(index)];
    }
    // Takes `digit` off the bookkeeping's remaining sum and one off its open count; returns
    // the new values.
    struct Counts {
        int remaining;
        int open;
    };
    Counts TakeFromLine(int bookkeeping, int digit) {
        const auto b = static_cast<std::size_t>(bookkeeping);
        const auto remaining = static_cast<std::int8_t>(marks_.remaining[b] - digit);
        const auto open = static_cast<std::int8_t>(marks_.open[b] - 1);
        marks_.remaining[b] = remaining;
        marks_.open[b] = open;
        if (lineRun_[b] != kNoRun) Reconsider(lineRun_[b]);
        if (mirror_) {
            Cell& clue = board_->cells()[static_cast<std::size_t>(lineHead_[b])];
            clue.remaining(lineDirection_[b]) = remaining;
            clue.open(lineDirection_[b]) = open;
        }
        return {remaining, open};
    }

    // The empty field cells after cell index `after`, in scan order (column-major indices
    // follow the scan): the next one at all, and the next one with at most one candidate.
    // -1 when there is none.
    int NextEmpty(int after) const { return marks_.unplaced.NextAfterWithin(after, field_); }
    int NextThin(int after) const { return marks_.thin.NextAfter(after); }

    // Whether the copy agrees with the board's bytes: every white cell's candidates and
    // emptiness, the cells with at most one candidate, every clue's bookkeeping; the first
    // difference is written to `why`. Sanitizer builds check it after every sweep.
    bool AgreesWithBoard(const char*& why) const;

    // The copy travels with the snapshot of the board.
    void SaveMarks() { saved_ = marks_; }
    void RestoreMarks() { marks_ = saved_; }

    // What a trial that was not refuted leaves beside the restored board.
    //
    // A skipped trial's ContradictionFlag is always 0, so the search sets 0 instead of the
    // flag kept here, which only sanitizer builds read, to check that claim. With the flag at
    // 1, PlaceSingles reports a contradiction at the next empty cell, and right after its own
    // placements, so a trial ends unrefuted with the flag at 1 only when its own placement
    // filled the last empty cell. On that board no trial is ever refuted (nothing is left for
    // PlaceSingles to find, and only PlaceSingles and the set-up report contradictions), so
    // the solve ends Stuck after that one search, and no later search can skip the trial.
    struct TrialEnd {
        const Combination* lastLookup;  // nullptr when it looked nothing up
        std::int32_t contradictionFlag;
    };

    // Noting what one trial reads: its writes are noted by Exclude and Place, the rest here.
    void BeginTrial() {
        trialReads_ = {};
        lastLookup_ = nullptr;
        placementCount_ = 0;
    }
    void NoteLookup(const Combination& entry) { lastLookup_ = &entry; }
    const Combination* LastLookup() const { return lastLookup_; }
    // PlaceSingles looked for the first empty cell after `after` and found `found` (-1: none).
    void NoteEmptyScan(int after, int found) {
        trialReads_.AddRange(after + 1, found < 0 ? Capacity::kCells - 1 : found);
    }
    // The trial of `digit` in field cell `index`, just run and not refuted.
    void RememberTrial(int index, int digit, std::int32_t contradictionFlag) {
        remembered_[static_cast<std::size_t>(index)] |= DigitBit(digit);
        trials_[TrialSlot(index, digit)] = {trialReads_.words, {lastLookup_, contradictionFlag}};
    }
    // How that trial would end again, or nullptr when it has to run.
    const TrialEnd* RememberedTrial(int index, int digit) const {
        if (!Contains(remembered_[static_cast<std::size_t>(index)], digit)) return nullptr;
        return &trials_[TrialSlot(index, digit)].end;
    }
    // Between two trial searches of the solve: forgets every trial that read a cell in which
    // the boards differ.
    void ForgetTrialsReadingChanges(const Board& before, const Board& after);
    bool HasSearched() const { return searched_; }
    void NoteSearched() { searched_ = true; }

    // Solutions known to fit the state the trial searches of this solve start from.
    //
    // The claim: let the state be one a sweep left (every run's cells narrowed to the digits
    // its remaining sum and open count allow, as the set-up and every placement make them),
    // and let a solution fill every empty cell with one of its candidates, each run's open
    // cells with distinct digits, none placed in the run already, that add up to the run's
    // remaining sum, as many as its open count. Then no pass ever excludes a digit of that
    // solution: the combination masks and the absent-digit rule only drop digits that no
    // digit set of the run's open cells can hold without the absent digit; the sum bounds
    // only drop digits that leave the other cells no room, counting each with its smallest
    // or largest candidate; a pair takes its two digits for its two cells; a single
    // combination pins a digit of the run's only digit set, which the mask kept out of no
    // cell, to the only cell left for it; a placement removes its digit from the rest of its
    // runs. So every placement is the solution's digit (a cell's single candidate, or the
    // trial's own), no run breaks (what it has left is what the solution puts there), and
    // no empty cell runs out of candidates: the trial of the solution's digit in any cell is
    // never refuted, and ends with ContradictionFlag and ChangeFlag at 0. The state after a
    // refuted trial and the sweeps after it fit the solution as well (the refuted digit is
    // not the solution's, the sweeps only exclude as above), so a solution known in one
    // trial search of a solve holds for the rest of the solve.
    //
    // Only solves that start from the set-up (SolvePuzzle) use this, and only on boards whose
    // every white cell lies in the field, in an across and a down run with bookkeeping.
    void UseSolutions() { solutions_ = witnessable_; }
    TrialCounts& counts() { return counts_; }

    // A flag that, once true, asks the solve to end before its next trial.
    void StopWhen(const std::atomic<bool>* stop) { stop_ = stop; }
    bool Stopped() const { return stop_ != nullptr && stop_->load(std::memory_order_relaxed); }

    // Consecutive looks for a solution that found none, in this solve.
    int SolutionMisses() const { return solutionMisses_; }
    void NoteSolutionLook(bool found) { solutionMisses_ = found ? 0 : solutionMisses_ + 1; }
    bool KnowsSolutionWith(int index, int digit) const {
        return Contains(supported_[static_cast<std::size_t>(index)], digit);
    }
    // After a trial that was not refuted, before the restore: looks for a way to fill what
    // the trial left open, spending at most `budget` choices, and keeps it as a solution if
    // it fits the state the search started from. True when one was kept.
    bool KeepSolutionFromTrial(int budget);
    // Keeps `digits` (a digit for every white cell, by cell index) as a solution when it
    // fits the state the search started from (the board and the saved copy); true if so.
    bool KeepSolution(const std::array<std::int8_t, kCellSlots>& digits);
    // A solution the caller believes in, to be checked and kept by the first trial search.
    void OfferSolution(const Board& solution);
    void KeepOfferedSolution() {
        if (!offered_) return;
        offered_ = false;
        KeepSolution(offeredDigits_);
    }

  private:
    // A set of small indices, 0 .. 64 * words - 1.
    template <std::size_t Words>
    struct IndexSet {
        std::array<std::uint64_t, Words> words{};
        void Merge(const IndexSet& other) {
            for (std::size_t w = 0; w < Words; ++w)
                words[w] |= other.words[w];
        }
        bool Meets(const IndexSet& other) const {
            std::uint64_t common = 0;
            for (std::size_t w = 0; w < Words; ++w)
                common |= words[w] & other.words[w];
            return common != 0;
        }
        // first .. last, both included
        void AddRange(int first, int last) {
            for (std::size_t w = 0; w < Words; ++w) {
                const int low = std::max(first, static_cast<int>(64 * w));
                const int high = std::min(last, static_cast<int>(64 * w + 63));
                if (low > high) continue;
                const int count = high - low + 1;
                const std::uint64_t ones =
                    count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
                words[w] |= ones << (low - static_cast<int>(64 * w));
            }
        }
        bool Has(int i) const {
            return (words[static_cast<std::size_t>(i >> 6)] >> (i & 63) & 1u) != 0;
        }
        void Add(int i) { words[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63); }
        void Remove(int i) {
            words[static_cast<std::size_t>(i >> 6)] &= ~(std::uint64_t{1} << (i & 63));
        }
        int NextAfter(int i) const {
            for (int start = i + 1; start < static_cast<int>(64 * Words);) {
                const auto w = static_cast<std::size_t>(start >> 6);
                const std::uint64_t bits = words[w] >> (start & 63);
                if (bits != 0) return start + std::countr_zero(bits);
                start = static_cast<int>(w + 1) << 6;
            }
            return -1;
        }
        // The same among the members of `within` only.
        int NextAfterWithin(int i, const IndexSet& within) const {
            for (int start = i + 1; start < static_cast<int>(64 * Words);) {
                const auto w = static_cast<std::size_t>(start >> 6);
                const std::uint64_t bits = (words[w] & within.words[w]) >> (start & 63);
                if (bits != 0) return start + std::countr_zero(bits);
                start = static_cast<int>(w + 1) << 6;
            }
            return -1;
        }
    };

    static constexpr int kMaxRuns = Capacity::kMaxRuns;
    static constexpr RunId kNoRun = Capacity::kNoRun;
    using RunSet = IndexSet<static_cast<std::size_t>(Capacity::kRunWords)>;
    static_assert(kMaxRuns < kNoRun || Capacity::kRunWords > 1);
    static_assert(kNoRun < 64 * Capacity::kRunWords);
    using CellSet = IndexSet<static_cast<std::size_t>((Capacity::kCells + 63) / 64)>;
    static constexpr int kMaxLines = Capacity::kMaxLines;
    static_assert(kMaxLines <= kNoLine);

    static std::size_t DirectionSlot(Direction direction) {
        return direction == Direction::Across ? 0 : 1;
    }
    static std::size_t TrialSlot(int index, int digit) {
        return static_cast<std::size_t>(index * 9 + digit - 1);
    }
    // The cell's two runs as a one-word run set (the bit of kNoRun is never considered).
    std::uint64_t RunsThrough(int index) const requires(Capacity::kRunWords == 1) {
        return std::uint64_t{1} << acrossRunOf_[static_cast<std::size_t>(index)] |
               std::uint64_t{1} << downRunOf_[static_cast<std::size_t>(index)];
    }
    // Adds the cell's runs to `set`, or those of them that are also in `among`: the same as
    // the one-word masks above for sets of several words.
    void AddRunsThrough(int index, RunSet& set, const RunSet* among = nullptr) const {
        for (const RunId run : {acrossRunOf_[static_cast<std::size_t>(index)],
                                downRunOf_[static_cast<std::size_t>(index)]}) {
            if (run != kNoRun && (among == nullptr || among->Has(run))) set.Add(run);
        }
    }
    void Unsettle(int index) {
        if constexpr (Capacity::kRunWords == 1) {
            const std::uint64_t runs = RunsThrough(index);
            for (RunSet& set : marks_.unsettled)
                set.words[0] |= runs;
        } else {
            for (RunSet& set : marks_.unsettled)
                AddRunsThrough(index, set);
        }
    }
    // The empty cell had `before` and loses `removed`: each pass whose reads that touches
    // looks again at the runs through the cell on which it could act.
    void UnsettleAfterExclusion(int index, DigitSet before, DigitSet removed) {
        std::uint64_t runs = 0;
        if constexpr (Capacity::kRunWords == 1) runs = RunsThrough(index);
        const auto wake = [&](RunPass pass, bool rereads) {
            const auto p = static_cast<std::size_t>(pass);
            if (!rereads) return;
            if constexpr (Capacity::kRunWords == 1) {
                marks_.unsettled[p].words[0] |= marks_.considered[p].words[0] & runs;
            } else {
                AddRunsThrough(index, marks_.unsettled[p], &marks_.considered[p]);
            }
        };
        wake(RunPass::SingleCombination, SingleCombinationRereads(before, removed));
        wake(RunPass::AbsentDigit, AbsentDigitRereads(before, removed));
        wake(RunPass::PairRule, PairRuleRereads(before, removed));
        wake(RunPass::SumBounds, SumBoundsRereads(before, removed));
    }
    void ExcludeFresh(int index, DigitSet candidates, DigitSet fresh);
    // Asks each pass whether run r's bookkeeping lets it act.
    void Reconsider(int r);
    int AddLine(int head, Direction direction, const Cell& clue, CellSpan cells);
    bool FitsSaved(const std::array<std::int8_t, kCellSlots>& digits) const;
    bool FillInSolution(int budget) requires std::is_same_v<Capacity, ClassicCapacity>;

    Board* board_;
    bool mirror_ = true;
    int runCount_ = 0;
    std::array<Run, static_cast<std::size_t>(kMaxRuns)> runs_;
    std::array<RunId, kCellSlots> acrossRunOf_;
    std::array<RunId, kCellSlots> downRunOf_;
    int lineCount_ = 0;
    std::array<std::int16_t, static_cast<std::size_t>(kMaxLines)>
        lineHead_{};  // the clue cell of each bookkeeping
    std::array<Direction, static_cast<std::size_t>(kMaxLines)> lineDirection_{};
    std::array<RunId, static_cast<std::size_t>(kMaxLines)>
        lineRun_{};  // the run that uses it, or kNoRun
    std::array<CellSpan, static_cast<std::size_t>(kMaxLines)> lineCells_{};
    std::array<std::array<Line, kCellSlots>, 2> lines_{};
    CellSet field_;  // the cells of the field

    // Everything that changes during a solve, kept together so a snapshot copies it at once.
    struct Marks {
        std::array<DigitSet, kCellSlots> candidates{};
        std::array<std::int8_t, static_cast<std::size_t>(kMaxLines)> remaining{};
        std::array<std::int8_t, static_cast<std::size_t>(kMaxLines)> open{};
        std::array<RunSet, kRunPassCount> unsettled;
        std::array<RunSet, kRunPassCount> considered;  // the runs each pass can act on
        CellSet unplaced;                              // visible white cells without a digit
        CellSet thin;  // empty field cells with at most one candidate
    };
    Marks marks_;
    Marks saved_;

    // For every white cell: the cells a trial may read once it has written there, namely
    // the two stretches of white cells through it and the clue cells that head them.
    std::array<CellSet, kCellSlots> reach_;
    CellSet trialReads_;
    const Combination* lastLookup_ = nullptr;
    // The cells as plain words: no initialiser, so that making a context for every solve does
    // not clear the whole table (it showed as 5% of a published puzzle's solve).
    struct RememberedTrialEntry {
        decltype(CellSet::words) reads;
        TrialEnd end;
    };
    static_assert(std::is_trivially_default_constructible_v<RememberedTrialEntry>);
    std::array<DigitSet, kCellSlots> remembered_{};  // by cell: digits with a remembered trial
    // Filled before they are read, as remembered_ says; by cell and digit.
    std::array<RememberedTrialEntry, kCellSlots * 9> trials_;
    bool searched_ = false;

    // The digits of the trial's placements, in order, for the solutions.
    struct Placement {
        typename Capacity::CellId index;
        std::uint8_t digit;
    };
    std::array<Placement, kCellSlots> placements_;
    int placementCount_ = 0;
    bool witnessable_ = false;
    bool solutions_ = false;
    int solutionMisses_ = 0;
    bool offered_ = false;
    std::array<std::int8_t, kCellSlots> offeredDigits_;
    TrialCounts counts_;
    const std::atomic<bool>* stop_ = nullptr;
    std::array<DigitSet, kCellSlots> supported_{};  // by cell: digits of a known solution
};

// A run-based pass over the indexed runs its bookkeeping lets it act on, in scan order:
// apply(r) returns whether it changed the board. Runs the pass has found settled are skipped,
// and a run on which the pass changed nothing becomes settled. A run is taken up when the one
// before it is done, so a run further on that the pass itself unsettles is seen in the same
// pass; a run before it waits for the next sweep.
template <class Context, class Apply>
void ForEachUnsettledRun(Context& context, RunPass pass, Apply&& apply) {
    for (int r = context.NextUnsettled(pass, -1); r >= 0; r = context.NextUnsettled(pass, r)) {
        if (!apply(r)) context.Settle(pass, r);
    }
}

}  // namespace tessarim
