// Undo and redo: the steps of the player's changes to the board and the notes, each kept as
// the cells it changed with their bytes before and after and the game-wide variables it
// changed, so that walking back restores the board, EmptyCount and the phase exactly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "play/play_notes.h"

namespace tessarim {

// The game-wide variables a step may change.
struct StepSide {
    std::int16_t empty = 0;
    Setup mode = Setup::Auto;
    Readiness ready = Readiness::Reset;
    Phase phase = Phase::Setup;
    std::int16_t trials = 0;
    std::array<char, 10> mask{};
    std::int32_t selected = 0;  // restored only with the phase: the palette is no step
    // Equal but for the selection, which no step changes on its own.
    bool SameGame(const StepSide& other) const {
        return empty == other.empty && mode == other.mode && ready == other.ready &&
               phase == other.phase && trials == other.trials && mask == other.mask;
    }
};

// Everything a step may change: a move on the board, or a whole game replaced (a new
// puzzle, the answer, play again).
struct PlayImage {
    Board board{};
    Notes notes{};
    StepSide game;
};

// The game as it is, into an image kept for it, whose room a board and notes of that size
// reuse.
void CaptureImage(const GameState& state, const Notes& notes, PlayImage& image);

struct CellChange {
    int index = 0;  // Board::Index
    Cell before{}, after{};
    DigitSet notesBefore = 0, notesAfter = 0;
};

struct Step {
    std::vector<CellChange> cells;
    StepSide before, after;
    // The set-up mode, the readiness, the phase or the stars changed: the whole view shows it.
    bool ChangesWholeView() const {
        return before.mode != after.mode || before.ready != after.ready ||
               before.phase != after.phase || before.trials != after.trials;
    }
};

class History {
  public:
    // The step from `before` to the state now, returned; nothing changed, no step (null). A
    // new step drops the steps that were undone.
    const Step* Record(const PlayImage& before, const GameState& state, const Notes& notes);
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Walks one step back or forth and returns it (for the repaints), or null when there is
    // none.
    const Step* Undo(GameState& state, Notes& notes);
    const Step* Redo(GameState& state, Notes& notes);
    void Clear();

    // The steps as one line of text, for the kept game's aids: each cell a step changed by
    // its index, its notes before and after and only the bytes that changed; as many of the
    // steps nearest the present as `budget` characters hold, oldest first.
    std::string Text(std::size_t budget) const;
    // Reads such a line back onto the game it was kept with (`state` and `notes` as the kept
    // game brought them back), all or nothing: a text that does not parse, or whose steps do
    // not lead to this very board, these notes (of the empty cells: a digit hides its cell's
    // notes, which the kept game leaves out), this phase and mode, leaves the history empty
    // and returns false. An empty text is an empty history.
    bool FromText(std::string_view text, const GameState& state, const Notes& notes);

  private:
    std::vector<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are in effect
};

}  // namespace tessarim
