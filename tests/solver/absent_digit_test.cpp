/*
 * Checks the solver rule that when no open cell of a run can take some digit, the digit sets using
 * it drop out, and digits found only in those sets go too. The decision function is first compared
 * with a written-out table, over more inputs than can occur in a run. The pass that applies it to
 * a board is then run on hand-made cases, and its counting and excluding helpers are tested
 * directly. Last, random runs go through both the one-walk rule and a slow digit-by-digit version,
 * which must agree on every board byte and on ChangeFlag.
 */
#include "solver/absent_digit.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <tuple>

#include "run_case.h"
#include "support/solver_steps.h"

namespace tessarim {
namespace {

using test::DigitsText;
using test::ExpectRunCase;
using test::RunCase;

// The decision table written out: open cells, remaining sum | absent digit: digits excluded.
// Every (open, sum, digit) not listed excludes nothing.
constexpr std::string_view kDecisions = R"(
2 5 | 1: 4; 2: 3; 3: 2; 4: 1
2 6 | 1: 5; 2: 4; 4: 2; 5: 1
2 7 | 1: 6; 2: 5; 3: 4; 4: 3; 5: 2; 6: 1
2 8 | 1: 7; 2: 6; 3: 5; 5: 3; 6: 2; 7: 1
2 9 | 1: 8; 2: 7; 3: 6; 4: 5; 5: 4; 6: 3; 7: 2; 8: 1
2 10 | 1: 9; 2: 8; 3: 7; 4: 6; 6: 4; 7: 3; 8: 2; 9: 1
2 11 | 2: 9; 3: 8; 4: 7; 5: 6; 6: 5; 7: 4; 8: 3; 9: 2
2 12 | 3: 9; 4: 8; 5: 7; 7: 5; 8: 4; 9: 3
2 13 | 4: 9; 5: 8; 6: 7; 7: 6; 8: 5; 9: 4
2 14 | 5: 9; 6: 8; 8: 6; 9: 5
2 15 | 6: 9; 7: 8; 8: 7; 9: 6
3 8 | 2: 5; 3: 4; 4: 3; 5: 2
3 9 | 1: 5, 6; 2: 4, 6; 3: 4, 5
3 10 | 1: 4, 6, 7; 2: 7; 3: 6; 5: 4
3 11 | 1: 7, 8; 2: 5, 8; 3: 7; 4: 5
3 12 | 1: 8, 9; 2: 9; 3: 8
3 13 | 1: 9; 3: 9
3 17 | 7: 1; 9: 1
3 18 | 7: 2; 8: 1; 9: 1, 2
3 19 | 6: 5; 7: 3; 8: 2, 5; 9: 2, 3
3 20 | 5: 6; 7: 4; 8: 3; 9: 3, 4, 6
3 21 | 7: 5, 6; 8: 4, 6; 9: 4, 5
3 22 | 5: 8; 6: 7; 7: 6; 8: 5
4 12 | 3: 6; 4: 5; 5: 4; 6: 3
4 13 | 2: 6, 7; 3: 5, 7; 4: 5, 6
4 14 | 1: 6, 7, 8; 2: 5, 7, 8; 3: 8; 4: 7
4 15 | 1: 5, 7, 8, 9; 2: 8, 9; 3: 6, 9; 4: 8
4 16 | 1: 8, 9; 2: 9; 4: 9
4 17 | 1: 9
4 23 | 9: 1
4 24 | 6: 1; 8: 1; 9: 1, 2
4 25 | 6: 2; 7: 1, 4; 8: 1, 2; 9: 1, 2, 3, 5
4 26 | 6: 3; 7: 2; 8: 2, 3, 5; 9: 2, 3, 4
4 27 | 6: 4, 5; 7: 3, 5; 8: 3, 4
4 28 | 4: 7; 5: 6; 6: 5; 7: 4
5 17 | 4: 7; 5: 6; 6: 5; 7: 4
5 18 | 3: 7, 8; 4: 6, 8; 5: 6, 7
5 19 | 2: 7, 8, 9; 3: 6, 8, 9; 4: 9; 5: 8
5 20 | 1: 7, 8, 9; 2: 6, 8, 9; 3: 9; 4: 7; 5: 9
5 21 | 1: 6, 8, 9; 2: 9
5 22 | 1: 9
5 28 | 9: 1
5 29 | 8: 1; 9: 1, 2, 4
5 30 | 5: 1; 6: 3; 7: 1; 8: 1, 2, 4; 9: 1, 2, 3
5 31 | 5: 2; 6: 1; 7: 1, 2, 4; 8: 1, 2, 3
5 32 | 5: 3, 4; 6: 2, 4; 7: 2, 3
5 33 | 3: 6; 4: 5; 5: 4; 6: 3
6 23 | 5: 8; 6: 7; 7: 6; 8: 5
6 24 | 4: 8, 9; 5: 7, 9; 6: 7, 8
6 25 | 3: 8, 9; 4: 7, 9; 6: 5, 9
6 26 | 2: 8, 9; 3: 7, 9; 5: 6, 8
6 27 | 1: 8, 9; 2: 7, 9
6 28 | 1: 7, 9
6 32 | 9: 1, 3
6 33 | 8: 1, 3; 9: 1, 2
6 34 | 5: 2, 4; 7: 1, 3; 8: 1, 2
6 35 | 4: 1, 5; 6: 1, 3; 7: 1, 2
6 36 | 4: 2, 3; 5: 1, 3; 6: 1, 2
6 37 | 2: 5; 3: 4; 4: 3; 5: 2
7 30 | 6: 9; 7: 8; 8: 7; 9: 6
7 31 | 5: 9; 6: 8; 8: 6; 9: 5
7 32 | 4: 9; 5: 8; 6: 7; 7: 6; 8: 5; 9: 4
7 33 | 3: 9; 4: 8; 5: 7; 7: 5; 8: 4; 9: 3
7 34 | 2: 9; 3: 8; 4: 7; 5: 6; 6: 5; 7: 4; 8: 3; 9: 2
7 35 | 1: 9; 2: 8; 3: 7; 4: 6; 6: 4; 7: 3; 8: 2; 9: 1
7 36 | 1: 8; 2: 7; 3: 6; 4: 5; 5: 4; 6: 3; 7: 2; 8: 1
7 37 | 1: 7; 2: 6; 3: 5; 5: 3; 6: 2; 7: 1
7 38 | 1: 6; 2: 5; 3: 4; 4: 3; 5: 2; 6: 1
7 39 | 1: 5; 2: 4; 4: 2; 5: 1
7 40 | 1: 4; 2: 3; 3: 2; 4: 1
)";

using Decisions = std::map<std::tuple<int, int, int>, std::string>;

// Turns the table into a map from (open, sum, absent digit) to the excluded digits as text. The
// row "3 9 | 1: 5, 6; ..." gives {3, 9, 1} -> "56".
Decisions ParseDecisions() {
    Decisions decisions;
    std::istringstream lines{std::string(kDecisions)};
    std::string line;
    while (std::getline(lines, line)) {
        // The raw string opens with a line break, so the first line read is empty.
        if (line.empty()) continue;
        std::istringstream head(line.substr(0, line.find('|')));
        int open = 0, sum = 0;
        head >> open >> sum;
        std::istringstream rest(line.substr(line.find('|') + 1));
        std::string entry;
        while (std::getline(rest, entry, ';')) {
            const std::size_t colon = entry.find(':');
            // Entries after the first start with a blank, which stoi skips.
            const int digit = std::stoi(entry.substr(0, colon));
            std::string excluded;
            // Keeps only the digits, dropping blanks and commas. Rows must list digits in
            // ascending order, because the result is compared as text with DigitsText, which
            // writes them that way.
            for (char c : entry.substr(colon + 1)) {
                if (c >= '1' && c <= '9') excluded += c;
            }
            decisions[{open, sum, digit}] = excluded;
        }
    }
    return decisions;
}

TEST(AbsentDigit, DecisionsMatchTheTableWrittenOut) {
    const Decisions decisions = ParseDecisions();
    // Guards the table and its parser: a repeated key would silently overwrite the earlier entry
    // and lower the count.
    ASSERT_EQ(decisions.size(), 276u);
    for (int open = 0; open <= 9; ++open) {
        // Nine different digits add up to at most 45, so the sums run past both ends of the
        // possible range. Those, and open counts without rows such as 0, 1, 8 and 9, must exclude
        // nothing.
        for (int sum = -2; sum <= 47; ++sum) {
            for (int digit = 1; digit <= 9; ++digit) {
                const auto listed = decisions.find({open, sum, digit});
                const std::string expected = listed == decisions.end() ? "" : listed->second;
                EXPECT_EQ(DigitsText(AbsentDigitExclusions(open, sum, digit)), expected)
                    << open << " cells, sum " << sum << ", absent " << digit;
            }
        }
    }
}

// Four cells summing to 25 show the rule well: the sets are 1789, 2689, 3589, 3679, 4579 and 4678.
// Without 9 only 4678 is left, so 1, 2, 3 and 5 go. For seven cells summing to 35, the two unused
// digits add up to 10, so if 1 is unused, 9 is too.
TEST(AbsentDigit, AnAbsentDigitTakesItsPartnersWithIt) {
    // Each case gives a label, the clue, the cells' candidates before and after, and whether a
    // change is flagged. "=3" is a placed digit: in the run of 13 it leaves two open cells and a
    // sum of 10, so that row applies.
    const RunCase cases[] = {
        {"two cells, 10, no 3: 7 goes",
         "\\10",
         {"12456789", "12456789"},
         {"1245689", "1245689"},
         true},
        {"two cells, 10, no 5: 5 has no partner",
         "\\10",
         {"12346789", "12346789"},
         {"12346789", "12346789"},
         false},
        {"two absent digits each apply their own row",
         "\\10",
         {"1256789", "1256789"},
         {"12589", "12589"},
         true},
        {"partners already absent: no flag",
         "\\10",
         {"1245689", "1245689"},
         {"1245689", "1245689"},
         false},
        {"three cells, 9, no 1: only 2, 3, 4 remain",
         "\\9",
         {"23456", "23456", "23456"},
         {"234", "234", "234"},
         true},
        {"seven cells, 35, no 1: 9 goes",
         "\\35",
         {"23456789", "23456789", "23456789", "23456789", "23456789", "23456789", "23456789"},
         {"2345678", "2345678", "2345678", "2345678", "2345678", "2345678", "2345678"},
         true},
        {"four cells, 25, no 9: 1, 2, 3 and 5 go",
         "\\25",
         {"12345678", "12345678", "12345678", "12345678"},
         {"4678", "4678", "4678", "4678"},
         true},
        {"a placed 3 in a run of 13: the open pair loses 7",
         "\\13",
         {"=3", "1246789", "1246789"},
         {"=3", "124689", "124689"},
         true},
    };
    for (const RunCase& c : cases)
        ExpectRunCase(c, AbsentDigitPass);
}

// The sums 3, 4, 16 and 17 over two cells each have one digit set: 12, 13, 79 and 89. If one of
// its digits is absent, no set remains, and the rule then excludes nothing instead of emptying the
// cells.
TEST(AbsentDigit, RunsWithASingleDigitSetNeverChange) {
    for (const auto& [clue, digit] :
         {std::pair{"\\3", "1"}, {"\\4", "1"}, {"\\16", "7"}, {"\\17", "8"}, {"\\17", "9"}}) {
        // Every digit but one is absent, and that one belongs to every digit set.
        ExpectRunCase({clue, clue, {digit, digit}, {digit, digit}, false}, AbsentDigitPass);
    }
}

TEST(AbsentDigit, CountsAndExcludesOverTheWholeRun) {
    // The run starts at clue cell (0,1) and covers (1,1) to (4,1): a placed 5, the candidates 2
    // and 9, a lone 9, and a cell with no candidates.
    GameState state = test::StateForRun({"", "\\14", {"=5", "29", "9", ""}, {}, false});
    EXPECT_EQ(CountCellsAllowing(state, 0, 1, 9, Direction::Across), 2);
    EXPECT_EQ(CountCellsAllowing(state, 0, 1, 2, Direction::Across), 1);
    // A placed digit does not count as a cell allowing it.
    EXPECT_EQ(CountCellsAllowing(state, 0, 1, 5, Direction::Across), 0);
    test::Fresh(TESSARIM_STEP(ExcludeFromRun), state, 0, 1, 9, Direction::Across);
    EXPECT_EQ(state.ChangeFlag, 1);
    EXPECT_EQ(test::Candidates(state.board.at(2, 1)), "2");
    // Excluding does not stop at a cell's last candidate; the cell is left empty.
    EXPECT_EQ(test::Candidates(state.board.at(3, 1)), "");
    // Cleared so that the repeat can show that a walk which removes nothing leaves the flag alone.
    state.ChangeFlag = 0;
    test::Fresh(TESSARIM_STEP(ExcludeFromRun), state, 0, 1, 9, Direction::Across);
    EXPECT_EQ(state.ChangeFlag, 0);
}

// The rule as stated digit by digit: nine counts first, then one exclusion walk per digit of
// every absent digit's row. The pass folds this into one walk; it must leave the same bytes.
void ApplyDigitByDigit(GameState& state, int x, int y, Direction direction) {
    const Cell& clue = state.board.at(x, y);
    int counts[10] = {};
    // All nine counts are taken before the first exclusion, so a digit that loses its last cell
    // during this call is not treated as absent here.
    for (int d = 1; d <= 9; ++d)
        counts[d] = CountCellsAllowing(state, x, y, d, direction);
    for (int d = 1; d <= 9; ++d) {
        if (counts[d] != 0) continue;
        const DigitSet excluded =
            AbsentDigitExclusions(clue.open(direction), clue.remaining(direction), d);
        for (int e = 1; e <= 9; ++e) {
            if (Contains(excluded, e))
                test::Fresh(TESSARIM_STEP(ExcludeFromRun), state, x, y, e, direction);
        }
    }
}

TEST(AbsentDigit, OneWalkLeavesWhatDigitByDigitWalksLeave) {
    // The fixed seed gives the same 2000 runs each time, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        // Two to seven cells, the open counts that have rows in the table.
        const int length = 2 + static_cast<int>(random() % 6);
        RunCase c{"random", "\\3", {}, {}, false};
        // Picks a sum that different digits can reach. Three cells start at 1+2+3 = 6 and add 0 to
        // 18, which ends at 7+8+9 = 24.
        const int clue =
            length * (length + 1) / 2 +
            static_cast<int>(random() % static_cast<unsigned>(length * (9 - length) + 1));
        // A named string keeps the characters alive for the rest of the round, while c.clue is in
        // use.
        const std::string clueText = "\\" + std::to_string(clue);
        c.clue = clueText.c_str();
        for (int k = 0; k < length; ++k) {
            std::string digits;
            for (int d = 1; d <= 9; ++d) {
                // Each digit stays with a chance of about two in three, so in a two-cell run a
                // given digit is absent from both cells about once in nine.
                if (random() % 3 != 0) digits += static_cast<char>('0' + d);
            }
            c.before.push_back(digits);
        }
        GameState folded = test::StateForRun(c);
        // Copied before either version runs, so both start from the same board and flag.
        GameState stepwise = folded;
        test::Fresh(TESSARIM_STEP(ApplyAbsentDigitRule), folded, 0, 1, Direction::Across);
        ApplyDigitByDigit(stepwise, 0, 1, Direction::Across);
        ASSERT_EQ(test::BoardChanges(stepwise.board, folded.board), "") << clue;
        ASSERT_EQ(folded.ChangeFlag, stepwise.ChangeFlag) << clue;
    }
}

}  // namespace
}  // namespace tessarim
