// The main window: the menu and the accelerators, command routing to the view, the
// document, itself and the application, and the window's fixed size.
#pragma once

#include <QMainWindow>

#include "view/command_target.h"

class QMenu;

namespace tessarim {

class CTessarimView;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT

  public:
    // The view becomes the client area; the document and the application are asked for the
    // commands the view does not take, in that order.
    CMainFrame(CTessarimView* view, CommandTarget& document, CommandTarget& application);

    CTessarimView* View() const { return view_; }

    // The menu item (or, with no menu item, the accelerator) of a command.
    QAction* CommandAction(int id) const;
    // The accelerator table: one hidden action per command, with its keys.
    const QList<QAction*>& Accelerators() const { return accelerators_; }

    // Offers the command to each target in turn; false when nobody took it.
    bool RouteCommand(int id);
    // Lets the targets set the check marks of a menu's items.
    void UpdateMenu(QMenu* menu);

    // 430 x 400 outside, as far as the window system tells the size of its frame, and in any
    // case a client area that holds the whole layout.
    void SizeWindow();

    // The frame adds no commands of its own.
    bool OnCmdMsg(int /*id*/) override { return false; }

  protected:
    // The game in progress is kept when the window closes.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateMenus();
    void CreateHelpMenu();
    void FillRecentMenu();
    void CreateEditMenu();
    void CreateAccelerators();
    QAction* AddCommand(QMenu* menu, const QString& text, int id, bool checkable = false);

    CTessarimView* view_;
    CommandTarget& document_;
    CommandTarget& application_;
    QList<QAction*> accelerators_;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace tessarim
