// One run across row 1 in a given state, a pass over it, and what its cells look like after.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_builders.h"
#include "solver/run_candidates.h"
#include "support/solver_steps.h"

namespace tessarim::test {

// The run leaves the clue cell (0, 1), written as in the text form ("\\24"). Cells are given
// as candidates ("789", "" for none) or "=d" for a cell placed with PlaceDigit first, which
// keeps the bookkeeping true. `after` is written the same way.
struct RunCase {
    const char* what;
    const char* clue;
    std::vector<std::string> before;
    std::vector<std::string> after;
    bool changed;  // ChangeFlag after the pass
};

inline std::string ShowCell(const Cell& cell) {
    if (HoldsPlacedDigit(cell.value())) return "=" + std::to_string(PlacedDigit(cell.value()));
    return Candidates(cell);
}

inline GameState StateForRun(const RunCase& c) {
    std::string row = c.clue;
    for (std::size_t k = 0; k < c.before.size(); ++k)
        row += " .";
    GameState state = Prepared({"#", row});
    for (std::size_t k = 0; k < c.before.size(); ++k) {
        const std::string& cell = c.before[k];
        if (!cell.empty() && cell[0] == '=')
            test::Fresh(TESSARIM_STEP(PlaceDigit), state, static_cast<int>(k) + 1, 1,
                        cell[1] - '0');
    }
    for (std::size_t k = 0; k < c.before.size(); ++k) {
        const std::string& cell = c.before[k];
        if (cell.empty() || cell[0] != '=')
            SetCandidates(state.board.at(static_cast<int>(k) + 1, 1), cell);
    }
    state.ChangeFlag = 0;
    state.ContradictionFlag = 0;
    return state;
}

// Runs the pass on the case and checks the run's cells, ChangeFlag, and that no byte
// outside the run's cells moved.
inline void ExpectRunCase(const RunCase& c, void (*pass)(GameState&, SolveContext&)) {
    SCOPED_TRACE(c.what);
    GameState state = StateForRun(c);
    Board outside = state.board;
    SolveContext context(state.board);
    pass(state, context);
    std::vector<std::string> after;
    for (std::size_t k = 0; k < c.before.size(); ++k) {
        const Cell& cell = state.board.at(static_cast<int>(k) + 1, 1);
        after.push_back(ShowCell(cell));
        outside.at(static_cast<int>(k) + 1, 1) = cell;
    }
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(state.ChangeFlag, c.changed ? 1 : 0);
    EXPECT_EQ(BoardChanges(outside, state.board), "");
}

}  // namespace tessarim::test
