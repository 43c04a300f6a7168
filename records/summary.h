// The player's record per board size and star level, from the journal: what the 記録 dialog and
// `tessarim-cli records` show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

// A board's field, white cells across and down.
struct BoardSize {
    int width = kClassicField;
    int height = kClassicField;
    bool classic() const { return width == kClassicField && height == kClassicField; }
    friend auto operator<=>(const BoardSize&, const BoardSize&) = default;
};

inline BoardSize SizeOf(const GameRecord& record) {
    return {record.width, record.height};
}

// "9x9", "15x15", as the journal and --size write a size.
std::string SizeText(BoardSize size);

// The summary of a journal, built one record at a time as it is read, so that a journal of
// millions of games is never held: per board size and level the counts, the best, the times
// by how often each came (for the median), the last ten and the chart's points. Each size is
// a record of its own: a time on a larger board says nothing of one on the classic board.
class RecordsSummary {
  public:
    void Add(const GameRecord& game);

    std::size_t Games() const { return games_; }
    // The games of one size.
    std::size_t Games(BoardSize size) const;
    // The sizes that have games, the classic 9 x 9 first, then the others from the fewest
    // cells up (the narrower first among the same count); only the classic when there are no
    // games at all.
    std::vector<BoardSize> Sizes() const;
    // One summary for each level 1 to 5, in that order, then one for the unrated games if
    // there are any: of the classic board, or of `size`.
    std::vector<LevelSummary> Levels() const { return Levels(BoardSize{}); }
    std::vector<LevelSummary> Levels(BoardSize size) const;
    // The chart's points of a level (0 for the unrated games), oldest first, each at its
    // place among the games of its size.
    const std::vector<ChartPoint>& Points(int stars) const { return Points(BoardSize{}, stars); }
    const std::vector<ChartPoint>& Points(BoardSize size, int stars) const;
    // Whether `record`, finished after the games added so far, is a new best time for its
    // size and level: a rated game without help, faster than every earlier game of the size
    // and level without help (the first such game is a best too).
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
    struct Sized {
        std::array<Level, 6> levels;  // 1..5 at 0..4, unrated at 5
        std::size_t games = 0;
    };
    const Sized* Find(BoardSize size) const;

    // In the order they first came; a journal holds a few sizes, in long stretches of one.
    std::vector<std::pair<BoardSize, Sized>> sizes_;
    std::size_t last_ = 0;  // the place in sizes_ of the last game's size
    std::size_t games_ = 0;
};

// The summary of the classic board's records of `journal`, as RecordsSummary::Levels gives it.
std::vector<LevelSummary> Summarize(const Journal& journal);

// Whether `record`, finished after the games of `before`, is a new best time for its size
// and level.
bool IsNewBest(const Journal& before, const GameRecord& record);

}  // namespace tessarim
