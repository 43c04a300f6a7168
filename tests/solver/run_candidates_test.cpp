#include "solver/run_candidates.h"

#include <gtest/gtest.h>

#include "board_builders.h"
#include "solver/combination_table.h"
#include "support/solver_steps.h"

namespace tessarim {
namespace {

using test::BoardChanges;
using test::Candidates;
using test::Prepared;
using test::SetCandidates;

std::string Text(const MaskText& mask) {
    return std::string(mask.begin(), mask.end());
}

// A placed cell as "=d", an empty one as its candidates.
std::string Show(const Cell& cell) {
    if (cell.value() > kDigitBase) return "=" + std::to_string(cell.value() - kDigitBase);
    return Candidates(cell);
}

TEST(NarrowPendingRuns, NarrowsEachRunAndCrossingCellsToBoth) {
    // Across 3 and 12, down 4 and 11, all over two cells.
    GameState state = Prepared({"# 4\\ 11\\", "\\3 . .", "\\12 . ."});
    test::Fresh(TESSARIM_STEP(NarrowPendingRuns), state);
    const Board& b = state.board;
    EXPECT_EQ(Candidates(b.at(1, 1)), "1");       // {1,2} and {1,3}
    EXPECT_EQ(Candidates(b.at(2, 1)), "2");       // {1,2} and all but 1
    EXPECT_EQ(Candidates(b.at(1, 2)), "3");       // all but 1, 2, 6 and {1,3}
    EXPECT_EQ(Candidates(b.at(2, 2)), "345789");  // all but 1, 2, 6 and all but 1
    EXPECT_EQ(state.StatusCode, Status::None);
    for (const auto& [x, y] : {std::pair{0, 1}, {0, 2}})
        EXPECT_EQ(b.at(x, y).acrossPending(), 0);
    for (const auto& [x, y] : {std::pair{1, 0}, {2, 0}})
        EXPECT_EQ(b.at(x, y).downPending(), 0);
}

TEST(NarrowPendingRuns, AnInfeasibleRunNarrowsNothingAndTheScanGoesOn) {
    GameState state = Prepared({"#", "\\3 . . .", "#", "\\4 . ."});
    test::Fresh(TESSARIM_STEP(NarrowPendingRuns), state);
    const Board& b = state.board;
    EXPECT_EQ(state.StatusCode, Status::Contradiction);
    for (int x = 1; x <= 3; ++x)
        EXPECT_EQ(Candidates(b.at(x, 1)), "123456789") << x;
    EXPECT_EQ(Candidates(b.at(1, 3)), "13");
    EXPECT_EQ(Candidates(b.at(2, 3)), "13");
    EXPECT_EQ(b.at(0, 1).acrossPending(), 0);
    EXPECT_EQ(b.at(0, 3).acrossPending(), 0);
    // The flag and the mask are those of the last lookup, which was feasible.
    EXPECT_EQ(state.ContradictionFlag, 0);
    EXPECT_EQ(Text(state.CombinationMask), "9010111111");
}

TEST(NarrowPendingRuns, ReportsRunsThatCannotHoldTheirClue) {
    struct Case {
        std::initializer_list<std::string_view> rows;
        Status status;
        const char* what;
    };
    const Case cases[] = {
        {{"#", "\\5 #"}, Status::Contradiction, "across clue before a black cell"},
        {{"# 7\\", "# #"}, Status::Contradiction, "down clue above a black cell"},
        {{"#", "# # # # # # # # # \\5"}, Status::Contradiction, "across clue in column 9"},
        {{"#", "\\45 . . . . . . . ."}, Status::Contradiction, "45 over eight cells"},
        {{"#", "\\45 . . . . . . . . ."}, Status::None, "45 over nine cells"},
        {{"#", "\\2 #"}, Status::None, "a clue of 2 registers no run"},
        {{"#", "\\46 #"}, Status::None, "a clue above 45 registers no run"},
    };
    for (const Case& c : cases) {
        GameState state = Prepared(c.rows);
        test::Fresh(TESSARIM_STEP(NarrowPendingRuns), state);
        EXPECT_EQ(state.StatusCode, c.status) << c.what;
    }
}

TEST(ApplyMaskToRun, ExcludesTheMaskedDigitsWithoutRaisingChangeFlag) {
    GameState state = Prepared({"#", "\\10 . . 7 ."});
    state.CombinationMask = {'9', '1', '0', '0', '0', '0', '0', '0', '1', '1'};
    state.ChangeFlag = 0;
    test::Fresh(TESSARIM_STEP(ApplyMaskToRun), state, 0, 1, Direction::Across);
    for (int x : {1, 2, 4})
        EXPECT_EQ(Candidates(state.board.at(x, 1)), "234567") << x;
    // The digit on the board was wiped by the set-up, so the cell is an empty one like the rest.
    EXPECT_EQ(Candidates(state.board.at(3, 1)), "234567");
    EXPECT_EQ(state.ChangeFlag, 0);
}

TEST(PlaceDigit, NarrowsTheRestOfTheRunToTheRemainingSum) {
    // Across 17 over two cells; down 9 and 8 over one cell each.
    GameState state = Prepared({"# 9\\ 8\\", "\\17 . ."});
    state.UnplacedCount = 2;
    state.ChangeFlag = 0;
    test::Fresh(TESSARIM_STEP(PlaceDigit), state, 1, 1, 9);
    const Board& b = state.board;
    EXPECT_EQ(b.at(1, 1).value(), 29);
    EXPECT_EQ(Candidates(b.at(1, 1)), "");
    EXPECT_EQ(Candidates(b.at(2, 1)), "8");
    EXPECT_EQ(b.at(0, 1).acrossRemaining(), 8);
    EXPECT_EQ(b.at(0, 1).acrossOpen(), 1);
    EXPECT_EQ(b.at(1, 0).downRemaining(), 0);
    EXPECT_EQ(b.at(1, 0).downOpen(), 0);
    EXPECT_EQ(state.ContradictionFlag, 0);
    EXPECT_EQ(Text(state.CombinationMask), "9111111101");
    EXPECT_EQ(state.UnplacedCount, 1);
    EXPECT_EQ(state.ChangeFlag, 1);

    // The last digit completes both runs exactly: no lookup, no mask, no contradiction.
    state.CombinationMask = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    test::Fresh(TESSARIM_STEP(PlaceDigit), state, 2, 1, 8);
    EXPECT_EQ(state.ContradictionFlag, 0);
    EXPECT_EQ(Text(state.CombinationMask), "xxxxxxxxxx");
    EXPECT_EQ(b.at(0, 1).acrossRemaining(), 0);
    EXPECT_EQ(b.at(0, 1).acrossOpen(), 0);
    EXPECT_EQ(state.UnplacedCount, 0);
}

TEST(PlaceDigit, ChangesOnlyTheCellAndTheBookkeepingOfItsRuns) {
    GameState state = Prepared({"# 4\\", "\\4 ."});
    state.ChangeFlag = 0;
    state.UnplacedCount = 1;
    const Board before = state.board;
    test::Fresh(TESSARIM_STEP(PlaceDigit), state, 1, 1, 4);
    EXPECT_EQ(BoardChanges(before, state.board),
              "(0,1)[3] 4->0\n(0,1)[4] 1->0\n"
              "(1,0)[6] 4->0\n(1,0)[7] 1->0\n"
              "(1,1)[0] 0->24\n(1,1)[1] 0->1\n(1,1)[2] 0->1\n(1,1)[3] 0->1\n(1,1)[4] 0->1\n"
              "(1,1)[5] 0->1\n(1,1)[6] 0->1\n(1,1)[7] 0->1\n(1,1)[8] 0->1\n(1,1)[9] 0->1\n");
    EXPECT_EQ(state.UnplacedCount, 0);
    EXPECT_EQ(state.ChangeFlag, 1);
    EXPECT_EQ(state.ContradictionFlag, 0);
}

TEST(PlaceDigit, RemovesTheDigitFromBothSidesOfBothRuns) {
    // Sums big enough that neither run's new mask excludes 7 by itself.
    GameState state = Prepared({"# # 20\\", "\\20 . . . .", "# # .", "# # ."});
    test::Fresh(TESSARIM_STEP(PlaceDigit), state, 2, 1, 7);
    for (const auto& [x, y] : {std::pair{1, 1}, {3, 1}, {4, 1}, {2, 2}, {2, 3}}) {
        EXPECT_EQ(state.board.at(x, y).excluded(7), 1) << x << "," << y;
    }
}

struct BrokenCase {
    std::initializer_list<std::string_view> rows;
    std::initializer_list<std::pair<int, int>> placements;  // (cell code 10x + y, digit)
    const char* what;
};

TEST(PlaceDigit, RaisesContradictionFlagWhenARunBreaks) {
    const BrokenCase cases[] = {
        {{"# 4\\", "# .", "# ."}, {{11, 1}}, "across run without a clue, down lookup fine"},
        {{"# 4\\", "\\2 .", "# ."}, {{11, 1}}, "across clue of 2 registers no run"},
        {{"# 12\\", "\\6 . . .", "# ."}, {{11, 5}}, "across left with 1 over two cells"},
        {{"# 3\\ 9\\", "\\4 . ."}, {{11, 3}, {21, 2}}, "across sum overshot"},
        {{"# 5\\", "\\9 . ."}, {{11, 6}}, "down sum overshot"},
    };
    for (const BrokenCase& c : cases) {
        GameState state = Prepared(c.rows);
        for (const auto& [code, digit] : c.placements)
            test::Fresh(TESSARIM_STEP(PlaceDigit), state, code / 10, code % 10, digit);
        EXPECT_EQ(state.ContradictionFlag, 1) << c.what;
    }
}

TEST(PlaceDigit, TheAcrossVerdictSurvivesTheDownLookup) {
    GameState state = Prepared({"# 12\\", "\\6 . . .", "# ."});
    test::Fresh(TESSARIM_STEP(PlaceDigit), state, 1, 1, 5);
    EXPECT_EQ(state.ContradictionFlag, 1);
    // The down lookup still ran and narrowed the down run.
    EXPECT_EQ(Text(state.CombinationMask), "9111111011");
    EXPECT_EQ(Candidates(state.board.at(1, 2)), "7");
    // The infeasible across lookup excluded nothing beyond the placed digit.
    EXPECT_EQ(Candidates(state.board.at(2, 1)), "12346789");
}

TEST(PlaceDigit, AnUnregisteredRunGoesNegative) {
    GameState state = Prepared({"# 4\\", "# .", "# ."});
    test::Fresh(TESSARIM_STEP(PlaceDigit), state, 1, 1, 1);
    EXPECT_EQ(state.board.at(0, 1).acrossRemaining(), -1);
    EXPECT_EQ(state.board.at(0, 1).acrossOpen(), -1);
    EXPECT_EQ(Candidates(state.board.at(1, 2)), "3");
}

struct SinglesCase {
    const char* first;   // candidates of (1, 1)
    const char* second;  // candidates of (2, 1)
    int flag;            // ContradictionFlag before the pass
    const char* firstAfter;
    const char* secondAfter;
    Status status;
    const char* what;
};

TEST(PlaceSingles, PlacesInScanOrderAndStopsAtAContradiction) {
    // Across 17 over (1,1) and (2,1); down 9 over (1,1), down 8 over (2,1).
    const SinglesCase cases[] = {
        {"9", "89", 0, "=9", "=8", Status::None, "a placement narrows a later cell in time"},
        {"89", "8", 0, "9", "=8", Status::None, "an earlier cell waits for the next pass"},
        {"89", "8", 1, "89", "8", Status::Contradiction, "a raised flag stops the pass at once"},
        {"", "8", 0, "", "8", Status::Contradiction, "an empty cell without candidates"},
        {"8", "9", 0, "=8", "9", Status::Contradiction, "a placement that breaks its down run"},
        {"9", "89", 1, "=9", "=8", Status::None, "a clean placement clears a raised flag"},
    };
    for (const SinglesCase& c : cases) {
        GameState state = Prepared({"# 9\\ 8\\", "\\17 . ."});
        SetCandidates(state.board.at(1, 1), c.first);
        SetCandidates(state.board.at(2, 1), c.second);
        state.ContradictionFlag = c.flag;
        test::Fresh(TESSARIM_STEP(PlaceSingles), state);
        EXPECT_EQ(Show(state.board.at(1, 1)), c.firstAfter) << c.what;
        EXPECT_EQ(Show(state.board.at(2, 1)), c.secondAfter) << c.what;
        EXPECT_EQ(state.StatusCode, c.status) << c.what;
    }
}

TEST(PlaceSingles, ScansColumnsBeforeRows) {
    // (1,2) comes before (2,1) in the scan: its lack of candidates ends the pass first.
    GameState state = Prepared({"# 9\\ 8\\", "\\17 . .", "\\3 . #"});
    SetCandidates(state.board.at(2, 1), "8");
    SetCandidates(state.board.at(1, 2), "");
    test::Fresh(TESSARIM_STEP(PlaceSingles), state);
    EXPECT_EQ(state.StatusCode, Status::Contradiction);
    EXPECT_EQ(state.board.at(2, 1).value(), 0);
}

}  // namespace
}  // namespace tessarim
