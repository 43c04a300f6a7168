// Play without a window: a hand-made board checked when play starts, the move check on the
// move's own digit, typed sums, the cursor's first cell, the same puzzle again during play,
// panels that belong to their phase, and the undo history kept with the kept game.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/field_walk.h"
#include "model/puzzle_file.h"
#include "play/assist.h"
#include "play/game_flow.h"
#include "play/kept_game.h"
#include "play/move_check.h"
#include "play/play_session.h"
#include "play/puzzle_fault.h"
#include "play/screen_layout.h"
#include "solver/solver.h"
#include "support/clocks.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

using namespace layout;
using test::Grid;
using test::kTwoByTwo;

class PlayTest : public ::testing::Test {
  protected:
    PlayTest() { ResetGame(state, 7); }

    void Start(std::string_view text, tessarim::Setup mode = tessarim::Setup::Manual) {
        state.board = test::BoardFromText(text);
        state.SetupMode = mode;
        state.PuzzleReady = Readiness::Ready;
        flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
        ASSERT_EQ(state.GamePhase, Phase::Playing);
    }
    Outcome Place(int column, int row, int digit) {
        return flow.Apply(Move::At(MoveKind::PlaceDigit, column, row, digit), nullptr);
    }
    Outcome Key(tessarim::Key key, int digit = 0, std::int64_t ms = 0) {
        return session.Press({key, digit, ms}, nullptr);
    }

    GameState state;
    test::StillClock clock;
    GameFlow flow{state, clock, std::make_shared<test::StillClock>()};
    PlaySession session{state, flow};
};

// --- A hand-made board that is no proper puzzle ----------------------------------------------

TEST(PuzzleFault, TheFirstFaultOfABoardInTheScanOrder) {
    using Kind = PuzzleFault::Kind;
    const auto Totals = [](int across, int down) {
        PuzzleFault fault{Kind::TotalsDiffer};
        fault.acrossTotal = across;
        fault.downTotal = down;
        return fault;
    };
    const auto across = Direction::Across;
    const auto down = Direction::Down;
    const struct {
        const char* what;
        std::string board;
        std::optional<PuzzleFault> fault;
    } cases[] = {
        {"a proper puzzle", std::string(kTwoByTwo), std::nullopt},
        {"nothing but black cells", Grid({}), PuzzleFault{Kind::NoWhiteCell}},
        {"an empty Manual board: the first row's run has no sum",
         Grid({"#", "# . . . . . . . . .", "# . . . . . . . . .", "# . . . . . . . . .",
               "# . . . . . . . . .", "# . . . . . . . . .", "# . . . . . . . . .",
               "# . . . . . . . . .", "# . . . . . . . . .", "# . . . . . . . . ."}),
         PuzzleFault{Kind::MissingSum, 0, 1, across, 0, 9}},
        {"a sum three cells cannot make", Grid({"# 1\\ 2\\ 3\\", "\\5 . . ."}),
         PuzzleFault{Kind::SumOutOfReach, 0, 1, across, 5, 3}},
        {"a sum two cells cannot make, down", Grid({"# 18\\ 6\\", "\\10 . .", "\\11 . ."}),
         PuzzleFault{Kind::SumOutOfReach, 1, 0, down, 18, 2}},
        {"the second row's run without its sum", Grid({"# 4\\ 6\\", "\\3 . .", "# . ."}),
         PuzzleFault{Kind::MissingSum, 0, 2, across, 0, 2}},
        {"a sum towards a black cell", Grid({"# 4\\ 6\\ #", "\\3 . . 5\\", "\\7 . . #"}),
         PuzzleFault{Kind::SumWithoutRun, 3, 1, down, 5, 0}},
        {"across and down sums that add up differently", Grid({"# 4\\ 6\\", "\\3 . .", "\\8 . ."}),
         Totals(11, 10)},
        {"sums that contradict each other", Grid({"# 4\\ 4\\", "\\3 . .", "\\5 . ."}),
         PuzzleFault{Kind::NoAnswer}},
        {"two answers", Grid({"# 3\\ 3\\", "\\3 . .", "\\3 . ."}),
         PuzzleFault{Kind::NoSingleAnswer}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GameState state = test::StateWithBoard(c.board);
        EXPECT_EQ(FindPuzzleFault(state), c.fault);
    }
}

TEST_F(PlayTest, PlayStillStartsOnABoardThatIsNoPuzzleAndThePanelSaysWhy) {
    ClearBoard(state);
    state.SetupMode = tessarim::Setup::Manual;
    flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
    ASSERT_EQ(state.GamePhase, Phase::Playing);  // the flow of old
    const std::optional<AssistPanel> panel = FaultPanel(state);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->kind, AssistPanel::Kind::Fault);
    EXPECT_EQ(panel->fault.kind, PuzzleFault::Kind::MissingSum);
    EXPECT_TRUE(panel->CurrentFor(state));
    // A puzzle the generator made is never questioned.
    state.SetupMode = tessarim::Setup::Auto;
    EXPECT_FALSE(FaultPanel(state));
}

// --- Panels belong to the phase and the mode they were made in --------------------------------

TEST_F(PlayTest, APanelGoesWithAChangeOfPhaseOrModeEvenOnTheSameBoard) {
    ClearBoard(state);
    state.SetupMode = tessarim::Setup::Manual;
    flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
    const AssistPanel hint = HintPanel(state, &flow.notes());
    ASSERT_EQ(hint.hint.outcome, HintOutcome::NoAnswer);
    ASSERT_TRUE(hint.CurrentFor(state));
    // 別の問題 (Ctrl+N) on the empty Manual board: the same empty board, in the set-up.
    flow.Apply(Move::Of(MoveKind::NewPuzzle), nullptr);
    ASSERT_EQ(state.GamePhase, Phase::Setup);
    ASSERT_EQ(state.board, hint.board);
    EXPECT_FALSE(hint.CurrentFor(state));
    // Back in play, then the Auto set-up (Ctrl+M from the set-up).
    flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
    const AssistPanel check = CheckPanel(state);
    EXPECT_TRUE(check.CurrentFor(state));
    state.GamePhase = Phase::Setup;
    EXPECT_FALSE(check.CurrentFor(state));
    AssistPanel manual = CheckPanel(state);
    flow.Apply(Move::Of(MoveKind::SwitchMode), nullptr);
    manual.board = state.board;  // the switch clears the board; only the mode tells
    EXPECT_FALSE(manual.CurrentFor(state));
}

// --- The move check reads the move's digit ---------------------------------------------------

TEST(CheckMoveDigit, TheGivenDigitIsCheckedWhateverThePaletteShows) {
    GameState state = test::StateWithBoard(kTwoByTwo);
    const struct {
        int selected, digit, expected;
    } cases[] = {
        {9, 1, 0},  // 1 fits the across run of 3; the palette's 9 would not
        {1, 9, 1},  // 9 overfills it; the palette's 1 would fit
        {2, 2, 0},
    };
    for (const auto& c : cases) {
        state.SelectedValue = c.selected;
        EXPECT_EQ(CheckMove(state, 1, 1, c.digit), c.expected) << c.selected << " " << c.digit;
    }
}

TEST_F(PlayTest, APlaceDigitMoveIsCheckedOnItsOwnDigit) {
    Start(kTwoByTwo);
    state.SelectedValue = 9;
    Outcome placed = Place(1, 1, 1);
    EXPECT_EQ(placed.beep, Beep::None);
    EXPECT_EQ(state.board.at(1, 1).value(), 21);
    state.SelectedValue = 1;
    Outcome refused = Place(2, 1, 9);  // 1 + 9 passes the clue 3
    EXPECT_EQ(refused.beep, Beep::Refusal);
    EXPECT_EQ(state.board.at(2, 1).value(), 0);
}

// --- A typed sum replaces the sum there; a press still does not -------------------------------

TEST_F(PlayTest, ATypedSumTakesThePlaceOfTheSumThere) {
    state.board = test::BoardFromText(Grid({"# 4\\ 6\\", "\\3 . .", "\\7 . ."}));
    state.SetupMode = tessarim::Setup::Manual;
    flow.Restart();
    Key(tessarim::Key::Left);  // to the clue column: (0, 1), whose across sum is 3
    ASSERT_EQ(session.cursor(), (CursorCell{0, 1}));
    const struct {
        const char* what;
        std::vector<int> digits;
        tessarim::Key half;
        int across, down;
    } cases[] = {
        {"a one-digit sum over the across sum", {5}, tessarim::Key::AcrossSum, 5, 0},
        {"a two-digit sum over it", {1, 2}, tessarim::Key::AcrossSum, 12, 0},
        {"no down run: nothing", {4}, tessarim::Key::DownSum, 12, 0},
    };
    std::int64_t ms = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ms += 10'000;
        for (const int digit : c.digits)
            Key(tessarim::Key::Digit, digit, ms += 100);
        Key(c.half);
        EXPECT_EQ(state.board.at(0, 1).acrossSum(), c.across);
        EXPECT_EQ(state.board.at(0, 1).downSum(), c.down);
    }
    // Undone as one step.
    flow.Undo();
    EXPECT_EQ(state.board.at(0, 1).acrossSum(), 5);
    // A press on the half keeps the sum, as it always has.
    state.SelectedValue = 9;
    flow.Press(Button::Left, CellLeft(0) + 20, CellTop(1) + 2, nullptr);
    EXPECT_EQ(state.board.at(0, 1).acrossSum(), 5);
}

// --- The cursor starts on a white cell --------------------------------------------------------

TEST_F(PlayTest, InPlayTheCursorStartsOnTheFirstWhiteCellAsTheBoardIsRead) {
    const struct {
        const char* what;
        std::string board;
        CursorCell first;
    } cases[] = {
        {"the corner white", std::string(kTwoByTwo), {1, 1}},
        {"the corner black", Grid({"# # 3\\ 4\\", "# \\7 . .", "\\4 . . #"}), {2, 1}},
        {"the first row black", Grid({"# 3\\ 4\\", "# # #", "\\7 . ."}), {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        flow.Apply(Move::Of(MoveKind::SetupManual), nullptr);
        Start(c.board);
        EXPECT_EQ(session.cursor(), c.first);
        // Played again, or again from the start, it comes back there.
        Key(tessarim::Key::Down);
        flow.Apply(Move::Of(MoveKind::ShowAnswer), nullptr);
        flow.Apply(Move::Of(MoveKind::PlayAgain), nullptr);
        EXPECT_EQ(session.cursor(), c.first);
    }
    // In the set-up it starts where it always has.
    flow.Apply(Move::Of(MoveKind::SetupManual), nullptr);
    EXPECT_EQ(session.cursor(), (CursorCell{1, 1}));
}

// --- The same puzzle from its start, during play ------------------------------------------------

TEST_F(PlayTest, PlayAgainDuringPlayClearsTheDigitsAndIsUndone) {
    Start(kTwoByTwo);
    Place(1, 1, 1);
    Place(2, 1, 2);
    flow.Apply(Move::At(MoveKind::ToggleNote, 1, 2, 3), nullptr);
    const Board played = state.board;
    const Outcome outcome = flow.Apply(Move::Of(MoveKind::PlayAgain), nullptr);
    EXPECT_EQ(outcome.repaintCount, 3);  // the two digits and the note's cell
    EXPECT_EQ(state.GamePhase, Phase::Playing);
    EXPECT_EQ(state.board.at(1, 1).value(), 0);
    EXPECT_EQ(state.board.at(2, 1).value(), 0);
    EXPECT_EQ(state.EmptyCount, 4);
    EXPECT_TRUE(flow.notes().Empty());
    flow.Undo();
    EXPECT_EQ(state.board, played);
    EXPECT_EQ(flow.notes().at(1, 2), DigitBit(3));
    EXPECT_EQ(state.EmptyCount, 2);
    // The button still offers it only after the game: in play it shows the answer.
    EXPECT_EQ(flow.Interpret(Button::Left, Target{TargetKind::LowerButton}).kind,
              MoveKind::ShowAnswer);
    // In the set-up there is no game to start again.
    flow.Apply(Move::Of(MoveKind::NewPuzzle), nullptr);
    const Board setup = state.board;
    flow.Apply(Move::Of(MoveKind::PlayAgain), nullptr);
    EXPECT_EQ(state.GamePhase, Phase::Setup);
    EXPECT_EQ(state.board, setup);
}

// --- The undo history goes with the kept game -------------------------------------------------

class KeptHistoryTest : public PlayTest {
  protected:
    // The kept game read back by another window's flow, as the next session reads it.
    void ResumeElsewhere() {
        KeptAids aids;
        Result result;
        other.Resume(path, aids, result);
        ASSERT_TRUE(result) << result.message;
    }
    // Kept with its history replaced by `history`.
    void KeepWithHistory(const std::string& history) {
        KeptAids aids{{"notes", NotesText(flow.notes())}, {"history", history}};
        test::WriteFileBytes(path, EncodeKeptGame(state, aids));
    }
    std::string KeptHistory() {
        KeptAids aids;
        GameState read;
        EXPECT_TRUE(DecodeKeptGame(test::ReadFileBytes(path), read, aids));
        return aids["history"];
    }

    test::TempDir dir;
    std::filesystem::path path = dir / "last-game.sum";
    GameState otherState;
    GameFlow other{otherState, clock, std::make_shared<test::StillClock>()};
};

TEST_F(KeptHistoryTest, UndoAfterAResumeTakesBackTheLastMove) {
    Start(kTwoByTwo);
    Place(1, 1, 1);
    flow.Apply(Move::At(MoveKind::ToggleNote, 2, 2, 4), nullptr);
    Place(2, 1, 2);
    flow.Undo();  // one step undone: redo has it
    ASSERT_TRUE(flow.Keep(path, {}));
    // The puzzle file's part is the puzzle file, byte for byte; the history is an aid after it.
    const std::string bytes = test::ReadFileBytes(path);
    EXPECT_EQ(bytes.substr(0, kPuzzleFileSize), EncodePuzzleFile(state));
    EXPECT_NE(bytes.find("\nhistory=", kPuzzleFileSize - 1), std::string::npos);

    ResumeElsewhere();
    EXPECT_EQ(otherState.board, state.board);
    ASSERT_TRUE(other.CanUndo());
    ASSERT_TRUE(other.CanRedo());
    other.Redo();
    EXPECT_EQ(otherState.board.at(2, 1).value(), 22);
    other.Undo();
    other.Undo();  // the note
    EXPECT_EQ(other.notes().at(2, 2), 0);
    other.Undo();  // the first digit
    EXPECT_EQ(otherState.board.at(1, 1).value(), 0);
    EXPECT_EQ(otherState.EmptyCount, 4);
    EXPECT_FALSE(other.CanUndo());
    // Back to the end, the game is the one that was kept.
    while (other.CanRedo())
        other.Redo();
    EXPECT_EQ(otherState.board.at(2, 1).value(), 22);
    EXPECT_EQ(otherState.EmptyCount, 2);
}

// A game of another size: its cells are named by that board's stride, and the next session
// takes it up with its notes and both ways of its history.
TEST_F(KeptHistoryTest, AGameOfAnotherSizeIsKeptWithItsNotesAndHistory) {
    ASSERT_EQ(flow.ChooseBoardSize(12, 7, nullptr).repaintCount, 1);
    ASSERT_EQ(state.PuzzleReady, Readiness::Ready);
    flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    GameState answer = state;
    SolvePuzzle(answer);
    // The last empty cell of the field, where the classic stride would name another cell.
    int lastX = 0, lastY = 0;
    ForEveryFieldCell(state.board, [&](int x, int y, const Cell& cell) {
        if (cell.value() == 0) lastX = x, lastY = y;
    });
    flow.Apply(Move::Of(MoveKind::FillNotes), nullptr);
    Place(lastX, lastY, PlacedDigit(answer.board.at(lastX, lastY).value()));
    flow.Apply(Move::At(MoveKind::ToggleNote, lastX, lastY, 1), nullptr);  // a digit there: none
    ASSERT_TRUE(flow.CanUndo());
    flow.Undo();  // the digit: redo has it
    ASSERT_TRUE(flow.Keep(path, {}));
    const std::string history = KeptHistory();
    EXPECT_NE(history.find(' ' + std::to_string(state.board.Index(lastX, lastY)) + ','),
              std::string::npos)
        << history;

    ResumeElsewhere();
    EXPECT_EQ(otherState.board, state.board);
    EXPECT_TRUE(other.notes() == flow.notes());
    ASSERT_TRUE(other.CanRedo());
    other.Redo();
    EXPECT_EQ(otherState.board.at(lastX, lastY).value(), answer.board.at(lastX, lastY).value());
    other.Undo();
    other.Undo();  // the notes filled
    EXPECT_TRUE(other.notes().Empty());
    EXPECT_FALSE(other.CanUndo());
}

TEST_F(KeptHistoryTest, AHistoryIsTakenWholeOrNotAtAll) {
    Start(kTwoByTwo);
    Place(1, 1, 1);
    Place(2, 1, 2);
    ASSERT_TRUE(flow.Keep(path, {}));
    const std::string kept = KeptHistory();
    ASSERT_FALSE(kept.empty());
    const auto damaged = [&](std::size_t at, char c) {
        std::string text = kept;
        text[at] = c;
        return text;
    };
    const struct {
        const char* what;
        std::string history;
        bool undoes;
    } cases[] = {
        {"as kept", kept, true},
        {"none", "", false},
        {"not a history", "hello", false},
        {"more steps undone than there are", "7" + kept.substr(kept.find(';')), false},
        {"a step cut short", kept.substr(0, kept.size() - 3), false},
        {"a letter in a number", damaged(kept.size() - 1, 'x'), false},
        // A step whose digit the board does not hold: the history is another game's.
        {"another game's steps", damaged(kept.rfind(':') + 1, '7'), false},
        // Undone, a step would leave a byte in a cell that no cell holds.
        {"a value no cell holds", damaged(kept.find(",0:0:21") + 3, '1'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeepWithHistory(c.history);
        ResumeElsewhere();
        EXPECT_EQ(otherState.board, state.board);  // the game itself comes back in any case
        EXPECT_EQ(other.CanUndo(), c.undoes);
        EXPECT_FALSE(other.CanRedo());
    }
}

// Random games of digits, notes, answers and starts again, kept and resumed: the resumed
// flow walks back and forth through the very games the kept one does.
TEST_F(KeptHistoryTest, AResumedHistoryWalksAsTheKeptOneDid) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto below = [&](int n) {
            return static_cast<int>(random() % static_cast<unsigned>(n));
        };
        flow.Apply(Move::Of(MoveKind::SetupManual), nullptr);
        Start(kTwoByTwo);
        for (int i = 0; i < 40; ++i) {
            const int x = 1 + below(2), y = 1 + below(2), digit = 1 + below(4);
            switch (below(10)) {
                case 0:
                    flow.Apply(Move::Of(MoveKind::ShowAnswer), nullptr);
                    break;
                case 1:
                    flow.Apply(Move::Of(MoveKind::PlayAgain), nullptr);
                    break;
                case 2:
                    flow.Undo();
                    break;
                case 3:
                    flow.Apply(Move::At(MoveKind::ClearDigit, x, y), nullptr);
                    break;
                case 4:
                case 5:
                    flow.Apply(Move::At(MoveKind::ToggleNote, x, y, digit), nullptr);
                    break;
                default:
                    Place(x, y, digit);
                    break;
            }
            if (state.GamePhase == Phase::Solved)
                flow.Apply(Move::Of(MoveKind::PlayAgain), nullptr);
        }
        ASSERT_TRUE(flow.Keep(path, {}));
        ResumeElsewhere();
        ASSERT_EQ(other.CanUndo(), flow.CanUndo());
        ASSERT_EQ(other.CanRedo(), flow.CanRedo());
        // The notes the player sees, those of the empty cells; the count of empty cells in
        // play (a load counts it afresh, and only play reads it).
        const auto same = [&] {
            for (int x = 1; x <= 2; ++x) {
                for (int y = 1; y <= 2; ++y) {
                    if (state.board.at(x, y).value() == 0 &&
                        other.notes().at(x, y) != flow.notes().at(x, y))
                        return false;
                }
            }
            return otherState.board == state.board && otherState.GamePhase == state.GamePhase &&
                   (state.GamePhase != Phase::Playing || otherState.EmptyCount == state.EmptyCount);
        };
        int steps = 0;
        while (flow.CanUndo()) {
            flow.Undo();
            other.Undo();
            ASSERT_TRUE(same()) << "undo " << ++steps;
        }
        EXPECT_FALSE(other.CanUndo());
        while (flow.CanRedo()) {
            flow.Redo();
            other.Redo();
            ASSERT_TRUE(same()) << "redo";
        }
        EXPECT_FALSE(other.CanRedo());
    }
}

TEST_F(KeptHistoryTest, ALongHistoryKeepsItsLatestStepsWithinTheKeptFilesRoom) {
    Start(kTwoByTwo);
    // Many steps: a note on and off, again and again.
    for (int i = 0; i < 2000; ++i)
        flow.Apply(Move::At(MoveKind::ToggleNote, 1 + i % 2, 2, 1 + i % 9), nullptr);
    Place(1, 1, 1);
    ASSERT_TRUE(flow.Keep(path, {}));
    const std::string bytes = test::ReadFileBytes(path);
    EXPECT_LT(bytes.size(), kPuzzleFileSize + 16 * 1024);
    ResumeElsewhere();
    ASSERT_TRUE(other.CanUndo());
    other.Undo();
    EXPECT_EQ(otherState.board.at(1, 1).value(), 0);
    int steps = 1;
    while (other.CanUndo()) {
        other.Undo();
        ++steps;
    }
    EXPECT_GT(steps, 50);
    EXPECT_LT(steps, 2001);
}

}  // namespace
}  // namespace tessarim
