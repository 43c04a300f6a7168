/*
 * Turns mouse presses and menu choices into changes of the shared game state, and collects in an
 * Outcome what the caller is to repaint and sound. A press is routed by place, phase and setup
 * mode. Setup leads to Playing, which ends in Solved or AnswerShown; from there the lower button
 * replays the board and the upper one returns to Setup. While playing, EmptyCount must follow
 * every digit entered or erased, because reaching zero is what ends the game.
 */
#include "view/game_flow.h"

#include "generator/generator.h"
#include "model/puzzle_file.h"
#include "solver/solver.h"
#include "view/move_check.h"
#include "view/screen_layout.h"

namespace tessarim {

namespace {

using namespace layout;

// The point must lie on the board, which the callers check first. The third value tells the halves
// of a cell apart: 20 right and 5 down gives 24 - 20 + 5 = 9, the upper right half for the across
// sum, while 5 right and 20 down gives 39, the lower left half for the down sum. Exactly 20
// belongs to neither.
BoardHit HitCell(int x, int y) {
    const int column = (x - kBoardLeft) / kCellPitch;
    const int row = (y - kBoardTop) / kCellPitch;
    const int dx = x - kBoardLeft - kCellPitch * column;
    const int dy = y - kBoardTop - kCellPitch * row;
    return {column, row, 24 - dx + dy};
}

}  // namespace

void GameFlow::Refuse(Outcome& outcome) const {
    Sound(outcome, Beep::Refusal);
}

// With the sound muted the outcome keeps the beep it had.
void GameFlow::Sound(Outcome& outcome, Beep beep) const {
    if (state_.SoundMuted == 0) outcome.beep = beep;
}

Outcome GameFlow::Press(Button button, int x, int y, const PaintNow& paintNow) {
    Outcome outcome;
    if (button == Button::Left) {
        LeftPress(x, y, paintNow, outcome);
    } else {
        RightPress(x, y, outcome);
    }
    return outcome;
}

// The first match wins. Palettes and board react only in the phases named here, the two buttons in
// every phase, and the mode switch during setup alone. Any other press leaves the outcome empty.
void GameFlow::LeftPress(int x, int y, const PaintNow& paintNow, Outcome& outcome) {
    const bool setup = state_.GamePhase == Phase::Setup;
    const bool manual = state_.SetupMode == Setup::Manual;
    if (setup && manual && kSumPaletteRegion.Contains(x, y)) {
        ChooseSum(x, y, outcome);
    } else if (state_.GamePhase == Phase::Playing && kDigitPaletteRegion.Contains(x, y)) {
        ChooseDigit(x, outcome);
    } else if (setup && manual && kBoardRegion.Contains(x, y)) {
        EditSetup(HitCell(x, y), outcome);
    } else if (state_.GamePhase == Phase::Playing && kBoardRegion.Contains(x, y)) {
        EnterDigit(HitCell(x, y), outcome);
    } else if (kLowerButtonRegion.Contains(x, y)) {
        LowerButton(outcome);
    } else if (kUpperButtonRegion.Contains(x, y)) {
        UpperButton(paintNow, outcome);
    } else if (setup && kModeSwitchRegion.Contains(x, y)) {
        SwitchMode(outcome);
    }
}

void GameFlow::ChooseSum(int x, int y, Outcome& outcome) {
    // Boxes are 18 pixels wide and high, 22 to a row, and start at 3. A press at (50, 320) gives
    // 40 / 18 = 2, plus 22 for the second row, plus 3, so 27.
    const int chosen = (x - 10) / 18 + 22 * ((y - 301) / 18) + 3;
    if (chosen > 45) return;  // the filler box after 45
    // The old box is added before the selection changes, since its place is worked out from the
    // old value.
    outcome.Add(RepaintKind::Invalidate, SumBoxRect(state_.SelectedValue));
    state_.SelectedValue = chosen;
    outcome.Add(RepaintKind::Invalidate, SumBoxRect(chosen));
}

void GameFlow::ChooseDigit(int x, Outcome& outcome) {
    outcome.Add(RepaintKind::Invalidate, DigitBoxRect(state_.SelectedValue));
    // The digit boxes share the board's left edge and pitch, so the leftmost is 1.
    state_.SelectedValue = (x - kBoardLeft) / kCellPitch + 1;
    outcome.Add(RepaintKind::Invalidate, DigitBoxRect(state_.SelectedValue));
}

// The first press turns an empty cell black without sums; later presses on it place the selected
// sum in the half that was hit. A cell that is neither empty nor black is refused.
void GameFlow::EditSetup(const BoardHit& hit, Outcome& outcome) {
    Board& board = state_.board;
    Cell& cell = board.at(hit.column, hit.row);
    if (cell.value() == 0) {
        cell.value() = kBlack;
        cell.acrossSum() = 0;
        cell.downSum() = 0;
    } else if (cell.isBlack()) {
        // A sum goes only towards an empty white neighbour, and never over another sum.
        const auto sum = static_cast<std::int8_t>(state_.SelectedValue);
        if (hit.triangle < 20 && cell.acrossSum() == 0 &&
            board.at(hit.column + 1, hit.row).value() == 0) {
            cell.acrossSum() = sum;
        }
        if (hit.triangle > 20 && cell.downSum() == 0 &&
            board.at(hit.column, hit.row + 1).value() == 0) {
            cell.downSum() = sum;
        }
    } else {
        Refuse(outcome);
        return;
    }
    outcome.Add(RepaintKind::Invalidate, SetupCellRect(hit.column, hit.row));
}

void GameFlow::EnterDigit(const BoardHit& hit, Outcome& outcome) {
    Cell& cell = state_.board.at(hit.column, hit.row);
    // A digit is not overwritten: it has to be erased with the right button first.
    if (cell.value() != 0 || CheckMove(state_, hit.column, hit.row) != 0) {
        Refuse(outcome);
        return;
    }
    cell.value() = static_cast<std::int8_t>(state_.SelectedValue + kDigitBase);
    outcome.Add(RepaintKind::Invalidate, PlayCellRect(hit.column, hit.row));
    // Each digit has passed CheckMove on its way in, so filling the last empty cell is enough to
    // count as solved.
    if (--state_.EmptyCount == 0) {
        state_.GamePhase = Phase::Solved;
        state_.StatusCode = Status::Congratulations;
        Sound(outcome, Beep::GameEnd);
        outcome.Add(RepaintKind::InvalidateAll);
    }
}

void GameFlow::LowerButton(Outcome& outcome) {
    switch (state_.GamePhase) {
        case Phase::Setup:
            // In Auto, play starts only once a puzzle has been made or loaded.
            if (state_.SetupMode == Setup::Manual || state_.PuzzleReady == Readiness::Ready) {
                // EnterDigit counts down from this, so it has to be taken from the board before
                // play starts.
                state_.EmptyCount = CountEmptyCells(state_.board);
                state_.GamePhase = Phase::Playing;
                // The selection is shared with the sum palette; a sum such as 27 left over from
                // setup would be no digit.
                state_.SelectedValue = 1;
                outcome.Add(RepaintKind::InvalidateAll);
            }
            break;
        case Phase::Playing:
            SolvePuzzle(state_);
            state_.GamePhase = Phase::AnswerShown;
            Sound(outcome, Beep::GameEnd);
            outcome.Add(RepaintKind::InvalidateAll);
            break;
        case Phase::AnswerShown:
        case Phase::Solved:
            PlayAgain();
            outcome.Add(RepaintKind::InvalidateAll);
            break;
    }
}

// Empties the white cells and leaves the black ones with their sums. The count starts at all
// visible cells and loses one for each black cell.
void GameFlow::PlayAgain() {
    int empty = kVisibleSide * kVisibleSide;
    for (int x = 0; x < kVisibleSide; ++x) {
        for (int y = 0; y < kVisibleSide; ++y) {
            Cell& cell = state_.board.at(x, y);
            if (cell.isBlack()) {
                --empty;
            } else {
                cell.value() = 0;
            }
        }
    }
    state_.EmptyCount = static_cast<std::int16_t>(empty);
    state_.GamePhase = Phase::Playing;
}

void GameFlow::UpperButton(const PaintNow& paintNow, Outcome& outcome) {
    const bool automatic = state_.SetupMode == Setup::Auto;
    // Leaving a game always clears the board. In Auto a new puzzle is made at once; in Manual the
    // player starts from the cleared board.
    if (state_.GamePhase != Phase::Setup) {
        ClearBoard(state_);
        if (automatic) Generate(paintNow);
        state_.GamePhase = Phase::Setup;
        outcome.Add(RepaintKind::InvalidateAll);
    } else if (automatic) {
        Generate(paintNow);
        // The first puzzle made after a reset unlocks the lower button, and the upper button is
        // repainted along with that change.
        if (state_.PuzzleReady == Readiness::Reset) {
            state_.PuzzleReady = Readiness::Ready;
            outcome.Add(RepaintKind::Invalidate, kUpperButtonRect);
        }
        outcome.Add(RepaintKind::Invalidate, kStarsRect);
        outcome.Add(RepaintKind::Invalidate, kBoardRect);
    } else {
        ClearBoard(state_);
        outcome.Add(RepaintKind::InvalidateAll);
    }
}

void GameFlow::Generate(const PaintNow& paintNow) {
    state_.StatusCode = Status::Generating;
    // The generator blocks the window; show "問題作成中！" before it starts.
    if (paintNow) paintNow(kStatusLineRect);
    GeneratePuzzle(state_, clock_);
    // TryAgain is the generator's own report and stays for the player to see; any other status is
    // cleared, so the "generating" text goes away.
    if (state_.StatusCode != Status::TryAgain) state_.StatusCode = Status::None;
}

void GameFlow::SwitchMode(Outcome& outcome) {
    if (state_.SetupMode == Setup::Auto) {
        state_.SetupMode = Setup::Manual;
    } else {
        // The board is cleared below, so the lower button must not start play in Auto until a
        // puzzle is ready again.
        state_.PuzzleReady = Readiness::Reset;
        state_.SetupMode = Setup::Auto;
    }
    ClearBoard(state_);
    outcome.Add(RepaintKind::InvalidateAll);
}

// Takes back what the left button did. In manual setup a black cell loses the sum in the half that
// was hit, and only one without sums turns white: a cell with both sums takes three presses.
void GameFlow::RightPress(int x, int y, Outcome& outcome) {
    if (!kBoardRegion.Contains(x, y)) return;
    const BoardHit hit = HitCell(x, y);
    Cell& cell = state_.board.at(hit.column, hit.row);
    if (state_.GamePhase == Phase::Setup && state_.SetupMode == Setup::Manual) {
        if (!cell.isBlack()) return;
        if (cell.acrossSum() == 0 && cell.downSum() == 0) {
            // The clue row and column stay black: the move check walks left and up to them.
            if (hit.column > 0 && hit.row > 0) cell.value() = 0;
        } else if (hit.triangle < 20) {
            cell.acrossSum() = 0;
        } else if (hit.triangle > 20) {
            cell.downSum() = 0;
        }
        outcome.Add(RepaintKind::Invalidate, SetupCellRect(hit.column, hit.row));
    } else if (state_.GamePhase == Phase::Playing) {
        // Only entered digits can be erased, never a black cell. The count goes up again to
        // balance EnterDigit.
        if (cell.value() > kDigitBase && cell.value() <= kDigitBase + 9) {
            cell.value() = 0;
            ++state_.EmptyCount;
            outcome.Add(RepaintKind::Invalidate, PlayCellRect(hit.column, hit.row));
        }
    }
}

// Unlike SwitchMode, this and SetupManual keep the board and PuzzleReady, so the present puzzle
// can be taken into the other mode.
Outcome GameFlow::SetupAuto() {
    state_.SetupMode = Setup::Auto;
    state_.GamePhase = Phase::Setup;
    Outcome outcome;
    outcome.Add(RepaintKind::InvalidateAll);
    return outcome;
}

Outcome GameFlow::SetupManual() {
    state_.GamePhase = Phase::Setup;
    state_.SetupMode = Setup::Manual;
    Outcome outcome;
    outcome.Add(RepaintKind::InvalidateAll);
    return outcome;
}

// Nothing on the window is repainted for the sound setting; it takes effect at the next beep.
Outcome GameFlow::SoundOn() {
    state_.SoundMuted = 0;
    return {};
}

Outcome GameFlow::SoundOff() {
    state_.SoundMuted = 1;
    return {};
}

}  // namespace tessarim
