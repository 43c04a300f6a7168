// The player's record per star level, from the journal: what the 記録 dialog and
// `tessarim-cli records` show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/journal.h"

namespace tessarim {

inline constexpr std::size_t kRecentGames = 10;

// A time as minutes and seconds, "m:ss": "0:07", "12:34", "75:00".
std::string MinutesSeconds(std::int64_t seconds);

struct LevelSummary {
    int stars = 0;     // 1..5; 0 for the puzzles the solver could not rate
    int games = 0;     // finished
    int unhelped = 0;  // finished without any help
    // The fastest game without help: a helped game shows what the help did, not the player.
    std::optional<std::int64_t> best;
    // The middle time of all the level's games (of two middle ones, their mean rounded down).
    std::optional<std::int64_t> median;
    std::vector<std::int64_t> recent;  // the times of the last kRecentGames games, oldest first
};

// One summary for each level 1 to 5, in that order, then one for the unrated games if there
// are any.
std::vector<LevelSummary> Summarize(const Journal& journal);

// Whether `record`, finished after the games of `before`, is a new best time for its level:
// a rated game without help, faster than every earlier game of the level without help (the
// first such game is a best too).
bool IsNewBest(const Journal& before, const GameRecord& record);

}  // namespace tessarim
