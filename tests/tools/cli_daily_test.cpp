// tessarim-cli new --daily, run as a real process.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/daily.h"
#include "support/fixtures.h"
#include "support/run_program.h"

namespace tessarim {
namespace {

// Checks that the puzzle of a day is simply a seeded puzzle, by running the tool and comparing
// what it prints. A date given on the command line must print exactly what the matching seed
// prints. With no date the tool must take today's and name it on a first line of its own. A date
// that does not exist or a clash of options must end with status 64, a message on standard error,
// no output and no file.
test::ProgramRun Cli(const std::vector<std::string>& args) {
    return test::RunProgram(TESSARIM_CLI, args);
}

TEST(CliDaily, IsThePuzzleOfTheDateAsASeedAtEveryLevel) {
    for (const std::vector<std::string>& level :
         {std::vector<std::string>{}, std::vector<std::string>{"--stars", "2"}}) {
        SCOPED_TRACE(level.empty() ? "any stars" : "2 stars");
        // The day's first puzzle has one star: the level's puzzle is another.
        std::vector<std::string> daily = {"new", "--daily", "2024-01-02"};
        // The seed is the date's digits read as one number: 2024-01-02 gives 20240102.
        std::vector<std::string> seeded = {"new", "--seed", "20240102"};
        daily.insert(daily.end(), level.begin(), level.end());
        seeded.insert(seeded.end(), level.begin(), level.end());
        const test::ProgramRun byDate = Cli(daily);
        ASSERT_EQ(byDate.status, 0) << byDate.err;
        EXPECT_EQ(byDate.out, Cli(seeded).out);
        EXPECT_EQ(byDate.out.find("date:"), std::string::npos) << "the date was given";
    }
}

TEST(CliDaily, WithoutADateTakesTodaysAndSaysWhichDay) {
    // The day may turn while the tool runs: then the date it names is one of the two.
    const std::string before = FormatDate(LocalDate(std::time(nullptr)));
    const test::ProgramRun today = Cli({"new", "--daily"});
    const std::string after = FormatDate(LocalDate(std::time(nullptr)));
    ASSERT_EQ(today.status, 0) << today.err;
    ASSERT_TRUE(today.out.starts_with("date: ")) << today.out;
    // The first line is "date: " (6 characters), the date (10) and a newline, so the date starts
    // at 6 and the puzzle's text at 17.
    const std::string date = today.out.substr(6, 10);
    EXPECT_TRUE(date == before || date == after) << date;
    // The second run names the day the first one reported, not a fresh reading of the clock, so
    // the texts match even if midnight falls between the two.
    EXPECT_EQ(today.out.substr(17), Cli({"new", "--daily", date}).out);
}

TEST(CliDaily, RefusesADayThatDoesNotExistAndMixedOptions) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--daily", "2026-02-30"}, "'2026-02-30' is not a date: February 2026 has 28 days"},
        {{"--daily", "2100-02-29"}, "'2100-02-29' is not a date: February 2100 has 28 days"},
        {{"--daily", "2026-13-01"}, "'2026-13-01' is not a date: there is no month 13"},
        {{"--daily", "19.12.2026"}, "'19.12.2026' is not a date of the form YYYY-MM-DD"},
        {{"--daily", "2026-12-19", "--seed", "3"}, "--daily takes no --seed or --shape"},
        {{"--shape", "2", "--daily"}, "--daily takes no --seed or --shape"},
        {{"--daily", "2026-12-19", "--daily"}, "unknown option '--daily'"},
    };
    for (const auto& c : cases) {
        const test::TempDir dir;
        const std::filesystem::path out = dir / "daily.sum";
        std::vector<std::string> args = {"new"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Each case also names an output file, so that a refusal coming too late would show as a
        // daily.sum left behind.
        args.insert(args.end(), {"-o", out.string()});
        // args[0] is "new" and args[1] the case's first option, so this labels the case with that
        // option's value, such as 2026-02-30.
        SCOPED_TRACE(args[2]);
        const test::ProgramRun run = Cli(args);
        EXPECT_EQ(run.status, 64);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace tessarim
