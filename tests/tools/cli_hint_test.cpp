// tessarim-cli hint, new --stars and stats --stars, run as a real process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "cli_run.h"
#include "model/puzzle_file.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

using test::Quoted;

// Checks the hints the tool gives, and its choice of puzzles by stars, through exit statuses,
// printed text and saved files. SaveBoard turns a board written as text into a puzzle file, Cli
// runs the tool on it through the shell, and Differences compares the file a hint saved with the
// one it read. A hint prints a line of column, row, digit and kind, then its reason in words; the
// digit is 0 when there is none to enter. Most tests build their boards by editing the same
// two-by-two board.
struct CliRun {
    int status = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// `environment`: assignments for the tool's environment, as sh reads them before a command.
CliRun Cli(const std::string& args, const std::string& environment = "") {
    test::TempDir dir;
    const auto err = dir / "stderr.txt";
    // The assignments must stand directly before the tool's path, where sh puts them in the
    // environment of that one command.
    const std::string prefix = environment.empty() ? "" : environment + " ";
    const test::ShellRun run = test::RunShell(prefix + test::Tool() + " " + args +
                                              " </dev/null 2>" + Quoted(err.string()));
    return {run.status, run.out, test::ReadFileBytes(err)};
}

// A puzzle file of the board in text form, in the given phase, with a header that a load
// would not write back by itself.
std::filesystem::path SaveBoard(const test::TempDir& dir, std::string_view name,
                                std::string_view board, Phase phase = Phase::Playing) {
    GameState state = test::StateWithBoard(board);
    state.GamePhase = phase;
    state.PuzzleReady = Readiness::Reset;
    state.SelectedValue = 7;
    state.StatusCode = Status::Solved;
    state.CombinationMask = {'9', '0', '1', '0', '1', '0', '1', '0', '1', '0'};
    const auto path = dir / name;
    // EXPECT_TRUE, since the ASSERT macros return without a value and so cannot be used in a
    // function that returns a path.
    EXPECT_TRUE(WritePuzzleFile(state, path));
    return path;
}

// The positions at which two file images differ.
std::vector<std::size_t> Differences(const std::string& a, const std::string& b) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) at.push_back(i);
    }
    return at;
}

// The reason speaks the locale's language, or the one --lang names.
TEST(CliHint, TheReasonSpeaksTheLocalesLanguageOrTheChosenOne) {
    test::TempDir dir;
    const std::string file = Quoted(SaveBoard(dir, "start.sum", test::kTwoByTwo).string());
    // The rows pin the order of precedence. The C locale gives Japanese even with LANGUAGE=en, and
    // a German locale gives English. LC_ALL outranks LANG, LANGUAGE=ja:en outranks an English
    // LANG, and --lang outranks them all. Variables are set to nothing so that the locale of the
    // machine running the test does not leak in.
    const struct {
        const char* environment;
        const char* options;
        const char* expected;  // null: refused as bad arguments
    } cases[] = {
        {"LC_ALL= LC_MESSAGES= LANGUAGE= LANG=C", "", "このマスに入るのは"},
        {"LC_ALL= LC_MESSAGES= LANGUAGE=en LANG=C.UTF-8", "", "このマスに入るのは"},
        {"LC_ALL= LC_MESSAGES= LANGUAGE= LANG=ja_JP.UTF-8", "", "このマスに入るのは"},
        {"LC_ALL= LC_MESSAGES= LANGUAGE= LANG=en_US.UTF-8", "", "This cell can only hold"},
        {"LC_ALL=de_DE.UTF-8 LANGUAGE= LANG=ja_JP.UTF-8", "", "This cell can only hold"},
        {"LC_ALL= LC_MESSAGES= LANGUAGE=ja:en LANG=en_US.UTF-8", "", "このマスに入るのは"},
        {"LC_ALL= LC_MESSAGES= LANGUAGE= LANG=C", " --lang en", "This cell can only hold"},
        {"LC_ALL= LC_MESSAGES= LANGUAGE= LANG=en_US.UTF-8", " --lang ja", "このマスに入るのは"},
        {"LC_ALL= LC_MESSAGES= LANGUAGE= LANG=C", " --lang fr", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + c.options);
        const CliRun run = Cli("hint " + file + c.options, c.environment);
        if (!c.expected) {
            EXPECT_EQ(run.status, 64);
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
    }
}

TEST(CliHint, HintsUntilTheBoardIsCompleteEnteringOneDigitEach) {
    test::TempDir dir;
    auto file = SaveBoard(dir, "start.sum", test::kTwoByTwo);
    // The columns add up to 4 and 6 and the rows to 3 and 7, so the answer is 1 2 over 3 4. The
    // column comes first in each line: "1 2 3" puts 3 in column 1, row 2.
    const char* expected[] = {"1 1 1 single-combination", "1 2 3 single-combination",
                              "2 1 2 single-combination", "2 2 4 single-combination"};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        const auto next = dir / ("step" + std::to_string(step) + ".sum");
        const CliRun run = Cli("hint " + Quoted(file.string()) + " -o " + Quoted(next.string()));
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        // Only the first line is compared whole; the reason is searched for from the newline on.
        const std::size_t newline = run.out.find('\n');
        ASSERT_NE(newline, std::string::npos);
        EXPECT_EQ(run.out.substr(0, newline), expected[step]);
        EXPECT_NE(run.out.find("このマスに入るのは", newline), std::string::npos) << run.out;
        EXPECT_EQ(run.out.back(), '\n');
        // The saved game differs in the one cell's value byte and nothing else.
        const int x = run.out[0] - '0';
        const int y = run.out[2] - '0';
        const int digit = run.out[4] - '0';
        const std::string before = test::ReadFileBytes(file);
        const std::string after = test::ReadFileBytes(next);
        EXPECT_EQ(Differences(before, after), std::vector<std::size_t>{CellOffset(x, y)});
        EXPECT_EQ(after[CellOffset(x, y)], static_cast<char>(kDigitBase + digit + 48));
        // Each step starts from the file the last one saved, so the four hints fill the four cells
        // and the run after the loop finds nothing left to do.
        file = next;
    }
    const CliRun done = Cli("hint " + Quoted(file.string()));
    EXPECT_EQ(done.status, 6) << done.out;
}

TEST(CliHint, WrongDigitAndOtherOutcomes) {
    test::TempDir dir;
    std::string wrongBoard(test::kTwoByTwo);
    // Puts a 3 in column 2, row 2, where the answer has 4. The new text is as long as the old, so
    // the grid keeps its shape.
    wrongBoard.replace(wrongBoard.find("\\7 . ."), 6, "\\7 . 3");
    const auto wrong = SaveBoard(dir, "wrong.sum", wrongBoard, Phase::Setup);
    const auto out = dir / "out.sum";
    const CliRun run = Cli("hint " + Quoted(wrong.string()) + " -o " + Quoted(out.string()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2 2 0 wrong-digit\nこのマスの数字が違います。\n");
    EXPECT_EQ(test::ReadFileBytes(out), test::ReadFileBytes(wrong));  // nothing entered

    // With all four sums 3, both 1 2 over 2 1 and 2 1 over 1 2 fit, so no digit can be deduced and
    // the hint ends with status 2.
    std::string twoWays(test::kTwoByTwo);
    twoWays.replace(twoWays.find("# 4\\ 6\\"), 7, "# 3\\ 3\\");
    twoWays.replace(twoWays.find("\\7 ."), 4, "\\3 .");
    const CliRun stuck = Cli("hint " + Quoted(SaveBoard(dir, "stuck.sum", twoWays).string()));
    EXPECT_EQ(stuck.status, 2) << stuck.out << stuck.err;

    // Opening the blocked cell makes a run of three cells with the sum 3, but three different
    // digits add up to at least 1 + 2 + 3 = 6. No answer exists, which is status 1.
    std::string broken(test::kTwoByTwo);
    broken.replace(broken.find("\\3 . . #"), 8, "\\3 . . .");
    const CliRun contradiction =
        Cli("hint " + Quoted(SaveBoard(dir, "broken.sum", broken).string()));
    EXPECT_EQ(contradiction.status, 1) << contradiction.out << contradiction.err;

    const auto garbage = dir / "garbage.sum";
    test::WriteFileBytes(garbage, "not a puzzle");
    EXPECT_EQ(Cli("hint " + Quoted(garbage.string())).status, 4);
    EXPECT_EQ(Cli("hint " + Quoted((dir / "absent.sum").string())).status, 4);
    EXPECT_EQ(Cli("hint").status, 64);
    EXPECT_EQ(Cli("hint a.sum b.sum").status, 64);
    EXPECT_EQ(Cli("hint --colour red").status, 64);
    // The folder "no" does not exist, so the hint is found but its file cannot be written: status
    // 5, not the 4 of a file that cannot be read.
    const CliRun unsaved =
        Cli("hint " + Quoted(SaveBoard(dir, "ok.sum", test::kTwoByTwo).string()) + " -o " +
            Quoted((dir / "no" / "x.sum").string()));
    EXPECT_EQ(unsaved.status, 5) << unsaved.err;
    const CliRun help = Cli("hint --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: tessarim-cli hint", 0), 0u);
    EXPECT_NE(Cli("--help").out.find("hint FILE"), std::string::npos);
}

// Without an answer the line that says so speaks the hint's language too.
TEST(CliHint, TheNoAnswerLineSpeaksTheChosenLanguage) {
    test::TempDir dir;
    std::string twoWays(test::kTwoByTwo);
    twoWays.replace(twoWays.find("# 4\\ 6\\"), 7, "# 3\\ 3\\");
    twoWays.replace(twoWays.find("\\7 ."), 4, "\\3 .");
    std::string broken(test::kTwoByTwo);
    broken.replace(broken.find("\\3 . . #"), 8, "\\3 . . .");
    const auto stuck = SaveBoard(dir, "stuck.sum", twoWays);
    const auto contradiction = SaveBoard(dir, "broken.sum", broken);
    const struct {
        std::filesystem::path file;
        const char* lang;
        int status;
        const char* line;
    } cases[] = {
        {stuck, "ja", 2, "この問題は解けません\n"},
        {stuck, "en", 2, "No answer found\n"},
        {contradiction, "ja", 1, "問題が成立していません\n"},
        {contradiction, "en", 1, "Not a valid puzzle\n"},
    };
    for (const auto& c : cases) {
        const CliRun run =
            Cli("hint --lang " + std::string(c.lang) + " " + Quoted(c.file.string()));
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.line);
    }
}

// A step that only takes digits away is saved as notes after the puzzle, as the kept game
// keeps them; the next hint reads them back and moves on.
TEST(CliHint, ANoteStepIsSavedAsNotesAndReadBack) {
    test::TempDir dir;
    const auto start = SaveBoard(dir, "chain.sum",
                                 test::Grid({"# 9\\ 24\\ # 6\\ 19\\ 10\\", "\\10 . . 11\\6 . . .",
                                             "\\35 . . . . . .", "# \\16 . . \\12 . ."}));
    const auto noted = dir / "noted.sum";
    const CliRun first = Cli("hint " + Quoted(start.string()) + " -o " + Quoted(noted.string()));
    ASSERT_EQ(first.status, 0) << first.err;
    // 10/2 across: (2, 1) takes 7 to 9, so (1, 1) keeps 1, 2, 3.
    EXPECT_EQ(first.out.rfind("1 1 0 sum-bounds\n", 0), 0u) << first.out;
    const std::string puzzle = test::ReadFileBytes(start);
    const std::string saved = test::ReadFileBytes(noted);
    ASSERT_GT(saved.size(), kPuzzleFileSize);
    EXPECT_EQ(saved.substr(0, kPuzzleFileSize), puzzle);        // the board as it was
    EXPECT_EQ(saved.substr(kPuzzleFileSize), "notes=11:14\n");  // 1, 2, 3 in (1, 1)
    const CliRun second = Cli("hint " + Quoted(noted.string()));
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out, first.out);
    // Without the notes line the file is the plain puzzle and the hint is the first again.
    EXPECT_EQ(Cli("hint " + Quoted(start.string())).out, first.out);
}

// Hints followed by the tool alone, each saved over the last, reach the end of puzzles of
// four and five stars: every note step is kept and read back.
TEST(CliHint, AWalkByTheToolAloneReachesTheEnd) {
    test::TempDir dir;
    for (const char* seed : {"11", "12"}) {
        for (const char* stars : {"4", "5"}) {
            SCOPED_TRACE(std::string("seed ") + seed + ", " + stars + " stars");
            const auto game = dir / (std::string(seed) + "-" + stars + ".sum");
            const CliRun made = Cli(std::string("new --seed ") + seed + " --stars " + stars +
                                    " -o " + Quoted(game.string()));
            ASSERT_EQ(made.status, 0) << made.err;
            int hints = 0;
            CliRun run;
            for (; hints < 600; ++hints) {
                run = Cli("hint " + Quoted(game.string()) + " -o " + Quoted(game.string()) +
                          " --lang en");
                if (run.status != 0) break;
            }
            EXPECT_EQ(run.status, 6) << run.out << run.err;  // complete and right
            EXPECT_GT(hints, 20);
            // The last save holds no notes: every cell has its digit.
            EXPECT_EQ(test::ReadFileBytes(game).size(), kPuzzleFileSize);
        }
    }
}

// The same at other sizes, on puzzles hard enough to need note steps: the notes go into the
// file as the window's kept game writes them at that size ("X.Y:D"; two digits only on the
// classic board), name empty cells of the field, and are read back.
TEST(CliHint, AWalkByTheToolAloneReachesTheEndAtOtherSizes) {
    test::TempDir dir;
    const struct {
        const char* size;
        const char* seed;
        const char* stars;
        int width;
        int height;
    } cases[] = {{"6x6", "1", "4", 6, 6}, {"7x5", "2", "5", 7, 5}, {"12x12", "2", "5", 12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " seed " + c.seed + ", " + c.stars + " stars");
        const auto game = dir / (std::string(c.size) + ".sum");
        const CliRun made = Cli(std::string("new --size ") + c.size + " --seed " + c.seed +
                                " --stars " + c.stars + " -o " + Quoted(game.string()));
        ASSERT_EQ(made.status, 0) << made.err;
        const std::size_t puzzleSize = test::ReadFileBytes(game).size();
        int hints = 0;
        int noted = 0;
        CliRun run;
        for (; hints < 600; ++hints) {
            run = Cli("hint " + Quoted(game.string()) + " -o " + Quoted(game.string()) +
                      " --lang en");
            if (run.status != 0) break;
            const std::string saved = test::ReadFileBytes(game);
            if (saved.size() == puzzleSize) continue;
            ++noted;
            GameState state;
            ASSERT_EQ(PuzzleFileLength(saved), puzzleSize);
            ASSERT_TRUE(DecodePuzzleFile(std::string_view(saved).substr(0, puzzleSize - 2), state));
            const std::string prefix = "notes=";
            const std::string notes = saved.substr(puzzleSize);
            ASSERT_EQ(notes.rfind(prefix, 0), 0u) << notes;
            std::istringstream entries(notes.substr(prefix.size()));
            for (std::string entry; entries >> entry;) {
                int x = 0, y = 0, digits = 0;
                ASSERT_EQ(std::sscanf(entry.c_str(), "%d.%d:%d", &x, &y, &digits), 3) << entry;
                ASSERT_TRUE(x >= 1 && x <= c.width && y >= 1 && y <= c.height) << entry;
                EXPECT_EQ(state.board.at(x, y).value(), 0) << entry;
                EXPECT_NE(digits, 0) << entry;
            }
        }
        EXPECT_EQ(run.status, 6) << run.out << run.err;  // complete and right
        EXPECT_GT(noted, 0);
        EXPECT_EQ(test::ReadFileBytes(game).size(), puzzleSize);
    }
}

// --json prints one object of the documented form: the rule, the cell, the digit or null,
// the digits removed, the steps with what they use and rule out, and the text.
TEST(CliHint, JsonHasTheDocumentedForm) {
    test::TempDir dir;
    const auto start = SaveBoard(dir, "chain.sum",
                                 test::Grid({"# 9\\ 24\\ # 6\\ 19\\ 10\\", "\\10 . . 11\\6 . . .",
                                             "\\35 . . . . . .", "# \\16 . . \\12 . ."}));
    const CliRun removal = Cli("hint " + Quoted(start.string()) + " --json --lang en");
    ASSERT_EQ(removal.status, 0) << removal.err;
    EXPECT_EQ(
        removal.out,
        "{\"outcome\": \"hint\", \"rule\": \"sum-bounds\", \"cell\": [1, 1], \"digit\": "
        "null, \"removes\": [4, 6, 7, 8], \"steps\": [{\"uses\": {\"1,1\": [1, 2, 3, 4, 6, "
        "7, 8], \"2,1\": [7, 8, 9]}, \"rules_out\": {\"1,1\": [4, 6, 7, 8]}, \"text\": \"→ "
        "10 in 2 cells: the other empty cell holds 7 to 9, so this cell holds 1 to 3. This cell "
        "can only hold one of 1, 2, 3.\"}], \"text\": \"→ 10 in 2 cells: the other empty cell "
        "holds 7 to 9, so this cell holds 1 to 3. This cell can only hold one of 1, 2, 3.\"}\n");
    // A chain on the notes the easier steps leave: the trial, each forced cell with the run's
    // cells it read, and the end.
    test::WriteFileBytes(
        dir / "noted.sum",
        test::ReadFileBytes(start) + "notes=11:14 12:448 32:20 42:48 52:896 53:896 62:60 63:56\n");
    const CliRun chain = Cli("hint " + Quoted((dir / "noted.sum").string()) + " --json --lang en");
    ASSERT_EQ(chain.status, 0) << chain.err;
    EXPECT_NE(chain.out.find("\"rule\": \"chain\", \"cell\": [1, 2], \"digit\": null, "
                             "\"removes\": [8], \"steps\": [{\"uses\": {\"1,2\": [6, 7, 8]}, "
                             "\"rules_out\": {}, \"text\": \"Try 8 in this cell.\"}, {\"uses\": "),
              std::string::npos)
        << chain.out;
    EXPECT_NE(
        chain.out.find("\"rules_out\": {\"2,2\": [8]}, \"text\": \"→ 35 leaves (2, 2) 7 or 9.\"}"),
        std::string::npos)
        << chain.out;
    EXPECT_NE(chain.out.find("\"rules_out\": {\"1,2\": [8]}, \"text\": \"Try 8 in this cell: then"),
              std::string::npos)
        << chain.out;
    const CliRun digit = Cli("hint " + Quoted(SaveBoard(dir, "two.sum", test::kTwoByTwo).string()) +
                             " --json --lang en");
    ASSERT_EQ(digit.status, 0) << digit.err;
    EXPECT_NE(digit.out.find("\"digit\": "), std::string::npos);
    EXPECT_EQ(digit.out.find("\"digit\": null"), std::string::npos) << digit.out;
    EXPECT_NE(digit.out.find("\"removes\": []"), std::string::npos) << digit.out;
    EXPECT_EQ(std::count(digit.out.begin(), digit.out.end(), '\n'), 1);
    const CliRun complete = Cli(
        "hint --json " +
        Quoted(
            SaveBoard(dir, "done.sum", test::Grid({"# 4\\ 6\\", "\\3 1 2", "\\7 3 4"})).string()));
    EXPECT_EQ(complete.status, 6);
    EXPECT_EQ(complete.out, "{\"outcome\": \"complete\"}\n");
}

// Seed 1234 makes a puzzle of two stars first, and one of four stars third: quick to make
// even in a sanitizer build, far from the generator's time limit, which would change the row.
TEST(CliHint, NewWithStarsIsRepeatableAndHasThoseStars) {
    const CliRun plain = Cli("new --seed 1234");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_NE(plain.out.find("difficulty: ★★☆☆☆ "), std::string::npos) << plain.out;
    // The seed's first puzzle already has two stars, so asking for two must change nothing in the
    // output.
    EXPECT_EQ(Cli("new --seed 1234 --stars 2").out, plain.out);

    const CliRun four = Cli("new --seed 1234 --stars 4");
    ASSERT_EQ(four.status, 0) << four.err;
    EXPECT_NE(four.out.find("difficulty: ★★★★☆ "), std::string::npos) << four.out;
    EXPECT_EQ(Cli("new --seed 1234 --stars 4").out, four.out);
    EXPECT_EQ(Cli("new --stars 6").status, 64);
    // A shape and a number of stars cannot be asked for together, though 3 is a valid number of
    // stars.
    EXPECT_EQ(Cli("new --stars 3 --shape 2").status, 64);
}

TEST(CliHint, StatsWithStarsCountsThePuzzlesPerDelivery) {
    const CliRun run = Cli("stats --count 2 --seed 1234 --stars 2 --jobs 2");
    ASSERT_EQ(run.status, 0) << run.err;
    // The counts are fixed by the arguments and are compared exactly; the times differ from run to
    // run, so only their labels are looked for.
    EXPECT_NE(run.out.find("all shapes: 2 puzzles, 0 gave up"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("time per delivered puzzle (ms): mean "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("puzzles made per delivery: mean"), std::string::npos);
    EXPECT_NE(run.out.find("stars:  ★★☆☆☆ 2\n"), std::string::npos) << run.out;
    EXPECT_EQ(Cli("stats --stars 0").status, 64);
}

}  // namespace
}  // namespace tessarim
