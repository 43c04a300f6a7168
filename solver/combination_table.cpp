#include "solver/combination_table.h"

namespace tessarim {

namespace {
constexpr Combination kOutsideTable{false, 0, detail::MaskTextOf(0)};
}  // namespace

const Combination& CombinationEntry(int sum, int length) {
    const bool inTable = sum >= 0 && sum <= kMaxSum && length >= 0 && length <= kMaxRunLength;
    return inTable
               ? CombinationTable[static_cast<std::size_t>(sum)][static_cast<std::size_t>(length)]
               : kOutsideTable;
}

const Combination& LookupCombination(GameState& state, int sum, int length) {
    const Combination& entry = CombinationEntry(sum, length);
    state.CombinationMask = entry.text;
    state.ContradictionFlag = entry.feasible ? 0 : 1;
    return entry;
}

}  // namespace tessarim
