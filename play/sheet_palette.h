// The 16 colours of the sprite sheet and the three phase colours, as 0xRRGGBB. Qt-free, so
// the sheet's generator, the paint and the tests share one list.
#pragma once

#include <array>
#include <cstdint>

#include "model/game_state.h"

namespace tessarim::palette {

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kBlue = 0x0000FF;
inline constexpr std::uint32_t kGreen = 0x008000;
inline constexpr std::uint32_t kGrey = 0x808080;
inline constexpr std::uint32_t kCyan = 0x00FFFF;
inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kTeal = 0x008080;
inline constexpr std::uint32_t kYellow = 0xFFFF00;
inline constexpr std::uint32_t kNavy = 0x000080;
inline constexpr std::uint32_t kPink = 0xFF80FF;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kPaleCyan = 0xD7FFFF;
inline constexpr std::uint32_t kPaleGreen = 0xC6FFC6;
inline constexpr std::uint32_t kBrown = 0x804000;

// The sheet's colour table in its stored order; white takes three entries.
inline constexpr std::array<std::uint32_t, 16> kSheetColours = {
    kBlack, kBlue, kGreen, kGrey,  kCyan,  kRed,      kTeal,      kYellow,
    kNavy,  kPink, kWhite, kWhite, kWhite, kPaleCyan, kPaleGreen, kBrown,
};

// Background of the window, the status text and the palette strip in each phase.
constexpr std::uint32_t PhaseColour(Phase phase) {
    switch (phase) {
        case Phase::Setup:
            return kTeal;
        case Phase::Playing:
        case Phase::AnswerShown:
            return kGreen;
        case Phase::Solved:
            return kPink;
    }
    return kTeal;  // a phase a file cannot hold; the loader refuses it
}

// The status line's text colour.
inline constexpr std::uint32_t kStatusText = kYellow;
// The words the additions draw on the phase colour (the panel beside the board, the clock):
// the status line's yellow, but navy on the solved phase's pink, where yellow hardly reads.
constexpr std::uint32_t AdditionText(Phase phase) {
    return phase == Phase::Solved ? kNavy : kStatusText;
}
// The keyboard cursor's frame: blue stands out on white, black and the digits' green.
inline constexpr std::uint32_t kCursor = kBlue;
// The hinted cell's frame: not a sheet colour, so it is never mistaken for the cursor, and
// drawn inside the cursor's frame so both show when they mark the same cell.
inline constexpr std::uint32_t kHintFrame = 0xFF8000;
// The outline of the area a region-sum hint adds up: neither a sheet colour nor the frame's.
inline constexpr std::uint32_t kHintArea = 0xC000C0;

}  // namespace tessarim::palette
