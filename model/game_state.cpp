#include "model/game_state.h"

#include <ctime>

#include "model/field_walk.h"

namespace tessarim {

void ClearBoard(Board& board) {
    ForEachCell(board, [&](int x, int y, Cell& cell) {
        cell = Cell{};
        cell.value() = board.IsFrame(x, y) ? kBlack : 0;
    });
}

void ClearBoard(Board& board, int width, int height) {
    board.Reshape(width, height);
    ClearBoard(board);
}

void ClearBoard(GameState& state) {
    ClearBoard(state.board);
}

void ResetGame(GameState& state, std::uint32_t seed) {
    ClearBoard(state);
    state.StatusCode = Status::None;
    state.GamePhase = Phase::Setup;
    state.CombinationMask.fill(0);
    state.PuzzleReady = Readiness::Reset;
    state.SelectedValue = 3;
    state.Random.seed(seed);
    // The shape table is a constant; there is nothing to fill.
}

void ResetGame(GameState& state) {
    ResetGame(state, static_cast<std::uint32_t>(std::time(nullptr)));
}

}  // namespace tessarim
