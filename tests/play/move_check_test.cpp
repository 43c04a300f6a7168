#include "play/move_check.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace tessarim {
namespace {

// Across runs: row 1 has three cells with clue 10 (one holding 4), row 2 an empty
// three-cell run with clue 10, row 3 a single cell with clue 7, row 4 a two-cell run
// without a clue, row 5 a two-cell run with clue 1. Columns give the down runs.
constexpr std::string_view kBoard =
    "# 12\\ 11\\ 12\\ 7\\ 10\\ # # # #\n"
    "\\10 . 4 . # . # # # #\n"
    "\\10 . . . 3\\ . # # # #\n"
    "\\7 . # # \\5 . . # # #\n"
    "# . . # # # # # # #\n"
    "\\1 . . # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n";

struct MoveCase {
    const char* what;
    int x, y, digit;
    int expected;
};

TEST(CheckMove, Examples) {
    const MoveCase cases[] = {
        {"5 completes nothing yet and stays below 10", 1, 1, 5, 0},
        {"6 would reach the clue with a cell still empty", 1, 1, 6, 1},
        {"4 repeats the 4 of the run", 3, 1, 4, 1},
        {"no look-ahead: 9 leaves two cells that can never fit", 1, 2, 9, 0},
        {"a run without a clue accepts nothing", 2, 4, 1, 1},
        {"clue 1 on two cells accepts nothing", 1, 5, 1, 1},
        {"a single-cell run takes its clue", 1, 3, 7, 0},
        {"a single-cell run refuses anything else", 1, 3, 6, 1},
    };
    GameState state = test::StateWithBoard(kBoard);
    for (const MoveCase& c : cases) {
        state.SelectedValue = c.digit;
        EXPECT_EQ(CheckMove(state, c.x, c.y), c.expected) << c.what;
    }
}

TEST(CheckMove, LastCellOfARunTakesOnlyTheExactSum) {
    GameState state = test::StateWithBoard(kBoard);
    state.board.at(1, 1).value() = 21;  // row 1 now 1, 4, _ with clue 10
    for (int digit = 1; digit <= 9; ++digit) {
        state.SelectedValue = digit;
        // Column 3 (clue 12) is empty, so only the across run decides.
        EXPECT_EQ(CheckMove(state, 3, 1), digit == 5 ? 0 : 1) << digit;
    }
}

TEST(CheckMove, DownRunIsCheckedToo) {
    GameState state = test::StateWithBoard(kBoard);
    state.board.at(1, 2).value() = 29;  // column 1 (clue 12): _, 9, _, _, _
    state.SelectedValue = 9;
    EXPECT_EQ(CheckMove(state, 1, 1), 1);  // 9 repeats down
    state.SelectedValue = 3;
    EXPECT_EQ(CheckMove(state, 1, 1), 1);  // 9 + 3 reaches 12 with cells open
    state.SelectedValue = 2;
    EXPECT_EQ(CheckMove(state, 1, 1), 0);
}

TEST(CheckMove, RemovedDigitIsAllowedAgain) {
    GameState state = test::StateWithBoard(kBoard);
    state.SelectedValue = 4;
    EXPECT_EQ(CheckMove(state, 1, 1), 1);
    state.board.at(2, 1).value() = 0;  // the player takes the 4 away
    EXPECT_EQ(CheckMove(state, 1, 1), 0);
}

TEST(CheckMove, BoardWithoutFrameDoesNotWalkOff) {
    GameState state = test::StateWithBoard(kBoard);
    state.board.at(0, 1).value() = 0;  // broken frame: the walk meets no clue cell
    state.SelectedValue = 1;
    EXPECT_EQ(CheckMove(state, 1, 1), 1);
}

}  // namespace
}  // namespace tessarim
