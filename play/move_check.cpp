#include "play/move_check.h"

#include "model/line_walk.h"

namespace tessarim {

namespace {

struct RunTally {
    int total = 0;
    bool open = false;
    bool repeats = false;
};

// Walks from (x, y) by (dx, dy) to the first black cell, tallying the digits met. The bound
// test only matters for a board without its black frame; on a sound board the frame stops
// every walk first. Returns the black cell reached, or nullptr past the edge.
const Cell* Walk(const Board& board, int x, int y, int dx, int dy, int digit, RunTally& tally) {
    return WalkToBlackWithin(board, x, y, dx, dy, [&](int, int, const Cell& cell) {
        const int value = cell.value();
        if (value == digit + kDigitBase) {
            tally.repeats = true;
        } else if (value == 0) {
            tally.open = true;
        } else {
            tally.total += value - kDigitBase;
        }
    });
}

bool RunRefuses(const Board& board, int x, int y, Direction direction, int digit) {
    const int dx = direction == Direction::Across ? 1 : 0;
    const int dy = direction == Direction::Down ? 1 : 0;
    RunTally tally{digit, false, false};
    const Cell* clueCell = Walk(board, x, y, -dx, -dy, digit, tally);
    if (tally.repeats) return true;
    Walk(board, x, y, dx, dy, digit, tally);
    if (tally.repeats) return true;
    const int clue = clueCell != nullptr ? clueCell->sum(direction) : 0;
    return tally.open ? tally.total >= clue : tally.total != clue;
}

}  // namespace

int CheckMove(const GameState& state, int x, int y) {
    return CheckMove(state, x, y, state.SelectedValue);
}

int CheckMove(const GameState& state, int x, int y, int digit) {
    if (RunRefuses(state.board, x, y, Direction::Across, digit)) return 1;
    if (RunRefuses(state.board, x, y, Direction::Down, digit)) return 1;
    return 0;
}

}  // namespace tessarim
