// The whole picture of the game, drawn from the game state alone with pictures cut from the
// sprite sheet. The view's paint event calls it; tests call it on an image.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

#include "hint/hint_reason.h"
#include "model/game_state.h"
#include "play/play_notes.h"
#include "translations/language.h"

class QPainter;

namespace tessarim {

struct PaintReport {
    // The message the status line showed; the view tells the game flow, which clears it.
    Status shownStatus = Status::None;
};

// Paints everything the layout shows, always in full: the painter's clip keeps a partial
// repaint partial, and nothing is erased first. Reads the state and changes nothing: the
// reset of the first paint and the clearing of a shown message are the game flow's
// (GameFlow::BeforePaint, GameFlow::StatusShown).
//
// `status` is the message to show, normally state.StatusCode; the view passes the one it
// showed last when it repaints after its window was sized.
//
// `painter` must be active on a raster device (the candidate marks are combined with a
// bitwise AND); `sheet` is the sprite sheet in a 32-bit format (see LoadSpriteSheet).
PaintReport PaintScreen(QPainter& painter, const GameState& state, const QImage& sheet,
                        Status status);

// What the play aids add to the picture: the player's notes in empty cells while playing,
// drawn as the answer draws its candidate marks. With no notes the picture is the one above,
// pixel for pixel.
struct PlayAids {
    const Notes* notes = nullptr;
};
PaintReport PaintScreen(QPainter& painter, const GameState& state, const QImage& sheet,
                        Status status, const PlayAids& aids);

inline PaintReport PaintScreen(QPainter& painter, const GameState& state, const QImage& sheet) {
    return PaintScreen(painter, state, sheet, state.StatusCode);
}

// The flash of a refused press: a red frame two pixels wide over the cell's 25 x 25 picture,
// drawn over a finished paint.
void PaintRefusalFrame(QPainter& painter, int column, int row);

// A frame `width` pixels wide, in one of the sheet's colours, over the 25 x 25 picture of a
// cell: the helps mark cells with it.
void PaintCellFrame(QPainter& painter, int column, int row, std::uint32_t rgb, int width);
// The hinted cell: an orange frame two pixels wide, two pixels inside the cell's picture,
// where the keyboard cursor's blue frame leaves it visible.
void PaintHintFrame(QPainter& painter, int column, int row);
// The outline of an area of cells (by board index, x * 11 + y): a purple line two pixels wide
// along the pictures' edges where the area meets a cell outside it.
void PaintAreaOutline(QPainter& painter, const std::bitset<kCellCount>& area);
// The cells a hint's reason names, numbered as its words name them (①, ②, ...): a small
// navy disc with the number in a corner of the cell, the first whose note (1, 3, 7, 9) the
// cell does not show. Drawn only while a hint shows.
void PaintNamedCellMarks(QPainter& painter, const std::vector<HintCell>& cells, const Notes& notes);
// The keyboard cursor: a blue frame two pixels wide over the cell's picture, its shared frame
// lines included. Drawn after the helps' frames, so that none of them hides it.
void PaintCursorFrame(QPainter& painter, int column, int row);

// The helps' words in the free panel right of the board, wrapped, in the status line's
// colour on the phase colour.
void PaintAssistPanel(QPainter& painter, Phase phase, std::string_view utf8);
void PaintAssistPanel(QPainter& painter, Phase phase, const QString& text);
// Where the panel's words go, and the face they are drawn in: `base` at the panel's size, or
// smaller for a text that would not fit otherwise.
QRect AssistPanelTextArea();
QFont AssistPanelFont(QFont base, const QString& text);
inline constexpr int kAssistPanelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The clock's words in the status line's row (layout::kClockRect), drawn as the status texts
// are: yellow on the phase colour, in the paint's font.
void PaintClockFace(QPainter& painter, Phase phase, const QString& text);

// The status line's message and the label before the stars, in the language installed: with
// no translation, the core's texts exactly (StatusText, kDifficultyLabel); a translation is
// padded with full-width spaces to the same width in `metrics`.
QString StatusLineText(const QFontMetrics& metrics, Status status);
QString DifficultyLabelText(const QFontMetrics& metrics);

// The sprite sheet from the program's resources, converted for fast copies: the buttons
// with their Japanese captions, or with their English ones (every picture in the same place).
QImage LoadSpriteSheet(Language language = Language::Japanese);

}  // namespace tessarim
