/*
 * Asks the player for puzzle file paths through Qt's file dialog and reports trouble with saving
 * or with the kept game. Opening and saving share Choose, which differs only by the accept mode.
 * The save failure waits for an answer, while the two notices about the kept game return at once
 * and their boxes delete themselves when closed.
 */
#include "view/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tessarim {
namespace {

// Runs one modal dialog that lives only for this call. Cancelling gives nullopt, so callers never
// have to tell an empty path from a refusal.
std::optional<QString> Choose(QWidget* owner, const QString& startFolder,
                              QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner, QString(), startFolder, PuzzleFileFilter());
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving must also accept a name that is new.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Added only to a name without an extension: "game" becomes "game.sum", while "game.sm2" stays
    // as typed.
    dialog.setDefaultSuffix(QString::fromLatin1(kPuzzleFileSuffix));
    // Overwrite confirmation is the dialog's default; there is no read-only box to hide.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // first() needs a list that is not empty.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.first();
}

}  // namespace

QString PuzzleFileFilter() {
    // The dialog takes its patterns from the parentheses of this text, so a translation has to
    // keep "(*.sm2 *.sum)" intact.
    return QCoreApplication::translate("tessarim::QtPuzzleFileDialogs",
                                       "データファイル (*.sm2 *.sum)");
}

std::optional<QString> QtPuzzleFileDialogs::ChooseOpenPath(QWidget* owner,
                                                           const QString& startFolder) {
    return Choose(owner, startFolder, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPuzzleFileDialogs::ChooseSavePath(QWidget* owner,
                                                           const QString& startFolder) {
    return Choose(owner, startFolder, QFileDialog::AcceptSave);
}

void QtPuzzleFileDialogs::ShowSaveFailure(QWidget* owner, const QString& path,
                                          const QString& reason) {
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Tessarim"),
        QCoreApplication::translate("tessarim::Messages", "問題を保存できませんでした。"),
        QMessageBox::Ok, owner);
    // Only a file that was there before can have been kept.
    box.setInformativeText(
        QFileInfo::exists(path)
            ? QCoreApplication::translate("tessarim::Messages",
                                          "%1\n前にあったファイルはそのまま残っています。")
                  .arg(path)
            : QCoreApplication::translate("tessarim::Messages", "%1\nファイルは作られていません。")
                  .arg(path));
    // Puts the technical reason behind the box's details button, apart from the translated
    // message.
    box.setDetailedText(reason);
    box.exec();
}

void QtPuzzleFileDialogs::ShowKeptElsewhere(QWidget* owner) {
    // Made on the heap because open() returns while the box is still showing; a local one would be
    // destroyed, and vanish, at the end of this function.
    auto* box = new QMessageBox(
        QMessageBox::Information, QStringLiteral("Tessarim"),
        QCoreApplication::translate("tessarim::QtPuzzleFileDialogs",
                                    "前回のゲームは別のウィンドウが残しています。\n"
                                    "このウィンドウのゲームは次の起動に残りません。"),
        QMessageBox::Ok, owner);
    // Frees the box once it is closed. Without this it would stay in memory for as long as its
    // owner does.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Works like ShowKeptElsewhere, but `reason` is shown straight away under the message instead of
// behind a details button.
void QtPuzzleFileDialogs::ShowKeptGameUnusable(QWidget* owner, const QString& reason) {
    auto* box = new QMessageBox(
        QMessageBox::Information, QStringLiteral("Tessarim"),
        QCoreApplication::translate("tessarim::QtPuzzleFileDialogs",
                                    "前回のゲームを残すためのロックファイルが使えません。\n"
                                    "このウィンドウのゲームは次の起動に残りません。"),
        QMessageBox::Ok, owner);
    box->setInformativeText(reason);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace tessarim
