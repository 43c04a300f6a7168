#include "generator/daily.h"

#include <charconv>

#include "generator/by_stars.h"

namespace tessarim {

namespace {

constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

// Days since 1970-01-01 of a valid date, and back: the usual era arithmetic of the
// proleptic Gregorian calendar, with years counted from March so that the leap day comes
// last.
long DaysFromCivil(const CalendarDate& date) {
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long month = date.month > 2 ? date.month - 3 : date.month + 9;
    const long dayOfYear = (153 * month + 2) / 5 + date.day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CivilFromDays(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shifted = (5 * dayOfYear + 2) / 153;
    const long month = shifted < 10 ? shifted + 3 : shifted - 9;
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month),
            static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1)};
}

bool ReadDigits(std::string_view text, int& value) {
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

std::string TwoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(const CalendarDate& date, std::string* reason) {
    const auto fail = [&](std::string why) {
        if (reason != nullptr) *reason = std::move(why);
        return false;
    };
    if (date.year < kFirstDateYear || date.year > kLastDateYear) {
        return fail("the year must be from " + std::to_string(kFirstDateYear) + " to " +
                    std::to_string(kLastDateYear));
    }
    if (date.month < 1 || date.month > 12) {
        return fail("there is no month " + std::to_string(date.month));
    }
    const int days = DaysInMonth(date.year, date.month);
    if (date.day < 1 || date.day > days) {
        return fail(std::string(kMonthNames[date.month - 1]) + " " + std::to_string(date.year) +
                    " has " + std::to_string(days) + " days");
    }
    return true;
}

std::optional<CalendarDate> ParseDate(std::string_view text, std::string* reason) {
    const std::string quoted = "'" + std::string(text) + "'";
    CalendarDate date;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !ReadDigits(text.substr(0, 4), date.year) || !ReadDigits(text.substr(5, 2), date.month) ||
        !ReadDigits(text.substr(8, 2), date.day)) {
        if (reason != nullptr) *reason = quoted + " is not a date of the form YYYY-MM-DD";
        return std::nullopt;
    }
    std::string why;
    if (!IsValidDate(date, &why)) {
        if (reason != nullptr) *reason = quoted + " is not a date: " + why;
        return std::nullopt;
    }
    return date;
}

std::string FormatDate(const CalendarDate& date) {
    std::string year = std::to_string(date.year);
    year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
    return year + "-" + TwoDigits(date.month) + "-" + TwoDigits(date.day);
}

std::uint32_t DailySeed(const CalendarDate& date) {
    return static_cast<std::uint32_t>(date.year) * 10000u +
           static_cast<std::uint32_t>(date.month) * 100u + static_cast<std::uint32_t>(date.day);
}

std::optional<CalendarDate> AddDays(const CalendarDate& date, long days) {
    constexpr long kFirst = -719162;  // 0001-01-01
    constexpr long kLast = 2932896;   // 9999-12-31
    const long from = DaysFromCivil(date);
    if (days > kLast - from || days < kFirst - from) return std::nullopt;
    return CivilFromDays(from + days);
}

CalendarDate LocalDate(std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void GenerateDailyPuzzle(GameState& state, const Clock& clock, const CalendarDate& date, int stars,
                         PuzzleGenerator* generator) {
    state.Random.seed(DailySeed(date));  // as ResetGame seeds it
    if (stars >= kFewestStars && stars <= kMostStars) {
        GeneratePuzzleWithStars(state, clock, stars, nullptr, generator);
    } else if (generator != nullptr) {
        generator->Generate(state, clock);
    } else {
        GeneratePuzzle(state, clock);
    }
}

}  // namespace tessarim
