#include "play/assist.h"

#include <span>
#include <vector>

#include "model/field_walk.h"
#include "solver/run_combinations.h"
#include "solver/solver.h"

namespace tessarim {

namespace {

AssistPanel PanelFor(const GameState& state, AssistPanel::Kind kind) {
    AssistPanel panel;
    panel.kind = kind;
    panel.board = state.board;
    panel.phase = state.GamePhase;
    panel.mode = state.SetupMode;
    return panel;
}

}  // namespace

std::optional<AssistPanel> FaultPanel(const GameState& state) {
    if (state.SetupMode != Setup::Manual) return std::nullopt;
    const std::optional<PuzzleFault> fault = FindPuzzleFault(state);
    if (!fault) return std::nullopt;
    AssistPanel panel = PanelFor(state, AssistPanel::Kind::Fault);
    panel.fault = *fault;
    return panel;
}

AssistPanel HintPanel(const GameState& state, const Notes* notes) {
    AssistPanel panel = PanelFor(state, AssistPanel::Kind::Hint);
    if (notes) panel.notes = *notes;
    if (state.board.IsClassic()) {
        panel.hint = FindHint(state, notes ? &notes->masks() : nullptr);
    } else {
        // Notes of another size are read by board index; notes made for another board are none.
        const bool fit = notes && notes->Fits(state.board);
        panel.hint = FindHint(state, fit ? notes->cells() : std::span<const DigitSet>{});
    }
    switch (panel.hint.outcome) {
        case HintOutcome::Hint:
            panel.text = panel.hint.text;
            break;
        case HintOutcome::Complete:
            panel.text = "全部の数字が正しく入っています。";
            break;
        case HintOutcome::NoAnswer:
            panel.text = "この問題は答えが一つに決まらないので、ヒントを出せません。";
            break;
    }
    return panel;
}

std::vector<Move> HintMoves(const Hint& hint) {
    if (!hint.placesDigit()) return {};
    Move place = Move::At(MoveKind::PlaceDigit, hint.x, hint.y, hint.digit);
    place.cursorTo = CellRef{hint.x, hint.y};
    return {Move::Of(MoveKind::ChooseDigit, hint.digit), place};
}

std::optional<Move> HintNotesMove(const Hint& hint, const Notes& notes, const Board& board) {
    if (hint.outcome != HintOutcome::Hint || hint.placesDigit()) return std::nullopt;
    // For a wrong note, which digit is missing is the answer's secret: the notes go, not the
    // digit in.
    DigitSet kept = 0;
    if (hint.rule != HintRule::WrongNote && board.IsClassic()) {
        NoteMasks after = notes.masks();
        if (!FollowHintNotes(after, hint)) return std::nullopt;
        kept = after[static_cast<std::size_t>(ClassicIndex(hint.x, hint.y))];
    } else if (hint.rule != HintRule::WrongNote) {
        if (!notes.Fits(board)) return std::nullopt;
        std::vector<DigitSet> after(notes.cells().begin(), notes.cells().end());
        if (!FollowHintNotes(after, board, hint)) return std::nullopt;
        kept = after[static_cast<std::size_t>(board.Index(hint.x, hint.y))];
    }
    if (kept == notes.at(hint.x, hint.y)) return std::nullopt;
    Move move = Move::At(MoveKind::SetNotes, hint.x, hint.y, kept);
    move.cursorTo = CellRef{hint.x, hint.y};
    return move;
}

std::vector<Move> AskedAgainMoves(const AssistPanel& panel, const GameState& state,
                                  const Notes& notes) {
    if (panel.kind != AssistPanel::Kind::Hint || !panel.CurrentFor(state)) return {};
    if (panel.hint.placesDigit()) return HintMoves(panel.hint);
    // A change of the notes may change the hint: it is followed only on the notes it read.
    if (notes != panel.notes) return {};
    if (const auto move = HintNotesMove(panel.hint, notes, state.board)) return {*move};
    return {};
}

AssistPanel CheckPanel(const GameState& state) {
    AssistPanel panel = PanelFor(state, AssistPanel::Kind::Check);
    GameState answer = state;
    SolvePuzzle(answer);
    if (answer.StatusCode != Status::Solved) {
        panel.text = "この問題は答えが一つに決まらないので、確かめられません。";
        return panel;
    }
    int placed = 0;
    int empty = 0;
    ForEveryFieldCell(state.board, [&](int x, int y, const Cell& cell) {
        const int value = cell.value();
        empty += value == 0;
        if (!HoldsPlacedDigit(value)) return;
        ++placed;
        const int solved = answer.board.at(x, y).value();
        if (!HoldsPlacedDigit(solved) || PlacedDigit(solved) != PlacedDigit(value))
            panel.wrong.push_back({x, y});
    });
    if (!panel.wrong.empty()) {
        panel.text = "違う数字が " + std::to_string(panel.wrong.size()) + " 個あります。";
    } else if (placed == 0) {
        panel.text = "まだ数字が入っていません。";
    } else {
        panel.text = empty == 0 ? "全部正しく入っています。" : "今のところ全部正しいです。";
    }
    return panel;
}

std::string CombinationsPanelText(const Board& board, int column, int row) {
    const CellCombinations runs = CombinationsAt(board, column, row);
    std::string text = CombinationsText(runs.across);
    const std::string down = CombinationsText(runs.down);
    if (!text.empty() && !down.empty()) text += '\n';
    return text + down;
}

}  // namespace tessarim
