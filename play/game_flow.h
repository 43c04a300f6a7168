// The game's controller without a window: presses and moves in, changes to the game state
// out, with the rectangles to repaint and the beep to make. Beside the state it keeps the
// play aids (notes, history, cursor), which follow every move in the one apply step. The
// widget only turns Qt events into these calls and carries out what they return.
#pragma once

#include <array>
#include <bitset>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "generator/clock.h"
#include "generator/daily.h"
#include "generator/generator.h"
#include "model/game_state.h"
#include "model/puzzle_file.h"
#include "play/geometry.h"
#include "play/kept_game.h"
#include "play/move.h"
#include "play/play_history.h"
#include "play/play_notes.h"
#include "play/puzzle_preparer.h"
#include "play/screen_layout.h"

namespace tessarim {

enum class RepaintKind {
    Invalidate,     // painted with the next paint, without erasing
    InvalidateAll,  // the whole view, without erasing
};

struct Repaint {
    RepaintKind kind = RepaintKind::Invalidate;
    PixelRect rect{};  // unused for InvalidateAll
    friend bool operator==(const Repaint&, const Repaint&) = default;
};

enum class Beep { None, Refusal, GameEnd };

// What a move asks of the view. Beep is None whenever sounds are off.
struct Outcome {
    std::array<Repaint, 4> repaints{};
    int repaintCount = 0;
    // Every board cell to repaint, by its index on the board shown (cellRows cells a column),
    // with the picture playCells says: the 24 x 24 of play or the 25 x 25 of the set-up. The
    // first cells are in `repaints` as well, while it has room.
    std::bitset<kMaxCellCount> cells;
    int cellRows = 0;
    bool playCells = false;
    Beep beep = Beep::None;
    // The cell a move was refused on, which the view flashes (with sounds off as well).
    std::optional<CellRef> refused;

    // The one way in: once the whole view is to be painted nothing more is added, and once
    // the list is full its last rectangle grows to take the new one in.
    void Add(RepaintKind kind, PixelRect rect = {});
    // A cell of `board` (the picture of the phase: see playCells); never grows a rectangle.
    void AddCell(const Board& board, int column, int row, bool play);
    bool RepaintsAll() const {
        return repaintCount > 0 && repaints[0].kind == RepaintKind::InvalidateAll;
    }
    // The rectangle of a cell in `cells`.
    PixelRect CellRect(int index) const;
};

enum class Button { Left, Right };

// What a press hit: the picture under the pointer as the screen shows it in the current
// phase and mode (a palette that is not shown cannot be hit).
enum class TargetKind {
    Nothing,
    ModeSwitch,
    UpperButton,
    LowerButton,
    BoardCell,  // the visible column and row (0 the clues'), and the half of the cell
    SumBox,     // value: the sum, or above 45 for the filler box after 45
    DigitBox,   // value: the digit 1..9
};

struct Target {
    TargetKind kind = TargetKind::Nothing;
    int column = 0;
    int row = 0;
    // Which half of a black cell: below 20 the across (upper-right) half, above 20 the down
    // half, 20 neither (see layout::Triangle).
    int triangle = 0;
    int value = 0;

    static Target Cell(int column, int row, int triangle) {
        return {TargetKind::BoardCell, column, row, triangle, 0};
    }
    friend bool operator==(const Target&, const Target&) = default;
};

// The cell the keys act on: the field's columns and rows, and 0 in the Manual set-up.
struct CursorCell {
    int column = 1;
    int row = 1;
    friend bool operator==(const CursorCell&, const CursorCell&) = default;
};

class GameFlow {
  public:
    // paintNow repaints a rectangle at once, before the call returns; the flow needs it to
    // show "問題作成中！" while the generator blocks.
    using PaintNow = std::function<void(const PixelRect&)>;

    // The puzzles made ahead have a clock of their own (see PuzzlePreparer).
    GameFlow(GameState& state, const Clock& clock,
             std::shared_ptr<const Clock> aheadClock = std::make_shared<SteadyClock>())
        : state_(state), clock_(clock), preparer_(std::move(aheadClock)) {}

    // The view's paint brackets. Before each paint: a game that was never shown starts here
    // (PuzzleReady 0: the reset of the first paint); returns true when it did, and the window
    // must then take its fixed size. After each paint: the status message it drew has been
    // shown once and is cleared.
    bool BeforePaint();
    void StatusShown(Status shown);

    // The picture at client pixel (x, y).
    Target HitTest(int x, int y) const;
    // What a press on a target means in the current phase and mode.
    Move Interpret(Button button, const Target& target) const;
    // The one apply step: checks the move, carries it out, keeps the notes and the cursor
    // with the board and records the change for undo. A move that does not fit the phase,
    // the mode or the board does nothing, or is refused with a beep as a press is.
    Outcome Apply(const Move& move, const PaintNow& paintNow);
    void Apply(const Move& move, const PaintNow& paintNow, Outcome& outcome);
    // A press on a target, as the mouse makes it.
    Outcome Act(Button button, const Target& target, const PaintNow& paintNow) {
        return Apply(Interpret(button, target), paintNow);
    }
    // Both at once: a press at client pixel (x, y).
    Outcome Press(Button button, int x, int y, const PaintNow& paintNow) {
        return Act(button, HitTest(x, y), paintNow);
    }

    // The stars a new puzzle must have: 0 takes the generator's first puzzle (the game as of
    // old), 1..5 generate puzzles in a row until one has that many. With a level chosen, the
    // next puzzle is made ahead of time while the player plays.
    void SetStarLevel(int stars);
    int StarLevel() const { return starLevel_; }
    // Whether the next puzzle of the level is ready or being made (for tests and the menu).
    bool NextPuzzlePrepared() const { return preparer_.Fits(state_, starLevel_); }

    // A puzzle at another size than the classic is made on the preparer's worker, and the next
    // one of its size and level is made there ahead while the player plays; the classic's
    // puzzles at any level are made in the foreground as ever. With puzzles in the background
    // (the window's), a move that asks for such a puzzle before it is made waits instead of
    // blocking: nothing changes until FinishWaiting applies it, once the puzzle is there, and
    // any other move applied meanwhile replaces the wait. Without, the move waits in place.
    void SetPuzzlesInBackground(bool inBackground) { background_ = inBackground; }
    bool Waiting() const { return waiting_.has_value(); }
    // The waiting move's puzzle is made: FinishWaiting shows it at once.
    bool WaitingPuzzleReady() const;
    // Applies the waiting move once its puzzle is ready, through Apply; nothing otherwise.
    Outcome FinishWaiting();

    // The size of the board (white cells each way, kMinField..kMaxField): in Auto a new puzzle
    // of that size at once, in Manual a blank set-up board of it. Restarts the aids.
    Outcome ChooseBoardSize(int width, int height, const PaintNow& paintNow);
    // The layout of the board shown.
    ScreenLayout Layout() const { return ScreenLayout::For(state_.board); }

    // Menu commands.
    Outcome SetupAuto() { return Apply(Move::Of(MoveKind::SetupAuto), nullptr); }
    Outcome SetupManual() { return Apply(Move::Of(MoveKind::SetupManual), nullptr); }
    Outcome SoundOn();
    Outcome SoundOff();

    // 今日の問題: the puzzle of `date` at the chosen star level (see generator/daily.h), in the
    // Auto set-up as after the new-puzzle button, whatever the game was, and undone as that
    // is. Shows "問題作成中！" first, as the button does; a give-up leaves StatusCode TryAgain.
    Outcome DailyPuzzle(const CalendarDate& date, const PaintNow& paintNow) {
        BeforePaint();  // a game that was never shown starts first, as for a load
        return Apply(Move::Of(MoveKind::DailyPuzzle, static_cast<int>(DailySeed(date))), paintNow);
    }

    // The file commands once a path is chosen. A load that fails changes only the status
    // line; both repaint the whole view whatever the result. A load that succeeds starts
    // the notes, the history and the cursor afresh.
    Outcome Load(const std::filesystem::path& path, Result& result);
    // The kept game: loaded as a file is, and its notes brought back from `aids` (which
    // receives every aid the file holds, for the caller's own).
    Outcome Resume(const std::filesystem::path& path, KeptAids& aids, Result& result);
    // Keeps the game and its notes, with `aids` beside them, in one replacing write; an empty
    // set-up is not kept (WorthKeeping), and says so as success.
    Result Keep(const std::filesystem::path& path, KeptAids aids) const;
    Outcome Save(const std::filesystem::path& path, Result& result) const;

    // The play aids beside the game state: the notes, the history, the keys' cursor. They
    // are never part of the puzzle file.
    const Notes& notes() const { return notes_; }
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    Outcome Undo();
    Outcome Redo();
    // Notes, history and cursor start afresh (the board was replaced).
    void Restart();
    // How many times the aids have started afresh, for input that spans keys.
    unsigned Restarts() const { return restarts_; }

    // Where the keys act: while playing and in the Manual set-up.
    bool KeysAct() const;
    CursorCell Cursor() const { return cursor_; }
    // The first column and row the cursor reaches: in the Manual set-up the clue row and
    // column too, where the sums of the edge runs are edited; in play the field alone.
    int CursorFirst() const { return ManualSetup() ? 0 : 1; }
    // The cursor shows once a key has been used, where the keys act on the board.
    bool CursorShown() const { return cursorUsed_ && KeysAct(); }
    // The first key shows the cursor.
    void UseCursor(Outcome& outcome);
    void PlaceCursor(CursorCell cell, Outcome& outcome);

  private:
    // What a move does to the history.
    enum class Record {
        Nothing,  // the palettes: no step
        Step,     // one step to undo
        NewGame,  // one step, and the notes and the cursor start afresh
        Restart,  // the aids start afresh whenever the board, the phase or the mode change
    };
    static Record RecordOf(MoveKind kind);
    void Carry(const Move& move, const PaintNow& paintNow, Outcome& outcome);
    void ChooseSum(int chosen);
    void ChooseDigit(int digit);
    void PlaceDigit(const Move& move, Outcome& outcome);
    void ClearDigit(const Move& move);
    void MarkCell(const Move& move, Outcome& outcome);
    void EraseCell(const Move& move);
    void SetSum(const Move& move);
    // Where the cursor starts with a game: in play the first white cell.
    CursorCell StartCursor() const;
    void ToggleNote(const Move& move);
    void SetNotes(const Move& move);
    void FillNotes();
    void Paste(const Board& board);
    void StartPlay();
    void ShowAnswer(Outcome& outcome);
    void PlayAgain();
    void NewPuzzle(const PaintNow& paintNow);
    void MakeDailyPuzzle(int day, const PaintNow& paintNow);
    void ClearSetup();
    void SwitchMode();
    void ChooseSetup(Setup mode);
    void Generate(const PaintNow& paintNow);
    // The next puzzle is made ahead at a star level, and at any level off the classic size.
    void PrepareNext();
    // The state as `move` leaves it when it starts its generation, for a move whose puzzle
    // the worker makes; nothing for any other.
    std::optional<GameState> AheadOf(const Move& move) const;
    // Whether `move` must wait for its puzzle (which is then under way).
    bool WaitsForPuzzle(const Move& move);
    void EndWait() {
        waiting_.reset();
        waitingFrom_.reset();
    }
    PuzzleGenerator& Generator();
    void Refuse(Outcome& outcome, int column, int row) const;
    void Rate();
    void Sound(Outcome& outcome, Beep beep) const;
    bool Playing() const { return state_.GamePhase == Phase::Playing; }
    bool ManualSetup() const {
        return state_.GamePhase == Phase::Setup && state_.SetupMode == Setup::Manual;
    }
    // The cells a move changed, when the history has worked them out already.
    struct KnownCells {
        bool known = false;
        const Step* step = nullptr;  // null for no change
    };
    // The aids start afresh for a board whose size they were not made at.
    void FitAids();
    // What the move did to the history and the aids.
    KnownCells Follow(MoveKind kind, const PlayImage& before);
    // The repaints of the change since `before`: the cells that differ, the palette's
    // boxes, the status line; the whole view for another phase, mode, readiness, rating or
    // size.
    void RepaintChanges(const PlayImage& before, Status statusBefore, KnownCells cells,
                        Outcome& outcome) const;
    Outcome Walk(bool forward);
    void ChooseSize(int width, int height, const PaintNow& paintNow);

    GameState& state_;
    const Clock& clock_;
    int starLevel_ = 0;
    // The game's own generator, made with the first puzzle and kept for every one after.
    std::optional<PuzzleGenerator> generator_;
    PuzzlePreparer preparer_;
    bool background_ = false;
    // The move waiting for its puzzle, and the state its generation starts from.
    std::optional<Move> waiting_;
    std::optional<GameState> waitingFrom_;
    Notes notes_;
    History history_;
    CursorCell cursor_;
    bool cursorUsed_ = false;
    unsigned restarts_ = 0;
    // The status line was painted during the move (問題作成中！): it is repainted after.
    bool statusPainted_ = false;
    // The game as it was before the move in hand, kept so that its board's and notes' room
    // serves every move (a move never starts another).
    PlayImage before_;
};

}  // namespace tessarim
