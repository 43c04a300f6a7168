// One solver step on its own, as a test calls it: with the solve's bookkeeping built afresh
// from the board as it stands, which is what SolvePuzzle's context holds at the start.
#pragma once

#include <utility>

#include "model/game_state.h"
#include "solver/solve_context.h"

namespace tessarim::test {

// Fresh(PlaceDigit, state, x, y, d) runs PlaceDigit(state, context, x, y, d) with a new
// context and returns what it returns.
template <class Step, class... Args>
decltype(auto) Fresh(Step&& step, GameState& state, Args&&... args) {
    SolveContext context(state.board);
    return std::forward<Step>(step)(state, context, std::forward<Args>(args)...);
}

}  // namespace tessarim::test
