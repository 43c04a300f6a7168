// tessarim-cli on boards of other sizes than the classic: the extremes through every command
// that reads a board, and the faults of --size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "model/board_text.h"
#include "model/puzzle_file.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

const std::string kTool = test::Quoted(TESSARIM_CLI);

test::ShellRun Cli(const std::string& args) {
    return test::RunShell(kTool + " " + args + " < /dev/null 2>&1");
}

// The all-white field of that size with the sums of one filling: its rows and columns hold
// distinct digits (a run is at most nine cells), so the text is a board the tool must take;
// whether its solution is unique does not matter here.
std::string FilledText(int width, int height) {
    Board board(width, height);
    ClearBoard(board);
    // A black cell every eighth column and row, where two cells at least follow it, keeps
    // every run within seven cells and none shorter than two (for the sizes below).
    const auto cut = [](int k, int side) { return k % 8 == 0 && k + 2 <= side; };
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            if (cut(x, width) || cut(y, height)) board.at(x, y).value() = kBlack;
        }
    }
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            if (!board.at(x, y).isBlack())
                board.at(x, y).value() = static_cast<std::int8_t>(1 + (x % 8 + y % 8) % 9);
        }
    }
    // Clues from the digits, then the digits taken out.
    for (int x = 0; x <= width; ++x) {
        for (int y = 0; y <= height; ++y) {
            Cell& cell = board.at(x, y);
            if (!cell.isBlack()) continue;
            int across = 0;
            for (int k = x + 1; k <= width && !board.at(k, y).isBlack(); ++k)
                across += board.at(k, y).value();
            int down = 0;
            for (int k = y + 1; k <= height && !board.at(x, k).isBlack(); ++k)
                down += board.at(x, k).value();
            cell.acrossSum() = static_cast<std::int8_t>(across);
            cell.downSum() = static_cast<std::int8_t>(down);
        }
    }
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            if (!board.at(x, y).isBlack()) board.at(x, y).value() = 0;
        }
    }
    return FormatBoard(board);
}

TEST(CliSizes, TheExtremeSizesGoThroughImportShowAndSolve) {
    for (const auto [w, h] : {std::array{2, 2}, {31, 31}, {31, 2}, {2, 31}, {12, 7}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        test::TempDir dir;
        const std::string text = FilledText(w, h);
        test::WriteFileBytes(dir / "board.txt", text);
        const std::string file = test::Quoted((dir / "board.sum").string());
        const test::ShellRun imported =
            Cli("import " + test::Quoted((dir / "board.txt").string()) + " -o " + file);
        ASSERT_EQ(imported.status, 0) << imported.out;
        const std::string bytes = test::ReadFileBytes(dir / "board.sum");
        EXPECT_TRUE(bytes.starts_with("tessarim-board 1 " + std::to_string(w) + " " +
                                      std::to_string(h) + "\n"));
        EXPECT_EQ(PuzzleFileLength(bytes), bytes.size());

        const test::ShellRun shown = Cli("show " + file);
        EXPECT_EQ(shown.status, 0) << shown.out;
        EXPECT_TRUE(shown.out.starts_with(text)) << shown.out.substr(0, 200);

        // The answer has every white cell filled, whatever the outcome's name.
        const test::ShellRun solved =
            Cli("solve " + file + " -o " + test::Quoted((dir / "answer.sum").string()));
        EXPECT_NE(solved.out.find("trials: "), std::string::npos) << solved.out;
        Board answer;
        const std::size_t start = solved.out.find('\n', solved.out.find("trials: ")) + 1;
        ASSERT_FALSE(ParseBoardDetailed(solved.out.substr(start), answer, SumRange::Palette,
                                        BoardSizes::Any));
        EXPECT_EQ(answer.width(), w);
        // Hints refuse, and say why.
        const test::ShellRun hinted = Cli("hint " + file);
        EXPECT_EQ(hinted.status, 64);
        EXPECT_NE(hinted.out.find("hints read the 9x9 board only"), std::string::npos);
    }
}

TEST(CliSizes, NewMakesPuzzlesOfTheSizeAskedAndRefusesBadSizes) {
    const test::ShellRun made = Cli("new --size 6x4 --seed 3");
    ASSERT_EQ(made.status, 0) << made.out;
    Board board;
    ASSERT_FALSE(ParseBoardDetailed(made.out, board, SumRange::Palette, BoardSizes::Any))
        << made.out;
    EXPECT_EQ(board.width(), 6);
    EXPECT_EQ(board.height(), 4);
    // The same seed, the same puzzle; 9x9 is the classic board, as without --size.
    EXPECT_EQ(Cli("new --size 6x4 --seed 3").out, made.out);
    EXPECT_EQ(Cli("new --size 9x9 --seed 3").out, Cli("new --seed 3").out);

    struct Case {
        std::string args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"new --size 9 --seed 1", "--size takes WIDTHxHEIGHT"},
        {"new --size 12x --seed 1", "--size takes WIDTHxHEIGHT"},
        {"new --size 0x5 --seed 1", "--size takes WIDTHxHEIGHT"},
        {"new --size 1x40 --seed 1", "--size takes WIDTHxHEIGHT"},
        {"new --size 32x9 --seed 1", "--size takes WIDTHxHEIGHT"},
        {"new --size 09x9 --seed 1", "--size takes WIDTHxHEIGHT"},
        {"new --size 12x12 --shape 3 --seed 1", "--shape picks one of the 9x9 board's shapes"},
        {"new --size 31x2 --seed 1", "no puzzle of 31x2"},
        {"stats --size 2x12 --count 1", "no puzzle of that size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const test::ShellRun run = Cli(c.args);
        EXPECT_EQ(run.status, 64) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

TEST(CliSizes, ARaggedOrOversizedTextIsRefusedWithItsLine) {
    test::TempDir dir;
    std::string wide = "#";
    for (int k = 1; k < 33; ++k)
        wide += " #";
    const std::vector<std::array<std::string, 2>> cases = {
        {"# # # #\n# . . .\n# . .\n", "line 3: expected 4 tokens, found 3"},
        {wide + "\n" + wide + "\n" + wide + "\n", "line 1: expected 3 to 32 tokens, found 33"},
    };
    for (const auto& [text, message] : cases) {
        test::WriteFileBytes(dir / "bad.txt", text);
        const test::ShellRun run = Cli("import " + test::Quoted((dir / "bad.txt").string()) +
                                       " -o " + test::Quoted((dir / "x.sum").string()));
        EXPECT_EQ(run.status, 4) << run.out;
        EXPECT_NE(run.out.find(message), std::string::npos) << run.out;
        EXPECT_FALSE(std::filesystem::exists(dir / "x.sum"));
    }
}

}  // namespace
}  // namespace tessarim
