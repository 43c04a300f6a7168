// The view's puzzle of the day and puzzle book, from the 補助 menu: the day's puzzle through
// the game flow, named in the helps' panel; the book through its dialog, the progress of its
// puzzles and the print preview, from which it prints or is saved as a PDF.
#include <QAction>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QToolBar>
#include <ctime>

#include "play/command_ids.h"
#include "play/screen_layout.h"
#include "view/book_dialog.h"
#include "view/local_path.h"
#include "view/print_dialogs.h"
#include "view/print_page.h"
#include "view/tessarim_view.h"

namespace tessarim {

namespace {

// The kept game's aid that names the day of a puzzle of the day.
constexpr const char* kDailyKey = "daily";

}  // namespace

void CTessarimView::OnDailyPuzzle() {
    const CalendarDate today = services_.today ? services_.today() : LocalDate(std::time(nullptr));
    const auto paintNow = [this](const PixelRect& rect) { PaintNow(rect); };
    const Outcome outcome = flow_.DailyPuzzle(today, paintNow);
    daily_.reset();
    if (state_.StatusCode != Status::TryAgain) daily_ = DailyNote::Of(today, state_.board);
    CarryOut(outcome);
}

BookDialogs& CTessarimView::Books() {
    static QtBookDialogs real;
    return services_.books ? *services_.books : real;
}

void CTessarimView::OnPrintBook() {
    BookChoice initial;
    initial.stars = flow_.StarLevel();
    const std::optional<BookChoice> choice =
        Books().ChooseBook(window(), lastBook_.value_or(initial));
    if (!choice) return;
    lastBook_ = *choice;
    BookSource source;
    source.count = choice->count;
    source.stars = choice->stars;
    source.width = choice->width;
    source.height = choice->height;
    // The seeds are printed with the puzzles, so any of them can be made again.
    source.firstSeed = static_cast<std::uint32_t>(std::time(nullptr));
    if (const Result checked = CheckBookSource(source); !checked) {
        Books().ShowBookFailure(window(), QString::fromStdString(checked.message));
        return;
    }
    const auto puzzles = Books().MakePuzzles(window(), source);
    if (!puzzles) return;
    PreviewBook(*puzzles, choice->options);
}

void CTessarimView::PreviewBook(const std::vector<BookPuzzle>& puzzles,
                                const BookOptions& options) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    printer.setDocName(tr("Tessarim 問題集"));
    QPrintPreviewDialog preview(&printer, window());
    preview.setWindowTitle(tr("問題集 - Tessarim"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        // Laid out on the printable area of the page the printer has now.
        const BookLayout book(puzzles, options, target->pageRect(QPrinter::Millimeter).size());
        QPainter painter;
        if (!painter.begin(target)) {
            services_.printing->ShowPrintFailure(window(), tr("プリンタを使えません。"));
            return;
        }
        if (!book.PaintAll(painter, *target)) {
            services_.printing->ShowPrintFailure(window(), tr("印刷を続けられません。"));
        }
    });
    // The book as the tool writes it: the same pages, written whole or not at all.
    if (auto* toolbar = preview.findChild<QToolBar*>()) {
        QAction* save = toolbar->addAction(tr("PDFに保存…"));
        save->setObjectName(QStringLiteral("tessarim_save_book_pdf"));
        connect(save, &QAction::triggered, &preview, [&] {
            const std::optional<QString> path = Books().ChoosePdfPath(&preview);
            if (!path) return;
            QString error;
            const std::filesystem::path file = ToPath(*path);
            if (!WriteBookPdf(puzzles, options, printer.pageLayout().pageSize(), file, &error)) {
                Books().ShowBookFailure(&preview, error);
            }
        });
    }
    SizePreview(preview);
    services_.printing->RunPreview(preview);
}

void CTessarimView::KeepDailyNote(KeptAids& aids) const {
    if (daily_ && daily_->Names(state_.board)) aids[kDailyKey] = FormatDate(daily_->date);
}

void CTessarimView::RestoreDailyNote(const KeptAids& aids) {
    // Kept with the game it names; as untrusted as the rest of the aids.
    daily_.reset();
    const auto kept = aids.find(kDailyKey);
    if (kept == aids.end()) return;
    if (const std::optional<CalendarDate> date = ParseDate(kept->second)) {
        daily_ = DailyNote::Of(*date, state_.board);
    }
}

}  // namespace tessarim
