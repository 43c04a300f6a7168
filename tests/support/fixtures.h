// Helpers shared by the tests: boards from their text form, temporary folders.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "model/board_text.h"
#include "model/game_state.h"

namespace tessarim::test {

// The smallest whole puzzle: a 2 x 2 block in the top-left corner, black elsewhere, with
// across sums 3 and 7 and down sums 4 and 6; its one solution is 1 2 / 3 4.
inline constexpr std::string_view kTwoByTwo =
    "# 4\\ 6\\ # # # # # # #\n"
    "\\3 . . # # # # # # #\n"
    "\\7 . . # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n";

// The text form of a board whose first rows are given (row 0 first); every row is filled up
// with '#' to ten cells and the board with black rows to ten rows.
inline std::string Grid(std::initializer_list<std::string_view> rows) {
    std::string text;
    int y = 0;
    for (std::string_view row : rows) {
        std::istringstream tokens{std::string(row)};
        std::string token;
        int x = 0;
        while (tokens >> token) {
            text += (x ? " " : "") + token;
            ++x;
        }
        for (; x < 10; ++x)
            text += x ? " #" : "#";
        text += '\n';
        ++y;
    }
    for (; y < 10; ++y)
        text += "# # # # # # # # # #\n";
    return text;
}

// The board of a text fixture; fails the test when the text does not parse.
Board BoardFromText(std::string_view text);

// A game state after ResetGame with a fixed seed, holding the given board.
GameState StateWithBoard(std::string_view text, std::uint32_t seed = 1);

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tessarim::test
