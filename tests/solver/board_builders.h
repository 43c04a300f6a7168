// Small boards for the solver tests: a few rows of the text form, the rest black.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/game_state.h"
#include "solver/digit_sets.h"
#include "solver/solver.h"
#include "support/fixtures.h"

namespace tessarim::test {

// A state holding the board with its runs registered but not yet narrowed.
inline GameState Prepared(std::initializer_list<std::string_view> rows) {
    GameState state = StateWithBoard(Grid(rows));
    PrepareRuns(state);
    return state;
}

// "1279" -> the digits 1, 2, 7 and 9.
inline DigitSet Digits(std::string_view digits) {
    DigitSet set = 0;
    for (char c : digits)
        set |= DigitBit(c - '0');
    return set;
}

inline std::string DigitsText(DigitSet set) {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (Contains(set, d)) text += static_cast<char>('0' + d);
    }
    return text;
}

// The candidates of a white cell as a digit string, read straight from its excluded bytes.
inline std::string Candidates(const Cell& cell) {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (cell.excluded(d) == 0) text += static_cast<char>('0' + d);
    }
    return text;
}

inline void SetCandidates(Cell& cell, std::string_view digits) {
    for (int d = 1; d <= 9; ++d)
        cell.excluded(d) = 1;
    for (char c : digits)
        cell.excluded(c - '0') = 0;
}

// Every byte of the board that differs from `before`, as "(x,y)[byte] a->b" lines: lets a test
// say exactly which bytes a pass may change and that nothing else moved.
inline std::string BoardChanges(const Board& before, const Board& after) {
    std::string changes;
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
            for (std::size_t b = 0; b < kCellBytes; ++b) {
                const int from = before.at(x, y).bytes[b];
                const int to = after.at(x, y).bytes[b];
                if (from == to) continue;
                changes += "(" + std::to_string(x) + "," + std::to_string(y) + ")[" +
                           std::to_string(b) + "] " + std::to_string(from) + "->" +
                           std::to_string(to) + "\n";
            }
        }
    }
    return changes;
}

}  // namespace tessarim::test
