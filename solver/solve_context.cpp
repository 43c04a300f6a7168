#include "solver/solve_context.h"

#include <cstring>

#include "solver/combination_table.h"
#include "solver/witness.h"

namespace tessarim {

namespace {

CellSpan SpanOfRun(const Board& board, int head, Direction direction, int length) {
    const int stride = board.Stride(direction);
    return {head + stride, stride, length};
}

}  // namespace

template <class Capacity>
int BasicSolveContext<Capacity>::AddLine(int head, Direction direction, const Cell& clue,
                                         CellSpan cells) {
    if (lineCount_ == kMaxLines) return kNoLine;
    const auto line = static_cast<std::size_t>(lineCount_++);
    lineHead_[line] = static_cast<std::int16_t>(head);
    lineDirection_[line] = direction;
    lineRun_[line] = kNoRun;
    lineCells_[line] = cells;
    marks_.remaining[line] = clue.remaining(direction);
    marks_.open[line] = clue.open(direction);
    for (int k = 0; k < cells.length; ++k) {
        lines_[DirectionSlot(direction)][static_cast<std::size_t>(cells[k])] = {
            static_cast<LineId>(line), cells};
    }
    return static_cast<int>(line);
}

template <class Capacity>
BasicSolveContext<Capacity>::BasicSolveContext(Board& board) : board_(&board) {
    acrossRunOf_.fill(kNoRun);
    downRunOf_.fill(kNoRun);
    for (auto& lines : lines_)
        lines.fill({kNoLine, {}});
    // First the bookkeeping of every clue with a white neighbour (placements reach all of
    // them), then the runs the passes look at, in scan order.
    ForEachRunHead(board, [&](int x, int y, Cell& clue, Direction direction) {
        const int length = WalkRun(board, x, y, direction).length;
        if (length > 0)
            AddLine(board.Index(x, y), direction, clue,
                    SpanOfRun(board, board.Index(x, y), direction, length));
    });
    ForEachRunHead(board, [&](int x, int y, Cell& clue, Direction direction) {
        if (clue.open(direction) < 2) return;
        // Only bookkeeping that no set-up writes (open counts longer than their runs) could
        // name more runs than a board holds; such extra runs are left out.
        if (runCount_ == kMaxRuns) return;
        // No run holds more cells than there are digits; a longer one can never be filled,
        // and no pass looks at it (its cells still lose the digits placed along it).
        if (WalkRun(board, x, y, direction).length > kMaxRunLength) return;
        const int head = board.Index(x, y);
        const CellSpan cells =
            SpanOfRun(board, head, direction, WalkRun(board, x, y, direction).length);
        int line = cells.length > 0 ? LineThrough(direction, cells.first).bookkeeping
                                    : AddLine(head, direction, clue, cells);
        if (line == kNoLine) return;
        const auto id = static_cast<RunId>(runCount_);
        runs_[static_cast<std::size_t>(runCount_++)] = {
            static_cast<std::int16_t>(head), static_cast<LineId>(line), direction, cells};
        lineRun_[static_cast<std::size_t>(line)] = id;
        Reconsider(id);
        auto& owner = direction == Direction::Across ? acrossRunOf_ : downRunOf_;
        for (int k = 0; k < cells.length; ++k)
            owner[static_cast<std::size_t>(cells[k])] = id;
    });
    for (RunSet& set : marks_.unsettled) {
        for (int r = 0; r < runCount_; ++r)
            set.Add(r);
    }
    ForEachVisibleCell(board, [&](int x, int y, Cell& cell) {
        if (cell.isBlack()) return;
        const int index = IndexOf(cell);
        const DigitSet candidates = CandidateDigits(cell);
        marks_.candidates[static_cast<std::size_t>(index)] = candidates;
        const bool field = !board.IsFrame(x, y);
        if (field) field_.Add(index);
        if (cell.value() == 0) {
            marks_.unplaced.Add(index);
            if (field && DigitCount(candidates) <= 1) marks_.thin.Add(index);
        }
        CellSet& reach = reach_[static_cast<std::size_t>(index)];
        for (const Direction direction : {Direction::Across, Direction::Down}) {
            const Stretch stretch = StretchThrough(board, x, y, direction);
            for (int k = 0; k < stretch.cells.length; ++k)
                reach.Add(IndexOf(stretch.cells[k]));
            if (stretch.clue != nullptr) {
                reach.Add(IndexOf(*stretch.clue));
            } else {
                // A stretch that reaches the clue row or column has no clue cell, so no
                // bookkeeping: a digit placed there only leaves the stretch.
                lines_[DirectionSlot(direction)][static_cast<std::size_t>(index)] = {
                    kNoLine,
                    {IndexOf(stretch.cells[0]), stretch.cells.stride, stretch.cells.length}};
            }
        }
    });
    // The solutions' claim needs every white cell in the field, in two runs with bookkeeping.
    witnessable_ = true;
    ForEachVisibleCell(board, [&](int x, int y, Cell& cell) {
        if (cell.isBlack()) return;
        const auto index = static_cast<std::size_t>(IndexOf(cell));
        if (board.IsFrame(x, y) || lines_[0][index].bookkeeping == kNoLine ||
            lines_[1][index].bookkeeping == kNoLine) {
            witnessable_ = false;
        }
    });
}

template <class Capacity>
bool BasicSolveContext<Capacity>::KeepSolutionFromTrial(int budget) {
    if (!solutions_) return false;
    // The fill-in search is sized for the classic field; larger boards rely on the solution
    // the generator offers alone.
    if constexpr (!std::is_same_v<Capacity, ClassicCapacity>) {
        static_cast<void>(budget);
        return false;
    } else {
        return FillInSolution(budget);
    }
}

template <class Capacity>
bool BasicSolveContext<Capacity>::FillInSolution(
    int budget) requires std::is_same_v<Capacity, ClassicCapacity> {
    // What the trial left open, in its own state: the candidates and what each line has left.
    OpenCells open;
    std::array<typename Capacity::CellId, kCellSlots> slot{};
    for (int index = marks_.unplaced.NextAfterWithin(-1, field_); index >= 0;
         index = marks_.unplaced.NextAfterWithin(index, field_)) {
        const auto i = static_cast<std::size_t>(index);
        const auto k = static_cast<std::size_t>(open.count);
        slot[i] = static_cast<typename Capacity::CellId>(k);
        open.candidates[k] = marks_.candidates[i];
        // The classic capacity's line ids are bytes already (this runs for it alone).
        open.across[k] = static_cast<std::uint8_t>(lines_[0][i].bookkeeping);
        open.down[k] = static_cast<std::uint8_t>(lines_[1][i].bookkeeping);
        ++open.count;
    }
    for (std::size_t line = 0; line < static_cast<std::size_t>(lineCount_); ++line) {
        open.remaining[line] = marks_.remaining[line];
        open.open[line] = marks_.open[line];
    }
    std::array<std::uint8_t, OpenCells::kMostCells> filled;
    if (!FillOpenCells(open, budget, filled)) return false;
    // The whole solution: the digits the search started with, the trial's, the search's.
    std::array<std::int8_t, kCellSlots> digits{};
    for (std::size_t i = 0; i < board_->cells().size(); ++i) {
        const int value = board_->cells()[i].value();
        if (HoldsPlacedDigit(value)) digits[i] = static_cast<std::int8_t>(PlacedDigit(value));
    }
    for (int p = 0; p < placementCount_; ++p) {
        const Placement& placement = placements_[static_cast<std::size_t>(p)];
        digits[placement.index] = static_cast<std::int8_t>(placement.digit);
    }
    for (int index = marks_.unplaced.NextAfterWithin(-1, field_); index >= 0;
         index = marks_.unplaced.NextAfterWithin(index, field_)) {
        digits[static_cast<std::size_t>(index)] =
            static_cast<std::int8_t>(filled[slot[static_cast<std::size_t>(index)]]);
    }
    return KeepSolution(digits);
}

template <class Capacity>
void BasicSolveContext<Capacity>::OfferSolution(const Board& solution) {
    for (std::size_t i = 0; i < solution.cells().size(); ++i) {
        const int value = solution.cells()[i].value();
        offeredDigits_[i] = static_cast<std::int8_t>(value >= 1 && value <= 9 ? value : 0);
    }
    offered_ = true;
}

template <class Capacity>
bool BasicSolveContext<Capacity>::KeepSolution(const std::array<std::int8_t, kCellSlots>& digits) {
    if (!solutions_ || !FitsSaved(digits)) return false;
    ++counts_.solutions;
    for (int index = saved_.unplaced.NextAfter(-1); index >= 0;
         index = saved_.unplaced.NextAfter(index)) {
        const auto i = static_cast<std::size_t>(index);
        supported_[i] = static_cast<DigitSet>(supported_[i] | DigitBit(digits[i]));
    }
    return true;
}

// Whether the digits fit the state the search started from, as the claim above needs: a
// candidate in every empty cell, each placed digit kept, and in every line distinct digits
// whose empty cells add up to its remaining sum and number its open count.
template <class Capacity>
bool BasicSolveContext<Capacity>::FitsSaved(
    const std::array<std::int8_t, kCellSlots>& digits) const {
    for (int index = 0; index < board_->cellCount(); ++index) {
        const auto i = static_cast<std::size_t>(index);
        const Cell& cell = board_->cells()[i];
        if (cell.isBlack() || !field_.Has(index)) continue;
        const int digit = digits[i];
        if (digit < 1 || digit > 9) return false;
        if (saved_.unplaced.Has(index)) {
            if (!Contains(saved_.candidates[i], digit)) return false;
        } else if (!HoldsPlacedDigit(cell.value()) || PlacedDigit(cell.value()) != digit) {
            return false;
        }
    }
    for (std::size_t line = 0; line < static_cast<std::size_t>(lineCount_); ++line) {
        const CellSpan cells = lineCells_[line];
        DigitSet seen = 0;
        int sum = 0;
        int open = 0;
        for (int k = 0; k < cells.length; ++k) {
            const int digit = digits[static_cast<std::size_t>(cells[k])];
            if (Contains(seen, digit)) return false;
            seen = static_cast<DigitSet>(seen | DigitBit(digit));
            if (saved_.unplaced.Has(cells[k])) {
                sum += digit;
                ++open;
            }
        }
        if (cells.length > 0 && (sum != saved_.remaining[line] || open != saved_.open[line]))
            return false;
    }
    return true;
}

template <class Capacity>
void BasicSolveContext<Capacity>::ExcludeFresh(int index, DigitSet candidates, DigitSet fresh) {
    const auto left = static_cast<DigitSet>(candidates & ~fresh);
    marks_.candidates[static_cast<std::size_t>(index)] = left;
    UnsettleAfterExclusion(index, candidates, fresh);
    if (mirror_) {
        Cell& cell = board_->cells()[static_cast<std::size_t>(index)];
        do {
            cell.excluded(SmallestDigit(fresh)) = 1;
            fresh &= static_cast<DigitSet>(fresh - 1);
        } while (fresh != 0);
    }
    trialReads_.Merge(reach_[static_cast<std::size_t>(index)]);
    if (DigitCount(left) <= 1 && marks_.unplaced.Has(index) && field_.Has(index))
        marks_.thin.Add(index);
}

namespace {

// Which passes can act on a run with that open count and remaining sum, a bit for each.
unsigned PassesActing(int open, int remaining) {
    return (SingleCombinationConsiders(open, remaining) ? 1u : 0u)
               << static_cast<int>(RunPass::SingleCombination) |
           (AbsentDigitConsiders(open, remaining) ? 1u : 0u)
               << static_cast<int>(RunPass::AbsentDigit) |
           (PairRuleConsiders(open) ? 1u : 0u) << static_cast<int>(RunPass::PairRule) |
           (SumBoundsConsider(open) ? 1u : 0u) << static_cast<int>(RunPass::SumBounds);
}

// The same for the open counts and sums a set-up and the placements leave, asked after every
// placement.
const auto kPassesActing = [] {
    std::array<std::array<std::uint8_t, kMaxSum + 1>, kMaxRunLength + 1> acting{};
    for (int open = 0; open <= kMaxRunLength; ++open) {
        for (int remaining = 0; remaining <= kMaxSum; ++remaining) {
            acting[static_cast<std::size_t>(open)][static_cast<std::size_t>(remaining)] =
                static_cast<std::uint8_t>(PassesActing(open, remaining));
        }
    }
    return acting;
}();

}  // namespace

template <class Capacity>
void BasicSolveContext<Capacity>::Reconsider(int r) {
    const int open = OpenOf(r);
    const int remaining = RemainingOf(r);
    const unsigned acting =
        open >= 0 && open <= kMaxRunLength && remaining >= 0 && remaining <= kMaxSum
            ? kPassesActing[static_cast<std::size_t>(open)][static_cast<std::size_t>(remaining)]
            : PassesActing(open, remaining);
    // One word holds every run of the classic capacity.
    const auto word = Capacity::kRunWords == 1 ? std::size_t{0} : static_cast<std::size_t>(r >> 6);
    const std::uint64_t bit = std::uint64_t{1} << (Capacity::kRunWords == 1 ? r : r & 63);
    const auto mark = [&](RunPass pass) {
        const auto p = static_cast<std::size_t>(pass);
        const std::uint64_t wanted = std::uint64_t{0} - (acting >> p & 1u);
        std::uint64_t& runs = marks_.considered[p].words[word];
        runs ^= (runs ^ wanted) & bit;
    };
    mark(RunPass::SingleCombination);
    mark(RunPass::AbsentDigit);
    mark(RunPass::PairRule);
    mark(RunPass::SumBounds);
}

template <class Capacity>
void BasicSolveContext<Capacity>::Place(int index, int digit) {
    if (placementCount_ < Capacity::kCells) {
        placements_[static_cast<std::size_t>(placementCount_++)] = {
            static_cast<typename Capacity::CellId>(index), static_cast<std::uint8_t>(digit)};
    }
    marks_.candidates[static_cast<std::size_t>(index)] = 0;
    Unsettle(index);
    trialReads_.Merge(reach_[static_cast<std::size_t>(index)]);
    marks_.unplaced.Remove(index);
    marks_.thin.Remove(index);
    if (mirror_) {
        Cell& cell = board_->cells()[static_cast<std::size_t>(index)];
        cell.value() = static_cast<std::int8_t>(kDigitBase + digit);
        for (int d = 1; d <= 9; ++d)
            cell.excluded(d) = 1;
    }
}

template <class Capacity>
bool BasicSolveContext<Capacity>::AgreesWithBoard(const char*& why) const {
    for (int x = 0; x <= board_->width(); ++x) {
        for (int y = 0; y <= board_->height(); ++y) {
            const int index = board_->Index(x, y);
            const Cell& cell = board_->cells()[static_cast<std::size_t>(index)];
            if (cell.isBlack()) continue;
            const DigitSet candidates = CandidateDigits(cell);
            if (marks_.candidates[static_cast<std::size_t>(index)] != candidates) {
                why = "the candidate copy differs from the excluded bytes";
                return false;
            }
            const bool empty = cell.value() == 0;
            if (marks_.unplaced.Has(index) != empty) {
                why = "the empty cells differ from the board";
                return false;
            }
            const bool thin = empty && !board_->IsFrame(x, y) && DigitCount(candidates) <= 1;
            if (marks_.thin.Has(index) != thin) {
                why = "the cells with at most one candidate differ from the board";
                return false;
            }
        }
    }
    for (std::size_t line = 0; line < static_cast<std::size_t>(lineCount_); ++line) {
        const Cell& clue = board_->cells()[static_cast<std::size_t>(lineHead_[line])];
        const Direction direction = lineDirection_[line];
        if (clue.remaining(direction) != marks_.remaining[line] ||
            clue.open(direction) != marks_.open[line]) {
            why = "a clue's bookkeeping differs from the copy";
            return false;
        }
    }
    return true;
}

template <class Capacity>
void BasicSolveContext<Capacity>::ForgetTrialsReadingChanges(const Board& before,
                                                             const Board& after) {
    CellSet changed;
    // Both are boards of the solve, of one size.
    const Cell* const was = before.cells().data();
    const Cell* const is = after.cells().data();
    for (int i = 0; i < board_->cellCount(); ++i) {
        if (std::memcmp(&was[i], &is[i], sizeof(Cell)) != 0) changed.Add(i);
    }
    for (std::size_t i = 0; i < remembered_.size(); ++i) {
        for (DigitSet digits = remembered_[i]; digits != 0;
             digits = static_cast<DigitSet>(digits & (digits - 1))) {
            const int digit = SmallestDigit(digits);
            CellSet reads;
            reads.words = trials_[TrialSlot(static_cast<int>(i), digit)].reads;
            if (reads.Meets(changed))
                remembered_[i] = static_cast<DigitSet>(remembered_[i] & ~DigitBit(digit));
        }
    }
}

template class BasicSolveContext<ClassicCapacity>;
template class BasicSolveContext<MediumCapacity>;
template class BasicSolveContext<AnyCapacity>;

}  // namespace tessarim
