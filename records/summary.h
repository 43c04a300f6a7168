// The player's record per star level, from the journal: what the 記録 dialog and
// `tessarim-cli records` show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/journal.h"

namespace tessarim {

inline constexpr std::size_t kRecentGames = 10;
// The points of a level's chart, at most twice this: every game while there are fewer, then
// every second one, every fourth, ...
inline constexpr std::size_t kChartPoints = 500;
// Times up to this many seconds are counted in a table, longer ones apart.
inline constexpr std::int64_t kTabledSeconds = 24 * 60 * 60;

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

// A game on the chart: its place among all the games (from 1) and its time.
struct ChartPoint {
    std::size_t game = 0;
    std::int64_t seconds = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// The summary of a journal, built one record at a time as it is read, so that a journal of
// millions of games is never held: per level the counts, the best, the times by how often
// each came (for the median), the last ten and the chart's points.
class RecordsSummary {
  public:
    void Add(const GameRecord& game);

    std::size_t Games() const { return games_; }
    // One summary for each level 1 to 5, in that order, then one for the unrated games if
    // there are any.
    std::vector<LevelSummary> Levels() const;
    // The chart's points of a level (0 for the unrated games), oldest first.
    const std::vector<ChartPoint>& Points(int stars) const;
    // Whether `record`, finished after the games added so far, is a new best time for its
    // level: a rated game without help, faster than every earlier game of the level without
    // help (the first such game is a best too).
    bool IsNewBest(const GameRecord& record) const;

  private:
    struct Level {
        int games = 0;
        int unhelped = 0;
        std::optional<std::int64_t> best;
        // How many games took each time: by the second within a day, beyond it by a map.
        std::vector<int> shortTimes;
        std::map<std::int64_t, int> longTimes;
        std::deque<std::int64_t> recent;
        std::vector<ChartPoint> points;
        std::size_t stride = 1;  // every stride-th game of the level is a point
    };
    static std::size_t Index(int stars);

    std::array<Level, 6> levels_;  // 1..5 at 0..4, unrated at 5
    std::size_t games_ = 0;
};

// The summary of the records of `journal`, as RecordsSummary::Levels gives it.
std::vector<LevelSummary> Summarize(const Journal& journal);

// Whether `record`, finished after the games of `before`, is a new best time for its level.
bool IsNewBest(const Journal& before, const GameRecord& record);

}  // namespace tessarim
