// The printed page: a title and the visible 10 x 10 board in 7 mm squares, drawn with
// lines, rectangles and text rather than the screen's sprites.
#pragma once

#include <QString>
#include <filesystem>

#include "model/game_state.h"

class QPainter;

namespace tessarim {

// Draws the page on a painter that is active on any paint device with a known resolution (a
// printer, a PDF writer, an image); the page's origin is the device's top-left corner.
void PrintPage(QPainter& painter, const GameState& state);

// Writes the printed page of the game as a one-page PDF. On failure returns false and says
// why in `error`.
bool WritePrintPdf(const GameState& state, const QString& path, QString* error);
// The same for a name as the system gave it (the command line), which need not be UTF-8.
bool WritePrintPdf(const GameState& state, const std::filesystem::path& path, QString* error);

}  // namespace tessarim
