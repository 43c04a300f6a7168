// tessarim-cli records, run as a real process on journals in a data folder of the test's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/cli_run.h"
#include "support/fixtures.h"
#include "support/records_fixture.h"

namespace tessarim {
namespace {

using test::kFixtureJournal;
using test::RunCli;
using test::ShellQuote;

// Each test gets its own data folder and starts with no journal in it. A test writes records.csv,
// or puts something else in its place, and then runs the tool through Records.
class RecordsCommand : public ::testing::Test {
  protected:
    RecordsCommand() { std::filesystem::create_directories(folder); }

    // The tool with XDG_DATA_HOME set to the test's folder.
    test::CliResult Records(const std::string& args) {
        // The folder's path is quoted, but args is appended as it is, so one string can carry
        // several arguments, as "--csv extra" does further down.
        return RunCli(TESSARIM_CLI, "XDG_DATA_HOME=" + ShellQuote((dir / "xdg").string()),
                      "records " + args);
    }

    // Must stay declared before folder, whose initializer uses it: members are initialized in the
    // order of declaration, and the constructor body then creates the path.
    test::TempDir dir;
    const std::filesystem::path folder = dir / "xdg" / "tessarim" / "tessarim";
};

TEST_F(RecordsCommand, SummarisesEachLevelAndNotesDamagedLines) {
    test::WriteFileBytes(folder / "records.csv", kFixtureJournal);
    const test::CliResult run = Records("");
    // Damaged lines do not make the run fail: the readable games are still summarised, and the
    // note goes to standard error.
    EXPECT_EQ(run.status, 0) << run.err;
    // Level 3 has games of 754, 40, 600 and 615 seconds, the 40 one helped. Best leaves helped
    // games out, hence 10:00 and not 0:40. The median counts them: midway between 600 and 615 is
    // 607.5, shown as 10:07. Minutes run on past an hour, so 3725 seconds is 62:05, and a game
    // with an empty stars field goes to the "none" row.
    EXPECT_EQ(run.out,
              "stars  games  unhelped    best  median  last ten, oldest first\n"
              "1          1         1    1:05    1:05  1:05\n"
              "2          0         0       -       -  -\n"
              "3          4         3   10:00   10:07  12:34 0:40 10:00 10:15\n"
              "4          0         0       -       -  -\n"
              "5          0         0       -       -  -\n"
              "none       1         1   62:05   62:05  62:05\n");
    const std::string journal = (folder / "records.csv").string();
    EXPECT_EQ(run.err, "tessarim-cli: " + journal + ": skipped 2 damaged lines (lines 6, 9)\n");
}

TEST_F(RecordsCommand, CsvPrintsTheJournalsGames) {
    test::WriteFileBytes(folder / "records.csv", kFixtureJournal);
    const test::CliResult run = Records("--csv");
    EXPECT_EQ(run.status, 0) << run.err;
    // The damaged lines are left out and the others keep the journal's order. The game without a
    // level keeps its empty field, so the columns stay aligned.
    EXPECT_EQ(run.out,
              "finished,stars,seconds,helped\n"
              "2024-05-01T14:03:22+09:00,3,754,0\n"
              "2024-05-01T14:30:00+09:00,3,40,1\n"
              "2024-05-01T15:00:00+09:00,3,600,0\n"
              "2024-05-02T09:00:00+09:00,1,65,0\n"
              "2024-05-02T09:10:00+09:00,,3725,0\n"
              "2024-05-02T09:20:00+09:00,3,615,0\n");
    EXPECT_NE(run.err.find("skipped 2 damaged lines"), std::string::npos) << run.err;
}

// The folder exists but holds no records.csv. That counts as an empty journal, not as an error:
// status 0 and nothing on standard error.
TEST_F(RecordsCommand, NoGamesYet) {
    const test::CliResult csv = Records("--csv");
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out, "finished,stars,seconds,helped\n");
    EXPECT_EQ(csv.err, "");
    const test::CliResult summary = Records("");
    EXPECT_EQ(summary.status, 0);
    EXPECT_NE(summary.out.find("5          0         0       -       -  -\n"), std::string::npos);
    // The five level rows are printed even at zero, while the "none" row appears only once a game
    // without a level exists.
    EXPECT_EQ(summary.out.find("none"), std::string::npos);
}

// Without XDG_DATA_HOME the journal is looked for under the home folder, as the game keeps it.
TEST_F(RecordsCommand, WithoutXdgDataHomeTheHomeFolderIsRead) {
    const auto home = dir / "home";
    std::filesystem::create_directories(home / ".local/share/tessarim/tessarim");
    test::WriteFileBytes(home / ".local/share/tessarim/tessarim/records.csv",
                         "finished,stars,seconds,helped\n2024-05-01T14:03:22+09:00,2,99,1\n");
    // The -u drops any XDG_DATA_HOME inherited from the environment of the test run, which would
    // otherwise decide where the journal is looked for.
    const test::CliResult run =
        RunCli(TESSARIM_CLI, "-u XDG_DATA_HOME HOME=" + ShellQuote(home.string()), "records --csv");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "finished,stars,seconds,helped\n2024-05-01T14:03:22+09:00,2,99,1\n");
}

TEST_F(RecordsCommand, UnreadableJournalsAndBadArguments) {
    std::filesystem::create_directories(folder / "records.csv");  // a folder in its place
    const test::CliResult unreadable = Records("");
    EXPECT_EQ(unreadable.status, 4);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_NE(unreadable.err.find("records.csv is a directory"), std::string::npos);

    // A FIFO that a writer holds open, which a read would wait on: refused at once.
    std::filesystem::remove(folder / "records.csv");
    // An assertion that stops the test, because without the FIFO the journal would merely be
    // absent, which gives status 0.
    ASSERT_EQ(::mkfifo((folder / "records.csv").c_str(), 0600), 0);
    // Opening for both reading and writing does not wait for a peer on Linux, and the descriptor
    // keeps a write end open, so a reader would see neither data nor end of file.
    const int writer = ::open((folder / "records.csv").c_str(), O_RDWR | O_NONBLOCK);
    for (const char* args : {"", "--csv"}) {
        const test::CliResult fifo = Records(args);
        EXPECT_EQ(fifo.status, 4) << args;
        EXPECT_NE(fifo.err.find("records.csv is not a regular file"), std::string::npos)
            << fifo.err;
    }
    ::close(writer);

    // The FIFO still stands in the journal's place here, so 64 or 0 instead of 4 shows that the
    // arguments are settled before the journal is judged.
    const struct {
        const char* args;
        int status;
    } cases[] = {{"--cvs", 64}, {"summary", 64}, {"--csv extra", 64}, {"--help", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Records(c.args).status, c.status) << c.args;
    }
    EXPECT_NE(Records("--help").out.find("usage: tessarim-cli records [--csv]"), std::string::npos);
}

}  // namespace
}  // namespace tessarim

namespace tessarim {
namespace {

// Once another size has games, each size has its table under its name, the classic first
// (its unsized lines and its 9x9 line alike), the others from the smallest board up; --csv
// gives the lines as they are, under the header that names the size.
TEST(RecordsCommandSizes, EachSizeHasItsOwnTable) {
    const test::TempDir dir;
    const auto folder = dir / "xdg" / "tessarim" / "tessarim";
    std::filesystem::create_directories(folder);
    // The 15x15 game comes first and the 6x6 one third, so the tables' order below can come
    // neither from the file nor from sorting the names as text.
    const std::string lines =
        "2027-01-05T10:00:00+09:00,2,1630,0,15x15\n"
        "2027-01-05T10:10:00+09:00,3,754,0\n"
        "2027-01-05T10:20:00+09:00,1,65,1,6x6\n"
        "2027-01-05T10:30:00+09:00,3,600,0,9x9\n";
    test::WriteFileBytes(folder / "records.csv", "finished,stars,seconds,helped\n" + lines);
    const auto records = [&](const std::string& args) {
        return RunCli(TESSARIM_CLI, "XDG_DATA_HOME=" + ShellQuote((dir / "xdg").string()),
                      "records " + args);
    };
    const test::CliResult run = records("");
    EXPECT_EQ(run.status, 0) << run.err;
    // Lines with a fifth field under a header of four columns are not reported as damaged.
    EXPECT_TRUE(run.err.empty()) << run.err;
    // The 9x9 table joins the unsized 754 and the sized 600: their median is 677 seconds, 11:17.
    // The only 6x6 game was helped, so it has a median but no best time.
    EXPECT_EQ(run.out,
              "9x9\n"
              "stars  games  unhelped    best  median  last ten, oldest first\n"
              "1          0         0       -       -  -\n"
              "2          0         0       -       -  -\n"
              "3          2         2   10:00   11:17  12:34 10:00\n"
              "4          0         0       -       -  -\n"
              "5          0         0       -       -  -\n"
              "\n"
              "6x6\n"
              "stars  games  unhelped    best  median  last ten, oldest first\n"
              "1          1         0       -    1:05  1:05\n"
              "2          0         0       -       -  -\n"
              "3          0         0       -       -  -\n"
              "4          0         0       -       -  -\n"
              "5          0         0       -       -  -\n"
              "\n"
              "15x15\n"
              "stars  games  unhelped    best  median  last ten, oldest first\n"
              "1          0         0       -       -  -\n"
              "2          1         1   27:10   27:10  27:10\n"
              "3          0         0       -       -  -\n"
              "4          0         0       -       -  -\n"
              "5          0         0       -       -  -\n");
    const test::CliResult csv = records("--csv");
    EXPECT_EQ(csv.status, 0) << csv.err;
    // The header gains its size column because other sizes are present, yet the 9x9 game is
    // printed without a fifth field, just like the unsized one.
    EXPECT_EQ(csv.out, "finished,stars,seconds,helped,size\n" +
                           std::string("2027-01-05T10:00:00+09:00,2,1630,0,15x15\n"
                                       "2027-01-05T10:10:00+09:00,3,754,0\n"
                                       "2027-01-05T10:20:00+09:00,1,65,1,6x6\n"
                                       "2027-01-05T10:30:00+09:00,3,600,0\n"));
}

}  // namespace
}  // namespace tessarim
