#include "solver/absent_digit.h"

#include <array>

#include "solver/combination_table.h"
#include "solver/solve_context.h"

namespace tessarim {

namespace {

constexpr int kFewestOpen = 2;
constexpr int kMostOpen = 7;

using AbsentRow = std::array<DigitSet, 10>;  // by absent digit 1..9
using AbsentTable = std::array<std::array<AbsentRow, kMaxSum + 1>, kMostOpen + 1>;

// From the digit sets: for each (open, remaining) the union of all sets, the union of the
// sets without d, and how many sets contain d.
constexpr AbsentTable BuildAbsentTable() {
    std::array<std::array<DigitSet, kMaxSum + 1>, kMostOpen + 1> all{};
    std::array<std::array<int, kMaxSum + 1>, kMostOpen + 1> setCount{};
    AbsentTable without{};
    std::array<std::array<std::array<int, 10>, kMaxSum + 1>, kMostOpen + 1> containing{};
    for (unsigned bits = 2; bits <= kAllDigits; bits += 2) {
        const auto set = static_cast<DigitSet>(bits);
        const int open = DigitCount(set);
        if (open < kFewestOpen || open > kMostOpen) continue;
        const auto o = static_cast<std::size_t>(open);
        const auto s = static_cast<std::size_t>(DigitTotal(set));
        all[o][s] |= set;
        ++setCount[o][s];
        for (int d = 1; d <= 9; ++d) {
            const auto di = static_cast<std::size_t>(d);
            if (Contains(set, d))
                ++containing[o][s][di];
            else
                without[o][s][di] |= set;
        }
    }
    AbsentTable table{};
    for (std::size_t o = kFewestOpen; o <= kMostOpen; ++o) {
        for (std::size_t s = 0; s <= kMaxSum; ++s) {
            for (std::size_t d = 1; d <= 9; ++d) {
                if (containing[o][s][d] == 0 || containing[o][s][d] == setCount[o][s]) continue;
                table[o][s][d] = static_cast<DigitSet>(all[o][s] & ~without[o][s][d] &
                                                       ~DigitBit(static_cast<int>(d)));
            }
        }
    }
    return table;
}

constexpr AbsentTable kAbsentTable = BuildAbsentTable();

}  // namespace

bool AbsentDigitConsiders(int open, int remaining) {
    if (open < kFewestOpen || open > kMostOpen || remaining < 0 || remaining > kMaxSum)
        return false;
    static constexpr auto kActs = [] {
        std::array<std::array<bool, kMaxSum + 1>, kMostOpen + 1> acts{};
        for (std::size_t o = 0; o <= kMostOpen; ++o) {
            for (std::size_t s = 0; s <= kMaxSum; ++s) {
                for (const DigitSet excluded : kAbsentTable[o][s])
                    acts[o][s] = acts[o][s] || excluded != 0;
            }
        }
        return acts;
    }();
    return kActs[static_cast<std::size_t>(open)][static_cast<std::size_t>(remaining)];
}

namespace {

template <class Context>
bool AbsentDigitRuleOn(GameState& state, Context& context, int open, int remaining, CellSpan run) {
    // One pass gives all nine counts at once: a digit is absent when no cell allows it.
    DigitSet allowed = 0;
    for (int k = 0; k < run.length; ++k)
        allowed |= context.Candidates(run[k]);
    // Outside the table every digit excludes nothing.
    if (open < kFewestOpen || open > kMostOpen || remaining < 0 || remaining > kMaxSum)
        return false;
    const AbsentRow& row =
        kAbsentTable[static_cast<std::size_t>(open)][static_cast<std::size_t>(remaining)];
    DigitSet excluded = 0;
    for (auto absent = static_cast<DigitSet>(~allowed & kAllDigits); absent != 0;
         absent = static_cast<DigitSet>(absent & (absent - 1))) {
        excluded |= row[static_cast<std::size_t>(SmallestDigit(absent))];
    }
    if ((allowed & excluded) == 0) return false;
    // Excluding the digits of every absent digit together leaves the same bytes as one
    // ExcludeFromRun per digit.
    for (int k = 0; k < run.length; ++k)
        context.Exclude(run[k], excluded);
    state.ChangeFlag = 1;
    return true;
}

}  // namespace

DigitSet AbsentDigitExclusions(int open, int remaining, int digit) {
    if (open < kFewestOpen || open > kMostOpen || remaining < 0 || remaining > kMaxSum ||
        digit < 1 || digit > 9) {
        return 0;
    }
    return kAbsentTable[static_cast<std::size_t>(open)][static_cast<std::size_t>(remaining)]
                       [static_cast<std::size_t>(digit)];
}

template <class Context>
void AbsentDigitPass(GameState& state, Context& context) {
    ForEachUnsettledRun(context, RunPass::AbsentDigit, [&](int r) {
        return AbsentDigitRuleOn(state, context, context.OpenOf(r), context.RemainingOf(r),
                                 context.run(r).cells);
    });
}

template <class Context>
bool ApplyAbsentDigitRule(GameState& state, Context& context, int x, int y, Direction direction) {
    const Cell& clue = state.board.at(x, y);
    return AbsentDigitRuleOn(state, context, clue.open(direction), clue.remaining(direction),
                             SpanOf(state.board, WalkRun(state.board, x, y, direction)));
}

int CountCellsAllowing(GameState& state, int x, int y, int digit, Direction direction) {
    const RunCells run = WalkRun(state.board, x, y, direction);
    int count = 0;
    for (int k = 0; k < run.length; ++k)
        count += run[k].excluded(digit) == 0 ? 1 : 0;
    return count;
}

template <class Context>
void ExcludeFromRun(GameState& state, Context& context, int x, int y, int digit,
                    Direction direction) {
    const RunCells run = WalkRun(state.board, x, y, direction);
    for (int k = 0; k < run.length; ++k) {
        if (context.Exclude(run[k], DigitBit(digit))) state.ChangeFlag = 1;
    }
}

#define TESSARIM_INSTANTIATE(Context)                                              \
    template void AbsentDigitPass(GameState&, Context&);                           \
    template bool ApplyAbsentDigitRule(GameState&, Context&, int, int, Direction); \
    template void ExcludeFromRun(GameState&, Context&, int, int, int, Direction);
TESSARIM_INSTANTIATE(SolveContext)
TESSARIM_INSTANTIATE(MediumSolveContext)
TESSARIM_INSTANTIATE(LargeSolveContext)
#undef TESSARIM_INSTANTIATE

}  // namespace tessarim
