// Runs that only one set of digits can fill: every digit of the set must go somewhere, so a
// digit that a single cell still allows is pinned to that cell.
#pragma once

#include "model/game_state.h"
#include "solver/digit_sets.h"
#include "solver/solve_capacity.h"

namespace tessarim {

// Whether a run with `open` open cells and `remaining` sum left is one the pass examines.
// Within the sums the cells can make these are exactly the runs with a single digit set;
// the tests are one-sided, so a run beyond its cells' reach qualifies too (it is infeasible,
// which placement reports).
bool HasSingleCombination(int open, int remaining);
// The runs the pass looks at: those.
inline bool SingleCombinationConsiders(int open, int remaining) {
    return HasSingleCombination(open, remaining);
}

// For each qualifying run, in scan order, and each digit 1..9 in turn: when exactly one cell
// of the run allows the digit, every other candidate of that cell is excluded.
template <class Context>
void SingleCombinationPass(GameState& state, Context& context);

// What the pass reads in a cell of a qualifying run that stays empty: every candidate. So
// any exclusion there can change what it does on the run (the solve context wakes the run).
constexpr bool SingleCombinationRereads(DigitSet /*before*/, DigitSet /*removed*/) {
    return true;
}

}  // namespace tessarim
