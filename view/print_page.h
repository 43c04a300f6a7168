// The printed page: a title and the visible cells of the board (the clue row and column and
// the field) in squares of 7 mm, drawn with lines, rectangles and text rather than the
// screen's sprites. A board larger than the classic one takes smaller squares where 7 mm
// would run off the page, never smaller than the smallest legible ones.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <filesystem>

#include "model/game_state.h"

class QPainter;

namespace tessarim {

// Draws the page on a painter that is active on any paint device with a known resolution (a
// printer, a PDF writer, an image); the page's origin is the device's top-left corner.
void PrintPage(QPainter& painter, const GameState& state);

// The visible cells of `board` as the page draws them, the same lines, fonts and
// sums, with the grid's top-left corner at `topLeft` (millimetres from the device's top-left
// corner, y down) and everything `zoom` times the page's size (a cell is 7 mm at 1).
void PrintBoard(QPainter& painter, const Board& board, QPointF topLeft, double zoom);

// The side of the printed classic grid at zoom 1, in millimetres.
inline constexpr double kPrintedGridMillimetres = 70.0;
// The printed grid of `board` at zoom 1, in millimetres.
QSizeF PrintedGridSize(const Board& board);

// Where the page puts the grid: its corner from the left and top edges of the printable
// area, and the room it keeps free at the right and the bottom, in millimetres.
inline constexpr double kPageLeftMillimetres = 15.0;
inline constexpr double kPageTopMillimetres = 30.0;
inline constexpr double kPageRightMillimetres = 15.0;
inline constexpr double kPageBottomMillimetres = 15.0;
// The smallest square whose sums stay legible: they are then 2.3 mm tall, about 6.5 points,
// and the classic board's answers in a book are printed about that size.
inline constexpr double kSmallestLegibleCellMillimetres = 5.0;

// The side of a printed cell of `board` on a printable area of `area` millimetres: 7 mm
// while the grid fits inside the page's margins at that size (always for a board no larger
// than 9 x 9), otherwise the largest that fits, but never less than the smallest legible.
// A4 and Letter, even inside a printer's margins of a centimetre, hold every board up to
// 31 x 31 at 5 mm or more (5.6 mm on a whole A4 sheet).
double PrintedCellMillimetres(const Board& board, QSizeF area);

// The sheet of the PDF: A4 upright, or on its side when a wide board's cells are larger so.
QPageLayout::Orientation PdfOrientation(const Board& board);

// Writes the printed page of the game as a one-page PDF on A4 (PdfOrientation). On failure returns
// false and says why in `error`.
bool WritePrintPdf(const GameState& state, const QString& path, QString* error);
// The same for a name as the system gave it (the command line), which need not be UTF-8.
bool WritePrintPdf(const GameState& state, const std::filesystem::path& path, QString* error);

// Writes a PDF made in memory to `path` by the replacing write of every file the program
// writes; on failure false, and why in `error`, naming the file once.
bool WritePdfReplacing(const QByteArray& pdf, const std::filesystem::path& path, QString* error);

}  // namespace tessarim
