#include "solver/solve_context.h"

namespace tessarim {

namespace {

CellSpan SpanOfRun(int head, Direction direction, int length) {
    const int stride = Stride(direction);
    return {head + stride, stride, length};
}

}  // namespace

int SolveContext::AddLine(int head, Direction direction, const Cell& clue, CellSpan cells) {
    if (lineCount_ == kMaxLines) return kNoLine;
    const auto line = static_cast<std::size_t>(lineCount_++);
    lineHead_[line] = static_cast<std::int16_t>(head);
    lineDirection_[line] = direction;
    marks_.remaining[line] = clue.remaining(direction);
    marks_.open[line] = clue.open(direction);
    for (int k = 0; k < cells.length; ++k) {
        lines_[DirectionSlot(direction)][static_cast<std::size_t>(cells[k])] = {
            static_cast<std::uint8_t>(line), cells};
    }
    return static_cast<int>(line);
}

SolveContext::SolveContext(Board& board) : board_(&board) {
    acrossRunOf_.fill(kNoRun);
    downRunOf_.fill(kNoRun);
    for (auto& lines : lines_)
        lines.fill({kNoLine, {}});
    // First the bookkeeping of every clue with a white neighbour (placements reach all of
    // them), then the runs the passes look at, in scan order.
    ForEachRunHead(board, [&](int x, int y, Cell& clue, Direction direction) {
        const int length = WalkRun(board, x, y, direction).length;
        if (length > 0)
            AddLine(Board::Index(x, y), direction, clue,
                    SpanOfRun(Board::Index(x, y), direction, length));
    });
    ForEachRunHead(board, [&](int x, int y, Cell& clue, Direction direction) {
        if (clue.open(direction) < 2) return;
        // Only bookkeeping that no set-up writes (open counts longer than their runs) could
        // name more runs than a board holds; such extra runs are left out.
        if (runCount_ == kMaxRuns) return;
        const int head = Board::Index(x, y);
        const CellSpan cells = SpanOfRun(head, direction, WalkRun(board, x, y, direction).length);
        int line = cells.length > 0 ? LineThrough(direction, cells.first).bookkeeping
                                    : AddLine(head, direction, clue, cells);
        if (line == kNoLine) return;
        const auto id = static_cast<std::uint8_t>(runCount_);
        runs_[static_cast<std::size_t>(runCount_++)] = {
            static_cast<std::int16_t>(head), static_cast<std::uint8_t>(line), direction, cells};
        auto& owner = direction == Direction::Across ? acrossRunOf_ : downRunOf_;
        for (int k = 0; k < cells.length; ++k)
            owner[static_cast<std::size_t>(cells[k])] = id;
    });
    for (RunSet& set : marks_.unsettled) {
        for (int r = 0; r < runCount_; ++r)
            set.Add(r);
    }
    // Until a pass has looked at a run, any change may matter to it.
    marks_.considered = marks_.unsettled;
    ForEachVisibleCell(board, [&](int x, int y, Cell& cell) {
        if (cell.isBlack()) return;
        const int index = IndexOf(cell);
        const DigitSet candidates = CandidateDigits(cell);
        marks_.candidates[static_cast<std::size_t>(index)] = candidates;
        const bool field = !IsFrame(x, y);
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
}

void SolveContext::ExcludeFresh(int index, DigitSet candidates, DigitSet fresh) {
    const auto left = static_cast<DigitSet>(candidates & ~fresh);
    marks_.candidates[static_cast<std::size_t>(index)] = left;
    UnsettleAfterExclusion(index, candidates, fresh);
    if (mirror_) {
        Cell& cell = board_->cells[static_cast<std::size_t>(index)];
        do {
            cell.excluded(SmallestDigit(fresh)) = 1;
            fresh &= static_cast<DigitSet>(fresh - 1);
        } while (fresh != 0);
    }
    trialReads_.Merge(reach_[static_cast<std::size_t>(index)]);
    if (DigitCount(left) <= 1 && marks_.unplaced.Has(index) && field_.Has(index))
        marks_.thin.Add(index);
}

void SolveContext::Place(int index, int digit) {
    marks_.candidates[static_cast<std::size_t>(index)] = 0;
    Unsettle(index);
    trialReads_.Merge(reach_[static_cast<std::size_t>(index)]);
    marks_.unplaced.Remove(index);
    marks_.thin.Remove(index);
    if (mirror_) {
        Cell& cell = board_->cells[static_cast<std::size_t>(index)];
        cell.value() = static_cast<std::int8_t>(kDigitBase + digit);
        for (int d = 1; d <= 9; ++d)
            cell.excluded(d) = 1;
    }
}

bool SolveContext::AgreesWithBoard(const char*& why) const {
    for (int x = 0; x <= kLastIndex; ++x) {
        for (int y = 0; y <= kLastIndex; ++y) {
            const int index = Board::Index(x, y);
            const Cell& cell = board_->cells[static_cast<std::size_t>(index)];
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
            const bool thin = empty && !IsFrame(x, y) && DigitCount(candidates) <= 1;
            if (marks_.thin.Has(index) != thin) {
                why = "the cells with at most one candidate differ from the board";
                return false;
            }
        }
    }
    for (std::size_t line = 0; line < static_cast<std::size_t>(lineCount_); ++line) {
        const Cell& clue = board_->cells[static_cast<std::size_t>(lineHead_[line])];
        const Direction direction = lineDirection_[line];
        if (clue.remaining(direction) != marks_.remaining[line] ||
            clue.open(direction) != marks_.open[line]) {
            why = "a clue's bookkeeping differs from the copy";
            return false;
        }
    }
    return true;
}

void SolveContext::ForgetTrialsReadingChanges(const Board& before, const Board& after) {
    CellSet changed;
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        if (before.cells[i].bytes != after.cells[i].bytes) changed.Add(static_cast<int>(i));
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

}  // namespace tessarim
