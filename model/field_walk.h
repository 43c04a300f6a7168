// The scans over a board, at any size. Ratings and generated puzzles depend on their order
// (column outer, row inner, across before down), so they are written here once and every
// loop over the board takes its bounds from one of them.
#pragma once

#include "model/cell.h"

namespace tessarim {

// Every cell of the board, the wall included: visit(x, y, cell).
template <class B, class Visit>
void ForEachCell(B& board, Visit&& visit) {
    for (int x = 0; x < board.columns(); ++x) {
        for (int y = 0; y < board.rows(); ++y)
            visit(x, y, board.at(x, y));
    }
}

// Every cell the window and the printout show: the field with its clue row and column, the
// wall left out. visit(x, y, cell).
template <class B, class Visit>
void ForEachVisibleCell(B& board, Visit&& visit) {
    for (int x = 0; x <= board.width(); ++x) {
        for (int y = 0; y <= board.height(); ++y)
            visit(x, y, board.at(x, y));
    }
}

// How many cells ForEachVisibleCell meets.
inline int VisibleCellCount(const Board& board) {
    return (board.width() + 1) * (board.height() + 1);
}

// Every black cell of the visible cells, across before down at each:
// visit(x, y, clueCell, direction). Whether the run is registered is the visitor's business.
template <class B, class Visit>
void ForEachRunHead(B& board, Visit&& visit) {
    for (int x = 0; x <= board.width(); ++x) {
        for (int y = 0; y <= board.height(); ++y) {
            auto& cell = board.at(x, y);
            if (!cell.isBlack()) continue;
            visit(x, y, cell, Direction::Across);
            visit(x, y, cell, Direction::Down);
        }
    }
}

// The playing field, x in 1..width and y in 1..height: visit(x, y, cell) returns false to
// end the scan.
template <class B, class Visit>
void ForEachFieldCell(B& board, Visit&& visit) {
    for (int x = 1; x <= board.width(); ++x) {
        for (int y = 1; y <= board.height(); ++y) {
            if (!visit(x, y, board.at(x, y))) return;
        }
    }
}

// The same for a visitor that never ends the scan early.
template <class B, class Visit>
void ForEveryFieldCell(B& board, Visit&& visit) {
    ForEachFieldCell(board, [&](int x, int y, auto& cell) {
        visit(x, y, cell);
        return true;
    });
}

}  // namespace tessarim
