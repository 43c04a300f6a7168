// Solves the puzzle on the board from its clue sums alone.
//
// The steps below take the SolveContext that SolvePuzzle builds once per solve and keeps in
// step with every change; a test that runs one step alone builds a fresh one
// (tests/support/solver_steps.h).
#pragma once

#include <atomic>

#include "model/game_state.h"
#include "solver/solve_context.h"

namespace tessarim {

// Erases whatever the white cells hold, then deduces digits by rule passes and single trial
// searches. Leaves StatusCode Contradiction, Stuck or Solved, the digits found on the board
// (as d + 20) and the number of trial searches in TrialCount.
void SolvePuzzle(GameState& state);
// The same, given a board whose white cells (1 to 9) are believed to solve the puzzle, as the
// generator's candidates come from one. It only spares work: the trial searches check it
// before they rely on it, and the result is the same, byte for byte.
// With `stop`, the solve ends early, with nothing of use on the board, once it reads true
// before a trial: for a solve whose result has become unwanted. A `stop` that is true from
// the start is the exception the generator uses for a solve by the rules alone: the solve
// ends Stuck before its first trial, with the board and UnplacedCount as the rules left them
// (no trial has touched them yet), or Solved or Contradiction as the rules found.
void SolvePuzzle(GameState& state, const Board& solution, const std::atomic<bool>* stop = nullptr);
// The same, adding what its trial searches did to `counts`.
void SolvePuzzle(GameState& state, TrialCounts& counts);

// The set-up: StatusCode None, TrialCount 0, every white cell of x, y 0..9 emptied with all
// digits open, and the bookkeeping of every clue from 3 to 45 registered (remaining sum =
// clue, open = run length, pending). Other clues register nothing. UnplacedCount becomes
// the number of white cells.
void PrepareRuns(GameState& state);

// One round of the five passes, always all five: SingleCombinationPass, AbsentDigitPass,
// PairRulePass, SumBoundsPass, PlaceSingles.
template <class Context>
void Sweep(GameState& state, Context& context);

// Tries, in scan order, every candidate of every empty field cell from the saved state. The
// first candidate that leads to a contradiction is excluded and the search ends; when none
// does, StatusCode becomes Stuck and the board holds the saved state.
template <class Context>
void TrialSearch(GameState& state, Context& context);

// Places digit d in (x, y) and sweeps until nothing changes or a contradiction shows.
template <class Context>
void TryCandidate(GameState& state, Context& context, int x, int y, int digit);

// One whole-board copy and the unplaced count; there is exactly one snapshot.
void SaveSnapshot(GameState& state);
void RestoreSnapshot(GameState& state);

}  // namespace tessarim
