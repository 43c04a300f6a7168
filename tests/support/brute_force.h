// An independent solution counter for the tests, sharing nothing with the solver.
#pragma once

#include "model/cell.h"

namespace tessarim::test {

// Counts, up to `limit`, the ways to fill the visible white cells (the field and the clue row
// and column, at the board's size) with digits so that every run of a clue from 3 to 45 holds
// distinct digits adding up to its clue. A run is the cells from its clue cell's neighbour to
// the next black cell, at most up to the field's last column or row. A white
// cell outside such an across run and such a down run can never be filled, and a board with
// one has no solution; so has a board with such a clue in front of no white cell. Reads only
// the values and the clues. When `firstSolution` is given and there is a solution, it
// receives the puzzle with the first solution's digits stored as d + 20.
int CountSolutions(const Board& puzzle, int limit, Board* firstSolution = nullptr);

// Whether every visible white cell lies in an across and a down run of a clue from 3 to
// 45: the boards on which the counter and the solver agree about contradictions.
bool EveryWhiteCellInRegisteredRuns(const Board& puzzle);

}  // namespace tessarim::test
