// The real file dialogs, driven as a player would: wait for the modal dialog, look at it,
// answer it.
#include "view/file_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "support/fixtures.h"

namespace tessarim {
namespace {

using test::TempDir;

// How long a test waits for the dialogs before it fails: far longer than they take on a slow
// machine busy with other tests. A passing test waits only as long as the dialog takes.
constexpr int kPatienceMilliseconds = 60000;

// Calls `answer` with the first modal dialog of type T to come up (polling, since the
// dialog only exists once the command runs its event loop).
template <typename T>
void WhenShown(std::function<void(T*)> answer) {
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, answer] {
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
        } else if (deadline.hasExpired()) {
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
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList{QStringLiteral("データファイル (*.sm2 *.sum)")});
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->directory().absolutePath(), Folder(dir));
        dialog->reject();
    });
    EXPECT_EQ(dialogs.ChooseOpenPath(nullptr, Folder(dir)), std::nullopt);
    EXPECT_TRUE(looked);
}

// The filter speaks the window's language, in the save dialog as in the open one.
TEST(FileDialogs, TheFilterSpeaksTheWindowsLanguage) {
    TempDir dir;
    QtPuzzleFileDialogs dialogs;
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/tessarim/i18n/tessarim_en.qm")));
    const struct {
        bool english;
        const char* filter;
    } cases[] = {{false, "データファイル (*.sm2 *.sum)"}, {true, "Data Files (*.sm2 *.sum)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        if (c.english) QCoreApplication::installTranslator(&english);
        QStringList shown;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            shown = dialog->nameFilters();
            dialog->reject();
        });
        EXPECT_EQ(dialogs.ChooseSavePath(nullptr, Folder(dir)), std::nullopt);
        EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.filter)});
        QCoreApplication::removeTranslator(&english);
    }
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
    TempDir dir;
    test::WriteFileBytes(dir / "old.sum", "old");
    const struct {
        const char* name;
        bool kept;  // the message says the old file is still there
    } cases[] = {{"old.sum", true}, {"new.sum", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QtPuzzleFileDialogs dialogs;
        QString text, informative, details;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            informative = box->informativeText();
            details = box->detailedText();
            box->accept();
        });
        const QString path = Folder(dir) + QLatin1Char('/') + QString::fromLatin1(c.name);
        dialogs.ShowSaveFailure(nullptr, path, path + QStringLiteral(" is read-only"));
        EXPECT_EQ(text, QStringLiteral("問題を保存できませんでした。"));
        EXPECT_TRUE(informative.contains(path));
        EXPECT_EQ(informative.contains(QStringLiteral("そのまま残っています")), c.kept);
        EXPECT_EQ(details, path + QStringLiteral(" is read-only"));
    }
}

TEST(FileDialogs, BothDialogsListTheGamesOwnSaves) {
    // A save gets .sum; the open dialog must list it.
    TempDir dir;
    test::WriteFileBytes(dir / "mine.sum", "x");
    test::WriteFileBytes(dir / "theirs.sm2", "x");
    test::WriteFileBytes(dir / "notes.txt", "x");
    QtPuzzleFileDialogs dialogs;
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        QStringList listed;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            // The folder is read in the background: wait until both puzzle files show.
            EXPECT_TRUE(QTest::qWaitFor(
                [view] { return !view || view->model()->rowCount(view->rootIndex()) >= 2; },
                kPatienceMilliseconds));
            if (view) {
                for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                    listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
            }
            dialog->reject();
        });
        if (save) {
            dialogs.ChooseSavePath(nullptr, Folder(dir));
        } else {
            dialogs.ChooseOpenPath(nullptr, Folder(dir));
        }
        listed.sort();
        EXPECT_EQ(listed, (QStringList{QStringLiteral("mine.sum"), QStringLiteral("theirs.sm2")}));
    }
}

}  // namespace
}  // namespace tessarim
