// Undo and redo: the steps of the player's changes to the board and the notes, each kept as
// the cells it changed with their bytes before and after, so that walking back restores the
// board and EmptyCount exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "model/game_state.h"
#include "play/play_notes.h"

namespace tessarim {

// Everything a step may change.
struct PlayImage {
    Board board{};
    Notes notes{};
    std::int16_t EmptyCount = 0;
    Setup SetupMode = Setup::Auto;
    Readiness PuzzleReady = Readiness::Reset;
};

PlayImage CaptureImage(const GameState& state, const Notes& notes);

struct CellChange {
    int index = 0;  // Board::Index
    Cell before{}, after{};
    DigitSet notesBefore = 0, notesAfter = 0;
};

struct Step {
    std::vector<CellChange> cells;
    std::int16_t emptyBefore = 0, emptyAfter = 0;
    Setup modeBefore = Setup::Auto, modeAfter = Setup::Auto;
    Readiness readyBefore = Readiness::Reset, readyAfter = Readiness::Reset;
    // The set-up mode or the readiness changed: the whole view shows it.
    bool ChangesMode() const { return modeBefore != modeAfter || readyBefore != readyAfter; }
};

class History {
  public:
    // The step from `before` to the state now; nothing changed, no step. A new step drops
    // the steps that were undone.
    void Record(const PlayImage& before, const GameState& state, const Notes& notes);
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Walks one step back or forth and returns it (for the repaints), or null when there is
    // none.
    const Step* Undo(GameState& state, Notes& notes);
    const Step* Redo(GameState& state, Notes& notes);
    void Clear();
    std::size_t Size() const { return steps_.size(); }

  private:
    std::vector<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are in effect
};

}  // namespace tessarim
