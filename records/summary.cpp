#include "records/summary.h"

#include <algorithm>
#include <tuple>

namespace tessarim {

std::string MinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::size_t RecordsSummary::Index(int stars) {
    return stars >= 1 && stars <= 5 ? static_cast<std::size_t>(stars - 1) : 5;
}

std::string SizeText(BoardSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

void RecordsSummary::Add(const GameRecord& game) {
    ++games_;
    const BoardSize size = SizeOf(game);
    if (last_ >= sizes_.size() || sizes_[last_].first != size) {
        last_ = 0;
        while (last_ < sizes_.size() && sizes_[last_].first != size)
            ++last_;
        if (last_ == sizes_.size()) sizes_.emplace_back(size, Sized{});
    }
    Sized& sized = sizes_[last_].second;
    ++sized.games;
    Level& level = sized.levels[Index(game.stars)];
    // The level's n-th game (from 0) is a point when n is a whole number of strides.
    if (static_cast<std::size_t>(level.games) % level.stride == 0) {
        level.points.push_back({sized.games, game.seconds});
        if (level.points.size() >= 2 * kChartPoints) {
            // Every other point goes, those of an odd number of strides: the rest are the
            // points of twice the stride.
            std::size_t kept = 0;
            for (std::size_t i = 0; i < level.points.size(); i += 2)
                level.points[kept++] = level.points[i];
            level.points.resize(kept);
            level.stride *= 2;
        }
    }
    ++level.games;
    if (game.seconds >= 0 && game.seconds < kTabledSeconds) {
        const auto at = static_cast<std::size_t>(game.seconds);
        if (level.shortTimes.size() <= at) level.shortTimes.resize(at + 1);
        ++level.shortTimes[at];
    } else {
        ++level.longTimes[game.seconds];
    }
    level.recent.push_back(game.seconds);
    if (level.recent.size() > kRecentGames) level.recent.pop_front();
    if (game.helped) return;
    ++level.unhelped;
    level.best = std::min(level.best.value_or(game.seconds), game.seconds);
}

const RecordsSummary::Sized* RecordsSummary::Find(BoardSize size) const {
    for (const auto& [each, sized] : sizes_) {
        if (each == size) return &sized;
    }
    return nullptr;
}

std::size_t RecordsSummary::Games(BoardSize size) const {
    const Sized* sized = Find(size);
    return sized == nullptr ? 0 : sized->games;
}

std::vector<BoardSize> RecordsSummary::Sizes() const {
    std::vector<BoardSize> sizes;
    for (const auto& [size, sized] : sizes_) {
        if (sized.games > 0) sizes.push_back(size);
    }
    std::sort(sizes.begin(), sizes.end(), [](BoardSize a, BoardSize b) {
        const auto key = [](BoardSize s) {
            return std::tuple(!s.classic(), s.width * s.height, s.width, s.height);
        };
        return key(a) < key(b);
    });
    if (sizes.empty()) sizes.push_back(BoardSize{});
    return sizes;
}

std::vector<LevelSummary> RecordsSummary::Levels(BoardSize size) const {
    static const Sized kNone{};
    const Sized& sized = Find(size) != nullptr ? *Find(size) : kNone;
    std::vector<LevelSummary> levels(6);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& from = sized.levels[i];
        LevelSummary& level = levels[i];
        level.stars = static_cast<int>((i + 1) % 6);  // 1..5, then 0
        level.games = from.games;
        level.unhelped = from.unhelped;
        level.best = from.best;
        level.recent.assign(from.recent.begin(), from.recent.end());
        if (from.games == 0) continue;
        // The time of the game at `place` in the sorted order, counted from 0.
        const auto nth = [&from](int place) {
            for (std::size_t seconds = 0; seconds < from.shortTimes.size(); ++seconds) {
                if (place < from.shortTimes[seconds]) return static_cast<std::int64_t>(seconds);
                place -= from.shortTimes[seconds];
            }
            for (const auto& [seconds, count] : from.longTimes) {
                if (place < count) return seconds;
                place -= count;
            }
            return std::int64_t{0};  // unreachable: place < games
        };
        const int middle = from.games / 2;
        level.median = from.games % 2 == 1 ? nth(middle) : (nth(middle - 1) + nth(middle)) / 2;
    }
    if (levels.back().games == 0) levels.pop_back();
    return levels;
}

const std::vector<ChartPoint>& RecordsSummary::Points(BoardSize size, int stars) const {
    static const std::vector<ChartPoint> kNone;
    const Sized* sized = Find(size);
    return sized == nullptr ? kNone : sized->levels[Index(stars)].points;
}

bool RecordsSummary::IsNewBest(const GameRecord& record) const {
    if (record.helped || record.stars < 1 || record.stars > 5) return false;
    const Sized* sized = Find(SizeOf(record));
    if (sized == nullptr) return true;
    const std::optional<std::int64_t>& best = sized->levels[Index(record.stars)].best;
    return !best || record.seconds < *best;
}

std::vector<LevelSummary> Summarize(const Journal& journal) {
    RecordsSummary summary;
    for (const GameRecord& game : journal.games)
        summary.Add(game);
    return summary.Levels();
}

bool IsNewBest(const Journal& before, const GameRecord& record) {
    RecordsSummary summary;
    for (const GameRecord& game : before.games)
        summary.Add(game);
    return summary.IsNewBest(record);
}

}  // namespace tessarim
