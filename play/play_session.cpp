#include "play/play_session.h"

#include <algorithm>

#include "play/screen_layout.h"

namespace tessarim {

using namespace layout;

namespace {

bool InField(int column, int row) {
    return column >= 1 && column <= 9 && row >= 1 && row <= 9;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

void AddRepaint(Outcome& outcome, RepaintKind kind, PixelRect rect) {
    for (int i = 0; i < outcome.repaintCount; ++i) {
        if (outcome.repaints[static_cast<std::size_t>(i)].kind == RepaintKind::InvalidateAll) {
            return;
        }
    }
    if (kind == RepaintKind::InvalidateAll) {
        outcome.repaintCount = 0;
        outcome.Add(kind);
    } else if (outcome.repaintCount < static_cast<int>(outcome.repaints.size())) {
        outcome.Add(kind, rect);
    } else {
        Repaint& last = outcome.repaints.back();
        last.rect = Union(last.rect, rect);
    }
}

void Merge(Outcome& into, const Outcome& from) {
    for (int i = 0; i < from.repaintCount; ++i) {
        const Repaint& r = from.repaints[static_cast<std::size_t>(i)];
        AddRepaint(into, r.kind, r.rect);
    }
    if (from.beep == Beep::GameEnd || into.beep == Beep::None) into.beep = from.beep;
    if (from.refused) into.refused = from.refused;  // a refused key flashes as a press does
}

PlaySession::PlaySession(GameState& state, GameFlow& flow) : state_(state), flow_(flow) {
    flow_.Observe(this);
}

PlaySession::~PlaySession() {
    flow_.Observe(nullptr);
}

void PlaySession::Restart() {
    notes_.Clear();
    history_.Clear();
    cursor_ = {};
    pendingDigit_ = 0;
}

bool PlaySession::KeysAct() const {
    return Playing() || ManualSetup();
}

PixelRect PlaySession::CellRect(int column, int row) const {
    return Playing() ? PlayCellRect(column, row) : SetupCellRect(column, row);
}

Target PlaySession::CursorTarget(int triangle) const {
    return Target::Cell(cursor_.column, cursor_.row, triangle);
}

// --- Presses, as the flow makes them ----------------------------------------------------------

void PlaySession::BeforeAct(const Target& /*target*/) {
    acting_ = CaptureImage(state_, notes_);
    actingWatch_ = Look();
}

void PlaySession::AfterAct(const Target& target, Outcome& outcome) {
    if (!acting_) return;
    const PlayImage before = std::move(*acting_);
    acting_.reset();
    if (target.kind != TargetKind::BoardCell) {
        // The buttons and the mode switch replace the board or change the phase.
        if (actingWatch_.Changed(state_)) Restart();
        return;
    }
    if (InField(target.column, target.row)) PlaceCursor({target.column, target.row}, outcome);
    if (state_.GamePhase != actingWatch_.phase) {
        Restart();  // the digit that ended the game: nothing to undo in the phase it opens
        return;
    }
    const Cell& was = before.board.at(target.column, target.row);
    const Cell& is = state_.board.at(target.column, target.row);
    if (Playing() && was.value() == 0 && HoldsPlacedDigit(is.value())) {
        RemoveAlongRuns(state_.board, notes_, target.column, target.row, is.value() - kDigitBase);
    }
    RecordStep(before, outcome);
}

void PlaySession::RecordStep(const PlayImage& before, Outcome& outcome) {
    history_.Record(before, state_, notes_);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (before.notes.at(x, y) != notes_.at(x, y)) {
                AddRepaint(outcome, RepaintKind::Invalidate, CellRect(x, y));
            }
        }
    }
}

Outcome PlaySession::NotePress(int x, int y, bool orLeft, const GameFlow::PaintNow& paintNow) {
    const Target target = flow_.HitTest(x, y);
    const bool cell = target.kind == TargetKind::BoardCell && InField(target.column, target.row);
    if (cell && Playing() && state_.board.at(target.column, target.row).value() == 0) {
        Outcome outcome;
        PlaceCursor({target.column, target.row}, outcome);
        Merge(outcome, ToggleNote(target.column, target.row, state_.SelectedValue));
        return outcome;
    }
    if (orLeft) return flow_.Act(Button::Left, target, paintNow);
    Outcome outcome;
    if (cell) PlaceCursor({target.column, target.row}, outcome);
    return outcome;
}

Outcome PlaySession::ToggleNote(int column, int row, int digit) {
    Outcome outcome;
    if (!Playing() || digit < 1 || digit > 9) return outcome;
    if (state_.board.at(column, row).value() != 0) return outcome;  // only empty cells
    const PlayImage before = CaptureImage(state_, notes_);
    notes_.Toggle(column, row, digit);
    RecordStep(before, outcome);
    return outcome;
}

// --- The cursor -----------------------------------------------------------------------------

void PlaySession::PlaceCursor(CursorCell cell, Outcome& outcome) {
    if (cell == cursor_) return;
    if (CursorShown()) {
        AddRepaint(outcome, RepaintKind::Invalidate, SetupCellRect(cursor_.column, cursor_.row));
        AddRepaint(outcome, RepaintKind::Invalidate, SetupCellRect(cell.column, cell.row));
    }
    cursor_ = cell;
}

Outcome PlaySession::MoveCursor(const KeyPress& key) {
    CursorCell cell = cursor_;
    switch (key.key) {
        case Key::Left:
            cell.column = std::max(1, cell.column - 1);
            break;
        case Key::Right:
            cell.column = std::min(9, cell.column + 1);
            break;
        case Key::Up:
            cell.row = std::max(1, cell.row - 1);
            break;
        case Key::Down:
            cell.row = std::min(9, cell.row + 1);
            break;
        case Key::Home:
            cell.column = 1;
            break;
        case Key::End:
            cell.column = 9;
            break;
        default:
            break;
    }
    Outcome outcome;
    PlaceCursor(cell, outcome);
    return outcome;
}

// --- Keys -------------------------------------------------------------------------------------

Outcome PlaySession::Press(const KeyPress& key, const GameFlow::PaintNow& paintNow) {
    Outcome outcome;
    if (!KeysAct()) return outcome;
    if (!cursorUsed_) {
        cursorUsed_ = true;
        AddRepaint(outcome, RepaintKind::Invalidate, SetupCellRect(cursor_.column, cursor_.row));
    }
    if (key.key != Key::Digit) pendingDigit_ = 0;
    switch (key.key) {
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::Home:
        case Key::End:
            Merge(outcome, MoveCursor(key));
            break;
        default:
            Merge(outcome, Playing() ? PlayingKey(key, paintNow) : SetupKey(key, paintNow));
            break;
    }
    return outcome;
}

Outcome PlaySession::PlayingKey(const KeyPress& key, const GameFlow::PaintNow& paintNow) {
    Outcome outcome;
    switch (key.key) {
        case Key::Digit:
            if (key.digit >= 1 && key.digit <= 9) {
                // As the palette and then the cell would be pressed.
                outcome =
                    flow_.Act(Button::Left, {TargetKind::DigitBox, 0, 0, 0, key.digit}, paintNow);
                Merge(outcome, flow_.Act(Button::Left, CursorTarget(kTriangleSplit), paintNow));
                break;
            }
            [[fallthrough]];  // 0 takes the digit away
        case Key::Erase:
        case Key::Space:
            outcome = flow_.Act(Button::Right, CursorTarget(kTriangleSplit), paintNow);
            break;
        case Key::Note:
            outcome = ToggleNote(cursor_.column, cursor_.row, key.digit);
            break;
        default:
            break;
    }
    return outcome;
}

Outcome PlaySession::SetupKey(const KeyPress& key, const GameFlow::PaintNow& paintNow) {
    const Cell& cell = state_.board.at(cursor_.column, cursor_.row);
    const bool black = cell.isBlack();
    switch (key.key) {
        case Key::Digit:
            return TypeSum(key, paintNow);
        case Key::Space:
            // An empty cell turns black; a cell with a digit refuses, as a press does.
            if (!black) return flow_.Act(Button::Left, CursorTarget(kTriangleSplit), paintNow);
            break;
        case Key::AcrossSum:
            if (black) return flow_.Act(Button::Left, CursorTarget(kAcrossHalf), paintNow);
            break;
        case Key::DownSum:
            if (black) return flow_.Act(Button::Left, CursorTarget(kDownHalf), paintNow);
            break;
        case Key::Erase:
            // The across sum first, then the down sum, then the cell itself.
            if (!black) break;
            if (cell.acrossSum() != 0) {
                return flow_.Act(Button::Right, CursorTarget(kAcrossHalf), paintNow);
            }
            if (cell.downSum() != 0) {
                return flow_.Act(Button::Right, CursorTarget(kDownHalf), paintNow);
            }
            return flow_.Act(Button::Right, CursorTarget(kTriangleSplit), paintNow);
        default:
            break;
    }
    return {};
}

Outcome PlaySession::TypeSum(const KeyPress& key, const GameFlow::PaintNow& paintNow) {
    if (!state_.board.at(cursor_.column, cursor_.row).isBlack()) {
        pendingDigit_ = 0;
        return {};
    }
    constexpr std::int64_t kSecondDigitWithin = 1000;
    const int twoDigits = 10 * pendingDigit_ + key.digit;
    int sum = 0;
    if (pendingDigit_ > 0 && key.milliseconds - pendingAt_ <= kSecondDigitWithin &&
        twoDigits <= kLastPaletteSum) {
        sum = twoDigits;
        pendingDigit_ = 0;
    } else {
        sum = key.digit;
        pendingDigit_ = key.digit;
        pendingAt_ = key.milliseconds;
    }
    if (sum < kFirstPaletteSum || sum > kLastPaletteSum) return {};
    return flow_.Act(Button::Left, {TargetKind::SumBox, 0, 0, 0, sum}, paintNow);
}

// --- The edit menu ----------------------------------------------------------------------------

Outcome PlaySession::Walked(const Step* step) {
    Outcome outcome;
    if (!step) return outcome;
    if (step->ChangesMode()) {
        AddRepaint(outcome, RepaintKind::InvalidateAll);
        return outcome;
    }
    for (const CellChange& change : step->cells) {
        AddRepaint(outcome, RepaintKind::Invalidate,
                   CellRect(change.index / kBoardSide, change.index % kBoardSide));
    }
    return outcome;
}

Outcome PlaySession::Undo() {
    return Walked(history_.Undo(state_, notes_));
}

Outcome PlaySession::Redo() {
    return Walked(history_.Redo(state_, notes_));
}

std::string PlaySession::CopyText() const {
    return FormatBoard(state_.board);
}

Outcome PlaySession::Paste(std::string_view text, Result& result) {
    Outcome outcome;
    if (!CanPaste()) {
        result = {false, "a board is pasted only in set-up"};
        return outcome;
    }
    Board pasted{};
    result = ParseBoard(text, pasted);
    if (!result) return outcome;
    // The clues and the black cells make the puzzle; digits in the text are left out.
    for (Cell& cell : pasted.cells) {
        if (HoldsPlacedDigit(cell.value())) cell = Cell{};
    }
    const PlayImage before = CaptureImage(state_, notes_);
    state_.board = pasted;
    state_.SetupMode = Setup::Manual;
    state_.PuzzleReady = Readiness::Ready;
    RecordStep(before, outcome);
    cursor_ = {};
    pendingDigit_ = 0;
    AddRepaint(outcome, RepaintKind::InvalidateAll);
    return outcome;
}

Outcome PlaySession::FillNotes() {
    Outcome outcome;
    if (!CanFillNotes()) return outcome;
    const PlayImage before = CaptureImage(state_, notes_);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (state_.board.at(x, y).value() == 0) {
                notes_.Set(x, y, FittingDigits(state_.board, x, y));
            }
        }
    }
    RecordStep(before, outcome);
    return outcome;
}

Outcome PlaySession::ClearNotes() {
    Outcome outcome;
    if (!CanClearNotes()) return outcome;
    const PlayImage before = CaptureImage(state_, notes_);
    notes_.Clear();
    RecordStep(before, outcome);
    return outcome;
}

}  // namespace tessarim
