// Stand-ins for the view's dialogs and bell: they answer as the test scripts them and
// remember what they were asked.
#pragma once

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <functional>
#include <optional>
#include <vector>

#include "view/beeper.h"
#include "view/file_dialogs.h"
#include "view/print_dialogs.h"
#include "view/records_dialog.h"
#include "view/tessarim_view.h"

namespace tessarim::test {

class CountingBeeper final : public Beeper {
  public:
    void Sound(Beep kind) override { sounds.push_back(kind); }
    std::vector<Beep> sounds;
};

class ScriptedFileDialogs final : public PuzzleFileDialogs {
  public:
    std::optional<QString> ChooseOpenPath(QWidget* /*owner*/, const QString& start) override {
        ++openAsked;
        startFolders.push_back(start);
        return openAnswer;
    }
    std::optional<QString> ChooseSavePath(QWidget* /*owner*/, const QString& start) override {
        ++saveAsked;
        startFolders.push_back(start);
        return saveAnswer;
    }
    void ShowSaveFailure(QWidget* /*owner*/, const QString& path, const QString& reason) override {
        failures.push_back({path, reason});
    }
    void ShowKeptElsewhere(QWidget* /*owner*/) override { ++keptElsewhere; }
    void ShowKeptGameUnusable(QWidget* /*owner*/, const QString& reason) override {
        unusableLocks.push_back(reason);
    }
    int keptElsewhere = 0;
    std::vector<QString> unusableLocks;

    std::optional<QString> openAnswer;  // nothing: the player cancels
    std::optional<QString> saveAnswer;
    int openAsked = 0;
    int saveAsked = 0;
    std::vector<QString> startFolders;
    struct Failure {
        QString path, reason;
    };
    std::vector<Failure> failures;
};

class ScriptedPrintDialogs final : public PrintDialogs {
  public:
    // The print dialog: by default the player cancels.
    bool ConfirmPrint(QPrinter& printer, QWidget* /*owner*/) override {
        ++printAsked;
        return confirm ? confirm(printer) : false;
    }
    // Shows the real preview dialog, counts its pages, closes it.
    void RunPreview(QPrintPreviewDialog& preview) override {
        preview.show();
        const auto* pages = preview.findChild<QPrintPreviewWidget*>();
        previewPages = pages ? pages->pageCount() : -1;
        preview.close();
    }
    void ShowPrintFailure(QWidget* /*owner*/, const QString& reason) override {
        failures.push_back(reason);
    }

    std::function<bool(QPrinter&)> confirm;
    int printAsked = 0;
    int previewPages = -1;
    std::vector<QString> failures;
};

class ScriptedRecordsPrompts final : public RecordsPrompts {
  public:
    std::optional<QString> ChooseExportPath(QWidget* /*owner*/) override {
        ++exportAsked;
        return exportAnswer;
    }
    bool ConfirmClear(QWidget* /*owner*/) override {
        ++clearAsked;
        return clearAnswer;
    }
    void ShowFailure(QWidget* /*owner*/, const QString& text) override { failures.push_back(text); }

    std::optional<QString> exportAnswer;  // nothing: the player cancels
    bool clearAnswer = false;
    int exportAsked = 0;
    int clearAsked = 0;
    std::vector<QString> failures;
};

// Carries out command `id` through the handler of the view's action for it, whether or not
// the action is enabled just then (tests set the game up directly; the actions' states have
// tests of their own); false when the view has no such command.
inline bool Command(CTessarimView& view, int id) {
    QAction* action = view.CommandAction(id);
    if (!action) return false;
    emit action->triggered(action->isChecked());
    return true;
}

}  // namespace tessarim::test
