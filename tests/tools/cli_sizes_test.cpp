// tessarim-cli on boards of other sizes than the classic: the extremes through every command
// that reads a board, and the faults of --size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli_run.h"
#include "model/board_text.h"
#include "model/puzzle_file.h"
#include "support/fixtures.h"
#include "support/sweep.h"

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

// The field tiled with copies of the smallest whole puzzle, 1 2 / 3 4 in each 2 x 2 block of
// sums 3 and 7 across and 4 and 6 down, with black lines between: a board of any size with one
// answer, known here.
std::string TiledText(int width, int height) {
    Board board(width, height);
    ClearBoard(board);
    // A block starts at 1, 4, 7, ... and needs its second cell inside the field.
    const auto inBlock = [](int k, int side) { return k % 3 != 0 && k - k % 3 + 2 <= side; };
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            board.at(x, y).value() = inBlock(x, width) && inBlock(y, height) ? 0 : kBlack;
        }
    }
    for (int x = 0; x <= width; ++x) {
        for (int y = 0; y <= height; ++y) {
            Cell& cell = board.at(x, y);
            if (!cell.isBlack()) continue;
            if (x < width && !board.at(x + 1, y).isBlack())
                cell.acrossSum() = static_cast<std::int8_t>(y % 3 == 1 ? 3 : 7);
            if (y < height && !board.at(x, y + 1).isBlack())
                cell.downSum() = static_cast<std::int8_t>(x % 3 == 1 ? 4 : 6);
        }
    }
    return FormatBoard(board);
}

int TiledDigit(int x, int y) {
    return x % 3 + 2 * (y % 3 - 1);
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
        // The hint reads a board of any size: this one's filling need not be its only one,
        // and then the hint says so.
        const test::ShellRun hinted = Cli("hint --lang en " + file);
        if (hinted.status == 2) {
            EXPECT_EQ(hinted.out, "No answer found\n");
        } else {
            ASSERT_EQ(hinted.status, 0) << hinted.out;
            int x = 0, y = 0;
            ASSERT_EQ(std::sscanf(hinted.out.c_str(), "%d %d", &x, &y), 2) << hinted.out;
            EXPECT_TRUE(x >= 1 && x <= w && y >= 1 && y <= h) << hinted.out;
        }
    }
}

// Hints followed by the tool alone, each saved over the last, walk tiled boards of the extreme
// sizes to their end: every digit is the tile's, --json names the same cell and digit, and
// the end is the complete board. The sanitizers walk the first hints of 31 x 31 only.
TEST(CliSizes, HintsWalkBoardsOfTheExtremeSizesToTheEnd) {
    for (const auto [w, h] : {std::array{2, 2}, {31, 2}, {2, 31}, {31, 31}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        test::TempDir dir;
        test::WriteFileBytes(dir / "board.txt", TiledText(w, h));
        const std::string file = test::Quoted((dir / "board.sum").string());
        ASSERT_EQ(
            Cli("import " + test::Quoted((dir / "board.txt").string()) + " -o " + file).status, 0);
        // Room for every cell and the last call, which finds the board complete.
        const int limit = w * h > 100 ? test::SweepSize(w * h + 1, 24) : w * h + 1;
        int hints = 0;
        int farthest = 0;
        test::ShellRun run;
        for (; hints < limit; ++hints) {
            run = Cli("hint --lang en " + file + " -o " + file);
            if (run.status != 0) break;
            int x = 0, y = 0, digit = 0;
            ASSERT_EQ(std::sscanf(run.out.c_str(), "%d %d %d", &x, &y, &digit), 3) << run.out;
            EXPECT_EQ(digit, TiledDigit(x, y)) << run.out;
            farthest = std::max({farthest, x, y});
            // The JSON of the next hint, for a few of them: 31 x 31 has 400 cells.
            if (hints % 37 != 0) continue;
            const test::ShellRun json = Cli("hint --json --lang en " + file);
            ASSERT_EQ(json.status, 0) << json.out;
            const test::ShellRun next = Cli("hint --lang en " + file);
            ASSERT_EQ(std::sscanf(next.out.c_str(), "%d %d %d", &x, &y, &digit), 3) << next.out;
            EXPECT_NE(json.out.find("\"cell\": [" + std::to_string(x) + ", " + std::to_string(y) +
                                    "], \"digit\": " + std::to_string(digit) + ","),
                      std::string::npos)
                << json.out;
            EXPECT_NE(json.out.find("{\"" + std::to_string(x) + "," + std::to_string(y) + "\": [" +
                                    std::to_string(digit) + "]"),
                      std::string::npos)
                << json.out;
        }
        if (limit <= w * h) continue;
        EXPECT_EQ(run.status, 6) << run.out;  // complete and right
        const int blocks = ((w + 1) / 3) * ((h + 1) / 3);
        EXPECT_EQ(hints, 4 * blocks);
        // The last block's second cell.
        EXPECT_EQ(farthest, (std::max(w, h) + 1) / 3 * 3 - 1);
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
