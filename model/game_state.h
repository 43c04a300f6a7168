// The whole game: the board and every game-wide variable, plus the solver's and the
// generator's scratch space, in one object that every layer receives by reference.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "model/cell.h"

namespace tessarim {

// Coded values keep their numbers: they are stored in puzzle files.
enum class Phase : std::int32_t { Setup = 0, Playing = 1, AnswerShown = 2, Solved = 3 };

enum class Status : std::int32_t {
    None = 0,
    Contradiction = 1,  // the puzzle is not well-formed
    Stuck = 2,          // the solver cannot finish the puzzle
    Solved = 3,         // this is the answer
    Congratulations = 4,
    Unreadable = 5,
    AnotherSolution = 6,
    Generating = 7,
    TryAgain = 8,
};
inline constexpr int kStatusCodeCount = 9;

enum class Setup : std::int16_t { Auto = 0, Manual = 1 };

enum class Readiness : std::int32_t {
    NotPainted = 0,  // the view has not been painted yet
    Reset = 1,       // board reset, no puzzle generated or loaded
    Ready = 2,       // a puzzle has been generated or loaded
};

struct GameState {
    Board board{};  // all zero bytes until the first ResetGame

    Phase GamePhase = Phase::Setup;
    Status StatusCode = Status::None;
    std::int32_t SelectedValue = 3;
    Setup SetupMode = Setup::Auto;
    std::int16_t SoundMuted = 0;
    Readiness PuzzleReady = Readiness::NotPainted;
    std::int16_t EmptyCount = 0;
    std::int16_t TrialCount = 0;
    // Scratch text of the last combination lookup: '9' then '0'/'1' per digit, or all zero
    // bytes before the first lookup. Meaningless between operations, but saved in files.
    std::array<char, 10> CombinationMask{};

    // Solver bookkeeping (never saved).
    std::int16_t UnplacedCount = 0;
    std::int16_t ChangeFlag = 0;
    std::int32_t ContradictionFlag = 0;
    Board Snapshot{};
    std::int16_t SnapshotUnplacedCount = 0;

    // Generator working boards (never saved).
    Board SolutionBoard{};
    Board VariantBoard{};
    Board BestState{};
    // What the last generation did, for statistics and tests: its shape, how many solves it
    // ran, fills it made, line revisions and single-cell tries.
    std::int32_t GeneratedShape = 0;
    std::int32_t GeneratorSolveCount = 0;
    std::int32_t GeneratorFillCount = 0;
    std::int32_t GeneratorRevisionCount = 0;
    std::int32_t GeneratorCellTryCount = 0;

    // The generator's random source. A fixed engine, drawn from with plain modulo, so that
    // a seed names the same puzzle with every compiler and standard library.
    std::mt19937 Random{};
};

// Black frame (the clue row and column and the wall), empty white cells in the field, every
// other byte 0, at the board's size (the classic 9 x 9 until it is given another).
void ClearBoard(Board& board);
// The same at another size.
void ClearBoard(Board& board, int width, int height);
void ClearBoard(GameState& state);

// Empty board (of the size it has), set-up phase, and the random source seeded with the
// current time in seconds. SetupMode, SoundMuted, EmptyCount and TrialCount keep their values.
void ResetGame(GameState& state);
// The same with a given seed, so that a puzzle can be made again.
void ResetGame(GameState& state, std::uint32_t seed);

}  // namespace tessarim
