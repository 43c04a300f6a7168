// SolvePuzzle on fixed puzzles, and one Sweep; each figure comes with the number of heap
// allocations per solve, which must be 0.
#include <benchmark/benchmark.h>

#include <string_view>

#include "allocation_counter.h"
#include "model/board_text.h"
#include "model/game_state.h"
#include "solver/run_candidates.h"
#include "solver/solver.h"

namespace tessarim {
namespace {

// Generated-like 9 x 9 puzzles: a shape, a fill, its sums, revised until the solver finishes.
constexpr std::string_view kRulesOnly = R"(# 9\ 14\ # # 14\ 5\ # 31\ 15\
\10 . . 12\ 29\10 . . \7 . .
\31 . . . . . . 6\15 . .
# 15\ 30\17 . . 16\ 34\3 . . #
\9 . . \23 . . . . . 3\
\16 . . 8\23 . . . \7 . .
# \25 . . . . . 11\9 . .
# 12\5 . . 13\ 4\17 . . 10\ 13\
\15 . . \31 . . . . . .
\14 . . \6 . . # \11 . .
)";

constexpr std::string_view kThreeTrials = R"(# 7\ 21\ # # 11\ 15\ # 16\ 21\
\5 . . 27\ \10 . . \17 . .
\18 . . . 6\4 . . \6 . .
# \20 . . . . . 21\11 . .
# 10\ 8\11 . . 22\10 . . . #
\24 . . . 13\13 . . . 18\ 13\
\24 . . . . . 17\24 . . .
# 6\ 15\ 10\13 . . . 4\15 . .
\25 . . . . \11 . . . #
\10 . . . # \10 . . # #
)";

constexpr std::string_view kSixTrials = R"(# # # 14\ 6\ # 21\ 15\ 21\ #
# 6\ 18\11 . . \16 . . . #
\16 . . . . 8\21 . . . 15\
\6 . . 11\ 28\5 . . \14 . .
\26 . . . . . . 13\8 . .
# 14\ 17\17 . . 7\7 . . 20\ 13\
\11 . . \39 . . . . . .
\6 . . 4\8 . . 10\ 3\15 . .
# \8 . . . \13 . . . .
# \13 . . . \4 . . # #
)";

constexpr std::string_view kTwentyTrials = R"(# # # 4\ 16\ # 16\ 4\ 16\ #
# 16\ 15\7 . . \13 . . . 5\
\16 . . . . 6\12 . . . .
\17 . . \8 . . . 6\6 . .
\8 . . 8\ \12 . . . 18\ #
# \4 . . 15\ 12\ \7 . . 8\
# 8\ 13\18 . . . 22\ \13 . .
\13 . . 13\14 . . . 6\5 . .
\20 . . . . \12 . . . .
# \8 . . . \14 . . # #
)";

// Two solutions: the solve ends stuck after seven trial searches.
constexpr std::string_view kTwoSolutions = R"(# # # 5\ 19\ # 16\ 13\ # #
# # 22\11 . . \15 . . 41\ 14\
# 11\13 . . . 10\29 . . . .
\15 . . 9\13 . . 10\ \14 . .
\13 . . . 11\11 . . 6\8 . .
# 16\ 16\10 . . 19\6 . . . 6\
\9 . . \12 . . 13\16 . . .
\15 . . 17\ 8\10 . . 9\7 . .
# \41 . . . . . . . #
# \16 . . . \7 . . # #
)";

// A fresh random fill with its sums, as the generator's first solve of a candidate sees it:
// many solutions, stuck after 44 trial searches.
constexpr std::string_view kRandomFill = R"(# # # 8\ 8\ # 33\ 5\ 25\ #
# 15\ 19\8 . . \13 . . . #
\16 . . . . 3\17 . . . 7\
\15 . . 9\ 31\9 . . \6 . .
\27 . . . . . . 6\11 . .
# 8\ 21\11 . . 4\9 . . 17\ 14\
\9 . . \31 . . . . . .
\6 . . 14\7 . . 14\ 12\9 . .
# \18 . . . \20 . . . .
# \20 . . . \11 . . # #
)";

Board Parse(std::string_view text) {
    Board board{};
    if (!ParseBoard(text, board)) std::abort();
    return board;
}

void ReportAllocations(benchmark::State& run, long before) {
    run.counters["allocs/solve"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                           static_cast<double>(run.iterations()));
}

void BM_SolvePuzzle(benchmark::State& run, std::string_view text) {
    const Board puzzle = Parse(text);
    static GameState state;  // large; kept out of the stack frame of the benchmark loop
    state.board = puzzle;
    SolvePuzzle(state);
    const long before = bench::AllocationCount();
    for (auto _ : run) {
        state.board = puzzle;
        SolvePuzzle(state);
        benchmark::DoNotOptimize(state.board);
    }
    ReportAllocations(run, before);
    run.counters["trials"] = state.TrialCount;
    run.counters["outcome"] = static_cast<int>(state.StatusCode);
    // What one solve's trial searches ran and what they skipped, by reason.
    TrialCounts counts;
    state.board = puzzle;
    SolvePuzzle(state, counts);
    run.counters["run"] = static_cast<double>(counts.run);
    run.counters["remembered"] = static_cast<double>(counts.remembered);
    run.counters["solved"] = static_cast<double>(counts.solved);
}

BENCHMARK_CAPTURE(BM_SolvePuzzle, rules_only, kRulesOnly);
BENCHMARK_CAPTURE(BM_SolvePuzzle, three_trials, kThreeTrials);
BENCHMARK_CAPTURE(BM_SolvePuzzle, six_trials, kSixTrials);
BENCHMARK_CAPTURE(BM_SolvePuzzle, twenty_trials, kTwentyTrials);
BENCHMARK_CAPTURE(BM_SolvePuzzle, stuck_two_solutions, kTwoSolutions);
BENCHMARK_CAPTURE(BM_SolvePuzzle, stuck_random_fill, kRandomFill);

// The first sweep after the set-up and the narrowing, the largest one of a solve.
void BM_Sweep(benchmark::State& run) {
    static GameState prepared;
    prepared.board = Parse(kRulesOnly);
    PrepareRuns(prepared);
    {
        SolveContext context(prepared.board);
        NarrowPendingRuns(prepared, context);
    }
    static GameState state;
    state = prepared;
    const long before = bench::AllocationCount();
    for (auto _ : run) {
        state.board = prepared.board;
        state.UnplacedCount = prepared.UnplacedCount;
        state.ChangeFlag = 0;
        // Indexing the board is part of what a solve pays before its first sweep.
        SolveContext context(state.board);
        Sweep(state, context);
        benchmark::DoNotOptimize(state.board);
    }
    ReportAllocations(run, before);
}

BENCHMARK(BM_Sweep);

}  // namespace
}  // namespace tessarim
