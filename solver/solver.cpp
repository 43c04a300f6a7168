#include "solver/solver.h"

#include <array>
#include <memory>

#ifdef TESSARIM_CHECK_CONTEXT
#include <cstdio>
#include <cstdlib>
#endif

#include "solver/absent_digit.h"
#include "solver/combination_table.h"
#include "solver/pair_and_bounds.h"
#include "solver/run_candidates.h"
#include "solver/run_walk.h"
#include "solver/single_combination.h"

namespace tessarim {

namespace {

constexpr int kLowestRegisteredClue = 3;

#ifdef TESSARIM_CHECK_CONTEXT
// The marks only save work; if they ever drifted from the board, results could change
// without any test seeing the cause, so sanitizer builds stop at the first drift.
template <class Context>
void CheckContext(const Context& context) {
    const char* why = nullptr;
    if (context.AgreesWithBoard(why)) return;
    std::fprintf(stderr, "solve context out of step after a sweep: %s\n", why);
    std::abort();
}
#endif

void RegisterRun(Board& board, int x, int y, Cell& clue, Direction direction) {
    const int sum = clue.sum(direction);
    if (sum < kLowestRegisteredClue || sum > kMaxSum) return;
    clue.remaining(direction) = clue.sum(direction);
    clue.open(direction) = static_cast<std::int8_t>(WalkRun(board, x, y, direction).length);
    clue.pending(direction) = 1;
}

}  // namespace

void PrepareRuns(GameState& state) {
    state.StatusCode = Status::None;
    state.UnplacedCount = static_cast<std::int16_t>(VisibleCellCount(state.board));
    state.TrialCount = 0;
    // Each solve starts without a contradiction. Only combination lookups clear the flag, so
    // a board that registers no run would otherwise inherit the verdict of the last solve.
    state.ContradictionFlag = 0;
    ForEachVisibleCell(state.board, [&](int x, int y, Cell& cell) {
        if (cell.isBlack()) {
            --state.UnplacedCount;
            for (std::size_t b = 3; b <= 9; ++b)
                cell.bytes[b] = 0;
            RegisterRun(state.board, x, y, cell, Direction::Across);
            RegisterRun(state.board, x, y, cell, Direction::Down);
        } else {
            for (std::size_t b = 0; b <= 9; ++b)
                cell.bytes[b] = 0;  // byte 10 is left alone
        }
    });
}

template <class Context>
void Sweep(GameState& state, Context& context) {
    SingleCombinationPass(state, context);
    AbsentDigitPass(state, context);
    PairRulePass(state, context);
    SumBoundsPass(state, context);
    PlaceSingles(state, context);
#ifdef TESSARIM_CHECK_CONTEXT
    if (context.mirrors()) CheckContext(context);
#endif
}

void SaveSnapshot(GameState& state) {
    state.Snapshot = state.board;
    state.SnapshotUnplacedCount = state.UnplacedCount;
}

void RestoreSnapshot(GameState& state) {
    state.board = state.Snapshot;
    state.UnplacedCount = state.SnapshotUnplacedCount;
}

template <class Context>
void TryCandidate(GameState& state, Context& context, int x, int y, int digit) {
    PlaceDigit(state, context, x, y, digit);
    state.StatusCode = Status::None;
    do {
        state.ChangeFlag = 0;
        Sweep(state, context);
        if (state.StatusCode == Status::Contradiction) return;
    } while (state.ChangeFlag != 0);
}

namespace {

// A trial's changes are all thrown away, so it runs on the context's copy alone and leaves
// the board as saved. Sanitizer builds write it to the board as well, so that every sweep of
// every trial is checked against the bytes, and copy the board back.
#ifdef TESSARIM_CHECK_CONTEXT
constexpr bool kTrialsMirror = true;
#else
constexpr bool kTrialsMirror = false;
#endif

template <class Context>
void RunTrial(GameState& state, Context& context, int x, int y, int digit) {
    context.SetMirror(kTrialsMirror);
    TryCandidate(state, context, x, y, digit);
    context.SetMirror(true);
}

template <class Context>
void RestoreAfterTrial(GameState& state, Context& context) {
    if (kTrialsMirror) state.board = state.Snapshot;
    state.UnplacedCount = state.SnapshotUnplacedCount;
    context.RestoreMarks();
}

// How hard the trial search looks for solutions: a few hundred choices after each trial that
// is not refuted, and no more in a solve once several looks in a row found none. Most trials
// the rules cannot refute in a generator's candidate have a solution close by, and each
// solution found spares the trials of its digits for the rest of the solve; a trial without
// one gains nothing from the look, so once they are all that is left, looking stops.
constexpr int kSolutionBudget = 300;
constexpr int kSolutionMisses = 5;

// The trials skipped since the last trial known to have looked up a combination because a
// known solution has their digit: the latest of them that looks anything up leaves its last
// lookup in CombinationMask, which the skip does not set.
class OwedMask {
  public:
    void Add(int index, int digit) {
        trials_[static_cast<std::size_t>(count_++)] = static_cast<std::int16_t>(index * 10 + digit);
    }
    void Clear() { count_ = 0; }
    // Runs them again from the saved state, latest first, up to the first that looks
    // something up, and leaves the rest of the state as it was.
    template <class Context>
    void Settle(GameState& state, Context& context) {
        if (count_ == 0) return;
        const Status status = state.StatusCode;
        const std::int32_t contradiction = state.ContradictionFlag;
        const std::int16_t change = state.ChangeFlag;
        for (int k = count_ - 1; k >= 0; --k) {
            const int index = trials_[static_cast<std::size_t>(k)] / 10;
            context.BeginTrial();
            ++context.counts().maskRuns;
            RunTrial(state, context, state.board.XOf(index), state.board.YOf(index),
                     trials_[static_cast<std::size_t>(k)] % 10);
            const bool lookedUp = context.LastLookup() != nullptr;
            RestoreAfterTrial(state, context);
            if (lookedUp) break;
        }
        state.StatusCode = status;
        state.ContradictionFlag = contradiction;
        state.ChangeFlag = change;
        count_ = 0;
    }

  private:
    std::array<std::int16_t, static_cast<std::size_t>(kMaxField) * kMaxField * 9> trials_;
    int count_ = 0;
};

#ifdef TESSARIM_CHECK_CONTEXT
// Sanitizer builds run every trial a solution lets the search skip, and stop if it ends
// otherwise than the claim says.
template <class Context>
void CheckSkippedBySolution(GameState& state, Context& context, int x, int y, int digit) {
    context.BeginTrial();
    RunTrial(state, context, x, y, digit);
    const bool asClaimed = state.StatusCode != Status::Contradiction &&
                           state.ContradictionFlag == 0 && state.ChangeFlag == 0;
    RestoreAfterTrial(state, context);
    if (asClaimed) return;
    std::fprintf(stderr, "a trial skipped for a known solution did not end as claimed\n");
    std::abort();
}
#endif

}  // namespace

template <class Context>
void TrialSearch(GameState& state, Context& context) {
    // The snapshot still holds the board the previous trial search of this solve started
    // from; trials that read none of what has changed since would end as they did then.
    if (context.HasSearched()) context.ForgetTrialsReadingChanges(state.Snapshot, state.board);
    context.NoteSearched();
    SaveSnapshot(state);
    context.SaveMarks();
    context.KeepOfferedSolution();
    bool refuted = false;
    bool stopped = false;
    OwedMask owed;
    // Every read below happens on the board as restored, that is, as saved.
    ForEachFieldCell(state.board, [&](int x, int y, Cell& cell) {
        if (cell.value() != 0) return true;
        const int index = state.board.Index(x, y);
        for (int digit = 1; digit <= 9; ++digit) {
            if (!Contains(context.Candidates(cell), digit)) continue;
            if (const typename Context::TrialEnd* end = context.RememberedTrial(index, digit)) {
                // Not refuted, and the board as restored: only what the trial leaves beside
                // the board needs setting.
                if (end->lastLookup != nullptr) {
                    state.CombinationMask = end->lastLookup->text;
                    owed.Clear();
                }
#ifdef TESSARIM_CHECK_CONTEXT
                if (end->contradictionFlag != 0) {
                    std::fprintf(stderr, "a skipped trial had ended with ContradictionFlag 1\n");
                    std::abort();
                }
#endif
                ++context.counts().remembered;
                state.ContradictionFlag = 0;  // see SolveContext::TrialEnd
                state.ChangeFlag = 0;
                state.StatusCode = Status::None;
                continue;
            }
            if (context.KnowsSolutionWith(index, digit)) {
                // Not refuted, with both flags at 0 (see SolveContext::KeepSolution).
#ifdef TESSARIM_CHECK_CONTEXT
                CheckSkippedBySolution(state, context, x, y, digit);
#endif
                ++context.counts().solved;
                state.ContradictionFlag = 0;
                state.ChangeFlag = 0;
                state.StatusCode = Status::None;
                owed.Add(index, digit);
                continue;
            }
            if (context.Stopped()) {
                stopped = true;
                return false;
            }
            context.BeginTrial();
            ++context.counts().run;
            RunTrial(state, context, x, y, digit);
            const bool failed = state.StatusCode == Status::Contradiction;
            if (context.LastLookup() != nullptr) owed.Clear();
            if (!failed) {
                context.RememberTrial(index, digit, state.ContradictionFlag);
                if (state.UnplacedCount == 0) {
                    context.KeepSolutionFromTrial(0);  // the trial itself filled the grid
                } else if (context.SolutionMisses() < kSolutionMisses) {
                    context.NoteSolutionLook(context.KeepSolutionFromTrial(kSolutionBudget));
                }
            }
            RestoreAfterTrial(state, context);
            if (failed) {
                owed.Settle(state, context);
                state.StatusCode = Status::None;
                state.ContradictionFlag = 0;
                // Not a ChangeFlag: the driver clears that before its next sweep anyway.
                context.Exclude(cell, DigitBit(digit));
                refuted = true;
                return false;
            }
        }
        return true;
    });
    if (stopped) {
        state.StatusCode = Status::Stuck;  // ends the solve; nothing of it is used
    } else if (!refuted) {
        owed.Settle(state, context);
        state.StatusCode = Status::Stuck;
    }
}

namespace {

template <class Context>
void SolveWith(GameState& state, Context& context) {
    context.UseSolutions();
    NarrowPendingRuns(state, context);
    for (;;) {
        state.ChangeFlag = 0;
        Sweep(state, context);
        // Contradiction first, then solved, then progress: a contradictory sweep is never
        // reported as solved, and a solved grid never starts a trial search.
        if (state.StatusCode == Status::Contradiction) return;
        if (state.UnplacedCount == 0) {
            state.StatusCode = Status::Solved;
            return;
        }
        if (state.ChangeFlag != 0) continue;
        ++state.TrialCount;
        TrialSearch(state, context);
        if (state.StatusCode == Status::Stuck) return;
    }
}

}  // namespace

namespace {

// One context of each larger capacity per thread, made at the thread's first solve of such a
// board and built again in place for each later one, so that solves allocate nothing after
// the first. Classic fields keep theirs on the stack.
template <class Context>
Context& ContextFor(Board& board) {
    thread_local std::unique_ptr<Context> context;
    if (context == nullptr) {
        context = std::make_unique<Context>(board);
    } else {
        std::destroy_at(context.get());
        std::construct_at(context.get(), board);
    }
    return *context;
}

// Runs use(context) with a context that fits the board.
template <class Use>
void WithContext(GameState& state, Use&& use) {
    if (FitsClassicCapacity(state.board)) {
        SolveContext context(state.board);
        use(context);
    } else if (FitsMediumCapacity(state.board)) {
        use(ContextFor<MediumSolveContext>(state.board));
    } else {
        use(ContextFor<LargeSolveContext>(state.board));
    }
}

}  // namespace

void SolvePuzzle(GameState& state) {
    PrepareRuns(state);
    WithContext(state, [&](auto& context) { SolveWith(state, context); });
}

void SolvePuzzle(GameState& state, const Board& solution, const std::atomic<bool>* stop) {
    PrepareRuns(state);
    WithContext(state, [&](auto& context) {
        context.OfferSolution(solution);
        context.StopWhen(stop);
        SolveWith(state, context);
    });
}

void SolvePuzzle(GameState& state, TrialCounts& counts) {
    PrepareRuns(state);
    WithContext(state, [&](auto& context) {
        SolveWith(state, context);
        const TrialCounts& solve = context.counts();
        counts.run += solve.run;
        counts.remembered += solve.remembered;
        counts.solved += solve.solved;
        counts.solutions += solve.solutions;
        counts.maskRuns += solve.maskRuns;
    });
}

#define TESSARIM_INSTANTIATE(Context)                \
    template void Sweep(GameState&, Context&);       \
    template void TrialSearch(GameState&, Context&); \
    template void TryCandidate(GameState&, Context&, int, int, int);
TESSARIM_INSTANTIATE(SolveContext)
TESSARIM_INSTANTIATE(MediumSolveContext)
TESSARIM_INSTANTIATE(LargeSolveContext)
#undef TESSARIM_INSTANTIATE

}  // namespace tessarim
