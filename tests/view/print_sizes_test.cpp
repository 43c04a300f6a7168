// The printed page of boards larger and smaller than the classic one: the cell that fits the
// printable area, and PDFs read back with poppler.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "support/fixtures.h"
#include "support/required.h"
#include "support/run_program.h"
#include "view/book_page.h"
#include "view/print_page.h"

namespace tessarim {
namespace {

Board Blank(int width, int height) {
    Board board;
    ClearBoard(board, width, height);
    return board;
}

// The cell is 7 mm until the grid would cross the margins (15 mm at the right and the
// bottom), then the largest that fits, and never below 5 mm.
TEST(PrintedCell, FillsTheAreaUpTo7MillimetresAndNeverBelowTheLegible) {
    const QSizeF a4(210, 297), a4Wide(297, 210), a5(148, 210), tiny(60, 60);
    const struct {
        int width, height;
        QSizeF area;
        double cell;
    } cases[] = {
        {9, 9, a4, 7.0},
        {9, 9, tiny, 7.0},  // the classic page, whatever the paper
        {2, 2, a4, 7.0},
        {6, 9, tiny, 7.0},
        {20, 20, a4, 7.0},  // 147 mm of 180 across
        {25, 25, a4, 180 / 26.0},
        {31, 31, a4, 180 / 32.0},
        {31, 19, a4, 180 / 32.0},
        {31, 19, a4Wide, 7.0},  // 267 / 32 across, 165 / 20 down
        {19, 31, a4Wide, 165 / 32.0},
        {10, 31, a4, 7.0},                // 252 / 32 down
        {31, 31, QSizeF(190, 277), 5.0},  // A4 inside a printer's margins of 1 cm
        {31, 31, a5, 5.0},                // 118 / 32 would be 3.7 mm
        {10, 10, tiny, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " on " +
                     std::to_string(c.area.width()) + " x " + std::to_string(c.area.height()));
        EXPECT_NEAR(PrintedCellMillimetres(Blank(c.width, c.height), c.area), c.cell, 1e-9);
    }
}

TEST(PrintedCell, APdfTurnsOnItsSideOnlyForLargerCells) {
    EXPECT_EQ(PdfOrientation(Blank(9, 9)), QPageLayout::Portrait);
    EXPECT_EQ(PdfOrientation(Blank(20, 20)), QPageLayout::Portrait);
    EXPECT_EQ(PdfOrientation(Blank(31, 31)), QPageLayout::Portrait);
    EXPECT_EQ(PdfOrientation(Blank(24, 9)), QPageLayout::Portrait) << "7 mm either way";
    EXPECT_EQ(PdfOrientation(Blank(25, 9)), QPageLayout::Landscape) << "6.9 mm upright";
    EXPECT_EQ(PdfOrientation(Blank(31, 19)), QPageLayout::Landscape);
    EXPECT_EQ(PdfOrientation(Blank(19, 31)), QPageLayout::Portrait);
}

// A book keeps the chosen count to a page (and twelve answers) while its boards print with
// cells of 5 mm or more, and takes fewer where they would not; the classic layouts stay for
// any board up to 9 x 9.
TEST(SizedBookLayout, AsManyToAPageAsPrintLegibly) {
    const QSizeF a4(210, 297), letter(215.9, 279.4);
    const struct {
        int width, height, chosen;
        QSizeF page;
        int puzzles, answers;
    } cases[] = {
        {9, 9, 4, a4, 4, 12},  {9, 9, 4, letter, 4, 12},  {6, 6, 2, a4, 2, 12},
        {15, 15, 4, a4, 4, 4}, {15, 15, 1, a4, 1, 4},     {15, 15, 4, letter, 4, 4},
        {10, 10, 4, a4, 4, 6}, {20, 20, 4, a4, 2, 2},     {20, 20, 1, a4, 1, 2},
        {31, 31, 4, a4, 1, 1}, {31, 31, 2, letter, 1, 1}, {31, 8, 4, a4, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                     std::to_string(c.chosen) + " chosen, " + std::to_string(c.page.width()) +
                     " mm wide");
        std::vector<BookPuzzle> puzzles(13);
        for (BookPuzzle& puzzle : puzzles) {
            puzzle.puzzle = Blank(c.width, c.height);
            puzzle.solution = puzzle.puzzle;
        }
        const BookLayout book(puzzles, {c.chosen, true}, c.page);
        EXPECT_EQ(book.PuzzlesPerPage(), c.puzzles);
        EXPECT_EQ(book.AnswersPerPage(), c.answers);
        EXPECT_EQ(book.PageCount(),
                  (13 + c.puzzles - 1) / c.puzzles + (13 + c.answers - 1) / c.answers);
    }
}

bool HavePoppler() {
    return test::RunProgram("pdftotext", {"-v"}).status == 0;
}

// A grey picture of the PDF's only page at 4 pixels to the millimetre.
struct Picture {
    int width = 0, height = 0;
    std::string pixels;
    int at(int x, int y) const {
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]);
    }
};

Picture Render(const std::string& pdf) {
    const test::ProgramRun drawn = test::RunProgram("pdftoppm", {"-r", "101.6", "-gray", pdf});
    Picture picture;
    int maxValue = 0, consumed = 0;
    if (drawn.status != 0 || std::sscanf(drawn.out.c_str(), "P5 %d %d %d%n", &picture.width,
                                         &picture.height, &maxValue, &consumed) != 3) {
        return {};
    }
    picture.pixels = drawn.out.substr(static_cast<std::size_t>(consumed) + 1);
    return picture;
}

struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// The ink below the title (25 mm down).
Box InkBelowTitle(const Picture& page) {
    Box box;
    for (int y = 100; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (page.at(x, y) > 128) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// The height in millimetres of the word `word` as pdftotext -bbox places it, or 0.
double WordHeight(const std::string& pdf, const std::string& word) {
    const std::string boxes = test::RunProgram("pdftotext", {"-bbox", pdf, "-"}).out;
    std::istringstream lines(boxes);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(">" + word + "</word>") == std::string::npos) continue;
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                        &xMin, &yMin, &xMax, &yMax) == 4) {
            return (yMax - yMin) * 25.4 / 72;
        }
    }
    return 0;
}

// A page of each size as a PDF: the grid starts at the page's corner (15 mm, 30 mm), is as
// large as its cells say, keeps the margins free, and its sums are as tall as the cells
// allow, never below the legible.
TEST(PrintedPdf, EverySizeFitsItsPageWithLegibleSums) {
    if (!HavePoppler()) TESSARIM_SKIP_OR_FAIL("pdftotext and pdftoppm are missing");
    const struct {
        int width, height;
        bool landscape;
        double cell;
    } cases[] = {
        {20, 20, false, 7.0},
        {31, 31, false, 180 / 32.0},
        {31, 19, true, 7.0},
        {2, 2, false, 7.0},
    };
    const test::TempDir dir;
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(name);
        GameState state;
        ResetGame(state, 1);
        ClearBoard(state.board, c.width, c.height);
        // A sum in the last clue cell of the row and of the column: the far corners' text.
        state.board.at(c.width, 0).downSum() = 45;
        state.board.at(0, c.height).acrossSum() = 38;
        const std::string pdf = (dir / (name + ".pdf")).string();
        QString error;
        ASSERT_TRUE(WritePrintPdf(state, QString::fromStdString(pdf), &error))
            << error.toStdString();

        const std::string info = test::RunProgram("pdfinfo", {pdf}).out;
        EXPECT_NE(info.find(c.landscape ? "842 x 595" : "595 x 842"), std::string::npos) << info;
        const Picture page = Render(pdf);
        ASSERT_NEAR(page.width, c.landscape ? 1188 : 840, 1);
        const Box ink = InkBelowTitle(page);
        const double px = 4;  // to the millimetre
        EXPECT_NEAR(ink.left, 15 * px, 2);
        EXPECT_NEAR(ink.top, 30 * px, 2);
        EXPECT_NEAR(ink.right - ink.left, (c.width + 1) * c.cell * px, 3);
        EXPECT_NEAR(ink.bottom - ink.top, (c.height + 1) * c.cell * px, 3);
        EXPECT_LE(ink.right, page.width - 15 * px + 2) << "the right margin is kept";
        EXPECT_LE(ink.bottom, page.height - 15 * px + 2) << "the bottom margin is kept";

        // The sums' digits are drawn one by one; each is a word of its own to pdftotext.
        for (const char* digit : {"4", "5", "3", "8"}) {
            const double height = WordHeight(pdf, digit);
            EXPECT_GT(height, 0) << digit << " is on the page";
            EXPECT_NEAR(height, 3.2 * c.cell / 7, 0.6) << digit;
            EXPECT_GE(height, 3.2 * 5 / 7 - 0.3) << digit << ": legible";
        }
    }
}

}  // namespace
}  // namespace tessarim
