#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>
#include <vector>

#include "generator/generator.h"
#include "model/puzzle_file.h"
#include "model/status_text.h"
#include "play/command_ids.h"
#include "screen_checks.h"
#include "solver/solver.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/pdf_pages.h"
#include "support/settle.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

// What each paint of the view covered, and the status code it found.
class PaintLog : public QObject {
  public:
    PaintLog(QWidget& view, const GameState& state) : state_(state) {
        view.installEventFilter(this);
    }
    struct Entry {
        QRegion region;
        Status status;
    };
    std::vector<Entry> entries;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            entries.push_back({static_cast<QPaintEvent*>(event)->region(), state_.StatusCode});
        }
        return false;
    }

  private:
    const GameState& state_;
};

using test::Settle;

QPoint CellCentre(int x, int y) {
    return {Px(x) + 12, Py(y) + 12};
}

class ViewTest : public ::testing::Test {
  protected:
    ViewTest()
        : settings_(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat),
          recent(settings_),
          view(state, clock, LoadSpriteSheet(), {&beeper, &files, &printing, &recent}) {
        ResetGame(state, 3);
        view.resize(430, 381);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        Settle();
    }

    // What the view shows now, read back from its window.
    QImage Shown() {
        Settle();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&view, button, Qt::NoModifier, at);
    }

    std::vector<PaintLog::Entry> PaintsDuring(const std::function<void()>& action) {
        Settle();
        PaintLog log(view, state);
        action();
        Settle();
        return log.entries;
    }

    void OnManualSetupOf(std::string_view board) {
        Command(view, ID_SETUP_MANUAL);
        state.board = BoardFromText(board);
        Settle();
    }

    static bool Whole(const QRegion& region) { return region.contains(QRect(0, 0, 430, 381)); }

    QString Path(std::string_view name) const {
        return QString::fromStdString((dir / name).string());
    }

    TempDir dir;
    GameState state;
    test::StillClock clock;  // no generation ends by the time
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    QSettings settings_;
    RecentFiles recent;
    CTessarimView view;
};

// --- Mouse ----------------------------------------------------------------------------------

TEST_F(ViewTest, PressesChangeTheGameAndRepaintOnlyTheirCell) {
    state.SetupMode = Setup::Manual;
    view.update();
    ASSERT_TRUE(Shows(Shown(), {Px(3), Py(3)}, kEmptySrc, kInterior));

    // A change no repaint has asked for yet stays off the screen through a partial repaint.
    state.board.at(7, 7).value() = 25;
    const auto paints = PaintsDuring([&] { Click(CellCentre(3, 3)); });
    EXPECT_TRUE(state.board.at(3, 3).isBlack());
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].region, QRegion(Px(3), Py(3), 25, 25));
    QImage shown = Shown();
    EXPECT_TRUE(Shows(shown, {Px(3), Py(3)}, kBlackSrc, kInterior));
    EXPECT_TRUE(Shows(shown, {Px(7), Py(7)}, kEmptySrc, kInterior));

    Click(CellCentre(3, 3), Qt::RightButton);
    EXPECT_EQ(state.board.at(3, 3).value(), 0);
    EXPECT_TRUE(Shows(Shown(), {Px(3), Py(3)}, kEmptySrc, kInterior));
    EXPECT_TRUE(beeper.sounds.empty());

    // The middle button means nothing.
    const auto before = state.board;
    Click(CellCentre(4, 4), Qt::MiddleButton);
    EXPECT_EQ(state.board, before);
}

TEST_F(ViewTest, RefusedPressesBeepUnlessSoundsAreOff) {
    state.SetupMode = Setup::Manual;
    state.board.at(5, 5).value() = 25;  // neither empty nor black: set-up refuses it
    Click(CellCentre(5, 5));
    EXPECT_EQ(beeper.sounds, std::vector<Beep>{Beep::Refusal});

    Command(view, ID_SOUND_OFF);
    Click(CellCentre(5, 5));
    EXPECT_EQ(beeper.sounds.size(), 1u);
}

// A refusal also shows: the refused cell is framed in red for a moment, then looks as it did,
// and the game takes presses meanwhile. With sounds off it still shows.
TEST_F(ViewTest, ARefusedPressFlashesItsCell) {
    state.board = BoardFromText(kTwoByTwo);
    state.GamePhase = Phase::Playing;
    state.board.at(1, 1).value() = 21;
    state.SelectedValue = 1;
    Command(view, ID_SOUND_OFF);
    view.update();
    Shown();

    // The flash lasts until the test shortens it, however slow the machine.
    constexpr int kLongerThanTheTest = 3600 * 1000;
    view.SetFlashMilliseconds(kLongerThanTheTest);
    Click(CellCentre(1, 1));  // occupied: refused
    const QRect frame(Px(1), Py(1), 25, 25);
    QImage shown = Shown();
    EXPECT_TRUE(AllOf(shown, QRect(Px(1), Py(1), 25, 2), rgb::kRed));
    EXPECT_TRUE(AllOf(shown, QRect(Px(1), Py(1), 2, 25), rgb::kRed));
    EXPECT_TRUE(Shows(shown, {Px(1), Py(1)}, DigitSrc(1), QRect(2, 2, 21, 21)));  // inside
    EXPECT_TRUE(beeper.sounds.empty());

    // Still playing meanwhile: 2 is refused too (1 in its row). Its flash, a short one, ends
    // by the timer.
    view.SetFlashMilliseconds(1);
    Click(CellCentre(2, 1));
    EXPECT_EQ(state.board.at(2, 1).value(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !AnyOf(Shown(), frame.adjusted(0, 0, 24, 0), rgb::kRed); }, 60000));
    shown = Shown();
    EXPECT_TRUE(Shows(shown, {Px(1), Py(1)}, DigitSrc(1), kInterior));
    EXPECT_TRUE(Shows(shown, {Px(2), Py(1)}, kEmptySrc, kInterior));

    // A refused key flashes the same way.
    view.SetFlashMilliseconds(kLongerThanTheTest);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_1);  // at the cursor, which the last press put on (2, 1)
    EXPECT_EQ(state.board.at(2, 1).value(), 0);
    EXPECT_TRUE(AllOf(Shown(), QRect(Px(2), Py(1), 25, 2), rgb::kRed));
}

TEST_F(ViewTest, TheLastDigitEndsTheGameWithItsSoundAndThePinkScreen) {
    state.board = BoardFromText(kTwoByTwo);
    state.GamePhase = Phase::Playing;
    state.board.at(1, 1).value() = 21;
    state.board.at(2, 1).value() = 22;
    state.board.at(1, 2).value() = 23;
    state.EmptyCount = 1;
    state.SelectedValue = 4;
    view.update();
    Shown();

    const auto paints = PaintsDuring([&] { Click(CellCentre(2, 2)); });
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    EXPECT_EQ(beeper.sounds, std::vector<Beep>{Beep::GameEnd});
    ASSERT_FALSE(paints.empty());
    EXPECT_TRUE(Whole(paints.back().region));
    EXPECT_EQ(paints.back().status, Status::Congratulations);
    const QImage shown = Shown();
    EXPECT_TRUE(Shows(shown, {10, 5}, kBannerSolvedSrc));
    EXPECT_TRUE(Shows(shown, {Px(2), Py(2)}, DigitSrc(4), kInterior));
    EXPECT_EQ(shown.pixel(0, 0), rgb::kPink);
}

// A double-click reaches the view as a press and then a double-click event in place of the
// second press; through the window, as the window system delivers it, it acts once.
TEST_F(ViewTest, ADoubleClickActsOnce) {
    const auto doubleClick = [&](QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseDClick(view.windowHandle(), button, Qt::NoModifier, at);
        Settle();
    };
    state.board = BoardFromText(kTwoByTwo);
    state.PuzzleReady = Readiness::Ready;
    doubleClick({350, 135});  // 問題を解く
    EXPECT_EQ(state.GamePhase, Phase::Playing);

    state.SelectedValue = 1;
    Click(CellCentre(1, 1));
    ASSERT_EQ(state.board.at(1, 1).value(), 21);
    doubleClick({350, 135});  // 答えを見る, and not やり直す after it
    EXPECT_EQ(state.GamePhase, Phase::AnswerShown);
    EXPECT_EQ(beeper.sounds, std::vector<Beep>{Beep::GameEnd});

    OnManualSetupOf(kTwoByTwo);
    state.SelectedValue = 1;
    doubleClick(CellCentre(5, 5));  // black, and no invisible sum 1 after it
    EXPECT_TRUE(state.board.at(5, 5).isBlack());
    EXPECT_EQ(state.board.at(5, 5).acrossSum(), 0);
    EXPECT_EQ(state.board.at(5, 5).downSum(), 0);

    state.board.at(5, 5).acrossSum() = 7;
    state.board.at(5, 5).downSum() = 8;
    doubleClick({Px(5) + 20, Py(5) + 2}, Qt::RightButton);  // one sum away, not the cell
    EXPECT_EQ(state.board.at(5, 5).acrossSum(), 0);
    EXPECT_EQ(state.board.at(5, 5).downSum(), 8);
    EXPECT_TRUE(state.board.at(5, 5).isBlack());
}

// A whole game through real clicks: make a puzzle, start, put in every digit of its answer
// from the palette, and finish on the pink screen.
TEST_F(ViewTest, AGeneratedGamePlayedToTheEnd) {
    Click({350, 85});   // 問題を選ぶ
    Click({350, 135});  // 問題を解く
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    GameState answer = state;
    SolvePuzzle(answer);
    ASSERT_EQ(answer.StatusCode, Status::Solved);
    std::vector<PaintLog::Entry> paints;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (state.board.at(x, y).isBlack()) continue;
            const int digit = answer.board.at(x, y).value() - 20;
            Click({31 + 24 * (digit - 1) + 10, 320});
            paints = PaintsDuring([&] { Click(CellCentre(x, y)); });
        }
    }
    EXPECT_EQ(state.GamePhase, Phase::Solved);
    ASSERT_FALSE(paints.empty());
    EXPECT_EQ(paints.back().status, Status::Congratulations);
    EXPECT_EQ(beeper.sounds, std::vector<Beep>{Beep::GameEnd});
    const QImage shown = Shown();
    EXPECT_TRUE(Shows(shown, {10, 5}, kBannerSolvedSrc));
    EXPECT_EQ(shown.pixel(0, 0), rgb::kPink);
}

// The status line is painted inside the press, before the generator runs.
TEST_F(ViewTest, GeneratingShowsItsMessageAtOnce) {
    const auto paints = PaintsDuring([&] { Click({350, 85}); });
    ASSERT_FALSE(paints.empty());
    EXPECT_EQ(paints[0].status, Status::Generating);
    EXPECT_EQ(paints[0].region, QRegion(30, 30, 270, 20));
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    int sums = 0;  // the generator left a puzzle on the board
    for (int i = 1; i < 10; ++i)
        sums += state.board.at(i, 0).downSum() + state.board.at(0, i).acrossSum();
    EXPECT_GT(sums, 0);
}

// --- Helps: hints and the check -----------------------------------------------------------

TEST_F(ViewTest, AHintPointsAtACellAndAskedAgainEntersItsDigit) {
    state.board = BoardFromText(kTwoByTwo);  // answer 1 2 / 3 4
    state.GamePhase = Phase::Playing;
    state.EmptyCount = 4;
    view.update();
    const QRect panel(302, 152, 96, 136);
    ASSERT_TRUE(AllOf(Shown(), panel, rgb::kGreen));  // no help asked: the old picture

    Command(view, ID_HINT);
    QImage shown = Shown();
    EXPECT_FALSE(AllOf(shown, panel, rgb::kGreen));  // the reason, in words
    int framed = 0;  // the hinted cell is framed in orange, inside the cursor's place
    for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y)
            framed += AllOf(shown, QRect(Px(x) + 2, Py(y) + 2, 21, 2), 0xFFFF8000);
    }
    EXPECT_EQ(framed, 1);
    const Board before = state.board;

    Command(view, ID_HINT);  // the same hint again: its digit goes in
    int entered = 0;
    for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y) {
            if (state.board.at(x, y) == before.at(x, y)) continue;
            ++entered;
            EXPECT_EQ(state.board.at(x, y).value(), 20 + (x + 2 * (y - 1)));  // the answer
        }
    }
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(state.EmptyCount, 3);
    EXPECT_TRUE(AllOf(Shown(), panel, rgb::kGreen));  // the board changed: the panel is gone

    Command(view, ID_EDIT_UNDO);  // one step, like any move
    EXPECT_EQ(state.board, before);
    EXPECT_EQ(state.EmptyCount, 4);
}

// A hint that only takes a digit away, asked for again, puts the notes it leaves in the cell.
TEST_F(ViewTest, ANoteStepAskedAgainSetsTheCellsNotesAndTheNextHintMovesOn) {
    // 10/2 across: (2, 1) takes 7 to 9, so (1, 1) keeps 1 to 3.
    state.board = BoardFromText(Grid({"# 9\\ 24\\ # 6\\ 19\\ 10\\", "\\10 . . 11\\6 . . .",
                                      "\\35 . . . . . .", "# \\16 . . \\12 . ."}));
    state.GamePhase = Phase::Playing;
    state.EmptyCount = CountEmptyCells(state.board);
    view.update();
    const QRect panel(302, 152, 96, 136);
    Command(view, ID_HINT);
    const QImage chain = Shown().copy(panel);
    ASSERT_FALSE(AllOf(Shown(), panel, rgb::kGreen));
    const Board before = state.board;

    Command(view, ID_HINT);  // the same hint again: the cell's notes
    EXPECT_EQ(state.board, before);
    EXPECT_EQ(view.Session().notes().at(1, 1), DigitBit(1) | DigitBit(2) | DigitBit(3));
    const QImage shown = Shown();
    EXPECT_TRUE(SameArea(shown.copy(Px(1), Py(1), 25, 25),
                         AndOf(AndOf(AndOf(SpriteImage(kEmptySrc), SpriteImage(MarkSrc(1))),
                                     SpriteImage(MarkSrc(2))),
                               SpriteImage(MarkSrc(3))),
                         kInterior));
    EXPECT_TRUE(AllOf(shown, panel, rgb::kGreen));  // it told of the notes as they were

    Command(view, ID_HINT);  // the next hint is another one
    EXPECT_FALSE(AllOf(Shown(), panel, rgb::kGreen));
    EXPECT_NE(Shown().copy(panel), chain);

    Command(view, ID_EDIT_UNDO);  // one step, like any move
    EXPECT_TRUE(view.Session().notes().Empty());
    EXPECT_FALSE(view.Session().CanUndo());
}

// The cells a hint's words name are marked on the board with the numbers the words use, and
// only while the hint shows. The hints are followed (each asked twice) until one names cells.
TEST_F(ViewTest, AHintMarksTheCellsItNamesWithTheirNumbers) {
    state.board =
        BoardFromText(Grid({"# 14\\ 13\\ 18\\", "\\22 9 . .", "\\8 5 . .", "# \\15 . ."}));
    state.GamePhase = Phase::Playing;
    state.EmptyCount = CountEmptyCells(state.board);
    view.update();
    const QRgb navy = 0xFF000080;
    // A disc in some corner of the cell, left of its number.
    const auto discAt = [&](const QImage& shown, int x, int y) {
        for (const int dx : {3, 16})
            for (const int dy : {6, 19})
                if (shown.pixel(Px(x) + dx, Py(y) + dy) == navy) return true;
        return false;
    };
    const auto anyDisc = [&](const QImage& shown) {
        return AnyOf(shown, QRect(Px(1), Py(1), 25 * 9, 25 * 9), navy);
    };
    ASSERT_FALSE(anyDisc(Shown()));
    bool named = false;
    for (int ask = 0; ask < 20 && !named; ++ask) {
        Command(view, ID_HINT);
        const QImage shown = Shown();
        const std::vector<HintCell> cells = NamedCells(
            HintText(FindHint(state, &view.Session().notes().masks()), HintLanguage::Japanese));
        named = !cells.empty();
        EXPECT_EQ(anyDisc(shown), named);
        for (const HintCell& cell : cells)
            EXPECT_TRUE(discAt(shown, cell.x, cell.y)) << cell.x << "," << cell.y;
        Command(view, ID_HINT);  // followed: the marks go with the hint
        EXPECT_FALSE(anyDisc(Shown()));
    }
    EXPECT_TRUE(named);
}

TEST_F(ViewTest, TheCheckFramesTheWrongDigitsOnly) {
    state.board = BoardFromText(kTwoByTwo);
    state.GamePhase = Phase::Playing;
    state.board.at(1, 1).value() = 21;  // right
    state.board.at(2, 2).value() = 23;  // wrong
    view.update();
    Command(view, ID_CHECK_DIGITS);
    const QImage shown = Shown();
    EXPECT_TRUE(AllOf(shown, QRect(Px(2), Py(2), 25, 2), rgb::kRed));
    // (The 25 x 25 pictures share their frame lines: the right one's own 24 x 24.)
    EXPECT_FALSE(AnyOf(shown, QRect(Px(1), Py(1), 24, 24), rgb::kRed));
    EXPECT_FALSE(AllOf(shown, QRect(302, 152, 96, 136), rgb::kGreen));
    Click(CellCentre(2, 2), Qt::RightButton);  // a change of the board ends the check
    EXPECT_FALSE(AnyOf(Shown(), QRect(Px(2), Py(2), 25, 25), rgb::kRed));
}

// --- Settings commands --------------------------------------------------------------------------

TEST_F(ViewTest, SettingsCommandsChangeTheGameAndTheirChecks) {
    state.board = BoardFromText(kTwoByTwo);
    state.GamePhase = Phase::Playing;
    state.board.at(1, 1).value() = 21;

    const auto paints = PaintsDuring([&] { EXPECT_TRUE(Command(view, ID_SETUP_MANUAL)); });
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_EQ(state.SetupMode, Setup::Manual);
    EXPECT_EQ(state.board.at(1, 1).value(), 21);  // the board stays as it was
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_TRUE(Whole(paints[0].region));

    EXPECT_TRUE(PaintsDuring([&] { Command(view, ID_SOUND_OFF); }).empty());
    EXPECT_EQ(state.SoundMuted, 1);

    const struct {
        int id;
        bool checked;
    } marks[] = {{ID_SETUP_AUTO, false},
                 {ID_SETUP_MANUAL, true},
                 {ID_SOUND_ON, false},
                 {ID_SOUND_OFF, true}};
    for (const auto& m : marks) {
        const QAction* action = view.CommandAction(m.id);
        ASSERT_NE(action, nullptr) << std::hex << m.id;
        EXPECT_EQ(action->isChecked(), m.checked) << std::hex << m.id;
    }
}

// --- Files ------------------------------------------------------------------------------------

TEST_F(ViewTest, OpeningAFileLoadsItRepaintsAllAndRemembersIt) {
    GameState saved = StateWithBoard(kTwoByTwo);
    saved.GamePhase = Phase::Playing;
    saved.SelectedValue = 2;
    saved.board.at(1, 1).value() = 21;
    const QString path = Path("game.sum");
    ASSERT_TRUE(WritePuzzleFile(saved, path.toStdString()));

    files.openAnswer = path;
    const auto paints = PaintsDuring([&] { view.LoadPuzzleFile(); });
    EXPECT_EQ(state.board, saved.board);
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_TRUE(Whole(paints[0].region));
    EXPECT_EQ(recent.Paths(), QStringList{path});
    const QImage shown = Shown();
    EXPECT_TRUE(Shows(shown, {Px(1), Py(1)}, DigitSrc(1), kInterior));
    EXPECT_TRUE(Shows(shown, {54, 310}, SelectedDigitSrc(2)));

    // The next dialog starts in the folder of that file.
    files.openAnswer.reset();
    view.LoadPuzzleFile();
    EXPECT_EQ(files.startFolders.back(), QString::fromStdString(dir.path().string()));
}

// The stars on the screen are the loaded puzzle's own, not the last puzzle made's.
TEST_F(ViewTest, AnOpenedPuzzleShowsItsOwnStars) {
    GameState made;
    for (std::uint32_t seed = 1; made.TrialCount < 3; ++seed) {
        ResetGame(made, seed);
        GeneratePuzzle(made, clock);
    }
    made.GamePhase = Phase::Setup;
    made.StatusCode = Status::None;
    ASSERT_TRUE(WritePuzzleFile(made, Path("rated.sum").toStdString()));
    state.TrialCount = 0;  // what the game's last puzzle was rated
    files.openAnswer = Path("rated.sum");
    view.LoadPuzzleFile();
    const QImage shown = Shown();
    const QRect stars(200, 30, 100, 20);
    EXPECT_TRUE(
        SameArea(shown,
                 WithTexts(shown, stars, rgb::kTeal,
                           {{200, 30, QString::fromUtf8(DifficultyStars(made.TrialCount))}}),
                 stars));
}

TEST_F(ViewTest, CancelledFileCommandsDoNothingAtAll) {
    state.board.at(4, 4).value() = 23;
    const GameState before = state;
    const auto paints = PaintsDuring([&] {
        view.LoadPuzzleFile();
        view.SavePuzzleFile();
    });
    EXPECT_EQ(files.openAsked, 1);
    EXPECT_EQ(files.saveAsked, 1);
    EXPECT_TRUE(paints.empty());
    EXPECT_EQ(state.board, before.board);
    EXPECT_TRUE(recent.Paths().isEmpty());
}

TEST_F(ViewTest, AnUnreadableFileSaysSoAndLeavesTheGame) {
    state.board = BoardFromText(kTwoByTwo);
    state.GamePhase = Phase::Playing;
    state.board.at(2, 2).value() = 24;
    const GameState before = state;
    const QString path = Path("broken.sum");
    WriteFileBytes(dir / "broken.sum", "this is not a puzzle");

    files.openAnswer = path;
    const auto paints = PaintsDuring([&] { view.LoadPuzzleFile(); });
    EXPECT_EQ(state.board, before.board);
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_TRUE(recent.Paths().isEmpty());
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].status, Status::Unreadable);
    const QImage shown = Shown();
    const QRect status(30, 30, 270, 20);
    const std::string_view text = StatusText(Status::Unreadable);
    EXPECT_TRUE(SameArea(
        shown,
        WithTexts(shown, status, rgb::kGreen,
                  {{30, 30, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))}}),
        status));
}

TEST_F(ViewTest, SavingWritesTheGameAndRemembersTheFile) {
    state.board = BoardFromText(kTwoByTwo);
    state.board.at(1, 2).value() = 23;
    const QString path = Path("saved.sum");
    files.saveAnswer = path;
    const auto paints = PaintsDuring([&] { view.SavePuzzleFile(); });
    EXPECT_EQ(ReadFileBytes(dir / "saved.sum"), EncodePuzzleFile(state));
    EXPECT_EQ(recent.Paths(), QStringList{path});
    EXPECT_TRUE(files.failures.empty());
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_TRUE(Whole(paints[0].region));
}

TEST_F(ViewTest, AFailedSaveTellsThePlayerAndKeepsTheOldFile) {
    const QString path = Path("locked.sum");
    WriteFileBytes(dir / "locked.sum", "old contents");
    ::chmod((dir / "locked.sum").c_str(), 0444);
    files.saveAnswer = path;
    view.SavePuzzleFile();
    ASSERT_EQ(files.failures.size(), 1u);
    EXPECT_EQ(files.failures[0].path, path);
    EXPECT_FALSE(files.failures[0].reason.isEmpty());
    EXPECT_EQ(ReadFileBytes(dir / "locked.sum"), "old contents");
    EXPECT_TRUE(recent.Paths().isEmpty());

    files.saveAnswer = Path("no-such-folder/game.sum");
    view.SavePuzzleFile();
    EXPECT_EQ(files.failures.size(), 2u);
}

// --- Printing ---------------------------------------------------------------------------------

TEST_F(ViewTest, PrintingAsksFirstAndPrintsOneA4Page) {
    const QString pdf = Path("page.pdf");
    bool a4 = false;
    bool fullPage = true;
    printing.confirm = [&](QPrinter& printer) {
        a4 = printer.pageLayout().pageSize().id() == QPageSize::A4;
        fullPage = printer.fullPage();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    EXPECT_TRUE(Command(view, ID_FILE_PRINT));
    EXPECT_EQ(printing.printAsked, 1);
    EXPECT_TRUE(a4);
    EXPECT_FALSE(fullPage);
    const std::string bytes = ReadFileBytes(dir / "page.pdf");
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(PdfPageCount(bytes), 1);
    EXPECT_TRUE(printing.failures.empty());
}

TEST_F(ViewTest, PrintingCancelledOrImpossibleWritesNothing) {
    EXPECT_TRUE(Command(view, ID_FILE_PRINT));  // the scripted dialog cancels
    EXPECT_TRUE(printing.failures.empty());

    printing.confirm = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Path("no-such-folder/page.pdf"));
        return true;
    };
    Command(view, ID_FILE_PRINT);
    EXPECT_EQ(printing.failures.size(), 1u);
}

TEST_F(ViewTest, PreviewShowsExactlyOnePageWithoutAPrintDialog) {
    state.board = BoardFromText(kTwoByTwo);
    EXPECT_TRUE(Command(view, ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(printing.previewPages, 1);
    EXPECT_EQ(printing.printAsked, 0);
}

// --- The recent-file list ---------------------------------------------------------------------

TEST_F(ViewTest, RecentFilesKeepTheFourNewestOnce) {
    for (const char* name : {"a.sum", "b.sum", "c.sum", "d.sum", "e.sum", "c.sum"}) {
        recent.Add(Path(name));
    }
    EXPECT_EQ(recent.Paths(),
              (QStringList{Path("c.sum"), Path("e.sum"), Path("d.sum"), Path("b.sum")}));
    EXPECT_EQ(recent.StartFolder(), QString::fromStdString(dir.path().string()));
    // Kept in the settings, for the next start.
    QSettings reread(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat);
    EXPECT_EQ(RecentFiles(reread).Paths().size(), 4);
}

}  // namespace
}  // namespace tessarim
