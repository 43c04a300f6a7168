// The keys and the edit menu beside the game flow: the keys the game knows, the board's text
// form for the clipboard. Plain C++: the widget turns key events and the clipboard into these
// calls and carries out the outcomes, as it does for the mouse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/board_text.h"
#include "play/game_flow.h"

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

// The keyboard and the edit menu. Keys become moves for the flow's apply step (or move the
// cursor); the edit menu's commands are moves too, or walks through the flow's history.
class PlaySession {
  public:
    // Both must outlive the session.
    PlaySession(GameState& state, GameFlow& flow) : state_(state), flow_(flow) {}

    // A key; nothing happens in a phase or mode where the matching press does nothing.
    Outcome Press(const KeyPress& key, const GameFlow::PaintNow& paintNow);
    // A middle press, or a Ctrl+left press (`orLeft`), at client pixel (x, y): toggles the
    // selected digit as a note of an empty cell while playing; elsewhere a Ctrl+left press
    // is a left press.
    Outcome NotePress(int x, int y, bool orLeft, const GameFlow::PaintNow& paintNow);

    // Notes, history and cursor start afresh (the board was replaced).
    void Restart() { flow_.Restart(); }

    // The edit menu.
    bool CanUndo() const { return flow_.CanUndo(); }
    bool CanRedo() const { return flow_.CanRedo(); }
    Outcome Undo() { return flow_.Undo(); }
    Outcome Redo() { return flow_.Redo(); }
    std::string CopyText() const;
    bool CanPaste() const { return state_.GamePhase == Phase::Setup; }
    // In set-up: the board in text form becomes the puzzle in Manual mode, its digits left
    // out, as one step. Text that does not parse changes nothing; `fault` then holds why, for
    // a message in the window's language (outside set-up it stays empty).
    Outcome Paste(std::string_view text, Result& result);
    Outcome Paste(std::string_view text, Result& result, std::optional<BoardTextFault>& fault);
    bool CanFillNotes() const { return state_.GamePhase == Phase::Playing; }
    bool CanClearNotes() const { return CanFillNotes() && !flow_.notes().Empty(); }
    Outcome FillNotes();
    Outcome ClearNotes();

    // What the paint shows besides the game state.
    const Notes& notes() const { return flow_.notes(); }
    CursorCell cursor() const { return flow_.Cursor(); }
    bool CursorShown() const { return flow_.CursorShown(); }

  private:
    void PlayingKey(const KeyPress& key, const GameFlow::PaintNow& paintNow, Outcome& outcome);
    void SetupKey(const KeyPress& key, const GameFlow::PaintNow& paintNow, Outcome& outcome);
    // The sum a digit key names on a black cell: alone, or after the digit before it when
    // that came within a second and the two make a sum; 0 elsewhere.
    int TypeSum(const KeyPress& key, bool onBlack);
    void MoveCursor(const KeyPress& key, Outcome& outcome);
    // A move on the cell under the cursor.
    Move AtCursor(MoveKind kind, int value = 0, Half half = Half::Neither) const;

    GameState& state_;
    GameFlow& flow_;
    // A sum being typed: its first digit, when it came, and the aids it was typed under.
    int pendingDigit_ = 0;
    std::int64_t pendingAt_ = 0;
    unsigned pendingRestarts_ = 0;
};

}  // namespace tessarim
