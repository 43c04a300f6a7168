// The main window: the menu and the accelerators over the view's and the application's
// command actions, and the window's fixed size.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

#include "translations/language.h"

class QMenu;

namespace tessarim {

class CTessarimView;

// The application's own commands, which the window's menu and keys carry out.
struct AppCommands {
    std::function<void()> about;        // バージョン
    std::function<void()> newDocument;  // Ctrl+N
    std::function<void()> howToPlay;    // 遊び方, F1
    // The language: the kept choice, and a new one, which the window then speaks.
    std::function<LanguageChoice()> language;
    std::function<void(LanguageChoice)> chooseLanguage;
};

class CMainFrame : public QMainWindow {
    Q_OBJECT

  public:
    // The view becomes the client area; its command actions go into the menu beside the
    // application's.
    CMainFrame(CTessarimView* view, AppCommands application);

    CTessarimView* View() const { return view_; }

    // The menu item (or, with no menu item, the accelerator) of a command.
    QAction* CommandAction(int id) const;
    // The accelerator table: one hidden action per command, with its keys.
    const QList<QAction*>& Accelerators() const { return accelerators_; }

    // Carries out a command as its menu item or key does; false when it has no handler.
    bool RouteCommand(int id);

    // 430 x 400 outside, as far as the window system tells the size of its frame, and in any
    // case a client area that holds the whole layout.
    void SizeWindow();
    // The window's size at scale k (the window system's frame not counted), and whether the
    // screen's free area holds it with that frame.
    // A scale it does not hold is disabled (the palette would be off the screen), and a
    // kept scale falls back to the largest it holds, again whenever the window changes screen.
    QSize WindowSizeAt(int k) const;
    bool ScaleFits(int k) const;
    void FitScalesToScreen();
    // A window never shown on the screen (the --screenshot's) keeps any scale it is given.
    void IgnoreScreen() { screenBound_ = false; }

    // The menus again, in the language now installed.
    void Retranslate();

  protected:
    // The game in progress is kept when the window closes.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // After a menu has closed: the board has the keys again, unless another menu or a dialog
    // took them.
    void GiveKeysBack();
    void CreateMenuBar();
    void CreateMenus();
    void CreateHelpMenu();
    void CreateGameMenu();
    void FillRecentMenu();
    void CreateEditMenu();
    void CreateAccelerators();
    // The action that carries out command `id`: the view's or the window's own.
    QAction* Handler(int id) const;
    // Places the handler of `id` in `menu` (none: the menu bar) under `text`.
    QAction* AddCommand(QMenu* menu, const QString& text, int id);
    QAction* OwnCommand(int id, std::function<void()> handler);

    CTessarimView* view_;
    AppCommands application_;
    QHash<int, QAction*> own_;  // the application's commands and the window's
    QList<QAction*> accelerators_;
    QMenu* recentMenu_ = nullptr;
    bool watchingScreen_ = false;
    bool screenBound_ = true;
};

}  // namespace tessarim
