// tessarim-cli run as a real process: where each command reads and writes ('-', FIFOs, a
// file named '-'), what reads back its printed output, and what each exit status means.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "model/puzzle_file.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

using test::Quoted;
using test::RunShell;
using test::ShellRun;
using test::Tool;

// A folder holding a puzzle made by the tool (seed 1234, quick even in a sanitizer build),
// saved as g.sum, and the hint's outcome for it, saved as hinted.sum.
class CliFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Run(Tool() + " new --seed 1234 -o g.sum").status, 0);
        const ShellRun hint = Run(Tool() + " hint g.sum -o hinted.sum");
        ASSERT_EQ(hint.status, 0) << hint.out;
        hintOut_ = hint.out;
    }

    ShellRun Run(const std::string& line, int seconds = 120) const {
        return RunShell(line + " 2>&1", dir_.path().string(), seconds);
    }
    std::string Bytes(const std::string& name) const { return test::ReadFileBytes(dir_ / name); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    // The board lines of what `show` prints for a puzzle file of the folder.
    std::string BoardOf(const std::string& name) const {
        const std::string shown = Run(Tool() + " show " + Quoted(name)).out;
        std::size_t end = 0;
        for (int line = 0; line < 10 && end != std::string::npos; ++line)
            end = shown.find('\n', end) + 1;
        return shown.substr(0, end);
    }

    test::TempDir dir_;
    std::string hintOut_;
};

// hint reads its game once, from a file, standard input or a FIFO, and a FIFO whose writer
// has gone does not hang it; what -o saves is the same whichever the source.
TEST_F(CliFolder, HintReadsEachSourceOnce) {
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    std::filesystem::copy_file(dir_ / "g.sum", dir_ / "-");
    // The FIFO holds the game with no writer left: a reader the shell keeps (fd 4) holds the
    // bytes, and the tool starts without it. A second open of the path would wait for ever.
    const std::string fifoWithoutWriter = "exec 3<>fifo; cat g.sum >&3; exec 4<fifo; exec 3>&-; ";
    struct Case {
        std::string line;
        std::string saved;  // the file -o names
    };
    const Case cases[] = {
        {Tool() + " hint - -o out1.sum < g.sum", "out1.sum"},
        {"cat g.sum | " + Tool() + " hint - -o out2.sum", "out2.sum"},
        {fifoWithoutWriter + Tool() + " hint fifo -o out3.sum 4<&-", "out3.sum"},
        {Tool() + " hint ./- -o out4.sum < /dev/null", "out4.sum"},
    };
    for (const Case& c : cases) {
        const ShellRun run = Run(c.line, 60);
        EXPECT_EQ(run.status, 0) << c.line << "\n" << run.out;
        EXPECT_EQ(run.out, hintOut_) << c.line;
        EXPECT_EQ(Bytes(c.saved), Bytes("hinted.sum")) << c.line;
    }
}

// '-' is standard input wherever a command reads; after -o it is refused by every command,
// since standard output carries the printed text, and ./- names a file of that name.
TEST_F(CliFolder, ADashAfterMinusOIsRefusedAndDotSlashDashIsAFile) {
    ASSERT_EQ(Run(Tool() + " show g.sum > board.txt").status, 0);
    for (const std::string command :
         {"new --seed 1234", "solve g.sum", "hint g.sum", "import board.txt", "solve - < g.sum"}) {
        const ShellRun refused = Run(Tool() + " " + command + " -o -");
        EXPECT_EQ(refused.status, 64) << command << "\n" << refused.out;
        EXPECT_NE(refused.out.find("-o takes a file name"), std::string::npos) << refused.out;
        EXPECT_EQ(refused.out.find("seed:"), std::string::npos) << refused.out;
        EXPECT_FALSE(Exists("-")) << command;

        const ShellRun written = Run(Tool() + " " + command + " -o ./-");
        EXPECT_EQ(written.status, 0) << command << "\n" << written.out;
        EXPECT_EQ(Bytes("-").size(), kPuzzleFileSize) << command;
        std::filesystem::remove(dir_ / "-");
    }
}

// What new, solve and show print reads back through import as the board they printed, and
// so does the window's paste, which shares the reading.
TEST_F(CliFolder, WhatTheToolPrintsImportsAsItIs) {
    struct Case {
        std::string producer;  // prints a board, and saves it with -o made.sum
    };
    const Case cases[] = {
        {"new --seed 1234"},           {"new --shape 3"},  // prints the seed it drew first
        {"new --seed 1234 --stars 2"}, {"solve g.sum"},   {"show g.sum"},
    };
    for (const Case& c : cases) {
        const std::string saveFlag = c.producer.starts_with("show") ? "" : " -o made.sum";
        const std::string made = c.producer.starts_with("show") ? "g.sum" : "made.sum";
        const ShellRun run = Run(Tool() + " " + c.producer + saveFlag + " | " + Tool() +
                                 " import - -o imported.sum");
        EXPECT_EQ(run.status, 0) << c.producer << "\n" << run.out;
        EXPECT_EQ(BoardOf("imported.sum"), BoardOf(made)) << c.producer;
        std::filesystem::remove(dir_ / "imported.sum");
    }
}

// A sum the palette cannot make is refused by import, with the line and the token.
TEST_F(CliFolder, ImportRefusesSumsThePaletteCannotMake) {
    const std::string board = BoardOf("g.sum");
    const std::size_t sum = board.find("\\");
    ASSERT_NE(sum, std::string::npos);
    for (const std::string value : {"46", "99", "127", "2"}) {
        std::string text = board;
        std::size_t start = sum;  // the digits before the backslash, or after it
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
            --start;
        text.replace(start, sum - start, value);
        test::WriteFileBytes(dir_ / "bad.txt", "seed: 5\n" + text);
        const ShellRun run = Run(Tool() + " import bad.txt -o bad.sum");
        const int line =
            2 + static_cast<int>(std::count(
                    text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
        EXPECT_EQ(run.status, 4) << value << "\n" << run.out;
        EXPECT_NE(run.out.find("bad.txt: line " + std::to_string(line) + ", token "),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find(" sum " + value + " is not one the palette offers (3 to 45)"),
                  std::string::npos)
            << run.out;
        EXPECT_FALSE(Exists("bad.sum"));
    }
}

// Each status means one thing whichever command returns it, and every command's help gives
// its statuses in the words of the tool's --help.
TEST_F(CliFolder, EachExitStatusHasOneMeaning) {
    ASSERT_EQ(Run(Tool() + " show g.sum > board.txt").status, 0);
    // A game whose board is complete and right: the answer, in play.
    ASSERT_EQ(Run(Tool() + " solve g.sum -o solved.sum").status, 0);
    std::string complete = Bytes("solved.sum");
    complete[0] = 1;  // playing
    test::WriteFileBytes(dir_ / "complete.sum", complete);
    struct Case {
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"new --seed 1234 -o no/x.sum", 5},
        {"solve g.sum -o no/x.sum", 5},
        {"import board.txt -o no/x.sum", 5},
        {"hint g.sum -o no/x.sum", 5},
        {"hint complete.sum", 6},
        {"hint complete.sum -o x.sum", 6},
        {"show absent.sum", 4},
        {"hint absent.sum", 4},
        {"hint", 64},
        {"hint --lang xx g.sum", 64},
    };
    for (const Case& c : cases) {
        const ShellRun run = Run(Tool() + " " + c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
    }
    EXPECT_FALSE(Exists("x.sum"));

    const std::string table = Run(Tool() + " --help").out;
    for (const char* command : {"new", "solve", "show", "hint", "import", "stats"}) {
        const std::string help = Run(Tool() + " " + command + " --help").out;
        const std::size_t at = help.find("\nExit status:\n");
        ASSERT_NE(at, std::string::npos) << command;
        std::istringstream lines(help.substr(at + 14));
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count)
            EXPECT_NE(table.find("\n" + line + "\n"), std::string::npos) << command << ": " << line;
        EXPECT_GE(count, 2) << command;
    }
}

// Arguments are checked before anything is printed: a bad one never comes after a seed.
TEST_F(CliFolder, ArgumentsAreCheckedBeforeASeedIsAnnounced) {
    for (const std::string args :
         {"new --stars 9", "new --stars 3 --shape 2", "new --shape 15", "new -o -", "new extra"}) {
        const ShellRun run = Run(Tool() + " " + args);
        EXPECT_EQ(run.status, 64) << args;
        EXPECT_EQ(run.out.rfind("tessarim-cli: ", 0), 0u) << args << "\n" << run.out;
        EXPECT_EQ(run.out.find("seed:"), std::string::npos) << args << "\n" << run.out;
    }
}

TEST_F(CliFolder, VersionIsTheProjects) {
    for (const char* option : {"--version", "-v"}) {
        const ShellRun run = Run(Tool() + " " + option);
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.out, std::string("tessarim-cli ") + TESSARIM_VERSION + "\n") << option;
    }
}

}  // namespace
}  // namespace tessarim
