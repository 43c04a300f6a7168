/*
 * Compares the predicate that selects runs with a brute-force count of digit sets, then checks
 * what the pass does to the candidates of such runs. ExpectRunCase builds row 1, runs the pass and
 * requires the rest of the board to stay unchanged. The last test uses StateForRun alone, because
 * it must alter the clue's remaining sum before the pass runs.
 */
#include "solver/single_combination.h"

#include <gtest/gtest.h>

#include "run_case.h"
#include "support/solver_steps.h"

namespace tessarim {
namespace {

using test::ExpectRunCase;
using test::RunCase;

// Bit d - 1 of `bits` stands for digit d, so 0 to 511 covers each subset of 1 to 9 once. Sum 8
// with length 3 gives 2, for {1,2,5} and {1,3,4}.
int CountDigitSets(int sum, int length) {
    int count = 0;
    for (int bits = 0; bits < 512; ++bits) {
        int total = 0;
        for (int d = 1; d <= 9; ++d)
            total += bits & (1 << (d - 1)) ? d : 0;
        if (total == sum && std::popcount(static_cast<unsigned>(bits)) == length) ++count;
    }
    return count;
}

TEST(SingleCombination, QualifiesExactlyTheRunsWithOneDigitSet) {
    for (int open = 3; open <= 7; ++open) {
        // The bounds for distinct digits: three cells reach from 1+2+3 = 6 to 7+8+9 = 24.
        const int lowest = open * (open + 1) / 2;
        const int highest = open * (19 - open) / 2;
        for (int sum = lowest; sum <= highest; ++sum) {
            EXPECT_EQ(HasSingleCombination(open, sum), CountDigitSets(sum, open) == 1)
                << open << " cells, sum " << sum;
        }
        // One-sided: beyond what the cells can make qualifies as well.
        EXPECT_TRUE(HasSingleCombination(open, lowest - 1)) << open;
        EXPECT_TRUE(HasSingleCombination(open, -5)) << open;
        EXPECT_TRUE(HasSingleCombination(open, highest + 1)) << open;
    }
    // Eight cells omit one digit, 45 - sum, and nine omit none, so no sum has two sets;
    // unreachable sums qualify too.
    for (int sum : {-9, 0, 36, 40, 44, 45, 60}) {
        EXPECT_TRUE(HasSingleCombination(8, sum)) << sum;
        EXPECT_TRUE(HasSingleCombination(9, sum)) << sum;
    }
    // These counts are refused even where one set exists, such as 1+2 = 3 for two cells.
    for (int open : {-1, 0, 1, 2, 10}) {
        for (int sum : {-3, 1, 3, 4, 16, 17, 45})
            EXPECT_FALSE(HasSingleCombination(open, sum));
    }
}

TEST(SingleCombination, PinsADigitThatOnlyOneCellAllows) {
    // With 4 placed under clue 10, three open cells must make 6, so {1,2,3}, and 3 fits only the
    // last.
    const RunCase cases[] = {
        {"9 is only allowed in the middle", "\\24", {"78", "789", "78"}, {"78", "9", "78"}, true},
        {"every digit allowed twice", "\\24", {"79", "8", "789"}, {"79", "8", "789"}, false},
        {"already reduced to the pinned digit",
         "\\24",
         {"78", "9", "78"},
         {"78", "9", "78"},
         false},
        {"the lower digit pins a cell that two digits need; the higher finds none",
         "\\24",
         {"7", "7", "789"},
         {"7", "7", "8"},
         true},
        {"seven cells, sum 29: examined",
         "\\29",
         {"123456", "123456", "123456", "123456", "123456", "123456", "1234568"},
         {"123456", "123456", "123456", "123456", "123456", "123456", "8"},
         true},
        {"seven cells, sum 30: two digit sets, not examined",
         "\\30",
         {"123456", "123456", "123456", "123456", "123456", "123456", "1234568"},
         {"123456", "123456", "123456", "123456", "123456", "123456", "1234568"},
         false},
        {"two cells are never examined", "\\3", {"12", "2"}, {"12", "2"}, false},
        {"placed cells allow nothing",
         "\\10",
         {"=4", "12", "12", "123"},
         {"=4", "12", "12", "3"},
         true},
        {"nine cells",
         "\\45",
         {"12345678", "12345678", "12345678", "12345678", "12345678", "12345678", "12345678",
          "12345678", "123456789"},
         {"12345678", "12345678", "12345678", "12345678", "12345678", "12345678", "12345678",
          "12345678", "9"},
         true},
    };
    for (const RunCase& c : cases)
        ExpectRunCase(c, SingleCombinationPass);
}

TEST(SingleCombination, EightOpenCellsAreExaminedWhateverTheSum) {
    // `after` and `changed` are not read here.
    const RunCase c{
        "eight cells",
        "\\36",
        {"1234567", "1234567", "1234567", "1234567", "1234567", "1234567", "1234567", "123456789"},
        {},
        true};
    for (int remaining : {36, 44, 0, -4, 70}) {
        GameState state = test::StateForRun(c);
        // Replaces the sum prepared from clue 36, keeping the candidates the same. Digits 1 to 7
        // fit all eight cells, so none of them can be pinned.
        state.board.at(0, 1).acrossRemaining() = static_cast<std::int8_t>(remaining);
        test::Fresh(TESSARIM_STEP(SingleCombinationPass), state);
        // 8 is pinned first, and then 9 has no cell left.
        EXPECT_EQ(test::Candidates(state.board.at(8, 1)), "8") << remaining;
    }
}

}  // namespace
}  // namespace tessarim
