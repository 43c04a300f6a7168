// SolvePuzzle against the independent solution counter, on many boards.
#include <gtest/gtest.h>

#include <random>

#include "board_builders.h"
#include "random_puzzles.h"
#include "support/brute_force.h"

namespace tessarim {
namespace {

struct Tally {
    int solved = 0;
    int stuck = 0;
    int contradictions = 0;
    int unsolvable = 0;  // boards the counter finds no solution for
    int refuted = 0;     // contradictions on boards where the counter's verdict applies
};

// Whatever the outcome, every digit the solver placed and every candidate it kept must agree
// with a solution when there is one: the rules only ever remove what no solution has.
void CrossCheck(const Board& puzzle, Tally& tally, const std::string& what) {
    GameState state;
    state.board = puzzle;
    SolvePuzzle(state);
    Board solution{};
    const int count = test::CountSolutions(puzzle, 2, &solution);
    if (count == 0) ++tally.unsolvable;
    switch (state.StatusCode) {
        case Status::Solved:
            ++tally.solved;
            ASSERT_EQ(count, 1) << what << "\n" << FormatBoard(puzzle);
            break;
        case Status::Stuck:
            ++tally.stuck;
            break;
        case Status::Contradiction:
            ++tally.contradictions;
            if (test::EveryWhiteCellInRegisteredRuns(puzzle)) {
                ++tally.refuted;
                ASSERT_EQ(count, 0) << what << "\n" << FormatBoard(puzzle);
            }
            break;
        default:
            FAIL() << "outcome " << static_cast<int>(state.StatusCode);
    }
    if (count == 0) return;
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            const Cell& cell = state.board.at(x, y);
            if (cell.isBlack()) continue;
            const int digit = solution.at(x, y).value() - kDigitBase;
            if (cell.value() != 0) {
                ASSERT_EQ(cell.value(), solution.at(x, y).value())
                    << what << " at " << x << "," << y << "\n"
                    << FormatBoard(puzzle);
            } else {
                ASSERT_EQ(cell.excluded(digit), 0)
                    << what << ": " << digit << " excluded at " << x << "," << y << "\n"
                    << FormatBoard(puzzle);
            }
        }
    }
}

// The filled board with everything outside a window of the field turned black: shorter
// runs, and puzzles small enough to be solved or refuted outright.
Board Window(const Board& filled, int x0, int y0, int width, int height) {
    Board cut = filled;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (x >= x0 && x < x0 + width && y >= y0 && y < y0 + height) continue;
            cut.at(x, y) = Cell{};
            cut.at(x, y).value() = kBlack;
        }
    }
    return cut;
}

// One clue one up or down.
Board Nudged(Board puzzle, std::mt19937& random) {
    for (;;) {
        Cell& cell = puzzle.at(static_cast<int>(random() % 10), static_cast<int>(random() % 10));
        if (!cell.isBlack() || (cell.acrossSum() == 0 && cell.downSum() == 0)) continue;
        std::int8_t& sum = cell.acrossSum() != 0 && (cell.downSum() == 0 || random() % 2)
                               ? cell.acrossSum()
                               : cell.downSum();
        sum = static_cast<std::int8_t>(sum + (random() % 2 ? 1 : -1));
        return puzzle;
    }
}

TEST(SolutionCounter, CountsKnownBoards) {
    struct Case {
        std::initializer_list<std::string_view> rows;
        int limit;
        int count;
        const char* what;
    };
    const Case cases[] = {
        {{"# 10\\ 10\\", "\\10 . .", "\\10 . ."}, 100, 8, "a + b = 10 with a not 5"},
        {{"# 10\\ 10\\", "\\10 . .", "\\10 . ."}, 3, 3, "stops at the limit"},
        // Counted by hand-written exhaustive search: the grid of a typesetting example,
        // which is not a proper puzzle.
        {{"# 23\\ 16\\ 10\\", "\\14 . . . 3\\", "\\16 . . . .", "\\14 . . . .", "# \\8 . ."},
         100,
         17,
         "seventeen solutions"},
        {{"# 4\\ 11\\", "\\3 . .", "\\12 . ."}, 100, 1, "one solution"},
        {{"# 4\\", "\\2 ."}, 100, 0, "a cell in an across run of clue 2"},
        {{"# 4\\", "# ."}, 100, 0, "a cell without an across clue"},
        {{"# 9\\", "\\9 .", "#", "\\5 #"}, 100, 0, "a clue before a black cell"},
        {{"#"}, 100, 1, "no white cell: the empty filling"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test::CountSolutions(test::BoardFromText(test::Grid(c.rows)), c.limit), c.count)
            << c.what;
    }
    Board solution{};
    ASSERT_EQ(
        test::CountSolutions(test::BoardFromText(test::Grid({"# 4\\ 11\\", "\\3 . .", "\\12 . ."})),
                             2, &solution),
        1);
    EXPECT_EQ(FormatBoard(solution), test::Grid({"# 4\\ 11\\", "\\3 1 2", "\\12 3 9"}));
}

TEST(CrossCheck, RandomFillsOfEveryShape) {
    std::mt19937 random(2024);
    Tally tally;
    for (int shape = 0; shape < kShapeCount; ++shape) {
        for (int round = 0; round < 2; ++round) {
            const Board filled = test::FillShape(shape, random);
            const Board puzzle = test::PuzzleOf(filled);
            const std::string what = "shape " + std::to_string(shape);
            CrossCheck(puzzle, tally, what);
            CrossCheck(Nudged(puzzle, random), tally, what + ", nudged");
        }
    }
    // Whole random fills nearly always have several solutions; the point here is that the
    // solver claims nothing false about them.
    EXPECT_GE(tally.stuck, 25);
    EXPECT_GE(tally.unsolvable, 10);
}

TEST(CrossCheck, WindowsOfRandomFills) {
    std::mt19937 random(77);
    Tally tally;
    for (int shape = 0; shape < kShapeCount; ++shape) {
        for (int round = 0; round < 40; ++round) {
            const Board filled = test::FillShape(shape, random);
            const int width = 2 + static_cast<int>(random() % 4);
            const int height = 2 + static_cast<int>(random() % 4);
            const int x0 = 1 + static_cast<int>(random() % static_cast<unsigned>(10 - width));
            const int y0 = 1 + static_cast<int>(random() % static_cast<unsigned>(10 - height));
            const Board puzzle = test::PuzzleOf(Window(filled, x0, y0, width, height));
            const std::string what = "shape " + std::to_string(shape) + " window";
            CrossCheck(puzzle, tally, what);
            CrossCheck(Nudged(puzzle, random), tally, what + ", nudged");
        }
    }
    EXPECT_GE(tally.solved, 100);
    EXPECT_GE(tally.stuck, 150);
    EXPECT_GE(tally.refuted, 250);
}

TEST(CrossCheck, PuzzlesSolvedOnWholeShapes) {
    std::mt19937 random(5);
    Tally tally;
    for (int shape : {2, 3}) {
        Board solution{};
        const Board puzzle = test::SolvablePuzzle(shape, random, &solution);
        CrossCheck(puzzle, tally, "shape " + std::to_string(shape));
        CrossCheck(Nudged(puzzle, random), tally, "shape " + std::to_string(shape) + ", nudged");
    }
    EXPECT_EQ(tally.solved, 2);
}

TEST(CrossCheck, HandMadeBoards) {
    struct Case {
        std::initializer_list<std::string_view> rows;
        Status status;
        const char* what;
    };
    const Case cases[] = {
        {{"# 4\\ 11\\", "\\3 . .", "\\12 . ."}, Status::Solved, "two by two"},
        {{"# 4\\ 3\\", "\\3 . .", "\\4 . ."}, Status::Solved, "two by two, by sum bounds"},
        {{"# 4\\ 4\\", "\\4 . .", "\\4 . ."}, Status::Stuck, "two solutions"},
        {{"# 10\\ 10\\", "\\10 . .", "\\10 . ."}, Status::Stuck, "many solutions"},
        {{"# 6\\ 7\\ 8\\", "\\6 . . .", "\\15 . . ."},
         Status::Stuck,
         "two solutions, found after three trial searches"},
        {{"# 3\\ 3\\", "\\3 . .", "\\5 . ."}, Status::Contradiction, "totals 8 and 6"},
        {{"# 23\\ 30\\", "\\16 . .", "\\17 . .", "\\15 . ."},
         Status::Contradiction,
         "a 30 over three cells beside a 23"},
        {{"# # 17\\ 24\\", "# 11\\16 . .", "\\22 . . .", "\\3 . . #"},
         Status::Contradiction,
         "a 3 that needs a 1 and a 2 its columns do not allow"},
        {{"# 23\\ 30\\ #", "\\16 . . #", "\\17 . . 15\\", "\\35 . . . .", "# # \\6 . ."},
         Status::Contradiction,
         "part of the published 8 x 8 grid with a 35 over four cells"},
    };
    Tally tally;
    for (const Case& c : cases) {
        const Board puzzle = test::BoardFromText(test::Grid(c.rows));
        GameState state;
        state.board = puzzle;
        SolvePuzzle(state);
        EXPECT_EQ(state.StatusCode, c.status) << c.what;
        CrossCheck(puzzle, tally, c.what);
    }
}

}  // namespace
}  // namespace tessarim
