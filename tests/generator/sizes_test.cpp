// The generator at other sizes than the classic: the layouts it draws and the puzzles it
// makes, checked by code of the test's own and by the independent solution counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/layout.h"
#include "model/board_text.h"
#include "model/status_text.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/clocks.h"
#include "support/plain_solve.h"

namespace tessarim {
namespace {

class EngineSource final : public RandomSource {
  public:
    explicit EngineSource(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Next() override { return static_cast<std::uint32_t>(engine_()); }

  private:
    std::mt19937 engine_;
};

std::string Name(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// What a layout must be, written out without the generator's code: black frame, half-turn
// symmetry, every white cell in an across and a down run of 2 to 9, white cells in one piece.
std::string LayoutFault(const Board& board) {
    const int w = board.width();
    const int h = board.height();
    const auto black = [&](int x, int y) {
        return x <= 0 || y <= 0 || x > w || y > h || board.at(x, y).isBlack();
    };
    int whites = 0;
    int firstX = 0;
    int firstY = 0;
    for (int x = 1; x <= w; ++x) {
        for (int y = 1; y <= h; ++y) {
            if (black(x, y) != black(w + 1 - x, h + 1 - y)) return "not symmetric";
            if (black(x, y)) continue;
            if (whites++ == 0) firstX = x, firstY = y;
            int across = 1;
            while (!black(x - across, y))
                ++across;
            for (int k = 1; !black(x + k, y); ++k)
                ++across;
            int down = 1;
            while (!black(x, y - down))
                ++down;
            for (int k = 1; !black(x, y + k); ++k)
                ++down;
            if (across < 2 || across > 9 || down < 2 || down > 9)
                return "run of " + std::to_string(across) + " / " + std::to_string(down) +
                       " through " + std::to_string(x) + ", " + std::to_string(y);
        }
    }
    if (whites == 0) return "no white cell";
    std::vector<std::array<int, 2>> stack = {{firstX, firstY}};
    std::vector<bool> seen(static_cast<std::size_t>((w + 2) * (h + 2)));
    seen[static_cast<std::size_t>(board.Index(firstX, firstY))] = true;
    int reached = 0;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        ++reached;
        for (const auto [nx, ny] : {std::array{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
            if (black(nx, ny) || seen[static_cast<std::size_t>(board.Index(nx, ny))]) continue;
            seen[static_cast<std::size_t>(board.Index(nx, ny))] = true;
            stack.push_back({nx, ny});
        }
    }
    return reached == whites ? "" : "white cells in more than one piece";
}

TEST(SizedLayouts, EveryDrawnLayoutKeepsItsPromises) {
    const std::vector<std::array<int, 2>> sizes = {{3, 3},   {2, 9},   {9, 2},   {4, 6},
                                                   {8, 8},   {12, 12}, {15, 15}, {19, 11},
                                                   {20, 20}, {31, 31}, {9, 3},   {4, 31}};
    for (const auto [w, h] : sizes) {
        int black = 0;
        int drawn = 0;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(Name(w, h) + " seed " + std::to_string(seed));
            Board board(w, h);
            ClearBoard(board);
            EngineSource random(seed);
            ASSERT_TRUE(DrawLayout(board, random));
            ASSERT_EQ(LayoutFault(board), "") << FormatBoard(board);
            EXPECT_TRUE(IsValidLayout(board));
            ++drawn;
            for (int x = 1; x <= w; ++x) {
                for (int y = 1; y <= h; ++y)
                    black += board.at(x, y).isBlack() ? 1 : 0;
            }
        }
        // Never a mostly black board.
        EXPECT_LE(black * 100, drawn * w * h * (100 - kLayoutFewestWhitePercent)) << Name(w, h);
    }
    // A field two or three cells across cannot hold a run of ten without cutting the board in
    // two.
    EXPECT_FALSE(LayoutPossible(10, 2));
    EXPECT_FALSE(LayoutPossible(3, 31));
    EXPECT_TRUE(LayoutPossible(9, 2));
    EXPECT_TRUE(LayoutPossible(31, 4));
    Board narrow(31, 2);
    ClearBoard(narrow);
    EngineSource random(1);
    EXPECT_FALSE(DrawLayout(narrow, random));
}

TEST(SizedLayouts, LargerLayoutsAreAboutAThirdBlackWithShortRuns) {
    // Published puzzles of 12 x 12 to 15 x 15 are a third black or so, their runs mostly 2 to
    // 5 long; the draw's first layouts were half black.
    for (const int side : {12, 15, 20, 31}) {
        int black = 0;
        int longest = 0;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Board board(side, side);
            ClearBoard(board);
            EngineSource random(seed);
            ASSERT_TRUE(DrawLayout(board, random));
            for (int x = 1; x <= side; ++x) {
                int run = 0;
                for (int y = 1; y <= side + 1; ++y) {
                    const bool isBlack = y > side || board.at(x, y).isBlack();
                    if (y <= side && isBlack) ++black;
                    run = isBlack ? 0 : run + 1;
                    longest = std::max(longest, run);
                }
            }
        }
        const int percent = black * 100 / (40 * side * side);
        EXPECT_GE(percent, 25) << side;
        EXPECT_LE(percent, 40) << side;
        EXPECT_LE(longest, kLayoutLongestRun) << side;
    }
}

GameState Generated(int width, int height, std::uint32_t seed, int threads = 1) {
    GameState state;
    ResetGame(state, seed);
    ClearBoard(state.board, width, height);
    PuzzleGenerator generator(threads);
    const test::StillClock clock;
    generator.Generate(state, clock);
    return state;
}

TEST(SizedPuzzles, SmallPuzzlesHaveExactlyOneSolutionAndTheSolverFindsIt) {
    for (const auto [w, h] : {std::array{3, 3}, {4, 4}, {5, 5}, {6, 4}, {4, 7}, {6, 6}}) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(Name(w, h) + " seed " + std::to_string(seed));
            const GameState made = Generated(w, h, seed);
            ASSERT_NE(made.StatusCode, Status::TryAgain);
            EXPECT_EQ(made.board.width(), w);
            EXPECT_EQ(made.board.height(), h);
            EXPECT_EQ(LayoutFault(made.board), "");
            Board counted;
            EXPECT_EQ(test::CountSolutions(made.board, 2, &counted), 1) << FormatBoard(made.board);
            GameState solved = made;
            SolvePuzzle(solved);
            ASSERT_EQ(solved.StatusCode, Status::Solved);
            EXPECT_EQ(solved.TrialCount, made.TrialCount);
            for (int x = 1; x <= w; ++x) {
                for (int y = 1; y <= h; ++y)
                    EXPECT_EQ(solved.board.at(x, y).value(), counted.at(x, y).value());
            }
        }
    }
}

TEST(SizedPuzzles, ASeedNamesOnePuzzleAtEveryThreadCount) {
    // 6 x 6 and 7 x 5 are small fields; 10 x 8 goes through the steered fill and the stage
    // by the rules alone.
    for (const auto [w, h] : {std::array{6, 6}, {7, 5}, {10, 8}}) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(Name(w, h) + " seed " + std::to_string(seed));
            const GameState one = Generated(w, h, seed, 1);
            const GameState three = Generated(w, h, seed, 3);
            EXPECT_EQ(one.board, three.board);
            EXPECT_EQ(one.TrialCount, three.TrialCount);
            EXPECT_EQ(one.GeneratorSolveCount, three.GeneratorSolveCount);
            EXPECT_TRUE(one.Random == three.Random);
        }
    }
}

TEST(SizedPuzzles, LargerPuzzlesAreWellFormedAndSolveAgainAsRated) {
    // Boards past the small fields: the stage by the rules alone keeps revisions the rules
    // cannot judge, so a fault there would show as a puzzle that does not solve again, or
    // solves with another rating, or a layout that breaks its promises.
    for (const auto [w, h] : {std::array{8, 8}, {12, 12}, {15, 11}, {16, 17}}) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(Name(w, h) + " seed " + std::to_string(seed));
            const GameState made = Generated(w, h, seed);
            ASSERT_NE(made.StatusCode, Status::TryAgain);
            EXPECT_EQ(LayoutFault(made.board), "") << FormatBoard(made.board);
            GameState solved = made;
            SolvePuzzle(solved);
            EXPECT_EQ(solved.StatusCode, Status::Solved) << FormatBoard(made.board);
            EXPECT_EQ(solved.TrialCount, made.TrialCount);
            // The white cells are empty and every run's clue is what the answer adds up to.
            for (int x = 1; x <= w; ++x) {
                for (int y = 1; y <= h; ++y) {
                    if (!made.board.at(x, y).isBlack()) {
                        EXPECT_EQ(made.board.at(x, y).value(), 0);
                    }
                }
            }
            Board answer = solved.board;
            for (int x = 1; x <= w; ++x) {
                for (int y = 1; y <= h; ++y) {
                    Cell& cell = answer.at(x, y);
                    if (!cell.isBlack()) cell.value() = static_cast<std::int8_t>(cell.value() % 20);
                }
            }
            Board clues = answer;
            DeriveClues(clues);
            for (int x = 0; x <= w; ++x) {
                for (int y = 0; y <= h; ++y) {
                    if (!made.board.at(x, y).isBlack()) continue;
                    EXPECT_EQ(clues.at(x, y).acrossSum(), made.board.at(x, y).acrossSum());
                    EXPECT_EQ(clues.at(x, y).downSum(), made.board.at(x, y).downSum());
                }
            }
        }
    }
}

TEST(SizedPuzzles, TheFastSolveAgreesWithThePlainOneOnLargerBoards) {
    // Generated puzzles of the medium and the large capacity, and the stuck boards their
    // first fills leave: each solved both ways, byte for byte.
    for (const auto [w, h] : {std::array{12, 12}, {17, 9}, {20, 14}}) {
        GameState state;
        ResetGame(state, 5);
        ClearBoard(state.board, w, h);
        EngineSource random(5);
        ASSERT_TRUE(DrawLayout(state.board, random));
        // A fill of the layout with digits that never repeat within a run, as the generator's
        // first step does, then its clues.
        for (std::uint32_t round = 0; round < 3; ++round) {
            SCOPED_TRACE(Name(w, h) + " round " + std::to_string(round));
            Board filled = state.board;
            std::mt19937 digits(round + 11);
            bool complete = true;
            for (int x = 1; x <= w && complete; ++x) {
                for (int y = 1; y <= h && complete; ++y) {
                    if (filled.at(x, y).isBlack()) continue;
                    unsigned used = 0;
                    for (int k = x - 1; !filled.at(k, y).isBlack(); --k)
                        used |= 1u << filled.at(k, y).value();
                    for (int k = y - 1; !filled.at(x, k).isBlack(); --k)
                        used |= 1u << filled.at(x, k).value();
                    std::vector<int> free;
                    for (int d = 1; d <= 9; ++d) {
                        if ((used >> d & 1u) == 0) free.push_back(d);
                    }
                    if (free.empty()) {
                        complete = false;
                        break;
                    }
                    filled.at(x, y).value() =
                        static_cast<std::int8_t>(free[digits() % free.size()]);
                }
            }
            if (!complete) continue;
            GameState fast = state;
            fast.board = filled;
            DeriveClues(fast.board);
            GameState plain = fast;
            SolvePuzzle(fast);
            test::SolveStepByStep(plain);
            EXPECT_TRUE(test::SameSolveResult(fast, plain))
                << static_cast<int>(fast.StatusCode) << " " << fast.TrialCount << " / "
                << static_cast<int>(plain.StatusCode) << " " << plain.TrialCount;
        }
    }
}

TEST(SizedStars, TheClassicKeepsItsThresholdsAndEveryLevelComesUpAtOtherSizes) {
    for (std::int16_t trials = 0; trials <= 60; ++trials)
        EXPECT_EQ(StarCount(trials, 9, 9), StarCount(trials)) << trials;
    // Seeds of the measured 6 x 6: every level at least 5% of them (the thresholds were set
    // from the seeds 1 to 1000; these are the first 120).
    std::array<int, 6> levels{};
    const int seeds = 120;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        const GameState made = Generated(6, 6, seed);
        ASSERT_NE(made.StatusCode, Status::TryAgain) << seed;
        ++levels[static_cast<std::size_t>(StarCount(made.TrialCount, 6, 6))];
    }
    for (int stars = 1; stars <= 5; ++stars)
        EXPECT_GE(levels[static_cast<std::size_t>(stars)] * 20, seeds) << stars << " stars";
}

}  // namespace
}  // namespace tessarim
