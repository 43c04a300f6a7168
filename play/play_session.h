// The play aids beside the game flow: the keyboard cursor and the keys, the notes, the
// history of the player's changes and the board's text form for the clipboard. Plain C++:
// the widget turns key events and the clipboard into these calls and carries out the
// outcomes, as it does for the mouse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/board_text.h"
#include "play/game_flow.h"
#include "play/play_history.h"
#include "play/play_notes.h"

namespace tessarim {

// The keys the game knows, whatever keyboard made them.
enum class Key {
    Digit,  // 0..9, main row or keypad
    Note,   // Shift with a digit 1..9
    Left,
    Right,
    Up,
    Down,
    Home,   // first cell of the row
    End,    // last cell of the row
    Erase,  // Delete or Backspace
    Space,
    AcrossSum,  // "a"
    DownSum,    // "d"
};

struct KeyPress {
    Key key = Key::Digit;
    int digit = 0;                  // for Digit and Note
    std::int64_t milliseconds = 0;  // when it was pressed, on a monotonic clock
};

// The cell the keys act on, columns and rows 1 to 9.
struct CursorCell {
    int column = 1;
    int row = 1;
    friend bool operator==(const CursorCell&, const CursorCell&) = default;
};

class PlaySession final : public PressObserver {
  public:
    // Observes `flow`'s presses from now on; both must outlive the session.
    PlaySession(GameState& state, GameFlow& flow);
    ~PlaySession() override;
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // A key; nothing happens in a phase or mode where the matching press does nothing.
    Outcome Press(const KeyPress& key, const GameFlow::PaintNow& paintNow);
    // A middle press, or a Ctrl+left press (`orLeft`), at client pixel (x, y): toggles the
    // selected digit as a note of an empty cell while playing; elsewhere a Ctrl+left press
    // is a left press.
    Outcome NotePress(int x, int y, bool orLeft, const GameFlow::PaintNow& paintNow);

    // A command of the flow that may replace the board (a set-up mode, a load): when it
    // changed the board, the phase or the mode, the aids start afresh.
    template <typename Command>
    Outcome Replacing(Command&& command) {
        const Watch watch = Look();
        Outcome outcome = command();
        if (watch.Changed(state_)) Restart();
        return outcome;
    }
    // Notes, history and cursor start afresh (the board was replaced).
    void Restart();

    // The edit menu.
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    Outcome Undo();
    Outcome Redo();
    std::string CopyText() const;
    bool CanPaste() const { return state_.GamePhase == Phase::Setup; }
    // In set-up: the board in text form becomes the puzzle in Manual mode, its digits left
    // out, as one step. Text that does not parse changes nothing.
    Outcome Paste(std::string_view text, Result& result);
    bool CanFillNotes() const { return state_.GamePhase == Phase::Playing; }
    bool CanClearNotes() const { return state_.GamePhase == Phase::Playing && !notes_.Empty(); }
    Outcome FillNotes();
    Outcome ClearNotes();

    // Notes brought back with a kept game, after the load that restarted the aids.
    void RestoreNotes(const Notes& notes) { notes_ = notes; }

    // What the paint shows besides the game state.
    const Notes& notes() const { return notes_; }
    CursorCell cursor() const { return cursor_; }
    // The cursor shows once a key has been used, where the keys act on the board.
    bool CursorShown() const { return cursorUsed_ && KeysAct(); }

    void BeforeAct(const Target& target) override;
    void AfterAct(const Target& target, Outcome& outcome) override;

  private:
    struct Watch {
        Phase phase;
        Setup mode;
        Readiness ready;
        Board board;
        bool Changed(const GameState& state) const {
            return state.GamePhase != phase || state.SetupMode != mode ||
                   state.PuzzleReady != ready || state.board != board;
        }
    };
    Watch Look() const {
        return {state_.GamePhase, state_.SetupMode, state_.PuzzleReady, state_.board};
    }

    bool KeysAct() const;
    bool Playing() const { return state_.GamePhase == Phase::Playing; }
    bool ManualSetup() const {
        return state_.GamePhase == Phase::Setup && state_.SetupMode == Setup::Manual;
    }
    Outcome PlayingKey(const KeyPress& key, const GameFlow::PaintNow& paintNow);
    Outcome SetupKey(const KeyPress& key, const GameFlow::PaintNow& paintNow);
    Outcome TypeSum(const KeyPress& key, const GameFlow::PaintNow& paintNow);
    Outcome MoveCursor(const KeyPress& key);
    void PlaceCursor(CursorCell cell, Outcome& outcome);
    Outcome ToggleNote(int column, int row, int digit);
    Target CursorTarget(int triangle) const;
    // Records a change of the board or the notes made since `before` as one step and
    // repaints the cells whose notes changed.
    void RecordStep(const PlayImage& before, Outcome& outcome);
    Outcome Walked(const Step* step);
    PixelRect CellRect(int column, int row) const;

    GameState& state_;
    GameFlow& flow_;
    Notes notes_;
    History history_;
    CursorCell cursor_;
    bool cursorUsed_ = false;
    // A sum being typed: its first digit and when it came.
    int pendingDigit_ = 0;
    std::int64_t pendingAt_ = 0;
    // Between BeforeAct and AfterAct.
    std::optional<PlayImage> acting_;
    Watch actingWatch_{};
};

// Adds a repaint; once the outcome is full, the last rectangle grows to take the new one in.
void AddRepaint(Outcome& outcome, RepaintKind kind, PixelRect rect = {});
// The repaints and the beep of `from` added to `into`; the end-of-game sound wins.
void Merge(Outcome& into, const Outcome& from);

}  // namespace tessarim
