// The solver on any board that keeps the invariants: any black layout, any clues 0..127,
// digits anywhere. The solve must end and leave a sound board with one of its outcomes, the
// very one the plain steps leave.
#include <cstdint>
#include <cstdlib>

#include "invariants.h"
#include "model/game_state.h"
#include "solver/solver.h"
#include "tests/support/plain_solve.h"

using namespace tessarim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameState state;
    ResetGame(state, 1);
    std::size_t next = 0;
    const auto take = [&]() -> std::uint8_t { return next < size ? data[next++] : 0; };
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            Cell& cell = state.board.at(x, y);
            const std::uint8_t kind = take();
            const bool frame = x == 0 || y == 0;
            if (frame || kind % 3 == 0) {
                cell.value() = kBlack;
                cell.acrossSum() = static_cast<std::int8_t>(take() & 0x7f);
                cell.downSum() = static_cast<std::int8_t>(take() & 0x7f);
            } else if (kind % 3 == 1) {
                cell.value() = static_cast<std::int8_t>(21 + kind % 9);
            }
        }
    }
    const Board wall = state.board;
    GameState plain = state;
    test::SolveStepByStep(plain);
    SolvePuzzle(state);
    if (!test::SameSolveResult(state, plain)) std::abort();
    const Status outcome = state.StatusCode;
    if (outcome != Status::Contradiction && outcome != Status::Stuck && outcome != Status::Solved) {
        std::abort();
    }
    if (!fuzz::KeepsInvariants(state.board)) std::abort();
    for (int i = 0; i < kClassicSide; ++i) {
        if (!(state.board.at(10, i) == wall.at(10, i)) ||
            !(state.board.at(i, 10) == wall.at(i, 10))) {
            std::abort();
        }
    }
    return 0;
}
