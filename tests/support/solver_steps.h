// One solver step on its own, as a test calls it: with the solve's bookkeeping built afresh
// from the board as it stands, which is what SolvePuzzle's context holds at the start.
#pragma once

#include <memory>
#include <utility>

#include "model/game_state.h"
#include "solver/solve_context.h"

namespace tessarim::test {

// A step of the solver, which is a template over the context, as one callable.
#define TESSARIM_STEP(step) \
    [](auto&&... args) -> decltype(auto) { return step(std::forward<decltype(args)>(args)...); }

// Fresh(TESSARIM_STEP(PlaceDigit), state, x, y, d) runs PlaceDigit(state, context, x, y, d)
// with a new context of the capacity the board needs and returns what it returns.
template <class Step, class... Args>
decltype(auto) Fresh(Step&& step, GameState& state, Args&&... args) {
    if (FitsClassicCapacity(state.board)) {
        SolveContext context(state.board);
        return std::forward<Step>(step)(state, context, std::forward<Args>(args)...);
    }
    if (FitsMediumCapacity(state.board)) {
        const auto context = std::make_unique<MediumSolveContext>(state.board);
        return std::forward<Step>(step)(state, *context, std::forward<Args>(args)...);
    }
    const auto context = std::make_unique<LargeSolveContext>(state.board);
    return std::forward<Step>(step)(state, *context, std::forward<Args>(args)...);
}

}  // namespace tessarim::test
