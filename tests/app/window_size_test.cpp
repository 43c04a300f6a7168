// The window's size: the board size menu and its kept choice, the scales the screen holds
// (frame and placement included), and the window dragged to any size, the board then at the
// largest whole scale that fits.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/board_fit.h"
#include "app/board_size_dialog.h"
#include "app/main_frame.h"
#include "app/tessarim_app.h"
#include "app_tests.h"
#include "play/command_ids.h"
#include "play/sheet_palette.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/settle.h"
#include "view/preferences.h"
#include "view/tessarim_view.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

using test::Settle;

const test::StillClock kStillClock;

// The classic board's layout at 1x.
const QSize kClassic1x(408, 338);

// A window manager that draws a title bar and a screen with a panel, as this machine has
// neither: a screen's free area and the frame a window
// manager tells.
struct FakeDesktop {
    QRect available;
    QMargins frame;
    WindowPlace operator()() const { return {available, frame}; }
};

class WindowSizeTest : public ::testing::Test {
  protected:
    WindowSizeTest()
        : settings(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat) {}

    void Start() {
        ShellOverrides overrides{&beeper, &files, &printing, &settings,
                                 QString::fromStdString((dir / "data").string())};
        overrides.clock = &kStillClock;
        ASSERT_EQ(App().InitInstance({QStringLiteral("tessarim")}, overrides), std::nullopt);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        Settle();
        WaitForPuzzle();
    }
    // A puzzle of another size is made on a worker while the window waits, at work.
    void WaitForPuzzle() {
        for (int i = 0; i < 6000 && View().cursor().shape() == Qt::WaitCursor; ++i)
            QTest::qWait(10);
        ASSERT_NE(View().cursor().shape(), Qt::WaitCursor) << "no puzzle in a minute";
        Settle();
    }
    CMainFrame& Frame() { return *App().MainFrame(); }
    CTessarimView& View() { return *App().View(); }
    GameState& State() { return App().State(); }

    QMenu* BoardSizeMenu() {
        for (QAction* a : Frame().menuBar()->actions().at(4)->menu()->actions()) {
            if (a->menu() && a->text() == QStringLiteral("盤の大きさ(&N)")) return a->menu();
        }
        ADD_FAILURE() << "no board size menu";
        return nullptr;
    }

    // The entries of the board size menu that are checked, by command id.
    std::vector<int> CheckedSizes() {
        std::vector<int> checked;
        for (const QAction* a : BoardSizeMenu()->actions()) {
            if (a->isChecked()) checked.push_back(a->data().toInt());
        }
        return checked;
    }

    std::vector<bool> EnabledScales() {
        std::vector<bool> scales;
        for (int k = 1; k <= 3; ++k)
            scales.push_back(Frame().CommandAction(ID_VIEW_SCALE_1 + k - 1)->isEnabled());
        return scales;
    }

    // Resizes the window so that the view gets `area`, as a drag of its edge does.
    void DragViewTo(QSize area) {
        const QSize chrome = Frame().size() - View().size();
        Frame().resize(area + chrome);
        Settle();
        ASSERT_EQ(View().size(), area);
    }

    // What the window shows of the view, read back from the window.
    QImage ShownView() {
        Settle();
        const QImage window = Frame().screen()->grabWindow(Frame().winId()).toImage();
        return window.copy(QRect(View().mapTo(&Frame(), QPoint(0, 0)), View().size()))
            .convertToFormat(QImage::Format_RGB32);
    }

    TempDir dir;
    QSettings settings;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
};

// --- The board size menu -----------------------------------------------------------------------

TEST_F(WindowSizeTest, TheBoardSizeMenuFollowsTheStarsWithTheClassicFirstAndChecked) {
    Start();
    const QList<QAction*> help = Frame().menuBar()->actions().at(4)->menu()->actions();
    ASSERT_GE(help.size(), 2);
    EXPECT_EQ(help[0]->text(), QStringLiteral("難易度(&D)"));
    ASSERT_NE(help[1]->menu(), nullptr);
    EXPECT_EQ(help[1]->menu(), BoardSizeMenu());

    const std::vector<std::pair<const char*, int>> entries = {
        {"9 × 9(標準)(&9)", ID_BOARD_SIZE_1}, {nullptr, 0},
        {"6 × 6(&6)", ID_BOARD_SIZE_1 + 1},   {"8 × 8(&8)", ID_BOARD_SIZE_1 + 2},
        {"11 × 11(&1)", ID_BOARD_SIZE_1 + 3}, {"13 × 13(&3)", ID_BOARD_SIZE_1 + 4},
        {"15 × 15(&5)", ID_BOARD_SIZE_1 + 5}, {"19 × 11(横長)(&W)", ID_BOARD_SIZE_1 + 6},
        {"20 × 20(&2)", ID_BOARD_SIZE_1 + 7}, {nullptr, 0},
        {"その他(&O)…", ID_BOARD_SIZE_OTHER},
    };
    const QList<QAction*> items = BoardSizeMenu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const QAction* item = items[static_cast<qsizetype>(i)];
        EXPECT_EQ(item->isSeparator(), entries[i].first == nullptr);
        if (!entries[i].first) continue;
        EXPECT_EQ(item->text(), QString::fromUtf8(entries[i].first));
        EXPECT_EQ(item->data().toInt(), entries[i].second);
        EXPECT_TRUE(item->isCheckable());
    }
    // The ids are the window's own: no command of the view answers to them.
    for (const QAction* item : items) {
        if (!item->isSeparator()) {
            EXPECT_EQ(View().CommandAction(item->data().toInt()), nullptr) << item->data().toInt();
        }
    }
    EXPECT_EQ(CheckedSizes(), std::vector<int>{ID_BOARD_SIZE_1});
}

// A size chosen from the menu is made at once (Auto) and kept; a load and a paste of another
// size switch the board without being a choice; the check and the window follow each.
TEST_F(WindowSizeTest, TheCheckAndTheWindowFollowTheBoardShownAndOnlyAChoiceIsKept) {
    Start();
    const QSize classicWindow = Frame().size();
    const QSize margin = View().size() - View().LayoutSize();
    const auto choose = [&](int id) {
        Frame().CommandAction(id)->trigger();
        Settle();
        WaitForPuzzle();
    };
    const auto expectShown = [&](QSize cells, int checked) {
        EXPECT_EQ(QSize(State().board.width(), State().board.height()), cells);
        EXPECT_EQ(View().BoardSize(), cells);
        EXPECT_EQ(CheckedSizes(), std::vector<int>{checked});
        EXPECT_EQ(Frame().size(), Frame().WindowSizeAt(1));
        // The classic window's margin around every board's layout.
        EXPECT_EQ(View().size(), View().LayoutSize() + margin);
    };
    const auto kept = [&] { return settings.value(QStringLiteral("Play/BoardSize")).toString(); };

    // A seed whose first 13 x 13 generation makes a puzzle (some give up).
    State().Random.seed(11);
    choose(ID_BOARD_SIZE_1 + 4);  // 13 x 13
    expectShown(QSize(13, 13), ID_BOARD_SIZE_1 + 4);
    EXPECT_EQ(State().PuzzleReady, Readiness::Ready);  // made at once
    EXPECT_EQ(kept(), QStringLiteral("13x13"));
    EXPECT_EQ(Frame().size(), classicWindow + QSize(4 * 24, 4 * 24));
    const Board thirteen = State().board;
    files.saveAnswer = QString::fromStdString((dir / "thirteen.sum").string());
    choose(ID_FILE_SAVE_AS);
    choose(ID_EDIT_COPY);

    choose(ID_BOARD_SIZE_1);  // the classic board again
    expectShown(QSize(9, 9), ID_BOARD_SIZE_1);
    EXPECT_EQ(Frame().size(), classicWindow);
    EXPECT_EQ(kept(), QStringLiteral("9x9"));

    files.openAnswer = files.saveAnswer;
    choose(ID_FILE_OPEN);
    expectShown(QSize(13, 13), ID_BOARD_SIZE_1 + 4);
    EXPECT_EQ(State().board, thirteen);
    EXPECT_EQ(kept(), QStringLiteral("9x9"));  // a load is no choice

    choose(ID_SETUP_MANUAL);
    choose(ID_BOARD_SIZE_1 + 1);  // 6 x 6: a blank set-up board
    expectShown(QSize(6, 6), ID_BOARD_SIZE_1 + 1);
    EXPECT_EQ(Frame().size(), classicWindow);  // a smaller board keeps the classic layout
    choose(ID_EDIT_PASTE);
    expectShown(QSize(13, 13), ID_BOARD_SIZE_1 + 4);
    EXPECT_EQ(kept(), QStringLiteral("6x6"));

    // その他…: cancelled, the check stays where it was; then 7 x 5.
    const auto other = [&](std::function<void(BoardSizeDialog&)> answer) {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<BoardSizeDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            asked = true;
            EXPECT_EQ(dialog->Chosen(), View().BoardSize());  // it opens on the board shown
            answer(*dialog);
        });
        choose(ID_BOARD_SIZE_OTHER);
        EXPECT_TRUE(asked);
    };
    other([](BoardSizeDialog& dialog) { dialog.reject(); });
    expectShown(QSize(13, 13), ID_BOARD_SIZE_1 + 4);
    other([](BoardSizeDialog& dialog) {
        dialog.WidthBox()->setValue(7);
        dialog.HeightBox()->setValue(5);
        dialog.OkButton()->click();
    });
    expectShown(QSize(7, 5), ID_BOARD_SIZE_OTHER);
    EXPECT_EQ(kept(), QStringLiteral("7x5"));
}

TEST_F(WindowSizeTest, TheKeptSizeMakesTheFirstPuzzleOfTheNextSession) {
    Preferences(settings).SetBoardSize(QSize(19, 11));
    Start();
    EXPECT_EQ(View().BoardSize(), QSize(19, 11));
    EXPECT_EQ(State().SetupMode, Setup::Auto);
    // Made at once from the session's seed, which may give up: either way it was tried.
    EXPECT_NE(State().PuzzleReady, Readiness::NotPainted);
    EXPECT_EQ(CheckedSizes(), std::vector<int>{ID_BOARD_SIZE_1 + 6});
    EXPECT_EQ(Frame().size(), Frame().WindowSizeAt(1));
    EXPECT_EQ(View().LayoutSize(), kClassic1x + QSize(10 * 24, 2 * 24));
}

// The larger the board, the fewer scales a 1600 x 1200 screen holds; the view shows at the
// chosen scale wherever it can, and goes back to it when the board shrinks again.
TEST_F(WindowSizeTest, FewerScalesFitALargerBoard) {
    Start();
    Frame().CommandAction(ID_SETUP_MANUAL)->trigger();  // blank boards: nothing to make
    Frame().CommandAction(ID_VIEW_SCALE_3)->trigger();
    Settle();
    const FakeDesktop desktop{{0, 0, 1600, 1200}, {}};
    Frame().SetPlaceProbe(desktop);
    Settle();
    const QSize margin = View().size() / View().Scale() - View().LayoutSize();
    const struct {
        QSize cells;
        std::vector<bool> scales;
    } boards[] = {
        {{9, 9}, {true, true, true}},     {{13, 13}, {true, true, false}},
        {{20, 20}, {true, false, false}}, {{31, 31}, {true, false, false}},
        {{2, 2}, {true, true, true}},     {{19, 11}, {true, true, false}},
        {{31, 2}, {true, false, false}},  {{2, 31}, {true, false, false}},
        {{9, 9}, {true, true, true}},
    };
    for (const auto& [cells, scales] : boards) {
        SCOPED_TRACE(testing::Message() << cells.width() << " x " << cells.height());
        Frame().ChooseBoardSize(cells);
        Settle();
        ASSERT_EQ(View().BoardSize(), cells);
        EXPECT_EQ(EnabledScales(), scales);
        const int largest = static_cast<int>(std::count(scales.begin(), scales.end(), true));
        EXPECT_EQ(View().Scale(), largest);
        EXPECT_EQ(Frame().size(), Frame().WindowSizeAt(largest));
        EXPECT_EQ(View().size(), (View().LayoutSize() + margin) * largest);
    }
    EXPECT_EQ(settings.value(QStringLiteral("View/Scale")).toInt(), 3);  // still the choice
    Frame().SetPlaceProbe({});
}

TEST(BoardSizePreference, IsKeptAsWidthByHeightAndFallsBackToTheClassic) {
    TempDir dir;
    QSettings settings(QString::fromStdString((dir / "settings.ini").string()),
                       QSettings::IniFormat);
    Preferences preferences(settings);
    EXPECT_EQ(preferences.BoardSize(), QSize(9, 9));  // nothing kept
    preferences.SetBoardSize(QSize(19, 11));
    EXPECT_EQ(settings.value(QStringLiteral("Play/BoardSize")).toString(), QStringLiteral("19x11"));
    EXPECT_EQ(Preferences(settings).BoardSize(), QSize(19, 11));
    preferences.SetBoardSize(QSize(40, 1));  // clamped into range
    EXPECT_EQ(preferences.BoardSize(), QSize(31, 2));
    // Values edited by hand.
    const std::pair<const char*, QSize> kept[] = {
        {"2x31", QSize(2, 31)},     {"31x31", QSize(31, 31)}, {"1x9", QSize(9, 9)},
        {"9x32", QSize(9, 9)},      {"9", QSize(9, 9)},       {"x9", QSize(9, 9)},
        {"ninexnine", QSize(9, 9)}, {"9x9x9", QSize(9, 9)},   {"-5x5", QSize(9, 9)},
    };
    for (const auto& [text, size] : kept) {
        SCOPED_TRACE(text);
        settings.setValue(QStringLiteral("Play/BoardSize"), QString::fromLatin1(text));
        EXPECT_EQ(preferences.BoardSize(), size);
    }
}

TEST(BoardSizeDialogTest, RefusesASideOutOfRangeAloudAndGivesTheSizeTyped) {
    BoardSizeDialog dialog(QSize(9, 9));
    EXPECT_EQ(dialog.Chosen(), QSize(9, 9));
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    const QString range = dialog.Remark();
    EXPECT_TRUE(range.contains(QStringLiteral("2")) && range.contains(QStringLiteral("31")));
    const struct {
        const char* width;
        const char* height;
        bool fine;
    } typed[] = {
        {"2", "31", true}, {"31", "2", true}, {"1", "9", false}, {"9", "", false}, {"7", "5", true},
    };
    for (const auto& [width, height, fine] : typed) {
        SCOPED_TRACE(std::string(width) + " x " + height);
        for (const auto& [box, text] :
             {std::pair{dialog.WidthBox(), width}, std::pair{dialog.HeightBox(), height}}) {
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(text));
        }
        EXPECT_EQ(dialog.OkButton()->isEnabled(), fine);
        // What is refused is said, not put back without a word.
        EXPECT_EQ(dialog.Remark() == range, fine) << dialog.Remark().toStdString();
        if (fine) {
            EXPECT_EQ(dialog.Chosen(), QSize(atoi(width), atoi(height)));
        }
    }
    // A side past 31 stays as typed, and is refused aloud.
    dialog.WidthBox()->clear();
    QTest::keyClicks(dialog.WidthBox(), QStringLiteral("40"));
    EXPECT_EQ(dialog.WidthBox()->text(), QStringLiteral("40"));
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_NE(dialog.Remark(), range);
    // Neither Enter nor leaving the box puts the last value back behind the player's back.
    QTest::keyClick(dialog.WidthBox(), Qt::Key_Return);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(dialog.WidthBox(), &out);
    EXPECT_EQ(dialog.WidthBox()->text(), QStringLiteral("40"));
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);  // nor is the dialog accepted
}

// --- The scales the screen holds ---------------------------------------------------------------

TEST_F(WindowSizeTest, TheScaleMenuOffersTheScalesTheFreeAreaHoldsWithTheFrame) {
    Start();
    const struct {
        const char* screen;
        QRect available;
        QMargins frame;
        std::vector<bool> scales;
    } screens[] = {
        {"1600 x 1200, no frame", {0, 0, 1600, 1200}, {}, {true, true, true}},
        {"1600 x 1200, a panel and a title bar",
         {0, 27, 1600, 1173},
         {1, 30, 1, 1},
         {true, true, true}},
        // The 3x window is 1290 wide without a frame: exactly, and a pixel short.
        {"1290 wide", {0, 0, 1290, 1200}, {}, {true, true, true}},
        {"1289 wide", {0, 0, 1289, 1200}, {}, {true, true, false}},
        {"1280 x 1024", {0, 0, 1280, 1024}, {4, 28, 4, 4}, {true, true, false}},
        // 2x is 860 x (400 - menu) * 2 + menu without a frame.
        {"1024 x 800", {0, 0, 1024, 800}, {}, {true, true, false}},
        {"1024 x 768", {0, 0, 1024, 768}, {}, {true, false, false}},
        {"800 x 600", {0, 0, 800, 600}, {}, {true, false, false}},
    };
    for (const auto& [name, available, frame, scales] : screens) {
        SCOPED_TRACE(name);
        Frame().SetPlaceProbe(FakeDesktop{available, frame});
        Frame().FitScalesToScreen();
        EXPECT_EQ(EnabledScales(), scales);
    }
    Frame().SetPlaceProbe({});
}

// The window sized before the window manager had told of its frame kept that size once the
// frame was there: at 3x on a 1600 x 1200 screen with a panel its bottom ran past the screen.
TEST_F(WindowSizeTest, AFrameToldAfterTheWindowIsShownKeepsItOnTheScreen) {
    settings.setValue(QStringLiteral("View/Scale"), 3);
    Start();
    ASSERT_EQ(View().Scale(), 3);
    const struct {
        const char* desktop;
        FakeDesktop place;
        int scale;  // the scale the window shows at after the frame is told
    } desktops[] = {
        {"a panel and a title bar", {{0, 27, 1600, 1173}, {0, 30, 0, 0}}, 3},
        {"panels above and below", {{0, 27, 1600, 1073}, {0, 30, 0, 0}}, 2},
        {"a thick frame", {{0, 0, 1600, 1200}, {8, 40, 8, 8}}, 3},
    };
    for (const auto& [desktop, place, scale] : desktops) {
        SCOPED_TRACE(desktop);
        Frame().SetPlaceProbe({});
        Frame().CommandAction(ID_VIEW_SCALE_3)->trigger();
        Settle();
        // Placed with its frame just under the panel, as a window manager places a new
        // window, and then the frame told.
        Frame().setGeometry(
            QRect(place.available.topLeft() + QPoint(place.frame.left(), place.frame.top()),
                  Frame().size()));
        Settle();
        Frame().SetPlaceProbe(place);
        Settle();
        const QRect outer = Frame().geometry().marginsAdded(place.frame);
        EXPECT_TRUE(place.available.contains(outer))
            << outer.bottom() - place.available.bottom() << " px past the bottom";
        EXPECT_EQ(View().Scale(), scale);
        EXPECT_EQ(Frame().size(), Frame().WindowSizeAt(scale));
        EXPECT_EQ(EnabledScales()[2], scale == 3);
    }
    Frame().SetPlaceProbe({});
}

// A window low on the screen that grows to a larger scale moves up rather than past the edge.
TEST_F(WindowSizeTest, AWindowThatGrowsPastAnEdgeMovesBackInside) {
    Start();
    const FakeDesktop desktop{{0, 0, 1600, 1200}, {2, 24, 2, 2}};
    Frame().SetPlaceProbe(desktop);
    Frame().move(1000, 700);
    Settle();
    Frame().CommandAction(ID_VIEW_SCALE_3)->trigger();
    Settle();
    EXPECT_EQ(View().Scale(), 3);
    const QRect outer = Frame().geometry().marginsAdded(desktop.frame);
    EXPECT_TRUE(desktop.available.contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    Frame().SetPlaceProbe({});
}

// --- Dragging the window ------------------------------------------------------------------------

TEST(BoardFitTest, TheLargestWholeScaleThatFitsAndNeverBelowOne) {
    const struct {
        QSize area;
        int scale;
    } areas[] = {
        {{408, 338}, 1}, {{300, 200}, 1},   {{815, 676}, 1},   {{816, 675}, 1},
        {{816, 676}, 2}, {{1223, 2000}, 2}, {{1224, 1014}, 3}, {{5000, 5000}, 3},
    };
    for (const auto& [area, scale] : areas)
        EXPECT_EQ(BoardFit::ScaleFor(kClassic1x, area), scale)
            << area.width() << "x" << area.height();
    // A wide board: its width decides.
    EXPECT_EQ(BoardFit::ScaleFor(QSize(600, 300), QSize(1199, 1000)), 1);
    EXPECT_EQ(BoardFit::ScaleFor(QSize(600, 300), QSize(1200, 1000)), 2);
}

TEST_F(WindowSizeTest, ADraggedWindowDrawsTheBoardAtTheLargestWholeScaleOnTheBackground) {
    Start();
    const QSize start = Frame().size();
    EXPECT_EQ(Frame().minimumSize(), start);  // never smaller than at 1x
    const QImage one = ShownView().copy(QRect(QPoint(0, 0), kClassic1x));
    const QRgb teal = palette::PhaseColour(Phase::Setup) | 0xFF000000u;
    const struct {
        QSize area;
        int scale;
    } drags[] = {
        {{815, 700}, 1},   {{817, 677}, 2}, {{1300, 1100}, 3},
        {{1225, 1015}, 3}, {{900, 700}, 2}, {{500, 400}, 1},
    };
    for (const auto& [area, scale] : drags) {
        SCOPED_TRACE(testing::Message() << area.width() << "x" << area.height());
        DragViewTo(area);
        EXPECT_EQ(View().Scale(), scale);
        const QImage shown = ShownView();
        // Crisp: the 1x picture, each pixel a k x k block.
        EXPECT_TRUE(shown.copy(QRect(QPoint(0, 0), kClassic1x * scale)) ==
                    one.scaled(kClassic1x * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // Right of and below the layout, to the last pixel, the set-up's background.
        std::set<QRgb> beyond;
        for (const QPoint at :
             {QPoint(area.width() - 1, area.height() - 1), QPoint(area.width() - 1, 0),
              QPoint(0, area.height() - 1), QPoint(kClassic1x.width() * scale, area.height() / 2)})
            beyond.insert(shown.pixel(at));
        EXPECT_EQ(beyond, std::set<QRgb>{teal});
    }
    // The scale the menu chooses sets the window to that scale's size again.
    Frame().CommandAction(ID_VIEW_SCALE_2)->trigger();
    Settle();
    EXPECT_EQ(Frame().size(), Frame().WindowSizeAt(2));
    Frame().CommandAction(ID_VIEW_SCALE_1)->trigger();
    Settle();
    EXPECT_EQ(Frame().size(), start);
    // A drag shows the board at another scale but keeps the chosen one.
    DragViewTo(QSize(1300, 1100));
    EXPECT_EQ(View().Scale(), 3);
    EXPECT_EQ(settings.value(QStringLiteral("View/Scale")).toInt(), 1);
    EXPECT_TRUE(Frame().CommandAction(ID_VIEW_SCALE_3)->isChecked());  // the scale shown

    // The strips the scale leaves take the colour of the phase the game moves on to.
    DragViewTo(QSize(1226, 1016));
    ASSERT_EQ(View().Scale(), 3);
    State().Random.seed(11);
    Frame().CommandAction(ID_UPPER_BUTTON)->trigger();
    Frame().CommandAction(ID_LOWER_BUTTON)->trigger();
    ASSERT_EQ(State().GamePhase, Phase::Playing);
    const QRgb green = palette::PhaseColour(Phase::Playing) | 0xFF000000u;
    const QImage playing = ShownView();
    for (const QPoint at : {QPoint(1225, 500), QPoint(1224, 1015), QPoint(600, 1015)})
        EXPECT_EQ(playing.pixel(at), green) << at.x() << "," << at.y();
}

}  // namespace
}  // namespace tessarim
