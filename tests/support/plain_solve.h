// The solve as its steps describe it, every step with bookkeeping built afresh (test::Fresh): every
// pass visits every run and every trial runs. Tests and the solve fuzz target hold SolvePuzzle,
// which skips work it can prove changes nothing, against it; it needs nothing beyond the core, so
// the fuzz target can use it too.
#pragma once

#include <cstring>

#include "model/game_state.h"
#include "solver/run_candidates.h"
#include "solver/solver.h"
#include "solver_steps.h"

namespace tessarim::test {

inline void SolveStepByStep(GameState& state) {
    PrepareRuns(state);
    Fresh(NarrowPendingRuns, state);
    for (;;) {
        state.ChangeFlag = 0;
        Fresh(Sweep, state);
        if (state.StatusCode == Status::Contradiction) return;
        if (state.UnplacedCount == 0) {
            state.StatusCode = Status::Solved;
            return;
        }
        if (state.ChangeFlag != 0) continue;
        ++state.TrialCount;
        Fresh(TrialSearch, state);
        if (state.StatusCode == Status::Stuck) return;
    }
}

// Whether two states agree on everything a solve can change.
inline bool SameSolveResult(const GameState& a, const GameState& b) {
    return a.StatusCode == b.StatusCode && a.TrialCount == b.TrialCount &&
           a.UnplacedCount == b.UnplacedCount && a.ChangeFlag == b.ChangeFlag &&
           a.ContradictionFlag == b.ContradictionFlag && a.CombinationMask == b.CombinationMask &&
           a.SnapshotUnplacedCount == b.SnapshotUnplacedCount &&
           std::memcmp(&a.board, &b.board, sizeof a.board) == 0 &&
           std::memcmp(&a.Snapshot, &b.Snapshot, sizeof a.Snapshot) == 0;
}

}  // namespace tessarim::test
