// Which digits a run can still use, given the sum left over and the number of cells open.
#pragma once

#include <array>

#include "model/game_state.h"
#include "solver/digit_sets.h"

namespace tessarim {

inline constexpr int kMaxSum = 45;
inline constexpr int kMaxRunLength = 9;

using MaskText = std::array<char, 10>;

// One (sum, length) entry. The text is what CombinationMask receives: '9', then '1' for a
// digit that no set of `length` distinct digits adding up to `sum` contains, '0' otherwise.
// An infeasible entry (no such set) excludes nothing: its text is "9000000000".
struct Combination {
    bool feasible = false;
    DigitSet excluded = 0;
    MaskText text{};
};

using CombinationRow = std::array<Combination, kMaxRunLength + 1>;

namespace detail {

constexpr MaskText MaskTextOf(DigitSet excluded) {
    MaskText text{'9', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    for (int d = 1; d <= 9; ++d) {
        if (Contains(excluded, d)) text[static_cast<std::size_t>(d)] = '1';
    }
    return text;
}

// Every set of distinct digits adds its digits to the entry of its (total, size).
constexpr std::array<CombinationRow, kMaxSum + 1> BuildCombinationTable() {
    std::array<std::array<DigitSet, kMaxRunLength + 1>, kMaxSum + 1> used{};
    std::array<std::array<bool, kMaxRunLength + 1>, kMaxSum + 1> any{};
    for (unsigned set = 2; set <= kAllDigits; set += 2) {
        const auto digits = static_cast<DigitSet>(set);
        const auto sum = static_cast<std::size_t>(DigitTotal(digits));
        const auto length = static_cast<std::size_t>(DigitCount(digits));
        used[sum][length] |= digits;
        any[sum][length] = true;
    }
    std::array<CombinationRow, kMaxSum + 1> table{};
    for (std::size_t sum = 0; sum <= kMaxSum; ++sum) {
        for (std::size_t length = 0; length <= kMaxRunLength; ++length) {
            Combination& entry = table[sum][length];
            entry.feasible = sum > 0 && any[sum][length];
            entry.excluded =
                entry.feasible ? static_cast<DigitSet>(kAllDigits & ~used[sum][length]) : 0;
            entry.text = MaskTextOf(entry.excluded);
        }
    }
    return table;
}

}  // namespace detail

// Indexed [sum][length] for sums 0..45 and lengths 0..9; sum 0 is infeasible throughout.
inline constexpr std::array<CombinationRow, kMaxSum + 1> CombinationTable =
    detail::BuildCombinationTable();

// The entry for (sum, length); sums and lengths outside the table count as infeasible.
const Combination& CombinationEntry(int sum, int length);

// Copies the entry's text into CombinationMask and sets ContradictionFlag to 1 when the entry
// is infeasible, 0 otherwise. Sums and lengths outside the table count as infeasible.
// Returns the entry, so that callers can use its digit set without reading the text back.
const Combination& LookupCombination(GameState& state, int sum, int length);

}  // namespace tessarim
