// The play clock and the help mark, on a time source the test moves on.
#include "play/play_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "play/record_keeper.h"
#include "support/clocks.h"

namespace tessarim {
namespace {

using test::ManualClock;

TEST(PlayClock, RunsFromTheStartPausesWhileInactiveAndHoldsAtTheEnd) {
    ManualClock time;
    PlayClock clock(time);
    time.Advance(4000);
    EXPECT_EQ(clock.Milliseconds(), 0);  // not started
    EXPECT_FALSE(clock.Running());

    clock.Start();
    time.Advance(5000);
    EXPECT_EQ(clock.Milliseconds(), 5000);
    EXPECT_TRUE(clock.Running());
    EXPECT_FALSE(clock.Paused());

    clock.SetActive(false);
    time.Advance(60'000);
    EXPECT_EQ(clock.Milliseconds(), 5000);
    EXPECT_TRUE(clock.Paused());
    clock.SetActive(false);  // told twice: still the same pause
    time.Advance(1000);
    clock.SetActive(true);
    time.Advance(2500);
    EXPECT_EQ(clock.Milliseconds(), 7500);
    EXPECT_FALSE(clock.Paused());

    clock.Stop();
    time.Advance(9000);
    EXPECT_EQ(clock.Milliseconds(), 7500);
    EXPECT_FALSE(clock.Running());
    clock.SetActive(false);  // a stopped clock is not paused
    EXPECT_FALSE(clock.Paused());
    clock.SetActive(true);
    EXPECT_EQ(clock.Milliseconds(), 7500);

    clock.Reset();
    EXPECT_EQ(clock.Milliseconds(), 0);
    clock.Start();
    time.Advance(1200);
    EXPECT_EQ(clock.Milliseconds(), 1200);  // play again: from 0
}

TEST(PlayClock, StartedInactiveItWaitsForTheWindowAndAKeptTimeRunsOn) {
    ManualClock time;
    PlayClock clock(time);
    clock.SetActive(false);
    clock.Start(40'000);  // a kept game, brought back behind another window
    time.Advance(30'000);
    EXPECT_EQ(clock.Milliseconds(), 40'000);
    EXPECT_TRUE(clock.Paused());
    clock.SetActive(true);
    time.Advance(2000);
    EXPECT_EQ(clock.Milliseconds(), 42'000);
    clock.Stop();
    EXPECT_EQ(clock.Milliseconds(), 42'000);
}

TEST(PlayClock, FaceShowsMinutesAndSeconds) {
    const struct {
        std::int64_t milliseconds;
        const char* face;
    } cases[] = {
        {0, "0:00"},          {999, "0:00"},    {7999, "0:07"},
        {59'999, "0:59"},     {60'000, "1:00"}, {754'000, "12:34"},
        {4'500'000, "75:00"}, {-5000, "0:00"},  {3'599'999, "59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockFace(c.milliseconds), c.face) << c.milliseconds;
    }
}

// The help mark and the time of a game, for every way a game can go.
TEST(RecordKeeper, MarksEachKindOfHelpAndTimesTheGame) {
    using Script = std::function<void(RecordKeeper&, ManualClock&)>;
    const auto play = [](RecordKeeper& keeper) {
        keeper.PhaseChanged(Phase::Setup, Phase::Playing);
    };
    const auto help = [play](Help kind) {
        return Script([play, kind](RecordKeeper& keeper, ManualClock& time) {
            play(keeper);
            time.Advance(30'000);
            keeper.Used(kind);
            time.Advance(53'400);
        });
    };
    const struct {
        const char* name;
        Script script;  // leaves the game playing
        std::int64_t seconds;
        bool helped;
    } cases[] = {
        {"no help",
         [play](RecordKeeper& keeper, ManualClock& time) {
             play(keeper);
             time.Advance(83'400);
         },
         83, false},
        {"a hint", help(Help::Hint), 83, true},
        {"a check", help(Help::Check), 83, true},
        {"the combinations", help(Help::Combinations), 83, true},
        {"the answer, through the help", help(Help::Answer), 83, true},
        {"a help before play counts for nothing",
         [play](RecordKeeper& keeper, ManualClock& time) {
             keeper.Used(Help::Combinations);
             keeper.Used(Help::Hint);
             play(keeper);
             time.Advance(20'000);
         },
         20, false},
        {"the answer seen, then played again",
         [play](RecordKeeper& keeper, ManualClock& time) {
             play(keeper);
             time.Advance(50'000);
             keeper.PhaseChanged(Phase::Playing, Phase::AnswerShown);
             time.Advance(40'000);
             keeper.PhaseChanged(Phase::AnswerShown, Phase::Playing);
             time.Advance(12'000);
         },
         12, true},
        {"a finished puzzle played again",
         [play](RecordKeeper& keeper, ManualClock& time) {
             play(keeper);
             time.Advance(50'000);
             keeper.PhaseChanged(Phase::Playing, Phase::Solved);
             keeper.PhaseChanged(Phase::Solved, Phase::Playing);
             time.Advance(9000);
         },
         9, true},
        {"a new puzzle after a helped one",
         [play, help](RecordKeeper& keeper, ManualClock& time) {
             help(Help::Hint)(keeper, time);
             keeper.PhaseChanged(Phase::Playing, Phase::Setup);
             play(keeper);
             time.Advance(61'000);
         },
         61, false},
        {"a file opened in play",
         [](RecordKeeper& keeper, ManualClock& time) {
             time.Advance(5000);
             keeper.Begin(Phase::Playing);
             time.Advance(7000);
         },
         7, false},
        {"a kept game resumed",
         [](RecordKeeper& keeper, ManualClock& time) {
             keeper.Resume(Phase::Playing, 40'500, false);
             time.Advance(20'000);
         },
         60, false},
        {"a kept helped game resumed",
         [](RecordKeeper& keeper, ManualClock& time) {
             keeper.Resume(Phase::Playing, 40'500, true);
             time.Advance(20'000);
         },
         60, true},
        {"the window inactive for a while",
         [play](RecordKeeper& keeper, ManualClock& time) {
             play(keeper);
             time.Advance(10'000);
             keeper.SetActive(false);
             time.Advance(600'000);
             keeper.SetActive(true);
             time.Advance(5000);
         },
         15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock time;
        RecordKeeper keeper(time);
        c.script(keeper, time);
        const std::optional<FinishedGame> finished =
            keeper.PhaseChanged(Phase::Playing, Phase::Solved);
        ASSERT_TRUE(finished);
        EXPECT_EQ(finished->seconds, c.seconds);
        EXPECT_EQ(finished->helped, c.helped);
        EXPECT_FALSE(keeper.clock().Running());
    }
}

// Undo and redo go back to a game that was left, with its time and mark; they never finish
// one.
TEST(RecordKeeper, UndoAndRedoReturnToTheGameThatWasLeft) {
    ManualClock time;
    RecordKeeper keeper(time);
    keeper.PhaseChanged(Phase::Setup, Phase::Playing);
    time.Advance(40'000);
    keeper.PhaseChanged(Phase::Playing, Phase::Setup);  // a new puzzle, by mistake
    time.Advance(9000);
    keeper.Walked(Phase::Playing);  // undone
    EXPECT_EQ(keeper.clock().Milliseconds(), 40'000);
    EXPECT_TRUE(keeper.clock().Running());
    EXPECT_FALSE(keeper.helped());
    keeper.Walked(Phase::Setup);  // redone, and undone again
    EXPECT_FALSE(keeper.clock().Running());
    keeper.Walked(Phase::Playing);
    time.Advance(2000);
    EXPECT_EQ(keeper.clock().Milliseconds(), 42'000);

    // The answer shown and undone: the game goes on from its time, helped.
    keeper.PhaseChanged(Phase::Playing, Phase::AnswerShown);
    time.Advance(5000);
    keeper.Walked(Phase::Playing);
    EXPECT_TRUE(keeper.helped());
    time.Advance(1000);
    const std::optional<FinishedGame> finished = keeper.PhaseChanged(Phase::Playing, Phase::Solved);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->seconds, 43);

    // Played again and undone: back to the finished board, which is not finished again.
    keeper.PhaseChanged(Phase::Solved, Phase::Playing);
    time.Advance(3000);
    keeper.Walked(Phase::Solved);
    EXPECT_EQ(keeper.clock().Milliseconds(), 43'000);
    EXPECT_FALSE(keeper.clock().Running());
    keeper.Walked(Phase::Playing);  // redone: the game played again, helped
    EXPECT_EQ(keeper.clock().Milliseconds(), 3000);
    EXPECT_TRUE(keeper.helped());

    // A game the keeper never saw: helped, from 0.
    RecordKeeper fresh(time);
    fresh.Walked(Phase::Playing);
    EXPECT_TRUE(fresh.helped());
    EXPECT_EQ(fresh.clock().Milliseconds(), 0);
    EXPECT_TRUE(fresh.clock().Running());
}

// The time and the mark as the kept game's aids hold them, and aids that cannot be trusted:
// a clock that cannot be read starts from no time, and only the mark tells a help.
TEST(RecordKeeper, KeepsItsTimeAndMarkInTheKeptGamesAids) {
    ManualClock time;
    RecordKeeper keeper(time);
    keeper.PhaseChanged(Phase::Setup, Phase::Playing);
    time.Advance(42'000);
    KeptAids kept;
    keeper.KeepIn(kept);
    EXPECT_EQ(kept, (KeptAids{{"clock", "42000"}, {"helped", "0"}}));

    const struct {
        KeptAids aids;
        std::int64_t milliseconds;
        bool helped;
    } cases[] = {
        {kept, 42'000, false},
        {{{"clock", "42000"}, {"helped", "1"}}, 42'000, true},
        {{{"clock", "42000"}, {"helped", "yes"}}, 42'000, true},
        {{}, 0, true},  // kept before there were records
        {{{"clock", "soon"}, {"helped", "0"}}, 0, false},
        {{{"clock", "-5"}, {"helped", "0"}}, 0, false},
        {{{"clock", "4200 0"}, {"helped", "0"}}, 0, false},
        {{{"clock", "99999999999999999999"}, {"helped", "0"}}, 0, false},
    };
    for (const auto& c : cases) {
        RecordKeeper resumed(time);
        resumed.ResumeFrom(Phase::Playing, c.aids);
        EXPECT_EQ(resumed.clock().Milliseconds(), c.milliseconds);
        EXPECT_EQ(resumed.helped(), c.helped);
        EXPECT_TRUE(resumed.clock().Running());
    }
}

TEST(RecordKeeper, OnlyThePlayersLastDigitFinishesAGame) {
    ManualClock time;
    RecordKeeper keeper(time);
    keeper.PhaseChanged(Phase::Setup, Phase::Playing);
    time.Advance(30'000);
    // Given up for a new puzzle: nothing to record, and the clock is back at 0.
    EXPECT_FALSE(keeper.PhaseChanged(Phase::Playing, Phase::Setup));
    EXPECT_EQ(keeper.clock().Milliseconds(), 0);
    EXPECT_FALSE(keeper.clock().Running());
    // A finished board that is opened or brought back is no new finish.
    keeper.Begin(Phase::Solved);
    EXPECT_TRUE(keeper.helped());
    keeper.Resume(Phase::Solved, 90'000, false);
    time.Advance(5000);
    EXPECT_EQ(keeper.clock().Milliseconds(), 90'000);  // shows its time, held
    EXPECT_FALSE(keeper.clock().Running());
    // The answer shown stops the clock and ends nothing.
    keeper.PhaseChanged(Phase::Setup, Phase::Playing);
    time.Advance(3000);
    EXPECT_FALSE(keeper.PhaseChanged(Phase::Playing, Phase::AnswerShown));
    time.Advance(3000);
    EXPECT_EQ(keeper.clock().Milliseconds(), 3000);
}

}  // namespace
}  // namespace tessarim

namespace tessarim {
namespace {

// The journal's line of a finished game carries the board's size and the stars of its size:
// two trials are one star on the classic board and two at 15 x 15.
TEST(JournalRecord, TheSizeAndTheStarsOfTheSize) {
    const struct {
        int width, height;
        std::int16_t trials;
        int stars;
    } cases[] = {
        {9, 9, 2, 1}, {15, 15, 2, 2}, {15, 15, 9, 5}, {6, 6, 4, 4}, {9, 9, -1, 0}, {20, 20, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                     std::to_string(c.trials) + " trials");
        GameState state;
        ResetGame(state, 1);
        ClearBoard(state.board, c.width, c.height);
        state.TrialCount = c.trials;
        const GameRecord record =
            JournalRecord(FinishedGame{754, true}, state, "2027-01-05T10:00:00+09:00");
        EXPECT_EQ(record.finished, "2027-01-05T10:00:00+09:00");
        EXPECT_EQ(record.stars, c.stars);
        EXPECT_EQ(record.seconds, 754);
        EXPECT_TRUE(record.helped);
        EXPECT_EQ(record.width, c.width);
        EXPECT_EQ(record.height, c.height);
    }
}

}  // namespace
}  // namespace tessarim
