// What the helps' panel says of the puzzle of the day ("2026年12月19日の問題") for as long as
// that puzzle is the one on the board: through play and after the answer, until a new
// puzzle, a load or an edit of the set-up changes its clues.
#pragma once

#include <string>

#include "generator/daily.h"
#include "model/game_state.h"

namespace tessarim {

struct DailyNote {
    CalendarDate date;
    std::string title;  // UTF-8
    Board clues{};

    static DailyNote Of(const CalendarDate& date, const Board& board) {
        return {date, DailyTitle(date), board};
    }
    // Whether `board` is the day's puzzle: the same black cells with the same sums; the
    // digits in the white cells are the player's.
    bool Names(const Board& board) const;
};

}  // namespace tessarim
