// The puzzle of the day. A seed names one puzzle on every machine, so a date names one too:
// the seed of a day is its date read as the number YYYYMMDD (2026-12-19 is the seed
// 20261219), and the puzzle of that day is the puzzle that seed makes, through the star-level
// generation when a level is chosen. Dates are the proleptic Gregorian calendar's, years
// 1 to 9999.
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "generator/clock.h"
#include "generator/generator.h"
#include "model/game_state.h"

namespace tessarim {

struct CalendarDate {
    int year = 1;
    int month = 1;
    int day = 1;
    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr int kFirstDateYear = 1;
inline constexpr int kLastDateYear = 9999;

bool IsLeapYear(int year);
// 28 to 31; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

// Whether the date exists (and lies in the years above); when it does not, `reason` says why.
bool IsValidDate(const CalendarDate& date, std::string* reason = nullptr);

// Reads a date written as YYYY-MM-DD (four, two and two digits). Nothing for any other text
// or for a day that does not exist, and then `reason` says why, naming the text.
std::optional<CalendarDate> ParseDate(std::string_view text, std::string* reason = nullptr);

// YYYY-MM-DD.
std::string FormatDate(const CalendarDate& date);

// The seed of the day: YYYYMMDD as a number.
std::uint32_t DailySeed(const CalendarDate& date);

// The date `days` days later (earlier when negative); nothing past the years above.
std::optional<CalendarDate> AddDays(const CalendarDate& date, long days);

// The date of `when` in the local time zone.
CalendarDate LocalDate(std::time_t when);

// Makes the puzzle of `date` on `state`: seeds its random source with the day's seed, as
// ResetGame(state, DailySeed(date)) would, and generates as after that reset, with `stars`
// 1..5 through GeneratePuzzleWithStars, with 0 through GeneratePuzzle. The rest of the game
// (phase, mode, sounds) is the caller's. The state ends as those leave it: on a give-up
// StatusCode is TryAgain.
void GenerateDailyPuzzle(GameState& state, const Clock& clock, const CalendarDate& date, int stars,
                         PuzzleGenerator* generator = nullptr);

}  // namespace tessarim
