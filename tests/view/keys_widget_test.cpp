// The keys, the notes and the edit commands through the real view: key events, pixels read
// back from its window, the clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <vector>

#include "play/command_ids.h"
#include "screen_checks.h"
#include "solver/solver.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/settle.h"
#include "view/edit_dialogs.h"
#include "view/key_input.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

// Opaque pure blue as a QRgb (0xAARRGGBB). Pixels read from a Format_RGB32 image come back with
// alpha 0xFF, so the two compare equal directly.
constexpr QRgb kCursorBlue = 0xFF0000FF;

// Takes the place of the message shown when a paste fails. It opens nothing, so no modal dialog
// can block the test, and it keeps the reasons in order for the test to read.
class RecordingEditDialogs final : public EditDialogs {
  public:
    void ShowPasteFailure(QWidget* /*owner*/, const QString& reason) override {
        failures.push_back(reason);
    }
    std::vector<QString> failures;
};

using test::Settle;

// A shown view with its real state, and recording or scripted services behind it. Tests act
// through Type, Click and Command, then look at `state`, the recorded calls, or the pixels that
// Shown reads back.
class KeysTest : public ::testing::Test {
  protected:
    KeysTest()
        : settings_(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat),
          recent(settings_),
          view(state, clock, LoadSpriteSheet(), {&beeper, &files, &printing, &recent, &edits}) {
        ResetGame(state, 3);
        // The fixed click points and pixel areas in the tests hold for this size of window.
        view.resize(430, 381);
        view.show();
        // gtest's ASSERT macros cannot be used in a constructor, so a window that does not come up
        // is recorded as a failure and the test still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        Settle();
    }

    // Reads what is on the screen instead of asking the widget to draw itself again, so an area
    // the view forgot to repaint shows its old pixels and fails the comparison. Settling first
    // lets pending repaints happen.
    QImage Shown() {
        Settle();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The key goes straight to the view, whether or not its window has the keyboard focus.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view, key, modifiers);
    }
    void Click(QPoint at) { QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at); }

    // A puzzle on the board, in play.
    void Play(std::string_view text) {
        // The board is put into the state behind the view's back, but the game is started with the
        // real button, so the change of phase takes the view's own path. A failing ASSERT leaves
        // only this helper; the calling test goes on.
        state.board = BoardFromText(text);
        state.SetupMode = Setup::Manual;
        state.PuzzleReady = Readiness::Ready;
        Click({350, 135});
        ASSERT_EQ(state.GamePhase, Phase::Playing);
    }

    // An id without an action fails the test besides reading as disabled, so an EXPECT_FALSE on it
    // cannot pass unnoticed.
    bool Enabled(int id) {
        const QAction* action = view.CommandAction(id);
        EXPECT_NE(action, nullptr) << std::hex << id;
        return action && action->isEnabled();
    }

    // The order of the members matters: the settings file lies in `dir`, `recent` is built on
    // `settings_`, and the view gets pointers to the services above it. Declared last, the view is
    // built after all of them and destroyed before them.
    TempDir dir;
    GameState state;
    test::StillClock clock;  // no generation ends by the time
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    RecordingEditDialogs edits;
    QSettings settings_;
    RecentFiles recent;
    CTessarimView view;
};

TEST(TranslateKey, DigitsNotesMovesAndWhatIsLeftToTheMenu) {
    // The scan code stands for the key's place on the keyboard. The time, 1234, is passed
    // separately, and `is` checks that it arrives in the key press.
    const auto key = [](int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0) {
        const QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, scanCode, 0, 0);
        return TranslateKey(event, 1234);
    };
    // An empty result is no match. With `digit` left at 0, the key press must carry 0 too, so a
    // move or an erase with a stray digit fails.
    const auto is = [](const std::optional<KeyPress>& press, Key expected, int digit = 0) {
        return press && press->key == expected && press->digit == digit &&
               press->milliseconds == 1234;
    };
    EXPECT_TRUE(is(key(Qt::Key_7, Qt::NoModifier), Key::Digit, 7));
    EXPECT_TRUE(is(key(Qt::Key_7, Qt::KeypadModifier), Key::Digit, 7));
    EXPECT_TRUE(is(key(Qt::Key_0, Qt::NoModifier), Key::Digit, 0));
    EXPECT_TRUE(is(key(Qt::Key_7, Qt::ShiftModifier), Key::Note, 7));
    // Shift with the digit row names the symbol above the digit; the key's place tells it.
    EXPECT_TRUE(is(key(Qt::Key_Exclam, Qt::ShiftModifier, 10), Key::Note, 1));
    // In both cases the scan code is 9 more than the digit: 10 gives 1 and 18 gives 9.
    EXPECT_TRUE(is(key(Qt::Key_ParenLeft, Qt::ShiftModifier, 18), Key::Note, 9));
    // The same place without Shift gives nothing, so the scan code alone does not make a digit.
    EXPECT_FALSE(key(Qt::Key_ParenLeft, Qt::NoModifier, 18));
    EXPECT_TRUE(is(key(Qt::Key_Left, Qt::NoModifier), Key::Left));
    EXPECT_TRUE(is(key(Qt::Key_End, Qt::KeypadModifier), Key::End));
    EXPECT_TRUE(is(key(Qt::Key_Backspace, Qt::NoModifier), Key::Erase));
    EXPECT_TRUE(is(key(Qt::Key_Delete, Qt::NoModifier), Key::Erase));
    EXPECT_TRUE(is(key(Qt::Key_Space, Qt::NoModifier), Key::Space));
    EXPECT_TRUE(is(key(Qt::Key_A, Qt::NoModifier), Key::AcrossSum));
    // Shift makes a note of a digit key but leaves the meaning of D as it is.
    EXPECT_TRUE(is(key(Qt::Key_D, Qt::ShiftModifier), Key::DownSum));
    // The menu's shortcuts, and keys the game does not know.
    EXPECT_FALSE(key(Qt::Key_Z, Qt::ControlModifier));
    // A digit key is refused as well once Ctrl is held, though the plain key is one the game
    // knows.
    EXPECT_FALSE(key(Qt::Key_1, Qt::ControlModifier));
    EXPECT_FALSE(key(Qt::Key_Backspace, Qt::AltModifier));
    EXPECT_FALSE(key(Qt::Key_X, Qt::NoModifier));
    EXPECT_FALSE(key(Qt::Key_Tab, Qt::NoModifier));
}

// The other tests send their keys directly to the view and would pass without this. A player's
// keys arrive only if the view can take the focus, here by Tab or by a click.
TEST_F(KeysTest, TheViewTakesTheKeyboardFocus) {
    EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
}

// A generated puzzle, made and started with the buttons, then played with the keys alone:
// the arrows walk every row, the digit keys put in the answer.
TEST_F(KeysTest, AGeneratedGamePlayedToTheEndWithTheKeyboard) {
    Click({350, 85});   // 問題を選ぶ
    Click({350, 135});  // 問題を解く
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    // The solver fills in a copy, so the game being played stays unsolved and the copy's cells
    // serve as the answer.
    GameState answer = state;
    SolvePuzzle(answer);
    ASSERT_EQ(answer.StatusCode, Status::Solved);
    const QImage before = Shown();
    EXPECT_FALSE(AnyOf(before, QRect(30, 50, 241, 241), kCursorBlue));  // no key used yet

    for (int y = 1; y <= 9; ++y) {
        // Home starts each row at its first column, whatever the last Right of the row before did
        // at the edge.
        Type(Qt::Key_Home);
        for (int x = 1; x <= 9; ++x) {
            if (!state.board.at(x, y).isBlack()) {
                // A solved cell holds kDigitBase plus its digit. Qt's codes for the digit keys are
                // consecutive, so a 7 becomes Key_0 + 7, which is Key_7.
                const int digit = answer.board.at(x, y).value() - kDigitBase;
                Type(static_cast<Qt::Key>(Qt::Key_0 + digit));
            }
            Type(Qt::Key_Right);
        }
        Type(Qt::Key_Down);
    }
    // At least one Right and one Down follow the digit that ends the game, and they must not
    // disturb the solved phase.
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(state.board.at(x, y).value(), answer.board.at(x, y).value()) << x << y;
    }
    // The whole list is compared: one sound for the end of the game, and so no refusal of any
    // digit on the way.
    EXPECT_EQ(beeper.sounds, std::vector<Beep>{Beep::GameEnd});
    const QImage shown = Shown();
    EXPECT_TRUE(Shows(shown, {10, 5}, kBannerSolvedSrc));
    EXPECT_EQ(shown.pixel(0, 0), rgb::kPink);
}

TEST_F(KeysTest, TheCursorIsABlueFrameOnceAKeyIsUsed) {
    Play(kTwoByTwo);
    EXPECT_FALSE(AnyOf(Shown(), QRect(30, 50, 241, 241), kCursorBlue));
    // The first key both shows the cursor and moves it, from its hidden place at (1, 1) to (2, 1).
    Type(Qt::Key_Right);
    const QImage shown = Shown();
    const QRect frame(Px(2), Py(1), 25, 25);
    EXPECT_TRUE(AllOf(shown, QRect(frame.left(), frame.top(), 25, 2), kCursorBlue));
    // QRect::bottom() is top + 24 for a height of 25, so starting at bottom() - 1 covers rows top
    // + 23 and top + 24, the last two of the cell. The right edge works the same way.
    EXPECT_TRUE(AllOf(shown, QRect(frame.left(), frame.bottom() - 1, 25, 2), kCursorBlue));
    EXPECT_TRUE(AllOf(shown, QRect(frame.left(), frame.top(), 2, 25), kCursorBlue));
    EXPECT_TRUE(AllOf(shown, QRect(frame.right() - 1, frame.top(), 2, 25), kCursorBlue));
    // A frame 2 pixels thick leaves 25 - 2 - 2 = 21 pixels each way, where the cell must look as
    // it did.
    EXPECT_TRUE(Shows(shown, {Px(2), Py(1)}, kEmptySrc, QRect(2, 2, 21, 21)));
    // Where it was, the cell is as before.
    EXPECT_TRUE(Shows(shown, {Px(1), Py(1)}, kEmptySrc, kInterior));
    // A press moves it.
    Click({Px(1) + 12, Py(2) + 12});
    EXPECT_TRUE(AllOf(Shown(), QRect(Px(1), Py(2), 25, 2), kCursorBlue));
    EXPECT_FALSE(AnyOf(Shown(), QRect(Px(2) + 2, Py(1), 21, 2), kCursorBlue));
}

// On the hinted cell the cursor keeps its blue frame and the hint its orange one inside it.
TEST_F(KeysTest, TheCursorAndTheHintFrameShowTogetherOnOneCell) {
    constexpr QRgb kHintOrange = 0xFFFF8000;
    Play(kTwoByTwo);
    Command(view, ID_HINT);
    QPoint hinted;
    for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y) {
            // The hint picks its own cell, so the test searches for it. The orange frame starts 2
            // pixels in, clear of the cursor's blue one.
            if (AllOf(Shown(), QRect(Px(x) + 2, Py(y) + 2, 21, 2), kHintOrange)) hinted = {x, y};
        }
    }
    // A default QPoint is (0, 0), which the search cannot yield since it starts at 1, so it stands
    // for "not found".
    ASSERT_NE(hinted, QPoint()) << "no cell shows the hint's frame";
    Type(Qt::Key_Home);  // the cursor appears on the first row's first cell
    for (int x = 1; x < hinted.x(); ++x)
        Type(Qt::Key_Right);
    for (int y = 1; y < hinted.y(); ++y)
        Type(Qt::Key_Down);
    const QImage shown = Shown();
    const QRect cell(Px(hinted.x()), Py(hinted.y()), 25, 25);
    EXPECT_TRUE(AllOf(shown, QRect(cell.left(), cell.top(), 25, 2), kCursorBlue));
    EXPECT_TRUE(AllOf(shown, QRect(cell.left(), cell.top(), 2, 25), kCursorBlue));
    EXPECT_TRUE(AllOf(shown, QRect(cell.left() + 2, cell.top() + 2, 21, 2), kHintOrange));
    // bottom() - 3 is top + 21, so this covers rows top + 21 and top + 22, directly above the
    // cursor's two rows.
    EXPECT_TRUE(AllOf(shown, QRect(cell.left() + 2, cell.bottom() - 3, 21, 2), kHintOrange));
}

TEST_F(KeysTest, TheCombinationsPanelFollowsTheCursor) {
    Command(view, ID_SHOW_COMBINATIONS);
    Play(kTwoByTwo);  // the runs through (1, 1) and (2, 1) differ in their down sums
    const QRect panel(302, 152, 96, 136);
    Type(Qt::Key_Right);
    const QImage second = Shown().copy(panel);
    Type(Qt::Key_Left);
    const QImage first = Shown().copy(panel);
    // The two cells must give different pictures, or the equalities below would hold even for a
    // panel that never changes.
    EXPECT_NE(first, second);
    Type(Qt::Key_Right);
    EXPECT_EQ(Shown().copy(panel), second);
    // What the panel shows is the cell's own, however the view got there.
    view.update();
    EXPECT_EQ(Shown().copy(panel), second);
}

TEST_F(KeysTest, NotesShowAsTheAnswersCandidateMarks) {
    Play(kTwoByTwo);
    Type(Qt::Key_2, Qt::ShiftModifier);
    Type(Qt::Key_5, Qt::ShiftModifier);
    Type(Qt::Key_Down);  // the cursor away from the cell
    // The expected cell is put together from the sprite sheet, so both marks have to be visible at
    // once on the empty cell.
    const QImage expected =
        AndOf(AndOf(SpriteImage(kEmptySrc), SpriteImage(MarkSrc(2))), SpriteImage(MarkSrc(5)));
    EXPECT_TRUE(SameArea(Shown().copy(Px(1), Py(1), 25, 25), expected, kInterior));

    // With a middle press, the selected digit; the press takes the cursor along.
    QTest::mouseClick(&view, Qt::MiddleButton, Qt::NoModifier, {Px(2) + 12, Py(2) + 12});
    // The press took the cursor to (2, 2). Left moves it to (1, 2), out of the compared cell, and
    // the Up below brings it to (1, 1).
    Type(Qt::Key_Left);
    EXPECT_TRUE(SameArea(Shown().copy(Px(2), Py(2), 25, 25),
                         AndOf(SpriteImage(kEmptySrc), SpriteImage(MarkSrc(1))), kInterior));

    // A digit covers the notes; taken away, they are back.
    Type(Qt::Key_Up);
    Type(Qt::Key_1);
    Type(Qt::Key_Down);
    EXPECT_TRUE(Shows(Shown(), {Px(1), Py(1)}, DigitSrc(1), kInterior));
    Type(Qt::Key_Up);
    Type(Qt::Key_Backspace);
    Type(Qt::Key_Down);
    EXPECT_TRUE(SameArea(Shown().copy(Px(1), Py(1), 25, 25), expected, kInterior));

    // The edit menu's notes commands, enabled while playing.
    EXPECT_TRUE(Enabled(ID_NOTES_FILL));
    EXPECT_TRUE(Enabled(ID_NOTES_CLEAR));
    EXPECT_TRUE(Command(view, ID_NOTES_CLEAR));
    // With no notes left to clear, the command goes off at once.
    EXPECT_FALSE(Enabled(ID_NOTES_CLEAR));
    EXPECT_TRUE(Shows(Shown(), {Px(1), Py(1)}, kEmptySrc, kInterior));
    EXPECT_TRUE(Command(view, ID_NOTES_FILL));
    EXPECT_TRUE(SameArea(
        Shown().copy(Px(2), Py(2), 25, 25),
        [] {
            QImage cell = SpriteImage(kEmptySrc);
            // The cell at (2, 2) lies in an across run of 7 and a down run of 6, two cells each. 7
            // allows 1 to 6; 6 allows 1+5 and 2+4 but not 3+3, since a digit may not repeat. Both
            // allow 1, 2, 4 and 5.
            for (const int d : {1, 2, 4, 5})
                cell = AndOf(cell, SpriteImage(MarkSrc(d)));
            return cell;
        }(),
        kInterior));
}

TEST_F(KeysTest, TheCommandsStatesFollowTheGameWithoutAMenuOpening) {
    const auto checked = [&](int id) { return view.CommandAction(id)->isChecked(); };
    EXPECT_FALSE(Enabled(ID_HINT));
    EXPECT_FALSE(Enabled(ID_CHECK_DIGITS));
    Play(kTwoByTwo);
    EXPECT_TRUE(Enabled(ID_HINT));
    EXPECT_TRUE(Enabled(ID_CHECK_DIGITS));
    // The button that started the game gives the answer while one is in play, which ends the play
    // and turns both commands off.
    Click({350, 135});  // the answer
    EXPECT_FALSE(Enabled(ID_HINT));
    EXPECT_FALSE(Enabled(ID_CHECK_DIGITS));

    // These are the view's own setters, not menu commands: the check marks have to follow a change
    // made from either side.
    view.SetScale(2);
    view.SetStarLevel(3);
    view.SetShowCombinations(true);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(checked(ID_VIEW_SCALE_1 + k - 1), k == 2) << k;
    // Checks all six star actions, so that the old choice is seen to lose its mark as the new one
    // gains it. The ids must be consecutive, as the scale ids above.
    for (int stars = 0; stars <= 5; ++stars)
        EXPECT_EQ(checked(ID_STARS_ANY + stars), stars == 3) << stars;
    EXPECT_TRUE(checked(ID_SHOW_COMBINATIONS));
    Command(view, ID_SHOW_COMBINATIONS);
    EXPECT_FALSE(checked(ID_SHOW_COMBINATIONS));
    Command(view, ID_SOUND_OFF);
    EXPECT_TRUE(checked(ID_SOUND_OFF));
    EXPECT_FALSE(checked(ID_SOUND_ON));
}

TEST_F(KeysTest, TheGameEndingDigitCannotBeUndone) {
    Play(kTwoByTwo);
    // Puts 1 in (1, 1) and 2 in (2, 1), goes down to (2, 2) and Home to (1, 2), puts 3 there and
    // moves right. Only (2, 2) is still empty, and its 4 ends the game.
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_Right, Qt::Key_2, Qt::Key_Down, Qt::Key_Home,
                              Qt::Key_3, Qt::Key_Right}) {
        Type(key);
    }
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
    Type(Qt::Key_4);
    ASSERT_EQ(state.GamePhase, Phase::Solved);
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(Enabled(ID_EDIT_REDO));
    const Board board = state.board;
    // Sent although its action is off: the command is still accepted, but the board, the phase and
    // the empty count must stay as they are.
    EXPECT_TRUE(Command(view, ID_EDIT_UNDO));
    EXPECT_EQ(state.board, board);
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    EXPECT_EQ(state.EmptyCount, 0);
}

TEST_F(KeysTest, UndoAfterARefusedDigitDoesNothingAndAfterADigitTakesItBack) {
    Play(kTwoByTwo);
    Type(Qt::Key_9);  // no run of the block takes a 9
    EXPECT_EQ(beeper.sounds, std::vector<Beep>{Beep::Refusal});
    // A refused digit leaves no step behind, so there is nothing to undo.
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    const Board board = state.board;
    Command(view, ID_EDIT_UNDO);
    EXPECT_EQ(state.board, board);
    EXPECT_EQ(state.EmptyCount, 4);

    Type(Qt::Key_1);
    Type(Qt::Key_Right);
    EXPECT_EQ(state.EmptyCount, 3);
    // One undo takes back the 1 although the cursor has moved since: moves are not steps of their
    // own.
    Command(view, ID_EDIT_UNDO);
    EXPECT_EQ(state.board, board);
    EXPECT_EQ(state.EmptyCount, 4);
    // Inside the red frame of the refused 9, which is still flashing there.
    const QRect inside(2, 2, 21, 21);
    EXPECT_TRUE(Shows(Shown(), {Px(1), Py(1)}, kEmptySrc, inside));
    EXPECT_TRUE(Enabled(ID_EDIT_REDO));
    Command(view, ID_EDIT_REDO);
    EXPECT_EQ(state.EmptyCount, 3);
    EXPECT_TRUE(Shows(Shown(), {Px(1), Py(1)}, DigitSrc(1), inside));
}

TEST_F(KeysTest, CopyThenPasteReproducesThePuzzle) {
    Click({350, 85});  // a generated puzzle
    const Board puzzle = state.board;
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));
    EXPECT_TRUE(Command(view, ID_EDIT_COPY));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), FormatBoard(puzzle));

    Command(view, ID_SETUP_MANUAL);
    Click({350, 85});  // 画面クリア
    // If the board had not changed, the paste below could do nothing and still pass.
    ASSERT_NE(state.board, puzzle);
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    EXPECT_TRUE(Command(view, ID_EDIT_PASTE));
    EXPECT_EQ(state.board, puzzle);
    EXPECT_EQ(state.SetupMode, Setup::Manual);
    EXPECT_TRUE(edits.failures.empty());
    EXPECT_TRUE(Shows(Shown(), {300, 20}, kSwitchManualSrc));

    // Text that is no board: a message saying why, in the window's language (Japanese here,
    // with no translation installed), and nothing changes.
    QGuiApplication::clipboard()->setText(QStringLiteral("# # #\n"));
    Command(view, ID_EDIT_PASTE);
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(edits.failures.size(), 1u);
    EXPECT_EQ(edits.failures[0], QStringLiteral("盤は 3 行から 32 行までですが、1 行あります。"))
        << edits.failures[0].toStdString();
    EXPECT_EQ(state.board, puzzle);

    // Playing, the command is off.
    Click({350, 135});
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
}

}  // namespace
}  // namespace tessarim
