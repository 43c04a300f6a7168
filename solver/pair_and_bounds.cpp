#include "solver/pair_and_bounds.h"

#include <algorithm>
#include <array>

#include "solver/combination_table.h"
#include "solver/solve_context.h"

namespace tessarim {

namespace {

// A scratch table filled before it is read; left uninitialised on purpose, since clearing
// it showed up as the largest cost of the pass.
struct PairEntry {
    DigitSet digits;
    int position;
};

template <class Context>
bool PairRuleOn(GameState& state, Context& context, CellSpan run) {
    std::array<PairEntry, kMaxRunLength> entries;
    int count = 0;
    // A placed cell has no candidates left, so only open cells can have two.
    for (int k = 0; k < run.length; ++k) {
        const DigitSet candidates = context.Candidates(run[k]);
        if (DigitCount(candidates) == 2)
            entries[static_cast<std::size_t>(count++)] = {candidates, k};
    }
    for (int i = 0; i < count; ++i) {
        const PairEntry& first = entries[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < count; ++j) {
            const PairEntry& second = entries[static_cast<std::size_t>(j)];
            if (second.digits != first.digits) continue;
            bool changed = false;
            for (int k = 0; k < run.length; ++k) {
                if (k == first.position || k == second.position) continue;
                changed |= context.Exclude(run[k], first.digits);
            }
            if (changed) state.ChangeFlag = 1;
            return changed;
        }
    }
    return false;
}

// A cell's smallest and largest candidate by its digit set (nothing for an empty set): the
// pass reads both for every open cell of every run it visits.
struct Ends {
    std::uint8_t smallest;
    std::uint8_t largest;
};
constexpr std::array<Ends, 1024> kEnds = [] {
    std::array<Ends, 1024> ends{};
    for (unsigned set = 2; set < ends.size(); set += 2) {
        const auto digits = static_cast<DigitSet>(set);
        ends[set] = {static_cast<std::uint8_t>(SmallestDigit(digits)),
                     static_cast<std::uint8_t>(LargestDigit(digits))};
    }
    return ends;
}();

template <class Context>
bool SumBoundsOn(GameState& state, Context& context, int remaining, CellSpan run) {
    std::array<Ends, kMaxRunLength> ends;
    int smallestTotal = 0;
    int largestTotal = 0;
    int widest = 0;
    for (int k = 0; k < run.length; ++k) {
        const DigitSet candidates = context.Candidates(run[k]);
        if (candidates == 0 && context.IsEmpty(run[k])) {
            // An open cell without candidates has no smallest or largest digit to lend the
            // others. The run is left exactly as it is: the state is already a
            // contradiction, which PlaceSingles reports at the end of this sweep, and bounds
            // computed around the hole would only add exclusions that mean nothing.
            return false;
        }
        // A placed cell has no candidates, and counts with nothing.
        const Ends cell = kEnds[candidates & 0x3FFu];
        ends[static_cast<std::size_t>(k)] = cell;
        smallestTotal += cell.smallest;
        largestTotal += cell.largest;
        widest = std::max(widest, cell.largest - cell.smallest);
    }
    // A cell loses digits only when its span exceeds the room between the remaining sum and
    // one of the totals.
    if (widest <= remaining - smallestTotal && widest <= largestTotal - remaining) return false;
    bool changed = false;
    for (int k = 0; k < run.length; ++k) {
        // As noted above: only this cell's own exclusions, made after the note, change it.
        const Ends cell = ends[static_cast<std::size_t>(k)];
        if (cell.largest == 0) continue;  // placed
        // Other cells count with their own smallest or largest digit, shared or not.
        const int upper = remaining - (smallestTotal - cell.smallest);
        if (cell.largest > upper) changed |= context.Exclude(run[k], DigitsAbove(upper));
        const int lower = remaining - (largestTotal - cell.largest);
        if (cell.smallest < lower) changed |= context.Exclude(run[k], DigitsBelow(lower));
    }
    if (changed) state.ChangeFlag = 1;
    return changed;
}

}  // namespace

template <class Context>
void PairRulePass(GameState& state, Context& context) {
    ForEachUnsettledRun(context, RunPass::PairRule,
                        [&](int r) { return PairRuleOn(state, context, context.run(r).cells); });
}

template <class Context>
bool ApplyPairRule(GameState& state, Context& context, int x, int y, Direction direction) {
    return PairRuleOn(state, context, SpanOf(state.board, WalkRun(state.board, x, y, direction)));
}

template <class Context>
bool ApplySumBounds(GameState& state, Context& context, int x, int y, Direction direction) {
    return SumBoundsOn(state, context, state.board.at(x, y).remaining(direction),
                       SpanOf(state.board, WalkRun(state.board, x, y, direction)));
}

template <class Context>
void SumBoundsPass(GameState& state, Context& context) {
    ForEachUnsettledRun(context, RunPass::SumBounds, [&](int r) {
        return SumBoundsOn(state, context, context.RemainingOf(r), context.run(r).cells);
    });
}

#define TESSARIM_INSTANTIATE(Context)                                       \
    template void PairRulePass(GameState&, Context&);                       \
    template bool ApplyPairRule(GameState&, Context&, int, int, Direction); \
    template void SumBoundsPass(GameState&, Context&);                      \
    template bool ApplySumBounds(GameState&, Context&, int, int, Direction);
TESSARIM_INSTANTIATE(SolveContext)
TESSARIM_INSTANTIATE(MediumSolveContext)
TESSARIM_INSTANTIATE(LargeSolveContext)
#undef TESSARIM_INSTANTIATE

}  // namespace tessarim
