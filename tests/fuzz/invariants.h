// What every board the program holds must keep, whatever came in: a black frame, and cell
// values the rest of the program knows.
#pragma once

#include "model/cell.h"

namespace tessarim::fuzz {

inline bool KeepsInvariants(const Board& board) {
    for (int x = 0; x < board.columns(); ++x) {
        for (int y = 0; y < board.rows(); ++y) {
            const int value = board.at(x, y).value();
            const bool frame = board.IsFrame(x, y);
            if (frame && value != kBlack) return false;
            if (value != 0 && value != kBlack && !HoldsPlacedDigit(value)) return false;
        }
    }
    return true;
}

}  // namespace tessarim::fuzz
