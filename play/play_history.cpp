#include "play/play_history.h"

namespace tessarim {
namespace {

void Apply(const Step& step, bool forward, GameState& state, Notes& notes) {
    for (const CellChange& change : step.cells) {
        state.board.cells[static_cast<std::size_t>(change.index)] =
            forward ? change.after : change.before;
        const int x = change.index / kBoardSide;
        const int y = change.index % kBoardSide;
        notes.Set(x, y, forward ? change.notesAfter : change.notesBefore);
    }
    state.EmptyCount = forward ? step.emptyAfter : step.emptyBefore;
    state.SetupMode = forward ? step.modeAfter : step.modeBefore;
    state.PuzzleReady = forward ? step.readyAfter : step.readyBefore;
}

}  // namespace

PlayImage CaptureImage(const GameState& state, const Notes& notes) {
    return {state.board, notes, state.EmptyCount, state.SetupMode, state.PuzzleReady};
}

void History::Record(const PlayImage& before, const GameState& state, const Notes& notes) {
    Step step{{},
              before.EmptyCount,
              state.EmptyCount,
              before.SetupMode,
              state.SetupMode,
              before.PuzzleReady,
              state.PuzzleReady};
    for (int x = 0; x < kBoardSide; ++x) {
        for (int y = 0; y < kBoardSide; ++y) {
            const Cell& was = before.board.at(x, y);
            const Cell& is = state.board.at(x, y);
            const DigitSet notesWere = before.notes.at(x, y);
            const DigitSet notesAre = notes.at(x, y);
            if (was != is || notesWere != notesAre) {
                step.cells.push_back({Board::Index(x, y), was, is, notesWere, notesAre});
            }
        }
    }
    if (step.cells.empty() && step.emptyBefore == step.emptyAfter && !step.ChangesMode()) return;
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

const Step* History::Undo(GameState& state, Notes& notes) {
    if (!CanUndo()) return nullptr;
    const Step& step = steps_[--done_];
    Apply(step, false, state, notes);
    return &step;
}

const Step* History::Redo(GameState& state, Notes& notes) {
    if (!CanRedo()) return nullptr;
    const Step& step = steps_[done_++];
    Apply(step, true, state, notes);
    return &step;
}

void History::Clear() {
    steps_.clear();
    done_ = 0;
}

}  // namespace tessarim
