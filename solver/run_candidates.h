// Narrowing a run's cells by the combination table, placing a digit, and the singles pass.
// Each takes the solve's SolveContext, whose marks follow every change it makes.
#pragma once

#include "model/game_state.h"
#include "solver/solve_capacity.h"

namespace tessarim {

// Raises, in every cell of the run at clue cell (x, y), the excluded byte of each digit
// marked '1' in CombinationMask. Placed cells are walked too. Never raises ChangeFlag.
template <class Context>
void ApplyMaskToRun(GameState& state, Context& context, int x, int y, Direction direction);

// Narrows every run still marked pending by its combination mask and clears the mark. A run
// whose sum cannot be made from its cells sets StatusCode to Contradiction; the scan goes on.
template <class Context>
void NarrowPendingRuns(GameState& state, Context& context);

// Writes digit d (as d + 20) into the white cell (x, y), removes d from the rest of both its
// runs, updates both clue cells' bookkeeping and narrows both runs to what their new
// remaining sums allow. ContradictionFlag ends at 1 when either run broke. Lowers
// UnplacedCount, raises ChangeFlag. The caller passes an empty cell and one of its candidates.
template <class Context>
void PlaceDigit(GameState& state, Context& context, int x, int y, int digit);

// Places every empty field cell with a single candidate, in scan order; an empty cell
// without candidates, or ContradictionFlag seen after any empty cell, sets StatusCode to
// Contradiction and ends the pass.
//
// What it reads: the empty cells with at most one candidate while ContradictionFlag is 0,
// and the next empty cell of any kind while it is 1 (see SolveContext's trial reads).
template <class Context>
void PlaceSingles(GameState& state, Context& context);

}  // namespace tessarim
