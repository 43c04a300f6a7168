// Solves pinned by fixtures: a faster solver must leave exactly the same state behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "data_files.h"
#include "golden_file.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

using test::Golden;

TEST(GoldenPuzzles, SolveExactlyAsPinned) {
    const auto files = test::DataFiles("golden");
    ASSERT_GE(files.size(), 8u);
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        Golden expected;
        ASSERT_TRUE(test::ParseGolden(test::ReadFileBytes(path), expected));
        GameState state = test::StateWithBoard(expected.puzzle);
        SolvePuzzle(state);
        const Golden actual = test::Record(expected.note, expected.puzzle, state);
        if (test::UpdatingGolden()) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << test::FormatGolden(actual);
            continue;
        }
        EXPECT_EQ(actual.outcome, expected.outcome);
        EXPECT_EQ(actual.trials, expected.trials);
        EXPECT_EQ(actual.unplaced, expected.unplaced);
        EXPECT_EQ(actual.flag, expected.flag);
        EXPECT_EQ(actual.mask, expected.mask);
        EXPECT_EQ(actual.board, expected.board);
        ASSERT_EQ(actual.bytes.size(), expected.bytes.size());
        for (std::size_t i = 0; i < actual.bytes.size(); ++i) {
            EXPECT_EQ(actual.bytes[i], expected.bytes[i])
                << "cell (" << i / kClassicSide << "," << i % kClassicSide << ")";
        }
    }
}

// The fixtures themselves are checked against the independent counter, so a wrong solver
// could not have been pinned as right.
TEST(GoldenPuzzles, AgreeWithTheSolutionCounter) {
    int solved = 0, stuck = 0, contradictions = 0;
    for (const auto& path : test::DataFiles("golden")) {
        SCOPED_TRACE(path.filename().string());
        Golden golden;
        ASSERT_TRUE(test::ParseGolden(test::ReadFileBytes(path), golden));
        const Board puzzle = test::BoardFromText(golden.puzzle);
        Board solution{};
        const int count = test::CountSolutions(puzzle, 2, &solution);
        switch (static_cast<Status>(golden.outcome)) {
            case Status::Solved:
                ++solved;
                EXPECT_EQ(count, 1);
                EXPECT_EQ(FormatBoard(solution), golden.board);
                break;
            case Status::Stuck:
                ++stuck;
                EXPECT_GE(count, 1);
                break;
            default:
                ++contradictions;
                EXPECT_EQ(count, 0);
        }
    }
    EXPECT_GE(solved, 4);
    EXPECT_GE(stuck, 2);
    EXPECT_GE(contradictions, 1);
}

}  // namespace
}  // namespace tessarim
