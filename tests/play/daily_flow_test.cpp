// 今日の問題 in the game flow, and the note that names the day's puzzle while it is on the board.
#include <gtest/gtest.h>

#include <vector>

#include "generator/by_stars.h"
#include "play/daily_note.h"
#include "play/game_flow.h"
#include "play/screen_layout.h"
#include "support/clocks.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

constexpr CalendarDate kDay{2024, 1, 2};

class DailyFlowTest : public ::testing::Test {
  protected:
    DailyFlowTest() { ResetGame(state, 7); }

    // The day's puzzle as the generator makes it on a game of its own.
    GameState Expected(int stars) const {
        GameState made;
        ResetGame(made, 1);
        GenerateDailyPuzzle(made, clock, kDay, stars);
        return made;
    }

    GameState state;
    test::StillClock clock;
    GameFlow flow{state, clock};
    std::vector<Status> paintedNow;
    GameFlow::PaintNow recordPaint = [this](const PixelRect& rect) {
        EXPECT_EQ(rect, layout::kStatusLineRect);
        paintedNow.push_back(state.StatusCode);
    };
};

TEST_F(DailyFlowTest, FromAnyGameItSetsUpTheDaysPuzzleInAuto) {
    state.board = test::BoardFromText(test::kTwoByTwo);
    state.board.at(1, 1).value() = 21;
    state.GamePhase = Phase::Playing;
    state.SetupMode = Setup::Manual;
    const GameState before = state;
    const GameState expected = Expected(0);
    const Outcome outcome = flow.DailyPuzzle(kDay, recordPaint);
    EXPECT_EQ(paintedNow, std::vector<Status>{Status::Generating}) << "shown before it starts";
    EXPECT_EQ(state.board, expected.board);
    EXPECT_EQ(state.TrialCount, expected.TrialCount);
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_EQ(state.SetupMode, Setup::Auto);
    EXPECT_EQ(state.PuzzleReady, Readiness::Ready);
    EXPECT_EQ(state.StatusCode, Status::None);
    ASSERT_EQ(outcome.repaintCount, 1);
    EXPECT_EQ(outcome.repaints[0].kind, RepaintKind::InvalidateAll);

    // One step back is the game as it was, as after 別の問題.
    ASSERT_TRUE(flow.CanUndo());
    flow.Undo();
    EXPECT_EQ(state.board, before.board);
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_EQ(state.SetupMode, Setup::Manual);
    flow.Redo();
    EXPECT_EQ(state.board, expected.board);

    // Play starts from it as from any made puzzle.
    flow.Press(Button::Left, 350, 135, recordPaint);
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_GT(state.EmptyCount, 0);
}

// At a chosen level: the level's puzzle of the day, and the next puzzle (made ahead) follows
// on from the day's random source, as it would have in the foreground.
TEST_F(DailyFlowTest, AtAStarLevelTheNextPuzzleFollowsOnFromTheDay) {
    flow.SetStarLevel(1);
    flow.DailyPuzzle(kDay, recordPaint);
    ASSERT_EQ(state.StatusCode, Status::None);
    GameState expected = Expected(1);
    EXPECT_EQ(state.board, expected.board);
    EXPECT_EQ(StarCount(state.TrialCount), 1);
    EXPECT_TRUE(flow.NextPuzzlePrepared());

    GeneratePuzzleWithStars(expected, clock, 1);
    flow.Press(Button::Left, 350, 85, recordPaint);  // 別の問題
    EXPECT_EQ(state.board, expected.board);
}

TEST(DailyNote, NamesTheDaysCluesWhateverTheDigits) {
    const Board clues = test::BoardFromText(test::kTwoByTwo);
    const DailyNote note = DailyNote::Of(kDay, clues);
    Board played = clues;
    played.at(1, 1).value() = 21;
    played.at(2, 2).value() = 24;
    EXPECT_TRUE(note.Names(played));

    Board otherSum = clues;
    otherSum.at(0, 1).acrossSum() = 4;
    Board otherShape = clues;
    otherShape.at(2, 2).value() = kBlack;
    Board cleared{};
    ClearBoard(cleared);
    for (const Board& other : {otherSum, otherShape, cleared})
        EXPECT_FALSE(note.Names(other));
}

}  // namespace
}  // namespace tessarim
