// The main window: the menu and the accelerators over the view's and the application's
// command actions, and the window's size, which follows the board and the scale.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

#include "model/game_state.h"
#include "translations/language.h"

class QMenu;

namespace tessarim {

class BoardFit;
class CTessarimView;

// The board size menu's entries, the window's own commands: the sizes in the menu's order
// (ID_BOARD_SIZE_1 + i), then その他….
inline constexpr int ID_BOARD_SIZE_1 = 0x8070;
inline constexpr int ID_BOARD_SIZE_OTHER = 0x807F;

// The application's own commands, which the window's menu and keys carry out.
struct AppCommands {
    std::function<void()> about;        // バージョン
    std::function<void()> newDocument;  // Ctrl+N
    std::function<void()> howToPlay;    // 遊び方, F1
    // The language: the kept choice, and a new one, which the window then speaks.
    std::function<LanguageChoice()> language;
    std::function<void(LanguageChoice)> chooseLanguage;
    // A board size chosen from the menu, to keep for the next session.
    std::function<void(QSize)> keepBoardSize;
    // The game's phase, whose colour fills the window where the board leaves room; none: the
    // set-up's.
    std::function<Phase()> phase;
};

// Where the window is shown, as far as the window system has told: the screen's free area
// and the frame it draws around the window (none until it has drawn one).
struct WindowPlace {
    QRect available;
    QMargins frame;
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

    // The window at the view's scale: for the classic board 430 x 400 outside at 1x, as far
    // as the window system tells the size of its frame, and in any case a client area that
    // holds the whole layout; other boards keep the same margin around their layout. The
    // window may then be dragged to any size from the 1x window up: the board is drawn at the
    // largest whole scale the view's area holds, and the rest is background.
    void SizeWindow();
    // The window's size at scale k (the window system's frame not counted), and whether the
    // screen's free area holds it with that frame.
    // A scale it does not hold is disabled (the palette would be off the screen), and a
    // kept scale falls back to the largest it holds, again whenever the window changes screen
    // or the window system tells of its frame. A window sized past the free area's edge is
    // moved back inside it.
    QSize WindowSizeAt(int k) const;
    bool ScaleFits(int k) const;
    void FitScalesToScreen();
    // A window never shown on the screen (the --screenshot's) keeps any scale it is given.
    void IgnoreScreen() { screenBound_ = false; }
    // What the window knows of its screen and frame; a test stands in for a screen and a
    // window manager it does not have.
    WindowPlace Place() const;
    // A new probe is a new place: the scales and the window follow it.
    void SetPlaceProbe(std::function<WindowPlace()> probe) {
        placeProbe_ = std::move(probe);
        FollowFrame();
    }

    // The sizes the board size menu offers, the classic first; その他… asks for any other.
    static const std::vector<QSize>& OfferedBoardSizes();
    // A size chosen from the menu: kept for the next session, and a board of that size.
    void ChooseBoardSize(QSize whiteCells);

    // The menus again, in the language now installed.
    void Retranslate();

  protected:
    // The game in progress is kept when the window closes.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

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
    void CreateBoardSizeMenu(QMenu* help);
    // その他…: the width and the height, asked in a dialog.
    void AskBoardSize();
    // The menu's check follows the board shown, and the window its size.
    void FollowBoardSize(QSize whiteCells);
    void CheckBoardSize(QSize whiteCells);
    // The board's 1x layout and its size in white cells, as the view shows them.
    QSize LayoutSize1x() const;
    QSize ShownBoardSize() const;
    // Moves the window back inside the screen's free area where it runs past an edge.
    void KeepOnScreen();
    // The frame the window system told last and the free area, and the checks again when
    // either has changed.
    void FollowFrame();
    void WatchFreeArea();
    void CreateAccelerators();
    // The action that carries out command `id`: the view's or the window's own.
    QAction* Handler(int id) const;
    // Places the handler of `id` in `menu` (none: the menu bar) under `text`.
    QAction* AddCommand(QMenu* menu, const QString& text, int id);
    QAction* OwnCommand(int id, std::function<void()> handler);

    CTessarimView* view_;
    AppCommands application_;
    BoardFit* fit_;             // the view's scale for its size
    QHash<int, QAction*> own_;  // the application's commands and the window's
    QList<QAction*> accelerators_;
    QMenu* recentMenu_ = nullptr;
    bool watchingScreen_ = false;
    bool screenBound_ = true;
    // The scale the player chose last (the kept one at first): a board that grows may show
    // smaller, and one that shrinks again goes back to it.
    int chosenScale_ = 1;
    WindowPlace toldPlace_;
    QMetaObject::Connection freeArea_;
    std::function<WindowPlace()> placeProbe_;
};

}  // namespace tessarim
