#include "play/assist.h"

#include <gtest/gtest.h>

#include "model/puzzle_file.h"
#include "solver/solver.h"
#include "support/clocks.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

using test::kTwoByTwo;

// kTwoByTwo's answer is 1 2 / 3 4.
GameState Playing(std::initializer_list<std::pair<CellRef, int>> digits) {
    GameState state = test::StateWithBoard(kTwoByTwo);
    state.GamePhase = Phase::Playing;
    for (const auto& [cell, digit] : digits)
        state.board.at(cell.column, cell.row).value() = static_cast<std::int8_t>(20 + digit);
    return state;
}

TEST(Assist, AHintsDigitGoesInThroughTheApplyStepAsOneStep) {
    GameState state = Playing({{{1, 1}, 1}});
    state.EmptyCount = 3;
    state.SelectedValue = 7;
    test::StillClock clock;
    GameFlow flow(state, clock);
    const Board before = state.board;
    const Hint hint = HintPanel(state, &flow.notes()).hint;
    ASSERT_TRUE(hint.placesDigit());
    Outcome outcome;
    for (const Move& move : HintMoves(hint))
        flow.Apply(move, nullptr, outcome);
    EXPECT_EQ(state.board.at(hint.x, hint.y).value(), 20 + hint.digit);
    EXPECT_EQ(state.EmptyCount, 2);
    EXPECT_EQ(state.SelectedValue, hint.digit);  // selected, as a key selects it
    EXPECT_EQ(flow.Cursor(), (CursorCell{hint.x, hint.y}));
    EXPECT_EQ(outcome.beep, Beep::None);
    flow.Undo();
    EXPECT_EQ(state.board, before);
    EXPECT_FALSE(flow.CanUndo());
    // A hint that places nothing makes no move.
    Hint notes = hint;
    notes.digit = 0;
    EXPECT_TRUE(HintMoves(notes).empty());
}

TEST(Assist, TheCheckNamesOnlyTheWrongDigits) {
    const struct {
        const char* what;
        GameState state;
        std::vector<CellRef> wrong;
        const char* text;
    } cases[] = {
        {"nothing yet", Playing({}), {}, "まだ数字が入っていません。"},
        {"right so far", Playing({{{1, 1}, 1}, {{2, 2}, 4}}), {}, "今のところ全部正しいです。"},
        {"two wrong, one right",
         Playing({{{1, 1}, 2}, {{2, 1}, 2}, {{1, 2}, 4}}),
         {{1, 1}, {1, 2}},
         "違う数字が 2 個あります。"},
        {"all right",
         Playing({{{1, 1}, 1}, {{2, 1}, 2}, {{1, 2}, 3}, {{2, 2}, 4}}),
         {},
         "全部正しく入っています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = EncodePuzzleFile(c.state);
        const AssistPanel panel = CheckPanel(c.state);
        EXPECT_EQ(panel.kind, AssistPanel::Kind::Check);
        EXPECT_EQ(panel.wrong, c.wrong);
        EXPECT_EQ(panel.text, c.text);
        EXPECT_EQ(EncodePuzzleFile(c.state), before);  // the check solved a copy
        EXPECT_TRUE(panel.CurrentFor(c.state));
    }
}

TEST(Assist, APanelGoesStaleWithAnyChangeOfTheBoard) {
    GameState state = Playing({{{1, 1}, 1}});
    const AssistPanel panel = HintPanel(state, nullptr);
    ASSERT_EQ(panel.hint.outcome, HintOutcome::Hint);
    EXPECT_FALSE(panel.text.empty());
    EXPECT_TRUE(panel.CurrentFor(state));
    state.board.at(2, 2).value() = 24;
    EXPECT_FALSE(panel.CurrentFor(state));
    EXPECT_FALSE(AssistPanel{}.CurrentFor(state));  // no panel is never current
}

TEST(Assist, AFinishedBoardHasNoHintLeft) {
    const GameState state = Playing({{{1, 1}, 1}, {{2, 1}, 2}, {{1, 2}, 3}, {{2, 2}, 4}});
    const AssistPanel panel = HintPanel(state, nullptr);
    EXPECT_EQ(panel.hint.outcome, HintOutcome::Complete);
    EXPECT_FALSE(panel.hint.placesDigit());
    EXPECT_EQ(panel.text, "全部の数字が正しく入っています。");
}

TEST(Assist, TheCombinationsPanelHasOneRunALine) {
    const GameState state = Playing({{{1, 1}, 1}});
    // The across run holds the 1 already; the down run nothing.
    EXPECT_EQ(CombinationsPanelText(state.board, 2, 1), "→ 3/2: 12\n↓ 6/2: 15 24");
    EXPECT_EQ(CombinationsPanelText(state.board, 5, 5), "");  // a black cell
}

}  // namespace
}  // namespace tessarim
