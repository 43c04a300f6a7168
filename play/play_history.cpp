#include "play/play_history.h"

#include "model/puzzle_file.h"

namespace tessarim {
namespace {

void Apply(Step& step, bool forward, GameState& state, Notes& notes) {
    for (const CellChange& change : step.cells) {
        state.board.cells()[static_cast<std::size_t>(change.index)] =
            forward ? change.after : change.before;
        notes.Set(state.board.XOf(change.index), state.board.YOf(change.index),
                  forward ? change.notesAfter : change.notesBefore);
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

namespace {

StepSide SideOf(const GameState& state) {
    return {state.EmptyCount, state.SetupMode,       state.PuzzleReady,  state.GamePhase,
            state.TrialCount, state.CombinationMask, state.SelectedValue};
}

}  // namespace

void CaptureImage(const GameState& state, const Notes& notes, PlayImage& image) {
    image.board = state.board;
    image.notes = notes;
    image.game = SideOf(state);
}

const Step* History::Record(const PlayImage& before, const GameState& state, const Notes& notes) {
    Step step{{}, before.game, SideOf(state)};
    // A step keeps one board's cells: the flow starts the history afresh when the size
    // changes. The notes are kept by board index too, so one index walks all four, in the
    // board's scan order.
    if (!before.board.SameShapeAs(state.board) || !before.notes.Fits(before.board) ||
        !notes.Fits(state.board))
        return nullptr;
    const std::span<const Cell> was = before.board.cells(), is = state.board.cells();
    const std::span<const DigitSet> notesWere = before.notes.cells(), notesAre = notes.cells();
    for (std::size_t i = 0; i < is.size(); ++i) {
        if (was[i] != is[i] || notesWere[i] != notesAre[i]) {
            step.cells.push_back({static_cast<int>(i), was[i], is[i], notesWere[i], notesAre[i]});
        }
    }
    if (step.cells.empty() && step.before.SameGame(step.after)) return nullptr;
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    return &steps_.back();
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

// --- The kept form ----------------------------------------------------------------------------
//
//   <undone steps>;<step>;<step>...          the steps oldest first
//   step: <side before>/<side after>/<cell> <cell>...
//   side: empty.mode.ready.phase.trials.selected.mask   (mask: its 10 bytes in hex)
//   cell: index,notesBefore,notesAfter[,byte:before:after]...

namespace tessarim {
namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string SideText(const StepSide& side) {
    std::string text = std::to_string(side.empty) + '.' +
                       std::to_string(static_cast<int>(side.mode)) + '.' +
                       std::to_string(static_cast<int>(side.ready)) + '.' +
                       std::to_string(static_cast<int>(side.phase)) + '.' +
                       std::to_string(side.trials) + '.' + std::to_string(side.selected) + '.';
    for (const char c : side.mask) {
        const auto byte = static_cast<unsigned char>(c);
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

std::string StepText(const Step& step) {
    std::string text = SideText(step.before) + '/' + SideText(step.after) + '/';
    bool first = true;
    for (const CellChange& change : step.cells) {
        if (!first) text += ' ';
        first = false;
        text += std::to_string(change.index) + ',' + std::to_string(change.notesBefore) + ',' +
                std::to_string(change.notesAfter);
        for (std::size_t b = 0; b < change.before.bytes.size(); ++b) {
            if (change.before.bytes[b] == change.after.bytes[b]) continue;
            text += ',' + std::to_string(b) + ':' + std::to_string(change.before.bytes[b]) + ':' +
                    std::to_string(change.after.bytes[b]);
        }
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text = text.substr(end + 1);
    }
}

bool Number(std::string_view text, long long low, long long high, long long& value) {
    if (text.empty() || text.size() > 12) return false;
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative) i = 1;
    if (i == text.size()) return false;
    long long n = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        n = n * 10 + (text[i] - '0');
    }
    value = negative ? -n : n;
    return value >= low && value <= high;
}

template <class T>
bool NumberAs(std::string_view text, long long low, long long high, T& out) {
    long long value = 0;
    if (!Number(text, low, high, value)) return false;
    out = static_cast<T>(value);
    return true;
}

bool ParseSide(std::string_view text, StepSide& side) {
    const std::vector<std::string_view> parts = Split(text, '.');
    if (parts.size() != 7 || parts[6].size() != 2 * side.mask.size()) return false;
    if (!NumberAs(parts[0], -32768, 32767, side.empty) || !NumberAs(parts[1], 0, 1, side.mode) ||
        !NumberAs(parts[2], 0, 2, side.ready) || !NumberAs(parts[3], 0, 3, side.phase) ||
        !NumberAs(parts[4], -32768, 32767, side.trials) ||
        !NumberAs(parts[5], -2147483648LL, 2147483647LL, side.selected))
        return false;
    const std::string_view hex(kHex);
    for (std::size_t i = 0; i < side.mask.size(); ++i) {
        const std::size_t high = hex.find(parts[6][2 * i]);
        const std::size_t low = hex.find(parts[6][2 * i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) return false;
        side.mask[i] = static_cast<char>(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

// A cell of a step as the text has it: the bytes that changed only.
struct KeptCell {
    int index = 0;
    DigitSet notesBefore = 0, notesAfter = 0;
    std::vector<std::array<int, 3>> bytes;  // byte, before, after
};

struct KeptStep {
    StepSide before, after;
    std::vector<KeptCell> cells;
};

bool ParseCell(std::string_view text, int cellCount, KeptCell& cell) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() < 3 || !NumberAs(parts[0], 0, cellCount - 1, cell.index) ||
        !NumberAs(parts[1], 0, kAllDigits, cell.notesBefore) ||
        !NumberAs(parts[2], 0, kAllDigits, cell.notesAfter))
        return false;
    for (std::size_t i = 3; i < parts.size(); ++i) {
        const std::vector<std::string_view> change = Split(parts[i], ':');
        std::array<int, 3> byte{};
        if (change.size() != 3 || !NumberAs(change[0], 0, 10, byte[0]) ||
            !NumberAs(change[1], -128, 127, byte[1]) || !NumberAs(change[2], -128, 127, byte[2]))
            return false;
        cell.bytes.push_back(byte);
    }
    return true;
}

bool ParseStep(std::string_view text, int cellCount, KeptStep& step) {
    const std::vector<std::string_view> parts = Split(text, '/');
    if (parts.size() != 3 || !ParseSide(parts[0], step.before) || !ParseSide(parts[1], step.after))
        return false;
    if (parts[2].empty()) return true;
    for (const std::string_view cell : Split(parts[2], ' ')) {
        KeptCell kept;
        if (!ParseCell(cell, cellCount, kept)) return false;
        step.cells.push_back(std::move(kept));
    }
    return true;
}

// What the kept game's file holds of a side: the rest (the count of empty cells, the
// readiness, the stars) the load works out afresh.
bool SameKeptGame(const StepSide& side, const GameState& state) {
    return side.phase == state.GamePhase && side.mode == state.SetupMode &&
           side.mask == state.CombinationMask;
}

// The full step of a kept one, walked from `state` (forward: `state` is before it, else
// after it), or false when its cells do not match.
bool Rebuild(const KeptStep& kept, bool forward, const GameState& state, const Notes& notes,
             Step& step) {
    step.before = kept.before;
    step.after = kept.after;
    for (const KeptCell& cell : kept.cells) {
        CellChange change;
        change.index = cell.index;
        change.notesBefore = cell.notesBefore;
        change.notesAfter = cell.notesAfter;
        const Cell now = state.board.cells()[static_cast<std::size_t>(cell.index)];
        // Notes count while the cell is empty: a digit hides them, and the kept notes leave
        // out what a digit hides.
        const DigitSet notesNow =
            notes.at(state.board.XOf(cell.index), state.board.YOf(cell.index));
        if (now.value() == 0 && notesNow != (forward ? cell.notesBefore : cell.notesAfter))
            return false;
        change.before = change.after = now;
        for (const auto& [byte, before, after] : cell.bytes) {
            const auto b = static_cast<std::size_t>(byte);
            if (now.bytes[b] != (forward ? before : after)) return false;
            change.before.bytes[b] = static_cast<std::int8_t>(before);
            change.after.bytes[b] = static_cast<std::int8_t>(after);
        }
        step.cells.push_back(change);
    }
    return true;
}

// A game the walk reached is one a puzzle file could hold, with the count of empty cells
// that play keeps: a history is untrusted, and undo must not bring back a board the load
// would refuse.
bool Sound(const GameState& state) {
    GameState probe;
    if (!DecodePuzzleFile(EncodePuzzleFile(state), probe)) return false;
    if (state.PuzzleReady == Readiness::NotPainted) return false;  // the first paint would reset
    if (state.SelectedValue < 0 || state.SelectedValue > 45) return false;  // a digit or a sum
    return state.GamePhase != Phase::Playing || state.EmptyCount == CountEmptyCells(state.board);
}

}  // namespace

std::string History::Text(std::size_t budget) const {
    std::vector<std::string> texts;
    texts.reserve(steps_.size());
    for (const Step& step : steps_)
        texts.push_back(StepText(step));
    // The oldest undoable steps go first, then the farthest redoable ones.
    std::size_t first = 0, last = steps_.size();
    std::size_t length = 12;  // the count of undone steps, and room to spare
    for (const std::string& text : texts)
        length += text.size() + 1;
    while (first < last && length > budget) {
        if (first < done_) {
            length -= texts[first++].size() + 1;
        } else {
            length -= texts[--last].size() + 1;
        }
    }
    std::string text = std::to_string(done_ - first);
    for (std::size_t i = first; i < last; ++i)
        text += ';' + texts[i];
    return first == last ? std::string() : text;
}

bool History::FromText(std::string_view text, const GameState& state, const Notes& notes) {
    Clear();
    if (text.empty()) return true;
    const std::vector<std::string_view> parts = Split(text, ';');
    std::size_t done = 0;
    if (parts.size() < 2 || !NumberAs(parts[0], 0, static_cast<long long>(parts.size() - 1), done))
        return false;
    std::vector<KeptStep> kept(parts.size() - 1);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!ParseStep(parts[i + 1], state.board.cellCount(), kept[i])) return false;
    }
    // Walked back from the game as it is to the oldest step, then on from it through the
    // steps that were undone, every cell and side must meet the step's own.
    std::vector<Step> steps(kept.size());
    GameState scratch = state;
    Notes scratchNotes = notes;
    for (std::size_t i = done; i-- > 0;) {
        if (!SameKeptGame(kept[i].after, scratch) ||
            !Rebuild(kept[i], false, scratch, scratchNotes, steps[i]))
            return false;
        Step walked = steps[i];
        Apply(walked, false, scratch, scratchNotes);
        if (!Sound(scratch)) return false;
    }
    scratch = state;
    scratchNotes = notes;
    for (std::size_t i = done; i < kept.size(); ++i) {
        if (!SameKeptGame(kept[i].before, scratch) ||
            !Rebuild(kept[i], true, scratch, scratchNotes, steps[i]))
            return false;
        Step walked = steps[i];
        Apply(walked, true, scratch, scratchNotes);
        if (!Sound(scratch)) return false;
    }
    // The sides of the present are the game's as the load worked them out.
    const StepSide now = SideOf(state);
    if (done > 0) steps[done - 1].after = now;
    if (done < steps.size()) steps[done].before = now;
    steps_ = std::move(steps);
    done_ = done;
    return true;
}

}  // namespace tessarim
