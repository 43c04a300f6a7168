#include "play/play_notes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "solver/run_combinations.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

DigitSet Digits(std::initializer_list<int> digits) {
    DigitSet set = 0;
    for (const int d : digits)
        set |= DigitBit(d);
    return set;
}

// Every way to give the open cells of a run distinct digits, none of them placed, that brings
// the run to its sum: the digits some such filling uses. Fills the cells one after another
// (in rising order, as the order within a run does not matter) rather than choosing from
// digit sets, so it shares nothing with the combinations.
void FillCells(int open, int left, int from, DigitSet used, DigitSet placed, DigitSet& found) {
    if (open == 0) {
        if (left == 0) found |= static_cast<DigitSet>(used & ~placed);
        return;
    }
    for (int d = from; d <= 9 && d <= left; ++d) {
        if (Contains(used, d)) continue;
        FillCells(open - 1, left - d, d + 1, static_cast<DigitSet>(used | DigitBit(d)), placed,
                  found);
    }
}

DigitSet BruteFits(int sum, int length, DigitSet placed) {
    const int open = length - DigitCount(placed);
    if (sum < 1 || open < 1) return 0;
    DigitSet found = 0;
    FillCells(open, sum - DigitTotal(placed), 1, placed, placed, found);
    return found;
}

// The digits the notes offer a run's open cells: those of its combinations, beside the
// placed ones.
DigitSet RunFits(int sum, int length, DigitSet placed) {
    const RunCombinations run = CombinationsOfSum(sum, length, placed);
    return static_cast<DigitSet>(run.AnyDigits() & ~placed);
}

TEST(RunFits, MatchesEveryFillingOfTheOpenCells) {
    // Every sum and length, with every set of placed digits that leaves a cell open and
    // stays below the sum (the others fit nothing either way; a sample of them is checked).
    int checked = 0;
    for (int length = 1; length <= 9; ++length) {
        for (int sum = 0; sum <= 46; ++sum) {
            for (unsigned set = 0; set <= kAllDigits; set += 2) {
                const auto placed = static_cast<DigitSet>(set);
                const bool relevant = DigitCount(placed) < length && DigitTotal(placed) < sum;
                if (!relevant && set % 64 != 0) continue;
                ASSERT_EQ(RunFits(sum, length, placed), BruteFits(sum, length, placed))
                    << "sum " << sum << " length " << length << " placed " << placed;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 50000);
}

TEST(RunFits, HoldsToThePlacedDigitsNotOnlyToTheSumLeft) {
    // Ten in three cells with a 4: the other two make six without another 4, so 1 and 5;
    // the combination of six in two cells alone would allow 2 as well.
    EXPECT_EQ(RunFits(10, 3, Digits({4})), Digits({1, 5}));
    EXPECT_EQ(RunFits(10, 3, 0), Digits({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(RunFits(45, 9, Digits({1, 2, 3})), Digits({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(RunFits(3, 1, 0), Digits({3}));
    EXPECT_EQ(RunFits(10, 1, 0), 0);  // no single digit is 10
    EXPECT_EQ(RunFits(0, 2, 0), 0);   // no clue
    EXPECT_EQ(RunFits(46, 9, 0), 0);
}

TEST(FittingDigits, BothRunsOfEveryCell) {
    Board board = test::BoardFromText(test::kTwoByTwo);
    // Across 3 and 7, down 4 and 6, over the 2 x 2 block.
    EXPECT_EQ(FittingDigits(board, 1, 1), Digits({1}));
    EXPECT_EQ(FittingDigits(board, 2, 1), Digits({1, 2}));
    EXPECT_EQ(FittingDigits(board, 1, 2), Digits({1, 3}));
    EXPECT_EQ(FittingDigits(board, 2, 2), Digits({1, 2, 4, 5}));
    // A digit placed in a run narrows its other cells.
    board.at(1, 1).value() = 21;
    EXPECT_EQ(FittingDigits(board, 2, 1), Digits({2}));
    EXPECT_EQ(FittingDigits(board, 1, 2), Digits({3}));
    EXPECT_EQ(FittingDigits(board, 2, 2), Digits({1, 2, 4, 5}));
}

TEST(FittingDigits, ARunWhoseDigitsRepeatFitsNothing) {
    Board board = test::BoardFromText(
        "# 9\\ 9\\ 9\\ # # # # # #\n"
        "\\12 1 . 1 # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n");
    EXPECT_EQ(FittingDigits(board, 2, 1), 0);
    board.at(3, 1).value() = 0;
    EXPECT_EQ(FittingDigits(board, 2, 1), DigitBit(9));  // down: 9 alone
}

TEST(FittingDigits, ARunWithoutAClueFitsNothing) {
    Board board = test::BoardFromText(
        "# 3\\ # # # # # # # #\n"
        "# . # # # # # # # #\n"
        "# . # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n");
    EXPECT_EQ(FittingDigits(board, 1, 1), 0);  // the across runs have no sum
}

TEST(RemoveAlongRuns, TakesTheDigitFromBothRunsOnly) {
    const Board board = test::BoardFromText(
        "# # 9\\ # # # # # # #\n"
        "# \\9 . . . # # # # #\n"
        "# # . # # # # # # #\n"
        "\\9 . . . # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n");
    Notes notes;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y)
            notes.Set(x, y, kAllDigits);
    }
    RemoveAlongRuns(board, notes, 2, 1, 5);  // across: (2..4, 1); down: (2, 1..3)
    const std::vector<std::array<int, 2>> lost = {{3, 1}, {4, 1}, {2, 2}, {2, 3}};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            bool inRun = false;
            for (const auto& cell : lost)
                inRun = inRun || (cell[0] == x && cell[1] == y);
            EXPECT_EQ(Contains(notes.at(x, y), 5), !inRun) << x << ", " << y;
            EXPECT_EQ(notes.at(x, y) | DigitBit(5), kAllDigits);
        }
    }
}

TEST(Notes, ToggleAndEmpty) {
    Notes notes;
    EXPECT_TRUE(notes.Empty());
    notes.Toggle(3, 4, 7);
    EXPECT_EQ(notes.at(3, 4), DigitBit(7));
    EXPECT_FALSE(notes.Empty());
    notes.Toggle(3, 4, 7);
    EXPECT_TRUE(notes.Empty());
}

}  // namespace
}  // namespace tessarim
