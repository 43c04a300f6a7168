// The puzzle of the day, which the helps' panel names ("2026年12月19日の問題") for as long as
// it is the one on the board: through play and after the answer, until a new puzzle, a load
// or an edit of the set-up changes its clues.
#pragma once

#include "generator/daily.h"
#include "model/game_state.h"

namespace tessarim {

struct DailyNote {
    CalendarDate date;
    Board clues{};

    static DailyNote Of(const CalendarDate& date, const Board& board) { return {date, board}; }
    // Whether `board` is the day's puzzle: the same black cells with the same sums; the
    // digits in the white cells are the player's.
    bool Names(const Board& board) const;
};

}  // namespace tessarim
