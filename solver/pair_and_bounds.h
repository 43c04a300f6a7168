// Two exclusion rules over the open cells of a run: a naked pair, and bounds from the sum.
#pragma once

#include "model/game_state.h"
#include "solver/digit_sets.h"
#include "solver/solve_capacity.h"

namespace tessarim {

// For every run with more than two open cells, in scan order: when two open cells allow the
// same two digits and nothing else, every other cell of the run loses both. Only the first
// such pair in run order is used, even if it excludes nothing.
template <class Context>
void PairRulePass(GameState& state, Context& context);

// The runs the pass looks at.
constexpr bool PairRuleConsiders(int open) {
    return open > 2;
}

// The pair rule on one run, by its clue cell and direction, as the pass applies it; true
// when it excluded a digit. For the hints, which name the rule that decides a cell.
template <class Context>
bool ApplyPairRule(GameState& state, Context& context, int x, int y, Direction direction);

// What the pair rule reads in a cell that stays empty: whether it has exactly two
// candidates, and which. A cell that neither had nor has two leaves the pairs as they were,
// and a settled run's first pair had nothing left to take from the other cells, which only
// lose candidates. The cell had `before` and loses `removed`.
constexpr bool PairRuleRereads(DigitSet before, DigitSet removed) {
    return DigitCount(before) == 2 || DigitCount(static_cast<DigitSet>(before & ~removed)) == 2;
}

// For every run with two to seven open cells, in scan order: each open cell can be no larger
// than the remaining sum minus the smallest candidates of the other open cells, and no
// smaller than the remaining sum minus their largest. Every bound uses the candidates as they
// were when the run's turn began.
template <class Context>
void SumBoundsPass(GameState& state, Context& context);

// The runs the pass looks at.
constexpr bool SumBoundsConsider(int open) {
    return open >= 2 && open <= 7;
}

// The sum bounds on one run, as the pass applies them; true when they excluded a digit.
template <class Context>
bool ApplySumBounds(GameState& state, Context& context, int x, int y, Direction direction);

// What the sum-bound rule reads in a cell that stays empty: its smallest and largest
// candidate.
constexpr bool SumBoundsRereads(DigitSet before, DigitSet removed) {
    const auto ends =
        static_cast<DigitSet>(DigitBit(SmallestDigit(before)) | DigitBit(LargestDigit(before)));
    return (removed & ends) != 0;
}

}  // namespace tessarim
