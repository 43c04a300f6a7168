// Play in the whole window: a menu closed with Escape gives the board its keys back, the kept
// game is taken up at start when the player chose so, and Ctrl+R takes it up at any time; the
// notes' digits and the runs' tint are the window's defaults.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "app/main_frame.h"
#include "app/tessarim_app.h"
#include "app_tests.h"
#include "play/command_ids.h"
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

const StillClock kStill;

class PlayShellTest : public ::testing::Test {
  protected:
    PlayShellTest()
        : settings(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat) {}

    void Start() {
        ShellOverrides overrides{&beeper, &files, &printing, &settings,
                                 QString::fromStdString((dir / "data").string())};
        overrides.clock = &kStill;
        ASSERT_EQ(App().InitInstance({QStringLiteral("tessarim")}, overrides), std::nullopt);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        Settle();
    }
    CMainFrame& Frame() { return *App().MainFrame(); }
    GameState& State() { return App().State(); }
    // A key as the keyboard sends it: to whatever has the focus in the window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Frame().windowHandle(), key, modifiers);
        Settle();
    }
    void Play() {
        Frame().CommandAction(ID_SETUP_MANUAL)->trigger();
        State().board = BoardFromText(kTwoByTwo);
        QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 135));
        ASSERT_EQ(State().GamePhase, Phase::Playing);
    }

    TempDir dir;
    QSettings settings;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
};

TEST_F(PlayShellTest, AMenuClosedWithEscapeGivesTheBoardItsKeysBack) {
    Start();
    Play();
    const struct {
        const char* what;
        Qt::Key mnemonic;
    } menus[] = {{"設定", Qt::Key_S}, {"補助", Qt::Key_H}, {"編集", Qt::Key_E}};
    int digit = 1;
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.what);
        Key(menu.mnemonic, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "the menu did not open";
        QTest::keyClick(popup, Qt::Key_Escape);
        Settle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), App().View());
        // The first key after Escape plays: a digit where the cursor is, then taken away.
        Key(static_cast<Qt::Key>(Qt::Key_0 + digit));
        EXPECT_EQ(State().board.at(1, 1).value(), kDigitBase + digit);
        Key(Qt::Key_Delete);
        EXPECT_EQ(State().board.at(1, 1).value(), 0);
    }
}

TEST_F(PlayShellTest, TheKeptGameAtStartWhenChosenAndWithCtrlRAtAnyTime) {
    Start();
    // Off until the player turns it on.
    EXPECT_FALSE(Preferences(settings).ResumeAtStart());
    EXPECT_FALSE(Frame().CommandAction(ID_RESUME_AT_START)->isChecked());
    Play();
    Key(Qt::Key_1);
    ASSERT_EQ(State().board.at(1, 1).value(), 21);
    App().View()->KeepGame();
    const Board played = State().board;

    Start();  // the next session, the choice off: a fresh set-up as of old
    EXPECT_EQ(State().GamePhase, Phase::Setup);
    Key(Qt::Key_R, Qt::ControlModifier);  // 前回のゲームを再開
    EXPECT_EQ(State().GamePhase, Phase::Playing);
    EXPECT_EQ(State().board, played);

    Frame().CommandAction(ID_RESUME_AT_START)->trigger();
    EXPECT_TRUE(Preferences(settings).ResumeAtStart());
    Start();  // with the choice on, the game goes on where it was, undo and all
    EXPECT_TRUE(Frame().CommandAction(ID_RESUME_AT_START)->isChecked());
    EXPECT_EQ(State().GamePhase, Phase::Playing);
    EXPECT_EQ(State().board, played);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(State().board.at(1, 1).value(), 0);

    // Nothing kept: the set-up.
    App().View()->KeepGame();
    std::filesystem::remove(dir / "data" / "last-game.sum");
    Start();
    EXPECT_EQ(State().GamePhase, Phase::Setup);
}

TEST_F(PlayShellTest, TheNotesDigitsAndTheRunsTintAreTheWindowsDefaultsAndKept) {
    Start();
    EXPECT_TRUE(Frame().CommandAction(ID_READABLE_NOTES)->isChecked());
    EXPECT_TRUE(Frame().CommandAction(ID_TINT_RUNS)->isChecked());
    Frame().CommandAction(ID_READABLE_NOTES)->trigger();
    Frame().CommandAction(ID_TINT_RUNS)->trigger();
    Start();
    EXPECT_FALSE(Frame().CommandAction(ID_READABLE_NOTES)->isChecked());
    EXPECT_FALSE(Frame().CommandAction(ID_TINT_RUNS)->isChecked());
}

}  // namespace
}  // namespace tessarim
