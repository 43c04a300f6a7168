/*
 * Compares the built-in board shapes with facts written down independently of them. Shape 0 is
 * checked cell by cell against a picture, and every shape against a table of black cells, runs and
 * symmetry. A helper clears a board and applies one shape to it, in that order, for both tests.
 * The last test shows that applying a shape leaves a cell's other bytes alone.
 */
#include "model/shapes.h"

#include <gtest/gtest.h>

#include "model/board_text.h"
#include "model/game_state.h"

namespace tessarim {
namespace {

Board ShapeBoard(int shape) {
    Board board{};
    ClearBoard(board);
    ApplyShape(board, shape);
    return board;
}

TEST(Shapes, ShapeZeroMatchesItsPicture) {
    // The picture is indexed row first, the board column first: picture[1][2] is an X, so cell (2,
    // 1) is black, while (1, 2) is white.
    const char* picture[] = {
        "XXXXXXXXXXX", "XXX..X...XX", "X....X....X", "X..X...X..X", "X..XX...XXX", "XX..XXX..XX",
        "XXX...XX..X", "X..X...X..X", "X....X....X", "XX...X..XXX", "XXXXXXXXXXX",
    };
    const Board board = ShapeBoard(0);
    for (int y = 0; y < kClassicSide; ++y) {
        for (int x = 0; x < kClassicSide; ++x) {
            EXPECT_EQ(board.at(x, y).isBlack(), picture[y][x] == 'X') << x << "," << y;
        }
    }
}

struct ShapeFacts {
    // Counts the 9 by 9 field only. Shape 0 has 27, which gives 67 black cells with the frame and
    // 54 white ones.
    int black;
    int runs;
    int shortest;
    int longest;
    bool diagonal;  // mirrored in the main diagonal, else turned half way
};

// The counts of the shape table: black and white field cells, runs, run lengths, symmetry.
const ShapeFacts kFacts[kShapeCount] = {
    {27, 40, 2, 4, false}, {23, 40, 2, 4, false}, {29, 40, 2, 4, false}, {27, 42, 2, 7, true},
    {21, 40, 2, 5, false}, {24, 42, 2, 6, false}, {27, 40, 2, 4, false}, {25, 40, 2, 6, false},
    {29, 40, 2, 5, false}, {25, 40, 2, 5, true},  {29, 36, 2, 4, false}, {32, 34, 2, 5, false},
    {22, 42, 2, 6, false}, {25, 42, 2, 5, false}, {29, 36, 2, 7, false},
};

TEST(Shapes, CountsRunsAndSymmetry) {
    for (int t = 0; t < kShapeCount; ++t) {
        SCOPED_TRACE("shape " + std::to_string(t));
        const Board board = ShapeBoard(t);
        const ShapeFacts& facts = kFacts[t];
        int black = 0;
        for (const Cell& cell : board.cells())
            black += cell.isBlack();
        EXPECT_EQ(black, 40 + facts.black);
        int white = 0;
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y)
                white += !board.at(x, y).isBlack();
        }
        EXPECT_EQ(white, 81 - facts.black);

        int runs = 0, shortest = 99, longest = 0;
        // A run belongs to the black cell just before it, so each is counted once. Column and row
        // 10 are left out because nothing lies beyond them.
        for (int x = 0; x <= 9; ++x) {
            for (int y = 0; y <= 9; ++y) {
                if (!board.at(x, y).isBlack()) continue;
                int across = 0, down = 0;
                // Needs no bounds check, because the black frame at 10 stops the walk. In row 1 of
                // shape 0 the black cell at column 2 finds 2 white cells and the one at column 5
                // finds 3.
                while (!board.at(x + across + 1, y).isBlack())
                    ++across;
                while (!board.at(x, y + down + 1).isBlack())
                    ++down;
                for (int length : {across, down}) {
                    if (length == 0) continue;
                    ++runs;
                    shortest = std::min(shortest, length);
                    longest = std::max(longest, length);
                }
            }
        }
        EXPECT_EQ(runs, facts.runs);
        EXPECT_EQ(shortest, facts.shortest);
        EXPECT_EQ(longest, facts.longest);

        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                // A half turn takes (2, 1) to (8, 9); the diagonal mirror takes it to (1, 2).
                const Cell& partner = facts.diagonal ? board.at(y, x) : board.at(10 - x, 10 - y);
                EXPECT_EQ(board.at(x, y).isBlack(), partner.isBlack()) << x << "," << y;
            }
        }
    }
}

TEST(Shapes, OnlyValuesChange) {
    Board board{};
    ClearBoard(board);
    // Set before the shape is applied, so the sum has to survive its cell turning black.
    board.at(1, 1).acrossSum() = 12;
    ApplyShape(board, 0);  // (1, 1) is black in shape 0
    EXPECT_TRUE(board.at(1, 1).isBlack());
    EXPECT_EQ(board.at(1, 1).acrossSum(), 12);
}

}  // namespace
}  // namespace tessarim
