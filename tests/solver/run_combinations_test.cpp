/*
 * Checks the digit sets reported for the across and down runs through a cell, first on small
 * hand-written boards and then against an enumeration on random ones. CombinationsAt takes a board
 * and a position and gives an across and a down part; CombinationsText turns both, or one of them,
 * into text, which most checks compare. BruteForceText builds the text of one run from the board
 * alone, so the arrow, the sum/length form, the order of the sets and the dash for no set have to
 * match exactly.
 */
#include "solver/run_combinations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board_builders.h"
#include "random_puzzles.h"

namespace tessarim {
namespace {

using test::Grid;
using test::StateWithBoard;

TEST(RunCombinations, TheIssuesExample) {
    // (1, 1): across 23 on three cells, down 10 on three cells.
    const Board board =
        test::BoardFromText(Grid({"# 10\\ 17\\ 16\\", "\\23 . . .", "\\6 . . .", "\\7 . . ."}));
    EXPECT_EQ(CombinationsText(CombinationsAt(board, 1, 1)),
              "→ 23/3: 689   ↓ 10/3: 127 136 145 235");
}

TEST(RunCombinations, PlacedDigitsNarrowTheSets) {
    // The 3 at (1, 3) lies in the down run of 10 but not in the across run, so 127 and 145 drop
    // out and 689 stays.
    const Board board =
        test::BoardFromText(Grid({"# 10\\ 17\\ 16\\", "\\23 . . .", "\\6 . . .", "\\7 3 . ."}));
    EXPECT_EQ(CombinationsText(CombinationsAt(board, 1, 1)), "→ 23/3: 689   ↓ 10/3: 136 235");
    // A digit the run's sets cannot hold, and a digit twice: nothing fits.
    const Board nine =
        test::BoardFromText(Grid({"# 10\\ 17\\ 16\\", "\\23 . . .", "\\6 . . .", "\\7 9 . ."}));
    // With a 9 in the run, three cells make at least 9 + 1 + 2 = 12.
    EXPECT_EQ(CombinationsText(CombinationsAt(nine, 1, 1)), "→ 23/3: 689   ↓ 10/3: -");
    const Board twice =
        test::BoardFromText(Grid({"# 10\\ 17\\ 16\\", "\\23 6 6 .", "\\6 . . .", "\\7 . . ."}));
    // Asked from the empty third cell. 689 does contain 6, so looking up each placed digit in the
    // set would keep it; only the repeat rules it out.
    const CellCombinations both = CombinationsAt(twice, 3, 1);
    EXPECT_TRUE(both.across.repeated);
    EXPECT_EQ(both.across.setCount, 0);
}

TEST(RunCombinations, CellsOutsideRuns) {
    // A clue of 2 registers no run; a black cell and the frame have none.
    const Board board = test::BoardFromText(Grid({"# 2\\ 6\\", "\\3 . .", "\\5 . ."}));
    EXPECT_EQ(CombinationsText(CombinationsAt(board, 1, 1)), "→ 3/2: 12");
    EXPECT_EQ(CombinationsText(CombinationsAt(board, 2, 2)), "→ 5/2: 14 23   ↓ 6/2: 15 24");
    EXPECT_EQ(CombinationsText(CombinationsAt(board, 3, 3)), "");
    EXPECT_EQ(CombinationsText(CombinationsAt(board, 0, 1)), "");
    EXPECT_FALSE(CombinationsAt(board, 1, 1).down.present);
}

// The text of one run by brute force: every subset of 1..9 with the run's size and total
// holding the placed digits, written out and sorted as text.
std::string BruteForceText(const Board& board, int x, int y, Direction direction) {
    int cx = x;
    int cy = y;
    // Steps back to the run's clue. The start has to be a white cell, or the loop would stop on
    // the cell itself.
    while (!board.at(cx, cy).isBlack())
        (direction == Direction::Across ? cx : cy) -= 1;
    const int sum = board.at(cx, cy).sum(direction);
    // Such a clue registers no run, and the text expected for it is empty.
    if (sum < 3 || sum > 45) return "";
    std::vector<int> placed;
    int length = 0;
    for (int k = 1;; ++k) {
        const Cell& cell =
            direction == Direction::Across ? board.at(cx + k, cy) : board.at(cx, cy + k);
        // The cell at 10 is read before the bound is tested; the bound ends the run at 9 even with
        // no black cell behind it.
        if (cell.isBlack() || (direction == Direction::Across ? cx + k : cy + k) > 9) break;
        ++length;
        if (cell.value() > kDigitBase) placed.push_back(cell.value() - kDigitBase);
    }
    std::vector<std::string> sets;
    std::vector<int> distinct = placed;
    std::sort(distinct.begin(), distinct.end());
    // A digit twice in a run: no set of distinct digits holds the run.
    const bool repeats = std::adjacent_find(distinct.begin(), distinct.end()) != distinct.end();
    // Bit d - 1 stands for digit d: mask 416 = 256 + 128 + 32 gives 689 with total 23.
    for (unsigned mask = 0; mask < 512 && !repeats; ++mask) {
        std::string digits;
        int total = 0;
        for (int d = 1; d <= 9; ++d) {
            if (mask >> (d - 1) & 1u) {
                digits += static_cast<char>('0' + d);
                total += d;
            }
        }
        const bool holdsPlaced = std::all_of(placed.begin(), placed.end(), [&](int d) {
            return digits.find(static_cast<char>('0' + d)) != std::string::npos;
        });
        if (static_cast<int>(digits.size()) == length && total == sum && holdsPlaced)
            sets.push_back(digits);
    }
    // Rising masks do not give rising text: for 10/3 they yield 235 145 136 127.
    std::sort(sets.begin(), sets.end());
    std::string text = direction == Direction::Across ? "→ " : "↓ ";
    text += std::to_string(sum) + "/" + std::to_string(length) + ":";
    if (sets.empty()) text += " -";
    for (const std::string& set : sets)
        text += " " + set;
    return text;
}

TEST(RunCombinations, AgreeWithBruteForceOnRandomBoards) {
    std::mt19937 random(11);
    int cells = 0;
    for (int round = 0; round < 60; ++round) {
        const int shape = static_cast<int>(random() % 15);
        const Board filled = test::FillShape(shape, random);
        Board board = test::PuzzleOf(filled);
        // Some of the digits, a few of them wrong, as a player's board may hold.
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                // About a third of the white cells get a digit. One in six of those is drawn at
                // random, which can still hit the right one.
                if (board.at(x, y).isBlack() || random() % 3 != 0) continue;
                const int digit = random() % 6 == 0 ? 1 + static_cast<int>(random() % 9)
                                                    : filled.at(x, y).value();
                board.at(x, y).value() = static_cast<std::int8_t>(digit + kDigitBase);
            }
        }
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (board.at(x, y).isBlack()) continue;
                const CellCombinations at = CombinationsAt(board, x, y);
                ASSERT_EQ(CombinationsText(at.across),
                          BruteForceText(board, x, y, Direction::Across))
                    << x << "," << y;
                ASSERT_EQ(CombinationsText(at.down), BruteForceText(board, x, y, Direction::Down))
                    << x << "," << y;
                ++cells;
            }
        }
    }
    // Fails if the loops compared too few cells to mean much.
    EXPECT_GT(cells, 1000);
}

}  // namespace
}  // namespace tessarim
