#include <gtest/gtest.h>

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/fixtures.h"
#include "support/pdf_pages.h"
#include "support/required.h"
#include "view/book_page.h"
#include "view/print_dialogs.h"
#include "view/print_fonts.h"
#include "view/print_page.h"

namespace tessarim {
namespace {

// At 254 dpi one page unit (0.1 mm) is exactly one pixel.
constexpr int kUnitDpi = 254;
// What the page does not paint shows in a colour the page never uses.
const QColor kPaper(255, 0, 255);

enum class Tone { Paper, White, Black, Green, Other };

Tone ToneOf(QRgb rgb) {
    const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    if (rgb == kPaper.rgb()) return Tone::Paper;
    if (r >= 200 && g >= 200 && b >= 200) return Tone::White;
    if (r <= 60 && g <= 60 && b <= 60) return Tone::Black;
    if (g >= 80 && r <= g - 50 && b <= g - 50) return Tone::Green;
    return Tone::Other;
}

void PrintTo(Tone tone, std::ostream* out) {
    static constexpr const char* kNames[] = {"paper", "white", "black", "green", "other"};
    *out << kNames[static_cast<int>(tone)];
}

QImage BlankImage(int dpi, const QColor& fill) {
    // 100 mm x 110 mm: the title, the grid and a margin where row and column 10 would go.
    const int width = static_cast<int>(std::lround(1000.0 * dpi / 254.0));
    const int height = static_cast<int>(std::lround(1100.0 * dpi / 254.0));
    QImage image(width, height, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(fill);
    return image;
}

// The printed page as an image, read back in page units.
class Page {
  public:
    explicit Page(const GameState& state, int dpi = kUnitDpi)
        : image_(BlankImage(dpi, kPaper)), scale_(dpi / 254.0) {
        QPainter painter(&image_);
        PrintPage(painter, state);
    }

    const QImage& image() const { return image_; }
    int px(double units) const { return static_cast<int>(std::floor(units * scale_)); }

    // The pixel at a page point; y grows upwards, so points on the page have negative y.
    QRgb at(double ux, double uy) const { return image_.pixel(px(ux), px(-uy)); }
    Tone toneAt(double ux, double uy) const { return ToneOf(at(ux, uy)); }

    // Relative to the top-left corner of visible cell (x, y); dy is 0 or negative.
    Tone cellTone(int x, int y, double dx, double dy) const {
        return toneAt(CellLeft(x) + dx, CellTop(y) + dy);
    }

    static int CellLeft(int x) { return 150 + 70 * x; }
    static int CellTop(int y) { return -300 - 70 * y; }

  private:
    QImage image_;
    double scale_;
};

// How many of the pixels a 0.2 mm line along an edge of cell (x, y) would cover at the
// edge's middle, the pixel on the edge and the one before it, have the tone.
int TopEdgeCount(const Page& page, int x, int y, Tone tone) {
    const int ux = Page::CellLeft(x) + 35, uy = Page::CellTop(y);
    return (page.toneAt(ux, uy) == tone) + (page.toneAt(ux, uy + 1) == tone);
}

int LeftEdgeCount(const Page& page, int x, int y, Tone tone) {
    const int ux = Page::CellLeft(x), uy = Page::CellTop(y) - 35;
    return (page.toneAt(ux, uy) == tone) + (page.toneAt(ux - 1, uy) == tone);
}

// Counts the pixels of cell (x, y), inside its frame, whose tone differs from `expected`.
int CellInteriorMismatches(const Page& page, int x, int y, Tone expected) {
    int mismatches = 0;
    for (int dx = 3; dx <= 67; ++dx) {
        for (int dy = -3; dy >= -67; --dy) {
            if (page.cellTone(x, y, dx, dy) != expected) ++mismatches;
        }
    }
    return mismatches;
}

// Checks the look every black cell has, with or without sums: black in both triangles,
// away from where sums go, and the white diagonal from the top-left corner.
void ExpectBlackSquareWithDiagonal(const Page& page, int x, int y) {
    SCOPED_TRACE("black cell " + std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(page.cellTone(x, y, 62, -50), Tone::Black) << "upper-right triangle";
    EXPECT_EQ(page.cellTone(x, y, 10, -25), Tone::Black) << "lower-left triangle";
    for (int t = 6; t <= 64; t += 4) {
        EXPECT_EQ(page.cellTone(x, y, t, -t), Tone::White) << "diagonal at " << t;
    }
}

constexpr std::string_view kEmptyBoard =
    "# # # # # # # # # #\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n";

class FreshBoardTest : public ::testing::TestWithParam<int> {};

// Right after a reset: black clue row and column, 81 empty framed squares. At 254 dpi a
// unit is a pixel, so the second resolution is what shows that the page is scaled at all.
TEST_P(FreshBoardTest, PrintsBlackClueRowAndColumnAndEmptyFramedSquares) {
    GameState state;
    ResetGame(state, 1);
    const Page page(state, GetParam());
    for (int x = 0; x < kClassicVisibleSide; ++x) {
        for (int y = 0; y < kClassicVisibleSide; ++y) {
            if (x == 0 || y == 0) {
                ExpectBlackSquareWithDiagonal(page, x, y);
                continue;
            }
            SCOPED_TRACE("white cell " + std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(CellInteriorMismatches(page, x, y, Tone::White), 0);
            EXPECT_GT(TopEdgeCount(page, x, y, Tone::Black), 0) << "frame above";
            EXPECT_GT(LeftEdgeCount(page, x, y, Tone::Black), 0) << "frame to the left";
        }
    }
    // The grid spans 15 to 85 mm across and 30 to 100 mm down, nothing outside it.
    EXPECT_EQ(page.toneAt(148, -500), Tone::Paper);
    EXPECT_EQ(page.toneAt(152, -500), Tone::Black);
    EXPECT_EQ(page.toneAt(848, -500), Tone::White);
    EXPECT_EQ(page.toneAt(853, -500), Tone::Paper);
    EXPECT_EQ(page.toneAt(535, -297), Tone::Paper);
    EXPECT_EQ(page.toneAt(535, -302), Tone::Black);
    EXPECT_EQ(page.toneAt(535, -998), Tone::White);
    EXPECT_EQ(page.toneAt(535, -1003), Tone::Paper);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FreshBoardTest, ::testing::Values(kUnitDpi, 127),
                         [](const ::testing::TestParamInfo<int>& dpi) {
                             return std::to_string(dpi.param) + "dpi";
                         });

// A black block in the field, with white cells below and to the right of it.
constexpr std::string_view kBlockBoard =
    "# # # # # # # # # #\n"
    "# # # . . . . . . .\n"
    "# # . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n"
    "# . . . . . . . . .\n";

TEST(PrintPage, WhiteLinesSeparateAdjacentBlackCellsOnly) {
    const Page page(test::StateWithBoard(kBlockBoard));
    struct Edge {
        const char* what;
        int x, y;
        bool top;  // the cell's top edge, else its left edge
        bool white;
    };
    const Edge edges[] = {
        {"clue row, between columns 3 and 4", 4, 0, false, true},
        {"clue column, between rows 5 and 6", 0, 6, true, true},
        {"block cell under the clue row", 1, 1, true, true},
        {"block cell right of the clue column", 1, 1, false, true},
        {"between block cells across", 2, 1, false, true},
        {"between block cells down", 1, 2, true, true},
        {"block to white below", 2, 2, true, false},
        {"block to white right", 3, 1, false, false},
        {"clue column to white", 1, 3, false, false},
        {"clue row to white", 5, 1, true, false},
        {"outer border at the top", 4, 0, true, false},
        {"outer border at the left", 0, 4, false, false},
        {"outer border at the top-left corner", 0, 0, true, false},
        {"outer border below the clue column", 0, 10, true, false},
        {"outer border right of the clue row", 10, 0, false, false},
    };
    for (const Edge& edge : edges) {
        // At 254 dpi the 0.2 mm line is two pixels wide.
        const int white = edge.top ? TopEdgeCount(page, edge.x, edge.y, Tone::White)
                                   : LeftEdgeCount(page, edge.x, edge.y, Tone::White);
        EXPECT_EQ(white, edge.white ? 2 : 0) << edge.what;
    }
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}}) {
        ExpectBlackSquareWithDiagonal(page, x, y);
    }
    EXPECT_EQ(CellInteriorMismatches(page, 2, 2, Tone::White), 0);
}

// One line of text in white or green, drawn by the test itself with the page's font at the
// place the page's layout gives, to compare with what PrintPage drew.
struct Glyph {
    QString text;
    int ux, uy;  // top-left corner of the character cell, page units
};

QImage ReferenceText(PrintFontRole role, const std::vector<Glyph>& glyphs, const QColor& ink,
                     const QColor& background) {
    QImage image = BlankImage(kUnitDpi, background);
    QPainter painter(&image);
    const QFont font = MakePrintFont(role, image);
    const QFontMetricsF metrics(font, &image);
    painter.setFont(font);
    painter.setPen(ink);
    for (const Glyph& glyph : glyphs) {
        painter.drawText(QPointF(glyph.ux, -glyph.uy + metrics.ascent()), glyph.text);
    }
    return image;
}

// Compares one tone's pixels in cell (x, y) of the page with the reference, skipping
// pixels for which `skip(dx, dy)` holds; returns how many differ.
int InkMismatches(const Page& page, const QImage& reference, int x, int y, Tone tone,
                  const std::function<bool(int, int)>& skip) {
    int mismatches = 0;
    for (int dx = 3; dx <= 67; ++dx) {
        for (int dy = -3; dy >= -67; --dy) {
            if (skip(dx, dy)) continue;
            const int ix = Page::CellLeft(x) + dx, iy = -(Page::CellTop(y) + dy);
            const bool drawn = ToneOf(page.image().pixel(ix, iy)) == tone;
            const bool expected = ToneOf(reference.pixel(ix, iy)) == tone;
            if (drawn != expected) ++mismatches;
        }
    }
    return mismatches;
}

bool OnDiagonal(int dx, int dy) {
    return std::abs(dx + dy) <= 3;
}

// Pixels of the tone inside the frame of cell (x, y), the diagonal left out.
int InkCount(const Page& page, int x, int y, Tone tone) {
    int count = 0;
    for (int dx = 3; dx <= 67; ++dx) {
        for (int dy = -3; dy >= -67; --dy) {
            if (!OnDiagonal(dx, dy)) count += page.cellTone(x, y, dx, dy) == tone;
        }
    }
    return count;
}

struct SumCase {
    int across, down;
    std::vector<std::pair<char, QPoint>> digits;  // digit and its offset in the cell
};

TEST(PrintPage, SumsAreWhiteDigitsAtTheirOffsetsBesideTheDiagonal) {
    const SumCase cases[] = {
        {7, 0, {{'7', {53, -5}}}},
        {45, 0, {{'4', {37, -5}}, {'5', {53, -5}}}},
        {0, 7, {{'7', {20, -38}}}},
        {0, 45, {{'4', {4, -38}}, {'5', {20, -38}}}},
        {10, 3, {{'1', {37, -5}}, {'0', {53, -5}}, {'3', {20, -38}}}},
        {1, 29, {{'1', {53, -5}}, {'2', {4, -38}}, {'9', {20, -38}}}},
        // A damaged file can hold any byte; a sum of 100 or more shows its last two digits.
        {127, 0, {{'2', {37, -5}}, {'7', {53, -5}}}},
        {0, 0, {}},
        {-3, -40, {}},
    };
    GameState state;
    ResetGame(state, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Cell& cell = state.board.at(static_cast<int>(i) + 1, 0);
        cell.acrossSum() = static_cast<std::int8_t>(cases[i].across);
        cell.downSum() = static_cast<std::int8_t>(cases[i].down);
    }
    const Page page(state);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SumCase& sum = cases[i];
        const int x = static_cast<int>(i) + 1;
        SCOPED_TRACE("across " + std::to_string(sum.across) + ", down " + std::to_string(sum.down));
        std::vector<Glyph> glyphs;
        for (const auto& [digit, offset] : sum.digits) {
            glyphs.push_back({QString(QChar(digit)), Page::CellLeft(x) + offset.x(),
                              Page::CellTop(0) + offset.y()});
        }
        const QImage reference = ReferenceText(PrintFontRole::Sum, glyphs, Qt::white, Qt::black);
        EXPECT_EQ(InkMismatches(page, reference, x, 0, Tone::White, OnDiagonal), 0);
        // Guards the comparison: a cell with sums really shows ink, and the diagonal stays.
        EXPECT_EQ(InkCount(page, x, 0, Tone::White) > 40, !sum.digits.empty());
        ExpectBlackSquareWithDiagonal(page, x, 0);
    }
}

TEST(PrintPage, SumsInTheFieldAndInTheClueColumn) {
    GameState state = test::StateWithBoard(
        "# # # # # # # # # #\n"
        "\\16 . . . . . . . . .\n"
        "# . . . . . . . . .\n"
        "# . . 23\\8 . . . . . .\n"
        "# . . . . . . . . .\n"
        "# . . . . . . . . .\n"
        "# . . . . . . . . .\n"
        "# . . . . . . . . .\n"
        "# . . . . . . . . .\n"
        "# . . . . . . . . .\n");
    const Page page(state);
    struct Expected {
        int x, y;
        std::vector<std::pair<char, QPoint>> digits;
    };
    const Expected cells[] = {
        {0, 1, {{'1', {37, -5}}, {'6', {53, -5}}}},
        {3, 3, {{'8', {53, -5}}, {'2', {4, -38}}, {'3', {20, -38}}}},
    };
    for (const Expected& cell : cells) {
        SCOPED_TRACE("cell " + std::to_string(cell.x) + "," + std::to_string(cell.y));
        std::vector<Glyph> glyphs;
        for (const auto& [digit, offset] : cell.digits) {
            glyphs.push_back({QString(QChar(digit)), Page::CellLeft(cell.x) + offset.x(),
                              Page::CellTop(cell.y) + offset.y()});
        }
        const QImage reference = ReferenceText(PrintFontRole::Sum, glyphs, Qt::white, Qt::black);
        EXPECT_EQ(InkMismatches(page, reference, cell.x, cell.y, Tone::White, OnDiagonal), 0);
        ExpectBlackSquareWithDiagonal(page, cell.x, cell.y);
    }
}

TEST(PrintPage, CellsHolding21To29ShowTheirDigitInGreenAndOtherValuesNothing) {
    GameState state;
    ResetGame(state, 1);
    for (int d = 1; d <= 9; ++d)
        state.board.at(d, 2).value() = static_cast<std::int8_t>(20 + d);
    // The generator's plain digits and bytes of a damaged file are not digits of the board.
    const int others[] = {0, 1, 9, 20, 30, 49, 51, -1, 127};
    for (int i = 0; i < 9; ++i)
        state.board.at(i + 1, 5).value() = static_cast<std::int8_t>(others[i]);
    // Candidate marks are not printed.
    for (int d = 1; d <= 9; ++d)
        state.board.at(4, 7).excluded(d) = static_cast<std::int8_t>(d % 2);
    const Page page(state);

    for (int d = 1; d <= 9; ++d) {
        SCOPED_TRACE("value " + std::to_string(20 + d));
        const QImage reference =
            ReferenceText(PrintFontRole::Digit,
                          {{QString::number(d), Page::CellLeft(d) + 13, Page::CellTop(2) - 5}},
                          QColor(0, 128, 0), Qt::white);
        EXPECT_EQ(InkMismatches(page, reference, d, 2, Tone::Green, [](int, int) { return false; }),
                  0);
        EXPECT_GT(InkCount(page, d, 2, Tone::Green), 200);
        EXPECT_EQ(InkCount(page, d, 2, Tone::Black), 0) << "green on white, no other ink";
    }
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("value " + std::to_string(others[i]));
        EXPECT_EQ(CellInteriorMismatches(page, i + 1, 5, Tone::White), 0);
    }
    EXPECT_EQ(CellInteriorMismatches(page, 4, 7, Tone::White), 0);
}

// The board alone, as a book draws it: at the page's own place and size it is the page's
// grid pixel for pixel; elsewhere and larger, the same squares moved and scaled.
TEST(PrintBoard, IsThePagesGridMovedAndScaled) {
    GameState state = test::StateWithBoard(kBlockBoard);
    state.board.at(0, 1).acrossSum() = 12;
    state.board.at(5, 5).value() = 27;
    const Page page(state);
    QImage alone = BlankImage(kUnitDpi, kPaper);
    {
        QPainter painter(&alone);
        PrintBoard(painter, state.board, {15, 30}, 1.0);
    }
    int differ = 0;
    for (int iy = 298; iy < alone.height(); ++iy) {  // below the title
        for (int ix = 0; ix < alone.width(); ++ix)
            differ += alone.pixel(ix, iy) != page.image().pixel(ix, iy);
    }
    EXPECT_EQ(differ, 0);

    // Twice the size from (5 mm, 2 mm): cell (x, y) spans 14 mm from (5 + 14x, 2 + 14y).
    QImage large(2000, 2000, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(kUnitDpi / 0.0254));
    large.setDotsPerMeterX(dotsPerMetre);
    large.setDotsPerMeterY(dotsPerMetre);
    large.fill(kPaper);
    {
        QPainter painter(&large);
        PrintBoard(painter, state.board, {5, 2}, 2.0);
    }
    const auto tone = [&](int x, int y, double fx, double fy) {
        return ToneOf(large.pixel(static_cast<int>(50 + 140 * (x + fx)),
                                  static_cast<int>(20 + 140 * (y + fy))));
    };
    EXPECT_EQ(ToneOf(large.pixel(48, 500)), Tone::Paper);
    EXPECT_EQ(ToneOf(large.pixel(1000, 18)), Tone::Paper);
    EXPECT_EQ(ToneOf(large.pixel(1453, 500)), Tone::Paper);
    EXPECT_EQ(ToneOf(large.pixel(500, 1423)), Tone::Paper);
    EXPECT_EQ(tone(1, 1, 0.9, 0.6), Tone::Black) << "a block cell";
    EXPECT_EQ(tone(1, 1, 0.5, 0.5), Tone::White) << "its diagonal";
    EXPECT_EQ(tone(2, 2, 0.5, 0.5), Tone::White) << "an empty white cell";
    EXPECT_EQ(tone(9, 9, 0.5, 0.5), Tone::White);
    int green = 0;
    for (double f = 0.2; f < 0.8; f += 0.01)
        green += tone(5, 5, f, f) == Tone::Green || tone(5, 5, 1 - f, f) == Tone::Green;
    EXPECT_GT(green, 5) << "the digit in cell 5,5";
}

// Pages of puzzles (one, two or four to a page), then pages of twelve solutions, or none.
TEST(BookLayout, PageCountsOfTheLayouts) {
    const struct {
        int count, perPage;
        bool solutions;
        int puzzlePages, pages;
    } cases[] = {
        {1, 2, true, 1, 2},       {2, 2, true, 1, 2},
        {3, 2, true, 2, 3},       {5, 4, true, 2, 3},
        {3, 1, false, 3, 3},      {12, 4, true, 3, 4},
        {13, 4, true, 4, 6},      {13, 4, false, 4, 4},
        {24, 1, true, 24, 26},    {25, 2, true, 13, 16},
        {500, 4, true, 125, 167}, {3, 3, true, 2, 3},  // not a layout: two to a page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " puzzles, " + std::to_string(c.perPage) +
                     " to a page" + (c.solutions ? ", with solutions" : ""));
        std::vector<BookPuzzle> puzzles(static_cast<std::size_t>(c.count));
        const BookLayout book(puzzles, {c.perPage, c.solutions}, QSizeF(210, 297));
        EXPECT_EQ(book.PuzzlePageCount(), c.puzzlePages);
        EXPECT_EQ(book.PageCount(), c.pages);
    }
}

// Every page draws a board for each of its slots, and nothing past the last page.
TEST(BookLayout, EachPageHoldsItsPuzzlesOrSolutions) {
    std::vector<BookPuzzle> puzzles(5);
    for (BookPuzzle& puzzle : puzzles) {
        puzzle.puzzle = test::BoardFromText(kBlockBoard);
        puzzle.solution = puzzle.puzzle;
    }
    const BookLayout book(puzzles, {4, true}, QSizeF(210, 297));
    ASSERT_EQ(book.PageCount(), 3);
    // At 10 dpi a board's black clue row is a run of dark pixels; count the boards by the
    // dark pixels of the pages.
    const auto darkOf = [&](int page) {
        QImage image(83, 117, QImage::Format_RGB32);
        image.setDotsPerMeterX(394);
        image.setDotsPerMeterY(394);
        image.fill(Qt::white);
        QPainter painter(&image);
        book.PaintPage(painter, page);
        painter.end();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        }
        return dark;
    };
    const int four = darkOf(0), one = darkOf(1), answers = darkOf(2);
    EXPECT_GT(one, 50);
    EXPECT_NEAR(four, 4 * one, one) << "four boards the size of the one";
    EXPECT_GT(answers, 2 * one / 3) << "five smaller boards";
    EXPECT_LT(answers, 4 * one);
    EXPECT_EQ(darkOf(3), 0);
}

TEST(PrintPage, RowAndColumn10AreNeverPrinted) {
    GameState state;
    ResetGame(state, 1);
    // Only a damaged file puts anything in the wall; even then nothing of it shows.
    for (int i = 0; i <= 10; ++i) {
        for (Cell* cell : {&state.board.at(10, i), &state.board.at(i, 10)}) {
            cell->acrossSum() = 45;
            cell->downSum() = 45;
        }
    }
    state.board.at(10, 4).value() = 25;
    state.board.at(4, 10).value() = 25;
    const Page page(state);
    int drawn = 0;
    const QImage& image = page.image();
    for (int iy = 0; iy < image.height(); ++iy) {
        for (int ix = 0; ix < image.width(); ++ix) {
            const bool beyondGrid = ix >= page.px(853) || iy >= page.px(1003);
            if (beyondGrid && ToneOf(image.pixel(ix, iy)) != Tone::Paper) ++drawn;
        }
    }
    EXPECT_EQ(drawn, 0);
}

TEST(PrintPage, TitleIsUprightBlackTextFrom15mmDown) {
    GameState state;
    ResetGame(state, 1);
    const Page page(state);
    const QImage& image = page.image();
    // The title's character cell is 8 mm tall with its top-left corner at (20 mm, 15 mm);
    // above the grid nothing else is drawn.
    int inkTop = image.height(), inkBottom = -1, inkLeft = image.width(), inkRight = -1;
    int stray = 0, background = 0;
    for (int iy = 0; iy < 298; ++iy) {
        for (int ix = 0; ix < image.width(); ++ix) {
            const Tone tone = ToneOf(image.pixel(ix, iy));
            const bool inCell = ix >= 200 && ix < 600 && iy >= 150 && iy < 230;
            if (tone == Tone::Paper) continue;
            if (!inCell) {
                ++stray;
                continue;
            }
            if (tone == Tone::White) ++background;
            if (tone != Tone::Black) continue;
            inkTop = std::min(inkTop, iy);
            inkBottom = std::max(inkBottom, iy);
            inkLeft = std::min(inkLeft, ix);
            inkRight = std::max(inkRight, ix);
        }
    }
    EXPECT_EQ(stray, 0);
    EXPECT_GT(background, 1000) << "the text is drawn on an opaque white background";
    ASSERT_GE(inkBottom, 0) << "no title";
    EXPECT_LT(inkLeft, 215);
    EXPECT_GT(inkRight, 450) << "eight letters of about 4 mm";
    EXPECT_LT(inkTop, 175);
    EXPECT_GT(inkBottom, 195);

    // The T's bar is at its top when the text is upright: its widest row lies in the top
    // quarter of the letter.
    int widestRow = -1, widest = 0;
    for (int iy = inkTop; iy <= inkBottom; ++iy) {
        int width = 0;
        for (int ix = inkLeft; ix < inkLeft + 45; ++ix)
            width += ToneOf(image.pixel(ix, iy)) == Tone::Black;
        if (width > widest) {
            widest = width;
            widestRow = iy;
        }
    }
    EXPECT_LT(widestRow, inkTop + (inkBottom - inkTop) / 4) << "the title is upside down";
}

// The families the page's faces may resolve to, first choice first.
const QStringList kMinchoFamilies = {"IPAMincho", "Noto Serif CJK JP"};
const QStringList kGothicFamilies = {"IPAGothic", "Noto Sans CJK JP"};

// Whether a family is installed, by any of its names: under a Japanese locale the font system
// names the IPA faces in Japanese (IPA明朝). Qt knows the other names only once it has read
// its list of families.
bool Installed(const QString& family) {
    QFontDatabase::families();
    return QFontDatabase::hasFamily(family);
}

bool AnyInstalled(const QStringList& families) {
    return std::any_of(families.begin(), families.end(), Installed);
}

// Whether a font resolved to one of the installed `families`, by the name each of them
// resolves to itself.
bool IsOneOf(const QString& resolved, const QStringList& families) {
    return std::any_of(families.begin(), families.end(), [&](const QString& family) {
        return Installed(family) &&
               (resolved.compare(family, Qt::CaseInsensitive) == 0 ||
                resolved.compare(QFontInfo(QFont(family)).family(), Qt::CaseInsensitive) == 0);
    });
}

TEST(PrintFonts, WindowsFaceNamesResolveToInstalledJapaneseFaces) {
    InstallPrintFontSubstitutions();
    const std::pair<QString, const QStringList*> names[] = {
        {QStringLiteral("ＭＳ 明朝"), &kMinchoFamilies},
        {QStringLiteral("MS Mincho"), &kMinchoFamilies},
        {QStringLiteral("ＭＳ ゴシック"), &kGothicFamilies},
        {QStringLiteral("MS Gothic"), &kGothicFamilies},
    };
    if (!AnyInstalled(kMinchoFamilies) || !AnyInstalled(kGothicFamilies)) {
        TESSARIM_SKIP_OR_FAIL("no IPA or Noto CJK faces installed");
    }
    for (const auto& [name, families] : names) {
        const QString family = QFontInfo(QFont(name)).family();
        EXPECT_TRUE(IsOneOf(family, *families))
            << name.toStdString() << " resolved to " << family.toStdString();
    }
}

TEST(PrintFonts, CharacterCellHeightWeightAndSlantFollowTheDeviceResolution) {
    struct Case {
        PrintFontRole role;
        int cellHeight;  // 0.1 mm
        bool italic;
        const QStringList* families;
    };
    const Case cases[] = {
        {PrintFontRole::Title, 80, true, &kMinchoFamilies},
        {PrintFontRole::Digit, 60, true, &kMinchoFamilies},
        {PrintFontRole::Sum, 32, false, &kGothicFamilies},
    };
    for (const int dpi : {kUnitDpi, 600, 96}) {
        const QImage device = BlankImage(dpi, Qt::white);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.cellHeight) + " at " + std::to_string(dpi) + " dpi");
            EXPECT_EQ(PrintFontCellHeight(c.role), c.cellHeight);
            const QFont font = MakePrintFont(c.role, device);
            const double expected = c.cellHeight * dpi / 254.0;
            // Pixel sizes are whole pixels: the cell is within half an em pixel of its height.
            EXPECT_NEAR(QFontMetricsF(font, &device).height(), expected, 1.0);
            EXPECT_EQ(font.weight(), QFont::Bold);
            EXPECT_EQ(font.italic(), c.italic);
            if (AnyInstalled(*c.families)) {
                EXPECT_TRUE(IsOneOf(QFontInfo(font).family(), *c.families))
                    << QFontInfo(font).family().toStdString();
            } else if (test::EveryTestMustRun()) {
                ADD_FAILURE() << "no face of " << c.families->join(", ").toStdString()
                              << " installed, and every test must run here";
            }
        }
    }
}

TEST(WritePrintPdf, WritesOneA4Page) {
    const test::TempDir dir;
    const std::string path = (dir / "board.pdf").string();
    GameState state = test::StateWithBoard(kBlockBoard);
    state.board.at(0, 1).acrossSum() = 12;
    state.board.at(5, 5).value() = 27;
    QString error;
    ASSERT_TRUE(WritePrintPdf(state, QString::fromStdString(path), &error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    const QByteArray pdf = QByteArray::fromStdString(test::ReadFileBytes(path));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(test::PdfPageCount(pdf.toStdString()), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/Count\\s+1\\b"))
                    .match(QString::fromLatin1(pdf))
                    .hasMatch());
    // A4 in points.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+595(\\.0+)?\\s+842"))
            .match(QString::fromLatin1(pdf))
            .hasMatch());
}

TEST(WritePrintPdf, ReportsAPathThatCannotBeWrittenAndLeavesNothing) {
    const test::TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    const std::filesystem::path paths[] = {dir / "missing" / "board.pdf", dir / "folder"};
    GameState state;
    ResetGame(state, 1);
    for (const auto& path : paths) {
        SCOPED_TRACE(path.string());
        QString error;
        EXPECT_FALSE(WritePrintPdf(state, QString::fromStdString(path.string()), &error));
        EXPECT_TRUE(error.contains(QString::fromStdString(path.string()))) << error.toStdString();
        EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder")) << "no temporary file left behind";
    EXPECT_FALSE(WritePrintPdf(state, QString::fromStdString(paths[0].string()), nullptr));
}

// The preview shows what the printer would get: one page, since nothing asks for more.
TEST(PrintPreview, ShowsOnePage) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewWidget preview(&printer);
    GameState state = test::StateWithBoard(kBlockBoard);
    int paints = 0;
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* target) {
        QPainter painter(target);
        PrintPage(painter, state);
        ++paints;
    });
    preview.updatePreview();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(preview.pageCount(), 1);
}

// At its own default size the preview hides the end of its toolbar, the print button with
// it, behind the overflow arrow.
TEST(PrintPreview, OpensWithItsWholeToolbarInSight) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer);
    SizePreview(preview);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    const auto* toolbar = preview.findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    const auto* overflow = toolbar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    EXPECT_FALSE(overflow->isVisible());
    int shown = 0;
    for (QAction* action : toolbar->actions()) {
        if (action->isSeparator()) continue;
        const QWidget* button = toolbar->widgetForAction(action);
        EXPECT_TRUE(button && button->isVisible()) << action->text().toStdString();
        ++shown;
    }
    EXPECT_GT(shown, 10);
    preview.close();
}

}  // namespace
}  // namespace tessarim
