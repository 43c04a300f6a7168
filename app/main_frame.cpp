#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "app/board_fit.h"
#include "app/board_size_dialog.h"
#include "play/command_ids.h"
#include "play/screen_layout.h"
#include "play/sheet_palette.h"
#include "view/preferences.h"
#include "view/tessarim_view.h"

namespace tessarim {

CMainFrame::CMainFrame(CTessarimView* view, AppCommands application)
    : view_(view), application_(std::move(application)) {
    // The document is named Auto and the program Tessarim.
    setWindowTitle(QStringLiteral("Auto - Tessarim"));
    setWindowIcon(QIcon(QStringLiteral(":/tessarim/tessarim.png")));
    setCentralWidget(view_);
    fit_ = new BoardFit(
        view_, [this] { return LayoutSize1x(); },
        [this] {
            const Phase phase = application_.phase ? application_.phase() : Phase::Setup;
            return QColor(QRgb(palette::PhaseColour(phase)));
        });
    OwnCommand(ID_APP_ABOUT, [this] {
        if (application_.about) application_.about();
    });
    OwnCommand(ID_FILE_NEW, [this] {
        if (application_.newDocument) application_.newDocument();
    });
    OwnCommand(ID_HELP_HOW_TO_PLAY, [this] {
        if (application_.howToPlay) application_.howToPlay();
    });
    const std::pair<int, LanguageChoice> languages[] = {
        {ID_LANGUAGE_AUTO, LanguageChoice::Automatic},
        {ID_LANGUAGE_JAPANESE, LanguageChoice::Japanese},
        {ID_LANGUAGE_ENGLISH, LanguageChoice::English}};
    for (const auto& [id, choice] : languages) {
        // Later: the menu that holds the entry is rebuilt in the new language.
        OwnCommand(id, [this, choice = choice] {
            QMetaObject::invokeMethod(
                this,
                [this, choice] {
                    if (application_.chooseLanguage) application_.chooseLanguage(choice);
                },
                Qt::QueuedConnection);
        })->setCheckable(true);
    }
    OwnCommand(ID_APP_EXIT, [this] { close(); });
    OwnCommand(ID_BOARD_SIZE_OTHER, [this] { AskBoardSize(); })->setCheckable(true);
    const std::vector<QSize>& sizes = OfferedBoardSizes();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        OwnCommand(ID_BOARD_SIZE_1 + static_cast<int>(i), [this, size = sizes[i]] {
            ChooseBoardSize(size);
        })->setCheckable(true);
    }
    chosenScale_ = view_->Scale();
    for (int k = 1; k <= Preferences::kLargestScale; ++k) {
        // After the view's own handler: the window at once at the scale's size.
        connect(Handler(ID_VIEW_SCALE_1 + k - 1), &QAction::triggered, this, [this, k] {
            chosenScale_ = k;
            SizeWindow();
        });
    }
    CreateMenuBar();
    CreateAccelerators();
    FitScalesToScreen();
    view_->setFocus();  // the keys go to the board
    // The first paint: by now a window manager may have told of its frame.
    connect(
        view_, &CTessarimView::windowSizeRequested, this,
        [this] {
            FollowFrame();
            SizeWindow();
        },
        Qt::QueuedConnection);
    connect(view_, &CTessarimView::BoardSizeChanged, this, &CMainFrame::FollowBoardSize);
    SizeWindow();
}

void CMainFrame::CreateMenuBar() {
    CreateMenus();
    // The additions follow the three entries of old: 編集, then 補助.
    CreateEditMenu();
    CreateHelpMenu();
    CreateGameMenu();
    // A menu closed with Escape leaves the bar waiting for keys with nothing highlighted: the
    // keys go back to the board instead.
    for (QAction* entry : menuBar()->actions()) {
        if (QMenu* menu = entry->menu())
            connect(menu, &QMenu::aboutToHide, this, &CMainFrame::GiveKeysBack,
                    Qt::QueuedConnection);
    }
    const LanguageChoice chosen =
        application_.language ? application_.language() : LanguageChoice::Automatic;
    own_.value(ID_LANGUAGE_AUTO)->setChecked(chosen == LanguageChoice::Automatic);
    own_.value(ID_LANGUAGE_JAPANESE)->setChecked(chosen == LanguageChoice::Japanese);
    own_.value(ID_LANGUAGE_ENGLISH)->setChecked(chosen == LanguageChoice::English);
    CheckBoardSize(ShownBoardSize());
}

void CMainFrame::GiveKeysBack() {
    if (QApplication::activePopupWidget()) return;  // another menu is open now
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != menuBar()) return;
    view_->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::Retranslate() {
    // A new bar takes the old one's menus and groups with it; the actions stay, as they
    // belong to the view and the window.
    setMenuBar(new QMenuBar);
    CreateMenuBar();
    SizeWindow();
}

QAction* CMainFrame::OwnCommand(int id, std::function<void()> handler) {
    auto* action = new QAction(this);
    action->setData(id);
    connect(action, &QAction::triggered, this, std::move(handler));
    own_.insert(id, action);
    return action;
}

QAction* CMainFrame::Handler(int id) const {
    if (QAction* action = view_->CommandAction(id)) return action;
    return own_.value(id);
}

QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, int id) {
    QAction* action = Handler(id);
    action->setText(text);
    if (menu) {
        menu->addAction(action);
    } else {
        menuBar()->addAction(action);
    }
    return action;
}

void CMainFrame::CreateMenus() {
    QMenu* options = menuBar()->addMenu(tr("ｵﾌﾟｼｮﾝ(&O)"));
    AddCommand(options, tr("問題を読み込む(&O)"), ID_FILE_OPEN);
    AddCommand(options, tr("問題を保存する(&A)"), ID_FILE_SAVE_AS);
    options->addSeparator();
    AddCommand(options, tr("印刷(&P)"), ID_FILE_PRINT);
    AddCommand(options, tr("印刷ﾌﾟﾚﾋﾞｭｰ(&V)"), ID_FILE_PRINT_PREVIEW);
    options->addSeparator();
    AddCommand(options, tr("Tessarimの終了(&X)"), ID_APP_EXIT);

    QMenu* settings = menuBar()->addMenu(tr("設定(&S)"));
    // Each pair is one choice: as exclusive groups, the chosen entry shows its mark and the
    // other shows nothing (a lone checkable entry would show an empty box).
    const auto choice = [this, settings](std::initializer_list<std::pair<QString, int>> entries) {
        auto* group = new QActionGroup(menuBar());
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        for (const auto& [text, id] : entries)
            group->addAction(AddCommand(settings, text, id));
    };
    choice({{tr("出題Auto(&A)"), ID_SETUP_AUTO}, {tr("出題Manual(&M)"), ID_SETUP_MANUAL}});
    settings->addSeparator();
    choice({{tr("操作音あり(&S)"), ID_SOUND_ON}, {tr("操作音なし(&C)"), ID_SOUND_OFF}});

    // The third entry is a command of its own, not a menu.
    AddCommand(nullptr, tr("ﾊﾞｰｼﾞｮﾝ(&V)"), ID_APP_ABOUT);
}

void CMainFrame::CreateHelpMenu() {
    QMenu* help = menuBar()->addMenu(tr("補助(&H)"));
    QMenu* stars = help->addMenu(tr("難易度(&D)"));
    auto* levels = new QActionGroup(menuBar());
    levels->addAction(AddCommand(stars, tr("おまかせ"), ID_STARS_ANY));
    for (int k = 1; k <= 5; ++k) {
        QString text;
        for (int i = 0; i < k; ++i)
            text += QStringLiteral("★");
        levels->addAction(AddCommand(stars, text, ID_STARS_ANY + k));
    }
    CreateBoardSizeMenu(help);
    AddCommand(help, tr("今日の問題(&Y)\tCtrl+D"), ID_DAILY_PUZZLE);
    help->addSeparator();
    // Named after the tab, as the edit menu names its keys; the key is in the accelerators.
    AddCommand(help, tr("ヒント(&T)\tH"), ID_HINT);
    AddCommand(help, tr("答え合わせ(&C)"), ID_CHECK_DIGITS);
    AddCommand(help, tr("組み合わせを表示(&K)"), ID_SHOW_COMBINATIONS);
    AddCommand(help, tr("時間を表示(&J)"), ID_SHOW_CLOCK);
    AddCommand(help, tr("記録…(&R)"), ID_RECORDS);
    help->addSeparator();
    QMenu* scale = help->addMenu(tr("表示倍率(&Z)"));
    auto* scales = new QActionGroup(menuBar());
    for (int k = 1; k <= 3; ++k) {
        scales->addAction(AddCommand(scale, tr("%1倍").arg(k), ID_VIEW_SCALE_1 + k - 1));
    }
    help->addSeparator();
    AddCommand(help, tr("前回のゲームを再開(&G)\tCtrl+R"), ID_RESUME_GAME);
    AddCommand(help, tr("このウィンドウのゲームを残す(もう一方のゲームと置き換え)(&W)"),
               ID_KEEP_HERE);
    AddCommand(help, tr("起動時に前回のゲームを再開(&S)"), ID_RESUME_AT_START);
    AddCommand(help, tr("この問題を最初から(&A)"), ID_PLAY_AGAIN);
    AddCommand(help, tr("一時停止(&P)\tP"), ID_PAUSE);
    AddCommand(help, tr("メモを大きな数字で表示(&M)"), ID_READABLE_NOTES);
    AddCommand(help, tr("カーソルの列に色を付ける(&U)"), ID_TINT_RUNS);
    recentMenu_ = help->addMenu(tr("最近使ったファイル(&F)"));
    recentMenu_->setToolTipsVisible(true);
    connect(recentMenu_, &QMenu::aboutToShow, this, &CMainFrame::FillRecentMenu);
    help->addSeparator();
    AddCommand(help, tr("問題集を印刷(&B)…"), ID_PRINT_BOOK);
    help->addSeparator();
    QMenu* language = help->addMenu(tr("言語(&L)"));
    auto* languages = new QActionGroup(menuBar());
    languages->addAction(AddCommand(language, tr("自動(&A)"), ID_LANGUAGE_AUTO));
    // Each language is named in its own tongue, whatever the window speaks.
    //: Left in Japanese: the language's own name.
    languages->addAction(AddCommand(language, tr("日本語(&J)"), ID_LANGUAGE_JAPANESE));
    languages->addAction(AddCommand(language, tr("English(&E)"), ID_LANGUAGE_ENGLISH));
    AddCommand(help, tr("遊び方(&H)\tF1"), ID_HELP_HOW_TO_PLAY);
    connect(help, &QMenu::aboutToShow, view_, &CTessarimView::LookForKeptGame);
}

// The painted buttons, for a player who starts and plays from the keyboard. The view names
// each entry after the face its button shows.
void CMainFrame::CreateGameMenu() {
    QMenu* game = menuBar()->addMenu(tr("ゲーム(&G)"));
    for (const int id : {ID_UPPER_BUTTON, ID_LOWER_BUTTON, ID_MODE_SWITCH})
        game->addAction(Handler(id));
}

const std::vector<QSize>& CMainFrame::OfferedBoardSizes() {
    static const std::vector<QSize> sizes = {{9, 9},   {6, 6},   {8, 8},   {11, 11},
                                             {13, 13}, {15, 15}, {19, 11}, {20, 20}};
    return sizes;
}

// Beside the stars: both say what the upper button makes.
void CMainFrame::CreateBoardSizeMenu(QMenu* help) {
    QMenu* menu = help->addMenu(tr("盤の大きさ(&N)"));
    // In the order of OfferedBoardSizes; the access key is a digit of the size where one is
    // free.
    const QString texts[] = {tr("9 × 9(標準)(&9)"),   tr("6 × 6(&6)"),   tr("8 × 8(&8)"),
                             tr("11 × 11(&1)"),       tr("13 × 13(&3)"), tr("15 × 15(&5)"),
                             tr("19 × 11(横長)(&W)"), tr("20 × 20(&2)")};
    static_assert(std::size(texts) == 8);
    auto* group = new QActionGroup(menuBar());
    for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) {
        group->addAction(AddCommand(menu, texts[i], ID_BOARD_SIZE_1 + i));
        if (i == 0) menu->addSeparator();
    }
    menu->addSeparator();
    group->addAction(AddCommand(menu, tr("その他(&O)…"), ID_BOARD_SIZE_OTHER));
}

void CMainFrame::ChooseBoardSize(QSize whiteCells) {
    if (application_.keepBoardSize) application_.keepBoardSize(whiteCells);
    view_->ChooseBoardSize(whiteCells.width(), whiteCells.height());
    // The check shows the board now shown, also when the view made none.
    CheckBoardSize(ShownBoardSize());
}

void CMainFrame::AskBoardSize() {
    BoardSizeDialog dialog(ShownBoardSize(), this);
    if (dialog.exec() == QDialog::Accepted) {
        ChooseBoardSize(dialog.Chosen());
    } else {
        CheckBoardSize(ShownBoardSize());  // the entry's own check goes back
    }
}

void CMainFrame::CheckBoardSize(QSize whiteCells) {
    const std::vector<QSize>& sizes = OfferedBoardSizes();
    const auto offered = std::find(sizes.begin(), sizes.end(), whiteCells);
    const int id = offered == sizes.end()
                       ? ID_BOARD_SIZE_OTHER
                       : ID_BOARD_SIZE_1 + static_cast<int>(offered - sizes.begin());
    own_.value(id)->setChecked(true);
}

void CMainFrame::FollowBoardSize(QSize whiteCells) {
    CheckBoardSize(whiteCells);
    // The scale the player chose, or the largest below it that the screen holds the new
    // board at.
    if (screenBound_) {
        int k = chosenScale_;
        while (k > 1 && !ScaleFits(k))
            --k;
        view_->SetScale(k);
    }
    FitScalesToScreen();
    SizeWindow();
}

void CMainFrame::FillRecentMenu() {
    // The list as it is now: files come and go with every open and save.
    for (QAction* old : recentMenu_->actions()) {
        recentMenu_->removeAction(old);
        old->deleteLater();
    }
    const QStringList paths = view_->RecentPaths();
    for (int i = 0; i < paths.size(); ++i) {
        QAction* entry = recentMenu_->addAction(QFileInfo(paths[i]).fileName());
        entry->setData(ID_RECENT_FILE_1 + i);
        entry->setToolTip(paths[i]);
        connect(entry, &QAction::triggered, view_, [view = view_, i] { view->OpenRecent(i); });
    }
    if (paths.isEmpty()) recentMenu_->addAction(tr("(なし)"))->setEnabled(false);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    view_->KeepGame();
    QMainWindow::closeEvent(event);
}

// After the three original entries. Its items name their keys (after the tab, as the menu
// shows a shortcut) but leave the keys to the accelerator table, so that each key has one
// action.
void CMainFrame::CreateEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("編集(&E)"));
    AddCommand(edit, tr("元に戻す(&U)\tCtrl+Z"), ID_EDIT_UNDO);
    AddCommand(edit, tr("再実行(&R)\tCtrl+Y"), ID_EDIT_REDO);
    edit->addSeparator();
    AddCommand(edit, tr("盤面をコピー(&C)\tCtrl+C"), ID_EDIT_COPY);
    AddCommand(edit, tr("盤面を貼り付け(&P)\tCtrl+V"), ID_EDIT_PASTE);
    edit->addSeparator();
    AddCommand(edit, tr("メモを全て埋める(&F)"), ID_NOTES_FILL);
    AddCommand(edit, tr("メモを消す(&D)"), ID_NOTES_CLEAR);
}

void CMainFrame::CreateAccelerators() {
    // A table of their own: the original menu texts carry no key names, and the edit menu's
    // only name them. The framework's cut and pane keys had no handler and are left out:
    // they did nothing, and still do.
    const struct {
        int id;
        QList<QKeySequence> keys;
    } table[] = {
        // Ctrl+N was the framework's empty New: it is the upper button, a new puzzle.
        {ID_UPPER_BUTTON, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {ID_LOWER_BUTTON,
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}},
        {ID_MODE_SWITCH, {QKeySequence(Qt::CTRL | Qt::Key_M)}},
        {ID_FILE_OPEN, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_SAVE, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {ID_FILE_PRINT, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {ID_EDIT_UNDO,
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {ID_HINT, {QKeySequence(Qt::Key_H)}},
        {ID_DAILY_PUZZLE, {QKeySequence(Qt::CTRL | Qt::Key_D)}},
        {ID_EDIT_REDO,
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {ID_EDIT_COPY,
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_PASTE,
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_HELP_HOW_TO_PLAY, {QKeySequence(Qt::Key_F1)}},
        {ID_PAUSE, {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}},
        {ID_RESUME_GAME, {QKeySequence(Qt::CTRL | Qt::Key_R)}},
    };
    for (const auto& entry : table) {
        auto* action = new QAction(this);
        action->setData(entry.id);
        action->setShortcuts(entry.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
        addAction(action);
        accelerators_.append(action);
    }
}

QAction* CMainFrame::CommandAction(int id) const {
    QList<QAction*> pending = menuBar()->actions();
    while (!pending.isEmpty()) {
        QAction* action = pending.takeFirst();
        if (QMenu* menu = action->menu()) {
            pending.append(menu->actions());
        } else if (!action->isSeparator() && action->data().toInt() == id) {
            return action;
        }
    }
    for (QAction* action : accelerators_) {
        if (action->data().toInt() == id) return action;
    }
    return nullptr;
}

bool CMainFrame::RouteCommand(int id) {
    QAction* action = Handler(id);
    if (!action) return false;  // a command with no handler
    action->trigger();
    return true;
}

WindowPlace CMainFrame::Place() const {
    if (placeProbe_) return placeProbe_();
    WindowPlace place;
    if (const QScreen* shown = screen()) place.available = shown->availableGeometry();
    // A window never on the screen (the --screenshot's) has no frame drawn around it.
    const QWindow* window = windowHandle();
    if (window && !testAttribute(Qt::WA_DontShowOnScreen)) place.frame = window->frameMargins();
    return place;
}

QSize CMainFrame::LayoutSize1x() const {
    return view_->LayoutSize();
}

QSize CMainFrame::ShownBoardSize() const {
    return view_->BoardSize();
}

QSize CMainFrame::WindowSizeAt(int k) const {
    const QMargins frame = Place().frame;
    const QSize board = LayoutSize1x();
    // The classic window's margin around its layout, for every board.
    const QSize outside = board + QSize(layout::kWindowWidth - layout::kLayoutWidth,
                                        layout::kWindowHeight - layout::kLayoutHeight);
    QSize client(outside.width() - frame.left() - frame.right(),
                 outside.height() - frame.top() - frame.bottom());
    // A global menu bar takes no room in the window.
    const bool menuInWindow = !isVisible() || menuBar()->isVisible();
    const int menuHeight = menuInWindow ? menuBar()->sizeHint().height() : 0;
    client = client.expandedTo(QSize(board.width(), menuHeight + board.height()));
    // Scaled, the view is the 1x view enlarged; the menu keeps its height.
    return {client.width() * k, (client.height() - menuHeight) * k + menuHeight};
}

bool CMainFrame::ScaleFits(int k) const {
    const WindowPlace place = Place();
    if (place.available.isEmpty() || k == 1) return true;  // 1x is the window of old, always
    // The window is moved inside the free area when it runs past an edge: its size is what
    // has to fit.
    const QSize outer = WindowSizeAt(k).grownBy(place.frame);
    return outer.width() <= place.available.width() && outer.height() <= place.available.height();
}

void CMainFrame::FitScalesToScreen() {
    if (!screenBound_) return;
    int largest = 1;
    for (int k = 1; k <= Preferences::kLargestScale; ++k) {
        const bool fits = ScaleFits(k);
        Handler(ID_VIEW_SCALE_1 + k - 1)->setEnabled(fits);
        if (fits) largest = k;
    }
    // A kept scale the screen cannot hold shows at the largest it can; the choice itself
    // stays kept, for a larger screen.
    if (view_->Scale() > largest) {
        view_->SetScale(largest);
        SizeWindow();
    }
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (QWindow* window = windowHandle(); window && !watchingScreen_) {
        watchingScreen_ = true;
        connect(window, &QWindow::screenChanged, this, &CMainFrame::FitScalesToScreen);
        // A panel that comes or goes changes the free area.
        connect(window, &QWindow::screenChanged, this, &CMainFrame::WatchFreeArea);
        WatchFreeArea();
    }
    FitScalesToScreen();
    FollowFrame();
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager tells of its frame after the window is shown, and the frame then
    // moves the window: only now is it known whether the scale fits.
    FollowFrame();
}

void CMainFrame::WatchFreeArea() {
    disconnect(freeArea_);
    if (QScreen* shown = screen())
        freeArea_ =
            connect(shown, &QScreen::availableGeometryChanged, this, &CMainFrame::FollowFrame);
}

void CMainFrame::FollowFrame() {
    const WindowPlace place = Place();
    if (place.frame == toldPlace_.frame && place.available == toldPlace_.available) return;
    toldPlace_ = place;
    FitScalesToScreen();
    SizeWindow();
}

void CMainFrame::KeepOnScreen() {
    if (!screenBound_ || !isVisible()) return;
    const WindowPlace place = Place();
    if (place.available.isEmpty()) return;
    QRect outer = geometry().marginsAdded(place.frame);
    const QPoint was = outer.topLeft();
    // Right and bottom first, so that a window larger than the area keeps its top-left in it.
    if (outer.right() > place.available.right()) outer.moveRight(place.available.right());
    if (outer.bottom() > place.available.bottom()) outer.moveBottom(place.available.bottom());
    if (outer.left() < place.available.left()) outer.moveLeft(place.available.left());
    if (outer.top() < place.available.top()) outer.moveTop(place.available.top());
    // The window's own rectangle, not its frame's: the frame is the one the window system
    // told.
    if (outer.topLeft() != was)
        setGeometry(QRect(outer.topLeft() + QPoint(place.frame.left(), place.frame.top()), size()));
}

void CMainFrame::SizeWindow() {
    const QSize client = WindowSizeAt(view_->Scale());
    // Any size from the 1x window up: the view's scale asks for more than its board needs.
    view_->setMinimumSize(LayoutSize1x());
    setMinimumSize(WindowSizeAt(1));
    if (client != size()) resize(client);
    if (isVisible()) fit_->Refit();  // also when only the board has changed
    KeepOnScreen();
    raise();
}

}  // namespace tessarim
