// The puzzle of the day on the command line: `new --daily [DATE]`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/daily.h"

namespace tessarim::cli {

struct DailyOption {
    std::optional<CalendarDate> date;  // none: no --daily
    bool today = false;                // the date is the clock's, not given
    std::string error;                 // a date that was given but is none
};

// Takes "--daily" and the date after it, when the next argument is not an option, out of
// `args`; without a date it is today's, in the local time zone.
DailyOption TakeDailyOption(std::vector<std::string_view>& args);

}  // namespace tessarim::cli
