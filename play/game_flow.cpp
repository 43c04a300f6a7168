#include "play/game_flow.h"

#include <algorithm>

#include "generator/by_stars.h"
#include "generator/generator.h"
#include "model/field_walk.h"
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
    PrepareNext();  // the random source is new
    return true;
}

void GameFlow::SetStarLevel(int stars) {
    starLevel_ = StarLevelOrAny(stars);
    if (starLevel_ == 0 && state_.board.IsClassic()) {
        preparer_.Drop();
    } else if (state_.PuzzleReady != Readiness::NotPainted) {
        PrepareNext();
    }
}

void GameFlow::PrepareNext() {
    if (starLevel_ != 0 || !state_.board.IsClassic()) preparer_.Prepare(state_, starLevel_);
}

std::optional<GameState> GameFlow::AheadOf(const Move& move) const {
    if (state_.SetupMode != Setup::Auto) return std::nullopt;
    // The steps the move takes before it generates (NewPuzzle, ChooseSize), on a copy.
    if (move.kind == MoveKind::NewPuzzle && !state_.board.IsClassic()) {
        GameState ahead = state_;
        if (ahead.GamePhase != Phase::Setup) ClearBoard(ahead);
        return ahead;
    }
    if (move.kind == MoveKind::ChooseSize && move.column >= kMinField && move.column <= kMaxField &&
        move.row >= kMinField && move.row <= kMaxField &&
        (move.column != kClassicField || move.row != kClassicField)) {
        GameState ahead = state_;
        ClearBoard(ahead.board, move.column, move.row);
        ahead.GamePhase = Phase::Setup;
        ahead.PuzzleReady = Readiness::Reset;
        return ahead;
    }
    return std::nullopt;
}

bool GameFlow::WaitsForPuzzle(const Move& move) {
    std::optional<GameState> ahead = AheadOf(move);
    if (!ahead || preparer_.Ready(*ahead, starLevel_)) return false;
    preparer_.Prepare(*ahead, starLevel_);
    // No thread to make it on: the move makes it in place.
    if (!preparer_.Fits(*ahead, starLevel_)) return false;
    waiting_ = move;
    waitingFrom_ = std::move(ahead);
    return true;
}

bool GameFlow::WaitingPuzzleReady() const {
    return waiting_ && preparer_.Ready(*waitingFrom_, starLevel_);
}

Outcome GameFlow::FinishWaiting() {
    if (!WaitingPuzzleReady()) return {};
    const Move move = *waiting_;
    return Apply(move, nullptr);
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

namespace {

bool InField(const Board& board, int column, int row) {
    return column >= 1 && column <= board.width() && row >= 1 && row <= board.height();
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Half HalfOf(int triangle) {
    if (triangle < kTriangleSplit) return Half::Across;
    return triangle > kTriangleSplit ? Half::Down : Half::Neither;
}

}  // namespace

void Outcome::Add(RepaintKind kind, PixelRect rect) {
    for (int i = 0; i < repaintCount; ++i) {
        if (repaints[static_cast<std::size_t>(i)].kind == RepaintKind::InvalidateAll) return;
    }
    if (kind == RepaintKind::InvalidateAll) {
        repaints[0] = {kind, {}};
        repaintCount = 1;
    } else if (repaintCount < static_cast<int>(repaints.size())) {
        repaints[static_cast<std::size_t>(repaintCount++)] = {kind, rect};
    } else {
        Repaint& last = repaints.back();
        last.rect = Union(last.rect, rect);
    }
}

void Outcome::AddCell(const Board& board, int column, int row, bool play) {
    if (RepaintsAll()) return;
    cells.set(static_cast<std::size_t>(board.Index(column, row)));
    cellRows = board.rows();
    playCells = play;
    const PixelRect rect = play ? PlayCellRect(column, row) : SetupCellRect(column, row);
    if (repaintCount < static_cast<int>(repaints.size())) {
        repaints[static_cast<std::size_t>(repaintCount++)] = {RepaintKind::Invalidate, rect};
    }
}

PixelRect Outcome::CellRect(int index) const {
    const int column = index / cellRows;
    const int row = index % cellRows;
    return playCells ? PlayCellRect(column, row) : SetupCellRect(column, row);
}

Target GameFlow::HitTest(int x, int y) const {
    const ScreenLayout layout = Layout();
    const bool setup = state_.GamePhase == Phase::Setup;
    const bool manual = state_.SetupMode == Setup::Manual;
    // The palettes share the strip under the board; only the one shown can be hit.
    if (setup && manual && layout.SumPaletteRegion().Contains(x, y)) {
        return {TargetKind::SumBox, 0, 0, 0, layout.SumAt(x, y)};
    }
    if (state_.GamePhase == Phase::Playing && layout.DigitPaletteRegion().Contains(x, y)) {
        return {TargetKind::DigitBox, 0, 0, 0, layout.DigitAt(x)};
    }
    if (layout.BoardRegion().Contains(x, y)) {
        const int column = layout.ColumnAt(x);
        const int row = layout.RowAt(y);
        return Target::Cell(column, row, Triangle(x - CellLeft(column), y - CellTop(row)));
    }
    if (layout.LowerButtonRegion().Contains(x, y)) return {TargetKind::LowerButton};
    if (layout.UpperButtonRegion().Contains(x, y)) return {TargetKind::UpperButton};
    if (setup && layout.ModeSwitchRegion().Contains(x, y)) return {TargetKind::ModeSwitch};
    return {};
}

// --- Interpret: what a press means ---------------------------------------------------------

Move GameFlow::Interpret(Button button, const Target& target) const {
    Move move;
    if (target.kind == TargetKind::BoardCell) {
        move = Move::At(MoveKind::None, target.column, target.row, 0, HalfOf(target.triangle));
        if (target.column >= CursorFirst() && target.row >= CursorFirst() &&
            target.column <= state_.board.width() && target.row <= state_.board.height()) {
            move.cursorTo = CellRef{target.column, target.row};
        }
        if (ManualSetup()) {
            move.kind = button == Button::Left ? MoveKind::MarkCell : MoveKind::EraseCell;
        } else if (Playing()) {
            move.kind = button == Button::Left ? MoveKind::PlaceDigit : MoveKind::ClearDigit;
            move.value = state_.SelectedValue;
        }
        return move;
    }
    if (button != Button::Left) return move;
    switch (target.kind) {
        case TargetKind::SumBox:
            return Move::Of(MoveKind::ChooseSum, target.value);
        case TargetKind::DigitBox:
            return Move::Of(MoveKind::ChooseDigit, target.value);
        case TargetKind::LowerButton:
            switch (state_.GamePhase) {
                case Phase::Setup:
                    return Move::Of(MoveKind::StartPlay);
                case Phase::Playing:
                    return Move::Of(MoveKind::ShowAnswer);
                case Phase::AnswerShown:
                case Phase::Solved:
                    return Move::Of(MoveKind::PlayAgain);
            }
            break;
        case TargetKind::UpperButton:
            return Move::Of(ManualSetup() ? MoveKind::ClearSetup : MoveKind::NewPuzzle);
        case TargetKind::ModeSwitch:
            return Move::Of(MoveKind::SwitchMode);
        case TargetKind::BoardCell:
        case TargetKind::Nothing:
            break;
    }
    return move;
}

// --- Apply: the one place a move changes the game ------------------------------------------

GameFlow::Record GameFlow::RecordOf(MoveKind kind) {
    switch (kind) {
        case MoveKind::None:
        case MoveKind::ChooseDigit:
        case MoveKind::ChooseSum:
            return Record::Nothing;
        case MoveKind::PlaceDigit:
        case MoveKind::ClearDigit:
        case MoveKind::ToggleNote:
        case MoveKind::SetNotes:
        case MoveKind::FillNotes:
        case MoveKind::ClearNotes:
        case MoveKind::MarkCell:
        case MoveKind::EraseCell:
        case MoveKind::SetSum:
        case MoveKind::Paste:
            return Record::Step;
        case MoveKind::ShowAnswer:
        case MoveKind::PlayAgain:
        case MoveKind::NewPuzzle:
        case MoveKind::DailyPuzzle:
            return Record::NewGame;
        case MoveKind::StartPlay:
        case MoveKind::ClearSetup:
        case MoveKind::SwitchMode:
        case MoveKind::SetupAuto:
        case MoveKind::SetupManual:
        case MoveKind::ChooseSize:
            return Record::Restart;
    }
    return Record::Nothing;
}

Outcome GameFlow::Apply(const Move& move, const PaintNow& paintNow) {
    Outcome outcome;
    Apply(move, paintNow, outcome);
    return outcome;
}

void GameFlow::Apply(const Move& move, const PaintNow& paintNow, Outcome& outcome) {
    // A later move replaces a wait; one whose puzzle is still being made waits itself.
    const bool wasWaiting = Waiting();
    EndWait();
    if (background_ && WaitsForPuzzle(move)) {
        outcome.Add(RepaintKind::InvalidateAll);  // the panel says the puzzle is being made
        return;
    }
    if (wasWaiting) outcome.Add(RepaintKind::InvalidateAll);
    FitAids();
    CaptureImage(state_, notes_, before_);
    const PlayImage& before = before_;
    const Status statusBefore = state_.StatusCode;
    statusPainted_ = false;
    Carry(move, paintNow, outcome);
    if (move.cursorTo) PlaceCursor({move.cursorTo->column, move.cursorTo->row}, outcome);
    RepaintChanges(before, statusBefore, Follow(move.kind, before), outcome);
}

GameFlow::KnownCells GameFlow::Follow(MoveKind kind, const PlayImage& before) {
    if (!before.board.SameShapeAs(state_.board)) {
        Restart();  // a step keeps the cells of one board: nothing to undo across sizes
        return {};
    }
    const bool anotherGame =
        state_.GamePhase != before.game.phase || state_.SetupMode != before.game.mode ||
        state_.PuzzleReady != before.game.ready || state_.board != before.board;
    switch (RecordOf(kind)) {
        case Record::Nothing:
            return {};
        case Record::Restart:
            if (anotherGame) Restart();
            return {};
        case Record::NewGame:
            if (!anotherGame) return {};
            // Another game: its notes and cursor start afresh, and undo brings back the old
            // one as it was.
            notes_.Clear();
            cursor_ = StartCursor();
            ++restarts_;
            break;
        case Record::Step:
            if (state_.GamePhase != before.game.phase) {
                Restart();  // the digit that ended the game: nothing to undo in the phase it opens
                return {};
            }
            break;
    }
    return {true, history_.Record(before, state_, notes_)};
}

void GameFlow::RepaintChanges(const PlayImage& before, Status statusBefore, KnownCells cells,
                              Outcome& outcome) const {
    const StepSide& was = before.game;
    // Another phase, mode, readiness or size changes the buttons, the palettes or the whole
    // layout; other stars are another puzzle.
    if (!before.board.SameShapeAs(state_.board) || was.phase != state_.GamePhase ||
        was.mode != state_.SetupMode || was.ready != state_.PuzzleReady ||
        was.trials != state_.TrialCount) {
        outcome.Add(RepaintKind::InvalidateAll);
        return;
    }
    const ScreenLayout layout = Layout();
    if (was.selected != state_.SelectedValue) {
        // The palette shown marks the selection: its box before and after.
        if (Playing()) {
            outcome.Add(RepaintKind::Invalidate, layout.DigitBoxRect(was.selected));
            outcome.Add(RepaintKind::Invalidate, layout.DigitBoxRect(state_.SelectedValue));
        } else if (ManualSetup()) {
            outcome.Add(RepaintKind::Invalidate, layout.SumBoxRect(was.selected));
            outcome.Add(RepaintKind::Invalidate, layout.SumBoxRect(state_.SelectedValue));
        }
    }
    const Board& board = state_.board;
    if (cells.known) {
        // The step the history recorded holds every cell that changed, in the scan order.
        if (cells.step) {
            for (const CellChange& change : cells.step->cells) {
                const int x = board.XOf(change.index), y = board.YOf(change.index);
                if (x <= board.width() && y <= board.height())
                    outcome.AddCell(board, x, y, Playing());
            }
        }
    } else if (board != before.board || notes_ != before.notes) {
        ForEachVisibleCell(board, [&](int x, int y, const Cell& cell) {
            if (cell != before.board.at(x, y) || notes_.at(x, y) != before.notes.at(x, y))
                outcome.AddCell(board, x, y, Playing());
        });
    }
    if (statusPainted_ || statusBefore != state_.StatusCode)
        outcome.Add(RepaintKind::Invalidate, layout.StatusLineRect());
}

void GameFlow::Carry(const Move& move, const PaintNow& paintNow, Outcome& outcome) {
    const bool onBoard = Layout().OnBoard(move.column, move.row);
    switch (move.kind) {
        case MoveKind::None:
            break;
        case MoveKind::ChooseDigit:
            if (Playing()) ChooseDigit(move.value);
            break;
        case MoveKind::ChooseSum:
            if (ManualSetup()) ChooseSum(move.value);
            break;
        case MoveKind::PlaceDigit:
            if (Playing() && onBoard) PlaceDigit(move, outcome);
            break;
        case MoveKind::ClearDigit:
            if (Playing() && onBoard) ClearDigit(move);
            break;
        case MoveKind::ToggleNote:
            if (Playing() && InField(state_.board, move.column, move.row)) ToggleNote(move);
            break;
        case MoveKind::SetNotes:
            if (Playing() && InField(state_.board, move.column, move.row)) SetNotes(move);
            break;
        case MoveKind::FillNotes:
            if (Playing()) FillNotes();
            break;
        case MoveKind::ClearNotes:
            if (Playing()) notes_.Clear();
            break;
        case MoveKind::MarkCell:
            if (ManualSetup() && onBoard) MarkCell(move, outcome);
            break;
        case MoveKind::EraseCell:
            if (ManualSetup() && onBoard) EraseCell(move);
            break;
        case MoveKind::SetSum:
            if (ManualSetup() && onBoard) SetSum(move);
            break;
        case MoveKind::Paste:
            if (state_.GamePhase == Phase::Setup) Paste(move.board);
            break;
        case MoveKind::StartPlay:
            if (state_.GamePhase == Phase::Setup) StartPlay();
            break;
        case MoveKind::ShowAnswer:
            if (Playing()) ShowAnswer(outcome);
            break;
        case MoveKind::PlayAgain:
            // The button offers it after the game; the menu during it as well.
            if (state_.GamePhase != Phase::Setup) PlayAgain();
            break;
        case MoveKind::DailyPuzzle:
            MakeDailyPuzzle(move.value, paintNow);
            break;
        case MoveKind::NewPuzzle:
            if (!ManualSetup()) NewPuzzle(paintNow);
            break;
        case MoveKind::ClearSetup:
            if (ManualSetup()) ClearSetup();
            break;
        case MoveKind::SwitchMode:
            if (state_.GamePhase == Phase::Setup) SwitchMode();
            break;
        case MoveKind::SetupAuto:
            ChooseSetup(Setup::Auto);
            break;
        case MoveKind::SetupManual:
            ChooseSetup(Setup::Manual);
            break;
        case MoveKind::ChooseSize:
            if (move.column >= kMinField && move.column <= kMaxField && move.row >= kMinField &&
                move.row <= kMaxField)
                ChooseSize(move.column, move.row, paintNow);
            break;
    }
}

void GameFlow::ChooseSum(int chosen) {
    if (chosen < kFirstPaletteSum || chosen > kLastPaletteSum) return;  // the filler box
    state_.SelectedValue = chosen;
}

void GameFlow::ChooseDigit(int digit) {
    if (digit < 1 || digit > 9) return;
    state_.SelectedValue = digit;
}

void GameFlow::MarkCell(const Move& move, Outcome& outcome) {
    Board& board = state_.board;
    Cell& cell = board.at(move.column, move.row);
    if (cell.value() == 0) {
        cell.value() = kBlack;
        cell.acrossSum() = 0;
        cell.downSum() = 0;
    } else if (cell.isBlack()) {
        // A sum goes only towards an empty white neighbour, and never over another sum.
        const auto sum = static_cast<std::int8_t>(state_.SelectedValue);
        if (move.half == Half::Across && cell.acrossSum() == 0 &&
            board.at(move.column + 1, move.row).value() == 0) {
            cell.acrossSum() = sum;
        }
        if (move.half == Half::Down && cell.downSum() == 0 &&
            board.at(move.column, move.row + 1).value() == 0) {
            cell.downSum() = sum;
        }
    } else {
        Refuse(outcome, move.column, move.row);
        return;
    }
}

void GameFlow::EraseCell(const Move& move) {
    Cell& cell = state_.board.at(move.column, move.row);
    if (!cell.isBlack()) return;
    if (cell.acrossSum() == 0 && cell.downSum() == 0) {
        // The clue row and column stay black: the move check walks left and up to them.
        if (move.column > 0 && move.row > 0) cell.value() = 0;
    } else if (move.half == Half::Across) {
        cell.acrossSum() = 0;
    } else if (move.half == Half::Down) {
        cell.downSum() = 0;
    }
}

void GameFlow::SetSum(const Move& move) {
    Cell& cell = state_.board.at(move.column, move.row);
    if (!cell.isBlack() || move.value < 1 || move.value > kLastPaletteSum) return;
    // As a press does, a sum goes only towards an empty white neighbour; unlike a press it
    // takes the place of the sum there.
    const auto sum = static_cast<std::int8_t>(move.value);
    if (move.half == Half::Across && state_.board.at(move.column + 1, move.row).value() == 0) {
        cell.acrossSum() = sum;
    } else if (move.half == Half::Down && state_.board.at(move.column, move.row + 1).value() == 0) {
        cell.downSum() = sum;
    } else {
        return;
    }
}

void GameFlow::PlaceDigit(const Move& move, Outcome& outcome) {
    Cell& cell = state_.board.at(move.column, move.row);
    if (move.value < 1 || move.value > 9 || cell.value() != 0 ||
        CheckMove(state_, move.column, move.row, move.value) != 0) {
        Refuse(outcome, move.column, move.row);
        return;
    }
    cell.value() = static_cast<std::int8_t>(move.value + kDigitBase);
    if (--state_.EmptyCount == 0) {
        state_.GamePhase = Phase::Solved;
        state_.StatusCode = Status::Congratulations;
        Sound(outcome, Beep::GameEnd);
        return;
    }
    // The digit's notes give way along its runs.
    if (InField(state_.board, move.column, move.row)) {
        RemoveAlongRuns(state_.board, notes_, move.column, move.row, move.value);
    }
}

void GameFlow::ClearDigit(const Move& move) {
    Cell& cell = state_.board.at(move.column, move.row);
    if (!HoldsPlacedDigit(cell.value())) return;
    cell.value() = 0;
    ++state_.EmptyCount;
}

void GameFlow::ToggleNote(const Move& move) {
    if (move.value < 1 || move.value > 9) return;
    if (state_.board.at(move.column, move.row).value() != 0) return;  // only empty cells
    notes_.Toggle(move.column, move.row, move.value);
}

void GameFlow::SetNotes(const Move& move) {
    if ((move.value & ~kAllDigits) != 0) return;  // not a set of digits 1..9
    if (state_.board.at(move.column, move.row).value() != 0) return;
    notes_.Set(move.column, move.row, static_cast<DigitSet>(move.value));
}

void GameFlow::FillNotes() {
    ForEveryFieldCell(state_.board, [&](int x, int y, const Cell& cell) {
        if (cell.value() == 0) notes_.Set(x, y, FittingDigits(state_.board, x, y));
    });
}

void GameFlow::Paste(const Board& board) {
    state_.board = board;
    // The clues and the black cells make the puzzle; digits in the text are left out.
    for (Cell& cell : state_.board.cells()) {
        if (HoldsPlacedDigit(cell.value())) cell = Cell{};
    }
    state_.SetupMode = Setup::Manual;
    state_.PuzzleReady = Readiness::Ready;
    cursor_ = {};
    ++restarts_;
}

void GameFlow::StartPlay() {
    // In Auto, play starts only once a puzzle has been made or loaded.
    if (state_.SetupMode != Setup::Manual && state_.PuzzleReady != Readiness::Ready) return;
    if (state_.SetupMode == Setup::Manual) Rate();
    state_.EmptyCount = CountEmptyCells(state_.board);
    state_.GamePhase = Phase::Playing;
    state_.SelectedValue = 1;
}

void GameFlow::ShowAnswer(Outcome& outcome) {
    SolvePuzzle(state_);
    state_.GamePhase = Phase::AnswerShown;
    Sound(outcome, Beep::GameEnd);
}

void GameFlow::PlayAgain() {
    int empty = VisibleCellCount(state_.board);
    ForEachVisibleCell(state_.board, [&](int, int, Cell& cell) {
        if (cell.isBlack()) {
            --empty;
        } else {
            cell.value() = 0;
        }
    });
    state_.EmptyCount = static_cast<std::int16_t>(empty);
    state_.GamePhase = Phase::Playing;
}

void GameFlow::NewPuzzle(const PaintNow& paintNow) {
    const bool automatic = state_.SetupMode == Setup::Auto;
    if (state_.GamePhase != Phase::Setup) {
        ClearBoard(state_);
        if (automatic) Generate(paintNow);
        state_.GamePhase = Phase::Setup;
        return;
    }
    Generate(paintNow);
    if (state_.PuzzleReady == Readiness::Reset) {
        state_.PuzzleReady = Readiness::Ready;
    }
}

void GameFlow::MakeDailyPuzzle(int day, const PaintNow& paintNow) {
    const CalendarDate date{day / 10000, day / 100 % 100, day % 100};
    if (!IsValidDate(date)) return;
    ClearBoard(state_);
    state_.SetupMode = Setup::Auto;
    state_.GamePhase = Phase::Setup;
    state_.StatusCode = Status::Generating;
    if (paintNow) paintNow(kStatusLineRect);
    statusPainted_ = true;
    GenerateDailyPuzzle(state_, clock_, date, starLevel_);
    if (state_.StatusCode != Status::TryAgain) {
        state_.StatusCode = Status::None;
        state_.PuzzleReady = Readiness::Ready;
    }
    // The next puzzle of the level follows on from the day's random source.
    PrepareNext();
}

void GameFlow::ClearSetup() {
    ClearBoard(state_);
}

void GameFlow::Generate(const PaintNow& paintNow) {
    state_.StatusCode = Status::Generating;
    // The generator blocks the window; show "問題作成中！" before it starts.
    if (paintNow) paintNow(kStatusLineRect);
    statusPainted_ = true;
    if (starLevel_ == 0 && state_.board.IsClassic()) {
        Generator().Generate(state_, clock_);
    } else if (!preparer_.Take(state_, starLevel_)) {
        if (starLevel_ == 0) {
            Generator().Generate(state_, clock_);
        } else {
            GeneratePuzzleWithStars(state_, clock_, starLevel_, nullptr, &Generator());
        }
    }
    if (state_.StatusCode != Status::TryAgain) state_.StatusCode = Status::None;
    PrepareNext();
}

PuzzleGenerator& GameFlow::Generator() {
    if (!generator_) generator_.emplace(DefaultGeneratorThreads());
    return *generator_;
}

void GameFlow::SwitchMode() {
    if (state_.SetupMode == Setup::Auto) {
        state_.SetupMode = Setup::Manual;
    } else {
        state_.PuzzleReady = Readiness::Reset;
        state_.SetupMode = Setup::Auto;
    }
    ClearBoard(state_);
}

void GameFlow::ChooseSize(int width, int height, const PaintNow& paintNow) {
    ClearBoard(state_.board, width, height);
    state_.GamePhase = Phase::Setup;
    state_.PuzzleReady = Readiness::Reset;
    if (state_.SetupMode != Setup::Auto) return;
    // The generator makes its puzzle at the size of the board it replaces.
    Generate(paintNow);
    if (state_.StatusCode != Status::TryAgain) state_.PuzzleReady = Readiness::Ready;
}

Outcome GameFlow::ChooseBoardSize(int width, int height, const PaintNow& paintNow) {
    BeforePaint();  // a game that was never shown starts first, as for a load
    return Apply(Move::At(MoveKind::ChooseSize, width, height), paintNow);
}

void GameFlow::ChooseSetup(Setup mode) {
    state_.SetupMode = mode;
    state_.GamePhase = Phase::Setup;
}

// --- The aids ---------------------------------------------------------------------------------

void GameFlow::FitAids() {
    // A board of another size put in place around the flow (a test, a caller's own load)
    // brings no notes, and no history of the board before.
    if (!notes_.Fits(state_.board)) Restart();
}

void GameFlow::Restart() {
    notes_.Fit(state_.board);
    notes_.Clear();
    history_.Clear();
    cursor_ = StartCursor();
    ++restarts_;
}

CursorCell GameFlow::StartCursor() const {
    // In play the cursor starts where a digit can go: the first white cell, row by row as
    // the player reads the board.
    if (Playing()) {
        for (int y = 1; y <= state_.board.height(); ++y) {
            for (int x = 1; x <= state_.board.width(); ++x) {
                if (!state_.board.at(x, y).isBlack()) return {x, y};
            }
        }
    }
    return {};
}

bool GameFlow::KeysAct() const {
    return Playing() || ManualSetup();
}

void GameFlow::UseCursor(Outcome& outcome) {
    if (cursorUsed_) return;
    cursorUsed_ = true;
    outcome.Add(RepaintKind::Invalidate, SetupCellRect(cursor_.column, cursor_.row));
}

void GameFlow::PlaceCursor(CursorCell cell, Outcome& outcome) {
    if (cell == cursor_) return;
    if (CursorShown()) {
        outcome.Add(RepaintKind::Invalidate, SetupCellRect(cursor_.column, cursor_.row));
        outcome.Add(RepaintKind::Invalidate, SetupCellRect(cell.column, cell.row));
    }
    cursor_ = cell;
}

Outcome GameFlow::Walk(bool forward) {
    EndWait();
    // The walk's repaints come from the difference, as a move's do.
    FitAids();
    CaptureImage(state_, notes_, before_);
    const PlayImage& before = before_;
    const Status statusBefore = state_.StatusCode;
    statusPainted_ = false;
    Outcome outcome;
    if (const Step* step = forward ? history_.Redo(state_, notes_) : history_.Undo(state_, notes_))
        RepaintChanges(before, statusBefore, {true, step}, outcome);
    return outcome;
}

Outcome GameFlow::Undo() {
    return Walk(false);
}

Outcome GameFlow::Redo() {
    return Walk(true);
}

// --- Menu and file commands ------------------------------------------------------------------

namespace {

// The kept game's history stays well inside the room the kept file has for its aids (the
// notes and the others take a few hundred characters): a long game keeps its latest steps.
constexpr std::size_t kKeptHistoryBudget = 12 * 1024;

}  // namespace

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
    EndWait();
    result = ReadPuzzleFile(state_, path);
    if (result) {
        Rate();
        Restart();
    }
    Outcome outcome;
    outcome.Add(RepaintKind::InvalidateAll);
    return outcome;
}

Outcome GameFlow::Resume(const std::filesystem::path& path, KeptAids& aids, Result& result) {
    BeforePaint();
    EndWait();
    result = ReadKeptGame(path, state_, aids);
    if (result) {
        Rate();
        Restart();
        notes_ = NotesFromText(aids["notes"], state_.board);
        // Undo goes on where it was, or, for a history that does not fit this game, starts
        // afresh as after a load.
        history_.FromText(aids["history"], state_, notes_);
    }
    Outcome outcome;
    outcome.Add(RepaintKind::InvalidateAll);
    return outcome;
}

Result GameFlow::Keep(const std::filesystem::path& path, KeptAids aids) const {
    if (!WorthKeeping(state_)) return {};
    aids["notes"] = NotesText(notes_);
    aids["history"] = history_.Text(kKeptHistoryBudget);
    return WriteFileReplacing(path, EncodeKeptGame(state_, aids));
}

Outcome GameFlow::Save(const std::filesystem::path& path, Result& result) const {
    result = WritePuzzleFile(state_, path);
    Outcome outcome;
    outcome.Add(RepaintKind::InvalidateAll);
    return outcome;
}

}  // namespace tessarim
