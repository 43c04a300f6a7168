// Puzzles made the way the generator makes them: a built-in shape, random digits that do not
// repeat within a run, the runs' totals as clues, and the white cells emptied again.
#pragma once

#include <random>
#include <vector>

#include "model/game_state.h"
#include "model/shapes.h"
#include "solver/solver.h"

namespace tessarim::test {

// Fills the white cells of the field in scan order with digits not yet used in their across
// and down runs; starts over when a cell has none left. Returns the filled board.
inline Board FillShape(int shape, std::mt19937& random) {
    for (;;) {
        Board board{};
        ClearBoard(board);
        ApplyShape(board, shape);
        bool stuck = false;
        for (int x = 1; x <= 9 && !stuck; ++x) {
            for (int y = 1; y <= 9 && !stuck; ++y) {
                if (board.at(x, y).isBlack()) continue;
                unsigned used = 0;
                for (int k = x - 1; !board.at(k, y).isBlack(); --k)
                    used |= 1u << board.at(k, y).value();
                for (int k = y - 1; !board.at(x, k).isBlack(); --k)
                    used |= 1u << board.at(x, k).value();
                std::vector<int> free;
                for (int d = 1; d <= 9; ++d) {
                    if (!(used & (1u << d))) free.push_back(d);
                }
                if (free.empty()) {
                    stuck = true;
                    break;
                }
                board.at(x, y).value() = static_cast<std::int8_t>(free[random() % free.size()]);
            }
        }
        if (!stuck) return board;
    }
}

// A block of random digits in the top-left corner, `width` by `height`, about one cell in
// `blackOdds` black, distinct digits in every run (digits stored plainly); false when a cell
// had no digit left, or, with `wholeRuns`, when a white cell lies alone between two black
// cells across or down.
inline bool FillBlock(Board& board, std::mt19937& random, int width, int height, int blackOdds,
                      bool wholeRuns = false) {
    ClearBoard(board);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const bool white =
                x <= width && y <= height && random() % static_cast<unsigned>(blackOdds) != 0;
            board.at(x, y).value() = white ? 0 : kBlack;
        }
    }
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            Cell& cell = board.at(x, y);
            if (cell.isBlack()) continue;
            const bool alone = (board.at(x - 1, y).isBlack() && board.at(x + 1, y).isBlack()) ||
                               (board.at(x, y - 1).isBlack() && board.at(x, y + 1).isBlack());
            if (wholeRuns && alone) return false;
            unsigned used = 0;
            for (int k = x - 1; !board.at(k, y).isBlack(); --k)
                used |= 1u << board.at(k, y).value();
            for (int k = y - 1; !board.at(x, k).isBlack(); --k)
                used |= 1u << board.at(x, k).value();
            int free[9];
            int count = 0;
            for (int d = 1; d <= 9; ++d) {
                if ((used >> d & 1u) == 0) free[count++] = d;
            }
            if (count == 0) return false;
            cell.value() = static_cast<std::int8_t>(free[random() % static_cast<unsigned>(count)]);
        }
    }
    return true;
}

// The clues of a filled board (digits stored plainly), with the white cells emptied.
inline Board PuzzleOf(const Board& filled) {
    Board puzzle = filled;
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            Cell& cell = puzzle.at(x, y);
            if (!cell.isBlack()) continue;
            int across = 0;
            for (int k = x + 1; k <= 9 && !filled.at(k, y).isBlack(); ++k)
                across += filled.at(k, y).value();
            int down = 0;
            for (int k = y + 1; k <= 9 && !filled.at(x, k).isBlack(); ++k)
                down += filled.at(x, k).value();
            cell.acrossSum() = static_cast<std::int8_t>(across);
            cell.downSum() = static_cast<std::int8_t>(down);
        }
    }
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            if (!puzzle.at(x, y).isBlack()) puzzle.at(x, y).value() = 0;
        }
    }
    return puzzle;
}

inline Board RandomPuzzle(int shape, std::mt19937& random) {
    return PuzzleOf(FillShape(shape, random));
}

// Digits used by the other cells of both runs through (x, y) of a filled board.
inline unsigned DigitsAround(const Board& filled, int x, int y) {
    unsigned used = 0;
    for (int k = x - 1; !filled.at(k, y).isBlack(); --k)
        used |= 1u << filled.at(k, y).value();
    for (int k = x + 1; !filled.at(k, y).isBlack(); ++k)
        used |= 1u << filled.at(k, y).value();
    for (int k = y - 1; !filled.at(x, k).isBlack(); --k)
        used |= 1u << filled.at(x, k).value();
    for (int k = y + 1; !filled.at(x, k).isBlack(); ++k)
        used |= 1u << filled.at(x, k).value();
    return used;
}

// A puzzle the solver solves completely, found the generator's way: a random fill, and while
// the solve is stuck, one undetermined cell at a time changed to another digit its runs do
// not hold, kept when the stuck solve then leaves fewer cells unplaced. Gives up on a fill
// after `revisions` tries and starts a new one. `solution` receives the filled board.
inline Board SolvablePuzzle(int shape, std::mt19937& random, Board* solution = nullptr,
                            int revisions = 400) {
    for (;;) {
        Board filled = FillShape(shape, random);
        GameState state;
        state.board = PuzzleOf(filled);
        SolvePuzzle(state);
        int best = state.UnplacedCount;
        Board bestSolve = state.board;
        for (int round = 0; round < revisions && state.StatusCode != Status::Solved; ++round) {
            if (state.StatusCode == Status::Contradiction) break;
            int x = 0, y = 0;
            do {
                x = 1 + static_cast<int>(random() % 9);
                y = 1 + static_cast<int>(random() % 9);
            } while (bestSolve.at(x, y).value() != 0);
            const unsigned used = DigitsAround(filled, x, y) | 1u << filled.at(x, y).value();
            std::vector<int> free;
            for (int d = 1; d <= 9; ++d) {
                if (!(used & (1u << d))) free.push_back(d);
            }
            if (free.empty()) continue;
            Board changed = filled;
            changed.at(x, y).value() = static_cast<std::int8_t>(free[random() % free.size()]);
            state.board = PuzzleOf(changed);
            SolvePuzzle(state);
            if (state.StatusCode == Status::Solved ||
                (state.StatusCode == Status::Stuck && state.UnplacedCount < best)) {
                filled = changed;
                best = state.UnplacedCount;
                bestSolve = state.board;
            } else {
                state.StatusCode = Status::Stuck;
            }
        }
        if (state.StatusCode == Status::Solved) {
            if (solution != nullptr) *solution = filled;
            return PuzzleOf(filled);
        }
    }
}

}  // namespace tessarim::test
