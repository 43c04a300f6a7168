#include "view/print_dialogs.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace tessarim {

bool QtPrintDialogs::ConfirmPrint(QPrinter& printer, QWidget* owner) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::RunPreview(QPrintPreviewDialog& preview) {
    preview.exec();
}

void QtPrintDialogs::ShowPrintFailure(QWidget* owner, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tessarim"),
                    QStringLiteral("印刷できませんでした。"), QMessageBox::Ok, owner);
    box.setInformativeText(reason);
    box.exec();
}

}  // namespace tessarim
