// The hints over puzzles of four and five stars, followed to the end: every step right, and
// how often only a trial was left. The share is printed, not asserted: it measures the rules.
#include "hint_walk.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "generator/by_stars.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/clocks.h"
#include "support/sweep.h"

namespace tessarim {
namespace {

struct Share {
    int hints = 0;
    int trials = 0;
    std::array<int, kHintRuleCount> byRule{};
};

Share WalkStarPuzzles(int stars, std::uint32_t firstSeed, std::uint32_t lastSeed) {
    const test::StillClock clock;  // the same puzzles on any machine
    Share share;
    for (std::uint32_t seed = firstSeed; seed <= lastSeed; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(stars) + " stars");
        GameState state;
        ResetGame(state, seed);
        EXPECT_TRUE(GeneratePuzzleWithStars(state, clock, stars).delivered);
        state.StatusCode = Status::None;
        Board answer{};
        EXPECT_EQ(test::CountSolutions(state.board, 2, &answer), 1);
        const test::HintWalk walk = test::WalkByHints(state, answer);
        EXPECT_TRUE(walk.finished);
        share.hints += walk.hints;
        share.trials += walk.Count(HintRule::Trial);
        for (int r = 0; r < kHintRuleCount; ++r)
            share.byRule[static_cast<std::size_t>(r)] += walk.byRule[static_cast<std::size_t>(r)];
    }
    std::printf("%d stars, seeds %u to %u: %d trial hints of %d (%.1f%%)\n", stars, firstSeed,
                lastSeed, share.trials, share.hints,
                share.hints > 0 ? 100.0 * share.trials / share.hints : 0.0);
    for (int r = 0; r < kHintRuleCount; ++r) {
        const int count = share.byRule[static_cast<std::size_t>(r)];
        if (count > 0)
            std::printf("  %s %d\n", HintRuleName(static_cast<HintRule>(r)).data(), count);
    }
    return share;
}

// Seeds 1 to 20, the measure; the sanitizers walk the first two.
TEST(HintWalk, FiveStarPuzzlesEndRight) {
    EXPECT_GT(WalkStarPuzzles(5, 1, test::SweepSize(20u, 2u)).hints, 0);
}

TEST(HintWalk, FourStarPuzzlesEndRight) {
    EXPECT_GT(WalkStarPuzzles(4, 1, test::SweepSize(20u, 2u)).hints, 0);
}

}  // namespace
}  // namespace tessarim
