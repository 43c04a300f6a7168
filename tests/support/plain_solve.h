// The solve as its steps describe it, sharing only the rules with SolvePuzzle: every sweep
// and every placement gets bookkeeping built afresh from the board, so every pass visits
// every run, and the trial search is its own loop that runs every trial, reading the
// candidates from the board's bytes. Tests and the solve fuzz target hold SolvePuzzle, which
// skips work it can prove changes nothing, against it; it needs nothing beyond the core, so
// the fuzz target can use it too.
#pragma once

#include <cstring>

#include "model/game_state.h"
#include "solver/run_candidates.h"
#include "solver/solver.h"
#include "solver_steps.h"

namespace tessarim::test {

// Places the digit and sweeps until nothing changes or a contradiction shows.
inline void PlainTryCandidate(GameState& state, int x, int y, int digit) {
    Fresh(TESSARIM_STEP(PlaceDigit), state, x, y, digit);
    state.StatusCode = Status::None;
    do {
        state.ChangeFlag = 0;
        Fresh(TESSARIM_STEP(Sweep), state);
        if (state.StatusCode == Status::Contradiction) return;
    } while (state.ChangeFlag != 0);
}

// Every candidate of every empty field cell in scan order, each from the saved board, up to
// the first one that leads to a contradiction, which is excluded.
inline void PlainTrialSearch(GameState& state) {
    SaveSnapshot(state);
    for (int x = 1; x <= state.board.width(); ++x) {
        for (int y = 1; y <= state.board.height(); ++y) {
            for (int digit = 1; digit <= 9; ++digit) {
                const Cell& cell = state.board.at(x, y);
                if (cell.value() != 0 || cell.excluded(digit) != 0) continue;
                PlainTryCandidate(state, x, y, digit);
                const bool failed = state.StatusCode == Status::Contradiction;
                RestoreSnapshot(state);
                if (failed) {
                    state.StatusCode = Status::None;
                    state.ContradictionFlag = 0;
                    state.board.at(x, y).excluded(digit) = 1;
                    return;
                }
            }
        }
    }
    state.StatusCode = Status::Stuck;
}

inline void SolveStepByStep(GameState& state) {
    PrepareRuns(state);
    Fresh(TESSARIM_STEP(NarrowPendingRuns), state);
    for (;;) {
        state.ChangeFlag = 0;
        Fresh(TESSARIM_STEP(Sweep), state);
        if (state.StatusCode == Status::Contradiction) return;
        if (state.UnplacedCount == 0) {
            state.StatusCode = Status::Solved;
            return;
        }
        if (state.ChangeFlag != 0) continue;
        ++state.TrialCount;
        PlainTrialSearch(state);
        if (state.StatusCode == Status::Stuck) return;
    }
}

// Whether two states agree on everything a solve can change.
inline bool SameSolveResult(const GameState& a, const GameState& b) {
    return a.StatusCode == b.StatusCode && a.TrialCount == b.TrialCount &&
           a.UnplacedCount == b.UnplacedCount && a.ChangeFlag == b.ChangeFlag &&
           a.ContradictionFlag == b.ContradictionFlag && a.CombinationMask == b.CombinationMask &&
           a.SnapshotUnplacedCount == b.SnapshotUnplacedCount && a.board == b.board &&
           a.Snapshot == b.Snapshot;
}

}  // namespace tessarim::test
