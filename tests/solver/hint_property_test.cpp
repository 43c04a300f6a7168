// Hints on random boards, held to the brute-force counter: every digit a hint places is the
// solution's, and every digit it rules out (from the notes, or by a chain) is not.
#include <gtest/gtest.h>

#include <random>

#include "generator/by_stars.h"
#include "hint/hint.h"
#include "random_puzzles.h"
#include "support/brute_force.h"
#include "support/clocks.h"
#include "support/sweep.h"

namespace tessarim {
namespace {

struct Tally {
    int boards = 0;
    int placed = 0;
    int removed = 0;
    int chains = 0;
};

// Follows the hints to the end, checking each against the solution. With `allNotes`, every
// cell starts noted 1 to 9, so that every rule's removals are checked too.
void WalkAgainst(GameState state, const Board& solution, bool allNotes, Tally& tally) {
    NoteMasks notes{};
    if (allNotes) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (!state.board.at(x, y).isBlack())
                    notes[static_cast<std::size_t>(ClassicIndex(x, y))] = kAllDigits;
            }
        }
    }
    for (int step = 0; step < 81 * 10; ++step) {
        const Hint hint = FindHint(state, &notes);
        if (hint.outcome == HintOutcome::Complete) return;
        ASSERT_EQ(hint.outcome, HintOutcome::Hint);
        ASSERT_NE(hint.rule, HintRule::WrongDigit);
        ASSERT_NE(hint.rule, HintRule::WrongNote);
        const int want = solution.at(hint.x, hint.y).value() - kDigitBase;
        tally.chains += hint.reason.hasChain ? 1 : 0;
        if (hint.placesDigit()) {
            ASSERT_EQ(hint.digit, want) << HintRuleName(hint.rule) << ": " << hint.text;
            EnterHintDigit(state, hint);
            notes[static_cast<std::size_t>(ClassicIndex(hint.x, hint.y))] = 0;
            ++tally.placed;
        } else {
            ASSERT_NE(hint.removed, 0) << hint.text;
            ASSERT_FALSE(Contains(hint.removed, want))
                << HintRuleName(hint.rule) << ": " << hint.text;
            ASSERT_TRUE(Contains(hint.kept, want)) << HintRuleName(hint.rule) << ": " << hint.text;
            ASSERT_TRUE(FollowHintNotes(notes, hint));
            ++tally.removed;
        }
    }
    FAIL() << "no end after 810 hints";
}

TEST(HintProperty, RandomBlocksEndRightStepByStep) {
    std::mt19937 random(41);
    Tally tally;
    // Few random blocks have one solution; the rest are passed over.
    const int boards = test::SweepSize(400, 40);
    for (int round = 0; round < 200000 && tally.boards < boards; ++round) {
        Board filled{};
        const int width = 2 + static_cast<int>(random() % 4);
        const int height = 2 + static_cast<int>(random() % 4);
        if (!test::FillBlock(filled, random, width, height, 4, true)) {
            continue;
        }
        GameState state;
        ResetGame(state, 1);
        state.board = test::PuzzleOf(filled);
        Board solution{};
        if (test::CountSolutions(state.board, 2, &solution) != 1) continue;
        if (FindHint(state).outcome != HintOutcome::Hint) continue;  // beyond the solver
        ++tally.boards;
        SCOPED_TRACE(round);
        WalkAgainst(state, solution, false, tally);
        WalkAgainst(state, solution, true, tally);
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(tally.boards, boards);
    EXPECT_GT(tally.removed, boards);
}

// The built-in shapes, where the region sums and the long runs are.
TEST(HintProperty, RandomPuzzlesOfTheShapesEndRightStepByStep) {
    std::mt19937 random(43);
    Tally tally;
    for (int shape = 0; shape < test::SweepSize(15, 1); shape += 3) {
        SCOPED_TRACE(shape);
        Board filled{};
        GameState state;
        ResetGame(state, 1);
        state.board = test::SolvablePuzzle(shape, random, &filled);
        Board solution{};
        ASSERT_EQ(test::CountSolutions(state.board, 2, &solution), 1);
        ++tally.boards;
        WalkAgainst(state, solution, false, tally);
        WalkAgainst(state, solution, true, tally);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(tally.removed, 20 * tally.boards);
}

// Five-star puzzles, where the rules run out and chains take over.
TEST(HintProperty, FiveStarPuzzlesEndRightStepByStep) {
    const test::StillClock clock;
    Tally tally;
    for (std::uint32_t seed = 101; seed <= test::SweepSize(103u, 101u); ++seed) {
        SCOPED_TRACE(seed);
        GameState state;
        ResetGame(state, seed);
        ASSERT_TRUE(GeneratePuzzleWithStars(state, clock, 5).delivered);
        state.StatusCode = Status::None;
        Board solution{};
        ASSERT_EQ(test::CountSolutions(state.board, 2, &solution), 1);
        WalkAgainst(state, solution, false, tally);
        WalkAgainst(state, solution, true, tally);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(tally.chains, 0);
}

}  // namespace
}  // namespace tessarim
