#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include "play/command_ids.h"
#include "play/screen_layout.h"
#include "view/tessarim_view.h"

namespace tessarim {

CMainFrame::CMainFrame(CTessarimView* view, CommandTarget& document, CommandTarget& application)
    : view_(view), document_(document), application_(application) {
    // The document is named Auto and the program Tessarim.
    setWindowTitle(QStringLiteral("Auto - Tessarim"));
    setWindowIcon(QIcon(QStringLiteral(":/tessarim/tessarim.png")));
    setCentralWidget(view_);
    CreateMenus();
    // The additions follow the three entries of old: 編集, then 補助.
    CreateEditMenu();
    CreateHelpMenu();
    CreateAccelerators();
    view_->setFocus();  // the keys go to the board
    connect(view_, &CTessarimView::windowSizeRequested, this, &CMainFrame::SizeWindow,
            Qt::QueuedConnection);
    SizeWindow();
}

QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, int id, bool checkable) {
    QAction* action = menu ? menu->addAction(text) : menuBar()->addAction(text);
    action->setData(id);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    return action;
}

void CMainFrame::CreateMenus() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("ｵﾌﾟｼｮﾝ(&O)"));
    AddCommand(options, QStringLiteral("問題を読み込む(&O)"), ID_FILE_OPEN);
    AddCommand(options, QStringLiteral("問題を保存する(&A)"), ID_FILE_SAVE_AS);
    options->addSeparator();
    AddCommand(options, QStringLiteral("印刷(&P)"), ID_FILE_PRINT);
    AddCommand(options, QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ(&V)"), ID_FILE_PRINT_PREVIEW);
    options->addSeparator();
    AddCommand(options, QStringLiteral("Tessarimの終了(&X)"), ID_APP_EXIT);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    // Each pair is one choice: as exclusive groups, the chosen entry shows its mark and the
    // other shows nothing (a lone checkable entry would show an empty box).
    const auto choice = [this, settings](std::initializer_list<std::pair<QString, int>> entries) {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        for (const auto& [text, id] : entries)
            group->addAction(AddCommand(settings, text, id, true));
    };
    choice({{QStringLiteral("出題Auto(&A)"), ID_SETUP_AUTO},
            {QStringLiteral("出題Manual(&M)"), ID_SETUP_MANUAL}});
    settings->addSeparator();
    choice({{QStringLiteral("操作音あり(&S)"), ID_SOUND_ON},
            {QStringLiteral("操作音なし(&C)"), ID_SOUND_OFF}});

    // The third entry is a command of its own, not a menu.
    AddCommand(nullptr, QStringLiteral("ﾊﾞｰｼﾞｮﾝ(&V)"), ID_APP_ABOUT);

    for (QMenu* menu : {options, settings}) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    }
}

void CMainFrame::CreateHelpMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("補助(&H)"));
    QMenu* stars = help->addMenu(QStringLiteral("難易度"));
    auto* levels = new QActionGroup(this);
    levels->addAction(AddCommand(stars, QStringLiteral("おまかせ"), ID_STARS_ANY, true));
    for (int k = 1; k <= 5; ++k) {
        QString text;
        for (int i = 0; i < k; ++i)
            text += QStringLiteral("★");
        levels->addAction(AddCommand(stars, text, ID_STARS_ANY + k, true));
    }
    help->addSeparator();
    // Named after the tab, as the edit menu names its keys; the key is in the accelerators.
    AddCommand(help, QStringLiteral("ヒント(&T)\tH"), ID_HINT);
    AddCommand(help, QStringLiteral("答え合わせ(&C)"), ID_CHECK_DIGITS);
    AddCommand(help, QStringLiteral("組み合わせを表示(&K)"), ID_SHOW_COMBINATIONS, true);
    AddCommand(help, tr("時間を表示(&J)"), ID_SHOW_CLOCK, true);
    AddCommand(help, tr("記録…(&R)"), ID_RECORDS);
    help->addSeparator();
    QMenu* scale = help->addMenu(QStringLiteral("表示倍率"));
    auto* scales = new QActionGroup(this);
    for (int k = 1; k <= 3; ++k) {
        scales->addAction(
            AddCommand(scale, QStringLiteral("%1倍").arg(k), ID_VIEW_SCALE_1 + k - 1, true));
    }
    help->addSeparator();
    AddCommand(help, QStringLiteral("前回のゲームを再開"), ID_RESUME_GAME);
    recentMenu_ = help->addMenu(QStringLiteral("最近使ったファイル"));
    recentMenu_->setToolTipsVisible(true);
    connect(recentMenu_, &QMenu::aboutToShow, this, &CMainFrame::FillRecentMenu);
    for (QMenu* menu : {help, stars, scale}) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    }
}

void CMainFrame::FillRecentMenu() {
    // The list as it is now: files come and go with every open and save.
    for (QAction* old : recentMenu_->actions()) {
        recentMenu_->removeAction(old);
        old->deleteLater();
    }
    const QStringList paths = view_->RecentPaths();
    for (int i = 0; i < paths.size(); ++i) {
        QAction* entry =
            AddCommand(recentMenu_, QFileInfo(paths[i]).fileName(), ID_RECENT_FILE_1 + i);
        entry->setToolTip(paths[i]);
    }
    if (paths.isEmpty()) recentMenu_->addAction(QStringLiteral("(なし)"))->setEnabled(false);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    view_->KeepGame();
    QMainWindow::closeEvent(event);
}

// After the three original entries. Its items name their keys (after the tab, as the menu
// shows a shortcut) but leave the keys to the accelerator table, so that each key has one
// action.
void CMainFrame::CreateEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    AddCommand(edit, QStringLiteral("元に戻す(&U)\tCtrl+Z"), ID_EDIT_UNDO);
    AddCommand(edit, QStringLiteral("再実行(&R)\tCtrl+Y"), ID_EDIT_REDO);
    edit->addSeparator();
    AddCommand(edit, QStringLiteral("盤面をコピー(&C)\tCtrl+C"), ID_EDIT_COPY);
    AddCommand(edit, QStringLiteral("盤面を貼り付け(&P)\tCtrl+V"), ID_EDIT_PASTE);
    edit->addSeparator();
    AddCommand(edit, QStringLiteral("メモを全て埋める(&F)"), ID_NOTES_FILL);
    AddCommand(edit, QStringLiteral("メモを消す(&D)"), ID_NOTES_CLEAR);
    connect(edit, &QMenu::aboutToShow, this, [this, edit] { UpdateMenu(edit); });
}

void CMainFrame::CreateAccelerators() {
    // A table of their own: the original menu texts carry no key names, and the edit menu's
    // only name them.
    const struct {
        int id;
        QList<QKeySequence> keys;
    } table[] = {
        {ID_FILE_NEW, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {ID_FILE_OPEN, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_SAVE, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {ID_FILE_PRINT, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {ID_EDIT_UNDO,
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {ID_HINT, {QKeySequence(Qt::Key_H)}},
        {ID_EDIT_REDO,
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {ID_EDIT_CUT,
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {ID_EDIT_COPY,
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_PASTE,
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_NEXT_PANE, {QKeySequence(Qt::Key_F6)}},
        {ID_PREV_PANE, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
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
    CommandTarget* const order[] = {view_, &document_, this, &application_};
    for (CommandTarget* target : order) {
        if (target->OnCmdMsg(id)) return true;
    }
    return false;  // no handler: the cut and pane keys end here
}

void CMainFrame::UpdateMenu(QMenu* menu) {
    CommandTarget* const order[] = {view_, &document_, this, &application_};
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu()) continue;
        CmdUI ui(action);
        const int id = action->data().toInt();
        for (CommandTarget* target : order) {
            if (target->OnUpdateCmdUI(id, ui)) break;
        }
    }
}

void CMainFrame::SizeWindow() {
    QMargins frame;
    if (const QWindow* window = windowHandle()) frame = window->frameMargins();
    QSize client(layout::kWindowWidth - frame.left() - frame.right(),
                 layout::kWindowHeight - frame.top() - frame.bottom());
    // A global menu bar takes no room in the window.
    const bool menuInWindow = !isVisible() || menuBar()->isVisible();
    const int menuHeight = menuInWindow ? menuBar()->sizeHint().height() : 0;
    client = client.expandedTo(QSize(layout::kLayoutWidth, menuHeight + layout::kLayoutHeight));
    // Scaled, the view is the 1x view enlarged; the menu keeps its height.
    const int k = view_->Scale();
    client = QSize(client.width() * k, (client.height() - menuHeight) * k + menuHeight);
    if (client != size()) setFixedSize(client);
    raise();
}

}  // namespace tessarim
