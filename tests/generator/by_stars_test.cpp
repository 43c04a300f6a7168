#include "generator/by_stars.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "generator/generator.h"
#include "model/status_text.h"
#include "support/clocks.h"
#include "support/sweep.h"

namespace tessarim {
namespace {

using test::StillClock;

TEST(ByStars, StarCountFollowsTheDifficultyDisplay) {
    const int expected[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5};
    for (std::int16_t trials = 0; trials < 14; ++trials) {
        EXPECT_EQ(StarCount(trials), expected[trials]) << trials;
    }
    EXPECT_EQ(StarCount(400), 5);
}

// A clock that never moves: the generator's time limit, the one thing in a generation that
// depends on the machine's speed rather than on the random source, never comes.
// A clock that stands still and sets a stop flag the first time it is read, that is, while
// the first generation runs.
class StoppingClock final : public Clock {
  public:
    explicit StoppingClock(std::atomic<bool>& stop) : stop_(stop) {}
    std::int64_t Milliseconds() const override {
        stop_ = true;
        return 0;
    }

  private:
    std::atomic<bool>& stop_;
};

TEST(ByStars, DeliversTheFirstPuzzleOfTheStarsInTheRow) {
    const StillClock clock;
    for (int stars = kFewestStars; stars <= kMostStars; ++stars) {
        SCOPED_TRACE(stars);
        GameState state;
        ResetGame(state, 1234);
        const ByStarsResult result = GeneratePuzzleWithStars(state, clock, stars);
        ASSERT_TRUE(result.delivered);
        EXPECT_EQ(StarCount(state.TrialCount), stars);
        EXPECT_EQ(state.StatusCode, Status::Contradiction);  // as GeneratePuzzle's success

        // The same row by hand: the generations before it had other stars.
        GameState byHand;
        ResetGame(byHand, 1234);
        long solves = 0;
        for (int g = 1; g <= result.generations; ++g) {
            GeneratePuzzle(byHand, clock);
            solves += byHand.GeneratorSolveCount;
            const bool last = g == result.generations;
            if (byHand.StatusCode != Status::TryAgain) {
                EXPECT_EQ(StarCount(byHand.TrialCount) == stars, last) << g;
            }
        }
        EXPECT_EQ(byHand.board, state.board);
        EXPECT_EQ(solves, result.solves);
        EXPECT_TRUE(byHand.Random == state.Random);
    }
}

TEST(ByStars, StopsBetweenGenerations) {
    GameState state;
    ResetGame(state, 5);
    const GameState before = state;
    std::atomic<bool> stop{true};
    const SteadyClock clock;
    const ByStarsResult none = GeneratePuzzleWithStars(state, clock, 3, &stop);
    EXPECT_FALSE(none.delivered);
    EXPECT_EQ(none.generations, 0);
    EXPECT_EQ(state.board, before.board);
    EXPECT_TRUE(state.Random == before.Random);

    // Raised during the first generation: that one still ends, no second one starts. Five
    // stars from seed 5 takes more than one generation.
    stop = false;
    const StoppingClock stopping(stop);
    GameState again;
    ResetGame(again, 5);
    const ByStarsResult one = GeneratePuzzleWithStars(again, stopping, 5, &stop);
    EXPECT_EQ(one.generations, 1);
    EXPECT_EQ(one.delivered, StarCount(again.TrialCount) == 5);

    EXPECT_FALSE(GeneratePuzzleWithStars(again, clock, 0).delivered);
    EXPECT_FALSE(GeneratePuzzleWithStars(again, clock, 6).delivered);
}

// What the window does: the next puzzle of the level is prepared on a worker thread from a
// copy of the state while the player plays. It must be the very puzzle the foreground
// would have made from the same state, and leave the random source where the foreground
// would. Every case runs at once, each preparation beside its foreground generation, so
// anything the generations shared would show.
TEST(ByStars, PreparedOnAWorkerThreadEqualsTheForeground) {
    struct Case {
        int stars = 0;
        GameState foreground;
        GameState prepared;
        ByStarsResult here;
        ByStarsResult background;
    };
    // More seeds where a delivery is quick: the high levels take many generations each. The
    // slice is the last seed of each level, a quick one: still ten generations at once.
    const std::uint32_t seeds[] = {0, 12, 12, 8, 4, 4};
    std::vector<std::unique_ptr<Case>> cases;
    for (int stars = kFewestStars; stars <= kMostStars; ++stars) {
        for (std::uint32_t seed = test::SweepSize(1u, seeds[stars]); seed <= seeds[stars]; ++seed) {
            auto c = std::make_unique<Case>();
            c->stars = stars;
            ResetGame(c->foreground, seed * 1000 + static_cast<std::uint32_t>(stars));
            c->prepared = c->foreground;
            cases.push_back(std::move(c));
        }
    }
    const StillClock clock;
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (auto& c : cases) {
        Case& one = *c;
        threads.emplace_back([&] {
            one.background = GeneratePuzzleWithStars(one.prepared, clock, one.stars, &stop);
        });
        threads.emplace_back(
            [&] { one.here = GeneratePuzzleWithStars(one.foreground, clock, one.stars); });
    }
    for (std::thread& t : threads)
        t.join();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stars " << c->stars);
        ASSERT_TRUE(c->here.delivered);
        ASSERT_TRUE(c->background.delivered);
        EXPECT_EQ(c->background.generations, c->here.generations);
        EXPECT_EQ(c->prepared.board, c->foreground.board);
        EXPECT_EQ(c->prepared.TrialCount, c->foreground.TrialCount);
        EXPECT_EQ(StarCount(c->prepared.TrialCount), c->stars);
        EXPECT_EQ(c->prepared.StatusCode, c->foreground.StatusCode);
        EXPECT_TRUE(c->prepared.Random == c->foreground.Random);
    }
    EXPECT_EQ(cases.size(), test::SweepSize(40u, 5u));
}

}  // namespace
}  // namespace tessarim
