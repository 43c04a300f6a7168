#include "play/play_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/puzzle_file.h"
#include "play/screen_layout.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

using namespace layout;
using test::kTwoByTwo;

class FixedClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override { return 1000 * 1000; }
};

// Three runs of three cells: across 6 (1 2 3), across 24 (7 8 9), down 12 (1 4 7) and so on.
constexpr std::string_view kThreeByThree =
    "# 12\\ 15\\ 18\\ # # # # # #\n"
    "\\6 . . . # # # # # #\n"
    "\\15 . . . # # # # # #\n"
    "\\24 . . . # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n"
    "# # # # # # # # # #\n";

// What the player sees of the game, besides the status line.
struct Seen {
    Board board;
    Notes notes;
    std::int16_t emptyCount;
    std::int32_t selected;
    tessarim::Setup mode;
    Phase phase;
    friend bool operator==(const Seen&, const Seen&) = default;
};

class PlaySessionTest : public ::testing::Test {
  protected:
    PlaySessionTest() { ResetGame(state, 7); }

    Outcome Key(tessarim::Key key, int digit = 0, std::int64_t ms = 0) {
        return session.Press({key, digit, ms}, nullptr);
    }
    Outcome Digit(int digit, std::int64_t ms = 0) { return Key(Key::Digit, digit, ms); }
    Outcome Note(int digit) { return Key(Key::Note, digit); }
    Outcome Press(Button button, int c, int r) {
        return flow.Press(button, CellLeft(c) + 12, CellTop(r) + 12, nullptr);
    }
    Outcome PressLower() { return flow.Press(Button::Left, 350, 135, nullptr); }
    Outcome PressUpper() { return flow.Press(Button::Left, 350, 135 - 50, nullptr); }
    // Moves the cursor by keys from wherever it is.
    void GoTo(int column, int row) {
        Key(Key::Home);
        while (session.cursor().row > row)
            Key(Key::Up);
        while (session.cursor().row < row)
            Key(Key::Down);
        for (int c = 1; c < column; ++c)
            Key(Key::Right);
    }

    void Manual(std::string_view text) {
        state.board = test::BoardFromText(text);
        state.SetupMode = tessarim::Setup::Manual;
        state.PuzzleReady = Readiness::Ready;
        state.GamePhase = Phase::Setup;
    }
    void Play(std::string_view text) {
        Manual(text);
        PressLower();
        ASSERT_EQ(state.GamePhase, Phase::Playing);
    }

    Seen Now() const {
        return {state.board,         session.notes(), state.EmptyCount,
                state.SelectedValue, state.SetupMode, state.GamePhase};
    }

    GameState state;
    FixedClock clock;
    GameFlow flow{state, clock};
    PlaySession session{state, flow};
};

const Repaint kAll{RepaintKind::InvalidateAll, {}};

std::vector<Repaint> RepaintsOf(const Outcome& outcome) {
    return {outcome.repaints.begin(), outcome.repaints.begin() + outcome.repaintCount};
}

bool Nothing(const Outcome& outcome) {
    return outcome.repaintCount == 0 && outcome.beep == Beep::None;
}

const std::vector<KeyPress> kEveryKey = {
    {Key::Digit, 0}, {Key::Digit, 1}, {Key::Digit, 4},  {Key::Digit, 9},
    {Key::Note, 1},  {Key::Note, 9},  {Key::Left},      {Key::Right},
    {Key::Up},       {Key::Down},     {Key::Home},      {Key::End},
    {Key::Erase},    {Key::Space},    {Key::AcrossSum}, {Key::DownSum},
};

// --- The key table ------------------------------------------------------------------------

TEST_F(PlaySessionTest, NoKeyActsWhereNoPressOnTheBoardActs) {
    const struct {
        const char* name;
        Phase phase;
        tessarim::Setup mode;
    } quiet[] = {{"set-up, Auto", Phase::Setup, tessarim::Setup::Auto},
                 {"answer shown", Phase::AnswerShown, tessarim::Setup::Manual},
                 {"solved", Phase::Solved, tessarim::Setup::Auto}};
    for (const auto& q : quiet) {
        SCOPED_TRACE(q.name);
        state.board = test::BoardFromText(kTwoByTwo);
        state.board.at(1, 1).value() = 21;
        state.GamePhase = q.phase;
        state.SetupMode = q.mode;
        const Seen before = Now();
        for (const KeyPress& key : kEveryKey) {
            EXPECT_TRUE(Nothing(session.Press(key, nullptr))) << static_cast<int>(key.key);
        }
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(session.cursor(), CursorCell{});
        EXPECT_FALSE(session.CursorShown());
        EXPECT_FALSE(session.CanUndo());
    }
}

TEST_F(PlaySessionTest, KeysOfTheOtherPhaseDoNothing) {
    // Playing: the sum keys; set-up: the notes.
    Play(kTwoByTwo);
    Key(Key::Right);  // the cursor shows: from now on a key that does nothing repaints nothing
    Seen before = Now();
    EXPECT_TRUE(Nothing(Key(Key::AcrossSum)));
    EXPECT_TRUE(Nothing(Key(Key::DownSum)));
    EXPECT_EQ(Now(), before);

    Manual(kTwoByTwo);
    session.Restart();
    before = Now();
    EXPECT_TRUE(Nothing(Note(3)));
    EXPECT_TRUE(Nothing(Key(Key::AcrossSum)));  // on an empty cell
    EXPECT_EQ(Now(), before);
}

TEST_F(PlaySessionTest, TheCursorMovesOneCellAndStopsAtTheEdge) {
    Play(kTwoByTwo);
    const Outcome first = Key(Key::Left);
    EXPECT_TRUE(session.CursorShown());
    EXPECT_EQ(session.cursor(), (CursorCell{1, 1}));
    ASSERT_EQ(first.repaintCount, 1);  // the cursor appears
    EXPECT_EQ(first.repaints[0].rect, SetupCellRect(1, 1));
    Key(Key::Up);
    EXPECT_EQ(session.cursor(), (CursorCell{1, 1}));
    const Outcome moved = Key(Key::Down);
    EXPECT_EQ(session.cursor(), (CursorCell{1, 2}));
    ASSERT_EQ(moved.repaintCount, 2);  // where it was and where it is
    EXPECT_EQ(moved.repaints[0].rect, SetupCellRect(1, 1));
    EXPECT_EQ(moved.repaints[1].rect, SetupCellRect(1, 2));
    Key(Key::End);
    EXPECT_EQ(session.cursor(), (CursorCell{9, 2}));
    Key(Key::Right);
    EXPECT_EQ(session.cursor(), (CursorCell{9, 2}));
    for (int i = 0; i < 12; ++i)
        Key(Key::Down);
    EXPECT_EQ(session.cursor(), (CursorCell{9, 9}));
    Key(Key::Home);
    EXPECT_EQ(session.cursor(), (CursorCell{1, 9}));
    // A press on a cell takes the cursor there.
    Press(Button::Right, 4, 5);
    EXPECT_EQ(session.cursor(), (CursorCell{4, 5}));
}

// The clue row and column hold the sums of the edge runs: the Manual set-up's cursor reaches
// them, and the keys edit their sums there; play keeps to the field.
TEST_F(PlaySessionTest, TheSetUpCursorReachesTheClueRowAndColumn) {
    Manual(kTwoByTwo);
    ClearBoard(state);
    session.Restart();
    Key(Key::Left);
    Key(Key::Left);
    EXPECT_EQ(session.cursor(), (CursorCell{0, 1}));
    Digit(7);
    Key(Key::AcrossSum);
    EXPECT_EQ(state.board.at(0, 1).acrossSum(), 7);
    Key(Key::Erase);
    EXPECT_EQ(state.board.at(0, 1).acrossSum(), 0);
    Key(Key::Erase);  // a frame cell without sums stays black
    EXPECT_TRUE(state.board.at(0, 1).isBlack());
    Key(Key::Right);
    Key(Key::Up);
    Key(Key::Up);
    EXPECT_EQ(session.cursor(), (CursorCell{1, 0}));
    Key(Key::DownSum);
    EXPECT_EQ(state.board.at(1, 0).downSum(), 7);
    Key(Key::Home);
    EXPECT_EQ(session.cursor(), (CursorCell{1, 0}));
    Press(Button::Left, 0, 4);  // a press on the frame takes the cursor there too
    EXPECT_EQ(session.cursor(), (CursorCell{0, 4}));

    // Play starts with the cursor in the field and keeps it there.
    PressLower();
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    Key(Key::Left);
    Key(Key::Up);
    EXPECT_EQ(session.cursor(), (CursorCell{1, 1}));
    Press(Button::Right, 0, 4);
    EXPECT_EQ(session.cursor(), (CursorCell{1, 1}));
}

TEST_F(PlaySessionTest, PlayingDigitKeysSelectAndEnterAsPressesWould) {
    Play(kTwoByTwo);
    GoTo(2, 1);
    const Outcome entered = Digit(2);
    EXPECT_EQ(state.SelectedValue, 2);
    EXPECT_EQ(state.board.at(2, 1).value(), 22);
    EXPECT_EQ(state.EmptyCount, 3);
    EXPECT_EQ(entered.beep, Beep::None);

    // A refused digit is still selected, beeps, and changes nothing on the board.
    Key(Key::Left);
    const Board board = state.board;
    EXPECT_EQ(Digit(2).beep, Beep::Refusal);
    EXPECT_EQ(state.board, board);
    EXPECT_EQ(state.EmptyCount, 3);
    // Occupied: refused too.
    Key(Key::Right);
    EXPECT_EQ(Digit(1).beep, Beep::Refusal);
    EXPECT_EQ(state.board.at(2, 1).value(), 22);

    // Delete, Backspace (both Erase), 0 and Space take the digit away.
    for (const KeyPress& erase :
         {KeyPress{Key::Erase}, KeyPress{Key::Digit, 0}, KeyPress{Key::Space}}) {
        Digit(2);
        ASSERT_EQ(state.board.at(2, 1).value(), 22);
        session.Press(erase, nullptr);
        EXPECT_EQ(state.board.at(2, 1).value(), 0);
        EXPECT_EQ(state.EmptyCount, 4);
    }
}

TEST_F(PlaySessionTest, TheKeysPlayAGameToItsEnd) {
    Play(kTwoByTwo);
    const int answer[2][2] = {{1, 2}, {3, 4}};
    Outcome last;
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            GoTo(c, r);
            last = Digit(answer[r - 1][c - 1]);
        }
    }
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    EXPECT_EQ(state.StatusCode, Status::Congratulations);
    EXPECT_EQ(last.beep, Beep::GameEnd);
    EXPECT_FALSE(session.CanUndo());  // the game-ending digit opens a phase with no history
    EXPECT_TRUE(Nothing(session.Undo()));
    EXPECT_EQ(state.board.at(2, 2).value(), 24);
}

TEST_F(PlaySessionTest, SetUpKeysEditTheBoardAsPressesWould) {
    Manual(kTwoByTwo);
    ClearBoard(state);
    session.Restart();
    GoTo(2, 2);
    Key(Key::Space);
    EXPECT_TRUE(state.board.at(2, 2).isBlack());
    EXPECT_TRUE(Nothing(Key(Key::Space)));  // already black

    // A sum of two digits typed within a second; the second digit after a second starts
    // a new number.
    Digit(1, 10'000);
    Digit(2, 10'900);
    EXPECT_EQ(state.SelectedValue, 12);
    Digit(1, 20'000);
    Digit(2, 21'500);  // 1 and 2 alone are no sums
    EXPECT_EQ(state.SelectedValue, 12);
    Digit(4, 30'000);
    EXPECT_EQ(state.SelectedValue, 4);
    Digit(5, 30'100);
    EXPECT_EQ(state.SelectedValue, 45);
    Digit(5, 40'000);
    Digit(0, 40'100);  // 50 is too large; 0 alone no sum
    EXPECT_EQ(state.SelectedValue, 5);
    Digit(1, 50'000);
    Digit(7, 50'300);
    EXPECT_EQ(state.SelectedValue, 17);

    Key(Key::AcrossSum);
    EXPECT_EQ(state.board.at(2, 2).acrossSum(), 17);
    Digit(9, 60'000);
    Key(Key::AcrossSum);  // a typed sum takes the place of the one there
    EXPECT_EQ(state.board.at(2, 2).acrossSum(), 9);
    Key(Key::DownSum);
    EXPECT_EQ(state.board.at(2, 2).downSum(), 9);

    // Erase: the across sum, then the down sum, then the cell.
    Key(Key::Erase);
    EXPECT_EQ(state.board.at(2, 2).acrossSum(), 0);
    EXPECT_EQ(state.board.at(2, 2).downSum(), 9);
    Key(Key::Erase);
    EXPECT_EQ(state.board.at(2, 2).downSum(), 0);
    EXPECT_TRUE(state.board.at(2, 2).isBlack());
    Key(Key::Erase);
    EXPECT_EQ(state.board.at(2, 2).value(), 0);
    EXPECT_TRUE(Nothing(Key(Key::Erase)));  // a white cell

    // A sum needs an empty neighbour; digits on a white cell select nothing.
    GoTo(9, 3);
    Key(Key::Space);
    Digit(8);
    Key(Key::AcrossSum);  // the wall is to its right
    EXPECT_EQ(state.board.at(9, 3).acrossSum(), 0);
    Key(Key::Left);
    Digit(6);
    EXPECT_EQ(state.SelectedValue, 8);

    // A cell with a digit refuses, as a press does.
    state.board.at(5, 5).value() = 23;
    GoTo(5, 5);
    EXPECT_EQ(Key(Key::Space).beep, Beep::Refusal);
    EXPECT_EQ(state.board.at(5, 5).value(), 23);
}

TEST_F(PlaySessionTest, AKeyIsTheMoveItNamesAppliedAtTheCursor) {
    // Two copies of one game: keys on one, the moves they name on the other, each through
    // the apply step. Every step leaves the same state, notes and history and asks for the
    // same repaints, beep and flash.
    GameState other;
    GameFlow moves{other, clock};
    const auto same = [&](const Outcome& byKey, const Outcome& byMove) {
        EXPECT_EQ(RepaintsOf(byKey), RepaintsOf(byMove));
        EXPECT_EQ(byKey.beep, byMove.beep);
        EXPECT_EQ(byKey.refused, byMove.refused);
        EXPECT_EQ(EncodePuzzleFile(state), EncodePuzzleFile(other));
        EXPECT_EQ(state.EmptyCount, other.EmptyCount);
        EXPECT_EQ(session.notes(), moves.notes());
        EXPECT_EQ(session.CanUndo(), moves.CanUndo());
    };
    const auto at = [](MoveKind kind, int value = 0, Half half = Half::Neither) {
        return Move::At(kind, 2, 1, value, half);
    };
    const struct {
        const char* name;
        KeyPress key;
        std::vector<Move> named;
    } playing[] =
        {
            {"a note", {Key::Note, 3}, {at(MoveKind::ToggleNote, 3)}},
            {"a digit, selected too",
             {Key::Digit, 2},
             {Move::Of(MoveKind::ChooseDigit, 2), at(MoveKind::PlaceDigit, 2)}},
            {"a refused digit",
             {Key::Digit, 2},
             {Move::Of(MoveKind::ChooseDigit, 2), at(MoveKind::PlaceDigit, 2)}},
            {"0 takes it away", {Key::Digit, 0}, {at(MoveKind::ClearDigit)}},
            {"a digit the runs refuse",
             {Key::Digit, 9},
             {Move::Of(MoveKind::ChooseDigit, 9), at(MoveKind::PlaceDigit, 9)}},
        },
      setup[] = {
          {"space blackens", {Key::Space}, {at(MoveKind::MarkCell)}},
          {"a digit chooses a sum", {Key::Digit, 7, 0}, {Move::Of(MoveKind::ChooseSum, 7)}},
          {"the down sum", {Key::DownSum}, {at(MoveKind::MarkCell, 0, Half::Down)}},
          {"erase takes the sum", {Key::Erase}, {at(MoveKind::EraseCell, 0, Half::Down)}},
          {"erase then the cell", {Key::Erase}, {at(MoveKind::EraseCell)}},
      };
    for (const bool inPlay : {true, false}) {
        Manual(kThreeByThree);
        if (inPlay) PressLower();
        session.Restart();
        other = state;
        moves.Restart();
        GoTo(2, 1);
        Outcome ignored;
        moves.UseCursor(ignored);
        moves.PlaceCursor({2, 1}, ignored);
        for (const auto& step : inPlay ? std::span(playing) : std::span(setup)) {
            SCOPED_TRACE(step.name);
            const Outcome byKey = session.Press(step.key, nullptr);
            Outcome byMove;
            for (const Move& move : step.named)
                moves.Apply(move, nullptr, byMove);
            same(byKey, byMove);
        }
    }
}

// --- Notes --------------------------------------------------------------------------------

TEST_F(PlaySessionTest, NotesToggleHideUnderADigitAndGiveWayAlongTheRuns) {
    Play(kThreeByThree);
    Note(1);
    Note(2);
    Note(2);
    Note(3);
    EXPECT_EQ(session.notes().at(1, 1), DigitBit(1) | DigitBit(3));

    // Under a digit they wait; they come back when it goes.
    Digit(3);
    EXPECT_EQ(state.board.at(1, 1).value(), 23);
    EXPECT_TRUE(Nothing(Note(5)));  // no notes on a cell with a digit
    Key(Key::Erase);
    EXPECT_EQ(session.notes().at(1, 1), DigitBit(1) | DigitBit(3));

    // A placed digit leaves the notes of its runs, not those of other cells.
    for (const auto& [c, r] : {std::pair{2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 2}}) {
        GoTo(c, r);
        Note(3);
    }
    GoTo(1, 1);
    const Outcome placed = Digit(3);
    EXPECT_EQ(session.notes().at(2, 1), 0);
    EXPECT_EQ(session.notes().at(3, 1), 0);
    EXPECT_EQ(session.notes().at(1, 2), 0);
    EXPECT_EQ(session.notes().at(1, 3), 0);
    EXPECT_EQ(session.notes().at(2, 2), DigitBit(3));
    EXPECT_EQ(session.notes().at(1, 1), DigitBit(1) | DigitBit(3));
    EXPECT_GE(placed.repaintCount, 3);  // the palette, the cell, the cells that lost a note

    // The mouse: a middle press toggles the selected digit; a Ctrl+left press on a cell
    // that is not empty is a left press.
    state.SelectedValue = 7;
    session.NotePress(CellLeft(3) + 12, CellTop(3) + 12, false, nullptr);
    EXPECT_EQ(session.notes().at(3, 3), DigitBit(7));
    session.NotePress(CellLeft(3) + 12, CellTop(3) + 12, true, nullptr);
    EXPECT_EQ(session.notes().at(3, 3), 0);
    EXPECT_EQ(session.NotePress(CellLeft(1) + 12, CellTop(1) + 12, true, nullptr).beep,
              Beep::Refusal);
    EXPECT_TRUE(Nothing(session.NotePress(CellLeft(1) + 12, CellTop(1) + 12, false, nullptr)));
}

// Setting a cell's notes replaces them, on an empty cell of the field while playing only.
TEST_F(PlaySessionTest, SettingACellsNotesReplacesThemOnAnEmptyCellOnly) {
    Play(kThreeByThree);
    GoTo(2, 2);
    Note(1);
    const DigitSet set = DigitBit(4) | DigitBit(6);
    flow.Apply(Move::At(MoveKind::SetNotes, 2, 2, set), nullptr);
    EXPECT_EQ(session.notes().at(2, 2), set);
    Digit(5);
    ASSERT_EQ(state.board.at(2, 2).value(), 25);
    const Seen before = Now();
    const struct {
        const char* what;
        Move move;
    } refused[] = {
        {"a cell with a digit", Move::At(MoveKind::SetNotes, 2, 2, DigitBit(7))},
        {"a clue cell", Move::At(MoveKind::SetNotes, 0, 1, DigitBit(7))},
        {"outside the field", Move::At(MoveKind::SetNotes, 10, 1, DigitBit(7))},
        {"no digit's bit", Move::At(MoveKind::SetNotes, 1, 1, 1)},
        {"past 9", Move::At(MoveKind::SetNotes, 1, 1, 1 << 10)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Nothing(flow.Apply(c.move, nullptr)));
        EXPECT_EQ(Now(), before);
    }
    flow.Apply(Move::At(MoveKind::SetNotes, 1, 1, 0), nullptr);  // nothing to clear: no step
    session.Undo();
    EXPECT_EQ(state.board.at(2, 2).value(), 0);  // the digit's step, not another
    state.GamePhase = Phase::AnswerShown;
    flow.Apply(Move::At(MoveKind::SetNotes, 1, 1, DigitBit(2)), nullptr);
    EXPECT_EQ(session.notes().at(1, 1), 0);
}

TEST_F(PlaySessionTest, FillPutsWhatFitsBothRunsAndClearTakesAll) {
    Play(kThreeByThree);
    EXPECT_TRUE(session.CanFillNotes());
    EXPECT_FALSE(session.CanClearNotes());
    state.board.at(1, 1).value() = 21;
    --state.EmptyCount;
    session.FillNotes();
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y) {
            const DigitSet expected =
                state.board.at(x, y).value() == 0 ? FittingDigits(state.board, x, y) : 0;
            EXPECT_EQ(session.notes().at(x, y), expected) << x << ", " << y;
        }
    }
    // Across 6 with a 1: 2 and 3; down 15 in three: 2..9 but not 1.
    EXPECT_EQ(session.notes().at(2, 1), DigitBit(2) | DigitBit(3));
    EXPECT_TRUE(session.CanClearNotes());
    session.ClearNotes();
    EXPECT_TRUE(session.notes().Empty());
    Manual(kThreeByThree);
    EXPECT_FALSE(session.CanFillNotes());
    EXPECT_TRUE(Nothing(session.FillNotes()));
}

// --- Undo and redo ------------------------------------------------------------------------

// Runs the steps, remembering what the game looked like before each and after the last; then
// walks back to the start and forth to the end, comparing at every step.
void WalkBackAndForth(PlaySession& session,
                      const std::vector<std::pair<const char*, std::function<void()>>>& steps,
                      const std::function<Seen()>& now) {
    std::vector<Seen> seen{now()};
    for (const auto& [name, step] : steps) {
        step();
        ASSERT_NE(now(), seen.back()) << name << " changed nothing";
        seen.push_back(now());
    }
    for (std::size_t i = steps.size(); i > 0; --i) {
        ASSERT_TRUE(session.CanUndo()) << steps[i - 1].first;
        session.Undo();
        Seen expected = seen[i - 1];
        expected.selected = now().selected;  // the palette is no part of a step
        EXPECT_EQ(now(), expected) << "undo of " << steps[i - 1].first;
    }
    EXPECT_FALSE(session.CanUndo());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(session.CanRedo()) << steps[i].first;
        session.Redo();
        Seen expected = seen[i + 1];
        expected.selected = now().selected;
        EXPECT_EQ(now(), expected) << "redo of " << steps[i].first;
    }
    EXPECT_FALSE(session.CanRedo());
}

TEST_F(PlaySessionTest, UndoAndRedoWalkEveryKindOfPlayingStep) {
    Play(kThreeByThree);
    WalkBackAndForth(
        session,
        {
            {"a digit by key", [&] { Digit(1); }},
            {"a note by key",
             [&] {
                 GoTo(2, 2);
                 Note(5);
             }},
            {"a note by the mouse",
             [&] {
                 state.SelectedValue = 8;
                 session.NotePress(CellLeft(3) + 5, CellTop(3) + 5, false, nullptr);
             }},
            {"notes filled", [&] { session.FillNotes(); }},
            {"a cell's notes set, as a hint sets them",
             [&] {
                 flow.Apply(Move::At(MoveKind::SetNotes, 3, 2, DigitBit(4) | DigitBit(6)), nullptr);
             }},
            {"a digit by the mouse, taking notes away",
             [&] {
                 state.SelectedValue = 2;
                 Press(Button::Left, 2, 1);
             }},
            {"a digit taken away", [&] { Press(Button::Right, 1, 1); }},
            {"notes cleared", [&] { session.ClearNotes(); }},
        },
        [&] { return Now(); });
    // The board's bytes and the count agree at the end.
    EXPECT_EQ(state.EmptyCount, CountEmptyCells(state.board));
}

TEST_F(PlaySessionTest, UndoAndRedoWalkEveryKindOfSetUpStep) {
    state.SetupMode = tessarim::Setup::Auto;
    state.PuzzleReady = Readiness::Ready;
    WalkBackAndForth(
        session,
        {
            {"a paste",
             [&] {
                 Result result;
                 session.Paste(kThreeByThree, result);
                 ASSERT_TRUE(result) << result.message;
             }},
            {"a cell made black",
             [&] {
                 GoTo(2, 2);
                 Key(Key::Space);
             }},
            {"an across sum",
             [&] {
                 Digit(9);
                 Key(Key::AcrossSum);
             }},
            {"a down sum by the mouse",
             [&] { flow.Press(Button::Left, CellLeft(2) + 4, CellTop(2) + 20, nullptr); }},
            {"the across sum cleared by key", [&] { Key(Key::Erase); }},
            {"the down sum cleared by the mouse", [&] { Press(Button::Right, 2, 2); }},
            {"a cell made white by key", [&] { Key(Key::Erase); }},
        },
        [&] { return Now(); });
}

TEST_F(PlaySessionTest, ANewChangeAfterAnUndoDropsTheRedoSteps) {
    Play(kThreeByThree);
    Digit(1);
    Key(Key::Right);
    Digit(2);
    session.Undo();
    EXPECT_TRUE(session.CanRedo());
    Note(4);
    EXPECT_FALSE(session.CanRedo());
    session.Undo();
    session.Undo();
    EXPECT_EQ(state.board, test::BoardFromText(kThreeByThree));
    EXPECT_EQ(state.EmptyCount, 9);
    EXPECT_FALSE(session.CanUndo());
}

TEST_F(PlaySessionTest, RefusedAndIdlePressesAreNoSteps) {
    Play(kTwoByTwo);
    Digit(9);                    // refused: no run of the block takes a 9
    Press(Button::Right, 2, 2);  // nothing to take away
    Press(Button::Left, 5, 5);   // a black cell
    EXPECT_FALSE(session.CanUndo());
    GoTo(1, 1);
    Digit(1);
    Digit(1);  // refused: occupied
    session.Undo();
    EXPECT_EQ(state.board.at(1, 1).value(), 0);
    EXPECT_FALSE(session.CanUndo());
}

TEST_F(PlaySessionTest, TheHistoryStartsAfreshAtEveryOtherPhaseChangeAndNewBoard) {
    const test::TempDir dir;
    const std::filesystem::path saved = dir / "game.sum";
    {
        GameState other = test::StateWithBoard(kTwoByTwo);
        other.PuzzleReady = Readiness::Ready;
        ASSERT_TRUE(WritePuzzleFile(other, saved));
    }
    // Each case: the game is brought to the phase named, a step and a note are made where
    // the phase allows them, then the action.
    const struct {
        const char* name;
        Phase phase;
        std::function<void()> action;
    } cases[] = {
        {"start play", Phase::Setup, [&] { PressLower(); }},
        {"clear the board", Phase::Setup, [&] { PressUpper(); }},
        {"the mode switch", Phase::Setup, [&] { flow.Press(Button::Left, 330, 30, nullptr); }},
        {"the Auto command", Phase::Playing, [&] { flow.SetupAuto(); }},
        {"the Manual command", Phase::Playing, [&] { flow.SetupManual(); }},
        {"a load", Phase::Playing,
         [&] {
             Result result;
             flow.Load(saved, result);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Manual(kThreeByThree);
        session.Restart();
        if (c.phase == Phase::Playing) {
            PressLower();
            Digit(1);
            GoTo(3, 3);
            Note(4);
        } else {
            GoTo(2, 2);
            Key(Key::Space);
        }
        ASSERT_TRUE(session.CanUndo());
        c.action();
        EXPECT_FALSE(session.CanUndo());
        EXPECT_FALSE(session.CanRedo());
        EXPECT_TRUE(session.notes().Empty());
        EXPECT_EQ(session.cursor(), CursorCell{});
    }

    // A command that changes nothing keeps the history.
    Play(kThreeByThree);
    Digit(1);
    flow.SoundOff();
    EXPECT_TRUE(session.CanUndo());
}

// The whole game as undo must bring it back: what the player sees, and the puzzle's rating.
struct WholeGame {
    Seen seen;
    std::int16_t trials;
    Readiness ready;
    friend bool operator==(const WholeGame&, const WholeGame&) = default;
};

TEST_F(PlaySessionTest, ANewPuzzleTheAnswerAndPlayAgainEachUndoInOneStep) {
    const auto whole = [&] { return WholeGame{Now(), state.TrialCount, state.PuzzleReady}; };
    // Each case: a game in play with a digit and a note, brought to where the action starts.
    const struct {
        const char* name;
        tessarim::Setup mode;
        std::function<void()> before;  // from play
        std::function<void()> action;
        Phase after;
    } cases[] = {
        {"show the answer", tessarim::Setup::Manual, [] {}, [&] { PressLower(); },
         Phase::AnswerShown},
        {"a new puzzle, made", tessarim::Setup::Auto, [] {}, [&] { PressUpper(); }, Phase::Setup},
        {"a new puzzle, Manual", tessarim::Setup::Manual, [] {}, [&] { PressUpper(); },
         Phase::Setup},
        {"another puzzle made in the set-up", tessarim::Setup::Auto, [&] { PressUpper(); },
         [&] { PressUpper(); }, Phase::Setup},
        {"play again after the answer", tessarim::Setup::Manual, [&] { PressLower(); },
         [&] { PressLower(); }, Phase::Playing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGame(state, 7);
        session.Restart();
        state.SetupMode = c.mode;
        if (c.mode == tessarim::Setup::Auto) {
            PressUpper();  // a puzzle from seed 7
        } else {
            Manual(kThreeByThree);
        }
        PressLower();
        ASSERT_EQ(state.GamePhase, Phase::Playing);
        const WholeGame started = whole();
        session.FillNotes();
        ASSERT_FALSE(session.notes().Empty());
        c.before();
        const WholeGame was = whole();
        c.action();
        ASSERT_EQ(state.GamePhase, c.after);
        ASSERT_NE(whole(), was);
        const WholeGame is = whole();

        ASSERT_TRUE(session.CanUndo());
        const Outcome undone = session.Undo();
        EXPECT_EQ(whole(), was);
        EXPECT_EQ(RepaintsOf(undone), std::vector{kAll});
        ASSERT_TRUE(session.CanRedo());
        session.Redo();
        EXPECT_EQ(whole(), is);
        // The steps before it walk back to the start of play.
        while (session.CanUndo())
            session.Undo();
        EXPECT_EQ(whole(), started);
    }
}

TEST_F(PlaySessionTest, TheGameEndingDigitThenPlayAgainUndoesToTheSolvedBoard) {
    Play(kTwoByTwo);
    const int answer[2][2] = {{1, 2}, {3, 4}};
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            GoTo(c, r);
            Digit(answer[r - 1][c - 1]);
        }
    }
    ASSERT_EQ(state.GamePhase, Phase::Solved);
    const Board solved = state.board;
    PressLower();  // やり直す
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_EQ(state.EmptyCount, 4);
    session.Undo();
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    EXPECT_EQ(state.board, solved);
    EXPECT_EQ(state.EmptyCount, 0);
    EXPECT_FALSE(session.CanUndo());  // nothing before the end of the game
}

// --- Copy and paste -----------------------------------------------------------------------

TEST_F(PlaySessionTest, CopyIsTheBoardsTextWithThePlayersDigits) {
    Play(kTwoByTwo);
    Digit(1);
    const std::string text = session.CopyText();
    EXPECT_EQ(text, FormatBoard(state.board));
    EXPECT_NE(text.find("\\3 1 ."), std::string::npos) << text;
}

TEST_F(PlaySessionTest, PasteMakesAManualPuzzleOfCluesAndBlackCells) {
    state.SetupMode = tessarim::Setup::Auto;
    state.PuzzleReady = Readiness::Reset;
    std::string text(kTwoByTwo);
    text.replace(text.find("\\3 . ."), 6, "\\3 1 .");  // a digit: left out
    Result result;
    const Outcome outcome = session.Paste(text, result);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(state.board, test::BoardFromText(kTwoByTwo));
    EXPECT_EQ(state.SetupMode, tessarim::Setup::Manual);
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    ASSERT_EQ(outcome.repaintCount, 1);
    EXPECT_EQ(outcome.repaints[0].kind, RepaintKind::InvalidateAll);
    // One step: undone, the Auto board is back.
    session.Undo();
    EXPECT_EQ(state.SetupMode, tessarim::Setup::Auto);
    EXPECT_EQ(state.PuzzleReady, Readiness::Reset);
}

TEST_F(PlaySessionTest, TextThatDoesNotParseChangesNothing) {
    Manual(kTwoByTwo);
    const Seen before = Now();
    const struct {
        std::string text;
        std::string says;
    } bad[] = {
        {"", "expected 10 lines"},
        {std::string(kTwoByTwo).replace(std::string(kTwoByTwo).find("\\7"), 2, "x7"),
         "line 3, token 1"},
        {std::string(kTwoByTwo).replace(0, 1, "."), "line 1, token 1"},
    };
    for (const auto& b : bad) {
        Result result;
        EXPECT_TRUE(Nothing(session.Paste(b.text, result)));
        EXPECT_FALSE(result);
        EXPECT_NE(result.message.find(b.says), std::string::npos) << result.message;
        EXPECT_EQ(Now(), before);
        EXPECT_FALSE(session.CanUndo());
    }
    // Outside set-up the command is off.
    PressLower();
    EXPECT_FALSE(session.CanPaste());
    Result result;
    const Seen playing = Now();
    EXPECT_TRUE(Nothing(session.Paste(kThreeByThree, result)));
    EXPECT_FALSE(result);
    EXPECT_EQ(Now(), playing);
}

}  // namespace
}  // namespace tessarim
