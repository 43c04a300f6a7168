// tessarim-cli book, run as a real process with the game's drawing program beside it; the
// books are read back with poppler's pdftotext and pdftoppm.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/board_text.h"
#include "support/fixtures.h"
#include "support/no_threads.h"
#include "support/pdf_pages.h"
#include "support/required.h"
#include "support/run_program.h"

namespace tessarim {
namespace {

test::ProgramRun Cli(const std::vector<std::string>& args) {
    return test::RunProgram(TESSARIM_CLI, args);
}

bool HavePoppler() {
    return test::RunProgram("pdftotext", {"-v"}).status == 0;
}

#define REQUIRE_POPPLER()                                                                \
    do {                                                                                 \
        if (!HavePoppler()) TESSARIM_SKIP_OR_FAIL("pdftotext and pdftoppm are missing"); \
    } while (false)

// The text of page `page` (1-based), as pdftotext reads it in the page's layout (labels side
// by side stay on one line).
std::string PageText(const std::filesystem::path& pdf, int page) {
    const std::string number = std::to_string(page);
    return test::RunProgram("pdftotext", {"-layout", "-f", number, "-l", number, pdf.string(), "-"})
        .out;
}

// Where each text occurs in `text`, in the order given; npos for one that is missing or out
// of order.
bool InOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        at = text.find(part, at);
        if (at == std::string::npos) return false;
        at += part.size();
    }
    return true;
}

// The stars `new` gives the seed, as the game shows them.
std::string StarsOfSeed(int seed, const std::vector<std::string>& level = {}) {
    std::vector<std::string> args = {"new", "--seed", std::to_string(seed)};
    args.insert(args.end(), level.begin(), level.end());
    const std::string out = Cli(args).out;
    const std::size_t at = out.find("difficulty: ") + 12;
    return out.substr(at, out.find(' ', at) - at);
}

TEST(CliBook, PuzzlesThenSolutionsWithLabelsAndPageNumbers) {
    REQUIRE_POPPLER();
    const test::TempDir dir;
    const auto pdf = dir / "book.pdf";
    const test::ProgramRun run =
        Cli({"book", "--count", "3", "--seed", "41", "--jobs", "2", "-o", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty()) << "the seed was given: " << run.out;
    EXPECT_NE(run.err.find("puzzles: 3 / 3"), std::string::npos) << run.err;
    const std::string bytes = test::ReadFileBytes(pdf);
    // Two puzzles to a page, then one page of answers.
    ASSERT_EQ(test::PdfPageCount(bytes), 3);
    const std::string page1 = PageText(pdf, 1), page2 = PageText(pdf, 2), page3 = PageText(pdf, 3);
    EXPECT_TRUE(InOrder(page1, {"第1問", "シード 41", StarsOfSeed(41), "第2問", "シード 42",
                                StarsOfSeed(42), "1 / 3"}))
        << page1;
    EXPECT_TRUE(InOrder(page2, {"第3問", "シード 43", StarsOfSeed(43), "2 / 3"})) << page2;
    EXPECT_EQ(page2.find("第1問"), std::string::npos);
    EXPECT_TRUE(InOrder(
        page3, {"答え", "第1問", "シード 41", "第2問", "シード 42", "第3問", "シード 43", "3 / 3"}))
        << page3;
}

TEST(CliBook, DailyBookHasTheDaysInTurnAtTheLevelOnLetterSheets) {
    REQUIRE_POPPLER();
    const test::TempDir dir;
    const auto pdf = dir / "days.pdf";
    const test::ProgramRun run =
        Cli({"book", "--count", "2", "--daily-from", "2024-02-28", "--stars", "1", "--page",
             "letter", "--per-page", "1", "--no-solutions", "-o", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string bytes = test::ReadFileBytes(pdf);
    ASSERT_EQ(test::PdfPageCount(bytes), 2);
    EXPECT_NE(bytes.find("/MediaBox [0 0 612.000000 792.000000]"), std::string::npos)
        << "US letter";
    // The stars of the level are the stars of the day's puzzle at that level.
    const std::string stars = StarsOfSeed(20240228, {"--stars", "1"});
    EXPECT_EQ(stars, "★☆☆☆☆");
    EXPECT_TRUE(InOrder(PageText(pdf, 1), {"第1問", "2024年2月28日", stars}));
    EXPECT_TRUE(InOrder(PageText(pdf, 2), {"第2問", "2024年2月29日", stars}));
}

TEST(CliBook, TheSameBytesForAnyNumberOfJobs) {
    const test::TempDir dir;
    std::vector<std::string> books;
    for (const char* jobs : {"1", "4"}) {
        const auto pdf = dir / (std::string("jobs-") + jobs + ".pdf");
        const test::ProgramRun run = Cli({"book", "--count", "3", "--seed", "5", "--per-page", "4",
                                          "--jobs", jobs, "-o", pdf.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        books.push_back(test::ReadFileBytes(pdf));
    }
    EXPECT_TRUE(books[0].starts_with("%PDF-"));
    EXPECT_TRUE(books[0] == books[1]) << "the book changed with the number of jobs";
}

TEST(CliBook, RefusesBadArgumentsAndLeavesNoFile) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--count", "0"}, "--count takes a number from 1 to 500, not '0'"},
        {{"--count", "501"}, "--count takes a number from 1 to 500, not '501'"},
        {{"--count", "2", "--stars", "6"}, "--stars takes a number from 1 to 5, not '6'"},
        {{"--count", "2", "--stars", "0"}, "--stars takes a number from 1 to 5, not '0'"},
        {{"--count", "2", "--page", "a5"}, "--page takes a4 or letter, not 'a5'"},
        {{"--count", "2", "--per-page", "3"}, "--per-page takes 1, 2 or 4, not '3'"},
        {{"--count", "2", "--jobs", "0"}, "--jobs takes a number from 1 to 256, not '0'"},
        {{"--count", "2", "--daily-from", "2026-02-30"},
         "'2026-02-30' is not a date: February 2026 has 28 days"},
        {{"--count", "2", "--daily-from", "2026-12-19", "--seed", "4"},
         "--seed and --daily-from do not go together"},
        {{"--count", "2", "--seed", "4294967295"}, "the book's last seed would be past 4294967295"},
        {{"--count", "3", "--daily-from", "9999-12-30"},
         "the book's last day would be past 9999-12-31"},
        {{"--seed", "3"}, "book needs --count N"},
        {{"--count", "2", "--shape", "3"}, "unknown option '--shape'"},
        {{"--count", "2", "extra"}, "expected no arguments besides the options"},
        {{"--count", "2", "-o", "-"}, "-o takes a file name"},
        {{"--count"}, "--count needs a value"},
    };
    for (const auto& c : cases) {
        const test::TempDir dir;
        const auto pdf = dir / "book.pdf";
        std::vector<std::string> args = {"book", "-o", pdf.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.message);
        const test::ProgramRun run = Cli(args);
        EXPECT_EQ(run.status, 64);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a file was left";
    }
    const test::ProgramRun noOutput = Cli({"book", "--count", "2"});
    EXPECT_EQ(noOutput.status, 64);
    EXPECT_NE(noOutput.err.find("book needs -o BOOK.pdf"), std::string::npos) << noOutput.err;
}

TEST(CliBook, AnOutputThatCannotBeWrittenIsFoundBeforeThePuzzlesAreMade) {
    const test::TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo.pdf").c_str(), 0600), 0);
    test::WriteFileBytes(dir / "kept.pdf", "a book to keep");
    ::chmod((dir / "kept.pdf").c_str(), 0444);
    std::filesystem::create_directory(dir / "closed");
    ::chmod((dir / "closed").c_str(), 0555);
    std::filesystem::create_symlink("loop-b.pdf", dir / "loop-a.pdf");
    std::filesystem::create_symlink("loop-a.pdf", dir / "loop-b.pdf");
    struct Case {
        std::filesystem::path out;
        const char* message;
    };
    std::vector<Case> cases = {
        {dir / "missing" / "book.pdf", "the folder "},
        {dir / "folder", "it is a folder"},
        {dir / "fifo.pdf", "is not a regular file"},
        {dir / "kept.pdf", "is read-only"},
        {dir / "closed" / "book.pdf", "is read-only"},
        {dir / "loop-a.pdf", "loop of symbolic links"},
        {dir / (std::string(300, 'n') + ".pdf"), std::strerror(ENAMETOOLONG)},
    };
    // A dangling link planted in a shared folder by another user, which only root can make.
    if (::geteuid() == 0) {
        std::filesystem::create_directory(dir / "shared");
        std::filesystem::create_symlink(dir / "folder" / "planted.pdf", dir / "shared" / "b.pdf");
        ASSERT_EQ(::lchown((dir / "shared" / "b.pdf").c_str(), 65534, 65534), 0);
        ::chmod((dir / "shared").c_str(), 01777);
        cases.push_back({dir / "shared" / "b.pdf", "symbolic link of another user"});
    }
    for (const auto& c : cases) {
        const test::ProgramRun run =
            Cli({"book", "--count", "500", "--stars", "5", "-o", c.out.string()});
        EXPECT_EQ(run.status, 5);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("puzzles:"), std::string::npos) << "puzzles were made first";
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "closed"));
    EXPECT_EQ(test::ReadFileBytes(dir / "kept.pdf"), "a book to keep");
    EXPECT_EQ(std::filesystem::status(dir / "fifo.pdf").type(), std::filesystem::file_type::fifo);

    const test::ProgramRun empty = Cli({"book", "--count", "500", "--stars", "5", "-o", ""});
    EXPECT_EQ(empty.status, 64);
    EXPECT_NE(empty.err.find("-o takes a file name, not an empty one"), std::string::npos)
        << empty.err;
}

// A name that is also the switch is given as a path; the switch itself still works anywhere.
TEST(CliBook, ABookNamedLikeTheSwitchIsGivenAsAPath) {
    REQUIRE_POPPLER();
    const test::TempDir dir;
    const test::ProgramRun run =
        test::RunProgram("/bin/sh", {"-c",
                                     "cd \"$0\" && exec \"$1\" book --count 1 --seed 5 "
                                     "--no-solutions -o ./--no-solutions",
                                     dir.path().string(), TESSARIM_CLI});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::PdfPageCount(test::ReadFileBytes(dir / "--no-solutions")), 1);
}

// Where the system makes no thread (`ulimit -u` reached but for the one process the
// drawing needs), the book's jobs fall back to the caller's thread: the same book, byte for
// byte.
TEST(CliBook, WithoutThreadsTheBookIsTheSame) {
    REQUIRE_POPPLER();
    if (!test::CanLeaveRoom()) {
        GTEST_SKIP() << "needs root: the drawing program is a process of its own, and only a "
                        "child of a uid of its own can be left room for exactly one";
    }
    const test::TempDir dir;
    const std::vector<std::string> args = {"book", "--count", "3", "--seed",
                                           "41",   "--jobs",  "3", "-o"};
    std::vector<std::string> free = args, limited = args;
    free.push_back((dir / "free.pdf").string());
    limited.push_back("limited.pdf");
    ASSERT_EQ(Cli(free).status, 0);
    const test::LimitedRun run = test::RunProgramWithoutThreads(
        TESSARIM_CLI, limited, dir.path(), 1,
        {(std::filesystem::path(TESSARIM_CLI).parent_path() / "tessarim-book").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::ReadFileBytes(dir / "limited.pdf"), test::ReadFileBytes(dir / "free.pdf"));
}

// The tool on its own, as its package installs it without the game's.
TEST(CliBook, WithoutTheGamesPackageSaysSo) {
    const test::TempDir dir;
    const auto tool = dir / "tessarim-cli";
    std::filesystem::copy_file(TESSARIM_CLI, tool);
    const auto pdf = dir / "book.pdf";
    const test::ProgramRun run = test::RunProgram(
        tool.string(), {"book", "--count", "2", "--seed", "1", "-o", pdf.string()});
    EXPECT_EQ(run.status, 69);
    EXPECT_NE(run.err.find("the game's package (tessarim) is not installed"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("neither " + (dir / "tessarim-book").string() + " nor "),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A grey-scale picture of a page as pdftoppm draws it.
struct Picture {
    int width = 0, height = 0;
    std::string pixels;
    int at(int x, int y) const {
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]);
    }
};

Picture ReadPgm(const std::string& bytes) {
    Picture picture;
    int maxValue = 0, consumed = 0;
    if (std::sscanf(bytes.c_str(), "P5 %d %d %d%n", &picture.width, &picture.height, &maxValue,
                    &consumed) != 3 ||
        maxValue != 255) {
        return {};
    }
    picture.pixels = bytes.substr(static_cast<std::size_t>(consumed) + 1);
    if (picture.pixels.size() != static_cast<std::size_t>(picture.width * picture.height)) {
        return {};
    }
    return picture;
}

// A4, one puzzle to a page: the board at twice the printed page's size (14 mm cells), in the
// middle of the page across (35 mm from the left) and, with its label, of the space between
// the heading and the page number down (its top 82.5 mm from the top).
TEST(CliBook, APageShowsTheBoardsGridWhereItShouldBe) {
    REQUIRE_POPPLER();
    const test::TempDir dir;
    const auto pdf = dir / "one.pdf";
    ASSERT_EQ(Cli({"book", "--count", "1", "--seed", "1234", "--per-page", "1", "-o", pdf.string()})
                  .status,
              0);
    constexpr double kPixelsPerMillimetre = 4;
    const test::ProgramRun drawn =
        test::RunProgram("pdftoppm", {"-f", "1", "-l", "1", "-r", "101.6", "-gray", pdf.string()});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const Picture page = ReadPgm(drawn.out);
    ASSERT_EQ(page.width, 840);         // 210 mm
    ASSERT_NEAR(page.height, 1188, 1);  // 297 mm

    Board expected{};
    const std::string made = Cli({"new", "--seed", "1234"}).out;
    ASSERT_TRUE(ParseBoard(made.substr(0, made.find("difficulty")), expected));
    constexpr double kLeft = 35, kTop = 82.49, kCell = 14;
    const auto px = [&](double mm) {
        return static_cast<int>(std::lround(mm * kPixelsPerMillimetre));
    };
    int black = 0;
    for (int x = 0; x < kClassicVisibleSide; ++x) {
        for (int y = 0; y < kClassicVisibleSide; ++y) {
            // Right of the middle and below the across sum: black in a black cell, away from
            // its sums and its white diagonal; paper in an empty white one.
            const int tone = page.at(px(kLeft + kCell * (x + 0.93)), px(kTop + kCell * (y + 0.65)));
            const bool isBlack = expected.at(x, y).isBlack();
            black += isBlack;
            EXPECT_EQ(tone < 64, isBlack) << x << "," << y << ": " << tone;
            EXPECT_EQ(tone > 192, !isBlack) << x << "," << y << ": " << tone;
        }
    }
    EXPECT_GT(black, 19) << "the clue row and column at least";
    // Nothing just outside the grid, on each side, below the label.
    for (const auto& [mmX, mmY] :
         {std::pair{kLeft - 1, kTop + 70}, std::pair{kLeft + 141, kTop + 70},
          std::pair{105.0, kTop + 141}, std::pair{kLeft + 70, kTop - 0.6}}) {
        EXPECT_GT(page.at(px(mmX), px(mmY)), 240) << mmX << "," << mmY;
    }
}

}  // namespace
}  // namespace tessarim

namespace tessarim {
namespace {

// A book at 15 x 15, four to a page: the puzzles of `new --size 15x15`, each with the stars
// of its size, their boards as large as the slot lets them be (cells of 5.25 mm, 84 mm
// across), and four answers to a page.
TEST(CliBook, ABookAt15x15) {
    REQUIRE_POPPLER();
    const test::TempDir dir;
    const auto pdf = dir / "fifteen.pdf";
    // Seeds whose puzzles come quickly, well inside the generator's time limit under a
    // sanitizer.
    const test::ProgramRun run = Cli({"book", "--count", "5", "--seed", "18", "--size", "15x15",
                                      "--per-page", "4", "-o", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Four puzzles, then one; four answers, then one.
    ASSERT_EQ(test::PdfPageCount(test::ReadFileBytes(pdf)), 4);
    const std::string page1 = PageText(pdf, 1);
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        labels.push_back("第" + std::to_string(i + 1) + "問");
        labels.push_back("シード " + std::to_string(18 + i));
        labels.push_back(StarsOfSeed(18 + i, {"--size", "15x15"}));
    }
    // Side by side in pairs: the first two labels, then the other two.
    EXPECT_TRUE(InOrder(page1, labels)) << page1;
    // Every page names the size, without which a seed does not name the puzzle.
    EXPECT_TRUE(InOrder(page1, {"Tessarim", "15 × 15", "第1問"})) << page1;
    EXPECT_NE(PageText(pdf, 2).find("第5問"), std::string::npos);
    EXPECT_TRUE(InOrder(PageText(pdf, 3), {"答え", "15 × 15", "第1問"}));

    // The first board, in the top-left quarter of the page: 84 mm across from 18 mm, its
    // top 49.2 mm down.
    const test::ProgramRun drawn =
        test::RunProgram("pdftoppm", {"-f", "1", "-l", "1", "-r", "101.6", "-gray", pdf.string()});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const Picture page = ReadPgm(drawn.out);
    ASSERT_EQ(page.width, 840);
    const std::string made = Cli({"new", "--seed", "18", "--size", "15x15"}).out;
    Board expected{};
    ASSERT_TRUE(ParseBoard(made.substr(0, made.find("difficulty")), expected, SumRange::Palette,
                           BoardSizes::Any));
    ASSERT_EQ(expected.width(), 15);
    constexpr double kLeft = 18, kTop = 49.24, kCell = 5.25;
    const auto px = [](double mm) { return static_cast<int>(std::lround(mm * 4)); };
    int black = 0;
    for (int x = 0; x <= 15; ++x) {
        for (int y = 0; y <= 15; ++y) {
            const int tone = page.at(px(kLeft + kCell * (x + 0.9)), px(kTop + kCell * (y + 0.7)));
            const bool isBlack = expected.at(x, y).isBlack();
            black += isBlack;
            EXPECT_EQ(tone < 64, isBlack) << x << "," << y << ": " << tone;
            EXPECT_EQ(tone > 192, !isBlack) << x << "," << y << ": " << tone;
        }
    }
    EXPECT_GT(black, 31) << "the clue row and column at least";
    EXPECT_GT(page.at(px(kLeft - 1), px(kTop + 40)), 240) << "nothing left of the grid";
    EXPECT_GT(page.at(px(kLeft + 85), px(kTop + 40)), 240) << "nor right of it";
}

// --size takes what `new --size` takes, and says the same of what it does not.
TEST(CliBook, TheSizeIsReadAsNewReadsIt) {
    const test::TempDir dir;
    const std::string out = (dir / "book.pdf").string();
    for (const char* size : {"9", "1x9", "09x9", "9x32", "9x", "x9", "2x12", "15X15"}) {
        SCOPED_TRACE(size);
        const test::ProgramRun book = Cli({"book", "--count", "1", "--size", size, "-o", out});
        const test::ProgramRun made = Cli({"new", "--seed", "1", "--size", size});
        EXPECT_EQ(book.status, 64);
        EXPECT_EQ(made.status, 64);
        const std::string reason = made.err.substr(0, made.err.find('\n'));
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(book.err.substr(0, book.err.find('\n')), reason);
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tessarim
