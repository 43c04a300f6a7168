/*
 * Turns key presses, note presses and the edit menu's commands into Move values, which the flow
 * applies, and hands back the Outcome. Press asks the flow whether keys act at all, then sends the
 * cursor keys to MoveCursor and the others to PlayingKey or SetupKey, by the phase. The code here
 * only reads the game state; changes go through the flow. What it keeps between calls is a
 * half-typed sum, which TypeSum may join with the next digit.
 */
#include "play/play_session.h"

#include <algorithm>

#include "play/screen_layout.h"

namespace tessarim {

using namespace layout;

Move PlaySession::AtCursor(MoveKind kind, int value, Half half) const {
    const CursorCell cursor = flow_.Cursor();
    return Move::At(kind, cursor.column, cursor.row, value, half);
}

Outcome PlaySession::NotePress(int x, int y, bool orLeft, const GameFlow::PaintNow& paintNow) {
    const Target target = flow_.HitTest(x, y);
    const bool cell = target.kind == TargetKind::BoardCell && target.column >= 1 &&
                      target.column <= state_.board.width() && target.row >= 1 &&
                      target.row <= state_.board.height();
    // A press outside the field, such as on clue column 0, gets no cursorTo here and toggles no
    // note. On a filled cell, or in set-up, a middle press still goes to the flow, as a None move
    // that carries the cell in cursorTo.
    Move move = Move::At(MoveKind::None, target.column, target.row);
    if (cell) move.cursorTo = CellRef{target.column, target.row};
    if (cell && state_.GamePhase == Phase::Playing &&
        state_.board.at(target.column, target.row).value() == 0) {
        move.kind = MoveKind::ToggleNote;
        move.value = state_.SelectedValue;
    } else if (orLeft) {
        move = flow_.Interpret(Button::Left, target);
    }
    return flow_.Apply(move, paintNow);
}

// --- Keys -------------------------------------------------------------------------------------

void PlaySession::MoveCursor(const KeyPress& key, Outcome& outcome) {
    CursorCell cell = flow_.Cursor();
    // The low bound comes from the flow, the high one from the board, and an arrow stops at the
    // edge instead of wrapping: on a board 9 wide, Right at column 9 gives min(9, 10) = 9.
    const int first = flow_.CursorFirst();
    switch (key.key) {
        case Key::Left:
            cell.column = std::max(first, cell.column - 1);
            break;
        case Key::Right:
            cell.column = std::min(state_.board.width(), cell.column + 1);
            break;
        case Key::Up:
            cell.row = std::max(first, cell.row - 1);
            break;
        case Key::Down:
            cell.row = std::min(state_.board.height(), cell.row + 1);
            break;
        case Key::Home:
            cell.column = 1;  // the field's first column, in set-up as in play
            break;
        case Key::End:
            cell.column = state_.board.width();
            break;
        default:
            break;
    }
    flow_.PlaceCursor(cell, outcome);
}

Outcome PlaySession::Press(const KeyPress& key, const GameFlow::PaintNow& paintNow) {
    Outcome outcome;
    if (!flow_.KeysAct()) return outcome;
    flow_.UseCursor(outcome);
    // A first digit must not outlive a key of another kind: on black cells 1, Right, 2 chooses 1
    // and then 2, not 12, even when the keys come within a second.
    if (key.key != Key::Digit) pendingDigit_ = 0;
    switch (key.key) {
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::Home:
        case Key::End:
            MoveCursor(key, outcome);
            break;
        default:
            if (state_.GamePhase == Phase::Playing) {
                PlayingKey(key, paintNow, outcome);
            } else {
                SetupKey(key, paintNow, outcome);
            }
            break;
    }
    return outcome;
}

void PlaySession::PlayingKey(const KeyPress& key, const GameFlow::PaintNow& paintNow,
                             Outcome& outcome) {
    switch (key.key) {
        case Key::Digit:
            if (key.digit >= 1 && key.digit <= 9) {
                // The digit is selected as well, as the palette shows it.
                flow_.Apply(Move::Of(MoveKind::ChooseDigit, key.digit), paintNow, outcome);
                flow_.Apply(AtCursor(MoveKind::PlaceDigit, key.digit), paintNow, outcome);
                break;
            }
            [[fallthrough]];  // 0 takes the digit away
        case Key::Erase:
        case Key::Space:
            flow_.Apply(AtCursor(MoveKind::ClearDigit), paintNow, outcome);
            break;
        case Key::Note:
            flow_.Apply(AtCursor(MoveKind::ToggleNote, key.digit), paintNow, outcome);
            break;
        default:
            break;
    }
}

void PlaySession::SetupKey(const KeyPress& key, const GameFlow::PaintNow& paintNow,
                           Outcome& outcome) {
    const CursorCell cursor = flow_.Cursor();
    // This refers to the live board, so the cases below read it before Apply, which may change the
    // cell.
    const Cell& cell = state_.board.at(cursor.column, cursor.row);
    const bool black = cell.isBlack();
    switch (key.key) {
        case Key::Digit:
            // TypeSum is called on a white cell too, where it returns 0 but also forgets a pending
            // digit. On a black cell a lone 0 chooses nothing either.
            if (const int sum = TypeSum(key, black)) {
                flow_.Apply(Move::Of(MoveKind::ChooseSum, sum), paintNow, outcome);
            }
            break;
        case Key::Space:
            // An empty cell turns black; a cell with a digit refuses, as a press does.
            if (!black) flow_.Apply(AtCursor(MoveKind::MarkCell), paintNow, outcome);
            break;
        case Key::AcrossSum:
        case Key::DownSum:
            if (black) {
                // The sum typed (or chosen) goes in, over the one there: no Delete first.
                const Half half = key.key == Key::AcrossSum ? Half::Across : Half::Down;
                flow_.Apply(AtCursor(MoveKind::SetSum, state_.SelectedValue, half), paintNow,
                            outcome);
            }
            break;
        case Key::Erase:
            // The across sum first, then the down sum, then the cell itself.
            if (black) {
                const Half half = cell.acrossSum() != 0 ? Half::Across
                                  : cell.downSum() != 0 ? Half::Down
                                                        : Half::Neither;
                flow_.Apply(AtCursor(MoveKind::EraseCell, 0, half), paintNow, outcome);
            }
            break;
        default:
            break;
    }
}

int PlaySession::TypeSum(const KeyPress& key, bool onBlack) {
    if (!onBlack) {
        pendingDigit_ = 0;
        return 0;
    }
    constexpr std::int64_t kSecondDigitWithin = 1000;
    // After 1, a 6 makes 10 * 1 + 6 = 16. After 4, a 6 makes 46, above the last palette sum of 45,
    // so the 6 is returned alone and becomes the new first digit.
    const int twoDigits = 10 * pendingDigit_ + key.digit;
    // A changed restart count means that the flow started afresh between the two digits, so they
    // are not joined.
    if (pendingDigit_ > 0 && pendingRestarts_ == flow_.Restarts() &&
        key.milliseconds - pendingAt_ <= kSecondDigitWithin && twoDigits <= kLastPaletteSum) {
        // Cleared so that a third digit starts a new sum: 1, 2, 3 typed quickly gives 1, 12, 3.
        pendingDigit_ = 0;
        return twoDigits;
    }
    pendingDigit_ = key.digit;
    pendingAt_ = key.milliseconds;
    pendingRestarts_ = flow_.Restarts();
    return key.digit;
}

// --- The edit menu ----------------------------------------------------------------------------

std::string PlaySession::CopyText() const {
    return FormatBoard(state_.board);
}

Outcome PlaySession::Paste(std::string_view text, Result& result) {
    std::optional<BoardTextFault> fault;
    return Paste(text, result, fault);
}

Outcome PlaySession::Paste(std::string_view text, Result& result,
                           std::optional<BoardTextFault>& fault) {
    // Cleared first, so that a refusal outside set-up does not leave the caller an old fault.
    fault.reset();
    if (!CanPaste()) {
        result = {false, "a board is pasted only in set-up"};
        return {};
    }
    Move move = Move::Of(MoveKind::Paste);
    // The text is parsed into the local move, so the early return on a fault leaves the game's
    // board as it was.
    fault = ParseBoardDetailed(text, move.board, SumRange::Palette, BoardSizes::Any);
    // A text without a line shows no size: it is told what the classic board needs.
    if (fault && fault->kind == BoardTextFaultKind::Empty) fault->expected = kClassicVisibleSide;
    if (fault) {
        result = Failure(BoardTextFaultMessage(*fault));
        return {};
    }
    result = {};
    return flow_.Apply(move, nullptr);
}

Outcome PlaySession::FillNotes() {
    // The menu's condition is tested again here, so a call outside play makes no move and returns
    // an empty outcome.
    if (!CanFillNotes()) return {};
    return flow_.Apply(Move::Of(MoveKind::FillNotes), nullptr);
}

Outcome PlaySession::ClearNotes() {
    if (!CanClearNotes()) return {};
    return flow_.Apply(Move::Of(MoveKind::ClearNotes), nullptr);
}

}  // namespace tessarim
