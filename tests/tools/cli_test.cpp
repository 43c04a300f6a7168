// tessarim-cli run as a real process: output and exit status on good and bad input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli_run.h"
#include "model/puzzle_file.h"
#include "support/fixtures.h"
#include "support/no_threads.h"

namespace tessarim {
namespace {

using CliRun = test::ShellRun;  // standard output and standard error together

std::string Quote(const std::string& text) {
    return test::Quoted(text);
}

// Runs a shell command line; a run that hangs is stopped after two minutes (status 124), a
// bound far above what a sanitizer build takes on a machine busy with the other tests.
CliRun Shell(const std::string& line) {
    return test::RunShell(line);
}

const std::string kTool = Quote(TESSARIM_CLI);

CliRun Cli(const std::string& args, const std::string& stdinText = "") {
    test::TempDir dir;
    const auto input = dir / "stdin.txt";
    test::WriteFileBytes(input, stdinText);
    return Shell(kTool + " " + args + " < " + Quote(input.string()) + " 2>&1");
}

using test::kTwoByTwo;

// A FIFO with bytes waiting in it before the tool starts, as a writer that opened it first
// leaves them (a plain `cat > fifo &` races the tool to the open, and the tool does not wait
// for a writer). The test holds the writer's end until the tool has read every byte, so that
// a tool reading to the end then sees it, or until the tool has ended, however long it takes
// to start.
class HeldFifo {
  public:
    HeldFifo(const std::filesystem::path& path, std::string_view bytes) : path_(path) {
        if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << path;
        fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0 || ::write(fd_, bytes.data(), bytes.size()) != std::ssize(bytes))
            ADD_FAILURE() << "cannot fill " << path;
    }
    HeldFifo(const HeldFifo&) = delete;
    HeldFifo& operator=(const HeldFifo&) = delete;
    ~HeldFifo() { Close(); }

    std::string Name() const { return Quote(path_.string()); }

    CliRun Run(const std::string& line) {
        std::atomic<bool> ended{false};
        std::thread writer([&] {
            int unread = 1;
            while (!ended && ::ioctl(fd_, FIONREAD, &unread) == 0 && unread > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Close();
        });
        const CliRun run = Shell(line);
        ended = true;
        writer.join();
        return run;
    }

  private:
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    std::filesystem::path path_;
    int fd_ = -1;
};

TEST(Cli, NewIsRepeatableAndSavesAPlayablePuzzle) {
    test::TempDir dir;
    const auto file = dir / "new.sum";
    const CliRun first = Cli("new --seed 1234 -o " + Quote(file.string()));
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out.find("seed:"), std::string::npos);  // it was given, not chosen
    EXPECT_NE(first.out.find("difficulty: "), std::string::npos);
    EXPECT_NE(first.out.find(" trials: "), std::string::npos);
    EXPECT_EQ(Cli("new --seed 1234").out, first.out);

    GameState state;
    ASSERT_TRUE(ReadPuzzleFile(state, file));
    const std::string image = test::ReadFileBytes(file);
    EXPECT_EQ(image.substr(0, 4), std::string("\0\0\0\2", 4));  // set-up, Auto, sounds, ready
    EXPECT_EQ(image[kStatusOffset], '\0');
    EXPECT_EQ(first.out.substr(0, first.out.find("difficulty")), FormatBoard(state.board));

    const CliRun unseeded = Cli("new --shape 3");
    ASSERT_EQ(unseeded.status, 0) << unseeded.out;
    EXPECT_EQ(unseeded.out.rfind("seed: ", 0), 0u);
}

// show rates a puzzle as the game rates a loaded one: the stars `new` printed for it, or none
// for one the solver cannot finish.
TEST(Cli, ShowGivesThePuzzlesOwnDifficulty) {
    test::TempDir dir;
    const auto made = dir / "made.sum";
    const CliRun created = Cli("new --seed 7 --stars 3 -o " + Quote(made.string()));
    ASSERT_EQ(created.status, 0) << created.out;
    const std::size_t at = created.out.find("difficulty: ");
    ASSERT_NE(at, std::string::npos);
    const std::string line = created.out.substr(at, created.out.find('\n', at) - at);
    EXPECT_NE(Cli("show " + Quote(made.string())).out.find(line + "\n"), std::string::npos);

    const auto text = dir / "two.txt";
    test::WriteFileBytes(text,
                         "# 4\\ 4\\ # # # # # # #\n\\4 . . # # # # # # #\n\\4 . . # # # # # # #\n"
                         "# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
                         "# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
                         "# # # # # # # # # #\n");
    const auto two = dir / "two.sum";
    ASSERT_EQ(Cli("import " + Quote(text.string()) + " -o " + Quote(two.string())).status, 0);
    EXPECT_NE(Cli("show " + Quote(two.string())).out.find("difficulty: none"), std::string::npos);
}

TEST(Cli, ImportShowSolve) {
    test::TempDir dir;
    const auto text = dir / "board.txt";
    const auto file = dir / "board.sum";
    const auto solved = dir / "solved.sum";
    test::WriteFileBytes(text, kTwoByTwo);
    ASSERT_EQ(Cli("import " + Quote(text.string()) + " -o " + Quote(file.string())).status, 0);

    const CliRun shown = Cli("show " + Quote(file.string()));
    ASSERT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out.substr(0, kTwoByTwo.size()), kTwoByTwo);
    EXPECT_NE(shown.out.find("phase: set-up\nmode: Manual\nsounds: on\npuzzle: ready\n"),
              std::string::npos)
        << shown.out;

    const CliRun run = Cli("solve " + Quote(file.string()) + " -o " + Quote(solved.string()));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.rfind("正解はこれ\ntrials: 0\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\\3 1 2 #"), std::string::npos);
    EXPECT_NE(run.out.find("\\7 3 4 #"), std::string::npos);
    EXPECT_NE(Cli("show " + Quote(solved.string())).out.find("phase: answer shown"),
              std::string::npos);

    // From standard input.
    const auto piped = dir / "piped.sum";
    EXPECT_EQ(Cli("import - -o " + Quote(piped.string()), std::string(kTwoByTwo)).status, 0);
    EXPECT_EQ(test::ReadFileBytes(piped), test::ReadFileBytes(file));
}

TEST(Cli, SolveOutcomes) {
    test::TempDir dir;
    using Edits = std::vector<std::pair<std::string_view, std::string_view>>;
    struct Case {
        const char* what;
        Edits edits;
        int status;
        const char* text;
    };
    const Case cases[] = {
        {"three cells cannot make 3", {{"\\3 . . #", "\\3 . . ."}}, 1, "問題が成立していません"},
        {"two solutions",
         {{"# 4\\ 6\\", "# 10\\ 10\\"}, {"\\3 .", "\\10 ."}, {"\\7 .", "\\10 ."}},
         2,
         "この問題は解けません"},
    };
    for (const Case& c : cases) {
        std::string board(kTwoByTwo);
        for (const auto& [from, to] : c.edits)
            board.replace(board.find(from), from.size(), to);
        const auto text = dir / "case.txt";
        const auto file = dir / "case.sum";
        test::WriteFileBytes(text, board);
        ASSERT_EQ(Cli("import " + Quote(text.string()) + " -o " + Quote(file.string())).status, 0)
            << c.what;
        const CliRun run = Cli("solve " + Quote(file.string()));
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.out;
        EXPECT_EQ(run.out.rfind(c.text, 0), 0u) << c.what << "\n" << run.out;
    }
}

// What the tool prints reads as a player would say it: the outcomes in the locale's language
// (or the one --lang names), the state of a game in words, a board's text named as such, a
// finished board in a sentence; and what solve and show print imports as it is.
TEST(Cli, SpeaksToAPlayerInTheLocalesLanguage) {
    test::TempDir dir;
    const auto path = [&](const char* name) { return Quote((dir / name).string()); };
    test::WriteFileBytes(dir / "board.txt", kTwoByTwo);
    ASSERT_EQ(Cli("import " + path("board.txt") + " -o " + path("two.sum")).status, 0);
    ASSERT_EQ(Cli("solve " + path("two.sum") + " -o " + path("solved.sum")).status, 0);
    std::string broken(kTwoByTwo);
    broken.replace(broken.find("\\3 . . #"), 8, "\\3 . . .");
    test::WriteFileBytes(dir / "broken.txt", broken);
    ASSERT_EQ(Cli("import " + path("broken.txt") + " -o " + path("broken.sum")).status, 0);
    std::string complete = test::ReadFileBytes(dir / "solved.sum");
    complete[0] = 1;  // in play, every digit in
    test::WriteFileBytes(dir / "complete.sum", complete);

    const std::string english = "LC_ALL= LC_MESSAGES= LANGUAGE= LANG=en_US.UTF-8";
    const std::string japanese = "LC_ALL= LC_MESSAGES= LANGUAGE= LANG=ja_JP.UTF-8";
    const std::string plain = "LC_ALL= LC_MESSAGES= LANGUAGE= LANG=C";
    const struct {
        std::string environment, line;  // the line: @ stands for the tool
        int status;
        std::string printed;  // at the start of the output
        const char* absent;   // nowhere in it; null: no such text
    } cases[] = {
        {english, "@ solve " + path("two.sum"), 0, "The answer\ntrials: 0\n", "正解"},
        {plain, "@ solve " + path("two.sum"), 0, "正解はこれ\ntrials: 0\n", nullptr},
        {japanese, "@ solve " + path("two.sum"), 0, "正解はこれ\n", nullptr},
        {plain, "@ solve --lang en " + path("two.sum"), 0, "The answer\n", nullptr},
        {english, "@ solve --lang ja " + path("two.sum"), 0, "正解はこれ\n", nullptr},
        {english, "@ solve " + path("broken.sum"), 1, "Not a valid puzzle\n", nullptr},
        {english, "@ hint " + path("broken.sum"), 1, "Not a valid puzzle\n", nullptr},
        {english, "@ hint " + path("complete.sum"), 6,
         "The board is complete and every digit is right: there is no hint to give.\n",
         "complete\n"},
        {plain, "@ hint " + path("complete.sum"), 6,
         "盤は全部埋まっていて、数字は全部正しいので、ヒントはありません。\n", nullptr},
        {english, "@ solve " + path("board.txt"), 4,
         "tessarim-cli: " + (dir / "board.txt").string() + " holds a board in text form",
         "ends after"},
        {plain, "cat " + path("board.txt") + " | @ show -", 4,
         "tessarim-cli: standard input holds a board in text form, not a puzzle file; "
         "'tessarim-cli import - -o FILE'",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment + " " + c.line);
        std::string line = c.line;
        line.replace(line.find('@'), 1, "env " + c.environment + " " + kTool);
        const CliRun run =
            Shell(line + (line.find('|') == std::string::npos ? " </dev/null" : "") + " 2>&1");
        EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_EQ(run.out.rfind(c.printed, 0), 0u) << run.out;
        if (c.absent) {
            EXPECT_EQ(run.out.find(c.absent), std::string::npos) << run.out;
        }
    }

    // show: the game's state in words, never the file's field names.
    const CliRun shown = Shell("env " + english + " " + kTool + " show " + path("solved.sum"));
    EXPECT_NE(shown.out.find("\nphase: answer shown\nmode: Manual\nsounds: on\npuzzle: ready\n"
                             "palette: 3\nmessage: The answer\nempty cells: 0\ndifficulty: "),
              std::string::npos)
        << shown.out;
    EXPECT_EQ(shown.out.find("GamePhase"), std::string::npos);
    // What they print in either language imports as the board it shows.
    for (const char* lang : {"en", "ja"}) {
        for (const char* command : {"solve", "show"}) {
            SCOPED_TRACE(std::string(lang) + " " + command);
            const CliRun round =
                Shell(kTool + " " + command + " --lang " + lang + " " + path("solved.sum") + " | " +
                      kTool + " import - -o " + path("again.sum") + " 2>&1");
            EXPECT_EQ(round.status, 0) << round.out;
        }
    }
}

TEST(Cli, BadInputGivesAMessageAndAStatus) {
    test::TempDir dir;
    const auto garbage = dir / "garbage.sum";
    test::WriteFileBytes(garbage, "not a puzzle");
    const auto badText = dir / "bad.txt";
    test::WriteFileBytes(badText, "# # #\n");
    // Hostile sources: a folder, a FIFO that no one writes, a text far too long, a sum out of
    // range, an empty text.
    const std::string folder = Quote((dir / "folder").string());
    std::filesystem::create_directory(dir / "folder");
    const std::string fifo = Quote((dir / "fifo").string());
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const auto huge = dir / "huge.txt";
    test::WriteFileBytes(huge, std::string(100 * 1024, '\n') + std::string(kTwoByTwo));
    const auto millionLines = dir / "lines.txt";
    test::WriteFileBytes(millionLines, std::string(60 * 1024, '\n') + "#\n#\n");
    std::string bigSum(kTwoByTwo);
    bigSum.replace(bigSum.find("\\3 "), 3, "128\\ ");
    test::WriteFileBytes(dir / "bigsum.txt", bigSum);
    const auto empty = dir / "empty.txt";
    test::WriteFileBytes(empty, "");
    const std::string x = " -o " + Quote((dir / "x.sum").string());
    struct Case {
        std::string args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"", 64, "usage"},
        {"frobnicate", 64, "unknown command"},
        {"new --seed", 64, "needs a value"},
        {"new --seed -1", 64, "--seed takes a number"},
        {"new --seed 4294967296", 64, "--seed takes a number"},
        {"new --seed 12x", 64, "--seed takes a number"},
        {"new --shape 15", 64, "--shape takes a number from 0 to 14"},
        {"new --colour red", 64, "unknown option"},
        {"solve", 64, "expected one puzzle file"},
        {"solve " + Quote((dir / "absent.sum").string()), 4, "absent.sum"},
        {"solve " + Quote(garbage.string()), 4, "garbage.sum"},
        {"show " + Quote(garbage.string()), 4, "ends after"},
        {"import " + Quote(badText.string()), 64, "needs -o"},
        {"import " + Quote(badText.string()) + " -o x.sum", 4, "expected 3 to 32 lines, found 1"},
        {"import " + Quote((dir / "none.txt").string()) + " -o x.sum", 4,
         "none.txt: No such file or directory"},
        {"import " + folder + x, 4, "folder is a directory"},
        {"solve " + folder, 4, "folder is a directory"},
        {"show " + folder, 4, "folder is a directory"},
        {"import /proc/self/mem" + x, 4, "cannot read /proc/self/mem: Input/output error"},
        {"import /dev/zero" + x, 4, "/dev/zero is not a regular file"},
        {"import /dev/null" + x, 4, "/dev/null is not a regular file"},
        {"import " + Quote(huge.string()) + x, 4, "is longer than 64 KB"},
        {"import " + Quote(millionLines.string()) + x, 4,
         "lines.txt: expected 3 to 32 lines, found 61442"},
        {"import " + Quote((dir / "bigsum.txt").string()) + x, 4,
         "line 2, token 1: the down sum 128 is not one the palette offers (3 to 45)"},
        {"import " + Quote(empty.string()) + x, 4, "empty.txt: the text is empty"},
        {"import " + fifo + x, 4, "fifo: nothing to read (a FIFO or pipe that no one writes to)"},
        {"solve " + fifo, 4, "fifo: nothing to read"},
        {"show " + fifo, 4, "fifo: nothing to read"},
        {"stats --count 0", 64, "--count takes a number"},
        {"stats --jobs 0", 64, "--jobs takes a number"},
        {"stats --threads 0", 64, "--threads takes a number"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << "\n" << run.out;
        EXPECT_EQ(run.out.find("terminate"), std::string::npos) << c.args;
        if (!c.args.empty()) {  // one line, and for bad arguments the pointer to --help
            EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), c.status == 64 ? 2 : 1)
                << c.args << "\n"
                << run.out;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "x.sum"));
    // A save that cannot be written is reported.
    const auto text = dir / "board.txt";
    test::WriteFileBytes(text, kTwoByTwo);
    const CliRun unsaved =
        Cli("import " + Quote(text.string()) + " -o " + Quote((dir / "no" / "x.sum").string()));
    EXPECT_EQ(unsaved.status, 5) << unsaved.out;
}

// A pipe or a FIFO is read once, so what show prints is what the file holds; output that
// cannot be written is an error.
TEST(Cli, ReadsPipesOnceAndReportsLostOutput) {
    test::TempDir dir;
    const auto file = dir / "board.sum";
    const auto text = dir / "board.txt";
    test::WriteFileBytes(text, kTwoByTwo);
    ASSERT_EQ(Cli("import " + Quote(text.string()) + " -o " + Quote(file.string())).status, 0);
    const std::string f = Quote(file.string());
    const std::string ready = "puzzle: ready\n";
    // The tool must read what waits in a FIFO once. Each case has a FIFO of its own: show
    // stops at the status byte, and what it leaves stays in the FIFO while the writer holds it.
    HeldFifo showFifo(dir / "show.fifo", test::ReadFileBytes(file));
    HeldFifo importFifo(dir / "import.fifo", kTwoByTwo);
    struct Case {
        std::string line;
        int status;
        std::string expected;
        HeldFifo* fifo = nullptr;
    };
    const Case cases[] = {
        {"cat " + f + " | " + kTool + " show /dev/stdin 2>&1", 0, ready},
        {"cat " + f + " | " + kTool + " show - 2>&1", 0, ready},
        {"cat " + f + " | " + kTool + " solve - 2>&1", 0, "正解はこれ"},
        {kTool + " show " + showFifo.Name() + " 2>&1", 0, ready, &showFifo},
        {kTool + " import " + importFifo.Name() + " -o " + Quote((dir / "fromfifo.sum").string()) +
             " 2>&1",
         0, "", &importFifo},
        {kTool + " show " + f + " 2>&1 >/dev/full", 74,
         "the output could not be written: No space left on device"},
        {kTool + " new --seed 3 2>&1 >/dev/full", 74, "the output could not be written"},
        {kTool + " --help 2>&1 >/dev/full", 74, "the output could not be written"},
        {kTool + " show " + f + " 2>&1 >&-", 74, "the output could not be written"},
        {kTool + " new --seed 3 -o " + Quote((dir / "closed.sum").string()) + " 2>&1 >&-", 74,
         "the output could not be written"},
    };
    for (const Case& c : cases) {
        const CliRun run = c.fifo ? c.fifo->Run(c.line) : Shell(c.line);
        EXPECT_EQ(run.status, c.status) << c.line << "\n" << run.out;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.line << "\n" << run.out;
    }
    EXPECT_EQ(test::ReadFileBytes(dir / "fromfifo.sum"), test::ReadFileBytes(file));
    // The save is made all the same; only the printout was lost.
    EXPECT_EQ(test::ReadFileBytes(dir / "closed.sum").size(), kPuzzleFileSize);
}

// The reproducer of a link planted in a shared sticky folder: another user links puzzle.sum
// to this user's file, and `-o puzzle.sum` would replace it. The tool refuses it and says
// why; this user's own link there is still followed and kept.
TEST(Cli, OutputFollowsOnlyTheLinksTheKernelWould) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root: only root can plant a link of another user";
    }
    test::TempDir dir;
    const auto shared = dir / "shared";
    std::filesystem::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    struct Case {
        const char* what;
        uid_t linkOwner;
        bool dangling;
        int status;
    };
    const Case cases[] = {
        {"another user's link to my file", 65534, false, 5},
        {"another user's dangling link", 65534, true, 5},
        {"my own link", 0, false, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const auto mine = dir / ("mine-" + std::to_string(++n) + ".sum");
        if (!c.dangling) test::WriteFileBytes(mine, "my own file");
        const auto link = shared / ("puzzle-" + std::to_string(n) + ".sum");
        std::filesystem::create_symlink(mine, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        const CliRun run = Cli("new --seed 1 -o " + Quote(link.string()));
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.out;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.what;
        if (c.status == 0) {
            EXPECT_EQ(test::ReadFileBytes(mine).size(), kPuzzleFileSize) << c.what;
        } else {
            EXPECT_NE(run.out.find("symbolic link of another user (uid 65534) in the shared "
                                   "folder " +
                                   shared.string()),
                      std::string::npos)
                << run.out;
            EXPECT_EQ(std::filesystem::exists(mine), !c.dangling) << c.what;
            if (!c.dangling) {
                EXPECT_EQ(test::ReadFileBytes(mine), "my own file") << c.what;
            }
        }
    }
}

// Where the system makes no thread (`ulimit -u` reached), the generator and the jobs fall
// back to fewer threads, down to the caller's own, and give the same results.
TEST(Cli, WithoutThreadsTheToolMakesTheSamePuzzles) {
    const auto withoutTimes = [](const std::string& out) {
        std::string kept;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            if (line.find("time per puzzle") == std::string::npos) kept += line + "\n";
        }
        return kept;
    };
    const std::vector<std::vector<std::string>> commands = {
        {"new", "--seed", "1"},
        {"new", "--seed", "7", "--stars", "4"},
        {"stats", "--count", "6", "--seed", "40", "--threads", "4", "--jobs", "3"},
    };
    for (const auto& args : commands) {
        std::string line;
        for (const std::string& word : args)
            line += " " + word;
        SCOPED_TRACE(line);
        test::TempDir dir;
        const test::LimitedRun limited =
            test::RunProgramWithoutThreads(TESSARIM_CLI, args, dir.path());
        const CliRun free = Cli(line.substr(1));
        ASSERT_EQ(limited.status, 0) << limited.err;
        EXPECT_EQ(withoutTimes(limited.out), withoutTimes(free.out));
    }
    // The limit holds in the child: a thread cannot be made there.
    EXPECT_EQ(test::RunWithoutThreads([] { return test::ThreadsCanBeMade() ? 1 : 0; }), 0);
}

TEST(Cli, HelpDescribesEveryCommand) {
    const CliRun help = Cli("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"new", "solve", "show", "import", "stats"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
        const CliRun own = Cli(std::string(command) + " --help");
        EXPECT_EQ(own.status, 0) << command;
        EXPECT_EQ(own.out.rfind(std::string("usage: tessarim-cli ") + command, 0), 0u) << command;
    }
}

TEST(Cli, StatsReportsEveryShapeUsed) {
    const CliRun run = Cli("stats --count 6 --seed 10 --jobs 2 --shape 5");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("all shapes: 6 puzzles, 0 gave up"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("shape 5: 6 puzzles"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("shape 4:"), std::string::npos);
    EXPECT_NE(run.out.find("median"), std::string::npos);
}

// Threads inside a generation change how long it takes, never what it makes.
TEST(Cli, StatsThreadsLeaveEveryFigureButTheTimes) {
    const auto withoutTimes = [](std::string out) {
        std::string kept;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            if (line.find("time per puzzle") == std::string::npos) kept += line + "\n";
        }
        return kept;
    };
    const CliRun one = Cli("stats --count 12 --seed 40 --threads 1");
    const CliRun four = Cli("stats --count 12 --seed 40 --threads 4 --jobs 2");
    ASSERT_EQ(one.status, 0) << one.out;
    ASSERT_EQ(four.status, 0) << four.out;
    EXPECT_NE(one.out.find("trials:"), std::string::npos);
    EXPECT_EQ(withoutTimes(one.out), withoutTimes(four.out));
}

}  // namespace
}  // namespace tessarim
