/*
 * Runs the print dialogs modally, so a call returns only once the player has closed the dialog,
 * and sizes the preview from its own toolbar.
 */
#include "view/print_dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

namespace tessarim {

void SizePreview(QPrintPreviewDialog& preview) {
    // Applies the style first, since the toolbar's size hint depends on it.
    preview.ensurePolished();
    const auto* toolbar = preview.findChild<QToolBar*>();
    if (!toolbar) return;
    // The toolbar's own wish, with room for the dialog's margins; the page at the height of
    // a comfortable A4 sheet, as far as the screen allows.
    const QMargins margins = preview.contentsMargins();
    const int width = toolbar->sizeHint().width() + margins.left() + margins.right() + 24;
    // Multiplying first matters in integers, as 297 / 210 alone is 1. A width of 700 gives 990,
    // which a screen with 1000 free pixels cuts to 900.
    int height = width * 297 / 210;
    if (const QScreen* screen = preview.screen()) {
        const QRect room = screen->availableGeometry();
        height = std::min(height, room.height() * 9 / 10);
        preview.resize(std::min(width, room.width()), height);
        return;
    }
    preview.resize(width, height);
}

bool QtPrintDialogs::ConfirmPrint(QPrinter& printer, QWidget* owner) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

// Blocks until the preview closes, so paintRequested must be connected before the call.
void QtPrintDialogs::RunPreview(QPrintPreviewDialog& preview) {
    preview.exec();
}

void QtPrintDialogs::ShowPrintFailure(QWidget* owner, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tessarim"),
                    QCoreApplication::translate("tessarim::Messages", "印刷できませんでした。"),
                    QMessageBox::Ok, owner);
    box.setInformativeText(reason);
    box.exec();
}

}  // namespace tessarim
