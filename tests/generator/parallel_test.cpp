// The generator with worker threads against the plain sequential generator: every field of
// the state after each generation must be the same, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "generator/generator.h"
#include "support/sweep.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace tessarim {
namespace {

class StillClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override { return 0; }
};

template <class T>
bool SameBytes(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
// A board's size and its cells, byte for byte.
bool SameBytes(const Board& a, const Board& b) {
    return a == b;
}

// The name of the first field in which the two states differ, or "" when none does.
std::string FirstDifference(const GameState& a, const GameState& b) {
#define TESSARIM_FIELD(name) \
    if (!SameBytes(a.name, b.name)) return #name
    TESSARIM_FIELD(board);
    TESSARIM_FIELD(GamePhase);
    TESSARIM_FIELD(StatusCode);
    TESSARIM_FIELD(SelectedValue);
    TESSARIM_FIELD(SetupMode);
    TESSARIM_FIELD(SoundMuted);
    TESSARIM_FIELD(PuzzleReady);
    TESSARIM_FIELD(EmptyCount);
    TESSARIM_FIELD(TrialCount);
    TESSARIM_FIELD(CombinationMask);
    TESSARIM_FIELD(UnplacedCount);
    TESSARIM_FIELD(ChangeFlag);
    TESSARIM_FIELD(ContradictionFlag);
    TESSARIM_FIELD(Snapshot);
    TESSARIM_FIELD(SnapshotUnplacedCount);
    TESSARIM_FIELD(SolutionBoard);
    TESSARIM_FIELD(VariantBoard);
    TESSARIM_FIELD(BestState);
    TESSARIM_FIELD(GeneratedShape);
    TESSARIM_FIELD(GeneratorSolveCount);
    TESSARIM_FIELD(GeneratorFillCount);
    TESSARIM_FIELD(GeneratorRevisionCount);
    TESSARIM_FIELD(GeneratorCellTryCount);
#undef TESSARIM_FIELD
    if (a.Random != b.Random) return "Random";
    return "";
}

// The state's size, so that a new field cannot be left out of the comparison unnoticed.
static_assert(sizeof(GameState) == 11920 || sizeof(void*) != 8,
              "a field was added to GameState: compare it in FirstDifference");

GameState Generated(PuzzleGenerator& generator, std::uint32_t seed) {
    GameState state;
    ResetGame(state, seed);
    const StillClock clock;
    generator.Generate(state, clock);
    return state;
}

// Two hundred seeds in chunks that the test runner spreads; each thread count keeps one
// generator for all its seeds, as the game and the statistics do.
class ThreadCounts : public ::testing::TestWithParam<int> {};

TEST_P(ThreadCounts, LeaveEveryFieldAsOneThreadDoes) {
    constexpr std::uint32_t kSeedsPerChunk = 25;
    const auto first = 5000 + static_cast<std::uint32_t>(GetParam()) * kSeedsPerChunk;
    PuzzleGenerator one(1);
    PuzzleGenerator two(2);
    PuzzleGenerator four(4);
    PuzzleGenerator eight(8);
    int revised = 0, singleCell = 0;
    // The slice: the first ten, which take both stages and a second fill.
    const std::uint32_t seeds = test::SweepSize(kSeedsPerChunk, 10u);
    for (std::uint32_t seed = first; seed < first + seeds; ++seed) {
        const GameState expected = Generated(one, seed);
        revised += expected.GeneratorRevisionCount > 0 ? 1 : 0;
        singleCell += expected.GeneratorCellTryCount > 0 ? 1 : 0;
        for (PuzzleGenerator* generator : {&two, &four, &eight}) {
            EXPECT_EQ(FirstDifference(Generated(*generator, seed), expected), "")
                << "seed " << seed << ", " << generator->threads() << " threads";
        }
    }
    // The seeds must reach both stages that are solved ahead.
    EXPECT_GT(revised, 0);
    EXPECT_GT(singleCell, 0);
}

INSTANTIATE_TEST_SUITE_P(Generator, ThreadCounts, ::testing::Range(0, 8));

// A caller's random source cannot be copied, so its line revisions run in turn; the
// single-cell tries are still solved ahead.
class CountingSource final : public RandomSource {
  public:
    explicit CountingSource(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Next() override {
        ++draws;
        return static_cast<std::uint32_t>(engine_());
    }
    int draws = 0;

  private:
    std::mt19937 engine_;
};

TEST(Generator, ThreadsLeaveACallersSourceAsOneThreadDoes) {
    PuzzleGenerator one(1);
    PuzzleGenerator eight(8);
    // The slice: ten seeds, each of which takes both stages.
    for (std::uint32_t seed = 1; seed <= test::SweepSize(30u, 10u); ++seed) {
        GameState a, b;
        ResetGame(a, 1);
        ResetGame(b, 1);
        CountingSource sourceA(seed), sourceB(seed);
        const StillClock clock;
        one.Generate(a, clock, sourceA);
        eight.Generate(b, clock, sourceB);
        EXPECT_EQ(FirstDifference(b, a), "") << "seed " << seed;
        EXPECT_EQ(sourceB.draws, sourceA.draws) << "seed " << seed;
    }
}

#if defined(__linux__)
// The default thread count follows the cores the process may use, not the machine's: on one
// core it is the plain sequential run.
TEST(Generator, DefaultThreadsFollowTheCoresTheProcessMayUse) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int onOne = DefaultGeneratorThreads();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(onOne, 1);
    EXPECT_EQ(DefaultGeneratorThreads(), std::min(CPU_COUNT(&before), 8));
}
#endif

}  // namespace
}  // namespace tessarim
