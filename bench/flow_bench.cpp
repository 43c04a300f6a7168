// The cost of one move through the game's controller: the apply step, its record for undo
// and the repaints worked out from the difference, on the classic board and larger ones.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "model/field_walk.h"
#include "play/game_flow.h"
#include "solver/solver.h"

namespace tessarim {
namespace {

class StillClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override { return 0; }
};

// A puzzle of `width` x `height` in play, and an empty cell with its answer's digit.
struct Game {
    GameState state;
    StillClock clock;
    GameFlow flow{state, clock};
    int x = 0, y = 0, digit = 0;

    Game(int width, int height, std::uint32_t seed) {
        ResetGame(state, seed);
        ClearBoard(state.board, width, height);
        flow.Apply(Move::Of(MoveKind::NewPuzzle), nullptr);
        flow.Apply(Move::Of(MoveKind::StartPlay), nullptr);
        GameState answer = state;
        SolvePuzzle(answer);
        ForEachFieldCell(state.board, [&](int cx, int cy, const Cell& cell) {
            if (cell.value() != 0) return true;
            x = cx;
            y = cy;
            digit = PlacedDigit(answer.board.at(cx, cy).value());
            return false;
        });
    }
};

// A digit placed and taken away again, and a note set and cleared: four moves an iteration.
void BM_MovesInPlay(benchmark::State& run) {
    Game game(static_cast<int>(run.range(0)), static_cast<int>(run.range(1)), 5);
    if (game.state.GamePhase != Phase::Playing || game.digit == 0) {
        run.SkipWithError("no puzzle in play");
        return;
    }
    const Move place = Move::At(MoveKind::PlaceDigit, game.x, game.y, game.digit);
    const Move clear = Move::At(MoveKind::ClearDigit, game.x, game.y);
    const Move note = Move::At(MoveKind::ToggleNote, game.x, game.y, game.digit);
    long repaints = 0;
    const long before = bench::AllocationCount();
    for (auto _ : run) {
        for (const Move* move : {&place, &clear, &note, &note}) {
            const Outcome outcome = game.flow.Apply(*move, nullptr);
            repaints += outcome.repaintCount;
        }
    }
    benchmark::DoNotOptimize(repaints);
    run.counters["allocs/move"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / 4.0,
                           benchmark::Counter::kAvgIterations);
    run.SetItemsProcessed(4 * run.iterations());
}
BENCHMARK(BM_MovesInPlay)->Args({9, 9})->Args({15, 15});

}  // namespace
}  // namespace tessarim

BENCHMARK_MAIN();
