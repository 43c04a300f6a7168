#include "play/daily_note.h"

namespace tessarim {

bool DailyNote::Names(const Board& board) const {
    for (int x = 0; x < kClassicVisibleSide; ++x) {
        for (int y = 0; y < kClassicVisibleSide; ++y) {
            const Cell& mine = clues.at(x, y);
            const Cell& now = board.at(x, y);
            if (mine.isBlack() != now.isBlack()) return false;
            if (mine.isBlack() &&
                (mine.acrossSum() != now.acrossSum() || mine.downSum() != now.downSum())) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tessarim
