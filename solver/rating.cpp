#include "solver/rating.h"

#include "solver/solver.h"

namespace tessarim {

std::int16_t RatePuzzle(const GameState& state) {
    GameState scratch = state;
    SolvePuzzle(scratch);
    return scratch.StatusCode == Status::Solved ? scratch.TrialCount : kUnrated;
}

}  // namespace tessarim
