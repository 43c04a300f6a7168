/*
 * Paints the game's sprite sheet and two 32 x 32 icons pixel by pixel, and converts finished
 * pictures to an indexed image or to SVG. Drawing goes through Canvas, which writes opaque palette
 * colours: larger text is first turned into an Ink mask, small digits come from the PixelFont
 * bitmaps. Sprite positions are taken from the screen layout, so sheet and game agree on them.
 * ToSheetColours refuses a pixel outside the palette, which is why nothing may be smoothed or
 * blended on the way. Text needs a QGuiApplication to exist first, as Qt's fonts do.
 */
#include "tools/sprites/sheet_art.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "play/screen_layout.h"
#include "play/sheet_palette.h"
#include "tools/sprites/pixel_font.h"

namespace tessarim::art {
namespace {

namespace pal = palette;
using layout::Sprite;

// Palette values are plain 0xRRGGBB, while a QRgb keeps alpha in its top byte: 0x123456 becomes
// 0xFF123456. Without the added bits a colour would be fully transparent on the ARGB icons.
QRgb Opaque(std::uint32_t rgb) {
    return 0xFF000000u | rgb;
}

// The size is in pixels and not in points, so the screen's resolution does not change how large
// the glyphs come out.
QFont Font(const char* family, int pixelSize, bool bold, bool italic) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Glyphs in whole pixels: every pixel of the sheet must be one of its 16 colours.
    font.setStyleStrategy(QFont::NoAntialias);
    // QFontInfo tells which font Qt really picked. A missing font only gives a warning: drawing
    // goes on with the substitute, whose glyphs may differ in shape and width.
    if (QFontInfo(font).family() != font.family()) {
        std::fprintf(stderr, "warning: font %s is not installed; using %s\n", family,
                     qPrintable(QFontInfo(font).family()));
    }
    return font;
}

// A text's pixels, cropped to its ink, so that it can be centred by what shows rather than
// by the font's line metrics (italic digits lean out of their advance).
class Ink {
  public:
    // Draws the text on a scratch image with a margin of one line height on every side, so that
    // strokes leaning out of their advance are not cut, then finds the box around the pixels that
    // were hit.
    Ink(const QString& text, const QFont& font) {
        const QFontMetrics metrics(font);
        const int margin = metrics.height();
        QImage scratch(metrics.horizontalAdvance(text) + 2 * margin, 3 * margin,
                       QImage::Format_ARGB32);
        scratch.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read back. drawText takes the
            // baseline, hence the ascent added to the top margin.
            QPainter painter(&scratch);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(margin, margin + metrics.ascent(), text);
        }
        // Starts as a null rectangle, and uniting that with the first ink pixel gives just that
        // pixel. A text without ink leaves it null, and copy() then returns the whole scratch
        // image: a mask with a size but no set pixel.
        QRect bounds;
        for (int y = 0; y < scratch.height(); ++y) {
            for (int x = 0; x < scratch.width(); ++x) {
                if (qAlpha(scratch.pixel(x, y)) >= 128) bounds |= QRect(x, y, 1, 1);
            }
        }
        mask_ = scratch.copy(bounds);
    }
    int width() const { return mask_.width(); }
    int height() const { return mask_.height(); }
    // Uses the same threshold as the search for the bounds, so each pixel is either ink or not.
    // The coordinates count from the cropped corner and must lie within width() and height().
    bool Set(int x, int y) const { return qAlpha(mask_.pixel(x, y)) >= 128; }

  private:
    QImage mask_;
};

// Direct pixel drawing on the sheet.
class Canvas {
  public:
    // Only a reference is kept, so the image must outlive the canvas. Writes made directly to the
    // image and through the canvas land on the same pixels.
    explicit Canvas(QImage& image) : image_(image) {}

    void Fill(int x, int y, int w, int h, std::uint32_t rgb) {
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i)
                Pixel(i, j, rgb);
        }
    }
    void Fill(const Sprite& s, std::uint32_t rgb) { Fill(s.x, s.y, s.width, s.height, rgb); }

    // A 1-pixel line on the sprite's own outermost pixels.
    void Outline(int x, int y, int w, int h, std::uint32_t rgb) {
        // The lines lie inside the w x h box, not around it: with x = 18 and w = 19 the sides fall
        // on columns 18 and 36. Two boxes 18 apart can thus share a frame.
        Fill(x, y, w, 1, rgb);
        Fill(x, y + h - 1, w, 1, rgb);
        Fill(x, y, 1, h, rgb);
        Fill(x + w - 1, y, 1, h, rgb);
    }
    void Outline(const Sprite& s, std::uint32_t rgb) { Outline(s.x, s.y, s.width, s.height, rgb); }

    // The other drawing methods end up here. Pixels off the image are dropped without a message,
    // so a shape may run over the edge; a pixel that is there is replaced, not blended.
    void Pixel(int x, int y, std::uint32_t rgb) {
        if (image_.rect().contains(x, y)) image_.setPixel(x, y, Opaque(rgb));
    }

    // Writes only the ink and leaves the ground between the strokes alone, so a shadow stamped
    // earlier stays visible there.
    void Stamp(const Ink& ink, int x, int y, std::uint32_t rgb) {
        for (int j = 0; j < ink.height(); ++j) {
            for (int i = 0; i < ink.width(); ++i) {
                if (ink.Set(i, j)) Pixel(x + i, y + j, rgb);
            }
        }
    }

    // Ink centred in a box, with an optional shadow one pixel down and right; the pair is
    // centred as a whole.
    void Centred(const Ink& ink, const QRect& box, std::uint32_t rgb,
                 std::optional<std::uint32_t> shadow = {}) {
        // The shadow makes the pair one pixel larger each way. The + 1 in the division puts the
        // wider gap of an odd remainder on the left and top: ink 13 wide with a shadow in a box of
        // 21 leaves 7, split as 4 left and 3 right. Ink larger than the box is not clipped.
        const int extra = shadow ? 1 : 0;
        const int x = box.left() + (box.width() - ink.width() - extra + 1) / 2;
        const int y = box.top() + (box.height() - ink.height() - extra + 1) / 2;
        // The shadow goes first, so that the text covers it where the two overlap.
        if (shadow) Stamp(ink, x + 1, y + 1, *shadow);
        Stamp(ink, x, y, rgb);
    }

    // x and y are the glyph's top-left corner. The digit indexes the font's ten glyphs directly,
    // so it must be 0 to 9.
    void PixelGlyph(const PixelFont& font, int digit, int x, int y, std::uint32_t rgb) {
        for (int j = 0; j < font.height; ++j) {
            for (int i = 0; i < font.width; ++i) {
                if (font.Set(digit, i, j)) Pixel(x + i, y + j, rgb);
            }
        }
    }

  private:
    QImage& image_;
};

// The inset comes off both sides: a sprite 25 pixels wide with an inset of 1 leaves 23, the face
// within a one-pixel frame.
QRect Inside(const Sprite& s, int inset) {
    return {s.x + inset, s.y + inset, s.width - 2 * inset, s.height - 2 * inset};
}

// --- Cells -------------------------------------------------------------------------------

void FramedCell(Canvas& c, const Sprite& s, std::uint32_t face) {
    c.Fill(s, face);
    c.Outline(s, pal::kBlack);
}

// Draws each digit twice, as a plain and as a selected cell, from one Ink, so both versions have
// the same shape in the same place and differ only in colours.
void DigitCells(Canvas& c) {
    const QFont font = Font("DejaVu Serif", 22, true, true);
    for (int d = 1; d <= 9; ++d) {
        const Ink ink(QString::number(d), font);
        const Sprite plain = layout::DigitSprite(d);
        FramedCell(c, plain, pal::kWhite);
        c.Centred(ink, Inside(plain, 1), pal::kGreen, pal::kGrey);

        const Sprite selected = layout::SelectedDigitSprite(d);
        FramedCell(c, selected, pal::kCyan);
        c.Centred(ink, Inside(selected, 1), pal::kRed, pal::kGrey);
    }
    // The frames are shared between neighbours: redraw them so that no digit's shadow
    // reaches into the next cell's frame.
    for (int row = 0; row < 2; ++row) {
        for (int d = 1; d <= 9; ++d) {
            c.Outline(row == 0 ? layout::DigitSprite(d) : layout::SelectedDigitSprite(d),
                      pal::kBlack);
        }
    }
}

// Each digit gets a cell of its own, with a single mark at that digit's place and the other eight
// places left white.
void CandidateMarks(Canvas& c) {
    for (int d = 1; d <= 9; ++d) {
        const Sprite s = layout::CandidateSprite(d);
        FramedCell(c, s, pal::kWhite);
        // Nine places on a 3 x 3 grid, 1 top left to 9 bottom right, 8 pixels apart.
        const int column = (d - 1) % 3;
        const int row = (d - 1) / 3;
        // For 6, column 2 and row 1 give an offset of 19 across and 10 down. The last place starts
        // at 19 and 18 and so ends at 21 and 22, since a mark is 3 x 5.
        c.PixelGlyph(kMarkFont, d, s.x + 3 + 8 * column, s.y + 2 + 8 * row, pal::kRed);
    }
}

void PlainCells(Canvas& c) {
    FramedCell(c, layout::kEmptyCellSprite, pal::kWhite);
    const Sprite black = layout::kBlackCellSprite;
    c.Fill(black, pal::kBlack);
    // The diagonal that parts the down sum at the lower left from the across sum at the upper
    // right. It leaves out the cell's first pixel, at offset 0.
    for (int i = 1; i <= 23; ++i)
        c.Pixel(black.x + i, black.y + i, pal::kWhite);
}

// --- Title banners and the mode switch ---------------------------------------------------

void Banners(Canvas& c) {
    const Ink title(QStringLiteral("Tessarim"), Font("DejaVu Serif", 17, true, true));
    // This array and the phases below are paired by index: a banner added or moved in one needs
    // the same change in the other.
    const Sprite banners[] = {layout::kBannerSetupSprite, layout::kBannerPlayingSprite,
                              layout::kBannerSolvedSprite};
    const Phase phases[] = {Phase::Setup, Phase::Playing, Phase::Solved};
    for (int i = 0; i < 3; ++i) {
        const Sprite& s = banners[i];
        c.Fill(s, pal::PhaseColour(phases[i]));
        c.Centred(title, Inside(s, 0), pal::kWhite, pal::kNavy);
    }
}

void RaisedFace(Canvas& c, const Sprite& s, std::uint32_t face, std::uint32_t light,
                std::uint32_t dark) {
    // The dark edges are drawn after the light ones, so the top-right and bottom-left corner
    // pixels come out dark.
    c.Fill(s, face);
    c.Fill(s.x, s.y, s.width, 1, light);
    c.Fill(s.x, s.y, 1, s.height, light);
    c.Fill(s.x, s.y + s.height - 1, s.width, 1, dark);
    c.Fill(s.x + s.width - 1, s.y, 1, s.height, dark);
}

void Switches(Canvas& c) {
    const QFont font = Font("DejaVu Sans", 12, true, false);
    // The captions are fixed: this function gets no language, so the switch reads the same on the
    // Japanese and the English sheet.
    const std::pair<Sprite, const char*> switches[] = {{layout::kSwitchAutoSprite, "Auto"},
                                                       {layout::kSwitchManualSprite, "Manual"}};
    for (const auto& [s, caption] : switches) {
        RaisedFace(c, s, pal::kGrey, pal::kWhite, pal::kBlack);
        c.Centred(Ink(QString::fromLatin1(caption), font), Inside(s, 1), pal::kWhite, pal::kBlack);
    }
}

// --- Small sums ----------------------------------------------------------------------------

// White numbers on black, 11 x 11, in three rows of 15 separated by yellow lines. 1 and 2
// cannot be the sum of a run and are left blank.
void SmallSums(Canvas& c) {
    const Sprite first = layout::SumSprite(1);
    const Sprite last = layout::SumSprite(45);
    // One yellow block goes under all the sums, a pixel larger on each side, which is where the +
    // 2 comes from. The black boxes then cover it, and what stays visible between them forms the
    // lines. This relies on sum 1 being the top-left box and 45 the bottom-right one.
    c.Fill(first.x - 1, first.y - 1, last.x + last.width - first.x + 2,
           last.y + last.height - first.y + 2, pal::kYellow);
    for (int s = 1; s <= 45; ++s) {
        const Sprite box = layout::SumSprite(s);
        c.Fill(box, pal::kBlack);
        if (s < 3) continue;
        // A glyph is 7 pixels high in a box of 11, which leaves 2 above and 2 below.
        const int y = box.y + 2;
        if (s < 10) {
            // A single digit is 5 wide, with 3 pixels free on either side.
            c.PixelGlyph(kSumFont, s, box.x + 3, y, pal::kWhite);
        } else {
            // Two digits with a one-pixel gap use the full width, 5 + 1 + 5 = 11. For 27, the 2
            // covers offsets 0 to 4 and the 7 covers 6 to 10.
            c.PixelGlyph(kSumFont, s / 10, box.x, y, pal::kWhite);
            c.PixelGlyph(kSumFont, s % 10, box.x + 6, y, pal::kWhite);
        }
    }
}

// --- Buttons -------------------------------------------------------------------------------

// The captions' faces: the Japanese in IPA Gothic as the game always had them; English in
// a condensed Latin face, small enough that the longest caption keeps clear of the bevel.
QFont CaptionFont(Language language) {
    // Any language but English falls to the Japanese face, and Caption chooses its text by the
    // same test. A further language has to be added in both places, or text and font no longer
    // match.
    return language == Language::English ? Font("DejaVu Sans Condensed", 13, true, false)
                                         : Font("IPAGothic", 16, true, false);
}

void Button(Canvas& c, const Sprite& s, const QString& caption, const QFont& font,
            std::uint32_t face, std::uint32_t ink) {
    // The layers go from the outside in: face, grey frame, bevel, caption. The bevel's lower and
    // right lines have the frame's grey, so those edges look two pixels thick.
    c.Fill(s, face);
    c.Outline(s, pal::kGrey);
    // A bevel inside the grey frame: lit from the top left.
    c.Fill(s.x + 1, s.y + 1, s.width - 2, 1, pal::kWhite);
    c.Fill(s.x + 1, s.y + 1, 1, s.height - 2, pal::kWhite);
    c.Fill(s.x + 1, s.y + s.height - 2, s.width - 2, 1, pal::kGrey);
    c.Fill(s.x + s.width - 2, s.y + 1, 1, s.height - 2, pal::kGrey);
    // The inset of 2 centres the caption within frame and bevel but does not clip it, so a caption
    // that is too long would paint over them.
    c.Centred(Ink(caption, font), Inside(s, 2), ink);
}

// One button of the sheet. The same record feeds the drawing in Buttons and the list from
// ButtonFaces, so a caption changed here changes in both. The colours are palette values without
// alpha.
struct Picture {
    Sprite sprite;
    const char* japanese;
    const char* english;
    std::uint32_t face;
    std::uint32_t ink;
};

// Each button in both languages. 別の問題 and 問題を選ぶ both make a puzzle, the first
// once one is there: "Next puzzle" and "New puzzle".
constexpr Picture kPictures[] = {
    {layout::kButtonAnotherPuzzle, "別の問題", "Next puzzle", pal::kPaleCyan, pal::kNavy},
    {layout::kButtonSolve, "問題を解く", "Play", pal::kPaleGreen, pal::kGreen},
    {layout::kButtonClear, "画面クリア", "Clear", pal::kPaleCyan, pal::kBlue},
    {layout::kButtonSolveManual, "問題を解く", "Play", pal::kPaleGreen, pal::kGreen},
    {layout::kButtonSeeAnswer, "答えを見る", "Show answer", pal::kPaleCyan, pal::kRed},
    {layout::kButtonDoOver, "やり直す", "Play again", pal::kPaleGreen, pal::kBrown},
    {layout::kButtonChoosePuzzle, "問題を選ぶ", "New puzzle", pal::kPaleCyan, pal::kNavy},
};

QString Caption(const Picture& p, Language language) {
    // The Japanese captions do not fit into Latin-1, so the text is decoded as UTF-8; the English
    // ones are plain ASCII and come out the same either way.
    return QString::fromUtf8(language == Language::English ? p.english : p.japanese);
}

void Buttons(Canvas& c, Language language) {
    const QFont font = CaptionFont(language);
    for (const Picture& p : kPictures)
        Button(c, p.sprite, Caption(p, language), font, p.face, p.ink);
}

// --- The sum palette ------------------------------------------------------------------------

// One row of 22 boxes, 19 x 19 at an 18-pixel pitch with shared black frames. `filler` is
// the face of the box after 45 in the lower row.
void SumRow(Canvas& c, int y, int firstSum, std::uint32_t face, std::uint32_t ink,
            std::uint32_t filler) {
    const QFont font = Font("DejaVu Sans Condensed", 12, true, false);
    // Twenty-two boxes hold 3 to 24 in the upper row. The lower row starts at 25 and reaches 45 at
    // place 20, so place 21 would be 46 and becomes the filler.
    for (int place = 0; place < 22; ++place) {
        const int x = 18 * place;
        const int sum = firstSum + place;
        const bool isFiller = sum > 45;
        // Each box is one pixel wider than the pitch: place 0 covers columns 0 to 18 and place 1
        // covers 18 to 36, so column 18 is the frame of both.
        c.Fill(x, y, 19, 19, isFiller ? filler : face);
        c.Outline(x, y, 19, 19, pal::kBlack);
        if (!isFiller) c.Centred(Ink(QString::number(sum), font), {x + 1, y + 1, 17, 17}, ink);
    }
}

void SumPalettes(Canvas& c) {
    const Sprite palette = layout::kSumPaletteSprite;
    SumRow(c, palette.y, 3, pal::kWhite, pal::kBlue, pal::kTeal);
    // The second row starts 18 pixels down, not 19, so that it shares its top frame with the first
    // row's bottom one. The filler is teal in this normal pair and white in the selected pair
    // below.
    SumRow(c, palette.y + 18, 25, pal::kWhite, pal::kBlue, pal::kTeal);
    SumRow(c, layout::SelectedSumSprite(3).y, 3, pal::kCyan, pal::kRed, pal::kWhite);
    SumRow(c, layout::SelectedSumSprite(25).y, 25, pal::kCyan, pal::kRed, pal::kWhite);
}

// --- Icons -----------------------------------------------------------------------------------

// A 3 x 3 corner of a board: black clue cells with their diagonals and four solved cells
// (1 2 / 3 4), `pitch` pixels apart with shared frames. `font` must fit a white cell.
void MiniBoard(Canvas& c, int left, int top, int pitch, const PixelFont& font) {
    // Indexed by row first, so the lookup below is digits[y - 1][x - 1]; row and column 0 are the
    // clue cells and have no entry.
    const int digits[2][2] = {{1, 2}, {3, 4}};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const int cx = left + pitch * x;
            const int cy = top + pitch * y;
            if (x == 0 || y == 0) {
                // Cells are pitch + 1 wide and overlap by one pixel, which makes the whole corner
                // 3 * pitch + 1 pixels each way: 28 for a pitch of 9, 22 for 7.
                c.Fill(cx, cy, pitch + 1, pitch + 1, pal::kBlack);
                for (int i = 1; i < pitch; ++i)
                    c.Pixel(cx + i, cy + i, pal::kWhite);
                continue;
            }
            c.Fill(cx, cy, pitch + 1, pitch + 1, pal::kWhite);
            c.Outline(cx, cy, pitch + 1, pitch + 1, pal::kBlack);
            // The face inside the frame is pitch - 1 wide. With pitch 9 and a 5 x 7 glyph, (8 - 5
            // + 1) / 2 = 2 leaves 2 pixels to the left and 1 to the right, and (8 - 7) / 2 = 0
            // puts the glyph right under the frame with one row free below.
            const int gx = cx + 1 + (pitch - 1 - font.width + 1) / 2;
            const int gy = cy + 1 + (pitch - 1 - font.height) / 2;
            c.PixelGlyph(font, digits[y - 1][x - 1], gx, gy, pal::kGreen);
        }
    }
    // The white lines that part neighbouring black cells on the board.
    for (int i = 1; i < 3; ++i) {
        // Drawn after the loop because neighbouring cells overlap on these pixels, and a later
        // cell's black fill would cover the line. The length of pitch + 1 keeps it within the clue
        // row or column.
        c.Fill(left + pitch * i, top, 1, pitch + 1, pal::kWhite);
        c.Fill(left, top + pitch * i, pitch + 1, 1, pal::kWhite);
    }
}

QImage BlankIcon() {
    QImage icon(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill is needed even for the parts that stay
    // transparent.
    icon.fill(Qt::transparent);
    return icon;
}

}  // namespace

// Gives the place and text of each button, in the order of kPictures. The captions exist on the
// sheet only as pixels, and this is how a caller gets them as text.
std::vector<ButtonFace> ButtonFaces(Language language) {
    std::vector<ButtonFace> faces;
    for (const Picture& p : kPictures) {
        faces.push_back(
            {p.sprite.x, p.sprite.y, p.sprite.width, p.sprite.height, Caption(p, language)});
    }
    return faces;
}

QImage DrawSpriteSheet(Language language) {
    QImage sheet(layout::kSheetWidth, layout::kSheetHeight, QImage::Format_RGB32);
    // The areas no sprite covers keep this white, which is a palette colour; left unfilled, they
    // could hold values that ToSheetColours refuses.
    sheet.fill(Opaque(pal::kWhite));
    Canvas c(sheet);
    DigitCells(c);
    CandidateMarks(c);
    PlainCells(c);
    Banners(c);
    Switches(c);
    SmallSums(c);
    Buttons(c, language);
    SumPalettes(c);
    return sheet;
}

QImage DrawAppIcon() {
    QImage icon = BlankIcon();
    Canvas c(icon);
    // The set-up screen's teal with the corners rounded off, and a corner of a board on it.
    c.Fill(0, 0, 32, 32, pal::kTeal);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
        const int dx = corner.x() == 0 ? 1 : -1;
        const int dy = corner.y() == 0 ? 1 : -1;
        for (const QPoint off : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}) {
            // Written to the image directly, since Canvas makes every colour opaque. Each corner
            // loses three pixels in an L: at the top right, dx = -1 and dy = 1 clear (31, 0), (30,
            // 0) and (31, 1).
            icon.setPixel(corner.x() + dx * off.x(), corner.y() + dy * off.y(), qRgba(0, 0, 0, 0));
        }
    }
    // The board is 3 * 9 + 1 = 28 pixels wide, so starting at 2 leaves a teal border of 2 on every
    // side of the 32.
    MiniBoard(c, 2, 2, 9, kSumFont);
    return icon;
}

QImage DrawPuzzleFileIcon() {
    QImage icon = BlankIcon();
    {
        // A sheet of paper with its top-right corner folded over.
        QPainter painter(&icon);
        painter.setPen(QColor::fromRgb(Opaque(pal::kBlack)));
        painter.setBrush(QColor::fromRgb(Opaque(pal::kWhite)));
        const QPoint page[] = {{3, 1}, {22, 1}, {28, 7}, {28, 30}, {3, 30}};
        // The edge from (22, 1) to (28, 7) cuts the corner off, and the fold drawn next has that
        // edge as its long side. The painter's antialiasing is left off, its default, so the
        // slanted lines stay in pure palette colours.
        painter.drawPolygon(page, 5);
        painter.setBrush(QColor::fromRgb(Opaque(pal::kGrey)));
        const QPoint fold[] = {{22, 1}, {22, 7}, {28, 7}};
        painter.drawPolygon(fold, 3);
    }
    Canvas c(icon);
    // At pitch 7 the board covers columns 5 to 26 and rows 8 to 29. That keeps it below the fold,
    // which ends at row 7, and one pixel clear of the page's outline at the sides and bottom.
    MiniBoard(c, 5, 8, 7, kMarkFont);
    return icon;
}

// Colours must match exactly; none is rounded to a near one. The first pixel without a match ends
// the conversion with an empty image and a message naming it, while success returns the image with
// an empty message.
IndexedResult ToSheetColours(const QImage& picture, bool withTransparency) {
    QList<QRgb> table;
    for (std::uint32_t rgb : pal::kSheetColours)
        table.append(Opaque(rgb));
    constexpr int kTransparentEntry = 12;  // the third white
    // std::find below stops at the first white, so opaque white pixels take an earlier entry than
    // this one. That leaves entry 12 free to stand for transparency without turning any white
    // pixel clear.
    if (withTransparency) table[kTransparentEntry] = qRgba(255, 255, 255, 0);

    QImage indexed(picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            int index = -1;
            // A clear pixel is accepted only when transparency was asked for. One that is partly
            // transparent matches neither branch and is reported as an error in both modes.
            if (withTransparency && qAlpha(pixel) == 0) {
                index = kTransparentEntry;
            } else if (qAlpha(pixel) == 255) {
                const auto found = std::find(pal::kSheetColours.begin(), pal::kSheetColours.end(),
                                             pixel & 0xFFFFFFu);
                if (found != pal::kSheetColours.end()) {
                    index = static_cast<int>(found - pal::kSheetColours.begin());
                }
            }
            if (index < 0) {
                // The message gives all eight hex digits with alpha first, so an opaque 0x123456
                // reads #ff123456.
                return {{},
                        QStringLiteral("pixel (%1, %2) is #%3, not one of the sheet's colours")
                            .arg(x)
                            .arg(y)
                            .arg(pixel, 8, 16, QLatin1Char('0'))};
            }
            // On an Indexed8 image, setPixel takes the position in the colour table and not a
            // colour.
            indexed.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return {indexed, {}};
}

// Joins equal neighbours within a row into one rectangle and collects the rectangles of a colour
// into one path, which keeps the text much shorter than one shape per pixel.
QByteArray IconSvg(const QImage& icon) {
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    // Each colour's runs of pixels along the rows, colours in the order they first appear.
    std::vector<QRgb> colours;
    // paths[i] holds the shapes of colours[i], so the two vectors must grow together.
    std::vector<QByteArray> paths;
    for (int y = 0; y < pixels.height(); ++y) {
        // The loop header has no step: x jumps to the end of the run at the bottom of the body. A
        // run is at least one pixel long, so the loop always moves on.
        for (int x = 0; x < pixels.width();) {
            const QRgb colour = pixels.pixel(x, y);
            int end = x + 1;
            while (end < pixels.width() && pixels.pixel(end, y) == colour)
                ++end;
            // Pixels that are not fully opaque get no shape, and the background shows through
            // there.
            if (qAlpha(colour) == 255) {
                const auto found = std::find(colours.begin(), colours.end(), colour);
                // Taken before the push_back, which may invalidate the iterator. For a new colour
                // the distance equals the old size, which is just the index the new entry
                // receives.
                const auto index = static_cast<std::size_t>(found - colours.begin());
                if (found == colours.end()) {
                    colours.push_back(colour);
                    paths.emplace_back();
                }
                // A run of 5 pixels from x = 2 in row 3 becomes "M2 3h5v1h-5z": right along the
                // top, one down, back left, and closed.
                paths[index] += QByteArray("M") + QByteArray::number(x) + ' ' +
                                QByteArray::number(y) + 'h' + QByteArray::number(end - x) + "v1h-" +
                                QByteArray::number(end - x) + 'z';
            }
            x = end;
        }
    }
    const QByteArray w = QByteArray::number(pixels.width());
    const QByteArray h = QByteArray::number(pixels.height());
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h +
        "\" shape-rendering=\"crispEdges\">\n";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // name() gives #rrggbb without alpha. Nothing is lost by that, because only opaque colours
        // were collected.
        svg += "<path fill=\"" + QColor(colours[i]).name().toLatin1() + "\" d=\"" + paths[i] +
               "\"/>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace tessarim::art
