// The baseline of `tessarim-cli stats --count 1000 --seed 1`, seed by seed: the shape, how
// the generation ended, its TrialCount and how many solves it ran. A change that is only
// meant to make the generator faster must leave every line as it is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "support/clocks.h"
#include "support/test_data.h"

namespace tessarim {
namespace {

using test::StillClock;

constexpr std::uint32_t kFirstSeed = 1;
constexpr int kSeedCount = 1000;
// Chunks of seeds as separate test cases, so that the test runner spreads them over its jobs.
constexpr int kChunkCount = 20;
constexpr int kSeedsPerChunk = kSeedCount / kChunkCount;
static_assert(kSeedsPerChunk * kChunkCount == kSeedCount);

// Time never passes, so no generation ends by the clock: the lines do not depend on the
// machine's speed (the slowest of these seeds takes a few seconds, far below the limit).
std::filesystem::path BaselinePath() {
    return test::TestData("generator/data/stats-seed-1-count-1000.txt");
}

// "seed shape status trials solves", as the generator leaves them.
std::string BaselineLine(std::uint32_t seed) {
    GameState state;
    ResetGame(state, seed);
    const StillClock clock;
    GeneratePuzzle(state, clock);
    std::ostringstream line;
    line << seed << ' ' << state.GeneratedShape << ' ' << static_cast<int>(state.StatusCode) << ' '
         << state.TrialCount << ' ' << state.GeneratorSolveCount;
    return line.str();
}

// The data lines of the baseline file, comments left out.
std::vector<std::string> ReadBaseline() {
    std::vector<std::string> lines;
    std::ifstream in(BaselinePath());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() != '#') lines.push_back(line);
    }
    return lines;
}

class StatsBaseline : public ::testing::TestWithParam<int> {};

TEST_P(StatsBaseline, EverySeedGeneratesAsPinned) {
    if (test::UpdatingGolden()) {
        // The whole file is written by one case, so that no two processes write it at once.
        if (GetParam() != 0) GTEST_SKIP() << "the first chunk writes the baseline";
        std::ofstream out(BaselinePath(), std::ios::binary | std::ios::trunc);
        out << "# tessarim-cli stats --count 1000 --seed 1, per seed: seed shape status trials "
               "solves\n";
        for (int i = 0; i < kSeedCount; ++i)
            out << BaselineLine(kFirstSeed + static_cast<std::uint32_t>(i)) << '\n';
        return;
    }
    const std::vector<std::string> baseline = ReadBaseline();
    ASSERT_EQ(baseline.size(), static_cast<std::size_t>(kSeedCount)) << BaselinePath().string();
    for (int i = GetParam() * kSeedsPerChunk; i < (GetParam() + 1) * kSeedsPerChunk; ++i) {
        EXPECT_EQ(BaselineLine(kFirstSeed + static_cast<std::uint32_t>(i)),
                  baseline[static_cast<std::size_t>(i)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Generator, StatsBaseline, ::testing::Range(0, kChunkCount));

}  // namespace
}  // namespace tessarim
