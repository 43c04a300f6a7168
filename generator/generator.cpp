#include "generator/generator.h"

#include "model/line_walk.h"
#include "model/shapes.h"
#include "solver/solver.h"

namespace tessarim {

namespace {

constexpr int kFillAttempts = 200;
constexpr int kRevisions = 30;
constexpr int kTimeLimitSeconds = 30;
constexpr int kFewUnplaced = 10;  // below this the revision stage is skipped

class EngineSource final : public RandomSource {
  public:
    explicit EngineSource(std::mt19937& engine) : engine_(engine) {}
    std::uint32_t Next() override { return static_cast<std::uint32_t>(engine_()); }

  private:
    std::mt19937& engine_;
};

// visit(cell) for the cells of the four walks from (x, y): left, right, up, down.
template <typename Visit>
void WalkFourWays(const Board& board, int x, int y, Visit visit) {
    const auto cellOnly = [&](int, int, const Cell& cell) { visit(cell); };
    WalkToBlack(board, x, y, -1, 0, cellOnly);
    WalkToBlack(board, x, y, 1, 0, cellOnly);
    WalkToBlack(board, x, y, 0, -1, cellOnly);
    WalkToBlack(board, x, y, 0, 1, cellOnly);
}

void FindBounds(DigitBounds& bounds) {
    bounds.LowestFree = 10;
    bounds.HighestFree = 0;
    for (int d = 1; d <= 9; ++d) {
        if (bounds.DigitUsed[d] != 0) continue;
        if (bounds.LowestFree == 10) bounds.LowestFree = d;
        bounds.HighestFree = d;
    }
}

void ClearWhiteCells(Board& board) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (board.at(x, y).value() < kBlack) board.at(x, y) = Cell{};
        }
    }
}

enum class Ending { Success, GiveUp, TimeOut };

// One call of the generator: its scratch lives here, on the stack.
class Generation {
  public:
    Generation(GameState& state, const Clock& clock, RandomSource& random)
        : state_(state), clock_(clock), random_(random) {}

    void Run(std::optional<int> shape);

  private:
    int Draw(int n) { return static_cast<int>(random_.Next() % static_cast<std::uint32_t>(n)); }
    bool TimeExceeded() const { return clock_.Seconds() - start_ > kTimeLimitSeconds; }
    bool Fill();
    Status SolveCandidate();
    void Solve() {
        ++state_.GeneratorSolveCount;
        SolvePuzzle(state_);
    }
    Ending Revise();
    Ending ReviseSingleCells();
    bool TryAccept();
    void ReviseLine(int x, int y);
    void WriteBound(int x, int y, bool highest);
    void Succeed();
    void TimeOut();

    GameState& state_;
    const Clock& clock_;
    RandomSource& random_;
    std::int64_t start_ = 0;
    int bestUnplaced_ = 0;  // BestUnplaced: the unplaced count of the best stuck solve
};

void Generation::Run(std::optional<int> shape) {
    ClearBoard(state_.SolutionBoard);
    state_.GeneratedShape = shape ? *shape : Draw(kShapeCount);
    state_.GeneratorSolveCount = 0;
    state_.GeneratorFillCount = 0;
    state_.GeneratorRevisionCount = 0;
    state_.GeneratorCellTryCount = 0;
    ApplyShape(state_.SolutionBoard, state_.GeneratedShape);
    start_ = clock_.Seconds();
    for (;;) {
        if (!Fill()) {
            state_.StatusCode = Status::TryAgain;
            return;
        }
        const Status first = SolveCandidate();
        if (first == Status::Solved) return Succeed();
        if (first == Status::Contradiction) continue;  // a new fill on the same shape

        state_.BestState = state_.board;
        bestUnplaced_ = state_.UnplacedCount;
        Ending ending = Revise();
        if (ending == Ending::GiveUp) ending = ReviseSingleCells();
        if (ending == Ending::Success) return Succeed();
        if (ending == Ending::TimeOut) return TimeOut();
    }
}

// Fills the white cells column by column with random digits that repeat nothing before
// them in their runs. False after too many fills in a row ran out of digits.
bool Generation::Fill() {
    Board& solution = state_.SolutionBoard;
    FreeDigits free{};
    for (int attempts = 0;;) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (solution.at(x, y).value() < kBlack) solution.at(x, y).value() = 0;
            }
        }
        bool failed = false;
        for (int x = 1; x <= 9 && !failed; ++x) {
            for (int y = 1; y <= 9 && !failed; ++y) {
                Cell& cell = solution.at(x, y);
                if (cell.value() != 0) continue;
                CollectFreeDigits(state_, x, y, free);
                if (free.FreeCount == 0) {
                    failed = true;
                } else {
                    cell.value() = static_cast<std::int8_t>(free.FreeList[Draw(free.FreeCount)]);
                }
            }
        }
        if (!failed) {
            ++state_.GeneratorFillCount;
            return true;
        }
        if (++attempts > kFillAttempts) return false;
    }
}

Status Generation::SolveCandidate() {
    state_.board = state_.SolutionBoard;
    DeriveClues(state_.board);
    Solve();
    return state_.StatusCode;
}

// After a candidate solve: a stuck solve that leaves fewer cells open becomes the new best,
// anything else puts the best state back. True when the change was accepted.
bool Generation::TryAccept() {
    if (state_.StatusCode == Status::Stuck && state_.UnplacedCount < bestUnplaced_) {
        state_.BestState = state_.board;
        state_.SolutionBoard = state_.VariantBoard;
        bestUnplaced_ = state_.UnplacedCount;
        return true;
    }
    state_.board = state_.BestState;
    return false;
}

// The revision stage: change whole lines through cells the solver left open. GiveUp here
// means "go on with the single-cell stage".
Ending Generation::Revise() {
    for (int revisions = 0; bestUnplaced_ >= kFewUnplaced;) {
        int x = 0;
        int y = 0;
        do {
            x = Draw(9) + 1;
            y = Draw(9) + 1;
        } while (state_.board.at(x, y).value() != 0);
        ReviseLine(x, y);
        ++state_.GeneratorRevisionCount;
        DeriveClues(state_.board);
        Solve();
        if (state_.StatusCode == Status::Solved) return Ending::Success;
        TryAccept();
        if (++revisions > kRevisions) break;
        if (TimeExceeded()) return Ending::TimeOut;
    }
    return Ending::GiveUp;
}

// The single-cell stage: try each other digit in each open cell, upwards then downwards.
Ending Generation::ReviseSingleCells() {
    DigitBounds used{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (state_.board.at(x, y).value() != 0) continue;
            MarkLineDigits(state_, x, y, used);
            const int current = state_.SolutionBoard.at(x, y).value();
            bool accepted = false;
            for (int step : {1, -1}) {
                for (int d = current + step; d >= 1 && d <= 9 && !accepted; d += step) {
                    if (used.DigitUsed[d] != 0) continue;
                    ++state_.GeneratorCellTryCount;
                    state_.VariantBoard = state_.SolutionBoard;
                    state_.VariantBoard.at(x, y).value() = static_cast<std::int8_t>(d);
                    state_.board = state_.VariantBoard;
                    DeriveClues(state_.board);
                    Solve();
                    if (state_.StatusCode == Status::Solved) return Ending::Success;
                    accepted = TryAccept();
                }
                if (accepted) break;
            }
        }
        if (TimeExceeded()) return Ending::TimeOut;
    }
    return Ending::GiveUp;  // start a new fill
}

void Generation::ReviseLine(int x, int y) {
    state_.VariantBoard = state_.SolutionBoard;
    const bool across = Draw(2) == 1;
    const bool highest = Draw(2) == 1;
    WriteBound(x, y, highest);
    const int dx = across ? 1 : 0;
    const int dy = across ? 0 : 1;
    for (int step : {-1, 1}) {
        WalkToBlack(state_.board, x, y, step * dx, step * dy,
                    [&](int cx, int cy, const Cell& cell) {
                        if (cell.value() == 0) WriteBound(cx, cy, highest);
                    });
    }
    state_.board = state_.VariantBoard;
}

// Writes the lowest or highest digit that the four walks from (x, y) leave free, on the
// board and on the variant. A cell around which all nine digits already stand is skipped:
// it keeps its solution digit, and the solve of the candidate judges the line as usual.
void Generation::WriteBound(int x, int y, bool highest) {
    DigitBounds bounds{};
    FindFreeDigitBounds(state_, x, y, bounds);
    if (bounds.HighestFree == 0) return;
    const auto digit = static_cast<std::int8_t>(highest ? bounds.HighestFree : bounds.LowestFree);
    state_.board.at(x, y).value() = digit;
    state_.VariantBoard.at(x, y).value() = digit;
}

void Generation::Succeed() {
    ClearWhiteCells(state_.board);
    state_.StatusCode = Status::Contradiction;  // the caller's signal of success
}

void Generation::TimeOut() {
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            Cell& cell = state_.board.at(x, y);
            cell = Cell{};
            if (IsFrame(x, y)) cell.value() = kBlack;
        }
    }
    state_.StatusCode = Status::TryAgain;
}

}  // namespace

void CollectFreeDigits(const GameState& state, int x, int y, FreeDigits& free) {
    bool held[10] = {};
    const auto mark = [&](int, int, const Cell& cell) { held[cell.value()] = true; };
    WalkToBlack(state.SolutionBoard, x, y, -1, 0, mark);
    WalkToBlack(state.SolutionBoard, x, y, 0, -1, mark);
    free.FreeCount = 0;
    for (int d = 1; d <= 9; ++d) {
        if (!held[d]) free.FreeList[free.FreeCount++] = d;
    }
}

void FindFreeDigitBounds(const GameState& state, int x, int y, DigitBounds& bounds) {
    for (int& used : bounds.DigitUsed)
        used = 0;
    WalkFourWays(state.board, x, y,
                 [&](const Cell& cell) { bounds.DigitUsed[cell.value() % kDigitBase] = 1; });
    FindBounds(bounds);
}

void MarkLineDigits(const GameState& state, int x, int y, DigitBounds& bounds) {
    for (int& used : bounds.DigitUsed)
        used = 0;
    WalkFourWays(state.SolutionBoard, x, y,
                 [&](const Cell& cell) { bounds.DigitUsed[cell.value()] = 1; });
    FindBounds(bounds);
}

void DeriveClues(Board& board) {
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            Cell& cell = board.at(x, y);
            if (!cell.isBlack()) continue;
            for (Direction direction : {Direction::Across, Direction::Down}) {
                const int dx = direction == Direction::Across ? 1 : 0;
                const int dy = 1 - dx;
                if (board.at(x + dx, y + dy).value() >= kBlack) continue;
                int total = 0;
                WalkToBlack(board, x, y, dx, dy,
                            [&](int, int, const Cell& c) { total += c.value(); });
                cell.sum(direction) = static_cast<std::int8_t>(total);
            }
        }
    }
    ClearWhiteCells(board);
}

void GeneratePuzzle(GameState& state, const Clock& clock, RandomSource& random,
                    std::optional<int> shape) {
    Generation(state, clock, random).Run(shape);
}

void GeneratePuzzle(GameState& state, const Clock& clock, std::optional<int> shape) {
    EngineSource random(state.Random);
    GeneratePuzzle(state, clock, random, shape);
}

}  // namespace tessarim
