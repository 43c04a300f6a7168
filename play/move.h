// A move: one change the player asks of the game, whatever asked for it. A press, a key, a
// hint or a menu command is first turned into a Move; the flow's one apply step
// (GameFlow::Apply) then checks it against the phase and the board, carries it out and
// records it for undo.
#pragma once

#include <optional>

#include "model/cell.h"

namespace tessarim {

struct CellRef {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

// Which half of a black cell a set-up edit names: the across sum (upper right), the down sum
// (lower left), or neither (the line between them).
enum class Half { Neither, Across, Down };

enum class MoveKind {
    None,         // nothing happens (a press may still bring the cursor to its cell)
    ChooseDigit,  // value: the digit 1..9 selected while playing
    ChooseSum,    // value: the sum 3..45 selected in Manual set-up
    PlaceDigit,   // cell, value: the digit 1..9 entered while playing, if the move check allows
    ClearDigit,   // cell: the player's digit taken away
    ToggleNote,   // cell, value: a note of an empty cell, while playing
    SetNotes,     // cell, value: the digits (a DigitSet) an empty cell's notes become
    FillNotes,    // every empty cell's notes: the digits that fit both its runs
    ClearNotes,
    MarkCell,   // Manual set-up, cell and half: an empty cell turns black, a black one takes
                // the selected sum on that half; a digit refuses
    EraseCell,  // Manual set-up, cell and half: a black cell loses that half's sum, or turns
                // white once it has none
    SetSum,     // Manual set-up, cell, half and value: the sum typed for that half of a black
                // cell, over the sum it had (the keys; a press never replaces a sum)
    Paste,      // set-up: `board` becomes the Manual puzzle
    StartPlay,  // set-up to play
    ShowAnswer,
    PlayAgain,    // the same puzzle from its start: after the game, or during it (the menu)
    NewPuzzle,    // 別の問題, or a puzzle made in the Auto set-up
    DailyPuzzle,  // value: the day as YYYYMMDD; its puzzle in the Auto set-up
    ClearSetup,   // 画面クリア of the Manual set-up
    SwitchMode,   // the set-up's Auto/Manual switch
    SetupAuto,    // the menu's set-up commands
    SetupManual,
    ChooseSize,  // column, row: the width and height of the board the set-up starts afresh
};

struct Move {
    MoveKind kind = MoveKind::None;
    int column = 0;
    int row = 0;
    int value = 0;
    Half half = Half::Neither;
    // Where the cursor goes with the move: the cell a press or a hint was on.
    std::optional<CellRef> cursorTo;
    Board board{};  // with Paste

    static Move Of(MoveKind kind, int value = 0) {
        Move move;
        move.kind = kind;
        move.value = value;
        return move;
    }
    static Move At(MoveKind kind, int column, int row, int value = 0, Half half = Half::Neither) {
        Move move = Of(kind, value);
        move.column = column;
        move.row = row;
        move.half = half;
        return move;
    }
};

}  // namespace tessarim
