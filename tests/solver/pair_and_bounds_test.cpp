#include "solver/pair_and_bounds.h"

#include <gtest/gtest.h>

#include "run_case.h"
#include "solver/run_candidates.h"
#include "support/solver_steps.h"

namespace tessarim {
namespace {

using test::ExpectRunCase;
using test::RunCase;

TEST(PairRule, TwoCellsWithTheSameTwoDigitsClaimThem) {
    const RunCase cases[] = {
        {"the third cell loses the pair", "\\20", {"12", "12", "1234"}, {"12", "12", "34"}, true},
        {"a pair need not be adjacent",
         "\\20",
         {"12", "34", "12", "1234"},
         {"12", "34", "12", "34"},
         true},
        {"three cells with the same pair: the first two claim it",
         "\\20",
         {"56", "56", "56"},
         {"56", "56", ""},
         true},
        {"only the first pair is used, even when it excludes nothing",
         "\\25",
         {"12", "12", "34", "34", "345"},
         {"12", "12", "34", "34", "345"},
         false},
        {"placed cells are walked and stay as they are",
         "\\20",
         {"12", "=5", "12", "123"},
         {"12", "=5", "12", "3"},
         true},
        {"two open cells are not processed", "\\3", {"12", "12"}, {"12", "12"}, false},
    };
    for (const RunCase& c : cases)
        ExpectRunCase(c, PairRulePass);
}

TEST(PairRule, TheOpenCountDecidesWhetherARunIsProcessed) {
    // Three empty cells, but the bookkeeping says two are open: the pass leaves the run alone.
    GameState state = test::StateForRun({"", "\\20", {"12", "12", "123"}, {}, false});
    state.board.at(0, 1).acrossOpen() = 2;
    test::Fresh(TESSARIM_STEP(PairRulePass), state);
    EXPECT_EQ(test::Candidates(state.board.at(3, 1)), "123");
    state.board.at(0, 1).acrossOpen() = 3;
    test::Fresh(TESSARIM_STEP(PairRulePass), state);
    EXPECT_EQ(test::Candidates(state.board.at(3, 1)), "3");
}

TEST(PairRule, ACellEmptiedByThePairIsAContradictionForTheSinglesPass) {
    GameState state = test::StateForRun({"", "\\20", {"56", "56", "56"}, {}, false});
    test::Fresh(TESSARIM_STEP(PairRulePass), state);
    test::Fresh(TESSARIM_STEP(PlaceSingles), state);
    EXPECT_EQ(state.StatusCode, Status::Contradiction);
}

TEST(SumBounds, BoundsEachOpenCellByTheOthers) {
    const RunCase cases[] = {
        {"two cells, 5: A's lower bound is 5 - 2", "\\5", {"1234", "12"}, {"34", "12"}, true},
        {"B keeps its digits: A's bounds are those noted first",
         "\\5",
         {"12", "1234"},
         {"12", "34"},
         true},
        {"three cells, 10: the others count without regard to distinct digits",
         "\\10",
         {"12", "12", "1234567"},
         {"12", "12", "67"},
         true},
        {"a sum below the others' minima empties every cell", "\\3", {"56", "56"}, {"", ""}, true},
        {"a lower bound of 10 or more empties the cell", "\\17", {"12", "789"}, {"", ""}, true},
        {"placed digits are already out of the remaining sum",
         "\\10",
         {"=1", "23", "2345678"},
         {"=1", "23", "67"},
         true},
        {"nothing to exclude, no flag", "\\10", {"1234", "6789"}, {"1234", "6789"}, false},
        // The choice for an open cell without candidates: its run is left as it is.
        {"an open cell without candidates leaves the run alone",
         "\\6",
         {"", "1234", "1234"},
         {"", "1234", "1234"},
         false},
        {"one open cell is not processed", "\\5", {"123456789"}, {"123456789"}, false},
        {"eight open cells are not processed",
         "\\36",
         {"1", "1", "1", "1", "1", "1", "1", "123456789"},
         {"1", "1", "1", "1", "1", "1", "1", "123456789"},
         false},
    };
    for (const RunCase& c : cases)
        ExpectRunCase(c, SumBoundsPass);
}

TEST(SumBounds, SevenOpenCellsAreProcessed) {
    ExpectRunCase({"seven cells, 28",
                   "\\28",
                   {"1", "2", "3", "4", "5", "6", "123456789"},
                   {"1", "2", "3", "4", "5", "6", "7"},
                   true},
                  SumBoundsPass);
}

}  // namespace
}  // namespace tessarim
