// Measures the generator over a run of seeds: how long a puzzle takes, how hard they come
// out, how often it gives up.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace tessarim::cli {

struct StatsOptions {
    int count = 100;
    std::uint32_t firstSeed = 1;
    int width = 9;  // the field's size, the classic 9 x 9 by default
    int height = 9;
    std::optional<int> shape;
    std::optional<int> stars;  // each seed makes puzzles until one has these stars
    int jobs = 1;              // puzzles made at once
    int threads = 1;           // threads inside one generation
    bool progress = false;     // a progress line on the error stream
};

void RunStats(const StatsOptions& options, std::ostream& out, std::ostream& progress);

}  // namespace tessarim::cli
