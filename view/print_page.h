// The printed page: a title and the visible 10 x 10 board in 7 mm squares, drawn with
// lines, rectangles and text rather than the screen's sprites.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <filesystem>

#include "model/game_state.h"

class QPainter;

namespace tessarim {

// Draws the page on a painter that is active on any paint device with a known resolution (a
// printer, a PDF writer, an image); the page's origin is the device's top-left corner.
void PrintPage(QPainter& painter, const GameState& state);

// The visible 10 x 10 cells of `board` as the page draws them, the same lines, fonts and
// sums, with the grid's top-left corner at `topLeft` (millimetres from the device's top-left
// corner, y down) and everything `zoom` times the page's size (a cell is 7 mm at 1).
void PrintBoard(QPainter& painter, const Board& board, QPointF topLeft, double zoom);

// The side of the printed grid at zoom 1, in millimetres.
inline constexpr double kPrintedGridMillimetres = 70.0;

// Writes the printed page of the game as a one-page PDF. On failure returns false and says
// why in `error`.
bool WritePrintPdf(const GameState& state, const QString& path, QString* error);
// The same for a name as the system gave it (the command line), which need not be UTF-8.
bool WritePrintPdf(const GameState& state, const std::filesystem::path& path, QString* error);

// Writes a PDF made in memory to `path` by the replacing write of every file the program
// writes; on failure false, and why in `error`, naming the file once.
bool WritePdfReplacing(const QByteArray& pdf, const std::filesystem::path& path, QString* error);

}  // namespace tessarim
