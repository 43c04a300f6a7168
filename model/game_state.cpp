#include "model/game_state.h"

#include <ctime>

namespace tessarim {

void ClearBoard(Board& board) {
    for (int x = 0; x < kBoardSide; ++x) {
        for (int y = 0; y < kBoardSide; ++y) {
            Cell& cell = board.at(x, y);
            cell = Cell{};
            cell.value() = IsFrame(x, y) ? kBlack : 0;
        }
    }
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
