// A white cell's candidates live in its nine excluded bytes (1 = ruled out); this reads them
// as a digit set. Only the solve context raises them (SolveContext::Exclude), so that its
// copy of every cell's candidates stays in step.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "model/cell.h"
#include "solver/digit_sets.h"

namespace tessarim {

// The digits whose excluded byte is 0. A placed cell has none.
inline DigitSet CandidateDigits(const Cell& cell) {
    if constexpr (std::endian::native == std::endian::little) {
        // Bytes 1..8 at once: the top bit of each byte says "not zero", and one multiply
        // gathers those eight bits into the top byte, byte k of the word to bit k.
        std::uint64_t word = 0;
        std::memcpy(&word, &cell.bytes[1], sizeof word);
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t nonZero = (((word & kLow7) + kLow7) | word) & ~kLow7;
        const auto excluded =
            static_cast<unsigned>(((nonZero >> 7) * 0x0102040810204080ULL) >> 56) |
            static_cast<unsigned>(cell.bytes[9] != 0) << 8;
        return static_cast<DigitSet>(~(excluded << 1) & kAllDigits);
    } else {
        unsigned set = 0;
        for (int d = 1; d <= 9; ++d)
            set |= static_cast<unsigned>(cell.excluded(d) == 0) << d;
        return static_cast<DigitSet>(set);
    }
}

}  // namespace tessarim
