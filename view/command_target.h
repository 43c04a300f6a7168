// Command routing in the small: every object that may handle menu commands is a
// CommandTarget, and the main window offers each command to the view, the document, itself
// and the application in that order until one takes it. Menu state (the check marks) is
// asked the same way, each time a menu is about to show.
#pragma once

class QAction;

namespace tessarim {

// The state of one command's menu item, as an update handler sets it.
class CmdUI {
  public:
    explicit CmdUI(QAction* action) : action_(action) {}
    void SetCheck(bool checked);
    void Enable(bool enabled);

  private:
    QAction* action_;
};

class CommandTarget {
  public:
    virtual ~CommandTarget() = default;
    // Carries out command `id` and returns true, or returns false when it is not this
    // target's command.
    virtual bool OnCmdMsg(int id) = 0;
    // Sets the menu state of command `id` and returns true, or false when not handled here.
    virtual bool OnUpdateCmdUI(int id, CmdUI& ui) {
        static_cast<void>(id);
        static_cast<void>(ui);
        return false;
    }
};

}  // namespace tessarim
