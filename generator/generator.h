// Makes a new puzzle that the solver solves completely, rated by its TrialCount.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "generator/clock.h"
#include "model/game_state.h"

namespace tessarim {

// Where the generator's random numbers come from. The game's own source is the engine in
// the game state; tests can rig one to reach paths a fair source almost never takes.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
};

class SolvePool;

// GeneratedShape of a puzzle on a board of another size than the classic: its layout is drawn
// (generator/layout.h), not one of the shapes.
inline constexpr int kNoShape = -1;

// The threads a generation uses unless told otherwise: the cores the process may use, at
// most 8.
int DefaultGeneratorThreads();

// The puzzle is made at the size the state's board has: the classic board takes one of the 15
// shapes, any other a layout drawn from the random source.
// On success the board holds the new puzzle (black cells with clues, white cells all zero),
// StatusCode is Contradiction (1, which the caller replaces by None) and TrialCount is the
// rating. When it gives up, StatusCode is TryAgain. `shape` replaces the random shape draw.
//
// A generator keeps its worker threads and their scratch from one generation to the next,
// so one generator serves any number of generations. With one thread every solve runs in turn
// on the caller's thread. With more, the caller's thread is one of them and the others are
// workers: the candidates of the revision and the single-cell stages are solved ahead on the
// workers, each as if the ones before it were rejected (as most are), and taken in the
// stages' own order; at the first one accepted or solved, the rest is dropped, and a dropped
// solve stops before its next trial. The generator's thread never sits idle while the
// candidate it needs is unsolved: it solves it when no worker has taken it, and when one has,
// solves it too and takes whichever outcome comes first, the other solve stopping. Every field
// of the state ends the same for every thread count, byte for byte. Line revisions are drawn
// ahead only from the game state's own engine (on a copy of it); with a caller's random
// source they run in turn. A board of another size than the classic is made on the caller's
// thread alone, with any thread count.
class PuzzleGenerator {
  public:
    explicit PuzzleGenerator(int threads = DefaultGeneratorThreads());
    ~PuzzleGenerator();
    PuzzleGenerator(const PuzzleGenerator&) = delete;
    PuzzleGenerator& operator=(const PuzzleGenerator&) = delete;

    int threads() const { return threads_; }
    void Generate(GameState& state, const Clock& clock, std::optional<int> shape = {});
    void Generate(GameState& state, const Clock& clock, RandomSource& random,
                  std::optional<int> shape = {});

  private:
    int threads_;
    std::unique_ptr<SolvePool> pool_;
};

// Writes into `state` every field a generation writes, from `made`, a state a generation (or
// a row of them) ran on: the board and the rating, the status, the random source, the
// solver's bookkeeping, the generator's boards and counts. What the game keeps (the phase,
// the mode, the sounds, the selection, PuzzleReady, EmptyCount) stays as it is.
void CommitGeneration(GameState& state, const GameState& made);

// One generation with a generator of the default threads.
void GeneratePuzzle(GameState& state, const Clock& clock, std::optional<int> shape = {});
void GeneratePuzzle(GameState& state, const Clock& clock, RandomSource& random,
                    std::optional<int> shape = {});

// The steps of the generator, exposed for tests.

// Digits 1..9 that no cell before (x, y) in its across and down runs holds on the solution.
struct FreeDigits {
    int FreeList[9];
    int FreeCount;
};
void CollectFreeDigits(const GameState& state, int x, int y, FreeDigits& free);

// Which digits the four walks from (x, y) meet; the walks stop before a black cell.
struct DigitBounds {
    int DigitUsed[10];
    int LowestFree;   // 10 when no digit is free
    int HighestFree;  // 0 when no digit is free
};
// On the board, where a placed digit counts as its value modulo 20 and an empty cell as none.
void FindFreeDigitBounds(const GameState& state, int x, int y, DigitBounds& bounds);
// On the solution board.
void MarkLineDigits(const GameState& state, int x, int y, DigitBounds& bounds);

// Turns the digits on the board into clues and empties the white cells.
void DeriveClues(Board& board);

}  // namespace tessarim
