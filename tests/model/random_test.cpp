// The random source is pinned: a seed must name the same puzzle on every machine.
#include <gtest/gtest.h>

#include "model/game_state.h"

namespace tessarim {
namespace {

TEST(RandomSource, IsTheMersenneTwisterSeededByResetGame) {
    GameState state;
    ResetGame(state, 5489);  // the engine's documented default seed
    const std::uint32_t first[] = {3499211612u, 581869302u, 3890346734u, 3586334585u};
    for (std::uint32_t expected : first)
        EXPECT_EQ(state.Random(), expected);
    state.Random.discard(10000 - 5);
    EXPECT_EQ(state.Random(), 4123659995u);  // the 10000th draw named by the C++ standard
}

TEST(RandomSource, ResetGameReseeds) {
    GameState state;
    ResetGame(state, 7);
    const auto first = state.Random();
    state.Random();
    ResetGame(state, 7);
    EXPECT_EQ(state.Random(), first);
}

}  // namespace
}  // namespace tessarim
