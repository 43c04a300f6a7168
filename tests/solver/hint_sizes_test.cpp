// The hints on boards of other sizes than the classic: generated puzzles walked to the end with
// the classic walk's checks (every digit and removal against the one solution, every step on
// what the player sees), and the cells each hint names, frames and outlines inside the field.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "generator/by_stars.h"
#include "generator/generator.h"
#include "hint_walk.h"
#include "model/board_text.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/clocks.h"
#include "support/sweep.h"

namespace tessarim {
namespace {

std::string Name(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// A puzzle of that size from the seed, of `stars` stars (0: whatever the first one rates).
GameState Generated(int width, int height, std::uint32_t seed, int stars) {
    const test::StillClock clock;  // the same puzzles on any machine
    GameState state;
    ResetGame(state, seed);
    ClearBoard(state.board, width, height);
    if (stars == 0) {
        PuzzleGenerator generator(1);
        generator.Generate(state, clock);
        EXPECT_NE(state.StatusCode, Status::TryAgain);
    } else {
        EXPECT_TRUE(GeneratePuzzleWithStars(state, clock, stars).delivered);
    }
    state.StatusCode = Status::None;
    return state;
}

bool WhiteInField(const Board& board, const HintCell& cell) {
    return cell.x >= 1 && cell.x <= board.width() && cell.y >= 1 && cell.y <= board.height() &&
           !board.at(cell.x, cell.y).isBlack();
}

// Every cell a hint frames, names in its text or outlines is a white cell of the field, and
// the classic-index outline agrees with InArea wherever that index reaches.
void CheckCellsInField(const Hint& hint, const GameState& state) {
    if (hint.outcome != HintOutcome::Hint) return;
    const Board& board = state.board;
    for (int k = 0; k < hint.cellCount; ++k) {
        const HintCell& cell = hint.cells[static_cast<std::size_t>(k)];
        EXPECT_TRUE(WhiteInField(board, cell)) << cell.x << "," << cell.y << ": " << hint.text;
    }
    EXPECT_TRUE(WhiteInField(board, {hint.x, hint.y})) << hint.text;
    for (const HintCell& cell : NamedCells(hint.text))
        EXPECT_TRUE(WhiteInField(board, cell)) << cell.x << "," << cell.y << ": " << hint.text;
    for (const Hint::Step& step : hint.steps) {
        for (const auto* cells : {&step.uses, &step.rulesOut}) {
            for (const HintCellDigits& used : *cells)
                EXPECT_TRUE(WhiteInField(board, used.cell)) << hint.text;
        }
    }
    EXPECT_EQ(hint.areaAt.any(), hint.rule == HintRule::RegionSum);
    for (int x = 0; x < kMaxSide; ++x) {
        for (int y = 0; y < kMaxSide; ++y) {
            if (hint.InArea(x, y)) EXPECT_TRUE(WhiteInField(board, {x, y})) << hint.text;
            if (x < kClassicSide && y < kClassicSide) {
                EXPECT_EQ(hint.area.test(static_cast<std::size_t>(ClassicIndex(x, y))),
                          hint.InArea(x, y));
            }
        }
    }
}

struct SizedCase {
    int width;
    int height;
    std::uint32_t firstSeed;
    std::uint32_t lastSeed;
    int stars;
};

// Sizes from the smallest to 15 x 15, the thin and tall ones among them; harder puzzles at a
// few sizes, where the hints take notes, subsets, regions and chains. The answer is checked
// by the independent counter where it is quick, and is the solver's elsewhere (the generator
// proved it unique).
TEST(HintSizes, GeneratedPuzzlesAreWalkedToTheEndAtEverySize) {
    // The seeds of the harder puzzles at the larger sizes are ones quick to make.
    const SizedCase cases[] = {
        {2, 2, 1, 3, 0},   {3, 9, 1, 3, 0},   {9, 3, 1, 3, 0},
        {2, 9, 1, 2, 0},   {6, 6, 1, 4, 0},   {6, 6, 1, 3, 4},
        {7, 5, 1, 3, 5},   {12, 7, 1, 2, 0},  {4, 31, 1, 1, 0},
        {12, 12, 1, 2, 0}, {12, 12, 2, 2, 5}, {15, 15, 1, test::SweepSize(2u, 1u), 0},
    };
    int removals = 0;
    std::array<int, kHintRuleCount> byRule{};
    for (const SizedCase& c : cases) {
        for (std::uint32_t seed = c.firstSeed; seed <= c.lastSeed; ++seed) {
            SCOPED_TRACE(Name(c.width, c.height) + " seed " + std::to_string(seed) + ", " +
                         std::to_string(c.stars) + " stars");
            const GameState puzzle = Generated(c.width, c.height, seed, c.stars);
            ASSERT_EQ(puzzle.board.width(), c.width);
            ASSERT_EQ(puzzle.board.height(), c.height);
            Board answer;
            if (c.width * c.height <= 64) {
                ASSERT_EQ(test::CountSolutions(puzzle.board, 2, &answer), 1)
                    << FormatBoard(puzzle.board);
            } else {
                GameState solved = puzzle;
                SolvePuzzle(solved);
                ASSERT_EQ(solved.StatusCode, Status::Solved);
                answer = solved.board;
            }
            const test::HintWalk walk = test::WalkByHints(puzzle, answer, 2000, CheckCellsInField);
            EXPECT_TRUE(walk.finished);
            removals += walk.hints - walk.placements;
            for (int r = 0; r < kHintRuleCount; ++r)
                byRule[static_cast<std::size_t>(r)] += walk.byRule[static_cast<std::size_t>(r)];
        }
    }
    for (int r = 0; r < kHintRuleCount; ++r) {
        const int count = byRule[static_cast<std::size_t>(r)];
        if (count > 0)
            std::printf("  %s %d\n", HintRuleName(static_cast<HintRule>(r)).data(), count);
    }
    // The harder puzzles take note steps, which the notes by board index must carry.
    EXPECT_GT(removals, 0);
}

// The window's notes, by classic index, reach a field of up to 9 x 9 as notes by board index
// do: on the same board the two give the same hints all the way.
TEST(HintSizes, ClassicIndexNotesAndBoardIndexNotesAgreeOnASmallerBoard) {
    GameState state = Generated(7, 5, 2, 5);
    NoteMasks classic{};
    test::BoardIndexNotes byIndex(static_cast<std::size_t>(state.board.cellCount()));
    int compared = 0;
    for (; compared < 200; ++compared) {
        const Hint a = FindHint(state, &classic, HintLanguage::English);
        const Hint b = FindHint(state, std::span<const DigitSet>(byIndex), HintLanguage::English);
        ASSERT_EQ(a.text, b.text);
        ASSERT_EQ(a.x, b.x);
        ASSERT_EQ(a.y, b.y);
        ASSERT_EQ(a.digit, b.digit);
        ASSERT_EQ(a.removed, b.removed);
        if (a.outcome != HintOutcome::Hint) break;
        if (a.placesDigit()) {
            EnterHintDigit(state, a);
            test::TakeNoteAlongRuns(state.board, byIndex, a.x, a.y, a.digit);
            for (int x = 1; x <= state.board.width(); ++x) {
                for (int y = 1; y <= state.board.height(); ++y)
                    classic[static_cast<std::size_t>(ClassicIndex(x, y))] =
                        byIndex[static_cast<std::size_t>(state.board.Index(x, y))];
            }
        } else {
            ASSERT_TRUE(FollowHintNotes(classic, a));
            ASSERT_TRUE(FollowHintNotes(std::span<DigitSet>(byIndex), state.board, b));
        }
    }
    EXPECT_EQ(FindHint(state).outcome, HintOutcome::Complete);
    EXPECT_GT(compared, 20);
}

// A run of ten cells is no run to the solver, so the puzzle has no answer to hint towards; the
// hint says so and reads nothing past a run's nine cells.
TEST(HintSizes, ARunOfTenCellsLeavesNoAnswer) {
    Board board;
    ASSERT_FALSE(
        ParseBoardDetailed("# 3\\ 4\\ 5\\ 6\\ 7\\ 8\\ 9\\ 10\\ 11\\ 12\\\n"
                           "\\45 . . . . . . . . . .\n"
                           "\\30 . . . . . . . . . .\n",
                           board, SumRange::Palette, BoardSizes::Any));
    GameState state;
    ResetGame(state, 0);
    state.board = board;
    state.GamePhase = Phase::Playing;
    const Hint hint = FindHint(state);
    EXPECT_EQ(hint.outcome, HintOutcome::NoAnswer);
    EXPECT_TRUE(hint.text.empty());
}

}  // namespace
}  // namespace tessarim
