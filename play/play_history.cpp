#include "play/play_history.h"

namespace tessarim {
namespace {

void Apply(Step& step, bool forward, GameState& state, Notes& notes) {
    for (const CellChange& change : step.cells) {
        state.board.cells()[static_cast<std::size_t>(change.index)] =
            forward ? change.after : change.before;
        const int x = change.index / kClassicSide;
        const int y = change.index % kClassicSide;
        notes.Set(x, y, forward ? change.notesAfter : change.notesBefore);
    }
    const StepSide& side = forward ? step.after : step.before;
    state.EmptyCount = side.empty;
    state.SetupMode = side.mode;
    state.PuzzleReady = side.ready;
    if (state.GamePhase != side.phase) {
        // A digit chosen in one phase means nothing in another (a sum is no digit): each
        // phase gets back the selection it had, and keeps the one it leaves for the way back.
        StepSide& left = forward ? step.before : step.after;
        left.selected = state.SelectedValue;
        state.SelectedValue = side.selected;
    }
    state.GamePhase = side.phase;
    state.TrialCount = side.trials;
    state.CombinationMask = side.mask;
}

}  // namespace

PlayImage CaptureImage(const GameState& state, const Notes& notes) {
    return {state.board,
            notes,
            {state.EmptyCount, state.SetupMode, state.PuzzleReady, state.GamePhase,
             state.TrialCount, state.CombinationMask, state.SelectedValue}};
}

void History::Record(const PlayImage& before, const GameState& state, const Notes& notes) {
    Step step{{}, before.game, CaptureImage(state, notes).game};
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
            const Cell& was = before.board.at(x, y);
            const Cell& is = state.board.at(x, y);
            const DigitSet notesWere = before.notes.at(x, y);
            const DigitSet notesAre = notes.at(x, y);
            if (was != is || notesWere != notesAre) {
                step.cells.push_back({ClassicIndex(x, y), was, is, notesWere, notesAre});
            }
        }
    }
    if (step.cells.empty() && step.before.SameGame(step.after)) return;
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

const Step* History::Undo(GameState& state, Notes& notes) {
    if (!CanUndo()) return nullptr;
    Step& step = steps_[--done_];
    Apply(step, false, state, notes);
    return &step;
}

const Step* History::Redo(GameState& state, Notes& notes) {
    if (!CanRedo()) return nullptr;
    Step& step = steps_[done_++];
    Apply(step, true, state, notes);
    return &step;
}

void History::Clear() {
    steps_.clear();
    done_ = 0;
}

}  // namespace tessarim
