#include "support/brute_force.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tessarim::test {

namespace {

constexpr int kNoRun = -1;

using Digits = std::uint16_t;  // bit d for digit d

// usable[used][left][sum]: the digits that occur in some set of `left` distinct digits,
// none of them in `used`, adding up to `sum`.
class UsableDigits {
  public:
    UsableDigits() : table_(512 * 10 * 46, 0) {
        for (unsigned used = 0; used < 512; ++used) {
            const unsigned free = ~used & 511u;
            // Every subset of the free digits, the empty one included.
            for (unsigned set = free;; set = (set - 1) & free) {
                int sum = 0;
                for (int d = 1; d <= 9; ++d)
                    sum += (set >> (d - 1) & 1u) ? d : 0;
                at(used, std::popcount(set), sum) |= static_cast<Digits>(set << 1);
                if (set == 0) break;
            }
        }
    }
    Digits get(unsigned used, int left, int sum) const {
        if (sum < 0 || sum > 45) return 0;
        return table_[Index(used, left, sum)];
    }

  private:
    static std::size_t Index(unsigned used, int left, int sum) {
        return (used * 10 + static_cast<unsigned>(left)) * 46 + static_cast<unsigned>(sum);
    }
    Digits& at(unsigned used, int left, int sum) { return table_[Index(used, left, sum)]; }
    std::vector<Digits> table_;
};

const UsableDigits& Usable() {
    static const UsableDigits table;
    return table;
}

struct Run {
    bool across = true;
    int sum = 0;
    int left = 0;       // cells not yet filled
    unsigned used = 0;  // digits used so far, bit d - 1 for digit d
};

struct Square {
    int x = 0;
    int y = 0;
    int across = kNoRun;
    int down = kNoRun;
    int digit = 0;
};

bool IsBlack(const Board& board, int x, int y) {
    return board.at(x, y).value() == kBlack;
}

// Runs and the white cells they own, read from the clues; false when some white cell lies
// outside a counted run or a counted clue has no cells.
bool ReadPuzzle(const Board& puzzle, std::vector<Run>& runs, std::vector<Square>& squares) {
    // The visible cells: the field and its clue row and column.
    const int columns = puzzle.width() + 1;
    const int rows = puzzle.height() + 1;
    std::array<std::array<int, kMaxSide>, kMaxSide> across{}, down{};
    for (auto& column : across)
        column.fill(kNoRun);
    for (auto& column : down)
        column.fill(kNoRun);
    bool ok = true;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (!IsBlack(puzzle, x, y)) continue;
            const Cell& clue = puzzle.at(x, y);
            for (int direction = 0; direction < 2; ++direction) {
                const int sum = direction == 0 ? clue.acrossSum() : clue.downSum();
                if (sum < 3 || sum > 45) continue;
                const int id = static_cast<int>(runs.size());
                int length = 0;
                for (int k = 1;; ++k) {
                    const int cx = direction == 0 ? x + k : x;
                    const int cy = direction == 0 ? y : y + k;
                    if (cx >= columns || cy >= rows || IsBlack(puzzle, cx, cy)) break;
                    (direction == 0
                         ? across
                         : down)[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)] = id;
                    ++length;
                }
                // No run of more than nine cells holds distinct digits.
                if (length == 0 || length > 9) ok = false;
                runs.push_back({direction == 0, sum, length, 0});
            }
        }
    }
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (IsBlack(puzzle, x, y)) continue;
            const int a = across[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            const int d = down[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (a == kNoRun || d == kNoRun) ok = false;
            squares.push_back({x, y, a, d, 0});
        }
    }
    return ok;
}

class Counter {
  public:
    Counter(std::vector<Run> runs, std::vector<Square> squares, int limit)
        : runs_(std::move(runs)), squares_(std::move(squares)), limit_(limit) {}

    int Count() {
        Search(static_cast<int>(squares_.size()));
        return found_;
    }
    const std::vector<Square>& first() const { return first_; }

  private:
    Digits Options(const Square& square) const {
        const Run& a = runs_[static_cast<std::size_t>(square.across)];
        const Run& d = runs_[static_cast<std::size_t>(square.down)];
        return Usable().get(a.used, a.left, a.sum) & Usable().get(d.used, d.left, d.sum);
    }

    static void Take(Run& run, int digit, unsigned bit) {
        run.sum -= digit;
        --run.left;
        run.used |= bit;
    }
    static void Give(Run& run, int digit, unsigned bit) {
        run.sum += digit;
        ++run.left;
        run.used &= ~bit;
    }

    // Fills the empty square with the fewest options first, ties in scan order.
    void Search(int empty) {
        if (empty == 0) {
            if (found_++ == 0) first_ = squares_;
            return;
        }
        Square* best = nullptr;
        Digits bestOptions = 0;
        int bestCount = 10;
        for (Square& square : squares_) {
            if (square.digit != 0) continue;
            const Digits options = Options(square);
            const int count = std::popcount(options);
            if (count == 0) return;
            if (count < bestCount) {
                best = &square;
                bestOptions = options;
                bestCount = count;
                if (count == 1) break;
            }
        }
        Run& a = runs_[static_cast<std::size_t>(best->across)];
        Run& d = runs_[static_cast<std::size_t>(best->down)];
        for (int digit = 1; digit <= 9 && found_ < limit_; ++digit) {
            if ((bestOptions >> digit & 1u) == 0) continue;
            const unsigned bit = 1u << (digit - 1);
            best->digit = digit;
            Take(a, digit, bit);
            Take(d, digit, bit);
            Search(empty - 1);
            Give(a, digit, bit);
            Give(d, digit, bit);
            best->digit = 0;
        }
    }

    std::vector<Run> runs_;
    std::vector<Square> squares_;
    int limit_;
    int found_ = 0;
    std::vector<Square> first_;
};

}  // namespace

bool EveryWhiteCellInRegisteredRuns(const Board& puzzle) {
    std::vector<Run> runs;
    std::vector<Square> squares;
    ReadPuzzle(puzzle, runs, squares);
    for (const Square& square : squares) {
        if (square.across == kNoRun || square.down == kNoRun) return false;
    }
    return true;
}

int CountSolutions(const Board& puzzle, int limit, Board* firstSolution) {
    std::vector<Run> runs;
    std::vector<Square> squares;
    if (limit <= 0 || !ReadPuzzle(puzzle, runs, squares)) return 0;
    // Every cell counts once across and once down, so the two totals of the clues must agree;
    // a board that fails this would otherwise need its whole search tree to be refuted.
    int acrossTotal = 0, downTotal = 0;
    for (std::size_t r = 0; r < runs.size(); ++r)
        (runs[r].across ? acrossTotal : downTotal) += runs[r].sum;
    if (acrossTotal != downTotal) return 0;
    Counter counter(std::move(runs), std::move(squares), limit);
    const int found = counter.Count();
    if (found > 0 && firstSolution != nullptr) {
        *firstSolution = puzzle;
        for (const Square& square : counter.first()) {
            firstSolution->at(square.x, square.y).value() =
                static_cast<std::int8_t>(kDigitBase + square.digit);
        }
    }
    return found;
}

}  // namespace tessarim::test
