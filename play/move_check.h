// Whether the player may put the selected digit into an empty white cell.
#pragma once

#include "model/game_state.h"

namespace tessarim {

// 0 when SelectedValue may go into the empty white cell (x, y), 1 when it must be refused:
// it repeats a digit of the cell's across or down run, or it would overfill a run (reach
// its clue while other cells are still empty, or miss it as the run's last digit).
int CheckMove(const GameState& state, int x, int y);
// The same for `digit` (1 to 9), whatever the palette shows: a move names its own digit.
int CheckMove(const GameState& state, int x, int y, int digit);

}  // namespace tessarim
