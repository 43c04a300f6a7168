/*
 * Forwards menu state to a QAction, made checkable first, as otherwise no mark would show.
 */
#include "view/command_target.h"

#include <QAction>

namespace tessarim {

void CmdUI::SetCheck(bool checked) {
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void CmdUI::Enable(bool enabled) {
    action_->setEnabled(enabled);
}

}  // namespace tessarim
