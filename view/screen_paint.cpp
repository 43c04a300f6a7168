#include "view/screen_paint.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <array>
#include <utility>

#include "model/field_walk.h"
#include "model/line_walk.h"
#include "model/status_text.h"
#include "play/button_faces.h"
#include "play/screen_layout.h"
#include "play/sheet_palette.h"
#include "solver/rating.h"

namespace tessarim {
namespace {

using namespace layout;

QColor Colour(std::uint32_t rgb) {
    return QColor::fromRgb(0xFF000000u | rgb);
}

// Copies a sprite with its top-left corner at (x, y). The parts of the source outside the
// sheet copy nothing: the highlight of a sum below 3 lies wholly or partly left of it.
void Blit(QPainter& painter, int x, int y, const QImage& sheet, const Sprite& sprite) {
    const QRect source(sprite.x, sprite.y, sprite.width, sprite.height);
    const QRect inside = source & sheet.rect();
    if (inside.isEmpty()) return;
    painter.drawImage(QPoint(x, y) + (inside.topLeft() - source.topLeft()), sheet, inside);
}

// The background rectangles are drawn with a solid pen two pixels wide and a brush of the
// same colour. Such a pen is centred on the outline from (left, top) to (right - 1,
// bottom - 1) with its extra pixel above and to the left, so each rectangle fills the block
// from (left - 1, top - 1) to (right - 1, bottom - 1); the table's rectangles fit edge to
// edge that way.
void WidePenRectangle(QPainter& painter, const PixelRect& r, const QColor& colour) {
    painter.fillRect(QRect(QPoint(r.left - 1, r.top - 1), QPoint(r.right - 1, r.bottom - 1)),
                     colour);
}

QString Utf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Text placed by the top-left corner of its first character cell.
void TextAt(QPainter& painter, int x, int y, const QString& text) {
    const QFontMetrics metrics(painter.font());
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

// The status line's words for each code, as the translations know them: the core's texts
// without their padding.
constexpr const char* kStatusLineContext = "tessarim::StatusLine";
constexpr const char* kStatusSources[] = {
    "",
    QT_TRANSLATE_NOOP("tessarim::StatusLine", "問題が成立していません"),
    QT_TRANSLATE_NOOP("tessarim::StatusLine", "この問題は解けません"),
    QT_TRANSLATE_NOOP("tessarim::StatusLine", "正解はこれ"),
    QT_TRANSLATE_NOOP("tessarim::StatusLine", "おめでとう！"),
    QT_TRANSLATE_NOOP("tessarim::StatusLine", "問題が読めません"),
    QT_TRANSLATE_NOOP("tessarim::StatusLine", "問題に別解があります．"),
    QT_TRANSLATE_NOOP("tessarim::StatusLine", "問題作成中！"),
    QT_TRANSLATE_NOOP("tessarim::StatusLine", "もう一度やり直して下さい"),
};
static_assert(std::size(kStatusSources) == kStatusCodeCount);

// A translation, padded with full-width spaces to the width of the padded Japanese it
// stands for, so that the opaque background still covers the longest message.
QString Padded(const QFontMetrics& metrics, QString text, const QString& japanese) {
    const int width = metrics.horizontalAdvance(japanese);
    while (metrics.horizontalAdvance(text) < width)
        text += QChar(0x3000);
    return text;
}

}  // namespace

QString StatusLineText(const QFontMetrics& metrics, Status status) {
    const auto index = static_cast<std::size_t>(status);
    const QString japanese = Utf8(StatusText(status));
    if (index >= std::size(kStatusSources)) return japanese;
    const char* source = kStatusSources[index];
    const QString words = QCoreApplication::translate(kStatusLineContext, source);
    // Untranslated, the line is the core's text exactly, padding and all.
    if (words == QString::fromUtf8(source)) return japanese;
    return Padded(metrics, words, japanese);
}

QString DifficultyLabelText(const QFontMetrics& metrics) {
    const char* source = QT_TRANSLATE_NOOP("tessarim::StatusLine", "難易度＝");
    const QString words = QCoreApplication::translate(kStatusLineContext, source);
    const QString japanese = Utf8(kDifficultyLabel);
    if (words == QString::fromUtf8(source)) return japanese;
    return Padded(metrics, words, japanese);
}

namespace {

const Sprite& BannerOf(Phase phase) {
    switch (phase) {
        case Phase::Setup:
            return kBannerSetupSprite;
        case Phase::Playing:
        case Phase::AnswerShown:
            return kBannerPlayingSprite;
        case Phase::Solved:
            return kBannerSolvedSprite;
    }
    return kBannerSetupSprite;
}

}  // namespace

bool DifficultyShown(const GameState& state, Status status) {
    // A puzzle the solver cannot finish has no stars to show.
    if (state.TrialCount == kUnrated) return false;
    switch (status) {
        case Status::Solved:
        case Status::Congratulations:
            return true;
        case Status::None:
            return state.GamePhase == Phase::Setup && state.SetupMode == Setup::Auto &&
                   state.PuzzleReady == Readiness::Ready;
        default:
            return false;
    }
}

namespace {

void StatusLine(QPainter& painter, const GameState& state, Status status) {
    painter.setPen(Colour(palette::kStatusText));
    const auto code = static_cast<int>(status);
    const QFontMetrics metrics(painter.font());
    if (code >= 0 && code <= 7)
        TextAt(painter, kStatusX, kStatusY, StatusLineText(metrics, status));
    if (DifficultyShown(state, status)) {
        TextAt(painter, kDifficultyX, kStatusY, DifficultyLabelText(metrics));
        TextAt(painter, kStarsX, kStatusY, Utf8(DifficultyStars(state.TrialCount)));
    }
    if (status == Status::TryAgain) {
        TextAt(painter, kStatusX, kStatusY, StatusLineText(metrics, Status::TryAgain));
    }
}

// White lines on the frames between this black cell and its black neighbours inside the
// visible board. The lines below and to the right fall inside the neighbour, which is
// painted later and covers them; they are kept so that the order of drawing stays the one
// the picture was designed for.
void SeparatorLines(QPainter& painter, const Board& board, int x, int y) {
    const int px = CellLeft(x);
    const int py = CellTop(y);
    const QColor white = Colour(palette::kWhite);
    constexpr int n = kCellSprite;  // each line runs the sprite's length
    if (y > 0 && board.at(x, y - 1).isBlack()) painter.fillRect(px, py, n, 1, white);
    if (y < board.height() && board.at(x, y + 1).isBlack())
        painter.fillRect(px, py + n, n, 1, white);
    if (x > 0 && board.at(x - 1, y).isBlack()) painter.fillRect(px, py, 1, n, white);
    if (x < board.width() && board.at(x + 1, y).isBlack())
        painter.fillRect(px + n, py, 1, n, white);
}

// Sums from 1 to 45 have a picture (1 and 2 blank); a larger byte from a damaged file
// has none and shows nothing.
void SumAt(QPainter& painter, int x, int y, int sum, const QImage& sheet) {
    if (sum >= 1 && sum <= 45) Blit(painter, x, y, sheet, SumSprite(sum));
}

void BlackCell(QPainter& painter, const Board& board, int x, int y, const QImage& sheet) {
    const int px = CellLeft(x);
    const int py = CellTop(y);
    Blit(painter, px, py, sheet, kBlackCellSprite);
    SeparatorLines(painter, board, x, y);
    const Cell& cell = board.at(x, y);
    if (cell.acrossSum() > 0) {
        SumAt(painter, px + kAcrossSumDx, py + kAcrossSumDy, cell.acrossSum(), sheet);
    }
    if (cell.downSum() > 0) {
        SumAt(painter, px + kDownSumDx, py + kDownSumDy, cell.downSum(), sheet);
    }
}

// The marks of the given digits ANDed onto the cell (white & red is red).
void CandidateMarks(QPainter& painter, int px, int py, const QImage& sheet, DigitSet digits) {
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    for (int d = 1; d <= 9; ++d) {
        if (Contains(digits, d)) Blit(painter, px, py, sheet, CandidateSprite(d));
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The notes' digits, 4 x 6 pixels, a row of four bits from the left for each of six lines.
constexpr std::array<std::array<std::uint8_t, 6>, 9> kNoteGlyphs{{
    {0b0100, 0b1100, 0b0100, 0b0100, 0b0100, 0b1110},  // 1
    {0b0110, 0b1001, 0b0001, 0b0010, 0b0100, 0b1111},  // 2
    {0b1110, 0b0001, 0b0110, 0b0001, 0b0001, 0b1110},  // 3
    {0b0010, 0b0110, 0b1010, 0b1111, 0b0010, 0b0010},  // 4
    {0b1111, 0b1000, 0b1110, 0b0001, 0b0001, 0b1110},  // 5
    {0b0110, 0b1000, 0b1110, 0b1001, 0b1001, 0b0110},  // 6
    {0b1111, 0b0001, 0b0010, 0b0010, 0b0100, 0b0100},  // 7
    {0b0110, 0b1001, 0b0110, 0b1001, 0b1001, 0b0110},  // 8
    {0b0110, 0b1001, 0b1001, 0b0111, 0b0001, 0b0110},  // 9
}};

void NoteDigits(QPainter& painter, int px, int py, DigitSet digits) {
    const QColor colour = Colour(kNoteDigit);
    for (int d = 1; d <= 9; ++d) {
        if (!Contains(digits, d)) continue;
        const QRect square = NoteDigitSquare(d).translated(px, py);
        const auto& glyph = kNoteGlyphs[static_cast<std::size_t>(d - 1)];
        for (int line = 0; line < 6; ++line) {
            for (int bit = 0; bit < 4; ++bit) {
                if (glyph[static_cast<std::size_t>(line)] & (0b1000 >> bit))
                    painter.fillRect(square.left() + 1 + bit, square.top() + line, 1, 1, colour);
            }
        }
    }
}

// An empty cell; with the answer shown, the marks of every digit the solver left possible,
// while playing the player's notes, in both cases on a fresh empty cell so that nothing of an
// erased digit shows through.
void EmptyCell(QPainter& painter, const GameState& state, int x, int y, const QImage& sheet,
               const PlayAids& aids) {
    const int px = CellLeft(x);
    const int py = CellTop(y);
    Blit(painter, px, py, sheet, kEmptyCellSprite);
    if (state.GamePhase == Phase::Playing && aids.notes && aids.notes->at(x, y) != 0) {
        if (aids.readableNotes) {
            NoteDigits(painter, px, py, aids.notes->at(x, y));
        } else {
            CandidateMarks(painter, px, py, sheet, aids.notes->at(x, y));
        }
    }
    if (state.GamePhase != Phase::AnswerShown) return;
    const Cell& cell = state.board.at(x, y);
    DigitSet possible = 0;
    for (int d = 1; d <= 9; ++d) {
        if (cell.excluded(d) == 0) possible |= DigitBit(d);
    }
    CandidateMarks(painter, px, py, sheet, possible);
}

// The white of the cursor's runs, tinted by an AND: the frames, the digits and the notes keep
// their colours (each has every bit of the tint's channels that it uses).
void RunTint(QPainter& painter, const Board& board, int column, int row) {
    if (column < 1 || column > board.width() || row < 1 || row > board.height()) return;
    if (board.at(column, row).isBlack()) return;
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QColor tint = Colour(kRunTint);
    const auto tintCell = [&](int x, int y, const Cell&) {
        painter.fillRect(CellLeft(x) + 1, CellTop(y) + 1, kCellSprite - 2, kCellSprite - 2, tint);
    };
    tintCell(column, row, board.at(column, row));
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        WalkToBlackWithin(board, column, row, dx, dy, tintCell);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void BoardCells(QPainter& painter, const GameState& state, const QImage& sheet,
                const PlayAids& aids) {
    ForEachVisibleCell(state.board, [&](int x, int y, const Cell& cell) {
        const int value = cell.value();
        if (value == 0) {
            EmptyCell(painter, state, x, y, sheet, aids);
        } else if (value == kBlack) {
            BlackCell(painter, state.board, x, y, sheet);
        } else if (HoldsPlacedDigit(value)) {
            Blit(painter, CellLeft(x), CellTop(y), sheet, DigitSprite(PlacedDigit(value)));
        }
        // Any other value (only a damaged file holds one) leaves the cell undrawn.
    });
}

void PaletteStrip(QPainter& painter, const GameState& state, const QImage& sheet,
                  const ScreenLayout& layout) {
    const int v = state.SelectedValue;
    const PixelRect strip = layout.PaletteStrip();
    switch (state.GamePhase) {
        case Phase::Setup:
            if (state.SetupMode == Setup::Manual) {
                Blit(painter, kSumPaletteX, layout.SumPaletteY(), sheet, kSumPaletteSprite);
                if (v <= 45) {
                    Blit(painter, SelectedSumScreenX(v), layout.SelectedSumScreenY(v), sheet,
                         SelectedSumSprite(v));
                }
            } else {
                WidePenRectangle(painter, strip, Colour(palette::kTeal));
            }
            break;
        case Phase::Playing:
            WidePenRectangle(painter, strip, Colour(palette::kGreen));
            Blit(painter, kDigitPaletteX, layout.DigitPaletteY(), sheet, kDigitRowSprite);
            if (v >= 1 && v <= 9) {
                Blit(painter, DigitBoxRect(v).left, layout.DigitPaletteY(), sheet,
                     SelectedDigitSprite(v));
            }
            break;
        case Phase::AnswerShown:
            WidePenRectangle(painter, strip, Colour(palette::kGreen));
            break;
        case Phase::Solved:
            WidePenRectangle(painter, strip, Colour(palette::kPink));
            break;
    }
}

const Sprite& FaceSprite(ButtonFace face) {
    switch (face) {
        case ButtonFace::ChoosePuzzle:
            return kButtonChoosePuzzle;
        case ButtonFace::AnotherPuzzle:
            return kButtonAnotherPuzzle;
        case ButtonFace::Clear:
            return kButtonClear;
        case ButtonFace::Solve:
            return kButtonSolve;
        case ButtonFace::SolveManual:
            return kButtonSolveManual;
        case ButtonFace::SeeAnswer:
            return kButtonSeeAnswer;
        case ButtonFace::DoOver:
            break;
    }
    return kButtonDoOver;
}

void Buttons(QPainter& painter, const GameState& state, const QImage& sheet,
             const ScreenLayout& layout) {
    if (ModeSwitchShown(state)) {
        Blit(painter, layout.SwitchX(), kSwitchY, sheet,
             state.SetupMode == Setup::Auto ? kSwitchAutoSprite : kSwitchManualSprite);
    }
    Blit(painter, layout.UpperButtonX(), kUpperButtonY, sheet, FaceSprite(UpperFace(state)));
    Blit(painter, layout.LowerButtonX(), kLowerButtonY, sheet, FaceSprite(LowerFace(state)));
}

// A frame `w` pixels wide along the inside of `square`.
void FillFrame(QPainter& painter, const QRect& square, const QColor& colour, int w) {
    painter.fillRect(square.left(), square.top(), square.width(), w, colour);
    painter.fillRect(square.left(), square.bottom() - w + 1, square.width(), w, colour);
    painter.fillRect(square.left(), square.top(), w, square.height(), colour);
    painter.fillRect(square.right() - w + 1, square.top(), w, square.height(), colour);
}

QRect CellSquare(int column, int row) {
    return {CellLeft(column), CellTop(row), kCellSprite, kCellSprite};
}

}  // namespace

PaintReport PaintScreen(QPainter& painter, const GameState& state, const QImage& sheet,
                        Status status) {
    return PaintScreen(painter, state, sheet, status, PlayAids{});
}

PaintReport PaintScreen(QPainter& painter, const GameState& state, const QImage& sheet,
                        Status status, const PlayAids& aids) {
    PaintReport report;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // On a screen with a device pixel ratio above 1 the sprites are enlarged: keep them crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Colour(palette::PhaseColour(state.GamePhase)));

    const ScreenLayout layout = ScreenLayout::For(state.board);
    const QColor phase = Colour(palette::PhaseColour(state.GamePhase));
    for (const PixelRect& r : layout.BackgroundRects())
        WidePenRectangle(painter, r, phase);

    Blit(painter, kBannerX, kBannerY, sheet, BannerOf(state.GamePhase));
    StatusLine(painter, state, status);
    report.shownStatus = status;

    BoardCells(painter, state, sheet, aids);
    if (aids.tintRuns && state.GamePhase == Phase::Playing)
        RunTint(painter, state.board, aids.cursorColumn, aids.cursorRow);
    PaletteStrip(painter, state, sheet, layout);
    Buttons(painter, state, sheet, layout);
    painter.restore();
    return report;
}

void PaintCellFrame(QPainter& painter, int column, int row, std::uint32_t rgb, int width) {
    FillFrame(painter, CellSquare(column, row), Colour(rgb), width);
}

void PaintCursorFrame(QPainter& painter, int column, int row) {
    FillFrame(painter, CellSquare(column, row), Colour(palette::kCursor), 2);
}

void PaintCursorFrame(QPainter& painter, const Board& board, int column, int row) {
    PaintCursorFrame(painter, column, row);
    if (!board.at(column, row).isBlack()) return;
    constexpr int inset = 2;
    FillFrame(painter, CellSquare(column, row).adjusted(inset, inset, -inset, -inset),
              Colour(palette::kYellow), 1);
}

QRect NoteDigitSquare(int d) {
    // Three places of 7 x 7 across and down inside the cell's frame, each digit 5 x 6 in it
    // with a line free below.
    const int column = (d - 1) % 3;
    const int row = (d - 1) / 3;
    return {2 + 7 * column, 2 + 7 * row, 5, 6};
}

void PaintPausedBoard(QPainter& painter, Phase phase, const QString& text,
                      const ScreenLayout& layout) {
    painter.save();
    const PixelRect r = layout.CellsRect();
    const QRect cells(r.left, r.top, r.right - r.left, r.bottom - r.top);
    painter.fillRect(cells, Colour(palette::PhaseColour(phase)));
    painter.setPen(Colour(palette::kStatusText));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(cells, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}

void PaintHintFrame(QPainter& painter, int column, int row) {
    constexpr int inset = 2;
    FillFrame(painter, CellSquare(column, row).adjusted(inset, inset, -inset, -inset),
              Colour(palette::kHintFrame), 2);
}

void PaintNamedCellMarks(QPainter& painter, const std::vector<HintCell>& cells,
                         const Notes& notes) {
    constexpr std::size_t kCircled = 20;  // as the words number them
    constexpr int kDisc = 11;
    // The corners of a cell and the note each would hide: the first free one is taken.
    constexpr struct {
        int note, dx, dy;
    } kCorners[] = {{1, 0, 0}, {3, 1, 0}, {7, 0, 1}, {9, 1, 1}};
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    for (std::size_t n = 0; n < cells.size() && n < kCircled; ++n) {
        const QRect square = CellSquare(cells[n].x, cells[n].y);
        const DigitSet noted = notes.at(cells[n].x, cells[n].y);
        auto corner = kCorners[0];
        for (const auto& candidate : kCorners) {
            if (!Contains(noted, candidate.note)) {
                corner = candidate;
                break;
            }
        }
        const QRect disc(square.left() + 1 + corner.dx * (square.width() - kDisc - 2),
                         square.top() + 1 + corner.dy * (square.height() - kDisc - 2), kDisc,
                         kDisc);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Colour(palette::kNavy));  // no other mark of the board is navy
        painter.drawEllipse(disc);
        painter.setPen(Colour(palette::kWhite));
        painter.drawText(disc, Qt::AlignCenter, QString::number(n + 1));
    }
    painter.restore();
}

void PaintAreaOutline(QPainter& painter, const std::bitset<kClassicCellCount>& area) {
    PaintAreaOutline(painter, kClassicField, kClassicField, [&](int x, int y) {
        return x >= 0 && x < kClassicSide && y >= 0 && y < kClassicSide &&
               area.test(static_cast<std::size_t>(ClassicIndex(x, y)));
    });
}

void PaintAreaOutline(QPainter& painter, int width, int height,
                      const std::function<bool(int x, int y)>& in) {
    const QColor colour = Colour(palette::kHintArea);
    constexpr int w = 2;
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            if (!in(x, y)) continue;
            const QRect square = CellSquare(x, y);
            if (!in(x, y - 1))
                painter.fillRect(square.left(), square.top(), square.width(), w, colour);
            if (!in(x, y + 1)) {
                painter.fillRect(square.left(), square.bottom() - w + 1, square.width(), w, colour);
            }
            if (!in(x - 1, y))
                painter.fillRect(square.left(), square.top(), w, square.height(), colour);
            if (!in(x + 1, y)) {
                painter.fillRect(square.right() - w + 1, square.top(), w, square.height(), colour);
            }
        }
    }
}

void PaintRefusalFrame(QPainter& painter, int column, int row) {
    PaintCellFrame(painter, column, row, palette::kRed, 2);
}

QRect RefusalRect(int column, int row) {
    return CellSquare(column, row).adjusted(-2, -2, 2, 2);
}

void PaintRefusalMark(QPainter& painter, int column, int row) {
    // Dashes of three pixels, three apart, around the frame.
    const QRect ring = RefusalRect(column, row);
    const QColor red = Colour(palette::kRed);
    for (int i = 0; i < ring.width(); i += 6) {
        const int n = std::min(3, ring.width() - i);
        painter.fillRect(ring.left() + i, ring.top(), n, 2, red);
        painter.fillRect(ring.left() + i, ring.bottom() - 1, n, 2, red);
        painter.fillRect(ring.left(), ring.top() + i, 2, n, red);
        painter.fillRect(ring.right() - 1, ring.top() + i, 2, n, red);
    }
}

namespace {

// A right triangle of `size` pixels on its legs, its right angle at the corner (x, y) and its
// legs running along dx and dy (each 1 or -1).
void Wedge(QPainter& painter, int x, int y, int dx, int dy, int size, const QColor& colour) {
    for (int i = 0; i < size; ++i)
        painter.fillRect(dx > 0 ? x : x - (size - i) + 1, y + dy * i, size - i, 1, colour);
}

}  // namespace

void PaintWrongMark(QPainter& painter, int column, int row) {
    const QRect square = CellSquare(column, row);
    Wedge(painter, square.right() - 2, square.top() + 2, -1, 1, 7, Colour(palette::kRed));
}

void PaintHintMark(QPainter& painter, int column, int row) {
    const QRect inside = CellSquare(column, row).adjusted(4, 4, -4, -4);
    const QColor orange = Colour(palette::kHintFrame);
    Wedge(painter, inside.left(), inside.top(), 1, 1, 4, orange);
    Wedge(painter, inside.right(), inside.top(), -1, 1, 4, orange);
    Wedge(painter, inside.left(), inside.bottom(), 1, -1, 4, orange);
    Wedge(painter, inside.right(), inside.bottom(), -1, -1, 4, orange);
}

void PaintNamedMark(QPainter& painter, int column, int row) {
    const QRect inside = CellSquare(column, row).adjusted(1, 1, -1, -1);
    const QColor cyan = Colour(palette::kCyan);
    for (const QPoint corner : {inside.topLeft(), QPoint(inside.right() - 2, inside.top()),
                                QPoint(inside.left(), inside.bottom() - 2),
                                QPoint(inside.right() - 2, inside.bottom() - 2)}) {
        painter.fillRect(corner.x(), corner.y(), 3, 3, cyan);
    }
}

void PaintFocusFrame(QPainter& painter, const QRect& part) {
    const QColor blue = Colour(palette::kCursor);
    for (int i = 0; i < part.width(); i += 4) {
        const int n = std::min(2, part.width() - i);
        painter.fillRect(part.left() + i, part.top(), n, 2, blue);
        painter.fillRect(part.left() + i, part.bottom() - 1, n, 2, blue);
    }
    for (int i = 0; i < part.height(); i += 4) {
        const int n = std::min(2, part.height() - i);
        painter.fillRect(part.left(), part.top() + i, 2, n, blue);
        painter.fillRect(part.right() - 1, part.top() + i, 2, n, blue);
    }
}

QRect AssistPanelTextArea(const ScreenLayout& layout) {
    const PixelRect r = layout.AssistPanelRect();
    // Inside the background block the panel's rectangle fills (see WidePenRectangle).
    return {QPoint(r.left + 1, r.top + 1), QPoint(r.right - 3, r.bottom - 3)};
}

QFont AssistPanelFont(QFont base, const QString& text, const ScreenLayout& layout) {
    // The longest reasons do not fit at the usual size: a smaller face rather than a lost
    // conclusion.
    const QRect area = AssistPanelTextArea(layout);
    for (int size = kAssistPanelPixelSize; size > kAssistPanelSmallestPixelSize; --size) {
        base.setPixelSize(size);
        if (QFontMetrics(base).boundingRect(area, kAssistPanelTextFlags, text).height() <=
            area.height()) {
            return base;
        }
    }
    base.setPixelSize(kAssistPanelSmallestPixelSize);
    return base;
}

void PaintAssistPanel(QPainter& painter, Phase phase, std::string_view utf8,
                      const ScreenLayout& layout) {
    PaintAssistPanel(painter, phase, Utf8(utf8), layout);
}

void PaintAssistPanel(QPainter& painter, Phase phase, const QString& text,
                      const ScreenLayout& layout) {
    painter.save();
    const PixelRect r = layout.AssistPanelRect();
    painter.fillRect(QRect(QPoint(r.left - 1, r.top - 1), QPoint(r.right - 1, r.bottom - 1)),
                     Colour(palette::PhaseColour(phase)));
    painter.setFont(AssistPanelFont(painter.font(), text, layout));
    painter.setPen(Colour(palette::AdditionText(phase)));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(AssistPanelTextArea(layout), kAssistPanelTextFlags, text);
    painter.restore();
}

void PaintClockFace(QPainter& painter, Phase phase, const QString& text,
                    const ScreenLayout& layout) {
    painter.save();
    painter.setPen(Colour(palette::AdditionText(phase)));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Colour(palette::PhaseColour(phase)));
    TextAt(painter, layout.ClockX(), kStatusY, text);
    painter.restore();
}

QImage LoadSpriteSheet(Language language) {
    const QString name = language == Language::English ? QStringLiteral(":/tessarim/sprites_en.png")
                                                       : QStringLiteral(":/tessarim/sprites.png");
    return QImage(name).convertToFormat(QImage::Format_RGB32);
}

}  // namespace tessarim
