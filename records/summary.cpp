#include "records/summary.h"

#include <algorithm>

namespace tessarim {

std::string MinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::vector<LevelSummary> Summarize(const Journal& journal) {
    std::vector<LevelSummary> levels(6);
    std::vector<std::vector<std::int64_t>> times(6);
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i].stars = static_cast<int>((i + 1) % 6);  // 1..5, then 0
    for (const GameRecord& game : journal.games) {
        const std::size_t at = game.stars >= 1 && game.stars <= 5
                                   ? static_cast<std::size_t>(game.stars - 1)
                                   : levels.size() - 1;
        LevelSummary& level = levels[at];
        ++level.games;
        times[at].push_back(game.seconds);
        if (game.helped) continue;
        ++level.unhelped;
        level.best = std::min(level.best.value_or(game.seconds), game.seconds);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::vector<std::int64_t>& all = times[i];
        if (all.empty()) continue;
        const std::size_t recent = std::min(all.size(), kRecentGames);
        levels[i].recent.assign(all.end() - static_cast<std::ptrdiff_t>(recent), all.end());
        std::sort(all.begin(), all.end());
        const std::size_t middle = all.size() / 2;
        levels[i].median = all.size() % 2 == 1 ? all[middle] : (all[middle - 1] + all[middle]) / 2;
    }
    if (levels.back().games == 0) levels.pop_back();
    return levels;
}

bool IsNewBest(const Journal& before, const GameRecord& record) {
    if (record.helped || record.stars < 1 || record.stars > 5) return false;
    return std::none_of(before.games.begin(), before.games.end(), [&](const GameRecord& game) {
        return game.stars == record.stars && !game.helped && game.seconds <= record.seconds;
    });
}

}  // namespace tessarim
