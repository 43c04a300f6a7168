#include "generator/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "model/board_text.h"
#include "model/shapes.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/fixtures.h"
#include "support/test_data.h"

namespace tessarim {
namespace {

// A clock that stands still unless a test moves it; counts how often it is read.
class FakeClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override {
        ++reads;
        return (reads > jumpAfter ? 1000 + jump : 1000) * 1000;
    }
    mutable int reads = 0;
    int jumpAfter = 1 << 30;  // reads before the clock jumps
    std::int64_t jump = 0;
};

// Draws that make every fill of shape 3 take the same digits and run out of them at
// (8, 8): its row takes the lowest free digits and its column the highest, so the six cells
// on its left and the six above hold all nine. Each fill draws once per cell in fill order
// and starts again from the first cell after a failure, so the draws repeat with the cells.
class ExhaustingSource final : public RandomSource {
  public:
    ExhaustingSource() {
        Board board{};
        ClearBoard(board);
        ApplyShape(board, kShape);
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (x == 8 && y == 8) return;
                if (!board.at(x, y).isBlack()) picks_.push_back(x == 8 ? kHighest : kLowest);
            }
        }
    }
    std::uint32_t Next() override { return picks_[next_++ % picks_.size()]; }

    static constexpr int kShape = 3;

  private:
    static constexpr std::uint32_t kLowest = 0;
    static constexpr std::uint32_t kHighest = 2519;  // n - 1 modulo every n from 1 to 9
    std::vector<std::uint32_t> picks_;
    std::size_t next_ = 0;
};

GameState Generated(std::uint32_t seed, const Clock& clock, std::optional<int> shape = {}) {
    GameState state;
    ResetGame(state, seed);
    GeneratePuzzle(state, clock, shape);
    return state;
}

// What every accepted puzzle must be: the shape's black cells with clues, empty white cells,
// solved completely by the solver with the rating the generator reported, and with exactly
// one solution.
void ExpectSoundPuzzle(const GameState& generated) {
    ASSERT_EQ(generated.StatusCode, Status::Contradiction) << "the generator's success signal";
    Board shape{};
    ClearBoard(shape);
    ApplyShape(shape, generated.GeneratedShape);
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
            const Cell& cell = generated.board.at(x, y);
            ASSERT_EQ(cell.isBlack(), shape.at(x, y).isBlack()) << x << "," << y;
            if (!cell.isBlack()) {
                ASSERT_EQ(cell, Cell{}) << x << "," << y;
            }
        }
    }
    GameState solved = generated;
    SolvePuzzle(solved);
    ASSERT_EQ(solved.StatusCode, Status::Solved);
    EXPECT_EQ(solved.TrialCount, generated.TrialCount);
    Board solution{};
    ASSERT_EQ(test::CountSolutions(generated.board, 2, &solution), 1);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            ASSERT_EQ(solved.board.at(x, y).value(), solution.at(x, y).value()) << x << "," << y;
        }
    }
}

// Three hundred seeds over all shapes, in shards so that the test runner can spread them.
class EveryShape : public ::testing::TestWithParam<int> {};

TEST_P(EveryShape, GivesSoundPuzzles) {
    const FakeClock clock;
    constexpr std::uint32_t kSeedsPerShard = 30;
    const auto first = static_cast<std::uint32_t>(GetParam()) * kSeedsPerShard + 1;
    for (std::uint32_t seed = first; seed < first + kSeedsPerShard; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameState state = Generated(seed, clock, static_cast<int>(seed % kShapeCount));
        EXPECT_EQ(state.GeneratedShape, static_cast<int>(seed % kShapeCount));
        ExpectSoundPuzzle(state);
    }
}

INSTANTIATE_TEST_SUITE_P(Generator, EveryShape, ::testing::Range(0, 10));

TEST(Generator, SameSeedSamePuzzle) {
    const FakeClock clock;
    for (std::uint32_t seed : {3u, 77u, 4000000000u}) {
        const GameState a = Generated(seed, clock);
        const GameState b = Generated(seed, clock);
        EXPECT_EQ(a.board, b.board) << seed;
        EXPECT_EQ(a.TrialCount, b.TrialCount) << seed;
    }
}

// Puzzles made once from fixed seeds: any change of the random draws, of their order, of
// the scan orders or of the solver's results shows here.
TEST(Generator, GoldenPuzzles) {
    const FakeClock clock;
    for (std::uint32_t seed : {1u, 2u, 1234u}) {
        const auto path = test::TestData("generator/data/seed-" + std::to_string(seed) + ".txt");
        const GameState state = Generated(seed, clock);
        std::ostringstream made;
        made << "shape " << state.GeneratedShape << " trials " << state.TrialCount << "\n"
             << FormatBoard(state.board);
        if (test::UpdatingGolden()) std::ofstream(path) << made.str();
        std::ifstream in(path);
        ASSERT_TRUE(in) << path.string();
        std::stringstream golden;
        golden << in.rdbuf();
        EXPECT_EQ(made.str(), golden.str()) << "seed " << seed;
    }
}

// Replays given draws, then draws fairly.
class ReplaySource final : public RandomSource {
  public:
    explicit ReplaySource(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}
    std::uint32_t Next() override {
        return next_ < draws_.size() ? draws_[next_++] : static_cast<std::uint32_t>(fair_());
    }

  private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
    std::mt19937 fair_{1};
};

// A random fill is rarely solved by its first solve, so this steers the fill into the
// solution of a known puzzle: the draw for each cell picks that cell's digit from its free
// digits. The generator must then accept the first solve, with that solve's rating.
TEST(Generator, FillSolvedAtOnceIsAccepted) {
    const FakeClock calm;
    const GameState known = Generated(2, calm);
    ASSERT_EQ(known.StatusCode, Status::Contradiction);
    GameState answer = known;
    SolvePuzzle(answer);
    ASSERT_EQ(answer.StatusCode, Status::Solved);

    GameState steering;
    ClearBoard(steering.SolutionBoard);
    ApplyShape(steering.SolutionBoard, known.GeneratedShape);
    std::vector<std::uint32_t> draws;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (steering.SolutionBoard.at(x, y).isBlack()) continue;
            FreeDigits free{};
            CollectFreeDigits(steering, x, y, free);
            const int digit = answer.board.at(x, y).value() - kDigitBase;
            const int* found = std::find(free.FreeList, free.FreeList + free.FreeCount, digit);
            ASSERT_NE(found, free.FreeList + free.FreeCount) << x << "," << y;
            draws.push_back(static_cast<std::uint32_t>(found - free.FreeList));
            steering.SolutionBoard.at(x, y).value() = static_cast<std::int8_t>(digit);
        }
    }

    GameState state;
    ResetGame(state, 9);
    const FakeClock clock;
    ReplaySource random(draws);
    GeneratePuzzle(state, clock, random, known.GeneratedShape);
    EXPECT_EQ(state.StatusCode, Status::Contradiction);
    EXPECT_EQ(state.GeneratorSolveCount, 1);
    EXPECT_EQ(state.GeneratorRevisionCount + state.GeneratorCellTryCount, 0);
    EXPECT_EQ(clock.reads, 1);  // no time check after a fill's first solve
    EXPECT_EQ(state.board, known.board);
    EXPECT_EQ(state.TrialCount, answer.TrialCount);
}

// The generator's other paths, each reached by some seed: accepted after line revisions,
// after single-cell changes, and after a fresh fill. The clock is read at the start and then
// only between revisions and after each column of the single-cell stage.
TEST(Generator, EveryPathIsTakenAndEndsSound) {
    bool revised = false, singleCell = false, refilled = false;
    for (std::uint32_t seed = 1; seed <= 200 && !(revised && singleCell && refilled); ++seed) {
        FakeClock clock;
        const GameState state = Generated(seed, clock);
        SCOPED_TRACE("seed " + std::to_string(seed));
        if (state.GeneratorFillCount > 1) {
            refilled = true;
        } else if (state.GeneratorCellTryCount > 0) {
            singleCell = true;
        } else if (state.GeneratorSolveCount > 1) {
            revised = true;
            EXPECT_EQ(state.GeneratorSolveCount, 1 + state.GeneratorRevisionCount);
            EXPECT_EQ(clock.reads, state.GeneratorRevisionCount);  // start, and all but the last
        }
        EXPECT_LE(state.GeneratorRevisionCount, 31 * state.GeneratorFillCount);
        ExpectSoundPuzzle(state);
    }
    EXPECT_TRUE(revised);
    EXPECT_TRUE(singleCell);
    EXPECT_TRUE(refilled);
}

TEST(Generator, TimeLimitLeavesAnEmptyField) {
    // Find a seed whose first solve is stuck, then let the clock run past 30 seconds at the
    // first time check.
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        const FakeClock calm;
        if (Generated(seed, calm).GeneratorSolveCount == 1) continue;
        for (std::int64_t jump : {30, 31}) {
            FakeClock clock;
            clock.jumpAfter = 1;
            clock.jump = jump;
            const GameState state = Generated(seed, clock);
            if (jump == 30) {  // 30 seconds is not over the limit
                EXPECT_EQ(state.StatusCode, Status::Contradiction) << seed;
                continue;
            }
            EXPECT_EQ(state.StatusCode, Status::TryAgain) << seed;
            EXPECT_EQ(clock.reads, 2);
            for (int x = 0; x < kClassicSide; ++x) {
                for (int y = 0; y < kClassicSide; ++y) {
                    const bool black = x == 0 || y == 0 || x == 10 || y == 10;
                    EXPECT_EQ(state.board.at(x, y).value(), black ? kBlack : 0) << x << "," << y;
                    if (x < 10 && y < 10) {
                        for (int b = 1; b < kCellBytes; ++b)
                            EXPECT_EQ(state.board.at(x, y).bytes[b], 0);
                    }
                }
            }
        }
        return;
    }
    FAIL() << "no seed reached a time check";
}

TEST(Generator, TooManyFailedFillsGiveUpAndLeaveTheBoard) {
    GameState state;
    ResetGame(state, 5);
    state.board.at(4, 4).value() = 27;  // whatever the board held before stays
    const Board before = state.board;
    const FakeClock clock;
    ExhaustingSource random;
    GeneratePuzzle(state, clock, random, ExhaustingSource::kShape);
    EXPECT_EQ(state.StatusCode, Status::TryAgain);
    EXPECT_EQ(state.board, before);
    EXPECT_EQ(state.GeneratorSolveCount, 0);
    EXPECT_EQ(state.GeneratorFillCount, 0);
    EXPECT_EQ(clock.reads, 1);
}

TEST(Generator, CollectFreeDigitsLooksLeftAndUpOnTheSolution) {
    GameState state;
    ResetGame(state, 1);
    state.SolutionBoard = test::BoardFromText(
        "# # # # # # # # # #\n"
        "# 1 2 . 9 # # # # #\n"
        "# . . 3 . # # # # #\n"
        "# . # 4 . # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n");
    // The text form stores digits as d + 20; the solution board holds them plainly.
    for (Cell& cell : state.SolutionBoard.cells()) {
        if (cell.value() > kDigitBase && cell.value() < kBlack) cell.value() -= kDigitBase;
    }
    FreeDigits free{};
    CollectFreeDigits(state, 3, 1, free);  // left: 1, 2; up: none; (4, 1) to the right ignored
    EXPECT_EQ(free.FreeCount, 7);
    EXPECT_EQ(free.FreeList[0], 3);
    EXPECT_EQ(free.FreeList[6], 9);
    CollectFreeDigits(state, 4, 2, free);  // left: 3 and two unfilled cells; up: 9
    EXPECT_EQ(free.FreeCount, 7);
    EXPECT_EQ(free.FreeList[2], 4);
}

TEST(Generator, DigitBoundsReadPlacedDigitsModuloTwenty) {
    GameState state = test::StateWithBoard(
        "# # # # # # # # # #\n"
        "# 1 . 3 # # # # # #\n"
        "# 5 # 7 # # # # # #\n"
        "# 8 # 9 # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n");
    DigitBounds bounds{};
    FindFreeDigitBounds(state, 2, 1, bounds);  // across: 1 and 3; down: nothing
    EXPECT_EQ(bounds.LowestFree, 2);
    EXPECT_EQ(bounds.HighestFree, 9);
    FindFreeDigitBounds(state, 3, 2, bounds);  // up 3, down 9; left is black
    EXPECT_EQ(bounds.DigitUsed[3] + bounds.DigitUsed[9], 2);
    EXPECT_EQ(bounds.DigitUsed[7], 0);  // the cell itself is not read
    EXPECT_EQ(bounds.LowestFree, 1);
    EXPECT_EQ(bounds.HighestFree, 8);

    // Nothing free: 10 and 0.
    state.board = test::BoardFromText(
        "# # # # # # # # # #\n"
        "# 1 2 3 4 . 5 6 7 #\n"
        "# # # # # 8 # # # #\n"
        "# # # # # 9 # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n");
    FindFreeDigitBounds(state, 5, 1, bounds);
    EXPECT_EQ(bounds.LowestFree, 10);
    EXPECT_EQ(bounds.HighestFree, 0);
}

TEST(Generator, DeriveCluesSumsRunsAndEmptiesCells) {
    Board board = test::BoardFromText(
        "# # # # # # # # # #\n"
        "# 1 2 # # # # # # #\n"
        "# 3 9 # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n");
    for (Cell& cell : board.cells()) {
        if (cell.value() > kDigitBase && cell.value() < kBlack) cell.value() -= kDigitBase;
    }
    board.at(5, 5).acrossSum() = 9;  // a black cell beside a black cell keeps its byte
    DeriveClues(board);
    EXPECT_EQ(board.at(0, 1).acrossSum(), 3);
    EXPECT_EQ(board.at(0, 2).acrossSum(), 12);
    EXPECT_EQ(board.at(1, 0).downSum(), 4);
    EXPECT_EQ(board.at(2, 0).downSum(), 11);
    EXPECT_EQ(board.at(0, 1).downSum(), 0);
    EXPECT_EQ(board.at(5, 5).acrossSum(), 9);
    EXPECT_EQ(board.at(1, 1), Cell{});
    EXPECT_EQ(board.at(2, 2), Cell{});
}

}  // namespace
}  // namespace tessarim
