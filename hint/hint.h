// Hints that explain: the next step a player can take on the board as it stands, with the
// rule that justifies it, the runs and cells it rests on, and the reason in words.
//
// A hint never decides more than the puzzle does. The puzzle's answer is the one the solver
// finds from the clues alone; a player digit that differs from it is pointed out first, then
// notes that leave out a cell's digit. Otherwise the hint reads the board as the player sees
// it (every empty cell's notes, or without notes the digits that fit both its runs), finds
// every step the rules allow there and gives the easiest (the measure is in HACKING.md): a
// digit placed, or digits ruled out of one cell when no placement is as easy. When no rule
// applies, a digit that is still possible is tried: the hint shows the shortest chain of
// forced cells that ends in a contradiction and rules that digit out (placing the last digit
// left, if only one is left). The answer is named outright only when not even that decides.
//
// A reason is kept as its parts (HintReason) and written from the templates of a language
// (HintTexts): Japanese, the game's own, by default. The caller's state is only read.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hint/hint_reason.h"
#include "model/game_state.h"
#include "model/line_walk.h"
#include "solver/digit_sets.h"

namespace tessarim {

enum class HintOutcome : int {
    Hint = 0,      // a hint is given
    Complete = 1,  // every white cell holds the right digit: nothing left to hint
    // The solver cannot answer the puzzle from its clues (a contradiction, or stuck), so
    // there is no answer to hint towards. `solverStatus` says which.
    NoAnswer = 2,
};

// A run by its clue cell and direction.
struct HintRun {
    int clueX = 0;
    int clueY = 0;
    Direction direction = Direction::Across;
};

inline constexpr int kMaxHintCells = kMaxField * kMaxField;  // every white cell of any board

struct Hint {
    HintOutcome outcome = HintOutcome::NoAnswer;
    Status solverStatus = Status::None;  // the solve of the clues alone: Solved for a hint
    HintRule rule = HintRule::WrongDigit;
    // The cell the hint is about.
    int x = 0;
    int y = 0;
    // The digit the cell must hold (it equals the answer); 0 for a wrong digit or note and
    // for a hint that only removes digits.
    int digit = 0;
    // Digits the hint rules out in (x, y): those the notes show, or the digit a chain tried.
    // 0 for a hint that places a digit.
    DigitSet removed = 0;
    // What (x, y) keeps after a hint that removes digits, as far as the hint's reasons go.
    DigitSet kept = 0;
    // The runs that decide it, and the cells to frame (each once, the hinted cell among
    // them): the runs' cells, a chain's cells, a region's counted runs. A wrong digit or note
    // names no run and only its own cell.
    int runCount = 0;
    std::array<HintRun, 2> runs{};
    int cellCount = 0;
    std::array<HintCell, kMaxHintCells> cells{};
    // The candidates of each cell the hint's step relies on, as the player sees them then
    // (the cell's notes, or without notes the digits that fit both its runs), and the digits
    // it rules out of which cell: for a placed digit, the cell's other candidates.
    std::vector<HintCellDigits> uses;
    std::vector<HintCellDigits> rulesOut;
    // The reasoning step by step, in the language of `text`: one step (these uses, what it
    // rules out, the whole text) for a rule; for a chain the trial, each forced cell with the
    // run's cells as it read them, and the end, which rules the tried digit out.
    struct Step {
        std::vector<HintCellDigits> uses;
        std::vector<HintCellDigits> rulesOut;
        std::string text;
    };
    std::vector<Step> steps;
    std::vector<HintCellDigits> chainEnd;  // the run that cannot make its sum, as left
    // The area a region sum adds up, to outline: InArea says it at any size. `area` holds it
    // by classic index (x * 11 + y), as the window's classic board reads it, with the cells
    // that index reaches (x and y up to 10); `areaAt` holds all of it by x * kMaxSide + y.
    std::bitset<kClassicCellCount> area;
    std::bitset<kMaxCellCount> areaAt;
    // The reason in parts, and written out in the language FindHint was asked for (UTF-8).
    HintReason reason;
    std::string text;

    bool placesDigit() const { return outcome == HintOutcome::Hint && digit != 0; }
    bool InArea(int cellX, int cellY) const {
        return cellX >= 0 && cellX < kMaxSide && cellY >= 0 && cellY < kMaxSide &&
               areaAt.test(static_cast<std::size_t>(cellX * kMaxSide + cellY));
    }
};

// The player's notes: for every cell, by classic index (x * 11 + y), the digits the player has
// pencilled in as still possible, a nine-bit mask with bit d for digit d as in DigitSet (bit
// 0 unused); 0 means no notes there. On a board of another size this reaches the cells with
// x and y up to 10 only; a span by board index (below) holds the notes of any board.
using NoteMasks = std::array<DigitSet, kClassicCellCount>;

// The hint for the board of `state` as the player has it: the digits 21..29 in its white
// cells are the player's, the clues in its black cells the puzzle. Any other value in a
// white cell counts as empty. `notes` may be null (no notes at all); notes that keep a cell's
// digit count as the player's knowledge. Works in any phase and at any board size; the state
// is not changed.
Hint FindHint(const GameState& state, const NoteMasks* notes = nullptr,
              const HintTexts& language = HintLanguage::Japanese);
// The same with the notes by board index (Board::Index), as many as the board has cells;
// cells past the end of `notes` (all of them, for an empty span) have none. On the classic
// board the two indices are one.
Hint FindHint(const GameState& state, std::span<const DigitSet> notes,
              const HintTexts& language = HintLanguage::Japanese);

// The hint's reason in a language; empty for an outcome that is no hint.
std::string HintText(const Hint& hint, const HintTexts& language);

// The cells a reason names, "(x, y)", in the order it first names them: the window marks
// them on the board with their numbers.
std::vector<HintCell> NamedCells(std::string_view text);

// The reason with each named cell written as its number in `cells`, circled (①, ②, ...), as
// the window's marks show it; a cell beyond the twentieth keeps its "(x, y)".
std::string NumberNamedCells(std::string_view text, const std::vector<HintCell>& cells);

// The player's digits on `board` that differ from `solved` (the board a finished solve left),
// column by column as the hint looks at them; the hint names the first.
std::vector<HintCell> WrongDigits(const Board& board, const Board& solved);

// Writes the hint's digit into its cell as a player's digit (digit + 20, one fewer empty
// cell); nothing for a hint that places no digit. Returns whether it wrote one. For tools and
// tests: the game enters a hint's digit through its own move, with undo and the end of the
// game.
bool EnterHintDigit(GameState& state, const Hint& hint);

// What following a hint that places no digit does to the notes: the cell's notes lose the
// removed digits, and a cell without notes gets the digits the hint says it keeps. Returns
// whether the notes changed. For tools and tests, as EnterHintDigit.
bool FollowHintNotes(NoteMasks& notes, const Hint& hint);
// The same for notes by board index on `board`, as FindHint reads them at any size.
bool FollowHintNotes(std::span<DigitSet> notes, const Board& board, const Hint& hint);

}  // namespace tessarim
