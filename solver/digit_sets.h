// Sets of digits 1..9 as nine-bit masks: bit d stands for digit d, bit 0 is never used.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace tessarim {

using DigitSet = std::uint16_t;

inline constexpr DigitSet kAllDigits = 0x3FE;

constexpr DigitSet DigitBit(int digit) {
    return static_cast<DigitSet>(1u << digit);
}

constexpr bool Contains(DigitSet set, int digit) {
    return (set & DigitBit(digit)) != 0;
}

namespace detail {
constexpr std::array<std::uint8_t, 1024> BuildDigitCounts() {
    std::array<std::uint8_t, 1024> counts{};
    for (unsigned set = 1; set < counts.size(); ++set)
        counts[set] = static_cast<std::uint8_t>(counts[set >> 1] + (set & 1u));
    return counts;
}
inline constexpr std::array<std::uint8_t, 1024> kDigitCounts = BuildDigitCounts();
}  // namespace detail

// From a table: std::popcount becomes a library call on targets without a popcount
// instruction, and this runs for every cell of every pass.
constexpr int DigitCount(DigitSet set) {
    return detail::kDigitCounts[set & 0x3FFu];
}

// Only meaningful for a non-empty set.
constexpr int SmallestDigit(DigitSet set) {
    return std::countr_zero(set);
}
constexpr int LargestDigit(DigitSet set) {
    return std::bit_width(set) - 1;
}

constexpr int DigitTotal(DigitSet set) {
    int total = 0;
    for (int d = 1; d <= 9; ++d) {
        if (Contains(set, d)) total += d;
    }
    return total;
}

// The digits above `bound` (all nine when bound < 1) and below `bound` (all nine when
// bound > 9), for the sum-bound rule.
constexpr DigitSet DigitsAbove(int bound) {
    if (bound < 1) return kAllDigits;
    if (bound >= 9) return 0;
    return static_cast<DigitSet>(kAllDigits & ~((2u << bound) - 1));
}
constexpr DigitSet DigitsBelow(int bound) {
    if (bound > 9) return kAllDigits;
    if (bound <= 1) return 0;
    return static_cast<DigitSet>(kAllDigits & ((1u << bound) - 1));
}

}  // namespace tessarim
