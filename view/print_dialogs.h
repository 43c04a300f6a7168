// The dialogs of the print commands, behind an interface so that tests can print to a file
// and look into the preview without anyone pressing a button.
#pragma once

#include <QString>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace tessarim {

class PrintDialogs {
  public:
    virtual ~PrintDialogs() = default;
    // The print dialog for `printer`; true when the player chose to print.
    virtual bool ConfirmPrint(QPrinter& printer, QWidget* owner) = 0;
    // Runs the preview (it paints its pages through its paintRequested signal).
    virtual void RunPreview(QPrintPreviewDialog& preview) = 0;
    virtual void ShowPrintFailure(QWidget* owner, const QString& reason) = 0;
};

// Sizes the preview so that its whole toolbar (the print button at its end included) and the
// page show, within the screen it opens on.
void SizePreview(QPrintPreviewDialog& preview);

class QtPrintDialogs final : public PrintDialogs {
  public:
    bool ConfirmPrint(QPrinter& printer, QWidget* owner) override;
    void RunPreview(QPrintPreviewDialog& preview) override;
    void ShowPrintFailure(QWidget* owner, const QString& reason) override;
};

}  // namespace tessarim
