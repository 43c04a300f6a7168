// A digit that no cell of a run allows any more takes with it the digits that only occur in
// digit sets containing it.
#pragma once

#include "model/game_state.h"
#include "solver/digit_sets.h"
#include "solver/solve_capacity.h"

namespace tessarim {

// The digits other than d that some digit set of (open, remaining) contains but no set
// without d does. Empty when d is in no set, when every set contains d (the run is then
// infeasible and left alone), and for open counts outside 2..7.
DigitSet AbsentDigitExclusions(int open, int remaining, int digit);

// Applies the rule to every run with two to seven open cells, in scan order.
template <class Context>
void AbsentDigitPass(GameState& state, Context& context);

// The runs the pass looks at: two to seven open cells, and a remaining sum for which some
// absent digit excludes anything (for most middle sums every digit set has a partner without
// any given digit, and the rule has nothing to say).
bool AbsentDigitConsiders(int open, int remaining);

// What the pass reads in a cell of a run it can act on that stays empty: every candidate.
constexpr bool AbsentDigitRereads(DigitSet /*before*/, DigitSet /*removed*/) {
    return true;
}

// The rule on the run at clue cell (x, y): all nine counts are taken first, then each digit
// no cell allows excludes its digits from the run. True when anything was excluded.
template <class Context>
bool ApplyAbsentDigitRule(GameState& state, Context& context, int x, int y, Direction direction);

// The number of cells of the run whose excluded byte for the digit is 0.
int CountCellsAllowing(GameState& state, int x, int y, int digit, Direction direction);

// Excludes the digit from every cell of the run that still allows it, raising ChangeFlag
// when there was one. The rule stated digit by digit, for the tests that hold the pass to it.
template <class Context>
void ExcludeFromRun(GameState& state, Context& context, int x, int y, int digit,
                    Direction direction);

}  // namespace tessarim
