#include "solver/run_combinations.h"

#include "solver/combination_table.h"
#include "solver/run_walk.h"

namespace tessarim {

namespace {

constexpr std::string_view kAcrossArrow = "→";
constexpr std::string_view kDownArrow = "↓";

// Adds, in reading order, every set of `left` more digits from `allowed` above `from` that
// completes `chosen` to the total `sum` and holds every digit of `placed`.
void CollectSets(RunCombinations& run, DigitSet allowed, DigitSet chosen, int from, int left,
                 int sum) {
    if (left == 0) {
        if (sum == 0 && (chosen & run.placed) == run.placed) {
            run.sets[static_cast<std::size_t>(run.setCount++)] = chosen;
        }
        return;
    }
    for (int d = from; d <= 9 && d <= sum; ++d) {
        if (Contains(allowed, d)) {
            CollectSets(run, allowed, static_cast<DigitSet>(chosen | DigitBit(d)), d + 1, left - 1,
                        sum - d);
        }
    }
}

// The sets of a run whose sum, length and placed digits are known.
void FillSets(RunCombinations& run) {
    const Combination& entry =
        CombinationTable[static_cast<std::size_t>(run.sum)][static_cast<std::size_t>(run.length)];
    if (!entry.feasible || run.repeated) return;
    // The table says which digits any set of this entry can use at all; only those are tried.
    CollectSets(run, static_cast<DigitSet>(kAllDigits & ~entry.excluded), 0, 1, run.length,
                run.sum);
}

}  // namespace

DigitSet RunCombinations::AnyDigits() const {
    DigitSet any = 0;
    for (int s = 0; s < setCount; ++s)
        any |= sets[static_cast<std::size_t>(s)];
    return any;
}

DigitSet RunCombinations::RequiredDigits() const {
    if (setCount == 0) return 0;
    DigitSet every = kAllDigits;
    for (int s = 0; s < setCount; ++s)
        every &= sets[static_cast<std::size_t>(s)];
    return every;
}

RunCombinations CombinationsOfRun(const Board& board, int clueX, int clueY, Direction direction) {
    RunCombinations run;
    const Cell& clue = board.at(clueX, clueY);
    const int sum = clue.isBlack() ? clue.sum(direction) : 0;
    if (sum < 3 || sum > kMaxSum) return run;
    // WalkRun only reads; it takes a mutable board because the solver's passes write through it.
    const RunCells cells = WalkRun(const_cast<Board&>(board), clueX, clueY, direction);
    if (cells.length == 0) return run;
    run.present = true;
    run.direction = direction;
    run.clueX = clueX;
    run.clueY = clueY;
    run.sum = sum;
    run.length = cells.length;
    for (int k = 0; k < cells.length; ++k) {
        const int digit = cells[k].value() - kDigitBase;
        if (digit < 1 || digit > 9) continue;
        if (Contains(run.placed, digit)) run.repeated = true;
        run.placed |= DigitBit(digit);
        ++run.placedCount;
    }
    FillSets(run);
    return run;
}

RunCombinations CombinationsOfSum(int sum, int length, DigitSet placed) {
    RunCombinations run;
    if (sum < 1 || sum > kMaxSum || length < 1 || length > kMaxRunLength) return run;
    run.present = true;
    run.sum = sum;
    run.length = length;
    run.placed = placed;
    run.placedCount = DigitCount(placed);
    FillSets(run);
    return run;
}

bool ClueCellOf(const Board& board, int x, int y, Direction direction, int& clueX, int& clueY) {
    int cx = x;
    int cy = y;
    while (cx >= 0 && cy >= 0 && !board.at(cx, cy).isBlack()) {
        if (direction == Direction::Across)
            --cx;
        else
            --cy;
    }
    if (cx < 0 || cy < 0) return false;
    clueX = cx;
    clueY = cy;
    return true;
}

CellCombinations CombinationsAt(const Board& board, int x, int y) {
    CellCombinations combinations;
    if (x < 1 || x > board.width() || y < 1 || y > board.height() || board.at(x, y).isBlack()) {
        return combinations;
    }
    int cx = 0;
    int cy = 0;
    if (ClueCellOf(board, x, y, Direction::Across, cx, cy)) {
        combinations.across = CombinationsOfRun(board, cx, cy, Direction::Across);
    }
    if (ClueCellOf(board, x, y, Direction::Down, cx, cy)) {
        combinations.down = CombinationsOfRun(board, cx, cy, Direction::Down);
    }
    return combinations;
}

std::string CombinationsText(const RunCombinations& run) {
    if (!run.present) return {};
    std::string text(run.direction == Direction::Across ? kAcrossArrow : kDownArrow);
    text += ' ';
    text += std::to_string(run.sum) + '/' + std::to_string(run.length) + ':';
    if (run.setCount == 0) text += " -";
    for (int s = 0; s < run.setCount; ++s) {
        text += ' ';
        for (int d = 1; d <= 9; ++d) {
            if (Contains(run.sets[static_cast<std::size_t>(s)], d))
                text += static_cast<char>('0' + d);
        }
    }
    return text;
}

std::string CombinationsText(const CellCombinations& combinations) {
    std::string across = CombinationsText(combinations.across);
    const std::string down = CombinationsText(combinations.down);
    if (!across.empty() && !down.empty()) across += "   ";
    return across + down;
}

}  // namespace tessarim
