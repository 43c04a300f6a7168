#include "solver/combination_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace tessarim {
namespace {

std::string Text(const MaskText& mask) {
    return std::string(mask.begin(), mask.end());
}

// The rule, written out independently: every set of `length` distinct digits adding up to
// `sum`, by counting through all 512 subsets of 1..9.
std::vector<std::vector<int>> DigitSetsOf(int sum, int length) {
    std::vector<std::vector<int>> sets;
    for (int bits = 0; bits < 512; ++bits) {
        std::vector<int> digits;
        int total = 0;
        for (int d = 1; d <= 9; ++d) {
            if (bits & (1 << (d - 1))) {
                digits.push_back(d);
                total += d;
            }
        }
        if (total == sum && static_cast<int>(digits.size()) == length) sets.push_back(digits);
    }
    return sets;
}

TEST(CombinationTable, EveryEntryFollowsTheRule) {
    for (int sum = 1; sum <= kMaxSum; ++sum) {
        for (int length = 0; length <= kMaxRunLength; ++length) {
            const auto sets = DigitSetsOf(sum, length);
            std::string expected = "9000000000";
            if (!sets.empty()) {
                expected = "9111111111";
                for (const auto& set : sets) {
                    for (int d : set)
                        expected[static_cast<std::size_t>(d)] = '0';
                }
            }
            const Combination& entry =
                CombinationTable[static_cast<std::size_t>(sum)][static_cast<std::size_t>(length)];
            SCOPED_TRACE("sum " + std::to_string(sum) + ", length " + std::to_string(length));
            EXPECT_EQ(entry.feasible, !sets.empty());
            EXPECT_EQ(Text(entry.text), expected);
            for (int d = 1; d <= 9; ++d) {
                EXPECT_EQ(Contains(entry.excluded, d), expected[static_cast<std::size_t>(d)] == '1')
                    << "digit " << d;
            }
        }
    }
}

// The mask texts written out, as puzzle files store them: one line per sum, the lengths with
// a digit set and their masks. Every other length of that sum is infeasible.
constexpr std::string_view kMaskTexts = R"(
1: 1=9011111111
2: 1=9101111111
3: 1=9110111111 2=9001111111
4: 1=9111011111 2=9010111111
5: 1=9111101111 2=9000011111
6: 1=9111110111 2=9001001111 3=9000111111
7: 1=9111111011 2=9000000111 3=9001011111
8: 1=9111111101 2=9000100011 3=9000001111
9: 1=9111111110 2=9000000001 3=9000000111
10: 2=9000010000 3=9000000011 4=9000011111
11: 2=9100000000 3=9000000001 4=9000101111
12: 2=9110001000 3=9000000000 4=9000000111
13: 2=9111000000 3=9000000000 4=9000000011
14: 2=9111100100 3=9000000000 4=9000000001
15: 2=9111110000 3=9000000000 4=9000000000 5=9000001111
16: 2=9111111010 3=9000000000 4=9000000000 5=9000010111
17: 2=9111111100 3=9000000000 4=9000000000 5=9000000011
18: 3=9000000000 4=9000000000 5=9000000001
19: 3=9100000000 4=9000000000 5=9000000000
20: 3=9110000000 4=9000000000 5=9000000000
21: 3=9111000000 4=9000000000 5=9000000000 6=9000000111
22: 3=9111100000 4=9000000000 5=9000000000 6=9000001011
23: 3=9111110100 4=9000000000 5=9000000000 6=9000000001
24: 3=9111111000 4=9000000000 5=9000000000 6=9000000000
25: 4=9000000000 5=9000000000 6=9000000000
26: 4=9100000000 5=9000000000 6=9000000000
27: 4=9110000000 5=9000000000 6=9000000000
28: 4=9111000000 5=9000000000 6=9000000000 7=9000000011
29: 4=9111101000 5=9000000000 6=9000000000 7=9000000101
30: 4=9111110000 5=9000000000 6=9000000000 7=9000000000
31: 5=9000000000 6=9000000000 7=9000000000
32: 5=9100000000 6=9000000000 7=9000000000
33: 5=9110000000 6=9000000000 7=9000000000
34: 5=9111010000 6=9000000000 7=9000000000
35: 5=9111100000 6=9000000000 7=9000000000
36: 6=9000000000 7=9000000000 8=9000000001
37: 6=9100000000 7=9000000000 8=9000000010
38: 6=9110100000 7=9000000000 8=9000000100
39: 6=9111000000 7=9000000000 8=9000001000
40: 7=9000000000 8=9000010000
41: 7=9101000000 8=9000100000
42: 7=9110000000 8=9001000000
43: 8=9010000000
44: 8=9100000000
45: 9=9000000000
)";

TEST(CombinationTable, HoldsTheMaskTextsWrittenOut) {
    std::istringstream lines{std::string(kMaskTexts)};
    std::string line;
    int rows = 0;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        int sum = 0;
        char colon = 0;
        fields >> sum >> colon;
        std::vector<std::string> expected(kMaxRunLength + 1);
        std::string item;
        while (fields >> item)
            expected[static_cast<std::size_t>(item[0] - '0')] = item.substr(2);
        for (int length = 0; length <= kMaxRunLength; ++length) {
            const Combination& entry =
                CombinationTable[static_cast<std::size_t>(sum)][static_cast<std::size_t>(length)];
            const std::string& text = expected[static_cast<std::size_t>(length)];
            SCOPED_TRACE("sum " + std::to_string(sum) + ", length " + std::to_string(length));
            EXPECT_EQ(entry.feasible, !text.empty());
            EXPECT_EQ(Text(entry.text), text.empty() ? "9000000000" : text);
        }
        ++rows;
    }
    EXPECT_EQ(rows, kMaxSum);
}

struct LookupCase {
    int sum;
    int length;
    const char* mask;
    int flag;
};

TEST(LookupCombination, LeavesTheMaskAndTheVerdict) {
    const LookupCase cases[] = {
        {45, 9, "9000000000", 0},  // feasible, excludes nothing
        {45, 8, "9000000000", 1},
        {3, 2, "9001111111", 0},   // only 1 and 2
        {17, 2, "9111111100", 0},  // only 8 and 9
        {12, 2, "9110001000", 0},  // all but 1, 2 and 6
        {11, 4, "9000101111", 0},  // only 1, 2, 3 and 5
        {10, 2, "9000010000", 0},  // 5 + 5 repeats a digit
        {3, 3, "9000000000", 1},
        {2, 2, "9000000000", 1},
        {44, 9, "9000000000", 1},
        {10, 1, "9000000000", 1},
        {5, 0, "9000000000", 1},  // part of the sum left with no cell to
                                  // put it in
        {12, 0, "9000000000", 1},
        {4, -1, "9000000000", 1},  // outside the table: no run is that
                                   // short
        {46, 9, "9000000000", 1},
    };
    GameState state;
    for (const LookupCase& c : cases) {
        state.CombinationMask = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
        state.ContradictionFlag = 1 - c.flag;
        LookupCombination(state, c.sum, c.length);
        EXPECT_EQ(Text(state.CombinationMask), c.mask) << c.sum << ", " << c.length;
        EXPECT_EQ(state.ContradictionFlag, c.flag) << c.sum << ", " << c.length;
    }
}

TEST(LookupCombination, AFeasibleLookupClearsTheFlagAgain) {
    GameState state;
    LookupCombination(state, 3, 3);
    ASSERT_EQ(state.ContradictionFlag, 1);
    LookupCombination(state, 6, 3);
    EXPECT_EQ(state.ContradictionFlag, 0);
    EXPECT_EQ(Text(state.CombinationMask), "9000111111");
}

}  // namespace
}  // namespace tessarim
