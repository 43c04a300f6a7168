// Puzzles of another size than the classic, made on the preparer's worker: each is the puzzle
// a direct generation makes from that state, and a flow that makes them in the background
// waits for one without changing the game, then applies its move as any other.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "generator/by_stars.h"
#include "generator/generator.h"
#include "play/game_flow.h"
#include "support/clocks.h"

namespace tessarim {
namespace {

// What a generation leaves, field by field.
void ExpectSameGeneration(const GameState& made, const GameState& reference) {
    EXPECT_EQ(made.board, reference.board);
    EXPECT_EQ(made.TrialCount, reference.TrialCount);
    EXPECT_EQ(made.StatusCode, reference.StatusCode);
    EXPECT_EQ(made.Random, reference.Random);
    EXPECT_EQ(made.GeneratedShape, reference.GeneratedShape);
    EXPECT_EQ(made.GeneratorSolveCount, reference.GeneratorSolveCount);
    EXPECT_EQ(made.SolutionBoard, reference.SolutionBoard);
    EXPECT_EQ(made.BestState, reference.BestState);
}

// The foreground's puzzle from `state` at `stars` (0: the generator's first).
GameState Direct(GameState state, int stars) {
    const test::StillClock clock;
    if (stars == 0) {
        PuzzleGenerator(1).Generate(state, clock);
    } else {
        GeneratePuzzleWithStars(state, clock, stars);
    }
    if (state.StatusCode != Status::TryAgain) state.StatusCode = Status::None;
    return state;
}

class PuzzleWaitTest : public ::testing::Test {
  protected:
    PuzzleWaitTest() {
        ResetGame(state, 11);
        flow.SetPuzzlesInBackground(true);
    }
    ~PuzzleWaitTest() override { gate->Open(); }  // a worker left waiting finishes on its own

    // Bounded by minutes, never by the speed of the machine.
    void AwaitPuzzle() {
        for (int i = 0; i < 300'000 && !flow.WaitingPuzzleReady(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(flow.WaitingPuzzleReady());
    }

    GameState state;
    test::StillClock clock;
    std::shared_ptr<test::GateClock> gate = std::make_shared<test::GateClock>();
    GameFlow flow{state, clock, gate};
};

TEST_F(PuzzleWaitTest, ASizedPuzzleAndTheNextOneMadeAheadAreTheDirectGenerations) {
    struct Case {
        int stars, width, height;
    };
    for (const Case c : {Case{0, 12, 12}, Case{2, 7, 10}, Case{0, 13, 5}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " stars " << c.stars);
        ResetGame(state, 11 + static_cast<std::uint32_t>(c.width));
        flow.SetStarLevel(c.stars);
        GameState reference = state;
        ClearBoard(reference.board, c.width, c.height);
        reference = Direct(reference, c.stars);

        gate->Shut();
        const Board before = state.board;
        flow.ChooseBoardSize(c.width, c.height, nullptr);
        ASSERT_TRUE(flow.Waiting());
        // Nothing changes while the worker is at it, and the move cannot be finished early.
        EXPECT_EQ(state.board, before);
        EXPECT_FALSE(flow.WaitingPuzzleReady());
        EXPECT_EQ(flow.FinishWaiting().repaintCount, 0);
        EXPECT_TRUE(flow.Waiting());
        gate->Open();
        AwaitPuzzle();
        EXPECT_TRUE(flow.FinishWaiting().RepaintsAll());
        EXPECT_FALSE(flow.Waiting());
        EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
        ExpectSameGeneration(state, reference);

        // Played, then 別の問題: the board is cleared first, and the puzzle made ahead is the
        // one the foreground would have made then.
        ASSERT_TRUE(flow.NextPuzzlePrepared());
        flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
        ASSERT_EQ(state.GamePhase, Phase::Playing);
        ClearBoard(reference);
        reference = Direct(reference, c.stars);
        flow.Apply(Move::Of(MoveKind::NewPuzzle), nullptr);
        if (flow.Waiting()) {  // still being made: it shows once it is
            AwaitPuzzle();
            flow.FinishWaiting();
        }
        EXPECT_EQ(state.GamePhase, Phase::Setup);
        ExpectSameGeneration(state, reference);
    }
}

TEST_F(PuzzleWaitTest, AnotherSizeOrModeChosenDuringTheWaitReplacesIt) {
    const GameState start = state;
    gate->Shut();
    flow.ChooseBoardSize(16, 16, nullptr);
    ASSERT_TRUE(flow.Waiting());
    flow.ChooseBoardSize(8, 11, nullptr);
    ASSERT_TRUE(flow.Waiting());
    EXPECT_TRUE(state.board.IsClassic());
    gate->Open();
    AwaitPuzzle();
    flow.FinishWaiting();
    EXPECT_EQ(state.board.width(), 8);
    EXPECT_EQ(state.board.height(), 11);
    GameState reference = start;
    ClearBoard(reference.board, 8, 11);
    ExpectSameGeneration(state, Direct(reference, 0));

    // Manual chosen meanwhile: the wait ends, the board stays, and nothing comes after.
    gate->Shut();
    const Board before = state.board;
    flow.ChooseBoardSize(12, 12, nullptr);
    ASSERT_TRUE(flow.Waiting());
    flow.SetupManual();
    EXPECT_FALSE(flow.Waiting());
    EXPECT_EQ(state.SetupMode, Setup::Manual);
    gate->Open();
    EXPECT_EQ(flow.FinishWaiting().repaintCount, 0);
    EXPECT_EQ(state.board, before);
}

TEST_F(PuzzleWaitTest, ANewPuzzleWaitedForIsOneStepBackToTheGame) {
    flow.SetPuzzlesInBackground(false);  // the first one made in place
    flow.ChooseBoardSize(10, 10, nullptr);
    ASSERT_EQ(state.PuzzleReady, Readiness::Ready);
    flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
    const GameState before = state;
    // Another level: the next puzzle is made afresh, held at the gate.
    gate->Shut();
    flow.SetStarLevel(2);
    flow.SetPuzzlesInBackground(true);
    flow.Apply(Move::Of(MoveKind::NewPuzzle), nullptr);
    ASSERT_TRUE(flow.Waiting());
    EXPECT_EQ(state.board, before.board);
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_FALSE(flow.CanUndo());
    gate->Open();
    AwaitPuzzle();
    flow.FinishWaiting();
    GameState reference = before;
    ClearBoard(reference);
    ExpectSameGeneration(state, Direct(reference, 2));
    ASSERT_TRUE(flow.CanUndo());
    flow.Undo();
    EXPECT_EQ(state.board, before.board);
    EXPECT_EQ(state.GamePhase, Phase::Playing);
}

}  // namespace
}  // namespace tessarim
