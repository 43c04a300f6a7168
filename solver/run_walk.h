// The walks every solver pass shares. Results depend on the order of these scans (column
// outer, row inner, across before down), so they are written here once and nowhere else.
#pragma once

#include "model/cell.h"
#include "model/line_walk.h"  // WalkRun and StretchThrough

namespace tessarim {

// Every cell with x and y in 0..9: visit(x, y, cell).
template <class Visit>
void ForEachVisibleCell(Board& board, Visit&& visit) {
    for (int x = 0; x <= kLastIndex; ++x) {
        for (int y = 0; y <= kLastIndex; ++y)
            visit(x, y, board.at(x, y));
    }
}

// Every black cell with x and y in 0..9, across before down at each:
// visit(x, y, clueCell, direction). Whether the run is registered is the visitor's business.
template <class Visit>
void ForEachRunHead(Board& board, Visit&& visit) {
    for (int x = 0; x <= kLastIndex; ++x) {
        for (int y = 0; y <= kLastIndex; ++y) {
            Cell& cell = board.at(x, y);
            if (!cell.isBlack()) continue;
            visit(x, y, cell, Direction::Across);
            visit(x, y, cell, Direction::Down);
        }
    }
}

// The playing field, x and y in 1..9: visit(x, y, cell) returns false to end the scan.
template <class Visit>
void ForEachFieldCell(Board& board, Visit&& visit) {
    for (int x = 1; x <= kLastIndex; ++x) {
        for (int y = 1; y <= kLastIndex; ++y) {
            if (!visit(x, y, board.at(x, y))) return;
        }
    }
}

}  // namespace tessarim
