// The difficulty of a puzzle that did not come from the generator (a loaded file, a puzzle
// entered by hand), rated as the generator rates its own: by the trial searches a solve from
// the clues alone needs.
#pragma once

#include <cstdint>

#include "model/game_state.h"

namespace tessarim {

// TrialCount of a puzzle the solver cannot finish: the game shows no stars for it.
inline constexpr std::int16_t kUnrated = -1;

// Solves a scratch copy of the puzzle on the board (its clues; the digits in it are ignored)
// and returns its trial count, or kUnrated when that solve ends in a contradiction or stuck.
// The state itself is not changed.
std::int16_t RatePuzzle(const GameState& state);

}  // namespace tessarim
