#include "play/game_flow.h"

#include "generator/by_stars.h"
#include "generator/generator.h"
#include "model/puzzle_file.h"
#include "play/move_check.h"
#include "play/screen_layout.h"
#include "solver/rating.h"
#include "solver/solver.h"

namespace tessarim {

using namespace layout;

bool GameFlow::BeforePaint() {
    if (state_.PuzzleReady != Readiness::NotPainted) return false;
    ResetGame(state_);
    if (starLevel_ != 0) preparer_.Prepare(state_, starLevel_);  // the random source is new
    return true;
}

void GameFlow::SetStarLevel(int stars) {
    starLevel_ = stars >= kFewestStars && stars <= kMostStars ? stars : 0;
    if (starLevel_ == 0) {
        preparer_.Drop();
    } else if (state_.PuzzleReady != Readiness::NotPainted) {
        preparer_.Prepare(state_, starLevel_);
    }
}

void GameFlow::StatusShown(Status shown) {
    // A message is shown once; a code set after the paint began is still to be shown.
    if (state_.StatusCode == shown) state_.StatusCode = Status::None;
}

void GameFlow::Refuse(Outcome& outcome, int column, int row) const {
    Sound(outcome, Beep::Refusal);
    outcome.refused = CellRef{column, row};
}

void GameFlow::Rate() {
    // The stars belong to the puzzle on the board, not to the last puzzle made.
    state_.TrialCount = RatePuzzle(state_);
}

void GameFlow::Sound(Outcome& outcome, Beep beep) const {
    if (state_.SoundMuted == 0) outcome.beep = beep;
}

Target GameFlow::HitTest(int x, int y) const {
    const bool setup = state_.GamePhase == Phase::Setup;
    const bool manual = state_.SetupMode == Setup::Manual;
    // The palettes share the strip under the board; only the one shown can be hit.
    if (setup && manual && kSumPaletteRegion.Contains(x, y)) {
        return {TargetKind::SumBox, 0, 0, 0, SumAt(x, y)};
    }
    if (state_.GamePhase == Phase::Playing && kDigitPaletteRegion.Contains(x, y)) {
        return {TargetKind::DigitBox, 0, 0, 0, DigitAt(x)};
    }
    if (kBoardRegion.Contains(x, y)) {
        const int column = (x - kBoardLeft) / kCellPitch;
        const int row = (y - kBoardTop) / kCellPitch;
        return Target::Cell(column, row, Triangle(x - CellLeft(column), y - CellTop(row)));
    }
    if (kLowerButtonRegion.Contains(x, y)) return {TargetKind::LowerButton};
    if (kUpperButtonRegion.Contains(x, y)) return {TargetKind::UpperButton};
    if (setup && kModeSwitchRegion.Contains(x, y)) return {TargetKind::ModeSwitch};
    return {};
}

Outcome GameFlow::Act(Button button, const Target& target, const PaintNow& paintNow) {
    Outcome outcome;
    if (observer_) observer_->BeforeAct(target);
    if (button == Button::Left) {
        LeftPress(target, paintNow, outcome);
    } else {
        RightPress(target, outcome);
    }
    if (observer_) observer_->AfterAct(target, outcome);
    return outcome;
}

void GameFlow::LeftPress(const Target& target, const PaintNow& paintNow, Outcome& outcome) {
    const bool setup = state_.GamePhase == Phase::Setup;
    const bool manual = state_.SetupMode == Setup::Manual;
    const bool playing = state_.GamePhase == Phase::Playing;
    switch (target.kind) {
        case TargetKind::SumBox:
            if (setup && manual) ChooseSum(target.value, outcome);
            break;
        case TargetKind::DigitBox:
            if (playing) ChooseDigit(target.value, outcome);
            break;
        case TargetKind::BoardCell:
            if (setup && manual) {
                EditSetup(target, outcome);
            } else if (playing) {
                EnterDigit(target, outcome);
            }
            break;
        case TargetKind::LowerButton:
            LowerButton(outcome);
            break;
        case TargetKind::UpperButton:
            UpperButton(paintNow, outcome);
            break;
        case TargetKind::ModeSwitch:
            if (setup) SwitchMode(outcome);
            break;
        case TargetKind::Nothing:
            break;
    }
}

void GameFlow::ChooseSum(int chosen, Outcome& outcome) {
    if (chosen < kFirstPaletteSum || chosen > kLastPaletteSum) return;  // the filler box
    outcome.Add(RepaintKind::Invalidate, SumBoxRect(state_.SelectedValue));
    state_.SelectedValue = chosen;
    outcome.Add(RepaintKind::Invalidate, SumBoxRect(chosen));
}

void GameFlow::ChooseDigit(int digit, Outcome& outcome) {
    if (digit < 1 || digit > 9) return;
    outcome.Add(RepaintKind::Invalidate, DigitBoxRect(state_.SelectedValue));
    state_.SelectedValue = digit;
    outcome.Add(RepaintKind::Invalidate, DigitBoxRect(state_.SelectedValue));
}

void GameFlow::EditSetup(const Target& hit, Outcome& outcome) {
    Board& board = state_.board;
    Cell& cell = board.at(hit.column, hit.row);
    if (cell.value() == 0) {
        cell.value() = kBlack;
        cell.acrossSum() = 0;
        cell.downSum() = 0;
    } else if (cell.isBlack()) {
        // A sum goes only towards an empty white neighbour, and never over another sum.
        const auto sum = static_cast<std::int8_t>(state_.SelectedValue);
        if (hit.triangle < kTriangleSplit && cell.acrossSum() == 0 &&
            board.at(hit.column + 1, hit.row).value() == 0) {
            cell.acrossSum() = sum;
        }
        if (hit.triangle > kTriangleSplit && cell.downSum() == 0 &&
            board.at(hit.column, hit.row + 1).value() == 0) {
            cell.downSum() = sum;
        }
    } else {
        Refuse(outcome, hit.column, hit.row);
        return;
    }
    outcome.Add(RepaintKind::Invalidate, SetupCellRect(hit.column, hit.row));
}

void GameFlow::EnterDigit(const Target& hit, Outcome& outcome) {
    Cell& cell = state_.board.at(hit.column, hit.row);
    if (cell.value() != 0 || CheckMove(state_, hit.column, hit.row) != 0) {
        Refuse(outcome, hit.column, hit.row);
        return;
    }
    cell.value() = static_cast<std::int8_t>(state_.SelectedValue + kDigitBase);
    outcome.Add(RepaintKind::Invalidate, PlayCellRect(hit.column, hit.row));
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
                if (state_.SetupMode == Setup::Manual) Rate();
                state_.EmptyCount = CountEmptyCells(state_.board);
                state_.GamePhase = Phase::Playing;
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
    if (state_.GamePhase != Phase::Setup) {
        ClearBoard(state_);
        if (automatic) Generate(paintNow);
        state_.GamePhase = Phase::Setup;
        outcome.Add(RepaintKind::InvalidateAll);
    } else if (automatic) {
        Generate(paintNow);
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
    if (starLevel_ == 0) {
        GeneratePuzzle(state_, clock_);
    } else if (!preparer_.Take(state_, starLevel_)) {
        GeneratePuzzleWithStars(state_, clock_, starLevel_);
    }
    if (state_.StatusCode != Status::TryAgain) state_.StatusCode = Status::None;
    if (starLevel_ != 0) preparer_.Prepare(state_, starLevel_);
}

void GameFlow::SwitchMode(Outcome& outcome) {
    if (state_.SetupMode == Setup::Auto) {
        state_.SetupMode = Setup::Manual;
    } else {
        state_.PuzzleReady = Readiness::Reset;
        state_.SetupMode = Setup::Auto;
    }
    ClearBoard(state_);
    outcome.Add(RepaintKind::InvalidateAll);
}

void GameFlow::RightPress(const Target& hit, Outcome& outcome) {
    if (hit.kind != TargetKind::BoardCell) return;
    Cell& cell = state_.board.at(hit.column, hit.row);
    if (state_.GamePhase == Phase::Setup && state_.SetupMode == Setup::Manual) {
        if (!cell.isBlack()) return;
        if (cell.acrossSum() == 0 && cell.downSum() == 0) {
            // The clue row and column stay black: the move check walks left and up to them.
            if (hit.column > 0 && hit.row > 0) cell.value() = 0;
        } else if (hit.triangle < kTriangleSplit) {
            cell.acrossSum() = 0;
        } else if (hit.triangle > kTriangleSplit) {
            cell.downSum() = 0;
        }
        outcome.Add(RepaintKind::Invalidate, SetupCellRect(hit.column, hit.row));
    } else if (state_.GamePhase == Phase::Playing) {
        if (HoldsPlacedDigit(cell.value())) {
            cell.value() = 0;
            ++state_.EmptyCount;
            outcome.Add(RepaintKind::Invalidate, PlayCellRect(hit.column, hit.row));
        }
    }
}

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

Outcome GameFlow::SoundOn() {
    state_.SoundMuted = 0;
    return {};
}

Outcome GameFlow::SoundOff() {
    state_.SoundMuted = 1;
    return {};
}

Outcome GameFlow::Load(const std::filesystem::path& path, Result& result) {
    // A game is started before anything is done with it, so that the first paint's reset
    // cannot wipe what the file brought (or the message that it could not be read).
    BeforePaint();
    result = ReadPuzzleFile(state_, path);
    if (result) Rate();
    Outcome outcome;
    outcome.Add(RepaintKind::InvalidateAll);
    return outcome;
}

Outcome GameFlow::Save(const std::filesystem::path& path, Result& result) const {
    result = WritePuzzleFile(state_, path);
    Outcome outcome;
    outcome.Add(RepaintKind::InvalidateAll);
    return outcome;
}

}  // namespace tessarim
