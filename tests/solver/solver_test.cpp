#include "solver/solver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "board_builders.h"
#include "data_files.h"
#include "golden_file.h"
#include "random_puzzles.h"
#include "solver/candidates.h"
#include "solver/run_candidates.h"
#include "support/solver_steps.h"
#include "tests/support/plain_solve.h"

namespace tessarim {
namespace {

using test::BoardChanges;
using test::Candidates;
using test::Grid;
using test::StateWithBoard;

GameState Solved(std::initializer_list<std::string_view> rows) {
    GameState state = StateWithBoard(Grid(rows));
    SolvePuzzle(state);
    return state;
}

std::string Show(const Cell& cell) {
    if (cell.value() > kDigitBase) return "=" + std::to_string(cell.value() - kDigitBase);
    return Candidates(cell);
}

TEST(CandidateDigits, ReadsEveryExcludedByteAsZeroOrNot) {
    std::mt19937 random(3);
    for (int round = 0; round < 5000; ++round) {
        Cell cell;
        for (auto& byte : cell.bytes) {
            const unsigned r = random();
            byte = static_cast<std::int8_t>(r % 3 == 0   ? 0
                                            : r % 3 == 1 ? 1
                                                         : static_cast<int>(r >> 8) % 256 - 128);
        }
        DigitSet expected = 0;
        for (int d = 1; d <= 9; ++d) {
            if (cell.excluded(d) == 0) expected |= DigitBit(d);
        }
        ASSERT_EQ(CandidateDigits(cell), expected);
    }
}

TEST(PrepareRuns, EmptiesWhiteCellsAndRegistersClues) {
    GameState state = StateWithBoard(Grid({"# 17\\ 3\\ # 46\\", "\\12 . 5 \\2 .", "\\45 . . # #"}));
    Board& b = state.board;
    b.at(1, 1).value() = 7;             // a plain digit, as the generator leaves it
    b.at(1, 1).excluded(4) = 1;         // stale marks
    b.at(1, 1).bytes[10] = 33;          // the spare byte is kept
    b.at(0, 1).bytes[9] = 5;            // black spare byte 9 is cleared ...
    b.at(0, 1).bytes[10] = 6;           // ... and byte 10 kept
    b.at(1, 0).acrossRemaining() = 40;  // stale bookkeeping
    b.at(4, 0).downSum() = static_cast<std::int8_t>(-56);  // a damaged clue: signed, below 3
    state.TrialCount = 9;
    state.StatusCode = Status::Stuck;
    PrepareRuns(state);

    EXPECT_EQ(state.StatusCode, Status::None);
    EXPECT_EQ(state.TrialCount, 0);
    EXPECT_EQ(state.UnplacedCount, 5);  // (1,1) (2,1) (4,1) (1,2) (2,2)
    const Cell& white = b.at(1, 1);
    for (std::size_t i = 0; i <= 9; ++i)
        EXPECT_EQ(white.bytes[i], 0) << i;
    EXPECT_EQ(white.bytes[10], 33);
    EXPECT_EQ(b.at(2, 1).value(), 0);
    EXPECT_EQ(b.at(0, 1).bytes[9], 0);
    EXPECT_EQ(b.at(0, 1).bytes[10], 6);

    struct Run {
        int x, y;
        Direction direction;
        int remaining, open, pending;
    };
    const Run runs[] = {
        {0, 1, Direction::Across, 12, 2, 1},  // stops at the black cell (3,1)
        {0, 2, Direction::Across, 45, 2, 1},
        {1, 0, Direction::Down, 17, 2, 1},
        {2, 0, Direction::Down, 3, 2, 1},
        {3, 1, Direction::Across, 0, 0, 0},  // a clue of 2 registers nothing
        {4, 0, Direction::Down, 0, 0, 0},
        {1, 0, Direction::Across, 0, 0, 0},  // no clue, and its stale byte cleared
    };
    for (const Run& r : runs) {
        const Cell& clue = b.at(r.x, r.y);
        EXPECT_EQ(clue.remaining(r.direction), r.remaining) << r.x << "," << r.y;
        EXPECT_EQ(clue.open(r.direction), r.open) << r.x << "," << r.y;
        EXPECT_EQ(clue.pending(r.direction), r.pending) << r.x << "," << r.y;
    }
    // A clue above 45 registers nothing either.
    GameState big = StateWithBoard(Grid({"# 46\\", "\\9 ."}));
    PrepareRuns(big);
    EXPECT_EQ(big.board.at(1, 0).downOpen(), 0);
}

TEST(PrepareRuns, CountsARunUpToColumnNineEvenWithoutAWall) {
    GameState state = StateWithBoard(Grid({"#", "# # # # # # \\10 . . ."}));
    state.board.at(10, 1).value() = 0;  // as a damaged file could leave it
    PrepareRuns(state);
    EXPECT_EQ(state.board.at(6, 1).acrossOpen(), 3);
}

TEST(SolvePuzzle, TheRulesAloneSolveASmallPuzzle) {
    GameState state = StateWithBoard(Grid({"# 4\\ 11\\", "\\3 . .", "\\12 . ."}));
    state.TrialCount = 5;
    SolvePuzzle(state);
    EXPECT_EQ(state.StatusCode, Status::Solved);
    EXPECT_EQ(state.TrialCount, 0);
    EXPECT_EQ(state.UnplacedCount, 0);
    EXPECT_EQ(FormatBoard(state.board), Grid({"# 4\\ 11\\", "\\3 1 2", "\\12 3 9"}));
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
        EXPECT_EQ(Candidates(state.board.at(x, y)), "") << "placed cells exclude everything";
    }
}

TEST(SolvePuzzle, DigitsOnTheBoardNeitherHelpNorHinder) {
    const std::initializer_list<std::string_view> rows = {"# 4\\ 11\\", "\\3 . .", "\\12 . ."};
    GameState clean = Solved(rows);
    for (const auto& digits : {std::pair{22, 21}, std::pair{1, 9}, std::pair{29, 3}}) {
        GameState dirty = StateWithBoard(Grid(rows));
        dirty.board.at(1, 1).value() = static_cast<std::int8_t>(digits.first);
        dirty.board.at(2, 2).value() = static_cast<std::int8_t>(digits.second);
        dirty.board.at(2, 1).excluded(2) = 1;
        SolvePuzzle(dirty);
        EXPECT_EQ(BoardChanges(clean.board, dirty.board), "");
        EXPECT_EQ(dirty.StatusCode, Status::Solved);
    }
}

struct OutcomeCase {
    const char* what;
    std::initializer_list<std::string_view> rows;
    Status status;
    int trials;
};

TEST(SolvePuzzle, EndsInTheRightOutcome) {
    const OutcomeCase cases[] = {
        {"a run of no cells: contradiction after one sweep",
         {"# 9\\", "\\9 .", "#", "\\5 #"},
         Status::Contradiction,
         0},
        {"the last placement breaks an unregistered run: contradiction, not solved",
         {"# 4\\", "\\2 ."},
         Status::Contradiction,
         0},
        {"a placement into a run of clue 2", {"# 4\\ 5\\", "\\2 . ."}, Status::Contradiction, 0},
        {"a clue above 45", {"# 4\\", "\\46 ."}, Status::Contradiction, 0},
        // Every trial raises ContradictionFlag, but the singles pass only looks at the flag
        // after an empty cell, and the trial filled the last one: no trial is refuted.
        {"a cell in no registered run cannot be reached: stuck",
         {"# 2\\", "\\2 ."},
         Status::Stuck,
         1},
        {"two solutions: stuck after one trial search",
         {"# 4\\ 4\\", "\\4 . .", "\\4 . ."},
         Status::Stuck,
         1},
        {"across sums of 8 against down sums of 6",
         {"# 3\\ 3\\", "\\3 . .", "\\5 . ."},
         Status::Contradiction,
         0},
        {"the rules alone", {"# 3\\ 4\\", "\\3 . .", "\\4 . ."}, Status::Solved, 0},
    };
    for (const OutcomeCase& c : cases) {
        const GameState state = Solved(c.rows);
        EXPECT_EQ(state.StatusCode, c.status) << c.what;
        EXPECT_EQ(state.TrialCount, c.trials) << c.what;
    }
}

TEST(SolvePuzzle, AContradictionFoundWhileNarrowingStillGetsOneSweep) {
    const GameState state = Solved({"# 9\\", "\\9 .", "#", "\\5 #"});
    EXPECT_EQ(state.StatusCode, Status::Contradiction);
    EXPECT_EQ(state.board.at(1, 1).value(), 29);
}

TEST(SolvePuzzle, AStuckSolveShowsWhatWasFoundBeforeTheLastTrialSearch) {
    // A block with two solutions, and beside it a cell the rules place.
    const GameState state = Solved({"# 4\\ 4\\ # 4\\", "\\4 . . \\4 .", "\\4 . ."});
    EXPECT_EQ(state.StatusCode, Status::Stuck);
    EXPECT_EQ(state.TrialCount, 1);
    EXPECT_EQ(state.board.at(4, 1).value(), 24);
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
        EXPECT_EQ(Show(state.board.at(x, y)), "13") << x << "," << y;
    }
    EXPECT_EQ(state.UnplacedCount, 4);
}

// Drives a solve up to its first stall, the way SolvePuzzle does before a trial search.
GameState StalledSolve(const Board& puzzle) {
    GameState state;
    state.board = puzzle;
    PrepareRuns(state);
    test::Fresh(TESSARIM_STEP(NarrowPendingRuns), state);
    do {
        state.ChangeFlag = 0;
        test::Fresh(TESSARIM_STEP(Sweep), state);
    } while (state.ChangeFlag != 0 && state.StatusCode != Status::Contradiction &&
             state.UnplacedCount != 0);
    return state;
}

// The puzzle of a golden fixture whose first stall refutes a late candidate.
Board LateRefutationPuzzle() {
    test::Golden golden;
    EXPECT_TRUE(test::ParseGolden(
        test::ReadFileBytes(test::SolverData("golden") / "late_refutation.txt"), golden));
    return test::BoardFromText(golden.puzzle);
}

TEST(TrialSearch, ExcludesOnlyTheFirstRefutedCandidate) {
    GameState state = StalledSolve(LateRefutationPuzzle());
    ASSERT_EQ(state.StatusCode, Status::None);
    ASSERT_GT(state.UnplacedCount, 0);
    // Every candidate tried on a copy, in scan order, up to the first refuted one.
    int x = 0, y = 0, digit = 0, tried = 0;
    for (int cx = 1; cx <= 9 && digit == 0; ++cx) {
        for (int cy = 1; cy <= 9 && digit == 0; ++cy) {
            if (state.board.at(cx, cy).value() != 0) continue;
            for (int d = 1; d <= 9 && digit == 0; ++d) {
                if (state.board.at(cx, cy).excluded(d) != 0) continue;
                GameState trial = state;
                test::Fresh(TESSARIM_STEP(TryCandidate), trial, cx, cy, d);
                ++tried;
                if (trial.StatusCode == Status::Contradiction) x = cx, y = cy, digit = d;
            }
        }
    }
    ASSERT_NE(digit, 0);
    ASSERT_GT(tried, 3) << "the fixture should refute a candidate well into the scan";
    const Board before = state.board;
    const std::int16_t unplaced = state.UnplacedCount;
    state.ContradictionFlag = 0;
    test::Fresh(TESSARIM_STEP(TrialSearch), state);
    EXPECT_EQ(BoardChanges(before, state.board), "(" + std::to_string(x) + "," + std::to_string(y) +
                                                     ")[" + std::to_string(digit) + "] 0->1\n");
    EXPECT_EQ(state.StatusCode, Status::None);
    EXPECT_EQ(state.ContradictionFlag, 0);
    EXPECT_EQ(state.UnplacedCount, unplaced);
    // The snapshot is the state the search started from.
    EXPECT_EQ(BoardChanges(before, state.Snapshot), "");
}

TEST(TrialSearch, WithNothingRefutedTheBoardIsTheSavedOne) {
    GameState state = StalledSolve(test::BoardFromText(Grid({"# 4\\ 4\\", "\\4 . .", "\\4 . ."})));
    ASSERT_EQ(state.StatusCode, Status::None);
    const Board before = state.board;
    test::Fresh(TESSARIM_STEP(TrialSearch), state);
    EXPECT_EQ(state.StatusCode, Status::Stuck);
    EXPECT_EQ(BoardChanges(before, state.board), "");
    EXPECT_EQ(state.UnplacedCount, 4);
}

TEST(TryCandidate, SweepsUntilNothingChanges) {
    GameState state = StalledSolve(test::BoardFromText(Grid({"# 4\\ 4\\", "\\4 . .", "\\4 . ."})));
    test::Fresh(TESSARIM_STEP(TryCandidate), state, 1, 1, 3);
    EXPECT_EQ(state.StatusCode, Status::None);
    EXPECT_EQ(FormatBoard(state.board), Grid({"# 4\\ 4\\", "\\4 3 1", "\\4 1 3"}));
    EXPECT_EQ(state.UnplacedCount, 0);
}

TEST(Snapshot, SavesAndRestoresTheWholeBoardAndTheUnplacedCount) {
    GameState state = StateWithBoard(Grid({"# 4\\ 11\\", "\\3 . .", "\\12 . ."}));
    PrepareRuns(state);
    SaveSnapshot(state);
    const Board saved = state.board;
    test::Fresh(TESSARIM_STEP(PlaceDigit), state, 1, 1, 1);
    state.TrialCount = 4;
    RestoreSnapshot(state);
    EXPECT_EQ(BoardChanges(saved, state.board), "");
    EXPECT_EQ(state.UnplacedCount, 4);
    EXPECT_EQ(state.TrialCount, 4);  // not part of the snapshot
}

// Everything a solve can change.
std::string Outcome(const GameState& state) {
    std::string text = "status " + std::to_string(static_cast<int>(state.StatusCode)) + " trials " +
                       std::to_string(state.TrialCount) + " unplaced " +
                       std::to_string(state.UnplacedCount) + " change " +
                       std::to_string(state.ChangeFlag) + " contradiction " +
                       std::to_string(state.ContradictionFlag) + " mask " +
                       std::string(state.CombinationMask.begin(), state.CombinationMask.end()) +
                       " snapshot unplaced " + std::to_string(state.SnapshotUnplacedCount);
    const auto bytes = [](const Board& board) {
        return std::string(reinterpret_cast<const char*>(board.cells().data()),
                           board.cells().size_bytes());
    };
    return text + "\n" + bytes(state.board) + bytes(state.Snapshot);
}

// Solves the puzzle with SolvePuzzle on `fast`, which keeps whatever earlier solves left (the
// snapshot among it), and with the plain steps on a copy of it; returns the copy. What the
// fast solve's trial searches did is added to `counts`.
GameState SolveBothWays(GameState& fast, const Board& puzzle, TrialCounts& counts) {
    GameState plain = fast;
    plain.board = puzzle;
    test::SolveStepByStep(plain);
    fast.board = puzzle;
    SolvePuzzle(fast, counts);
    return plain;
}

// How many trials each way of skipping spared, and how many skipped trials ran again for their
// combination mask.
std::string Skips(const TrialCounts& counts) {
    return "run " + std::to_string(counts.run) + ", remembered " +
           std::to_string(counts.remembered) + ", solved " + std::to_string(counts.solved) +
           ", solutions " + std::to_string(counts.solutions) + ", mask runs " +
           std::to_string(counts.maskRuns);
}

// SolvePuzzle keeps what a pass found settled, what a trial read and the solutions it found,
// and skips the work that cannot change anything. Whatever it skips, it must leave exactly
// what the plain steps leave, on raw fills (stuck after dozens of trial searches), on
// contradictory clues and on the generator's kind of revised candidates.
TEST(SolvePuzzle, LeavesExactlyWhatTheStepsOneByOneLeave) {
    std::mt19937 random(31);
    GameState fast;  // reused from solve to solve, as the generator does
    TrialCounts counts;
    int trialSearches = 0;
    int outcomes[4] = {};
    const auto compare = [&](const Board& puzzle, const std::string& what) {
        const GameState plain = SolveBothWays(fast, puzzle, counts);
        ASSERT_EQ(Outcome(fast), Outcome(plain)) << what << "\n" << FormatBoard(puzzle);
        trialSearches += plain.TrialCount;
        ++outcomes[static_cast<int>(plain.StatusCode)];
    };
    for (int shape = 0; shape < kShapeCount; ++shape) {
        for (int round = 0; round < 3; ++round) {
            const std::string what = "shape " + std::to_string(shape);
            Board filled = test::FillShape(shape, random);
            compare(test::PuzzleOf(filled), what);
            // One clue off by one, and one cell changed to another digit.
            Board nudged = test::PuzzleOf(filled);
            Cell& clue = nudged.at(0, 1 + static_cast<int>(random() % 9));
            if (clue.acrossSum() > 3) --clue.acrossSum();
            compare(nudged, what + ", nudged");
            const int x = 1 + static_cast<int>(random() % 9);
            const int y = 1 + static_cast<int>(random() % 9);
            if (filled.at(x, y).isBlack()) continue;
            filled.at(x, y).value() = static_cast<std::int8_t>(1 + random() % 9);
            compare(test::PuzzleOf(filled), what + ", revised");
        }
    }
    // The point is the trial searches: the comparison has to have been through many.
    EXPECT_GE(trialSearches, 1000);
    EXPECT_GE(outcomes[static_cast<int>(Status::Stuck)], 20);
    EXPECT_GE(outcomes[static_cast<int>(Status::Contradiction)], 10);
    // And through every way of skipping a trial (about 120,000 run, 127,000 remembered,
    // 151,000 skipped for 731 solutions and 37 run again for their mask when written).
    EXPECT_GE(counts.remembered, 20000) << Skips(counts);
    EXPECT_GE(counts.solved, 20000) << Skips(counts);
    EXPECT_GE(counts.maskRuns, 10) << Skips(counts);
}

// A solution offered with the puzzle only spares work: the same result whether it is the
// filling the clues came from, that filling with one digit changed (it breaks two runs'
// sums), one with digits repeated in a run, or no digits at all.
TEST(SolvePuzzle, LeavesWhatTheStepsLeaveWhateverSolutionItIsOffered) {
    std::mt19937 random(7);
    const auto offered = [](Board filled, int variant) {
        if (variant == 1) {
            ForEachFieldCell(filled, [](int, int, Cell& cell) {
                if (cell.isBlack()) return true;
                cell.value() = static_cast<std::int8_t>(cell.value() % 9 + 1);
                return false;
            });
        } else if (variant == 2) {
            ForEachFieldCell(filled, [](int, int, Cell& cell) {
                if (!cell.isBlack()) cell.value() = 5;
                return true;
            });
        } else if (variant == 3) {
            filled = {};
        }
        return filled;
    };
    int searched = 0;
    for (int shape = 0; shape < kShapeCount; ++shape) {
        const Board filled = test::FillShape(shape, random);
        GameState plain;
        plain.board = test::PuzzleOf(filled);
        test::SolveStepByStep(plain);
        searched += plain.TrialCount > 0 ? 1 : 0;
        for (int variant = 0; variant < 4; ++variant) {
            SCOPED_TRACE("shape " + std::to_string(shape) + ", offer " + std::to_string(variant));
            GameState fast;
            fast.board = test::PuzzleOf(filled);
            SolvePuzzle(fast, offered(filled, variant));
            ASSERT_EQ(Outcome(fast), Outcome(plain));
        }
    }
    EXPECT_GE(searched, 5);  // fills whose solve reached a trial search, where the offer is used
}

// The same on candidates the generator met, where a stuck solve ends on trials a later search
// skipped: what they would have left of the combination mask has to be left all the same.
TEST(SolvePuzzle, LeavesWhatTheStepsLeaveOnTheGeneratorsCandidates) {
    std::ifstream file(test::SolverData("candidates") / "generator.txt");
    ASSERT_TRUE(file) << "generator.txt";
    std::vector<std::string> boards(1);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("note:")) continue;
        if (line.empty()) {
            if (!boards.back().empty()) boards.emplace_back();
            continue;
        }
        boards.back() += line + "\n";
    }
    if (boards.back().empty()) boards.pop_back();
    ASSERT_GE(boards.size(), 30u);
    GameState fast;
    TrialCounts counts;
    for (const std::string& text : boards) {
        Board puzzle{};
        ASSERT_TRUE(ParseBoard(text, puzzle)) << text;
        const GameState plain = SolveBothWays(fast, puzzle, counts);
        ASSERT_EQ(Outcome(fast), Outcome(plain)) << text;
        EXPECT_EQ(fast.StatusCode, Status::Stuck) << text;
    }
    // Stuck, each of them, so the last trial search ran to its end: a trial skipped there for
    // a solution leaves its mask only through the run again (22 of them when written).
    EXPECT_GE(counts.solved, 2000) << Skips(counts);
    EXPECT_GE(counts.maskRuns, 5) << Skips(counts);
}

}  // namespace
}  // namespace tessarim
