// What a screen reader reads of the board: the table's shape and each cell as a player sees
// it, from the game state and the notes alone, as the paint draws them. Plain C++; the view
// words these readings in the window's language.
#pragma once

#include <optional>

#include "model/game_state.h"
#include "play/play_notes.h"

namespace tessarim {

// The rows and columns of the board's table, the clue row and column included. The one
// place that says how large the board is for the readers.
struct GridShape {
    int rows = 0;
    int columns = 0;
};
GridShape BoardGridShape(const GameState& state);

enum class CellKind {
    Black,       // black, with no sum
    Clue,        // black, with an across or a down sum (or both)
    Empty,       // white and empty
    Digit,       // white, with a digit
    Notes,       // white and empty, with the player's notes
    Candidates,  // white and empty after the answer, with the digits still possible
    Unknown,     // a value only a damaged file holds: the paint leaves it undrawn
};

// A run through a white cell: the sum at its head (0 when none is set) and its cells.
struct RunReading {
    int sum = 0;
    int length = 0;
};

struct CellReading {
    CellKind kind = CellKind::Unknown;
    int digit = 0;        // Digit
    DigitSet digits = 0;  // Notes, Candidates
    int acrossSum = 0;    // Clue
    int downSum = 0;
    // A white cell's runs; none where the cell's line reaches the board's edge unheaded.
    std::optional<RunReading> across;
    std::optional<RunReading> down;
};

// The cell in column x, row y of the table (0 is the clue row and column).
CellReading ReadCell(const GameState& state, const Notes* notes, int x, int y);

// Why the selected digit may not go into the empty white cell (x, y): the first run it
// breaks, across before down, as the move check tries them.
enum class RefusalKind {
    None,      // the move check allows it
    Occupied,  // the cell is not an empty white cell
    Repeats,   // the run holds the digit already
    Sum,       // the run would reach its sum too soon, or miss it with its last digit
};
struct RefusalReading {
    RefusalKind kind = RefusalKind::None;
    Direction direction = Direction::Across;
    RunReading run;
    int digit = 0;
};
RefusalReading ReadRefusal(const GameState& state, int x, int y);

}  // namespace tessarim
