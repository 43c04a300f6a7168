#include "solver/solver.h"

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
void CheckContext(const SolveContext& context) {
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
    state.UnplacedCount = kVisibleSide * kVisibleSide;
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

void Sweep(GameState& state, SolveContext& context) {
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

void TryCandidate(GameState& state, SolveContext& context, int x, int y, int digit) {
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

void RunTrial(GameState& state, SolveContext& context, int x, int y, int digit) {
    context.SetMirror(kTrialsMirror);
    TryCandidate(state, context, x, y, digit);
    context.SetMirror(true);
}

void RestoreAfterTrial(GameState& state, SolveContext& context) {
    if (kTrialsMirror) state.board = state.Snapshot;
    state.UnplacedCount = state.SnapshotUnplacedCount;
    context.RestoreMarks();
}

}  // namespace

void TrialSearch(GameState& state, SolveContext& context) {
    // The snapshot still holds the board the previous trial search of this solve started
    // from; trials that read none of what has changed since would end as they did then.
    if (context.HasSearched()) context.ForgetTrialsReadingChanges(state.Snapshot, state.board);
    context.NoteSearched();
    SaveSnapshot(state);
    context.SaveMarks();
    bool refuted = false;
    // Every read below happens on the board as restored, that is, as saved.
    ForEachFieldCell(state.board, [&](int x, int y, Cell& cell) {
        if (cell.value() != 0) return true;
        const int index = Board::Index(x, y);
        for (int digit = 1; digit <= 9; ++digit) {
            if (!Contains(context.Candidates(cell), digit)) continue;
            if (const SolveContext::TrialEnd* end = context.RememberedTrial(index, digit)) {
                // Not refuted, and the board as restored: only what the trial leaves beside
                // the board needs setting.
                if (end->lastLookup != nullptr) state.CombinationMask = end->lastLookup->text;
#ifdef TESSARIM_CHECK_CONTEXT
                if (end->contradictionFlag != 0) {
                    std::fprintf(stderr, "a skipped trial had ended with ContradictionFlag 1\n");
                    std::abort();
                }
#endif
                state.ContradictionFlag = 0;  // see SolveContext::TrialEnd
                state.ChangeFlag = 0;
                state.StatusCode = Status::None;
                continue;
            }
            context.BeginTrial();
            RunTrial(state, context, x, y, digit);
            const bool failed = state.StatusCode == Status::Contradiction;
            if (!failed) context.RememberTrial(index, digit, state.ContradictionFlag);
            RestoreAfterTrial(state, context);
            if (failed) {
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
    if (!refuted) state.StatusCode = Status::Stuck;
}

void SolvePuzzle(GameState& state) {
    PrepareRuns(state);
    SolveContext context(state.board);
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

}  // namespace tessarim
