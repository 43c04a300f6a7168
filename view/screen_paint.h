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
#include <functional>
#include <string_view>
#include <vector>

#include "hint/hint_reason.h"
#include "model/game_state.h"
#include "play/play_notes.h"
#include "play/screen_layout.h"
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
    // The notes as digits 6 pixels tall in a 3 x 3 grid, readable at 1x, rather than the
    // answer's small marks.
    bool readableNotes = false;
    // The keyboard cursor's cell while it shows in play: its across and down runs get a
    // light tint under their digits.
    bool tintRuns = false;
    int cursorColumn = 0;
    int cursorRow = 0;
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
void PaintAreaOutline(QPainter& painter, const std::bitset<kClassicCellCount>& area);
// The same for a field of width x height white cells, the area as `in` says it.
void PaintAreaOutline(QPainter& painter, int width, int height,
                      const std::function<bool(int x, int y)>& in);
// The cells a hint's reason names, numbered as its words name them (①, ②, ...): a small
// navy disc with the number in a corner of the cell, the first whose note (1, 3, 7, 9) the
// cell does not show. Drawn only while a hint shows.
void PaintNamedCellMarks(QPainter& painter, const std::vector<HintCell>& cells, const Notes& notes);
// The keyboard cursor: a blue frame two pixels wide over the cell's picture, its shared frame
// lines included. Drawn after the helps' frames, so that none of them hides it.
void PaintCursorFrame(QPainter& painter, int column, int row);
// The same over a cell of `board`: on a black cell a yellow line inside the blue frame, which
// the black would otherwise swallow.
void PaintCursorFrame(QPainter& painter, const Board& board, int column, int row);
// The tint the cursor's runs get: the white of their cells turns this pale yellow.
inline constexpr std::uint32_t kRunTint = 0xFFF4C0;
// The player's notes as readable digits: the place of digit d (1 to 9) in the cell's 3 x 3
// grid, and their colour.
inline constexpr std::uint32_t kNoteDigit = 0x0000FF;
QRect NoteDigitSquare(int d);  // relative to the cell's top-left corner; 5 x 6 pixels

// The board hidden while the game is paused: the phase colour over the cells, and `text`
// in the middle.
void PaintPausedBoard(QPainter& painter, Phase phase, const QString& text,
                      const ScreenLayout& layout = {});

// Marks that tell the refused cell, a wrong digit, the hinted cell and the cells a hint names
// apart by their shape as well as their colour, each drawn after its frame: a dashed red ring
// outside the refused cell's frame (its repaint is the cell's picture and two pixels around,
// RefusalRect); a red wedge in the top right corner of a wrong digit; orange wedges in the
// four corners inside the hinted cell's frame; cyan squares in the corners of a named cell.
void PaintRefusalMark(QPainter& painter, int column, int row);
QRect RefusalRect(int column, int row);
void PaintWrongMark(QPainter& painter, int column, int row);
void PaintHintMark(QPainter& painter, int column, int row);
void PaintNamedMark(QPainter& painter, int column, int row);
// The keyboard's focus on a part of the picture, once Tab has been used: a dotted blue frame
// two pixels wide inside the part's rectangle.
void PaintFocusFrame(QPainter& painter, const QRect& part);

// The helps' words in the free panel right of the board, wrapped, on the phase colour in
// the additions' colour (palette::AdditionText).
void PaintAssistPanel(QPainter& painter, Phase phase, std::string_view utf8,
                      const ScreenLayout& layout = {});
void PaintAssistPanel(QPainter& painter, Phase phase, const QString& text,
                      const ScreenLayout& layout = {});
// Where the panel's words go, and the face they are drawn in: `base` at the panel's size, or
// smaller for a text that would not fit otherwise.
QRect AssistPanelTextArea(const ScreenLayout& layout = {});
QFont AssistPanelFont(QFont base, const QString& text, const ScreenLayout& layout = {});
inline constexpr int kAssistPanelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The clock's words in the status line's row (ScreenLayout::ClockRect), drawn as the status
// texts are, in the paint's font on the phase colour, but in the additions' colour.
void PaintClockFace(QPainter& painter, Phase phase, const QString& text,
                    const ScreenLayout& layout = {});

// The status line's message and the label before the stars, in the language installed: with
// no translation, the core's texts exactly (StatusText, kDifficultyLabel); a translation is
// padded with full-width spaces to the same width in `metrics`.
QString StatusLineText(const QFontMetrics& metrics, Status status);
QString DifficultyLabelText(const QFontMetrics& metrics);
// Whether the status line shows the difficulty beside `status`.
bool DifficultyShown(const GameState& state, Status status);

// The sprite sheet from the program's resources, converted for fast copies: the buttons
// with their Japanese captions, or with their English ones (every picture in the same place).
QImage LoadSpriteSheet(Language language = Language::Japanese);

}  // namespace tessarim
