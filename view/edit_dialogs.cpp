#include "view/edit_dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tessarim {

void MessageBoxEditDialogs::ShowPasteFailure(QWidget* owner, const QString& reason) {
    QMessageBox::warning(
        owner, QStringLiteral("Tessarim"),
        QCoreApplication::translate("tessarim::Messages", "盤面を貼り付けられません。\n%1")
            .arg(reason));
}

}  // namespace tessarim
