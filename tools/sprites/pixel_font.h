// Hand-drawn digits for the places too small for an outline font: the 11 x 11 sums and the
// candidate marks. At these sizes a rendered font loses its shapes; a designed bitmap keeps
// every digit apart.
#pragma once

#include <array>
#include <string_view>

namespace tessarim::art {

struct PixelFont {
    int width;
    int height;
    // One string per digit 0..9, rows top to bottom, '#' for a set pixel.
    std::array<std::string_view, 10> glyphs;

    bool Set(int digit, int x, int y) const {
        return glyphs[static_cast<std::size_t>(digit)][static_cast<std::size_t>(y * width + x)] ==
               '#';
    }
};

// The glyphs are drawn as pictures, one string per row: the formatter leaves them alone.
// clang-format off
// 5 x 7, for the sums in the black cells.
inline constexpr PixelFont kSumFont{5, 7, {
    ".###."
    "#...#"
    "#..##"
    "#.#.#"
    "##..#"
    "#...#"
    ".###.",

    "..#.."
    ".##.."
    "..#.."
    "..#.."
    "..#.."
    "..#.."
    ".###.",

    ".###."
    "#...#"
    "....#"
    "..##."
    ".#..."
    "#...."
    "#####",

    "#####"
    "...#."
    "..#.."
    "...#."
    "....#"
    "#...#"
    ".###.",

    "...#."
    "..##."
    ".#.#."
    "#..#."
    "#####"
    "...#."
    "...#.",

    "#####"
    "#...."
    "####."
    "....#"
    "....#"
    "#...#"
    ".###.",

    "..##."
    ".#..."
    "#...."
    "####."
    "#...#"
    "#...#"
    ".###.",

    "#####"
    "....#"
    "...#."
    "..#.."
    ".#..."
    ".#..."
    ".#...",

    ".###."
    "#...#"
    "#...#"
    ".###."
    "#...#"
    "#...#"
    ".###.",

    ".###."
    "#...#"
    "#...#"
    ".####"
    "....#"
    "...#."
    ".##..",
}};

// 3 x 5, for the candidate marks: nine of them share one 23 x 23 cell.
inline constexpr PixelFont kMarkFont{3, 5, {
    "###"
    "#.#"
    "#.#"
    "#.#"
    "###",

    ".#."
    "##."
    ".#."
    ".#."
    "###",

    "##."
    "..#"
    ".#."
    "#.."
    "###",

    "##."
    "..#"
    ".#."
    "..#"
    "##.",

    "#.#"
    "#.#"
    "###"
    "..#"
    "..#",

    "###"
    "#.."
    "##."
    "..#"
    "##.",

    ".##"
    "#.."
    "###"
    "#.#"
    "###",

    "###"
    "..#"
    ".#."
    ".#."
    ".#.",

    "###"
    "#.#"
    "###"
    "#.#"
    "###",

    "###"
    "#.#"
    "###"
    "..#"
    "##.",
}};

// clang-format on

}  // namespace tessarim::art
