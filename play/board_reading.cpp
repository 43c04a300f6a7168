/*
 * Reads the game state without changing it and returns small values that describe a cell or a
 * refused digit. ReadCell and ReadRefusal both take their runs from RunThrough, which walks out
 * from a cell both ways to find the head and the length. ReadRefusal walks the same lines once
 * more to total their digits against the head's sum.
 */
#include "play/board_reading.h"

#include "model/line_walk.h"
#include "solver/digit_sets.h"

namespace tessarim {
namespace {

// The run through white cell (x, y) in `direction`, as the move check walks it: back to its
// head, then on to the next black cell.
std::optional<RunReading> RunThrough(const Board& board, int x, int y, Direction direction) {
    const int dx = direction == Direction::Across ? 1 : 0;
    const int dy = direction == Direction::Down ? 1 : 0;
    // The length starts at 1 for the cell itself, which the walks do not count: two cells before
    // it and one after give 4.
    RunReading run{0, 1};
    const auto count = [&](int, int, const Cell&) { ++run.length; };
    const Cell* head = WalkToBlackWithin(board, x, y, -dx, -dy, count);
    WalkToBlackWithin(board, x, y, dx, dy, count);
    if (head == nullptr) return std::nullopt;
    run.sum = head->sum(direction);
    return run;
}

}  // namespace

GridShape BoardGridShape(const GameState& state) {
    return {state.board.height() + 1, state.board.width() + 1};
}

CellReading ReadCell(const GameState& state, const Notes* notes, int x, int y) {
    CellReading reading;
    const Cell& cell = state.board.at(x, y);
    const int value = cell.value();
    if (value == kBlack) {
        reading.acrossSum = cell.acrossSum();
        reading.downSum = cell.downSum();
        reading.kind =
            reading.acrossSum > 0 || reading.downSum > 0 ? CellKind::Clue : CellKind::Black;
        return reading;
    }
    // Any other value leaves here with the kind still Unknown and no runs.
    if (value != 0 && !HoldsPlacedDigit(value)) return reading;
    reading.across = RunThrough(state.board, x, y, Direction::Across);
    reading.down = RunThrough(state.board, x, y, Direction::Down);
    if (value != 0) {
        reading.kind = CellKind::Digit;
        reading.digit = PlacedDigit(value);
        return reading;
    }
    // The same marks the paint draws in an empty cell: the notes while playing, the digits
    // the solver left possible once the answer is shown.
    reading.kind = CellKind::Empty;
    // With no notes object, or an empty set for this cell, the kind stays Empty.
    if (state.GamePhase == Phase::Playing && notes && notes->at(x, y) != 0) {
        reading.kind = CellKind::Notes;
        reading.digits = notes->at(x, y);
    } else if (state.GamePhase == Phase::AnswerShown) {
        for (int d = 1; d <= 9; ++d) {
            if (cell.excluded(d) == 0) reading.digits |= DigitBit(d);
        }
        // A cell with all nine digits excluded stays Empty.
        if (reading.digits != 0) reading.kind = CellKind::Candidates;
    }
    return reading;
}

RefusalReading ReadRefusal(const GameState& state, int x, int y) {
    RefusalReading reading;
    const int digit = state.SelectedValue;
    reading.digit = digit;
    if (state.board.at(x, y).value() != 0) {
        reading.kind = RefusalKind::Occupied;
        return reading;
    }
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const int dx = direction == Direction::Across ? 1 : 0;
        const int dy = direction == Direction::Down ? 1 : 0;
        int total = digit;
        bool open = false;
        bool repeats = false;
        const auto tally = [&](int, int, const Cell& cell) {
            const int value = cell.value();
            if (value == digit + kDigitBase) {
                repeats = true;
            } else if (value == 0) {
                open = true;
            } else {
                total += value - kDigitBase;
            }
        };
        const Cell* head = WalkToBlackWithin(state.board, x, y, -dx, -dy, tally);
        WalkToBlackWithin(state.board, x, y, dx, dy, tally);
        // A missing head counts as a clue of 0, which a positive digit cannot fit, so the refusal
        // reads as Sum with a run of length 0.
        const int clue = head != nullptr ? head->sum(direction) : 0;
        // Set before the tests so that an early return names the run that broke; the lines after
        // the loop reset both when neither did.
        reading.direction = direction;
        reading.run = RunThrough(state.board, x, y, direction).value_or(RunReading{0, 0});
        if (repeats) {
            reading.kind = RefusalKind::Repeats;
            return reading;
        }
        // An open run must stay below its clue, since each empty cell still needs at least 1; a
        // full run must equal it. With clue 10 and a 3 placed, a 7 totals 10: refused while a cell
        // is open, allowed as the last digit.
        if (open ? total >= clue : total != clue) {
            reading.kind = RefusalKind::Sum;
            return reading;
        }
    }
    reading.direction = Direction::Across;
    reading.run = {};
    return reading;
}

}  // namespace tessarim
