// Hints that explain: the next step a player can take on the board as it stands, with the
// rule that justifies it, the runs it rests on and a Japanese sentence that says why.
//
// A hint never decides more than the puzzle does. The puzzle's answer is the one the solver
// finds from the clues alone; a player digit that differs from it is pointed out first.
// Otherwise the hint looks, from the clues and the player's digits, for the simplest rule
// that places a digit (or, when the player keeps notes, that removes a digit the notes still
// show): a cell the runs' combinations leave one digit, a digit every combination of a run
// needs that only one cell can take, then the pair rule and the sum bounds. Exclusions that
// lead to no placement are carried on silently until one does. When no rule decides, the
// hint says that only trial and error goes on, at the cell the solver's trial search settles.
//
// Everything works on scratch copies: the caller's state is only read.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "solver/digit_sets.h"

namespace tessarim {

// The reason a hint gives. The numbers are those of the command-line names below.
enum class HintRule : int {
    WrongDigit = 0,         // a player digit differs from the answer
    SingleCombination = 1,  // the runs' combinations leave the cell one digit
    RequiredDigit = 2,      // every combination of a run needs the digit; one cell can take it
    Pair = 3,               // two cells of a run hold the same two digits between them
    SumBounds = 4,          // the other cells' smallest and largest digits bound the cell
    LastCandidate = 5,      // after the exclusions so far, the cell has one digit left
    Trial = 6,              // no rule decides; the solver's trial search settles the cell
};

// "wrong-digit", "single-combination", "required-digit", "pair", "sum-bounds",
// "last-candidate", "trial".
std::string_view HintRuleName(HintRule rule);

enum class HintOutcome : int {
    Hint = 0,      // a hint is given
    Complete = 1,  // every white cell holds the right digit: nothing left to hint
    // The solver cannot answer the puzzle from its clues (a contradiction, or stuck), so
    // there is no answer to hint towards. `solverStatus` says which.
    NoAnswer = 2,
};

struct HintCell {
    int x = 0;  // column 1..9
    int y = 0;  // row 1..9
};

// A run by its clue cell and direction.
struct HintRun {
    int clueX = 0;
    int clueY = 0;
    Direction direction = Direction::Across;
};

struct Hint {
    HintOutcome outcome = HintOutcome::NoAnswer;
    Status solverStatus = Status::None;  // the solve of the clues alone: Solved for a hint
    HintRule rule = HintRule::WrongDigit;
    // The cell the hint is about.
    int x = 0;
    int y = 0;
    // The digit the cell must hold (it equals the answer); 0 for a wrong digit and for a
    // hint that only removes digits from the notes.
    int digit = 0;
    // Digits that the notes of (x, y) show and the rule rules out; 0 unless the hint is
    // about notes.
    DigitSet removed = 0;
    // The runs that decide it, and their white cells (each cell once, the hinted cell among
    // them), for highlighting. A wrong digit names no run and only its own cell.
    int runCount = 0;
    std::array<HintRun, 2> runs{};
    int cellCount = 0;
    std::array<HintCell, 2 * 9> cells{};
    // One or two sentences for the player, in UTF-8.
    std::string text;

    bool placesDigit() const { return outcome == HintOutcome::Hint && digit != 0; }
};

// The player's notes: for every cell, by board index (x * 11 + y), the digits the player has
// pencilled in as still possible, a nine-bit mask with bit d for digit d as in DigitSet (bit
// 0 unused); 0 means no notes there.
using NoteMasks = std::array<DigitSet, kCellCount>;

// The hint for the board of `state` as the player has it: the digits 21..29 in its white
// cells are the player's, the clues in its black cells the puzzle. Any other value in a
// white cell counts as empty. `notes` may be null (no notes at all). Works in any phase;
// the state is not changed.
Hint FindHint(const GameState& state, const NoteMasks* notes = nullptr);

// The player's digits on `board` that differ from `solved` (the board a finished solve left),
// column by column as the hint looks at them; the hint names the first.
std::vector<HintCell> WrongDigits(const Board& board, const Board& solved);

// Writes the hint's digit into its cell as a player's digit (digit + 20, one fewer empty
// cell); nothing for a hint that places no digit. Returns whether it wrote one. For tools and
// tests: the game enters a hint's digit through its own move, with undo and the end of the
// game.
bool EnterHintDigit(GameState& state, const Hint& hint);

}  // namespace tessarim
