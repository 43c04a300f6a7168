#include "view/print_page.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>
#include <algorithm>
#include <string>

#include "model/field_walk.h"
#include "model/file_io.h"
#include "view/local_path.h"
#include "view/print_fonts.h"

namespace tessarim {

namespace {

// The page is laid out in 0.1 mm with y growing upwards from the top-left corner of the
// printable area, so everything on it has a negative y.
constexpr double kUnitsPerInch = 254.0;
constexpr QPoint kTitleAt{200, -150};
constexpr int kGridLeft = 150;
constexpr int kGridTop = -300;
constexpr int kCellSide = 70;
constexpr double kWhitePenWidth = 2.0;
constexpr double kMillimetresPerInch = 25.4;
static_assert(kGridLeft == 10 * kPageLeftMillimetres && kGridTop == -10 * kPageTopMillimetres);

// Where text goes inside a cell, from the cell's top-left corner to the top-left corner of
// the character cell.
constexpr QPoint kDigitOffset{13, -5};
constexpr QPoint kAcrossTensOffset{37, -5};
constexpr QPoint kAcrossUnitsOffset{53, -5};
constexpr QPoint kDownTensOffset{4, -38};
constexpr QPoint kDownUnitsOffset{20, -38};

const QColor kDigitGreen(0, 128, 0);

// Draws in page units on the painter. Shapes go through a transform that flips y; text is
// drawn through the painter's own transform, only moved to its place, so it stays upright
// and its fonts can be sized in device pixels. `place` moves and zooms the page's units on
// the page (a book puts several boards on one sheet); the page itself takes none.
class PageCanvas {
  public:
    explicit PageCanvas(QPainter& painter, const QTransform& place = {}, double zoom = 1.0)
        : painter_(painter),
          device_(painter.worldTransform()),
          scale_(place * QTransform::fromScale(painter.device()->logicalDpiX() / kUnitsPerInch,
                                               -painter.device()->logicalDpiY() / kUnitsPerInch)),
          page_(scale_ * device_),
          titleFont_(MakePrintFont(PrintFontRole::Title, *painter.device(), zoom)),
          digitFont_(MakePrintFont(PrintFontRole::Digit, *painter.device(), zoom)),
          sumFont_(MakePrintFont(PrintFontRole::Sum, *painter.device(), zoom)) {}

    const QFont& titleFont() const { return titleFont_; }
    const QFont& digitFont() const { return digitFont_; }
    const QFont& sumFont() const { return sumFont_; }

    // A rectangle outlined by a one-pixel pen, as the Windows stock pen draws, and filled.
    void square(const QRectF& cell, const QColor& fill) {
        painter_.setWorldTransform(page_);
        painter_.setPen(QPen(Qt::black, 0));
        painter_.setBrush(fill);
        painter_.drawRect(cell);
    }

    void whiteLine(QPoint from, QPoint to) {
        painter_.setWorldTransform(page_);
        painter_.setPen(
            QPen(Qt::white, kWhitePenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.drawLine(from, to);
    }

    // Text by the top-left corner of its character cell, on an opaque background.
    void write(QPoint topLeft, const QString& chars, const QFont& font, const QColor& ink,
               const QColor& background) {
        painter_.setWorldTransform(device_);
        const QPointF at = scale_.map(QPointF(topLeft));
        const QFontMetricsF metrics(font, painter_.device());
        painter_.fillRect(QRectF(at, QSizeF(metrics.horizontalAdvance(chars), metrics.height())),
                          background);
        painter_.setFont(font);
        painter_.setPen(ink);
        painter_.drawText(at + QPointF(0, metrics.ascent()), chars);
    }

  private:
    QPainter& painter_;
    QTransform device_;  // the painter's transform on entry, whose units are device pixels
    QTransform scale_;   // page units to device pixels, y flipped, placed
    QTransform page_;    // page units to the painter's coordinates
    QFont titleFont_;
    QFont digitFont_;
    QFont sumFont_;
};

// The cell's rectangle, normalised so that its y grows upwards like the page.
QRectF CellRect(int x, int y) {
    const int left = kGridLeft + kCellSide * x;
    const int top = kGridTop - kCellSide * y;
    return QRectF(left, top - kCellSide, kCellSide, kCellSide);
}

QPoint CellTopLeft(int x, int y) {
    return {kGridLeft + kCellSide * x, kGridTop - kCellSide * y};
}

QString DigitText(int digit) {
    return QString(QChar(u'0' + digit));
}

void DrawSum(PageCanvas& canvas, QPoint topLeft, int sum, QPoint tensOffset, QPoint unitsOffset) {
    if (sum <= 0) return;
    if (sum >= 10) {
        canvas.write(topLeft + tensOffset, DigitText(sum / 10 % 10), canvas.sumFont(), Qt::white,
                     Qt::black);
    }
    canvas.write(topLeft + unitsOffset, DigitText(sum % 10), canvas.sumFont(), Qt::white,
                 Qt::black);
}

void DrawBlackCell(PageCanvas& canvas, const Board& board, int x, int y) {
    const QPoint topLeft = CellTopLeft(x, y);
    const QPoint topRight = topLeft + QPoint(kCellSide, 0);
    const QPoint bottomLeft = topLeft - QPoint(0, kCellSide);
    const QPoint bottomRight = topRight - QPoint(0, kCellSide);

    canvas.square(CellRect(x, y), Qt::black);
    canvas.whiteLine(topLeft, bottomRight);
    // Adjacent black squares are told apart by a white edge; the grid's border gets none.
    if (y > 0 && board.at(x, y - 1).isBlack()) canvas.whiteLine(topLeft, topRight);
    if (x > 0 && board.at(x - 1, y).isBlack()) canvas.whiteLine(topLeft, bottomLeft);

    const Cell& cell = board.at(x, y);
    DrawSum(canvas, topLeft, cell.acrossSum(), kAcrossTensOffset, kAcrossUnitsOffset);
    DrawSum(canvas, topLeft, cell.downSum(), kDownTensOffset, kDownUnitsOffset);
}

void DrawCell(PageCanvas& canvas, const Board& board, int x, int y) {
    canvas.square(CellRect(x, y), Qt::white);
    const int value = board.at(x, y).value();
    if (HoldsPlacedDigit(value)) {
        canvas.write(CellTopLeft(x, y) + kDigitOffset, DigitText(PlacedDigit(value)),
                     canvas.digitFont(), kDigitGreen, Qt::white);
    }
    if (value == kBlack) DrawBlackCell(canvas, board, x, y);
}

void DrawGrid(PageCanvas& canvas, const Board& board) {
    // Column by column, top to bottom, as the squares overlap their neighbours' edges.
    ForEachVisibleCell(board, [&](int x, int y, const Cell&) { DrawCell(canvas, board, x, y); });
}

// The page's units to the page with the grid's corner kept where it is and everything else
// `zoom` times its size around it.
QTransform ZoomAroundGrid(double zoom) {
    return QTransform::fromTranslate(-kGridLeft, -kGridTop) * QTransform::fromScale(zoom, zoom) *
           QTransform::fromTranslate(kGridLeft, kGridTop);
}

}  // namespace

QSizeF PrintedGridSize(const Board& board) {
    constexpr double side = kCellSide / 10.0;
    return {side * (board.width() + 1), side * (board.height() + 1)};
}

double PrintedCellMillimetres(const Board& board, QSizeF area) {
    constexpr double classic = kCellSide / 10.0;
    // Boards no larger than the classic one print as it always has, whatever the paper.
    if (board.width() <= kClassicField && board.height() <= kClassicField) return classic;
    const double across =
        (area.width() - kPageLeftMillimetres - kPageRightMillimetres) / (board.width() + 1);
    const double down =
        (area.height() - kPageTopMillimetres - kPageBottomMillimetres) / (board.height() + 1);
    return std::clamp(std::min(across, down), kSmallestLegibleCellMillimetres, classic);
}

void PrintPage(QPainter& painter, const GameState& state) {
    painter.save();
    const QPaintDevice& device = *painter.device();
    const QSizeF area(device.width() * kMillimetresPerInch / device.logicalDpiX(),
                      device.height() * kMillimetresPerInch / device.logicalDpiY());
    const double zoom = PrintedCellMillimetres(state.board, area) / (kCellSide / 10.0);
    // The title keeps its place and size; only the grid grows smaller for a large board.
    PageCanvas title(painter);
    title.write(kTitleAt, QStringLiteral("Tessarim"), title.titleFont(), Qt::black, Qt::white);
    if (zoom == 1.0) {
        DrawGrid(title, state.board);
    } else {
        PageCanvas grid(painter, ZoomAroundGrid(zoom), zoom);
        DrawGrid(grid, state.board);
    }
    painter.restore();
}

void PrintBoard(QPainter& painter, const Board& board, QPointF topLeft, double zoom) {
    painter.save();
    // The page's grid corner, in its units, goes to `topLeft` (millimetres, y down).
    const QTransform place = QTransform::fromTranslate(-kGridLeft, -kGridTop) *
                             QTransform::fromScale(zoom, zoom) *
                             QTransform::fromTranslate(topLeft.x() * 10, -topLeft.y() * 10);
    PageCanvas canvas(painter, place, zoom);
    DrawGrid(canvas, board);
    painter.restore();
}

bool WritePrintPdf(const GameState& state, const QString& path, QString* error) {
    return WritePrintPdf(state, ToPath(path), error);
}

namespace {

// The reason as the replacing write gives it, in bytes: most of its reasons name the file
// already, and only the bytes tell a name that is not UTF-8 apart.
bool FailPdf(const std::filesystem::path& path, const std::string& why, QString* error) {
    if (error != nullptr) {
        const QString reason = QFile::decodeName(why.c_str());
        const QString name = QDir::toNativeSeparators(QFile::decodeName(path.c_str()));
        *error = NamesPath(why, path.string())
                     ? reason
                     : QStringLiteral("Cannot write %1: %2").arg(name, reason);
    }
    return false;
}

}  // namespace

bool WritePdfReplacing(const QByteArray& pdf, const std::filesystem::path& path, QString* error) {
    // The same replacing write as a save: a full disk is reported and any old PDF stays.
    const Result written = WriteFileReplacing(
        path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (!written) return FailPdf(path, written.message, error);
    return true;
}

QPageLayout::Orientation PdfOrientation(const Board& board) {
    const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const QSizeF landscape = portrait.transposed();
    return PrintedCellMillimetres(board, landscape) > PrintedCellMillimetres(board, portrait)
               ? QPageLayout::Landscape
               : QPageLayout::Portrait;
}

bool WritePrintPdf(const GameState& state, const std::filesystem::path& path, QString* error) {
    // The PDF is made in memory first, so a file that cannot be written is reported with
    // the system's reason and nothing half-written is left behind.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(QStringLiteral("Tessarim"));
        writer.setCreator(QStringLiteral("Tessarim"));
        writer.setResolution(600);
        // The whole sheet is the printable area of a PDF.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), PdfOrientation(state.board),
                                         QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) return FailPdf(path, "the PDF could not be started", error);
        PrintPage(painter, state);
        painter.end();
    }
    return WritePdfReplacing(pdf.data(), path, error);
}

}  // namespace tessarim
