// The helps of the 補助 menu that look at the player's board: a hint, a check of the
// player's digits, and the combinations of the runs through a cell. Plain C++: the view shows
// what these give, in the free panel right of the board and as marks on cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hint/hint.h"
#include "model/game_state.h"
#include "play/game_flow.h"
#include "play/move.h"
#include "play/play_notes.h"
#include "play/puzzle_fault.h"

namespace tessarim {

// What the panel shows about one board. It describes the board it was made for, in the phase
// and the set-up mode it was made in: any change to them makes it stale, and the view clears
// it.
struct AssistPanel {
    enum class Kind { None, Hint, Check, Fault };
    Kind kind = Kind::None;
    Board board{};
    Phase phase = Phase::Setup;
    Setup mode = Setup::Auto;
    Hint hint;                   // with Kind::Hint
    Notes notes;                 // with Kind::Hint: the notes it read
    std::vector<CellRef> wrong;  // with Kind::Check: the player's digits that are wrong
    std::string text;            // the panel's words, UTF-8
    PuzzleFault fault;           // with Kind::Fault

    bool CurrentFor(const GameState& state) const {
        return kind != Kind::None && board == state.board && phase == state.GamePhase &&
               mode == state.SetupMode;
    }
};

// What the panel says when play starts on a hand-made board that is not a proper puzzle
// (FindPuzzleFault); none for a proper one, and for a board the generator made.
std::optional<AssistPanel> FaultPanel(const GameState& state);

// The hint for the board as the player has it (see FindHint), with its panel text.
AssistPanel HintPanel(const GameState& state, const Notes* notes);

// The moves that enter a hint's digit as the player's own: the digit selected, as a key
// selects it, then placed on the hint's cell with the cursor brought there. None for a hint
// that places no digit.
std::vector<Move> HintMoves(const Hint& hint);

// The one move that makes the change of notes a hint that places no digit asks for, as the
// player's own: the cell's notes set to the digits it keeps (FollowHintNotes), or, for notes
// that leave out the cell's digit, cleared; with the cursor brought there. None for a hint
// that places a digit, or one that would change no note. `notes` are those of `board`.
std::optional<Move> HintNotesMove(const Hint& hint, const Notes& notes, const Board& board);

// What asking for the hint again does while the panel still describes the position: the
// board for a hint that places a digit (HintMoves), the board and the notes for one that
// changes notes (HintNotesMove). Empty when the hint is to be made afresh.
std::vector<Move> AskedAgainMoves(const AssistPanel& panel, const GameState& state,
                                  const Notes& notes);

// Every player digit that differs from the puzzle's answer, and how many: never a right one.
AssistPanel CheckPanel(const GameState& state);

// The combinations of the across and the down run through cell (column, row), one run a line:
// "→ 23/3: 689\n↓ 10/3: 127 136 145 235". Empty for a cell in no run.
std::string CombinationsPanelText(const Board& board, int column, int row);

}  // namespace tessarim
