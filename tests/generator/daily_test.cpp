/*
 * Checks calendar dates from text to puzzle: a parsed date yields a numeric seed, and that seed
 * alone must decide the puzzle of the day. The date tests run tables of cases through parsing,
 * formatting and day arithmetic, where failure comes back as an empty optional. The time zone test
 * changes the process environment and has to put it back before it ends. The puzzle test generates
 * once from a hand-written seed and once from the date, then compares the two states.
 */
#include "generator/daily.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "generator/by_stars.h"
#include "support/clocks.h"

namespace tessarim {
namespace {

// The seed is the date read as one decimal number, year * 10000 + month * 100 + day: 0001-01-01
// gives 10000 + 100 + 1 = 10101, with the leading zeros gone. Formatting must bring those zeros
// back.
TEST(DailyDate, SeedsOfFixedDates) {
    const struct {
        const char* text;
        std::uint32_t seed;
    } cases[] = {
        {"2026-12-19", 20261219u}, {"2024-02-29", 20240229u},  // a leap day
        {"2000-02-29", 20000229u},                             // divisible by 400
        {"2027-01-01", 20270101u}, {"0001-01-01", 10101u},    {"9999-12-31", 99991231u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string reason;
        const std::optional<CalendarDate> date = ParseDate(c.text, &reason);
        // Stops the test here on failure, because the lines below dereference the optional.
        ASSERT_TRUE(date) << reason;
        EXPECT_EQ(DailySeed(*date), c.seed);
        EXPECT_EQ(FormatDate(*date), c.text);
    }
}

// Each text has a single fault, so the message shows which check refused it: the form, the year,
// the month or the day. Day 0 gets the same month-length message as a day past the end.
TEST(DailyDate, RefusesDaysThatDoNotExistAndSaysWhy) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"2026-02-30", "'2026-02-30' is not a date: February 2026 has 28 days"},
        {"2026-02-29", "'2026-02-29' is not a date: February 2026 has 28 days"},
        {"2100-02-29", "'2100-02-29' is not a date: February 2100 has 28 days"},
        {"2024-02-30", "'2024-02-30' is not a date: February 2024 has 29 days"},
        {"2026-04-31", "'2026-04-31' is not a date: April 2026 has 30 days"},
        {"2026-12-00", "'2026-12-00' is not a date: December 2026 has 31 days"},
        {"2026-13-01", "'2026-13-01' is not a date: there is no month 13"},
        {"2026-00-10", "'2026-00-10' is not a date: there is no month 0"},
        {"0000-01-01", "'0000-01-01' is not a date: the year must be from 1 to 9999"},
        {"2026-4-1", "'2026-4-1' is not a date of the form YYYY-MM-DD"},
        {"20261219", "'20261219' is not a date of the form YYYY-MM-DD"},
        {"2026/12/19", "'2026/12/19' is not a date of the form YYYY-MM-DD"},
        {"2026-12-1x", "'2026-12-1x' is not a date of the form YYYY-MM-DD"},
        {"+026-12-19", "'+026-12-19' is not a date of the form YYYY-MM-DD"},
        {"", "'' is not a date of the form YYYY-MM-DD"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so a message left by the case before cannot pass for this
        // one.
        std::string reason;
        EXPECT_FALSE(ParseDate(c.text, &reason)) << c.text;
        EXPECT_EQ(reason, c.reason);
    }
}

TEST(DailyDate, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2026));
    const int lengths2026[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(DaysInMonth(2026, month), lengths2026[month - 1]) << month;
    }
    EXPECT_EQ(DaysInMonth(2028, 2), 29);
    // A month outside 1 to 12 has length 0 rather than being an error.
    EXPECT_EQ(DaysInMonth(2026, 13), 0);
}

// The 499-day case crosses two year ends and a leap day: 13 days reach 2027-01-01, 365 more reach
// 2028-01-01, and the last 121 are 31 + 29 + 31 + 30, ending on 2028-05-01.
TEST(DailyDate, AddsDaysAcrossMonthsYearsAndLeapDays) {
    const struct {
        CalendarDate from;
        long days;
        CalendarDate to;
    } cases[] = {
        {{2026, 12, 19}, 0, {2026, 12, 19}}, {{2026, 12, 19}, 13, {2027, 1, 1}},
        {{2024, 2, 28}, 1, {2024, 2, 29}},   {{2024, 2, 28}, 2, {2024, 3, 1}},
        {{2026, 2, 28}, 1, {2026, 3, 1}},    {{2100, 2, 28}, 1, {2100, 3, 1}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},   {{2026, 1, 1}, 365, {2027, 1, 1}},
        {{2024, 1, 1}, 365, {2024, 12, 31}}, {{2026, 3, 1}, -1, {2026, 2, 28}},
        {{1970, 1, 1}, -1, {1969, 12, 31}},  {{2026, 12, 19}, 499, {2028, 5, 1}},
        {{9999, 12, 1}, 30, {9999, 12, 31}}, {{1, 1, 2}, -1, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatDate(c.from) + " + " + std::to_string(c.days));
        const std::optional<CalendarDate> to = AddDays(c.from, c.days);
        ASSERT_TRUE(to);
        EXPECT_EQ(FormatDate(*to), FormatDate(c.to));
    }
    // One step past either end of the years 1 to 9999 gives no date instead of wrapping.
    EXPECT_FALSE(AddDays({9999, 12, 31}, 1));
    EXPECT_FALSE(AddDays({1, 1, 1}, -1));
}

TEST(DailyDate, LocalDateFollowsTheTimeZone) {
    // 2026-12-19 23:30 UTC is already the 20th in Tokyo.
    const char* saved = std::getenv("TZ");
    // Copied before the first setenv, which may invalidate the string getenv returned; afterwards
    // the pointer only tells whether TZ was set.
    const std::string restore = saved ? saved : "";
    constexpr std::time_t kLateEvening = 1797723000;
    ::setenv("TZ", "UTC0", 1);  // POSIX forms: no time zone database needed
    ::tzset();
    // EXPECT rather than ASSERT, so a mismatch still reaches the code that restores TZ.
    EXPECT_EQ(FormatDate(LocalDate(kLateEvening)), "2026-12-19");
    ::setenv("TZ", "JST-9", 1);
    ::tzset();
    // POSIX offsets count westward, so JST-9 is nine hours ahead of UTC and 23:30 becomes 08:30
    // the next day.
    EXPECT_EQ(FormatDate(LocalDate(kLateEvening)), "2026-12-20");
    // An unset TZ and an empty one are different settings, hence the two branches.
    if (saved) {
        ::setenv("TZ", restore.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

// The puzzle of a day is the puzzle of its seed, by either generation.
TEST(DailyPuzzle, IsThePuzzleOfTheDaysSeed) {
    const test::StillClock clock;
    // The day's first puzzle has one star, so the level's is another.
    const CalendarDate date{2024, 1, 2};
    // 0 stands for the plain generation with no star level asked for.
    for (const int stars : {0, 2}) {
        SCOPED_TRACE(stars);
        GameState bySeed;
        ResetGame(bySeed, 20240102u);
        if (stars == 0) {
            GeneratePuzzle(bySeed, clock);
        } else {
            GeneratePuzzleWithStars(bySeed, clock, stars);
        }
        GameState daily;
        // Starts from an unrelated seed, so the states can only agree if the daily call reseeds
        // from the date.
        ResetGame(daily, 7);
        daily.GamePhase = Phase::Playing;
        GenerateDailyPuzzle(daily, clock, date, stars);
        EXPECT_EQ(daily.board, bySeed.board);
        EXPECT_EQ(daily.TrialCount, bySeed.TrialCount);
        // Equal generator states mean both runs also used up the same random draws, not just that
        // they reached the same board.
        EXPECT_EQ(daily.Random, bySeed.Random);
        EXPECT_EQ(daily.GamePhase, Phase::Playing) << "the rest of the game is the caller's";
        if (stars != 0) {
            EXPECT_EQ(StarCount(daily.TrialCount), stars);
        }
    }
}

}  // namespace
}  // namespace tessarim
