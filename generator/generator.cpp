#include "generator/generator.h"

#include <algorithm>

#include "generator/layout.h"
#include "generator/solve_pool.h"
#include "generator/usable_cores.h"
#include "model/field_walk.h"
#include "model/line_walk.h"
#include "model/shapes.h"
#include "solver/solver.h"

namespace tessarim {

namespace {

constexpr int kFillAttempts = 200;
constexpr int kRevisions = 30;
constexpr int kTimeLimitSeconds = 30;
constexpr int kFewUnplaced = 10;  // below this the revision stage is skipped
// A board of another size than the classic gives up after this many whole solves
// (GeneratorSolveCount), or this many solves by the rules alone: counts, not a time, so that
// a seed names the same outcome on every machine.
constexpr int kSizedSolveBudget = 20000;
constexpr long kSizedRuleSolveBudget = 200000;
// The sized boards' stages, each measured at 15 x 15 (median ms, 24 to 400 seeds, the others
// as here): the share of a fill's runs steered to extreme digits (40: 79, 60: 68, 80: 49);
// the open share of the white cells where the stage by the rules hands over to whole solves
// (5: 115, 10: 65, 20: 74); and the revisions in a row without a gain after which a stage
// stops: by the rules (30: 158, 100: 65, 300: 33 with a 99th percentile of 0.35 s against
// 0.68 s, 1000: 50), by whole solves (20: 99; 40: 68 with a 90th
// percentile of 0.96 s; 80: 58 but 2.3 s).
constexpr int kSteeredRunPercent = 80;
constexpr int kSizedRulesOpenPercent = 10;
constexpr int kSizedRuleStaleRevisions = 300;
constexpr int kSizedStaleRevisions = 40;
constexpr int kMostDefaultThreads = 8;
// How far ahead the stages solve: the candidate the generator solves and one for each worker.
// A revision is accepted about a third of the time and a single-cell try about one time in
// twelve, so much of it is wasted, but the workers would otherwise wait; a dropped solve
// stops at its next trial. Looking further ahead measured slower: the workers still busy
// with dropped candidates delay the ones that count.

class EngineSource final : public RandomSource {
  public:
    explicit EngineSource(std::mt19937& engine) : engine_(engine) {}
    std::uint32_t Next() override { return static_cast<std::uint32_t>(engine_()); }
    std::mt19937& engine() const { return engine_; }

  private:
    std::mt19937& engine_;
};

int DrawFrom(std::mt19937& engine, int n) {
    return static_cast<int>(static_cast<std::uint32_t>(engine()) % static_cast<std::uint32_t>(n));
}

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

void FreeDigitBoundsOn(const Board& board, int x, int y, DigitBounds& bounds) {
    for (int& used : bounds.DigitUsed)
        used = 0;
    WalkFourWays(board, x, y,
                 [&](const Cell& cell) { bounds.DigitUsed[cell.value() % kDigitBase] = 1; });
    FindBounds(bounds);
}

// Writes the lowest or highest digit that the four walks from (x, y) leave free, on the
// board and on the variant. A cell around which all nine digits already stand is skipped:
// it keeps its solution digit, and the solve of the candidate judges the line as usual.
void WriteBound(Board& board, Board& variant, int x, int y, bool highest) {
    DigitBounds bounds{};
    FreeDigitBoundsOn(board, x, y, bounds);
    if (bounds.HighestFree == 0) return;
    const auto digit = static_cast<std::int8_t>(highest ? bounds.HighestFree : bounds.LowestFree);
    board.at(x, y).value() = digit;
    variant.at(x, y).value() = digit;
}

// A line revision through the open cell (x, y) of `board`, on `board` and on `variant` (a
// copy of the solution); afterwards the board is the variant.
void ReviseLineOn(Board& board, Board& variant, int x, int y, bool across, bool highest) {
    WriteBound(board, variant, x, y, highest);
    const int dx = across ? 1 : 0;
    const int dy = across ? 0 : 1;
    for (int step : {-1, 1}) {
        WalkToBlack(board, x, y, step * dx, step * dy, [&](int cx, int cy, const Cell& cell) {
            if (cell.value() == 0) WriteBound(board, variant, cx, cy, highest);
        });
    }
    board = variant;
}

// Whether no cell of the line through (x, y), nor of the lines across it, holds a digit twice
// on `variant`: a revision wrote bounds from the solved cells alone, so an open cell of a
// crossing line may hold the digit it wrote.
bool LineKeepsAnswer(const Board& variant, int x, int y, bool across) {
    const int dx = across ? 1 : 0;
    const int dy = 1 - dx;
    const auto clashes = [&](int cx, int cy) {
        const int digit = variant.at(cx, cy).value();
        bool clash = false;
        WalkFourWays(variant, cx, cy, [&](const Cell& cell) { clash |= cell.value() == digit; });
        return clash;
    };
    if (clashes(x, y)) return false;
    bool keeps = true;
    for (int step : {-1, 1}) {
        WalkToBlack(variant, x, y, step * dx, step * dy,
                    [&](int cx, int cy, const Cell&) { keeps = keeps && !clashes(cx, cy); });
    }
    return keeps;
}

// The single-cell stage tries the digits above the solution's digit upwards, then those
// below it downwards, leaving out the digits the cell's lines already hold: the one after
// `after` in that order (0: the first), or 0 when there is none.
int NextCellDigit(const DigitBounds& used, int current, int after) {
    if (after == 0 || after > current) {
        for (int d = after == 0 ? current + 1 : after + 1; d <= 9; ++d) {
            if (used.DigitUsed[d] == 0) return d;
        }
        after = current;
    }
    for (int d = after - 1; d >= 1; --d) {
        if (used.DigitUsed[d] == 0) return d;
    }
    return 0;
}

// What a worker does with a candidate: the same steps the generator takes in order.
void SolveCellTry(const Candidate& candidate, CandidateSolve& out, const std::atomic<bool>* stop) {
    out.variant = candidate.solution;
    out.variant.at(candidate.x, candidate.y).value() = static_cast<std::int8_t>(candidate.digit);
    out.state.board = out.variant;
    DeriveClues(out.state.board);
    out.state.CombinationMask = {};
    SolvePuzzle(out.state, out.variant, stop);
}

void SolveRevision(const Candidate& candidate, CandidateSolve& out, const std::atomic<bool>* stop) {
    out.variant = candidate.solution;
    out.state.board = candidate.best;
    ReviseLineOn(out.state.board, out.variant, candidate.x, candidate.y, candidate.across,
                 candidate.highest);
    DeriveClues(out.state.board);
    out.state.CombinationMask = {};
    SolvePuzzle(out.state, out.variant, stop);
}

void SolveAnyCandidate(const Candidate& candidate, CandidateSolve& out,
                       const std::atomic<bool>& stop) {
    if (candidate.revision)
        SolveRevision(candidate, out, &stop);
    else
        SolveCellTry(candidate, out, &stop);
}

int WhiteCellCount(const Board& board) {
    int whites = 0;
    ForEveryFieldCell(board, [&](int, int, const Cell& cell) { whites += cell.isBlack() ? 0 : 1; });
    return whites;
}

void ClearWhiteCells(Board& board) {
    ForEveryFieldCell(board, [](int, int, Cell& cell) {
        if (cell.value() < kBlack) cell = Cell{};
    });
}

enum class Ending { Success, GiveUp, TimeOut };

// One call of the generator: its scratch lives here, on the stack.
class Generation {
  public:
    // `pool` (may be null) solves candidates ahead; `engine`, when the random source is that
    // engine, lets line revisions be drawn ahead on a copy of it.
    Generation(GameState& state, const Clock& clock, RandomSource& random, SolvePool* pool,
               std::mt19937* engine)
        : state_(state), clock_(clock), random_(random), pool_(pool), engine_(engine) {}
    ~Generation() {
        if (pool_ != nullptr) pool_->DropAll();
    }
    Generation(const Generation&) = delete;
    Generation& operator=(const Generation&) = delete;

    void Run(std::optional<int> shape);

  private:
    struct RevisionDraw {
        int x, y;
        bool across, highest;
    };

    int Draw(int n) { return static_cast<int>(random_.Next() % static_cast<std::uint32_t>(n)); }
    bool TimeExceeded() const {
        return clock_.Seconds() - start_ > kTimeLimitSeconds ||
               (!state_.board.IsClassic() && state_.GeneratorSolveCount > kSizedSolveBudget);
    }
    bool Fill();
    Status SolveCandidate();
    void Solve() {
        ++state_.GeneratorSolveCount;
        SolvePuzzle(state_, state_.SolutionBoard);
    }
    Ending Revise();
    Ending ReviseSingleCells();
    void RunSized();
    void Steer();
    void SteerRun(int x, int y, Direction direction, bool highest);
    RevisionDraw DrawSizedRevision();
    void KeepVariant();
    bool TryAccept();
    RevisionDraw DrawRevision();
    void SolveRevisionInOrder(const RevisionDraw& draw, int left);
    void FillRevision(Candidate& candidate, const RevisionDraw& draw) const;
    bool NextCellTry(int& x, int& y, int& digit) const;
    void SolveCellTryInOrder(int x, int y, int digit);
    void Commit(const CandidateSolve& solved);
    void Succeed();
    void TimeOut();

    GameState& state_;
    const Clock& clock_;
    RandomSource& random_;
    SolvePool* const pool_;
    std::mt19937* const engine_;
    std::mt19937 ahead_;  // the engine as it will be after the queued revisions' draws
    std::int64_t start_ = 0;
    int bestUnplaced_ = 0;  // BestUnplaced: the unplaced count of the best stuck solve
};

void Generation::Run(std::optional<int> shape) {
    // The puzzle takes the size of the board it replaces.
    const bool classic = state_.board.IsClassic();
    ClearBoard(state_.SolutionBoard, state_.board.width(), state_.board.height());
    state_.GeneratedShape = !classic ? kNoShape : shape ? *shape : Draw(kShapeCount);
    state_.GeneratorSolveCount = 0;
    state_.GeneratorFillCount = 0;
    state_.GeneratorRevisionCount = 0;
    state_.GeneratorCellTryCount = 0;
    if (classic) {
        ApplyShape(state_.SolutionBoard, state_.GeneratedShape);
    } else if (!DrawLayout(state_.SolutionBoard, random_)) {
        state_.StatusCode = Status::TryAgain;
        return;
    }
    start_ = clock_.Seconds();
    if (!classic) return RunSized();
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
        // A larger board rarely comes out whole from one round of the stages; as long as a
        // round leaves fewer cells open, another one goes on from there rather than from a
        // new fill. The classic board keeps its single round.
        for (int open = kClassicCellCount;
             !classic && ending == Ending::GiveUp && bestUnplaced_ < open;) {
            open = bestUnplaced_;
            ending = Revise();
            if (ending == Ending::GiveUp) ending = ReviseSingleCells();
        }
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
        ForEveryFieldCell(solution, [](int, int, Cell& cell) {
            if (cell.value() < kBlack) cell.value() = 0;
        });
        bool failed = false;
        ForEachFieldCell(solution, [&](int x, int y, Cell& cell) {
            if (cell.value() != 0) return true;
            CollectFreeDigits(state_, x, y, free);
            if (free.FreeCount == 0) {
                failed = true;
            } else {
                cell.value() = static_cast<std::int8_t>(free.FreeList[Draw(free.FreeCount)]);
            }
            return !failed;
        });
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
    // As many revisions as the classic board's for each 81 cells of the field.
    const int most = kRevisions * std::max(1, state_.board.width() * state_.board.height() / 81);
    for (int revisions = 0; bestUnplaced_ >= kFewUnplaced;) {
        const RevisionDraw draw = DrawRevision();
        ++state_.GeneratorRevisionCount;
        SolveRevisionInOrder(draw, most + 1 - revisions);
        if (state_.StatusCode == Status::Solved) return Ending::Success;
        if (TryAccept() && pool_ != nullptr) pool_->DropAll();
        if (++revisions > most) break;
        if (TimeExceeded()) return Ending::TimeOut;
    }
    return Ending::GiveUp;
}

// The draws of one line revision, in the order the stage has always taken them: an open cell
// of the best state, then the direction, then whether the bounds are highest.
Generation::RevisionDraw Generation::DrawRevision() {
    RevisionDraw draw{};
    do {
        draw.x = Draw(state_.board.width()) + 1;
        draw.y = Draw(state_.board.height()) + 1;
    } while (state_.board.at(draw.x, draw.y).value() != 0);
    draw.across = Draw(2) == 1;
    draw.highest = Draw(2) == 1;
    return draw;
}

// Solves the revision just drawn and leaves what the sequential steps leave: VariantBoard,
// the board as solved and the solve's fields. With a pool and the engine at hand, the
// revisions after it are drawn ahead on a copy of the engine, as if this one and every one
// before them were rejected, and solved on the workers; `left` counts the revisions the
// stage may still make, this one included.
void Generation::SolveRevisionInOrder(const RevisionDraw& draw, int left) {
    ++state_.GeneratorSolveCount;
    if (pool_ == nullptr || engine_ == nullptr) {
        state_.VariantBoard = state_.SolutionBoard;
        ReviseLineOn(state_.board, state_.VariantBoard, draw.x, draw.y, draw.across, draw.highest);
        DeriveClues(state_.board);
        SolvePuzzle(state_, state_.VariantBoard);
        return;
    }
    if (!pool_->Empty()) {
        const Candidate& front = pool_->Front();
        if (!front.revision || front.x != draw.x || front.y != draw.y ||
            front.across != draw.across || front.highest != draw.highest) {
            pool_->DropAll();  // only after a change of plan; the draws are the truth
        }
    }
    if (pool_->Empty()) {
        ahead_ = *engine_;  // this revision's draws are taken
        pool_->SubmitForCaller([&](Candidate& c) { FillRevision(c, draw); });
    }
    // The stage stops after `left` revisions, and a stage with few open cells makes none.
    while (pool_->Count() < std::min(left, pool_->Depth()) && !pool_->Full()) {
        RevisionDraw next{};
        do {
            next.x = DrawFrom(ahead_, state_.board.width()) + 1;
            next.y = DrawFrom(ahead_, state_.board.height()) + 1;
        } while (state_.BestState.at(next.x, next.y).value() != 0);
        next.across = DrawFrom(ahead_, 2) == 1;
        next.highest = DrawFrom(ahead_, 2) == 1;
        pool_->Submit([&](Candidate& c) { FillRevision(c, next); });
    }
    Commit(pool_->WaitFront());
    pool_->PopFront();
}

void Generation::FillRevision(Candidate& candidate, const RevisionDraw& draw) const {
    candidate.revision = true;
    candidate.x = draw.x;
    candidate.y = draw.y;
    candidate.across = draw.across;
    candidate.highest = draw.highest;
    candidate.solution = state_.SolutionBoard;
    candidate.best = state_.BestState;
}

// Takes a candidate solved on a worker as if it had been solved here. A solve that made no
// trial search leaves the snapshot of the solve before it, and one that looked nothing up the
// mask before it; the worker started from an empty mask, which no lookup leaves.
void Generation::Commit(const CandidateSolve& solved) {
    const GameState& s = solved.state;
    state_.VariantBoard = solved.variant;
    state_.board = s.board;
    state_.StatusCode = s.StatusCode;
    state_.TrialCount = s.TrialCount;
    state_.UnplacedCount = s.UnplacedCount;
    state_.ChangeFlag = s.ChangeFlag;
    state_.ContradictionFlag = s.ContradictionFlag;
    if (s.CombinationMask[0] != 0) state_.CombinationMask = s.CombinationMask;
    if (s.TrialCount > 0) {
        state_.Snapshot = s.Snapshot;
        state_.SnapshotUnplacedCount = s.SnapshotUnplacedCount;
    }
}

// The single-cell stage: try each other digit in each open cell, upwards then downwards.
Ending Generation::ReviseSingleCells() {
    DigitBounds used{};
    for (int x = 1; x <= state_.board.width(); ++x) {
        for (int y = 1; y <= state_.board.height(); ++y) {
            if (state_.board.at(x, y).value() != 0) continue;
            MarkLineDigits(state_, x, y, used);
            const int current = state_.SolutionBoard.at(x, y).value();
            bool accepted = false;
            for (int d = NextCellDigit(used, current, 0); d != 0 && !accepted;
                 d = NextCellDigit(used, current, d)) {
                ++state_.GeneratorCellTryCount;
                SolveCellTryInOrder(x, y, d);
                if (state_.StatusCode == Status::Solved) return Ending::Success;
                accepted = TryAccept();
            }
            if (accepted && pool_ != nullptr) pool_->DropAll();
        }
        if (TimeExceeded()) return Ending::TimeOut;
    }
    return Ending::GiveUp;  // start a new fill
}

// The try after (x, y, digit) in the stage's order if that one is rejected: the next digit of
// the cell, else the first digit of the next open cell of the best state. False at the end.
bool Generation::NextCellTry(int& x, int& y, int& digit) const {
    DigitBounds used{};
    MarkLineDigits(state_, x, y, used);
    digit = NextCellDigit(used, state_.SolutionBoard.at(x, y).value(), digit);
    while (digit == 0) {
        if (++y > state_.board.height()) {
            y = 1;
            if (++x > state_.board.width()) return false;
        }
        if (state_.BestState.at(x, y).value() != 0) continue;
        MarkLineDigits(state_, x, y, used);
        digit = NextCellDigit(used, state_.SolutionBoard.at(x, y).value(), 0);
    }
    return true;
}

void Generation::SolveCellTryInOrder(int x, int y, int digit) {
    ++state_.GeneratorSolveCount;
    if (pool_ == nullptr) {
        state_.VariantBoard = state_.SolutionBoard;
        state_.VariantBoard.at(x, y).value() = static_cast<std::int8_t>(digit);
        state_.board = state_.VariantBoard;
        DeriveClues(state_.board);
        SolvePuzzle(state_, state_.VariantBoard);
        return;
    }
    const auto fill = [&](int cx, int cy, int d) {
        return [&, cx, cy, d](Candidate& c) {
            c.revision = false;
            c.x = cx;
            c.y = cy;
            c.digit = d;
            c.solution = state_.SolutionBoard;
        };
    };
    if (!pool_->Empty()) {
        const Candidate& front = pool_->Front();
        if (front.revision || front.x != x || front.y != y || front.digit != digit)
            pool_->DropAll();  // the revision stage's leftovers, or a change of plan
    }
    if (pool_->Empty()) pool_->SubmitForCaller(fill(x, y, digit));
    // Every later try of the stage, as long as none before it is accepted.
    int nx = pool_->Back().x;
    int ny = pool_->Back().y;
    int nd = pool_->Back().digit;
    while (pool_->Count() < pool_->Depth() && NextCellTry(nx, ny, nd))
        pool_->Submit(fill(nx, ny, nd));
    Commit(pool_->WaitFront());
    pool_->PopFront();
}

// A board of another size than the classic, in three steps from each fill of a fresh layout:
// the fill's runs are steered to their extreme digits, revisions then go on while the rules
// alone place more (a solve that stops at its first trial costs a fraction of one that
// searches), and last the revisions are judged by whole solves until one solves. A revision
// that leaves as many cells open is kept as well, so the search walks across the plateaus
// of a large board instead of waiting on them; a fill that stops gaining gives way to a new
// layout and fill (one fill per layout: median 17 ms and 99th percentile 0.64 s at 15 x 15;
// two: 20 ms and 1.0 s; eight: 21 ms and 2.9 s). A small field, where the rules alone would
// solve most puzzles and leave too few for the higher star levels, skips the first two
// steps. Every solve runs in turn on the caller's thread, so the thread count changes
// nothing.
void Generation::RunSized() {
    static const std::atomic<bool> kStopAtFirstTrial{true};
    const bool small = state_.board.width() * state_.board.height() <= kSmallLayoutCells;
    long ruleSolves = 0;
    for (bool firstLayout = true;; firstLayout = false) {
        if (state_.GeneratorSolveCount > kSizedSolveBudget) return TimeOut();
        if (!firstLayout) {
            ClearBoard(state_.SolutionBoard, state_.board.width(), state_.board.height());
            if (!DrawLayout(state_.SolutionBoard, random_)) {
                state_.StatusCode = Status::TryAgain;
                return;
            }
        }
        if (!Fill()) {
            state_.StatusCode = Status::TryAgain;
            return;
        }
        if (!small) {
            Steer();
            state_.board = state_.SolutionBoard;
            DeriveClues(state_.board);
            ++ruleSolves;
            SolvePuzzle(state_, state_.SolutionBoard, &kStopAtFirstTrial);
            state_.BestState = state_.board;
            bestUnplaced_ = state_.UnplacedCount;
            const int target = WhiteCellCount(state_.SolutionBoard) * kSizedRulesOpenPercent / 100;
            for (int stale = 0; bestUnplaced_ > target && stale < kSizedRuleStaleRevisions;) {
                if (++ruleSolves > kSizedRuleSolveBudget) return TimeOut();
                const RevisionDraw draw = DrawSizedRevision();
                ++state_.GeneratorRevisionCount;
                state_.VariantBoard = state_.SolutionBoard;
                ReviseLineOn(state_.board, state_.VariantBoard, draw.x, draw.y, draw.across,
                             draw.highest);
                // The rules cannot tell clues without an answer before a trial: a revision
                // whose variant holds a digit twice is never kept here.
                if (LineKeepsAnswer(state_.VariantBoard, draw.x, draw.y, draw.across)) {
                    DeriveClues(state_.board);
                    SolvePuzzle(state_, state_.VariantBoard, &kStopAtFirstTrial);
                    if (state_.StatusCode != Status::Contradiction &&
                        state_.UnplacedCount <= bestUnplaced_) {
                        stale = state_.UnplacedCount < bestUnplaced_ ? 0 : stale + 1;
                        KeepVariant();
                        continue;
                    }
                }
                state_.board = state_.BestState;
                ++stale;
            }
        }
        const Status first = SolveCandidate();
        if (first == Status::Solved) return Succeed();
        if (first == Status::Contradiction) continue;
        state_.BestState = state_.board;
        bestUnplaced_ = state_.UnplacedCount;
        for (int stale = 0; stale < kSizedStaleRevisions;) {
            if (state_.GeneratorSolveCount > kSizedSolveBudget) return TimeOut();
            const RevisionDraw draw = DrawSizedRevision();
            ++state_.GeneratorRevisionCount;
            ++state_.GeneratorSolveCount;
            state_.VariantBoard = state_.SolutionBoard;
            ReviseLineOn(state_.board, state_.VariantBoard, draw.x, draw.y, draw.across,
                         draw.highest);
            DeriveClues(state_.board);
            SolvePuzzle(state_, state_.VariantBoard);
            if (state_.StatusCode == Status::Solved) return Succeed();
            if (state_.StatusCode == Status::Stuck && state_.UnplacedCount <= bestUnplaced_) {
                stale = state_.UnplacedCount < bestUnplaced_ ? 0 : stale + 1;
                KeepVariant();
            } else {
                state_.board = state_.BestState;
                ++stale;
            }
        }
    }
}

// The revised solution becomes the solution, its solve the best state.
void Generation::KeepVariant() {
    state_.BestState = state_.board;
    state_.SolutionBoard = state_.VariantBoard;
    bestUnplaced_ = state_.UnplacedCount;
}

// An open cell of the best state, drawn; the line through it that holds more open cells (a
// draw between equals), where a revision changes the most; whether the bounds are highest.
Generation::RevisionDraw Generation::DrawSizedRevision() {
    RevisionDraw draw{};
    do {
        draw.x = Draw(state_.board.width()) + 1;
        draw.y = Draw(state_.board.height()) + 1;
    } while (state_.board.at(draw.x, draw.y).value() != 0);
    int open[2] = {0, 0};
    for (int d = 0; d < 2; ++d) {
        const auto count = [&](int, int, const Cell& cell) { open[d] += cell.value() == 0; };
        WalkToBlack(state_.board, draw.x, draw.y, 1 - d, d, count);
        WalkToBlack(state_.board, draw.x, draw.y, d - 1, -d, count);
    }
    draw.across = open[0] != open[1] ? open[0] > open[1] : Draw(2) == 1;
    draw.highest = Draw(2) == 1;
    return draw;
}

// Rewrites the run from the clue (x, y) with the lowest or the highest digits its cells'
// lines leave free, in order; a run where a cell finds none keeps its digits.
void Generation::SteerRun(int x, int y, Direction direction, bool highest) {
    Board& solution = state_.SolutionBoard;
    const int dx = direction == Direction::Across ? 1 : 0;
    const int dy = 1 - dx;
    std::array<std::int8_t, kMaxField> was{};
    int n = 0;
    for (int cx = x + dx, cy = y + dy; !solution.at(cx, cy).isBlack(); cx += dx, cy += dy) {
        was[static_cast<std::size_t>(n++)] = solution.at(cx, cy).value();
        solution.at(cx, cy).value() = 0;
    }
    bool written = true;
    for (int cx = x + dx, cy = y + dy; written && !solution.at(cx, cy).isBlack();
         cx += dx, cy += dy) {
        DigitBounds bounds{};
        FreeDigitBoundsOn(solution, cx, cy, bounds);
        written = bounds.HighestFree != 0;
        if (written) {
            solution.at(cx, cy).value() =
                static_cast<std::int8_t>(highest ? bounds.HighestFree : bounds.LowestFree);
        }
    }
    if (written) return;
    int k = 0;
    for (int cx = x + dx, cy = y + dy; !solution.at(cx, cy).isBlack(); cx += dx, cy += dy)
        solution.at(cx, cy).value() = was[static_cast<std::size_t>(k++)];
}

// A run whose digits are its lowest or highest has few combinations, often one: steering a
// share of the fill's runs there, in scan order, leaves the revisions less to do.
void Generation::Steer() {
    ForEachRunHead(state_.SolutionBoard, [&](int x, int y, Cell&, Direction direction) {
        const int dx = direction == Direction::Across ? 1 : 0;
        if (state_.SolutionBoard.at(x + dx, y + 1 - dx).isBlack()) return;
        if (Draw(100) >= kSteeredRunPercent) return;
        SteerRun(x, y, direction, Draw(2) == 1);
    });
}

void Generation::Succeed() {
    ClearWhiteCells(state_.board);
    state_.StatusCode = Status::Contradiction;  // the caller's signal of success
}

void Generation::TimeOut() {
    Board& board = state_.board;
    ForEachVisibleCell(board, [&](int x, int y, Cell& cell) {
        cell = Cell{};
        if (board.IsFrame(x, y)) cell.value() = kBlack;
    });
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
    FreeDigitBoundsOn(state.board, x, y, bounds);
}

void MarkLineDigits(const GameState& state, int x, int y, DigitBounds& bounds) {
    for (int& used : bounds.DigitUsed)
        used = 0;
    WalkFourWays(state.SolutionBoard, x, y,
                 [&](const Cell& cell) { bounds.DigitUsed[cell.value()] = 1; });
    FindBounds(bounds);
}

void DeriveClues(Board& board) {
    ForEachVisibleCell(board, [&](int x, int y, Cell& cell) {
        if (!cell.isBlack()) return;
        for (Direction direction : {Direction::Across, Direction::Down}) {
            const int dx = direction == Direction::Across ? 1 : 0;
            const int dy = 1 - dx;
            if (board.at(x + dx, y + dy).value() >= kBlack) continue;
            int total = 0;
            WalkToBlack(board, x, y, dx, dy, [&](int, int, const Cell& c) { total += c.value(); });
            cell.sum(direction) = static_cast<std::int8_t>(total);
        }
    });
    ClearWhiteCells(board);
}

int DefaultGeneratorThreads() {
    return std::clamp(UsableCores(), 1, kMostDefaultThreads);
}

PuzzleGenerator::PuzzleGenerator(int threads) : threads_(std::max(threads, 1)) {
    // The generator's own thread is one of them.
    if (threads_ > 1) pool_ = std::make_unique<SolvePool>(threads_ - 1, SolveAnyCandidate);
    // Without a worker the sequential run is the same, and plainer.
    if (pool_ && pool_->Workers() == 0) pool_.reset();
}

PuzzleGenerator::~PuzzleGenerator() = default;

void PuzzleGenerator::Generate(GameState& state, const Clock& clock, RandomSource& random,
                               std::optional<int> shape) {
    Generation(state, clock, random, pool_.get(), nullptr).Run(shape);
}

void PuzzleGenerator::Generate(GameState& state, const Clock& clock, std::optional<int> shape) {
    EngineSource random(state.Random);
    Generation(state, clock, random, pool_.get(), &random.engine()).Run(shape);
}

void CommitGeneration(GameState& state, const GameState& made) {
    state.board = made.board;
    state.StatusCode = made.StatusCode;
    state.TrialCount = made.TrialCount;
    state.CombinationMask = made.CombinationMask;
    state.UnplacedCount = made.UnplacedCount;
    state.ChangeFlag = made.ChangeFlag;
    state.ContradictionFlag = made.ContradictionFlag;
    state.Snapshot = made.Snapshot;
    state.SnapshotUnplacedCount = made.SnapshotUnplacedCount;
    state.SolutionBoard = made.SolutionBoard;
    state.VariantBoard = made.VariantBoard;
    state.BestState = made.BestState;
    state.GeneratedShape = made.GeneratedShape;
    state.GeneratorSolveCount = made.GeneratorSolveCount;
    state.GeneratorFillCount = made.GeneratorFillCount;
    state.GeneratorRevisionCount = made.GeneratorRevisionCount;
    state.GeneratorCellTryCount = made.GeneratorCellTryCount;
    state.Random = made.Random;
}

void GeneratePuzzle(GameState& state, const Clock& clock, RandomSource& random,
                    std::optional<int> shape) {
    PuzzleGenerator().Generate(state, clock, random, shape);
}

void GeneratePuzzle(GameState& state, const Clock& clock, std::optional<int> shape) {
    PuzzleGenerator().Generate(state, clock, shape);
}

}  // namespace tessarim
