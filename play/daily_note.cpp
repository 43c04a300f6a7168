/*
 * Compares a board with the stored clues cell by cell; one difference is enough to fail.
 */
#include "play/daily_note.h"

#include "model/field_walk.h"

namespace tessarim {

bool DailyNote::Names(const Board& board) const {
    // The walk below reads the clues at the other board's coordinates, so shapes must match.
    if (!clues.SameShapeAs(board)) return false;
    bool same = true;
    ForEachVisibleCell(board, [&](int x, int y, const Cell& now) {
        const Cell& mine = clues.at(x, y);
        if (mine.isBlack() != now.isBlack()) same = false;
        if (mine.isBlack() &&
            (mine.acrossSum() != now.acrossSum() || mine.downSum() != now.downSum())) {
            same = false;
        }
    });
    return same;
}

}  // namespace tessarim
