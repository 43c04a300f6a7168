#include "play/assist.h"

#include <gtest/gtest.h>

#include "model/field_walk.h"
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

// 8 in (1, 2) makes (1, 1) a 1 and leaves the top row short of its 10: a chain takes the 8
// away, and 6 and 7 are left, so the hint names no digit.
const std::string kChain = test::Grid({"# 9\\ 24\\ # 6\\ 19\\ 10\\", "\\10 . . 11\\6 . . .",
                                       "\\35 . . . . . .", "# \\16 . . \\12 . ."});
// Its answer is 9 8 / 7 3.
const std::string kCorner = test::Grid({"# 16\\ 11\\", "\\17 . .", "\\10 . ."});

GameState PlayingText(std::string_view text) {
    GameState state = test::StateWithBoard(text);
    state.GamePhase = Phase::Playing;
    state.EmptyCount = CountEmptyCells(state.board);
    return state;
}

DigitSet DigitsOf(std::initializer_list<int> digits) {
    DigitSet set = 0;
    for (const int digit : digits)
        set = static_cast<DigitSet>(set | DigitBit(digit));
    return set;
}

// A hint that places no digit, asked for again on the same board and notes, sets the cell's
// notes as it says, in one step of the history; the hint after it moves on.
TEST(Assist, ANoteStepAskedForAgainSetsTheCellsNotesInOneStep) {
    const struct {
        const char* what;
        std::string_view text;
        std::vector<std::pair<CellRef, DigitSet>> notes;  // the player's, before
        HintRule rule;
        CellRef cell;
        DigitSet after;  // the cell's notes after the second ask
    } cases[] = {
        // 10/2 across: (2, 1) takes 7 to 9, so (1, 1) keeps 1 to 3.
        {"a step without notes", kChain, {}, HintRule::SumBounds, {1, 1}, DigitsOf({1, 2, 3})},
        // The notes the easier steps leave; then only a chain goes on.
        {"a chain, on the player's notes",
         kChain,
         {{{1, 1}, DigitsOf({1, 2, 3})},
          {{1, 2}, DigitsOf({6, 7, 8})},
          {{3, 2}, DigitsOf({2, 4})},
          {{4, 2}, DigitsOf({4, 5})},
          {{5, 2}, DigitsOf({7, 8, 9})},
          {{5, 3}, DigitsOf({7, 8, 9})},
          {{6, 2}, DigitsOf({2, 3, 4, 5})},
          {{6, 3}, DigitsOf({3, 4, 5})}},
         HintRule::Chain,
         {1, 2},
         DigitsOf({6, 7})},
        // 9 down leaves (1, 2) no 9.
        {"a note the runs rule out",
         kChain,
         {{{1, 2}, DigitsOf({6, 7, 8, 9})}},
         HintRule::LastCandidate,
         {1, 2},
         DigitsOf({6, 7, 8})},
        // (2, 2) holds 3: the notes say otherwise. Which digit they miss stays untold.
        {"notes that leave out the digit",
         kCorner,
         {{{2, 2}, DigitsOf({1, 2, 4})}},
         HintRule::WrongNote,
         {2, 2},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = PlayingText(c.text);
        test::StillClock clock;
        GameFlow flow(state, clock);
        for (const auto& [cell, digits] : c.notes)
            flow.Apply(Move::At(MoveKind::SetNotes, cell.column, cell.row, digits), nullptr);
        const Board board = state.board;
        const Notes notesBefore = flow.notes();
        const AssistPanel first = HintPanel(state, &flow.notes());
        ASSERT_EQ(first.hint.outcome, HintOutcome::Hint);
        EXPECT_EQ(first.hint.rule, c.rule) << first.hint.text;
        ASSERT_FALSE(first.hint.placesDigit()) << first.hint.text;
        EXPECT_EQ((CellRef{first.hint.x, first.hint.y}), c.cell);

        const std::vector<Move> moves = AskedAgainMoves(first, state, flow.notes());
        ASSERT_EQ(moves.size(), 1u);
        Outcome outcome;
        flow.Apply(moves[0], nullptr, outcome);
        EXPECT_EQ(state.board, board);  // no digit goes in
        Notes expected = notesBefore;
        expected.Set(c.cell.column, c.cell.row, c.after);
        EXPECT_EQ(flow.notes(), expected);  // that cell alone
        EXPECT_EQ(flow.Cursor(), (CursorCell{c.cell.column, c.cell.row}));
        EXPECT_EQ(outcome.repaintCount, 1);  // the cell
        EXPECT_EQ(outcome.beep, Beep::None);

        // The next hint is another one, and this one is not followed twice.
        const AssistPanel next = HintPanel(state, &flow.notes());
        EXPECT_NE(next.hint.text, first.hint.text);
        EXPECT_TRUE(AskedAgainMoves(first, state, flow.notes()).empty());

        // One undo takes the notes back, and with them the first hint.
        flow.Undo();
        EXPECT_EQ(flow.notes(), notesBefore);
        EXPECT_EQ(HintPanel(state, &flow.notes()).hint.text, first.hint.text);
        flow.Redo();
        EXPECT_EQ(flow.notes(), expected);
        EXPECT_EQ(state.board, board);
    }
}

// A second ask follows the hint only on the position it was made for: a note step on the
// same board and notes, a digit on the same board, as ever.
TEST(Assist, AskingAgainFollowsTheHintOnlyWhereItWasMade) {
    const GameState chain = PlayingText(kChain);
    test::StillClock clock;
    GameState state = chain;
    GameFlow flow(state, clock);
    const AssistPanel noteStep = HintPanel(state, &flow.notes());
    ASSERT_FALSE(noteStep.hint.placesDigit());
    ASSERT_EQ(AskedAgainMoves(noteStep, state, flow.notes()).size(), 1u);

    Notes otherNotes;
    otherNotes.Set(5, 2, DigitsOf({1, 2}));
    EXPECT_TRUE(AskedAgainMoves(noteStep, state, otherNotes).empty());
    GameState otherBoard = chain;
    otherBoard.board.at(4, 1).value() = kDigitBase + 1;
    EXPECT_TRUE(AskedAgainMoves(noteStep, otherBoard, flow.notes()).empty());
    EXPECT_TRUE(AskedAgainMoves(AssistPanel{}, state, flow.notes()).empty());
    EXPECT_TRUE(AskedAgainMoves(CheckPanel(state), state, flow.notes()).empty());

    // A wrong digit is pointed out again, as before: nothing goes in or out.
    GameState wrong = Playing({{{1, 1}, 2}});
    const AssistPanel wrongDigit = HintPanel(wrong, nullptr);
    ASSERT_EQ(wrongDigit.hint.rule, HintRule::WrongDigit);
    EXPECT_TRUE(AskedAgainMoves(wrongDigit, wrong, Notes{}).empty());

    // A digit goes in on the same board, whatever became of the notes since.
    const GameState two = Playing({});
    const AssistPanel digit = HintPanel(two, nullptr);
    ASSERT_TRUE(digit.hint.placesDigit());
    Notes noted;
    noted.Set(2, 2, DigitsOf({4}));
    const std::vector<Move> moves = AskedAgainMoves(digit, two, noted);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].kind, MoveKind::PlaceDigit);
    EXPECT_EQ(moves[1].value, digit.hint.digit);
}

// Asks for every hint twice, as a player who follows each, until the game ends or `asks`
// run out; counts the hints that set notes.
void AskTwiceForEveryHint(GameState& state, GameFlow& flow, int asks, int& noteSteps) {
    for (int ask = 0; ask < asks && state.GamePhase == Phase::Playing; ++ask) {
        const AssistPanel panel = HintPanel(state, &flow.notes());
        ASSERT_EQ(panel.hint.outcome, HintOutcome::Hint);
        const std::vector<Move> moves = AskedAgainMoves(panel, state, flow.notes());
        ASSERT_FALSE(moves.empty()) << panel.hint.text;
        noteSteps += moves[0].kind == MoveKind::SetNotes;
        for (const Move& move : moves)
            flow.Apply(move, nullptr);
    }
}

// A player who keeps no notes finishes a puzzle of chains by asking for every hint twice.
TEST(Assist, AskingTwiceForEveryHintFinishesAPuzzleOfChains) {
    GameState state = PlayingText(kChain);
    test::StillClock clock;
    GameFlow flow(state, clock);
    int noteSteps = 0;
    AskTwiceForEveryHint(state, flow, 100, noteSteps);
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    EXPECT_EQ(state.EmptyCount, 0);
    EXPECT_GE(noteSteps, 1);
}

// At other sizes the window's hints read the notes by board index, and asking twice follows
// each one through the flow to the end of the puzzle, its note steps included.
TEST(Assist, AskingTwiceForEveryHintFinishesPuzzlesOfOtherSizes) {
    const struct {
        int width, height;
        std::uint32_t seed;
    } cases[] = {{7, 5, 2}, {12, 12, 2}, {4, 31, 1}};
    int noteSteps = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GameState state;
        ResetGame(state, c.seed);
        test::StillClock clock;
        GameFlow flow(state, clock);
        flow.ChooseBoardSize(c.width, c.height, nullptr);
        ASSERT_EQ(state.board.width(), c.width);
        flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
        ASSERT_EQ(state.GamePhase, Phase::Playing);
        GameState solved = state;
        SolvePuzzle(solved);
        ASSERT_EQ(solved.StatusCode, Status::Solved);
        AskTwiceForEveryHint(state, flow, 2000, noteSteps);
        EXPECT_EQ(state.GamePhase, Phase::Solved);
        ForEveryFieldCell(state.board, [&](int x, int y, const Cell& cell) {
            EXPECT_EQ(PlacedDigit(cell.value()), PlacedDigit(solved.board.at(x, y).value()))
                << x << "," << y;
        });
    }
    EXPECT_GE(noteSteps, 1);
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
