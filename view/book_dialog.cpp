/*
 * Asks the player for a book's settings, makes its puzzles behind a progress window and asks where
 * to save the PDF, each step a modal dialog that returns nothing when cancelled. The making runs
 * on a worker thread, while the window's own thread polls shared atomics on a timer, so no widget
 * is touched from the worker. Cancelling only raises a flag: the timer hands it to the worker, and
 * the progress dialog closes once the worker reports that it has finished. The size row keeps its
 * answer in two number boxes, whichever way the player chose it, and OK follows what those boxes
 * hold.
 */
#include "view/book_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <tuple>

#include "generator/generator.h"
#include "generator/layout.h"

namespace tessarim {

namespace {

// Repeats the star character, so 3 gives ★★★; 0 would give an empty text and has its own word
// instead.
QString StarsText(int stars) {
    if (stars == 0) return QtBookDialogs::tr("おまかせ");
    return QString(stars, QChar(u'★'));
}

// The progress of the book's puzzles. Cancel, Escape and the window's close button all ask
// the work to stop; the dialog stays, saying so, until the generations under way have ended,
// so that nothing else can start meanwhile.
class BookProgress final : public QProgressDialog {
  public:
    BookProgress(int count, QWidget* owner)
        : QProgressDialog(QtBookDialogs::tr("問題を作っています…"), QtBookDialogs::tr("キャンセル"),
                          0, count, owner) {
        setWindowTitle(QtBookDialogs::tr("問題集 - Tessarim"));
        setWindowModality(Qt::ApplicationModal);
        setMinimumDuration(0);
        // With these two on, reaching the last puzzle would reset and hide the dialog; here only
        // done(), called from the polling timer, is meant to end it.
        setAutoClose(false);
        setAutoReset(false);
        // cancel() resets and hides the dialog, which would end exec() while puzzles were still
        // being generated, so the signal goes to Stopping instead.
        disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
        connect(this, &QProgressDialog::canceled, this, &BookProgress::Stopping);
    }
    bool stopping() const { return stopping_; }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        Stopping();
    }
    void reject() override { Stopping(); }

  private:
    // Only records the request and shows it; the polling timer passes it on to the worker. Further
    // requests change nothing, and the flag is never cleared.
    void Stopping() {
        if (stopping_) return;
        stopping_ = true;
        setLabelText(QtBookDialogs::tr("止めています…"));
        if (auto* button = findChild<QPushButton*>()) button->setEnabled(false);
    }

    bool stopping_ = false;
};

// The size's row: the named sizes and その他…, which shows two boxes for the width and the
// height. OK is off while the generator can make no puzzle of the size.
class SizeChoice {
  public:
    SizeChoice(QDialog& dialog, int width, int height)
        : names_(new QComboBox(&dialog)),
          width_(new QSpinBox(&dialog)),
          height_(new QSpinBox(&dialog)),
          row_(new QWidget(&dialog)),
          other_(new QWidget(row_)) {
        names_->setObjectName(QStringLiteral("size"));
        for (const auto& [w, h] : kBookSizes) {
            names_->addItem(QtBookDialogs::tr("%1 × %2").arg(w).arg(h), QSize(w, h));
        }
        // The invalid QSize marks this entry as the one without a size of its own; the handler
        // below tests for it.
        names_->addItem(QtBookDialogs::tr("その他…"), QSize());
        for (auto [box, name, value] :
             {std::tuple{width_, "width", width}, std::tuple{height_, "height", height}}) {
            box->setObjectName(QString::fromLatin1(name));
            // The range comes before the value, since a spin box clamps to the range in force: a
            // value set first would be cut to the default maximum of 99.
            box->setRange(kMinField, kMaxField);
            box->setValue(value);
        }
        auto* boxes = new QHBoxLayout(other_);
        boxes->setContentsMargins(0, 0, 0, 0);
        boxes->addWidget(new QLabel(QtBookDialogs::tr("幅"), other_));
        boxes->addWidget(width_);
        boxes->addWidget(new QLabel(QtBookDialogs::tr("高さ"), other_));
        boxes->addWidget(height_);
        auto* line = new QHBoxLayout(row_);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(names_);
        line->addWidget(other_);
        line->addStretch();
        // A size without an entry, such as 12 × 7, gives -1: the last entry is selected and the
        // boxes show, already holding 12 and 7. This happens before the handler is connected, so
        // the opening selection does not run it.
        const int named = names_->findData(QSize(width, height));
        names_->setCurrentIndex(named >= 0 ? named : names_->count() - 1);
        other_->setVisible(named < 0);
        QObject::connect(names_, &QComboBox::currentIndexChanged, &dialog, [this, &dialog](int) {
            const QSize size = names_->currentData().toSize();
            // A named size is copied into the boxes, so width() and height() need not know how it
            // was chosen. その他… leaves the numbers as they were, as a starting point. Going from 9
            // × 9 to 19 × 11 passes through 19 × 9, so listeners run twice and the second call
            // settles the result.
            if (size.isValid()) {
                width_->setValue(size.width());
                height_->setValue(size.height());
            }
            other_->setVisible(!size.isValid());
            // Wide enough for the two boxes once they show.
            dialog.setMinimumWidth(std::max(dialog.minimumWidth(), dialog.sizeHint().width()));
        });
    }

    QWidget* row() const { return row_; }
    int width() const { return width_->value(); }
    int height() const { return height_->value(); }
    bool makeable() const {
        return (width() == kClassicField && height() == kClassicField) ||
               LayoutPossible(width(), height());
    }
    // Watching the boxes is enough: a named size reaches them too, and switching to その他… alone
    // changes no number.
    void WhenChanged(QObject* owner, const std::function<void()>& changed) const {
        for (QSpinBox* box : {width_, height_})
            QObject::connect(box, &QSpinBox::valueChanged, owner, changed);
    }

  private:
    QComboBox* names_;
    QSpinBox* width_;
    QSpinBox* height_;
    // Declared before other_, which is created as its child; members are initialised in this
    // order.
    QWidget* row_;
    QWidget* other_;  // the width and the height, for その他…
};

// What a title bar needs to show the whole title: its text, an icon and three buttons of
// about two lines square each, and a margin of a line at either end.
int BookTitleWidth(const QWidget& dialog) {
    // The factor of 10 is four items of two lines each plus two margins of one: with a line height
    // of 18 pixels, 180 are added to the text.
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return metrics.horizontalAdvance(dialog.windowTitle()) + 10 * metrics.height();
}

}  // namespace

std::optional<std::vector<BookPuzzle>> MakeBookPuzzlesWithProgress(QWidget* owner,
                                                                   const BookSource& source,
                                                                   int jobs, bool* failed) {
    if (failed != nullptr) *failed = false;
    // Shared by the worker and the window's thread. The vector has no lock: the worker fills it
    // before setting finished, and the other side reads it only after the join.
    struct Work {
        std::atomic<int> done{0};
        std::atomic<bool> stop{false};
        std::atomic<bool> finished{false};
        std::vector<BookPuzzle> puzzles;
    };
    const auto work = std::make_shared<Work>();
    std::thread worker;
    try {
        worker = std::thread([work, source, jobs] {
            work->puzzles = MakeBookPuzzles(source, jobs, &work->done, &work->stop);
            work->finished = true;
        });
    } catch (const std::system_error&) {
        // No thread to make them beside the window: made here, without the progress dialog.
        work->puzzles = MakeBookPuzzles(source, jobs, &work->done, &work->stop);
        // The dialog below still opens; its first tick, after 100 ms, finds the work finished and
        // closes it.
        work->finished = true;
    }

    BookProgress progress(source.count, owner);
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        if (progress.stopping()) work->stop = true;
        progress.setValue(work->done.load());
        // done() is not overridden, so it ends exec() where reject() and closing the window do
        // not.
        if (work->finished) progress.done(QDialog::Accepted);
    });
    poll.start();
    progress.exec();
    poll.stop();
    // Set before the join, which would otherwise wait for all the remaining puzzles if the dialog
    // had ended early.
    work->stop = true;  // however the dialog ended
    if (worker.joinable()) worker.join();

    // Checked before the puzzles, so that one left unmade by a stop is not reported as a failure;
    // `failed` stays false. A cancel that arrives just as the work ends still discards the book.
    if (progress.stopping()) return std::nullopt;
    for (const BookPuzzle& puzzle : work->puzzles) {
        if (!puzzle.made) {
            if (failed != nullptr) *failed = true;
            return std::nullopt;
        }
    }
    return std::move(work->puzzles);
}

std::optional<BookChoice> QtBookDialogs::ChooseBook(QWidget* owner, const BookChoice& initial) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QtBookDialogs::tr("問題集を印刷"));
    auto* count = new QSpinBox(&dialog);
    count->setObjectName(QStringLiteral("count"));
    count->setRange(1, kMostBookPuzzles);
    count->setValue(initial.count);
    auto* stars = new QComboBox(&dialog);
    stars->setObjectName(QStringLiteral("stars"));
    for (int k = 0; k <= 5; ++k)
        stars->addItem(StarsText(k), k);
    // Entries were added in order from 0 to 5, so the index equals the star count.
    stars->setCurrentIndex(std::clamp(initial.stars, 0, 5));
    auto* perPage = new QComboBox(&dialog);
    perPage->setObjectName(QStringLiteral("perPage"));
    for (const int n : {1, 2, 4})
        perPage->addItem(QString::number(n), n);
    // An unknown count, such as 3, is not found and gives -1, which becomes index 0: one puzzle to
    // a page.
    perPage->setCurrentIndex(std::max(0, perPage->findData(initial.options.perPage)));
    // Its handler and `check` refer to this object by address, so it must stay in place while the
    // dialog runs.
    const SizeChoice size(dialog, initial.width, initial.height);
    auto* solutions = new QCheckBox(QtBookDialogs::tr("答えを付ける"), &dialog);
    solutions->setObjectName(QStringLiteral("solutions"));
    solutions->setChecked(initial.options.solutions);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QtBookDialogs::tr("印刷プレビュー"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QtBookDialogs::tr("キャンセル"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    const auto check = [&size, ok] {
        ok->setEnabled(size.makeable());
        ok->setToolTip(size.makeable() ? QString()
                                       : QtBookDialogs::tr("この大きさの問題は作れません。"));
    };
    size.WhenChanged(&dialog, check);
    // The opening size was set before the connection, so OK's first state needs this direct call.
    check();

    auto* form = new QFormLayout(&dialog);
    form->addRow(QtBookDialogs::tr("問題の数"), count);
    form->addRow(QtBookDialogs::tr("難易度"), stars);
    form->addRow(QtBookDialogs::tr("盤の大きさ"), size.row());
    form->addRow(QtBookDialogs::tr("1ページの問題"), perPage);
    form->addRow(solutions);
    form->addRow(buttons);
    // Wide enough that the window's title is read whole: the form alone is narrower, and the
    // title bar would cut the title short.
    dialog.setMinimumWidth(std::max(dialog.sizeHint().width(), BookTitleWidth(dialog)));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    BookChoice choice;
    choice.count = count->value();
    choice.stars = stars->currentData().toInt();
    choice.options.perPage = perPage->currentData().toInt();
    choice.options.solutions = solutions->isChecked();
    choice.width = size.width();
    choice.height = size.height();
    return choice;
}

// Both a cancel and a failure return nothing; only `failed` tells them apart, so a player who
// cancelled sees no warning.
std::optional<std::vector<BookPuzzle>> QtBookDialogs::MakePuzzles(QWidget* owner,
                                                                  const BookSource& source) {
    bool failed = false;
    auto puzzles = MakeBookPuzzlesWithProgress(owner, source, DefaultGeneratorThreads(), &failed);
    if (failed) {
        ShowBookFailure(owner,
                        QtBookDialogs::tr("問題を作れませんでした。もう一度お試しください。"));
    }
    return puzzles;
}

std::optional<QString> QtBookDialogs::ChoosePdfPath(QWidget* owner) {
    QFileDialog dialog(owner, QtBookDialogs::tr("PDFに保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    // Appended when the typed name has no suffix: "book" becomes "book.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QtBookDialogs::tr("問題集.pdf"));
    // The emptiness test also guards constFirst() below, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

void QtBookDialogs::ShowBookFailure(QWidget* owner, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tessarim"),
                    QtBookDialogs::tr("問題集を作れませんでした。"), QMessageBox::Ok, owner);
    box.setInformativeText(reason);
    box.exec();
}

}  // namespace tessarim
