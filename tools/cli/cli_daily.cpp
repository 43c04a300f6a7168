/*
 * Takes --daily out of the argument list before the rest is parsed, and settles whether the date
 * was given or comes from the clock.
 */
#include "cli_daily.h"

#include <algorithm>
#include <ctime>

namespace tessarim::cli {

DailyOption TakeDailyOption(std::vector<std::string_view>& args) {
    DailyOption option;
    const auto at = std::find(args.begin(), args.end(), std::string_view("--daily"));
    if (at == args.end()) return option;
    const auto next = at + 1;
    if (next != args.end() && !next->starts_with("-")) {
        // The date is parsed before the erase, which would shift other arguments into its place.
        option.date = ParseDate(*next, &option.error);
        args.erase(at, next + 1);
        return option;
    }
    args.erase(at);
    option.date = LocalDate(std::time(nullptr));
    option.today = true;
    return option;
}

}  // namespace tessarim::cli
