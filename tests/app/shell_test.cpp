#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/tessarim_app.h"
#include "app_tests.h"
#include "generator/by_stars.h"
#include "model/puzzle_file.h"
#include "play/assist.h"
#include "play/button_faces.h"
#include "play/command_ids.h"
#include "screen_checks.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/settle.h"
#include "view/help_dialog.h"
#include "view/preferences.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

// The program's own four commands keep the numbers they were given.
static_assert(ID_SETUP_AUTO == 0x8003 && ID_SETUP_MANUAL == 0x8004 && ID_SOUND_ON == 0x8005 &&
              ID_SOUND_OFF == 0x8006);

using test::Settle;

// The generator's clock for every window the tests start: no generation ends by the time. It
// outlives each test, as the window does.
const test::StillClock kStillClock;

class ShellTest : public ::testing::Test {
  protected:
    ShellTest()
        : settings(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat) {}

    // Starts the program with these arguments (after the program name) and the fakes.
    std::optional<int> Start(QStringList arguments = {}) {
        arguments.prepend(QStringLiteral("tessarim"));
        ShellOverrides overrides{&beeper, &files, &printing, &settings, Path("data")};
        overrides.clock = &kStillClock;
        const auto status = App().InitInstance(arguments, overrides);
        if (!status) {
            Frame().activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
            Settle();
        }
        return status;
    }

    CMainFrame& Frame() { return *App().MainFrame(); }
    GameState& State() { return App().State(); }

    QMenu* TopMenu(int index) { return Frame().menuBar()->actions().at(index)->menu(); }

    // Shows a menu as a click on the menu bar would, so that its update handlers run.
    void Open(QMenu* menu) {
        menu->popup(QPoint(0, 0));
        Settle();
        menu->hide();
    }

    // What the window shows of the view, read back from the window.
    QImage ShownView() {
        Settle();
        const QWidget* view = App().View();
        const QImage window = Frame().screen()->grabWindow(Frame().winId()).toImage();
        return window.copy(QRect(view->mapTo(&Frame(), QPoint(0, 0)), view->size()))
            .convertToFormat(QImage::Format_RGB32);
    }

    // A submenu of 補助 by its text.
    QMenu* HelpSubmenu(const char* text) {
        for (QAction* a : Frame().menuBar()->actions().at(4)->menu()->actions()) {
            if (a->menu() && a->text() == QString::fromUtf8(text)) return a->menu();
        }
        ADD_FAILURE() << "no submenu " << text;
        return nullptr;
    }

    QString Path(std::string_view name) const {
        return QString::fromStdString((dir / name).string());
    }

    TempDir dir;
    QSettings settings;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
};

// --- Names and the menu ------------------------------------------------------------------------

TEST_F(ShellTest, NamesAndCaption) {
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("tessarim"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Auto - Tessarim"));
    EXPECT_FALSE(Frame().windowIcon().isNull());
    EXPECT_EQ(Frame().centralWidget(), App().View());
}

// The kept choice, else the desktop's language (C here): the game's texts, its buttons and
// Qt's own dialogs speak the same language, so English never shows Qt's Japanese.
TEST_F(ShellTest, TheLanguageChosenAtStartReachesQtsOwnTexts) {
    const struct {
        LanguageChoice choice;
        Language language;
        const char* cancel;  // Qt's own text of the progress dialog's button
    } cases[] = {
        {LanguageChoice::Automatic, Language::Japanese, "キャンセル"},
        {LanguageChoice::Japanese, Language::Japanese, "キャンセル"},
        {LanguageChoice::English, Language::English, "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(LanguageChoiceKey(c.choice)));
        Preferences(settings).SetLanguage(c.choice);
        ASSERT_EQ(Start(), std::nullopt);
        EXPECT_EQ(App().UiLanguage(), c.language);
        EXPECT_EQ(QCoreApplication::translate("QProgressDialog", "Cancel"),
                  QString::fromUtf8(c.cancel));
        // The buttons wear the language's faces, and a press on one acts as ever.
        const QImage sheet = LoadSpriteSheet(c.language);
        const auto button = [&](Src src) { return sheet.copy(src.x, src.y, src.w, src.h); };
        EXPECT_EQ(ShownView().copy(300, 70, 100, 30), button(kChooseSrc));
        QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 85));
        EXPECT_EQ(State().PuzzleReady, Readiness::Ready);
        EXPECT_EQ(ShownView().copy(300, 70, 100, 30), button(kAnotherSrc));
    }
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/tessarim/i18n/tessarim_en.qm")));
    EXPECT_NE(LoadSpriteSheet(Language::English), LoadSpriteSheet(Language::Japanese));
}

TEST_F(ShellTest, MenuHasTheEntriesInTheirOrder) {
    ASSERT_EQ(Start(), std::nullopt);
    const QList<QAction*> top = Frame().menuBar()->actions();
    // The three entries of old first, exactly so; the additions come after them.
    ASSERT_EQ(top.size(), 6);
    EXPECT_EQ(top[0]->text(), QStringLiteral("ｵﾌﾟｼｮﾝ(&O)"));
    EXPECT_EQ(top[1]->text(), QStringLiteral("設定(&S)"));
    EXPECT_EQ(top[2]->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ(&V)"));
    EXPECT_EQ(top[2]->menu(), nullptr);  // a command of its own
    EXPECT_EQ(top[2]->data().toInt(), ID_APP_ABOUT);
    EXPECT_EQ(top[3]->text(), QStringLiteral("編集(&E)"));
    EXPECT_EQ(top[4]->text(), QStringLiteral("補助(&H)"));
    EXPECT_EQ(top[5]->text(), QStringLiteral("ゲーム(&G)"));

    struct Item {
        const char* text;  // null: a separator
        int id;
    };
    const std::vector<std::vector<Item>> menus = {
        {{"問題を読み込む(&O)", ID_FILE_OPEN},
         {"問題を保存する(&A)", ID_FILE_SAVE_AS},
         {nullptr, 0},
         {"印刷(&P)", ID_FILE_PRINT},
         {"印刷ﾌﾟﾚﾋﾞｭｰ(&V)", ID_FILE_PRINT_PREVIEW},
         {nullptr, 0},
         {"Tessarimの終了(&X)", ID_APP_EXIT}},
        {{"出題Auto(&A)", ID_SETUP_AUTO},
         {"出題Manual(&M)", ID_SETUP_MANUAL},
         {nullptr, 0},
         {"操作音あり(&S)", ID_SOUND_ON},
         {"操作音なし(&C)", ID_SOUND_OFF}},
    };
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const QList<QAction*> items = TopMenu(static_cast<int>(m))->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(menus[m].size()));
        for (std::size_t i = 0; i < menus[m].size(); ++i) {
            SCOPED_TRACE(testing::Message() << "menu " << m << " item " << i);
            const QAction* item = items[static_cast<qsizetype>(i)];
            if (!menus[m][i].text) {
                EXPECT_TRUE(item->isSeparator());
                continue;
            }
            EXPECT_EQ(item->text(), QString::fromUtf8(menus[m][i].text));
            EXPECT_EQ(item->data().toInt(), menus[m][i].id);
            EXPECT_TRUE(item->shortcut().isEmpty());  // the texts name no keys
        }
    }
    // The edit menu names its keys after a tab, as a menu shows shortcuts, and leaves the
    // keys themselves to the accelerator table.
    const std::vector<Item> edit = {{"元に戻す(&U)\tCtrl+Z", ID_EDIT_UNDO},
                                    {"再実行(&R)\tCtrl+Y", ID_EDIT_REDO},
                                    {nullptr, 0},
                                    {"盤面をコピー(&C)\tCtrl+C", ID_EDIT_COPY},
                                    {"盤面を貼り付け(&P)\tCtrl+V", ID_EDIT_PASTE},
                                    {nullptr, 0},
                                    {"メモを全て埋める(&F)", ID_NOTES_FILL},
                                    {"メモを消す(&D)", ID_NOTES_CLEAR}};
    const QList<QAction*> editItems = top[3]->menu()->actions();
    ASSERT_EQ(editItems.size(), static_cast<qsizetype>(edit.size()));
    for (std::size_t i = 0; i < edit.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "edit item " << i);
        const QAction* item = editItems[static_cast<qsizetype>(i)];
        EXPECT_EQ(item->isSeparator(), edit[i].text == nullptr);
        if (!edit[i].text) continue;
        EXPECT_EQ(item->text(), QString::fromUtf8(edit[i].text));
        EXPECT_EQ(item->data().toInt(), edit[i].id);
        EXPECT_TRUE(item->shortcut().isEmpty());
    }
}

TEST_F(ShellTest, SettingsMenuChecksFollowTheGameAndStayEnabled) {
    ASSERT_EQ(Start(), std::nullopt);
    QMenu* settingsMenu = TopMenu(1);
    auto checks = [&] {
        Open(settingsMenu);
        std::vector<bool> marks;
        for (const int id : {ID_SETUP_AUTO, ID_SETUP_MANUAL, ID_SOUND_ON, ID_SOUND_OFF}) {
            const QAction* action = Frame().CommandAction(id);
            EXPECT_TRUE(action->isEnabled());
            marks.push_back(action->isChecked());
        }
        return marks;
    };
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, true, false}));

    // Choosing from the menu goes through the routing to the view.
    Frame().CommandAction(ID_SETUP_MANUAL)->trigger();
    Frame().CommandAction(ID_SOUND_OFF)->trigger();
    EXPECT_EQ(State().SetupMode, Setup::Manual);
    EXPECT_EQ(State().SoundMuted, 1);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false, true}));

    // Choosing the checked entry again leaves it checked.
    Frame().CommandAction(ID_SOUND_OFF)->trigger();
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false, true}));

    for (const Phase phase : {Phase::Playing, Phase::AnswerShown, Phase::Solved}) {
        State().GamePhase = phase;
        checks();  // every entry enabled whatever the phase
    }
}

// As in the menu of old: the chosen setting shows its mark, the other shows nothing (no empty
// box). The mark's columns are found in the checked entry and must be bare in the other.
TEST_F(ShellTest, AnUncheckedSettingShowsNoMark) {
    ASSERT_EQ(Start(), std::nullopt);
    QMenu* settingsMenu = TopMenu(1);
    settingsMenu->popup(QPoint(0, 0));
    Settle();
    const QImage shot = settingsMenu->grab().toImage();
    settingsMenu->hide();
    const std::pair<int, int> pairs[] = {{ID_SETUP_AUTO, ID_SETUP_MANUAL},
                                         {ID_SOUND_ON, ID_SOUND_OFF}};
    for (const auto& [checkedId, uncheckedId] : pairs) {
        SCOPED_TRACE(uncheckedId);
        const QRect checked = settingsMenu->actionGeometry(Frame().CommandAction(checkedId));
        const QRect unchecked = settingsMenu->actionGeometry(Frame().CommandAction(uncheckedId));
        ASSERT_TRUE(Frame().CommandAction(checkedId)->isChecked());
        const QRgb background = shot.pixel(unchecked.right() - 2, unchecked.center().y());
        // The mark lies left of the text, in the first sixth of the entry (inside the menu's
        // frame line).
        const int markEnd = checked.left() + checked.width() / 6;
        int markPixels = 0;
        for (int x = checked.left() + 2; x < markEnd; ++x) {
            for (int dy = 0; dy < checked.height(); ++dy) {
                if (shot.pixel(x, checked.top() + dy) == background) continue;
                ++markPixels;
                EXPECT_EQ(shot.pixel(x, unchecked.top() + dy), background)
                    << "at " << x << ", " << unchecked.top() + dy;
            }
        }
        EXPECT_GT(markPixels, 4);  // the checked entry does show a mark
    }
}

// --- Accelerators ----------------------------------------------------------------------------

// The painted buttons from the keyboard alone: Ctrl+N the upper, Ctrl+Enter the lower,
// Ctrl+M the Auto/Manual switch, each also in the ゲーム menu under the face it shows.
TEST_F(ShellTest, TheKeyboardStartsAndEndsAGameAsTheButtonsDo) {
    ASSERT_EQ(Start(), std::nullopt);
    const QList<QAction*> game = TopMenu(5)->actions();
    ASSERT_EQ(game.size(), 3);
    const auto texts = [&] {
        return QStringList{game[0]->text(), game[1]->text(), game[2]->text()};
    };
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("問題を選ぶ(&N)\tCtrl+N"),
                                    QStringLiteral("問題を解く(&S)\tCtrl+Enter"),
                                    QStringLiteral("Auto/Manual 切り替え(&M)\tCtrl+M")}));
    const struct {
        Qt::Key key;
        Phase phase;
        Readiness ready;
        tessarim::Setup mode;
        const char* upper;
        const char* lower;
        bool switchEnabled;
    } steps[] = {
        {Qt::Key_N, Phase::Setup, Readiness::Ready, Setup::Auto, "別の問題", "問題を解く", true},
        {Qt::Key_Return, Phase::Playing, Readiness::Ready, Setup::Auto, "別の問題", "答えを見る",
         false},
        {Qt::Key_Enter, Phase::AnswerShown, Readiness::Ready, Setup::Auto, "別の問題", "やり直す",
         false},
        {Qt::Key_M, Phase::AnswerShown, Readiness::Ready, Setup::Auto, "別の問題", "やり直す",
         false},  // no switch out of the set-up
        {Qt::Key_Return, Phase::Playing, Readiness::Ready, Setup::Auto, "別の問題", "答えを見る",
         false},  // play again
        {Qt::Key_N, Phase::Setup, Readiness::Ready, Setup::Auto, "別の問題", "問題を解く", true},
        {Qt::Key_M, Phase::Setup, Readiness::Ready, Setup::Manual, "画面クリア", "問題を解く",
         true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message()
                     << "Ctrl+" << QKeySequence(step.key).toString().toStdString() << " to phase "
                     << static_cast<int>(step.phase));
        QTest::keyClick(&Frame(), step.key, Qt::ControlModifier);
        Settle();
        EXPECT_EQ(State().GamePhase, step.phase);
        EXPECT_EQ(State().PuzzleReady, step.ready);
        EXPECT_EQ(State().SetupMode, step.mode);
        EXPECT_TRUE(game[0]->text().startsWith(QString::fromUtf8(step.upper)))
            << game[0]->text().toStdString();
        EXPECT_TRUE(game[1]->text().startsWith(QString::fromUtf8(step.lower)))
            << game[1]->text().toStdString();
        EXPECT_EQ(game[2]->isEnabled(), step.switchEnabled);
    }
}

TEST_F(ShellTest, KeysOpenSavePrintAndNothingElse) {
    ASSERT_EQ(Start(), std::nullopt);
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(files.openAsked, 1);
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);  // saves the puzzle, too
    EXPECT_EQ(files.saveAsked, 1);
    QTest::keyClick(&Frame(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printing.printAsked, 1);

    State().board.at(4, 4).value() = 25;
    const Board board = State().board;
    const GameState before = State();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } idle[] = {{Qt::Key_X, Qt::ControlModifier},
                {Qt::Key_Delete, Qt::ShiftModifier},
                {Qt::Key_F6, Qt::NoModifier},
                {Qt::Key_F6, Qt::ShiftModifier}};
    for (const auto& k : idle)
        QTest::keyClick(&Frame(), k.key, k.modifiers);
    Settle();
    EXPECT_EQ(State().board, board);
    EXPECT_EQ(State().GamePhase, before.GamePhase);
    EXPECT_EQ(State().SetupMode, before.SetupMode);
    EXPECT_EQ(files.openAsked + files.saveAsked + printing.printAsked, 3);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Auto - Tessarim"));

    // No accelerator holds the idle keys, which no handler took; the edit keys reach the
    // view's (the edit menu's tests try them).
    for (const QAction* action : Frame().actions()) {
        for (const auto& k : idle) {
            EXPECT_FALSE(action->shortcuts().contains(QKeySequence(k.key | k.modifiers)))
                << QKeySequence(k.key | k.modifiers).toString().toStdString();
        }
    }
    for (const int id : {ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_COPY, ID_EDIT_PASTE}) {
        EXPECT_NE(Frame().CommandAction(id), nullptr) << std::hex << id;
    }
}

// The edit keys of the accelerator table reach the view's handlers, and the edit menu shows
// which of them can act.
TEST_F(ShellTest, EditKeysCopyPasteUndoAndRedo) {
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(QApplication::focusWidget(), App().View());  // the board has the keys
    State().board = BoardFromText(kTwoByTwo);
    const Board puzzle = State().board;
    QMenu* edit = TopMenu(3);
    const auto enabled = [&] {
        Open(edit);
        std::vector<bool> on;
        for (const int id : {ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_COPY, ID_EDIT_PASTE, ID_NOTES_FILL,
                             ID_NOTES_CLEAR}) {
            on.push_back(Frame().CommandAction(id)->isEnabled());
        }
        return on;
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, true, false, false}));

    for (const auto& copy :
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}) {
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(&Frame(), copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), FormatBoard(puzzle));
    }
    ClearBoard(State());
    QTest::keySequence(&Frame(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(State().board, puzzle);
    EXPECT_EQ(State().SetupMode, Setup::Manual);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, true, false, false}));

    const Board cleared = [] {
        Board board{};
        ClearBoard(board);
        return board;
    }();
    QTest::keySequence(&Frame(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(State().board, cleared);
    EXPECT_EQ(State().SetupMode, Setup::Auto);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, true, false, false}));
    QTest::keySequence(&Frame(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(State().board, puzzle);
    QTest::keySequence(&Frame(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
    EXPECT_EQ(State().board, cleared);
    QTest::keySequence(&Frame(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(State().board, puzzle);
    ClearBoard(State());
    QTest::keySequence(&Frame(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    EXPECT_EQ(State().board, puzzle);

    // Playing: paste is off, the notes commands on; a key typed into the window plays.
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 135));
    ASSERT_EQ(State().GamePhase, Phase::Playing);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, false, true, false}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(State().board.at(1, 1).value(), 21);
    EXPECT_TRUE(beeper.sounds.empty());
}

TEST_F(ShellTest, NewRepaintsAndChangesNothing) {
    ASSERT_EQ(Start(), std::nullopt);
    State().board.at(4, 4).value() = 25;
    const Board board = State().board;
    bool painted = false;
    struct Watch : QObject {
        bool* painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) *painted = true;
            return false;
        }
    } watch;
    watch.painted = &painted;
    App().View()->installEventFilter(&watch);
    EXPECT_TRUE(Frame().RouteCommand(ID_FILE_NEW));
    Settle();
    App().View()->removeEventFilter(&watch);
    EXPECT_TRUE(painted);
    EXPECT_EQ(State().board, board);
}

// --- The window --------------------------------------------------------------------------------

// The window was of a fixed size; it may now be dragged larger, but it starts at the size
// of old and is never smaller.
TEST_F(ShellTest, WindowStartsAtItsSizeOfOldThatHoldsTheLayout) {
    ASSERT_EQ(Start(), std::nullopt);
    Settle();  // the first paint asks for the size
    EXPECT_EQ(Frame().minimumSize(), Frame().size());
    EXPECT_GT(Frame().maximumWidth(), Frame().width());
    EXPECT_GT(Frame().maximumHeight(), Frame().height());
    const QWidget* view = App().View();
    EXPECT_GE(view->width(), 408);
    EXPECT_GE(view->height(), 338);
    const QMargins frame = Frame().windowHandle()->frameMargins();
    const int chrome = Frame().height() - view->height();
    if (chrome + frame.top() + frame.bottom() + 338 <= 400) {
        EXPECT_EQ(Frame().frameGeometry().size(), QSize(430, 400));
    }
}

TEST_F(ShellTest, ExitClosesTheWindow) {
    ASSERT_EQ(Start(), std::nullopt);
    ASSERT_TRUE(Frame().isVisible());
    const bool quit = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Frame().CommandAction(ID_APP_EXIT)->trigger();
    QGuiApplication::setQuitOnLastWindowClosed(quit);
    EXPECT_FALSE(Frame().isVisible());
}

// --- The 補助 menu: scale, the kept game, recent files ------------------------------------------

QImage Doubled(const QImage& image) {
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST_F(ShellTest, TheScreenshotAtTwiceTheSizeIsEachPixelDoubled) {
    GameState saved = StateWithBoard(kTwoByTwo);
    saved.GamePhase = Phase::Playing;
    saved.board.at(1, 1).value() = 21;
    ASSERT_TRUE(WritePuzzleFile(saved, Path("game.sum").toStdString()));
    ASSERT_EQ(Start({QStringLiteral("--screenshot"), Path("one.png"), Path("game.sum")}), 0);
    ASSERT_EQ(Start({QStringLiteral("--screenshot"), Path("two.png"), QStringLiteral("--scale"),
                     QStringLiteral("2"), Path("game.sum")}),
              0);
    const QImage one(Path("one.png"));
    const QImage two(Path("two.png"));
    ASSERT_FALSE(one.isNull());
    EXPECT_EQ(two.size(), one.size() * 2);
    EXPECT_TRUE(two.convertToFormat(QImage::Format_RGB32) ==
                Doubled(one.convertToFormat(QImage::Format_RGB32)));
    EXPECT_EQ(Start({QStringLiteral("--screenshot"), Path("x.png"), QStringLiteral("--scale"),
                     QStringLiteral("4")}),
              64);
    // A screenshot neither takes the player's scale nor replaces the kept game.
    settings.setValue(QStringLiteral("View/Scale"), 3);
    ASSERT_EQ(Start({QStringLiteral("--screenshot"), Path("three.png"), Path("game.sum")}), 0);
    EXPECT_EQ(QImage(Path("three.png")).size(), one.size());
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "last-game.sum"));
}

// Presses at 1x that reach every face of both buttons, the mode switch, the digits, a cell
// in play and in the Manual set-up, and a sum.
const QPoint kEveryButtonsPresses[] = {
    {350, 85},   // 問題を選ぶ
    {350, 135},  // 問題を解く
    {40, 320},   // digit 1
    {Px(1) + 12, Py(1) + 12},
    {350, 135},  // 答えを見る
    {350, 135},  // やり直す
    {350, 85},   // 別の問題
    {330, 30},   // the mode switch: Manual
    {Px(5) + 12, Py(5) + 12},
    {200, 320},  // a sum
    {Px(5) + 20, Py(5) + 2},
};

// Under English every button wears its English face in the rectangle of the Japanese one, and
// the same presses leave the same games.
TEST_F(ShellTest, EveryButtonWearsTheLanguagesFaceAndActsAsInJapanese) {
    const std::map<ButtonFace, Src> faces = {
        {ButtonFace::ChoosePuzzle, kChooseSrc},
        {ButtonFace::AnotherPuzzle, kAnotherSrc},
        {ButtonFace::Clear, kClearSrc},
        {ButtonFace::Solve, kSolveSrc},
        {ButtonFace::SolveManual, kSolveManualSrc},
        {ButtonFace::SeeAnswer, kSeeAnswerSrc},
        {ButtonFace::DoOver, kDoOverSrc},
    };
    std::map<Language, std::vector<std::string>> games;
    for (const Language language : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(LanguageCode(language));
        Preferences(settings).SetLanguage(language == Language::English ? LanguageChoice::English
                                                                        : LanguageChoice::Japanese);
        ASSERT_EQ(Start(), std::nullopt);
        ResetGame(State(), 11);
        const QImage sheet = LoadSpriteSheet(language);
        std::set<ButtonFace> seen;
        const auto expectFaces = [&] {
            const QImage shown = ShownView();
            for (const auto& [face, top] :
                 {std::pair{UpperFace(State()), 70}, std::pair{LowerFace(State()), 120}}) {
                const Src src = faces.at(face);
                EXPECT_EQ(shown.copy(300, top, 100, 30), sheet.copy(src.x, src.y, src.w, src.h))
                    << "face " << static_cast<int>(face);
                seen.insert(face);
            }
        };
        expectFaces();
        for (const QPoint& at : kEveryButtonsPresses) {
            QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, at);
            games[language].push_back(EncodePuzzleFile(State()));
            expectFaces();
        }
        EXPECT_EQ(seen.size(), faces.size());
    }
    EXPECT_EQ(games[Language::English], games[Language::Japanese]);
    EXPECT_EQ(State().SetupMode, Setup::Manual);  // the presses did reach the game
}

TEST_F(ShellTest, EveryPressRegionWorksAtEveryScale) {
    // The same presses at 1x and at the scaled positions at 2x and 3x, from the same seed:
    // each leaves the same game.
    std::vector<std::string> games[3];
    QSize size1x;
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(Start(), std::nullopt);
        Frame().CommandAction(ID_VIEW_SCALE_1 + k - 1)->trigger();
        Settle();
        if (k == 1) size1x = App().View()->size();
        ASSERT_EQ(App().View()->size(), size1x * k);
        ResetGame(State(), 11);
        for (const QPoint& at : kEveryButtonsPresses) {
            QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, at * k);
            games[k - 1].push_back(EncodePuzzleFile(State()));
        }
    }
    EXPECT_EQ(games[1], games[0]);
    EXPECT_EQ(games[2], games[0]);
    EXPECT_EQ(State().SetupMode, Setup::Manual);  // the presses did reach the game
    // The choice is kept for the next start.
    EXPECT_EQ(settings.value(QStringLiteral("View/Scale")).toInt(), 3);
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(App().View()->Scale(), 3);
}

// A scale whose window the screen's free area cannot hold is disabled, and a kept one falls
// back to the largest that fits; the choice itself stays kept, for a larger screen.
TEST_F(ShellTest, TheScalesFollowTheScreensFreeArea) {
    settings.setValue(QStringLiteral("View/Scale"), 3);
    ASSERT_EQ(Start(), std::nullopt);
    const auto enabled = [&] {
        std::vector<bool> scales;
        for (int k = 1; k <= 3; ++k)
            scales.push_back(Frame().CommandAction(ID_VIEW_SCALE_1 + k - 1)->isEnabled());
        return scales;
    };
    EXPECT_EQ(App().View()->Scale(), 3);  // the first screen holds every scale
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true}));

    QScreen* small = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QStringLiteral("small")) small = screen;
    }
    ASSERT_NE(small, nullptr) << "the shell tests' screens are in tests/app/data/screens.json";
    Frame().windowHandle()->setScreen(small);
    Settle();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false}));  // 2x is 860 wide
    EXPECT_EQ(App().View()->Scale(), 1);
    EXPECT_LE(Frame().width(), small->availableGeometry().width());
    EXPECT_LE(Frame().height(), small->availableGeometry().height());
    EXPECT_EQ(settings.value(QStringLiteral("View/Scale")).toInt(), 3);
}

TEST_F(ShellTest, AScaledRepaintStaysPartial) {
    settings.setValue(QStringLiteral("View/Scale"), 2);
    ASSERT_EQ(Start(), std::nullopt);
    State().SetupMode = Setup::Manual;
    App().View()->update();
    Settle();
    QRegion painted;
    struct Log : QObject {
        QRegion* region;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) *region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } log;
    log.region = &painted;
    App().View()->installEventFilter(&log);
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(Px(3) + 12, Py(3) + 12) * 2);
    Settle();
    App().View()->removeEventFilter(&log);
    EXPECT_EQ(painted, QRegion(Px(3) * 2, Py(3) * 2, 50, 50));
    const QImage shown = ShownView();
    const QImage one =
        shown.scaled(shown.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_TRUE(Doubled(one) == shown);  // crisp: every pixel a 2 x 2 block
}

TEST_F(ShellTest, TheGameIsKeptOnClosingAndResumedFromTheMenu) {
    ASSERT_EQ(Start(), std::nullopt);
    State().board = BoardFromText(kTwoByTwo);
    State().PuzzleReady = Readiness::Ready;
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, {350, 135});  // play
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, {40, 320});   // digit 1
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, {Px(1) + 12, Py(1) + 12});
    ASSERT_EQ(State().board.at(1, 1).value(), 21);
    // A note: it is kept beside the game. The star level is the player's setting, no part
    // of the game: a resume leaves the one chosen since.
    QTest::mouseClick(App().View(), Qt::MiddleButton, Qt::NoModifier, {Px(2) + 12, Py(2) + 12});
    ASSERT_EQ(App().View()->Session().notes().at(2, 2), DigitBit(1));
    Frame().CommandAction(ID_STARS_ANY + 2)->trigger();
    const Board played = State().board;
    Frame().close();
    Frame().CommandAction(ID_STARS_ANY + 4)->trigger();  // a choice made after the game was kept

    // A start that only opens and closes the window keeps the game of before, and so does
    // one that turns to an empty Manual set-up.
    ASSERT_EQ(Start(), std::nullopt);
    Frame().close();
    ASSERT_EQ(Start(), std::nullopt);
    Frame().CommandAction(ID_SETUP_MANUAL)->trigger();
    Frame().close();

    // A new start is a fresh Auto set-up; the menu brings the game back.
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(State().GamePhase, Phase::Setup);
    QAction* resume = Frame().CommandAction(ID_RESUME_GAME);
    Open(Frame().menuBar()->actions().at(4)->menu());
    EXPECT_TRUE(resume->isEnabled());
    resume->trigger();
    EXPECT_EQ(State().board, played);
    EXPECT_EQ(State().GamePhase, Phase::Playing);
    EXPECT_EQ(App().View()->Session().notes().at(2, 2), DigitBit(1));
    Open(HelpSubmenu("難易度(&D)"));
    EXPECT_TRUE(Frame().CommandAction(ID_STARS_ANY + 4)->isChecked());
    EXPECT_EQ(settings.value(QStringLiteral("Play/Stars")).toInt(), 4);
    EXPECT_EQ(ReadFileBytes(dir / "data" / "last-game.sum").find("stars="), std::string::npos);

    // A damaged kept game says so and changes nothing.
    test::WriteFileBytes(dir / "data" / "last-game.sum", "damaged");
    State().GamePhase = Phase::Solved;
    resume->trigger();
    EXPECT_EQ(State().StatusCode, Status::Unreadable);
    EXPECT_EQ(State().GamePhase, Phase::Solved);
    // Nothing kept, nothing to resume.
    std::filesystem::remove(dir / "data" / "last-game.sum");
    Open(Frame().menuBar()->actions().at(4)->menu());
    EXPECT_FALSE(resume->isEnabled());
}

// Two windows of one player: the first keeps its game; the second says once that its own
// will not be kept, and never replaces the first one's.
TEST_F(ShellTest, ASecondWindowLeavesTheFirstOnesKeptGameAlone) {
    // The first window's game, kept, and its lock held (by this process, as the first
    // window's would be).
    GameState firstGame = StateWithBoard(kTwoByTwo);
    firstGame.GamePhase = Phase::Playing;
    std::filesystem::create_directories(dir / "data");
    ASSERT_TRUE(WritePuzzleFile(firstGame, dir / "data" / "last-game.sum"));
    const std::string first = ReadFileBytes(dir / "data" / "last-game.sum");
    QLockFile firstWindow(Path("data/last-game.sum.lock"));
    ASSERT_TRUE(firstWindow.tryLock(0));

    ASSERT_EQ(Start(), std::nullopt);
    State().board = BoardFromText(kTwoByTwo);
    State().PuzzleReady = Readiness::Ready;
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, {350, 135});  // play
    ASSERT_EQ(State().GamePhase, Phase::Playing);
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, {350, 135});  // answer
    Frame().close();
    EXPECT_EQ(ReadFileBytes(dir / "data" / "last-game.sum"), first);
    EXPECT_EQ(files.keptElsewhere, 1);  // said once, for three keeps

    // Once the first window is gone, the game is kept again.
    firstWindow.unlock();
    ASSERT_EQ(Start(), std::nullopt);
    State().board = BoardFromText(kTwoByTwo);
    State().PuzzleReady = Readiness::Ready;
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, {350, 135});
    EXPECT_NE(ReadFileBytes(dir / "data" / "last-game.sum"), first);
}

TEST_F(ShellTest, AChosenStarLevelMakesPuzzlesOfThoseStarsAndIsKept) {
    ASSERT_EQ(Start(), std::nullopt);
    Frame().CommandAction(ID_STARS_ANY + 3)->trigger();
    EXPECT_EQ(settings.value(QStringLiteral("Play/Stars")).toInt(), 3);
    for (int i = 0; i < 2; ++i) {  // the second one comes from the preparation
        QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, {350, 85});
        EXPECT_EQ(StarCount(State().TrialCount), 3);
        EXPECT_EQ(State().StatusCode, Status::None);
    }
    ASSERT_EQ(Start(), std::nullopt);
    Open(HelpSubmenu("難易度(&D)"));
    EXPECT_TRUE(Frame().CommandAction(ID_STARS_ANY + 3)->isChecked());
    EXPECT_FALSE(Frame().CommandAction(ID_STARS_ANY)->isChecked());
}

TEST_F(ShellTest, RecentFilesAreListedAndOpenedFromTheMenu) {
    GameState saved = StateWithBoard(kTwoByTwo);
    ASSERT_TRUE(WritePuzzleFile(saved, Path("kept.sum").toStdString()));
    ASSERT_TRUE(WritePuzzleFile(saved, Path("gone.sum").toStdString()));
    ASSERT_EQ(Start(), std::nullopt);
    App().Recent()->Add(Path("kept.sum"));
    App().Recent()->Add(Path("gone.sum"));
    QMenu* recent = HelpSubmenu("最近使ったファイル(&F)");
    ASSERT_NE(recent, nullptr);
    Open(recent);
    QStringList names, tips;
    for (QAction* a : recent->actions()) {
        names << a->text();
        tips << a->toolTip();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("gone.sum"), QStringLiteral("kept.sum")}));
    EXPECT_EQ(tips, (QStringList{Path("gone.sum"), Path("kept.sum")}));

    std::filesystem::remove(dir / "gone.sum");
    recent->actions().at(0)->trigger();  // no longer there: says so and why, leaves the list
    EXPECT_EQ(State().StatusCode, Status::Unreadable);
    QMessageBox* why = Frame().findChild<QMessageBox*>();
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->text().contains(QStringLiteral("gone.sum"))) << why->text().toStdString();
    EXPECT_TRUE(why->informativeText().contains(QStringLiteral("No such file")))
        << why->informativeText().toStdString();
    why->close();
    EXPECT_EQ(App().Recent()->Paths(), QStringList{Path("kept.sum")});
    Open(recent);
    recent->actions().at(0)->trigger();
    EXPECT_EQ(State().board, saved.board);
    EXPECT_EQ(State().PuzzleReady, Readiness::Ready);
}

// --- About box and translations ------------------------------------------------------------

TEST_F(ShellTest, AboutBoxShowsTitleVersionIconAndOk) {
    ASSERT_EQ(Start(), std::nullopt);
    QString caption;
    QStringList texts;
    bool icon = false, okDefault = false, modal = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        modal = about->isModal();
        caption = about->windowTitle();
        for (const QLabel* label : about->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                icon = label->pixmap().size() == QSize(32, 32);
            } else {
                texts << label->text();
            }
        }
        for (const QPushButton* button : about->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("OK")) okDefault = button->isDefault();
        }
        about->accept();
    });
    Frame().CommandAction(ID_APP_ABOUT)->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(caption, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Tessarim Version 1.2")));
    EXPECT_EQ(texts.size(), 2);
    EXPECT_TRUE(icon);
    EXPECT_TRUE(okDefault);
}

// Every entry of the menu bar, by its command (submenus by their place), with its text.
std::map<QString, QString> MenuTexts(const QMenuBar& bar) {
    std::map<QString, QString> texts;
    std::vector<std::pair<QString, QList<QAction*>>> pending = {{QString(), bar.actions()}};
    while (!pending.empty()) {
        auto [where, actions] = pending.back();
        pending.pop_back();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            QAction* action = actions[i];
            if (action->isSeparator()) continue;
            if (QMenu* menu = action->menu()) {
                const QString place = where + QLatin1Char('/') + QString::number(i);
                texts[place] = action->text();
                pending.emplace_back(place, menu->actions());
            } else if (action->data().toInt() != 0) {
                texts[QString::number(action->data().toInt(), 16)] = action->text();
            }
        }
    }
    return texts;
}

bool HasJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// The 言語 entries switch the window at once, without a restart or a lost game: the menus,
// the buttons' faces and the help, and the choice is kept.
TEST_F(ShellTest, TheLanguageMenuSwitchesTheWindowAtOnce) {
    ASSERT_EQ(Start(), std::nullopt);
    const std::map<QString, QString> japanese = MenuTexts(*Frame().menuBar());
    EXPECT_TRUE(Frame().CommandAction(ID_LANGUAGE_AUTO)->isChecked());
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 85));
    ASSERT_EQ(State().PuzzleReady, Readiness::Ready);
    const Board board = State().board;

    Frame().CommandAction(ID_LANGUAGE_ENGLISH)->trigger();
    Settle();
    EXPECT_EQ(App().UiLanguage(), Language::English);
    // The hint's reason speaks the window's language too.
    GameState hinted = StateWithBoard(kTwoByTwo);
    hinted.GamePhase = Phase::Playing;
    EXPECT_TRUE(PanelWords(HintPanel(hinted, nullptr)).contains(QStringLiteral("This cell can")))
        << PanelWords(HintPanel(hinted, nullptr)).toStdString();
    EXPECT_EQ(Preferences(settings).Language(), LanguageChoice::English);
    EXPECT_TRUE(Frame().CommandAction(ID_LANGUAGE_ENGLISH)->isChecked());
    EXPECT_FALSE(Frame().CommandAction(ID_LANGUAGE_AUTO)->isChecked());
    EXPECT_EQ(State().board, board);  // the game goes on

    // Every entry reads in English, keeps its access letter and names the same key.
    const std::map<QString, QString> english = MenuTexts(*Frame().menuBar());
    ASSERT_EQ(english.size(), japanese.size());
    for (const auto& [where, text] : english) {
        SCOPED_TRACE(where.toStdString() + " " + text.toStdString());
        ASSERT_TRUE(japanese.count(where));
        const QString& before = japanese.at(where);
        // But for 日本語, named in its own tongue in every language.
        EXPECT_EQ(HasJapanese(text), where == QString::number(ID_LANGUAGE_JAPANESE, 16));
        EXPECT_EQ(text.contains(QLatin1Char('&')), before.contains(QLatin1Char('&')));
        EXPECT_EQ(text.section(QLatin1Char('\t'), 1), before.section(QLatin1Char('\t'), 1));
    }
    // The buttons wear their English faces where the Japanese ones were, and still act.
    const QImage sheet = LoadSpriteSheet(Language::English);
    const auto button = [&](Src src) { return sheet.copy(src.x, src.y, src.w, src.h); };
    EXPECT_EQ(ShownView().copy(300, 70, 100, 30), button(kAnotherSrc));
    QTest::mouseClick(App().View(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 125));
    EXPECT_EQ(State().GamePhase, Phase::Playing);

    // And back: the texts of old, but for the buttons' entries, named after the faces the
    // game has moved on to.
    Frame().CommandAction(ID_LANGUAGE_JAPANESE)->trigger();
    Settle();
    EXPECT_EQ(App().UiLanguage(), Language::Japanese);
    EXPECT_EQ(Preferences(settings).Language(), LanguageChoice::Japanese);
    std::map<QString, QString> back = MenuTexts(*Frame().menuBar());
    const QString upper = QString::number(ID_UPPER_BUTTON, 16);
    const QString lower = QString::number(ID_LOWER_BUTTON, 16);
    EXPECT_EQ(back[upper], QStringLiteral("別の問題(&N)\tCtrl+N"));
    EXPECT_EQ(back[lower], QStringLiteral("答えを見る(&S)\tCtrl+Enter"));
    back[upper] = japanese.at(upper);
    back[lower] = japanese.at(lower);
    EXPECT_EQ(back.size(), japanese.size());
    for (const auto& [where, text] : japanese)
        EXPECT_EQ(back[where].toStdString(), text.toStdString()) << where.toStdString();
}

// Every text a dialog of the window's own shows: its title, labels, buttons, boxes' items,
// tables' headers, a browser's page and a chart's titles, axes and series.
QStringList DialogTexts(const QWidget& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        texts << box->title();
    for (const QComboBox* box : dialog.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    }
    for (const QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>())
        texts << box->specialValueText() << box->text();
    for (const QTableWidget* table : dialog.findChildren<QTableWidget*>()) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->horizontalHeaderItem(c)) texts << table->horizontalHeaderItem(c)->text();
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->verticalHeaderItem(r)) texts << table->verticalHeaderItem(r)->text();
        }
    }
    for (const QTextBrowser* browser : dialog.findChildren<QTextBrowser*>())
        texts << browser->toPlainText();
    for (const QChartView* view : dialog.findChildren<QChartView*>()) {
        const QChart& chart = *view->chart();
        texts << chart.title();
        for (const QAbstractAxis* axis : chart.axes())
            texts << axis->titleText();
        for (const QAbstractSeries* series : chart.series())
            texts << series->name();
    }
    return texts;
}

// Under English no dialog of the window's own shows a Japanese character: the About box, the
// records, the puzzle book's choice and the help.
TEST_F(ShellTest, UnderEnglishTheDialogsShowNoJapanese) {
    Preferences(settings).SetLanguage(LanguageChoice::English);
    ASSERT_EQ(Start(), std::nullopt);
    for (const int command : {ID_APP_ABOUT, ID_RECORDS, ID_PRINT_BOOK}) {
        SCOPED_TRACE(command);
        QStringList texts;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            texts = DialogTexts(*dialog);
            dialog->close();
        });
        Frame().CommandAction(command)->trigger();
        EXPECT_GT(texts.size(), 2);
        for (const QString& text : texts)
            EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    }
    Frame().CommandAction(ID_HELP_HOW_TO_PLAY)->trigger();
    Settle();
    const QList<HelpDialog*> helps = Frame().findChildren<HelpDialog*>();
    ASSERT_EQ(helps.size(), 1);
    QStringList texts = DialogTexts(*helps.front());
    EXPECT_GT(texts.join(QString()).size(), 1000);  // the page itself
    // But for the link to the Japanese page, named in its own language as such links are.
    texts.replaceInStrings(QStringLiteral("日本語"), QString());
    for (const QString& text : texts)
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString().substr(0, 200);
}

TEST_F(ShellTest, F1OpensTheHelpOfTheWindowsLanguage) {
    ASSERT_EQ(Start(), std::nullopt);
    const auto shownHelp = [&]() -> HelpDialog* {
        for (HelpDialog* help : Frame().findChildren<HelpDialog*>()) {
            if (help->isVisible()) return help;
        }
        return nullptr;
    };
    EXPECT_EQ(shownHelp(), nullptr);
    QTest::keyClick(&Frame(), Qt::Key_F1);
    Settle();
    HelpDialog* help = shownHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Browser()->source(), HelpDialog::PageUrl(Language::Japanese));
    help->close();
    Settle();

    Frame().CommandAction(ID_LANGUAGE_ENGLISH)->trigger();
    Settle();
    Frame().CommandAction(ID_HELP_HOW_TO_PLAY)->trigger();  // the menu's entry
    Settle();
    help = shownHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Browser()->source(), HelpDialog::PageUrl(Language::English));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("How to play"));
    // The application outlives the test: the tests after it expect the desktop's language.
    Frame().CommandAction(ID_LANGUAGE_AUTO)->trigger();
    Settle();
}

TEST_F(ShellTest, QtDialogsSpeakJapanese) {
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

// A pasted text that is no board is refused wholly in the window's language: the box's words
// and the parser's reason, each part in its place.
TEST_F(ShellTest, APasteThatIsNoBoardIsRefusedInTheWindowsLanguage) {
    ASSERT_EQ(Start(), std::nullopt);
    const std::string board(kTwoByTwo);
    const auto replaced = [&](std::string_view find, std::string_view by) {
        return std::string(board).replace(board.find(find), find.size(), by);
    };
    struct Case {
        std::string text;
        const char* japanese;
        const char* english;
    };
    const Case cases[] = {
        {"", "盤の行がありません。盤は 10 行です。",
         "The text holds no board. A board has 10 lines."},
        {[] {
             std::string lines;
             for (int i = 0; i < 33; ++i)
                 lines += "# # #\n";
             return lines;
         }(),
         "盤は 3 行から 32 行までですが、33 行あります。",
         "A board has 3 to 32 lines, but the text has 33."},
        {replaced("\\3 . . #", "\\3 . #"), "2 行目にはマスが 9 個あります。盤の行は 10 マスです。",
         "Line 2: a board line has 10 cells, not 9."},
        {replaced("\\3 . .", "\\3 %1 ."), "2 行目の 2 番目「%1」はマスの書き方ではありません。",
         "Line 2, item 2: “%1” is not a cell."},
        {replaced("\\7", "\\46"),
         "3 行目の 1 番目「\\46」の横の合計 46 は使えません。合計は 3 から 45 までです。",
         "Line 3, item 1 (“\\46”): the across sum 46 cannot be used. Sums run from 3 to 45."},
        {replaced("6\\", "2\\"),
         "1 行目の 3 番目「2\\」の縦の合計 2 は使えません。合計は 3 から 45 までです。",
         "Line 1, item 3 (“2\\”): the down sum 2 cannot be used. Sums run from 3 to 45."},
        {replaced("\\7", "."),
         "3 行目の 1 番目「.」は黒いマスにしてください。一番上の行と左端の列は黒いマスです。",
         "Line 3, item 1 (“.”) must be a black cell: the top row and the left column are "
         "black."},
    };
    // What the box says when the text is pasted, closing it.
    const auto refusal = [&](const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        QString said = QStringLiteral("(no message)");
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->close();
            }
        });
        Frame().CommandAction(ID_EDIT_PASTE)->trigger();
        Settle();
        return said.toStdString();
    };
    const Board before = State().board;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(refusal(c.text), std::string("盤面を貼り付けられません。\n") + c.japanese);
    }
    Frame().CommandAction(ID_LANGUAGE_ENGLISH)->trigger();
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(refusal(c.text), std::string("The board cannot be pasted.\n") + c.english);
    }
    EXPECT_EQ(State().board, before);
}

// --- Files from the command line and the menu ---------------------------------------------

TEST_F(ShellTest, AFileOnTheCommandLineIsLoaded) {
    GameState saved = StateWithBoard(
        "# 4\\ 6\\ # # # # # # #\n\\3 . . # # # # # # #\n\\7 . . # # # # # # #\n"
        "# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
        "# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
        "# # # # # # # # # #\n");
    saved.SetupMode = Setup::Manual;
    ASSERT_TRUE(WritePuzzleFile(saved, Path("game.sm2").toStdString()));

    ASSERT_EQ(Start({Path("game.sm2")}), std::nullopt);
    EXPECT_EQ(State().board, saved.board);
    EXPECT_EQ(State().SetupMode, Setup::Manual);
    EXPECT_EQ(App().Recent()->Paths(), QStringList{Path("game.sm2")});
    const QImage shown = ShownView();
    EXPECT_TRUE(Shows(shown, {Px(1) + 2, Py(0) + 13}, SumSrc(4)));
    EXPECT_TRUE(Shows(shown, {300, 20}, kSwitchManualSrc));
}

TEST_F(ShellTest, AnUnreadableFileOnTheCommandLineShowsTheMessage) {
    WriteFileBytes(dir / "bad.sum", "garbage");
    ASSERT_EQ(Start({Path("bad.sum")}), std::nullopt);
    EXPECT_EQ(State().PuzzleReady, Readiness::Reset);  // the game was reset, nothing loaded
    // The first paint shows the message (and then clears it).
    const QImage shown = ShownView();
    EXPECT_FALSE(AllOf(shown, QRect(30, 30, 120, 20), rgb::kTeal));
    EXPECT_EQ(State().StatusCode, Status::None);
}

// --- The puzzle of the day and the book ---------------------------------------------------

TEST_F(ShellTest, TheDaysPuzzleComesWithCtrlDAndTheBookHasItsEntry) {
    ASSERT_EQ(Start(), std::nullopt);
    const QAction* daily = Frame().CommandAction(ID_DAILY_PUZZLE);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->text(), QStringLiteral("今日の問題(&Y)\tCtrl+D"));
    const QAction* book = Frame().CommandAction(ID_PRINT_BOOK);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->text(), QStringLiteral("問題集を印刷(&B)…"));
    const QList<QAction*> help = TopMenu(4)->actions();
    EXPECT_TRUE(help.contains(daily) && help.contains(book)) << "both in the 補助 menu";

    State().SetupMode = Setup::Manual;
    // The day may turn while the puzzle is made: then it is one of the two days'.
    const CalendarDate before = LocalDate(std::time(nullptr));
    QTest::keyClick(&Frame(), Qt::Key_D, Qt::ControlModifier);
    const CalendarDate after = LocalDate(std::time(nullptr));
    Settle();
    EXPECT_EQ(State().SetupMode, Setup::Auto);
    EXPECT_EQ(State().PuzzleReady, Readiness::Ready);
    std::vector<Board> days;
    for (const CalendarDate& day : {before, after}) {
        GameState made;
        ResetGame(made, 1);
        GenerateDailyPuzzle(made, kStillClock, day, 0);
        days.push_back(made.board);
    }
    EXPECT_TRUE(State().board == days[0] || State().board == days[1]);
}

TEST_F(ShellTest, BadArgumentsAreRefused) {
    EXPECT_EQ(Start({QStringLiteral("--no-such-option")}), 64);
    EXPECT_EQ(Start({Path("a.sum"), Path("b.sum")}), 64);
    EXPECT_EQ(Start({QStringLiteral("--screenshot"), Path("a.png"), QStringLiteral("--print-pdf"),
                     Path("a.pdf")}),
              64);
}

}  // namespace
}  // namespace tessarim
