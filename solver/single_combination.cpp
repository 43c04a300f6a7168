#include "solver/single_combination.h"

#include <array>

#include "solver/combination_table.h"
#include "solver/solve_context.h"

namespace tessarim {

namespace {

template <class Context>
bool PinSoleCellsOn(GameState& state, Context& context, CellSpan run) {
    // Only this call changes the run's cells while it runs, so their candidates are read once
    // and kept up to date here.
    std::array<DigitSet, kMaxRunLength> candidates;
    for (int k = 0; k < run.length; ++k) {
        candidates[static_cast<std::size_t>(k)] = context.Candidates(run[k]);
    }
    // The digits exactly one cell allows, from the candidates as they now stand.
    const auto soleDigits = [&] {
        DigitSet once = 0;
        DigitSet twice = 0;
        for (int k = 0; k < run.length; ++k) {
            twice |= static_cast<DigitSet>(once & candidates[static_cast<std::size_t>(k)]);
            once |= candidates[static_cast<std::size_t>(k)];
        }
        return static_cast<DigitSet>(once & ~twice);
    };
    // Digit by digit in ascending order, each counted on the candidates left by the pins
    // before it: only a pin changes the counts, so they are taken again after each one.
    bool changed = false;
    for (DigitSet sole = soleDigits(); sole != 0;) {
        const int digit = SmallestDigit(sole);
        sole = static_cast<DigitSet>(sole & ~DigitBit(digit));
        int last = 0;
        while (!Contains(candidates[static_cast<std::size_t>(last)], digit))
            ++last;
        DigitSet& pinned = candidates[static_cast<std::size_t>(last)];
        const auto others = static_cast<DigitSet>(pinned & ~DigitBit(digit));
        if (others == 0) continue;
        context.Exclude(run[last], others);
        pinned = DigitBit(digit);
        state.ChangeFlag = 1;
        changed = true;
        sole = static_cast<DigitSet>(soleDigits() & DigitsAbove(digit));
    }
    return changed;
}

}  // namespace

bool HasSingleCombination(int open, int remaining) {
    switch (open) {
        case 9:
        case 8:
            return true;
        case 7:
            return remaining <= 29 || remaining >= 41;
        case 6:
            return remaining <= 22 || remaining >= 38;
        case 5:
            return remaining <= 16 || remaining >= 34;
        case 4:
            return remaining <= 11 || remaining >= 29;
        case 3:
            return remaining <= 7 || remaining >= 23;
        default:
            return false;
    }
}

template <class Context>
void SingleCombinationPass(GameState& state, Context& context) {
    ForEachUnsettledRun(context, RunPass::SingleCombination, [&](int r) {
        return PinSoleCellsOn(state, context, context.run(r).cells);
    });
}

#define TESSARIM_INSTANTIATE(Context) template void SingleCombinationPass(GameState&, Context&);
TESSARIM_INSTANTIATE(SolveContext)
TESSARIM_INSTANTIATE(MediumSolveContext)
TESSARIM_INSTANTIATE(LargeSolveContext)
#undef TESSARIM_INSTANTIATE

}  // namespace tessarim
