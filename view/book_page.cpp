#include "view/book_page.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "view/print_fonts.h"
#include "view/print_page.h"

namespace tessarim {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMargin = 15;        // around the page's content, mm
constexpr double kHeaderHeight = 12;  // the page's heading and the space under it
constexpr double kFooterHeight = 10;  // the page number and the space over it
constexpr double kSlotPadding = 6;    // between a board and its neighbours
constexpr double kLabelGap = 1.5;     // between a label and its board
// Larger boards than this only waste paper; answers stay smaller than any puzzle.
constexpr double kLargestPuzzleZoom = 2.0;
constexpr double kLargestAnswerZoom = 0.8;
// The labels are the sums' Gothic, the heading the title's Mincho, at these sizes.
constexpr double kPuzzleLabelZoom = 1.4;
constexpr double kAnswerLabelZoom = 1.0;
constexpr double kPageNumberZoom = 1.2;
constexpr double kHeadingZoom = 0.75;

struct Grid {
    int columns;
    int rows;
    int count() const { return columns * rows; }
};

// Two to a page are stacked, one above the other. The default covers 2 alone, because the
// BookLayout constructor has already replaced unsupported values.
Grid PuzzleGrid(int perPage) {
    switch (perPage) {
        case 1:
            return {1, 1};
        case 4:
            return {2, 2};
        default:
            return {1, 2};
    }
}

constexpr Grid kAnswerGrid{3, 4};
static_assert(kAnswerGrid.columns * kAnswerGrid.rows == kBookAnswersPerPage);
// The layouts a larger board falls back on, most to a page first.
constexpr Grid kPuzzleGrids[] = {{2, 2}, {1, 2}, {1, 1}};
constexpr Grid kAnswerGrids[] = {kAnswerGrid, {2, 3}, {2, 2}, {1, 2}, {1, 1}};

// The area of the page the slots share, in millimetres.
QRectF ContentOf(QSizeF page) {
    return QRectF(kMargin, kMargin + kHeaderHeight, page.width() - 2 * kMargin,
                  page.height() - 2 * kMargin - kHeaderHeight - kFooterHeight);
}

double LabelHeight(bool answer) {
    return PrintFontCellHeight(PrintFontRole::Sum) *
           (answer ? kAnswerLabelZoom : kPuzzleLabelZoom) / 10.0;
}

// The zoom of a board in a slot of `slot` millimetres, under its label.
double SlotZoom(QSizeF slot, const Board& board, bool answer) {
    const QSizeF grid = PrintedGridSize(board);
    const double across = (slot.width() - kSlotPadding) / grid.width();
    const double down =
        (slot.height() - kSlotPadding - LabelHeight(answer) - kLabelGap) / grid.height();
    return std::max(0.1,
                    std::min({across, down, answer ? kLargestAnswerZoom : kLargestPuzzleZoom}));
}

// The first of `grids` (most to a page first) whose boards print with legible cells, or the
// last when none does. A board no larger than the classic one keeps `classic`, the layout
// the book always had.
template <std::size_t N>
Grid FittingGrid(const Grid (&grids)[N], int most, Grid classic, const Board& board, QSizeF page,
                 bool answer) {
    if (board.width() <= kClassicField && board.height() <= kClassicField) return classic;
    const QRectF content = ContentOf(page);
    constexpr double kLegibleZoom =
        kSmallestLegibleCellMillimetres / (kPrintedGridMillimetres / 10);
    for (const Grid& grid : grids) {
        if (grid.count() > most) continue;
        const QSizeF slot(content.width() / grid.columns, content.height() / grid.rows);
        if (SlotZoom(slot, board, answer) >= kLegibleZoom - 1e-9) return grid;
    }
    return grids[N - 1];
}

// Rounds up, so a partly filled page counts: 13 answers at 12 to a page give (13 + 11) / 12 = 2.
// No puzzles give no pages. `perPage` must not be zero.
int PagesFor(std::size_t count, int perPage) {
    return static_cast<int>((count + static_cast<std::size_t>(perPage) - 1) /
                            static_cast<std::size_t>(perPage));
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A puzzle with a date is named by its day, and its seed is then not shown.
QString Source(const BookPuzzle& puzzle) {
    if (puzzle.date) {
        return BookLayout::tr("%1年%2月%3日")
            .arg(puzzle.date->year)
            .arg(puzzle.date->month)
            .arg(puzzle.date->day);
    }
    return BookLayout::tr("シード %1").arg(puzzle.seed);
}

// Text placed by the top-left corner of its character cell, in millimetres.
class PageText {
  public:
    // The scale is fixed here from the painter's device, so the painter must already be active and
    // must outlive this object. At 600 dpi a millimetre is 600 / 25.4, about 23.6 pixels.
    explicit PageText(QPainter& painter)
        : painter_(painter),
          toPixels_(QTransform::fromScale(painter.device()->logicalDpiX() / kMillimetresPerInch,
                                          painter.device()->logicalDpiY() / kMillimetresPerInch)) {}

    QFont font(PrintFontRole role, double zoom) const {
        return MakePrintFont(role, *painter_.device(), zoom);
    }

    // The metrics measure in device pixels; dividing by the horizontal scale brings the width back
    // to millimetres.
    double width(const QString& text, const QFont& font) const {
        return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / toPixels_.m11();
    }

    // drawText places text by its baseline, so the font's ascent is added below the wanted top
    // edge. It is added after the mapping because it is already in pixels.
    void write(QPointF topLeft, const QString& text, const QFont& font) {
        const QFontMetricsF metrics(font, painter_.device());
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(toPixels_.map(topLeft) + QPointF(0, metrics.ascent()), text);
    }

  private:
    QPainter& painter_;
    QTransform toPixels_;
};

}  // namespace

bool IsBookPerPage(int perPage) {
    return perPage == 1 || perPage == 2 || perPage == 4;
}

QString BookPuzzleLabel(const BookPuzzle& puzzle) {
    return BookLayout::tr("%1　%2", "a puzzle's label, then its stars")
        .arg(BookAnswerLabel(puzzle), FromUtf8(BookPuzzleStars(puzzle)));
}

QString BookAnswerLabel(const BookPuzzle& puzzle) {
    return BookLayout::tr("第%1問　%2").arg(puzzle.number).arg(Source(puzzle));
}

BookLayout::BookLayout(std::vector<BookPuzzle> puzzles, BookOptions options, QSizeF page)
    : puzzles_(std::move(puzzles)), options_(options), page_(page) {
    if (!IsBookPerPage(options_.perPage)) options_.perPage = 2;
    // A book's puzzles share one size: the first one's lays out every page.
    const Board board = puzzles_.empty() ? Board{} : puzzles_.front().puzzle;
    const Grid puzzle = FittingGrid(kPuzzleGrids, options_.perPage, PuzzleGrid(options_.perPage),
                                    board, page_, false);
    const Grid answer =
        FittingGrid(kAnswerGrids, kBookAnswersPerPage, kAnswerGrid, board, page_, true);
    puzzleGrid_ = {puzzle.columns, puzzle.rows};
    answerGrid_ = {answer.columns, answer.rows};
}

int BookLayout::PuzzlesPerPage() const {
    return puzzleGrid_.width() * puzzleGrid_.height();
}

int BookLayout::AnswersPerPage() const {
    return answerGrid_.width() * answerGrid_.height();
}

int BookLayout::PuzzlePageCount() const {
    return PagesFor(puzzles_.size(), PuzzlesPerPage());
}

int BookLayout::PageCount() const {
    const int answers = options_.solutions ? PagesFor(puzzles_.size(), AnswersPerPage()) : 0;
    return PuzzlePageCount() + answers;
}

std::vector<BookLayout::Slot> BookLayout::SlotsOf(int index) const {
    const bool answers = index >= PuzzlePageCount();
    const QSize shape = answers ? answerGrid_ : puzzleGrid_;
    const Grid grid{shape.width(), shape.height()};
    const int perPage = grid.count();
    const int first = (answers ? index - PuzzlePageCount() : index) * perPage;
    const QRectF content = ContentOf(page_);
    const double width = content.width() / grid.columns;
    const double height = content.height() / grid.rows;
    std::vector<Slot> placed;
    for (int i = 0; i < perPage; ++i) {
        const auto at = static_cast<std::size_t>(first + i);
        if (first + i < 0 || at >= puzzles_.size()) break;
        // Across, then down, as a page is read.
        const QRectF area(content.left() + width * (i % grid.columns),
                          content.top() + height * (i / grid.columns), width, height);
        placed.push_back({area, &puzzles_[at], answers});
    }
    return placed;
}

void BookLayout::PaintSlot(QPainter& painter, const Slot& slot) const {
    PageText text(painter);
    const double labelZoom = slot.answer ? kAnswerLabelZoom : kPuzzleLabelZoom;
    const QFont labelFont = text.font(PrintFontRole::Sum, labelZoom);
    const double labelHeight = LabelHeight(slot.answer);
    const Board& board = slot.answer ? slot.puzzle->solution : slot.puzzle->puzzle;
    const double zoom = SlotZoom(slot.area.size(), board, slot.answer);
    const QSizeF grid = PrintedGridSize(board) * zoom;
    // The label and the board together, in the middle of the slot.
    const double left = slot.area.left() + (slot.area.width() - grid.width()) / 2;
    const double top =
        slot.area.top() + (slot.area.height() - labelHeight - kLabelGap - grid.height()) / 2;
    text.write({left, top},
               slot.answer ? BookAnswerLabel(*slot.puzzle) : BookPuzzleLabel(*slot.puzzle),
               labelFont);
    PrintBoard(painter, board, {left, top + labelHeight + kLabelGap}, zoom);
}

void BookLayout::PaintPage(QPainter& painter, int index) const {
    if (index < 0 || index >= PageCount()) return;
    painter.save();
    PageText text(painter);
    const QFont heading = text.font(PrintFontRole::Title, kHeadingZoom);
    QString title = index < PuzzlePageCount() ? QStringLiteral("Tessarim") : tr("答え");
    // A seed names a puzzle only with its size: a book of another size says it on every page.
    if (!puzzles_.empty() && !puzzles_.front().puzzle.IsClassic()) {
        const Board& board = puzzles_.front().puzzle;
        title = tr("%1　%2 × %3", "a page's heading, then the size of the book's boards")
                    .arg(title)
                    .arg(board.width())
                    .arg(board.height());
    }
    text.write({kMargin, kMargin}, title, heading);
    for (const Slot& slot : SlotsOf(index))
        PaintSlot(painter, slot);
    const QFont numberFont = text.font(PrintFontRole::Sum, kPageNumberZoom);
    const QString number = QStringLiteral("%1 / %2").arg(index + 1).arg(PageCount());
    const double numberHeight = PrintFontCellHeight(PrintFontRole::Sum) * kPageNumberZoom / 10.0;
    text.write({(page_.width() - text.width(number, numberFont)) / 2,
                page_.height() - kMargin - numberHeight},
               number, numberFont);
    painter.restore();
}

// The device starts on its first page, so newPage() comes only between pages. An empty book draws
// nothing and returns true.
bool BookLayout::PaintAll(QPainter& painter, QPagedPaintDevice& device) const {
    for (int page = 0; page < PageCount(); ++page) {
        if (page > 0 && !device.newPage()) return false;
        PaintPage(painter, page);
    }
    return true;
}

namespace {

// Qt stamps a PDF with the time it was made; a book is to be the same bytes whenever it is
// made, so the stamp is overwritten in place, keeping its length and so every offset.
void FixCreationDate(QByteArray& pdf, const std::optional<CalendarDate>& day) {
    const QByteArray key = "/CreationDate (D:";
    const qsizetype start = pdf.indexOf(key);
    if (start < 0) return;
    const qsizetype from = start + key.size();
    const qsizetype end = pdf.indexOf(')', from);
    if (end < 0) return;
    const CalendarDate date = day.value_or(CalendarDate{1970, 1, 1});
    // The day without its dashes, followed by midnight: 2026-12-19 becomes 20261219000000, which
    // is 14 characters.
    QByteArray stamp = QByteArray::fromStdString(FormatDate(date)).replace('-', "") + "000000";
    // Qt ends the stamp with Z, or with the zone as +HH'mm': the same instant either way.
    const qsizetype length = end - from;
    // A stamp of 15 characters therefore has room for Z, and one of 21 for the seven characters of
    // the zone form.
    stamp += length == stamp.size() + 1 ? QByteArray("Z") : QByteArray("+00'00'");
    // With another length the replacement would shift the bytes after it and break the offsets in
    // the file's cross-reference table, so Qt's own stamp stays.
    if (stamp.size() != length) return;
    pdf.replace(from, length, stamp);
}

}  // namespace

// An empty result means that painting could not begin; WriteBookPdf relies on this to report the
// failure.
QByteArray BookPdf(const std::vector<BookPuzzle>& puzzles, const BookOptions& options,
                   const QPageSize& paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QPageSize& size = paper;
    {
        // The writer lives in its own scope, so the document is finished before the buffer is
        // read.
        QPdfWriter writer(&buffer);
        writer.setTitle(BookLayout::tr("Tessarim 問題集"));
        writer.setCreator(QStringLiteral("Tessarim"));
        // Must be set before painting begins, since PageText takes its scale from the device's
        // resolution.
        writer.setResolution(600);
        // The whole sheet is the printable area of a PDF; the book keeps its own margins.
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        const BookLayout layout(puzzles, options, size.size(QPageSize::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        layout.PaintAll(painter, writer);
        painter.end();
    }
    QByteArray pdf = buffer.data();
    // The first puzzle's day dates the whole book; with no puzzles, or none dated at the front,
    // the fixed default applies.
    FixCreationDate(pdf, puzzles.empty() ? std::nullopt : puzzles.front().date);
    return pdf;
}

bool WriteBookPdf(const std::vector<BookPuzzle>& puzzles, const BookOptions& options,
                  const QPageSize& paper, const std::filesystem::path& path, QString* error) {
    const QByteArray pdf = BookPdf(puzzles, options, paper);
    if (pdf.isEmpty()) {
        // `error` may be null here.
        if (error != nullptr) *error = QStringLiteral("the PDF could not be started");
        return false;
    }
    return WritePdfReplacing(pdf, path, error);
}

}  // namespace tessarim
