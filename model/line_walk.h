// The walks along a line of the board, one for each stop rule, written once. Results depend
// on where a walk stops and in which order it meets the cells, so no other code steps along
// a line by itself.
#pragma once

#include "model/cell.h"

namespace tessarim {

// Cells at a fixed stride: a pointer, a stride and a length say it all.
struct RunCells {
    Cell* first = nullptr;
    int stride = 0;
    int length = 0;

    Cell& operator[](int k) const { return first[k * stride]; }
};

// The run that leaves clue cell (x, y) in one direction: from its neighbour up to, not
// including, the first black cell, and never past the field's last column or row. Placed
// and empty cells alike.
inline RunCells WalkRun(Board& board, int x, int y, Direction direction) {
    const int stride = board.Stride(direction);
    const int room = board.LastIndex(direction) - (direction == Direction::Across ? x : y);
    Cell* const head = &board.at(x, y);
    int length = 0;
    while (length < room && !head[(length + 1) * stride].isBlack())
        ++length;
    return {head + stride, stride, length};
}

// The white cells along `direction` through the white cell (x, y), the cell included: back
// to, not including, the first black cell but not past index 0, and ahead the same way but
// not past the field's last column or row. `clue` is the black cell that heads the stretch, nullptr
// when the stretch reaches index 0 (a board with white cells in the clue row or column); `offset`
// is the cell's place in the stretch.
struct Stretch {
    RunCells cells;
    Cell* clue = nullptr;
    int offset = 0;
};

inline Stretch StretchThrough(Board& board, int x, int y, Direction direction) {
    const int stride = board.Stride(direction);
    const int last = board.LastIndex(direction);
    const int position = direction == Direction::Across ? x : y;
    Cell* const cell = &board.at(x, y);
    int back = 0;
    while (back < position && !cell[-(back + 1) * stride].isBlack())
        ++back;
    int ahead = 0;
    while (position + ahead < last && !cell[(ahead + 1) * stride].isBlack())
        ++ahead;
    Cell* const clue = back < position ? cell - (back + 1) * stride : nullptr;
    return {{cell - back * stride, stride, back + 1 + ahead}, clue, back};
}

// visit(x, y, cell) for the cells met stepping from (x, y), not included, by (dx, dy), up
// to, not including, the first black cell. There is no other bound: the black frame ends
// every walk on a well-formed board.
template <class Visit>
void WalkToBlack(const Board& board, int x, int y, int dx, int dy, Visit&& visit) {
    for (x += dx, y += dy; !board.at(x, y).isBlack(); x += dx, y += dy)
        visit(x, y, board.at(x, y));
}

// The same walk, bounded by the board's edge as well, for code that must stay inside a board
// whose frame it has not checked. Returns the black cell that ended the walk, or nullptr when
// the edge did.
template <class Visit>
const Cell* WalkToBlackWithin(const Board& board, int x, int y, int dx, int dy, Visit&& visit) {
    for (x += dx, y += dy; board.Holds(x, y); x += dx, y += dy) {
        const Cell& cell = board.at(x, y);
        if (cell.isBlack()) return &cell;
        visit(x, y, cell);
    }
    return nullptr;
}

}  // namespace tessarim
