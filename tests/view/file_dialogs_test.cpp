// The real file dialogs, driven as a player would: wait for the modal dialog, look at it,
// answer it.
#include "view/file_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/fixtures.h"

namespace tessarim {
namespace {

using test::TempDir;

// Calls `answer` with the first modal dialog of type T to come up (polling, since the
// dialog only exists once the command runs its event loop). Gives up after two seconds.
template <typename T>
void WhenShown(std::function<void(T*)> answer) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
            // A dialog the answer did not close would hang the test: close it, and fail.
            QTimer::singleShot(2000, dialog, [dialog] {
                if (!dialog->isVisible()) return;
                ADD_FAILURE() << "the dialog stayed open";
                dialog->reject();
            });
        } else if (++*tries > 200) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog came up";
        }
    });
    timer->start(10);
}

// Types a file name into the dialog's name field.
void TypeName(QFileDialog* dialog, const QString& name) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->clear();
    QTest::keyClicks(field, name);
}

QString Folder(const TempDir& dir) {
    return QString::fromStdString(dir.path().string());
}

TEST(FileDialogs, OpenOffersPuzzleFilesFromTheStartFolderAndCancelGivesNothing) {
    TempDir dir;
    QtPuzzleFileDialogs dialogs;
    bool looked = false;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        looked = true;
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Data Files (*.sm2)")});
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->directory().absolutePath(), Folder(dir));
        dialog->reject();
    });
    EXPECT_EQ(dialogs.ChooseOpenPath(nullptr, Folder(dir)), std::nullopt);
    EXPECT_TRUE(looked);
}

TEST(FileDialogs, SaveAddsTheSumSuffixToABareName) {
    TempDir dir;
    QtPuzzleFileDialogs dialogs;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("sum"));
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        TypeName(dialog, QStringLiteral("mygame"));
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    EXPECT_EQ(dialogs.ChooseSavePath(nullptr, Folder(dir)),
              Folder(dir) + QStringLiteral("/mygame.sum"));
}

TEST(FileDialogs, SavingOverAnExistingFileAsksFirst) {
    TempDir dir;
    test::WriteFileBytes(dir / "old.sum", "old");
    QtPuzzleFileDialogs dialogs;
    QString question;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        WhenShown<QMessageBox>([&, dialog](QMessageBox* box) {
            question = box->text();
            box->button(QMessageBox::No)->click();
            // Still in the file dialog: the player gives up.
            QTimer::singleShot(0, dialog, &QFileDialog::reject);
        });
        TypeName(dialog, QStringLiteral("old.sum"));
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    EXPECT_EQ(dialogs.ChooseSavePath(nullptr, Folder(dir)), std::nullopt);
    EXPECT_TRUE(question.contains(QStringLiteral("old.sum"))) << question.toStdString();
    EXPECT_EQ(test::ReadFileBytes(dir / "old.sum"), "old");
}

TEST(FileDialogs, AFailedSaveIsExplainedInJapanese) {
    QtPuzzleFileDialogs dialogs;
    QString text, informative, details;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        informative = box->informativeText();
        details = box->detailedText();
        box->accept();
    });
    dialogs.ShowSaveFailure(nullptr, QStringLiteral("/somewhere/game.sum"),
                            QStringLiteral("/somewhere/game.sum is read-only"));
    EXPECT_EQ(text, QStringLiteral("問題を保存できませんでした。"));
    EXPECT_TRUE(informative.contains(QStringLiteral("/somewhere/game.sum")));
    EXPECT_EQ(details, QStringLiteral("/somewhere/game.sum is read-only"));
}

}  // namespace
}  // namespace tessarim
