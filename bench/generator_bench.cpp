// The generator over fixed seeds: time per puzzle, and proof that it allocates nothing.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "generator/generator.h"

namespace tessarim {
namespace {

// One puzzle per iteration, the seeds taken in turn so the figure is an average over many
// different puzzles rather than one lucky or unlucky seed. The argument is the generator's
// thread count; the generator, with its threads and scratch, is made before the count starts,
// as the game and the statistics make it once. The time is the wall clock's and the CPU the
// whole process's: the calling thread's alone leaves out the workers' share.
void BM_GeneratePuzzle(benchmark::State& run) {
    const SteadyClock clock;
    static GameState state;  // large: keep it off the benchmark's stack
    PuzzleGenerator generator(static_cast<int>(run.range(0)));
    std::uint32_t seed = 1;
    long allocated = 0;
    long trials = 0;
    for (auto _ : run) {
        ResetGame(state, seed++);
        const long before = bench::AllocationCount();
        generator.Generate(state, clock);
        allocated += bench::AllocationCount() - before;
        trials += state.TrialCount;
        benchmark::DoNotOptimize(state.board);
    }
    run.counters["allocations"] = static_cast<double>(allocated);
    run.counters["trials/puzzle"] =
        benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GeneratePuzzle)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(8)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// Boards of other sizes, square fields of the argument's side, one thread: the figures the
// sized generator is held to. The seeds are taken in turn as above.
void BM_GenerateSized(benchmark::State& run) {
    const SteadyClock clock;
    static GameState state;
    const int side = static_cast<int>(run.range(0));
    PuzzleGenerator generator(1);
    std::uint32_t seed = 1;
    long allocated = 0;
    long trials = 0;
    long solves = 0;
    long gaveUp = 0;
    for (auto _ : run) {
        ResetGame(state, seed++);
        ClearBoard(state.board, side, side);
        const long before = bench::AllocationCount();
        generator.Generate(state, clock);
        allocated += bench::AllocationCount() - before;
        trials += state.TrialCount;
        solves += state.GeneratorSolveCount;
        gaveUp += state.StatusCode == Status::TryAgain ? 1 : 0;
        benchmark::DoNotOptimize(state.board);
    }
    // Only the first puzzle allocates: the boards of its size (a copy into a board of the same
    // size reuses the room) and the solve context of its capacity, once per thread.
    run.counters["allocations"] = static_cast<double>(allocated);
    run.counters["trials/puzzle"] =
        benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kAvgIterations);
    run.counters["solves/puzzle"] =
        benchmark::Counter(static_cast<double>(solves), benchmark::Counter::kAvgIterations);
    run.counters["gave up"] = static_cast<double>(gaveUp);
}
BENCHMARK(BM_GenerateSized)
    ->ArgName("side")
    ->Arg(6)
    ->Arg(12)
    ->Arg(15)
    ->Arg(20)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK(BM_GenerateSized)
    ->ArgName("side")
    ->Arg(31)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace tessarim

BENCHMARK_MAIN();
