// Play in the real view: the panel that names a board's fault when play starts, panels that
// go with Ctrl+N, the cursor on black, the tint of its runs, the pause, starting again, and
// notes readable at 1x. Pixels are read back from the window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "play/assist.h"
#include "play/command_ids.h"
#include "play/screen_layout.h"
#include "records/journal.h"
#include "screen_checks.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/records_fixture.h"
#include "support/settle.h"
#include "view/preferences.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

constexpr QRgb kCursorBlue = 0xFF0000FF;
constexpr QRgb kTint = 0xFF000000 | kRunTint;
constexpr QRgb kNoteBlue = 0xFF000000 | kNoteDigit;

// Three runs of three cells across and down, and a black cell in the field at (4, 1).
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

using test::Settle;

QRect Rect(const PixelRect& r) {
    return {QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)};
}

QRect Interior(int x, int y) {
    return {Px(x) + 1, Py(y) + 1, 23, 23};
}

class PlayWindowTest : public ::testing::Test {
  protected:
    PlayWindowTest()
        : settings_(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat),
          recent(settings_),
          preferences(settings_, QString::fromStdString((dir / "data").string())),
          view(state, clock, LoadSpriteSheet(), Services()) {
        ResetGame(state, 3);
        view.resize(430, 381);
        view.show();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        Settle();
    }

    ViewServices Services() {
        ViewServices services{&beeper, &files, &printing, &recent, nullptr, &preferences};
        services.time = &time;
        return services;
    }

    QImage Shown() {
        Settle();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    void Click(QPoint at) { QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at); }
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view, key, modifiers);
    }
    // A board of the Manual set-up, in play.
    void Play(std::string_view text) {
        Command(view, ID_SETUP_MANUAL);
        state.board = BoardFromText(text);
        Click({350, 135});
        ASSERT_EQ(state.GamePhase, Phase::Playing);
    }
    Journal Read() const {
        Journal journal;
        EXPECT_TRUE(ReadJournal(dir / "data" / "records.csv", journal));
        return journal;
    }

    TempDir dir;
    GameState state;
    StillClock clock;
    ManualClock time;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    QSettings settings_;
    RecentFiles recent;
    Preferences preferences;
    CTessarimView view;
};

// --- The panel names the fault of a board that is no puzzle, and goes with its game ---------

TEST_F(PlayWindowTest, PlayOnAnEmptyManualBoardStartsAndThePanelNamesTheRunAtFault) {
    const QRect panel = Rect(layout::kAssistPanelRect);
    Command(view, ID_SETUP_MANUAL);
    Click({350, 135});  // 問題を解く on the empty board
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    const std::optional<AssistPanel> fault = FaultPanel(state);
    ASSERT_TRUE(fault);
    const QString words = PanelWords(*fault);
    EXPECT_TRUE(words.contains(QStringLiteral("(0, 1) →"))) << words.toStdString();
    // The panel shows those words, as the helps' panel shows its own.
    QImage expected = Shown();
    {
        QPainter painter(&expected);
        PaintAssistPanel(painter, Phase::Playing, words);
    }
    const QImage shown = Shown();
    EXPECT_TRUE(SameArea(shown, expected, panel));
    EXPECT_FALSE(AllOf(shown, panel, rgb::kGreen));
    // The clue cell of the run is framed as a hint's cell is.
    EXPECT_TRUE(AllOf(shown, QRect(Px(0) + 2, Py(1) + 2, 21, 2), 0xFFFF8000));

    // The hint and the answer on that board name the fault too.
    Command(view, ID_HINT);
    EXPECT_TRUE(SameArea(Shown(), expected, panel));
    Command(view, ID_LOWER_BUTTON);
    ASSERT_EQ(state.GamePhase, Phase::AnswerShown);
    EXPECT_TRUE(SameArea(Shown(), expected, panel));
    // Played again, a hint, then Ctrl+N and Ctrl+M: the set-ups show no stale panel.
    Command(view, ID_LOWER_BUTTON);
    Command(view, ID_HINT);
    EXPECT_FALSE(AllOf(Shown(), panel, rgb::kGreen));
    Command(view, ID_UPPER_BUTTON);
    ASSERT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_TRUE(AllOf(Shown(), panel, rgb::kTeal));
    Command(view, ID_MODE_SWITCH);
    ASSERT_EQ(state.SetupMode, Setup::Auto);
    EXPECT_TRUE(AllOf(Shown(), panel, rgb::kTeal));
}

TEST_F(PlayWindowTest, AProperHandMadePuzzleStartsWithThePanelOfOld) {
    Play(kTwoByTwo);
    EXPECT_TRUE(AllOf(Shown(), Rect(layout::kAssistPanelRect), rgb::kGreen));
}

// --- The cursor: first on a white cell, and seen on black ----------------------------------

TEST_F(PlayWindowTest, TheCursorStartsOnTheFirstWhiteCellAndShowsOnBlackCells) {
    Play(Grid({"# # 3\\ 4\\", "# \\7 . .", "\\4 . . #"}));  // (1, 1) is black
    Type(Qt::Key_Space);  // the first key shows the cursor, and changes nothing else
    QImage shown = Shown();
    EXPECT_TRUE(AllOf(shown, QRect(Px(2), Py(1), 25, 2), kCursorBlue));
    EXPECT_FALSE(AnyOf(shown, QRect(Px(1) + 2, Py(1) + 2, 21, 21), kCursorBlue));

    Type(Qt::Key_Left);  // onto the black (1, 1)
    shown = Shown();
    EXPECT_TRUE(AllOf(shown, QRect(Px(1), Py(1), 25, 2), kCursorBlue));
    // Inside the blue, a yellow line the black cannot swallow.
    for (const QRect line :
         {QRect(Px(1) + 2, Py(1) + 2, 21, 1), QRect(Px(1) + 2, Py(1) + 22, 21, 1),
          QRect(Px(1) + 2, Py(1) + 2, 1, 21), QRect(Px(1) + 22, Py(1) + 2, 1, 21)})
        EXPECT_TRUE(AllOf(shown, line, rgb::kYellow));
    // A white cell gets none.
    Type(Qt::Key_Right);
    EXPECT_FALSE(AnyOf(Shown(), QRect(Px(2) + 2, Py(1) + 2, 21, 21), rgb::kYellow));
}

// --- The runs of the cursor's cell are tinted while it shows ----------------------------------

TEST_F(PlayWindowTest, TheCursorsRunsAreTintedUnderTheirDigitsWhileItShows) {
    view.SetTintRuns(true);
    Play(kThreeByThree);
    Type(Qt::Key_1);  // the cursor shows on (1, 1) and puts 1 there
    Type(Qt::Key_Right);
    Type(Qt::Key_Down);  // on (2, 2): across row 2, down column 2
    QImage shown = Shown();
    for (const QPoint cell : {QPoint(1, 2), QPoint(2, 2), QPoint(3, 2), QPoint(2, 1), QPoint(2, 3)})
        EXPECT_TRUE(AnyOf(shown, Interior(cell.x(), cell.y()), kTint)) << cell.x() << cell.y();
    for (const QPoint cell : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)}) {
        EXPECT_FALSE(AnyOf(shown, Interior(cell.x(), cell.y()), kTint)) << cell.x() << cell.y();
    }
    // The digit 1 keeps its picture outside the runs; inside them its green stays green.
    EXPECT_TRUE(Shows(shown, {Px(1), Py(1)}, DigitSrc(1), kInterior));
    Type(Qt::Key_Up);  // on (2, 1): row 1 holds the 1
    shown = Shown();
    EXPECT_TRUE(AnyOf(shown, Interior(1, 1), kTint));
    EXPECT_TRUE(AnyOf(shown, Interior(1, 1), rgb::kGreen));
    EXPECT_FALSE(AnyOf(shown, Interior(1, 2), kTint));
    // Off, the picture is the cursor's frame alone.
    view.SetTintRuns(false);
    EXPECT_FALSE(AnyOf(Shown(), QRect(30, 50, 241, 241), kTint));
}

TEST_F(PlayWindowTest, NoTintWithoutTheCursor) {
    view.SetTintRuns(true);
    Play(kThreeByThree);
    EXPECT_FALSE(AnyOf(Shown(), QRect(30, 50, 241, 241), kTint));
    Click({Px(2) + 12, Py(2) + 12});  // a press moves the cursor but shows none
    EXPECT_FALSE(AnyOf(Shown(), QRect(30, 50, 241, 241), kTint));
}

// --- The pause hides the board and holds the clock ----------------------------------------------

TEST_F(PlayWindowTest, APauseHidesTheBoardHoldsTheClockAndAKeyTakesTheGameUp) {
    Play(kTwoByTwo);
    const QRect cells(30, 50, 241, 241);
    time.Advance(5000);
    EXPECT_TRUE(Command(view, ID_PAUSE));
    ASSERT_TRUE(view.Paused());
    QImage shown = Shown();
    EXPECT_FALSE(AnyOf(shown, cells, rgb::kWhite));
    EXPECT_FALSE(AnyOf(shown, cells, rgb::kBlack));
    EXPECT_FALSE(AllOf(shown, cells, rgb::kGreen));  // the words that say so
    time.Advance(600'000);                           // the clock stands
    Type(Qt::Key_1);                                 // takes the game up, and puts in no digit
    EXPECT_FALSE(view.Paused());
    EXPECT_EQ(state.board.at(1, 1).value(), 0);
    EXPECT_TRUE(Shows(Shown(), {Px(2), Py(2)}, kEmptySrc, kInterior));
    // The pause again, by the command; a press takes the game up without acting.
    Command(view, ID_PAUSE);
    time.Advance(600'000);
    Click({Px(1) + 12, Py(1) + 12});
    EXPECT_FALSE(view.Paused());
    EXPECT_EQ(state.board.at(1, 1).value(), 0);
    for (const Qt::Key key :
         {Qt::Key_1, Qt::Key_Right, Qt::Key_2, Qt::Key_Down, Qt::Key_4, Qt::Key_Left, Qt::Key_3})
        Type(key);
    ASSERT_EQ(state.GamePhase, Phase::Solved);
    ASSERT_EQ(Read().games.size(), 1u);
    EXPECT_EQ(Read().games[0].seconds, 5);
    // A command that acts on the game takes it up too: no hint on a hidden board; the panel,
    // which tells of the board, is hidden with it.
    Play(kTwoByTwo);
    const QRect panel = Rect(layout::kAssistPanelRect);
    Command(view, ID_CHECK_DIGITS);
    ASSERT_FALSE(AllOf(Shown(), panel, rgb::kGreen));
    Command(view, ID_PAUSE);
    EXPECT_TRUE(AllOf(Shown(), panel, rgb::kGreen));
    Command(view, ID_HINT);
    EXPECT_FALSE(view.Paused());
    Command(view, ID_PAUSE);
    Command(view, ID_EDIT_UNDO);
    EXPECT_FALSE(view.Paused());
    Command(view, ID_UPPER_BUTTON);  // 別の問題: no game in play
    // Only a game in play pauses.
    EXPECT_FALSE(view.CommandAction(ID_PAUSE)->isEnabled());
    view.CommandAction(ID_PAUSE)->setEnabled(true);  // as a menu that looked earlier would
    Command(view, ID_PAUSE);
    EXPECT_FALSE(view.Paused());
    EXPECT_FALSE(view.CommandAction(ID_PAUSE)->isChecked());
}

// --- The same puzzle again, during play --------------------------------------------------------

TEST_F(PlayWindowTest, TheSamePuzzleFromItsStartAtAnyTimeAndUndone) {
    EXPECT_FALSE(view.CommandAction(ID_PLAY_AGAIN)->isEnabled());  // no game yet
    Play(kTwoByTwo);
    Type(Qt::Key_1);
    Type(Qt::Key_Right);
    Type(Qt::Key_2);
    ASSERT_EQ(state.board.at(2, 1).value(), 22);
    EXPECT_TRUE(view.CommandAction(ID_PLAY_AGAIN)->isEnabled());
    Command(view, ID_PLAY_AGAIN);
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_EQ(state.board.at(1, 1).value(), 0);
    EXPECT_EQ(state.board.at(2, 1).value(), 0);
    EXPECT_TRUE(Shows(Shown(), {Px(1), Py(1)}, kEmptySrc, QRect(2, 2, 21, 21)));
    Command(view, ID_EDIT_UNDO);
    EXPECT_EQ(state.board.at(2, 1).value(), 22);
}

// --- Notes readable at 1x ------------------------------------------------------------------

TEST_F(PlayWindowTest, ReadableNotesAreDigitsSixPixelsTallInTheirPlaces) {
    view.SetReadableNotes(true);
    Play(kTwoByTwo);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_5, Qt::Key_9})
        Type(key, Qt::ShiftModifier);
    Type(Qt::Key_Down);  // the cursor away
    const QImage cell = Shown().copy(Px(1), Py(1), 25, 25);
    EXPECT_FALSE(AnyOf(cell, kInterior, rgb::kRed));  // not the answer's marks
    for (int d = 1; d <= 9; ++d) {
        const QRect square = NoteDigitSquare(d);
        const bool noted = d == 1 || d == 5 || d == 9;
        EXPECT_EQ(AnyOf(cell, square, kNoteBlue), noted) << d;
        if (!noted) continue;
        // From its top line to its bottom line: six pixels.
        int top = -1, bottom = -1;
        for (int y = square.top(); y <= square.bottom(); ++y) {
            if (AnyOf(cell, QRect(square.left(), y, square.width(), 1), kNoteBlue)) {
                if (top < 0) top = y;
                bottom = y;
            }
        }
        EXPECT_EQ(bottom - top + 1, 6) << d;
    }
    // Nothing blue outside the digits' places.
    QImage outside = cell;
    for (int d = 1; d <= 9; ++d) {
        QPainter painter(&outside);
        painter.fillRect(NoteDigitSquare(d), Qt::white);
    }
    EXPECT_FALSE(AnyOf(outside, kInterior, kNoteBlue));
}

// The answer's candidate marks stay the sheet's, with the notes readable.
TEST(ReadableNotes, TheAnswersCandidateMarksStayAsTheyWere) {
    GameState state = StateWithBoard(kTwoByTwo);
    state.GamePhase = Phase::AnswerShown;
    for (int d = 1; d <= 9; ++d)
        state.board.at(2, 2).excluded(d) = d == 4 || d == 6 ? 0 : 1;
    Notes notes;
    notes.Set(2, 2, DigitBit(1));
    QImage screen(430, 381, QImage::Format_RGB32);
    screen.fill(rgb::kUnpainted);
    QPainter painter(&screen);
    PlayAids aids{&notes, true};
    PaintScreen(painter, state, LoadSpriteSheet(), state.StatusCode, aids);
    painter.end();
    const QImage expected =
        AndOf(AndOf(SpriteImage(kEmptySrc), SpriteImage(MarkSrc(4))), SpriteImage(MarkSrc(6)));
    EXPECT_TRUE(SameArea(screen.copy(Px(2), Py(2), 25, 25), expected, kInterior));
}

}  // namespace
}  // namespace tessarim
