// The window while a puzzle of another size is being made: the event loop runs, the wait
// shows, presses and keys change nothing, and the puzzle comes through the one move path. The
// puzzles made ahead read a clock that holds them at the gate until the test opens it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "generator/by_stars.h"
#include "generator/generator.h"
#include "play/screen_layout.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view/view_accessible.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

// Runs the event loop until `done`, for a minute at most: a bound, not a measure.
bool Until(const std::function<bool()>& done) {
    QElapsedTimer since;
    since.start();
    while (!done() && since.elapsed() < 60'000) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
}

GameState Direct(GameState state, int stars) {
    const StillClock clock;
    if (stars == 0) {
        PuzzleGenerator(1).Generate(state, clock);
    } else {
        GeneratePuzzleWithStars(state, clock, stars);
    }
    state.StatusCode = Status::None;
    return state;
}

ViewServices Services(Beeper* beeper, PuzzleFileDialogs* files, PrintDialogs* printing,
                      RecentFiles* recent, std::shared_ptr<const Clock> gate) {
    ViewServices services{beeper, files, printing, recent};
    services.aheadClock = std::move(gate);
    services.puzzlesInBackground = true;
    return services;
}

class PuzzleWaitViewTest : public ::testing::Test {
  protected:
    PuzzleWaitViewTest()
        : settings_(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat),
          recent(settings_),
          view(state, clock, LoadSpriteSheet(),
               Services(&beeper, &files, &printing, &recent, gate)) {
        ResetGame(state, 23);
        view.resize(view.minimumSize());
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    ~PuzzleWaitViewTest() override { gate->Open(); }

    void Click(QPoint at) { QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at); }
    void ClickIn(PixelRect r) { Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2}); }
    ScreenLayout Layout() const { return ScreenLayout::For(state.board); }
    bool Waits() const { return view.cursor().shape() == Qt::WaitCursor; }
    QString Panel() {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&view);
        return root->child(ViewAccessible::kPanel)->text(QAccessible::Name);
    }
    // While the puzzle is being made: a timer fires, and a press on the board, a press of the
    // lower button and a digit key change nothing.
    void ExpectTheWindowAtWork() {
        EXPECT_EQ(view.cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(Panel(), QString::fromUtf8("問題を作っています…"));
        bool fired = false;
        QTimer::singleShot(0, &view, [&] { fired = true; });
        EXPECT_TRUE(Until([&] { return fired; }));
        const GameState was = state;
        Click({layout::CellLeft(2) + 12, layout::CellTop(2) + 12});
        ClickIn(Layout().LowerButtonRect());
        QTest::keyClick(&view, Qt::Key_5);
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_EQ(state.board, was.board);
        EXPECT_EQ(state.GamePhase, was.GamePhase);
        EXPECT_EQ(state.SelectedValue, was.SelectedValue);
        EXPECT_TRUE(Waits());
    }

    TempDir dir;
    GameState state;
    StillClock clock;
    std::shared_ptr<GateClock> gate = std::make_shared<GateClock>();
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    QSettings settings_;
    RecentFiles recent;
    CTessarimView view;
};

TEST_F(PuzzleWaitViewTest, ALargePuzzleIsWaitedForAtWorkThenShownAndUndoneAsAnyMove) {
    QCoreApplication::processEvents();
    GameState reference = state;
    ClearBoard(reference.board, 16, 16);
    reference = Direct(reference, 0);

    gate->Shut();
    view.ChooseBoardSize(16, 16);
    EXPECT_EQ(view.BoardSize(), QSize(9, 9));
    ExpectTheWindowAtWork();
    gate->Open();
    ASSERT_TRUE(Until([&] { return view.BoardSize() == QSize(16, 16); }));
    EXPECT_FALSE(Waits());
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    EXPECT_EQ(state.board, reference.board);
    EXPECT_EQ(state.Random, reference.Random);
    EXPECT_NE(Panel(), QString::fromUtf8("問題を作っています…"));

    // Played, then 別の問題 at another level: that puzzle is made afresh, held at the gate.
    ClickIn(Layout().LowerButtonRect());
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    const GameState before = state;
    gate->Shut();
    view.SetStarLevel(1);
    ClickIn(Layout().UpperButtonRect());
    ExpectTheWindowAtWork();
    gate->Open();
    ASSERT_TRUE(Until([&] { return !Waits(); }));
    reference = before;
    ClearBoard(reference);
    reference = Direct(reference, 1);
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_EQ(state.board, reference.board);
    EXPECT_EQ(state.TrialCount, reference.TrialCount);
    view.OnEditUndo();
    EXPECT_EQ(state.board, before.board);
    EXPECT_EQ(state.GamePhase, Phase::Playing);
}

TEST_F(PuzzleWaitViewTest, AnotherSizeChosenDuringTheWaitIsTheOneShown) {
    QCoreApplication::processEvents();
    GameState reference = state;
    ClearBoard(reference.board, 7, 12);
    reference = Direct(reference, 0);
    QSignalSpy resized(&view, &CTessarimView::BoardSizeChanged);

    gate->Shut();
    view.ChooseBoardSize(16, 16);
    ASSERT_TRUE(Waits());
    view.ChooseBoardSize(7, 12);
    ASSERT_TRUE(Waits());
    gate->Open();
    ASSERT_TRUE(Until([&] { return !Waits(); }));
    EXPECT_EQ(view.BoardSize(), QSize(7, 12));
    EXPECT_EQ(state.board, reference.board);
    EXPECT_EQ(resized.count(), 1);

    // Manual chosen during a wait: a blank board of the size shown, and nothing after.
    gate->Shut();
    view.ChooseBoardSize(12, 12);
    ASSERT_TRUE(Waits());
    view.OnSetupManual();
    EXPECT_FALSE(Waits());
    EXPECT_EQ(state.SetupMode, Setup::Manual);
    gate->Open();
    const Board manual = state.board;
    QTest::qWait(0);
    EXPECT_EQ(state.board, manual);
    EXPECT_EQ(view.BoardSize(), QSize(7, 12));
}

// The window closed while its puzzle is held at the gate: the close returns (a wait for the
// worker would never end).
TEST_F(PuzzleWaitViewTest, ClosingDuringTheWaitWaitsForNoWorker) {
    GameState other;
    ResetGame(other, 4);
    auto closing = std::make_unique<CTessarimView>(
        other, clock, LoadSpriteSheet(), Services(&beeper, &files, &printing, &recent, gate));
    gate->Shut();
    closing->ChooseBoardSize(12, 12);
    ASSERT_EQ(closing->cursor().shape(), Qt::WaitCursor);
    closing.reset();
    SUCCEED();
}

}  // namespace
}  // namespace tessarim
