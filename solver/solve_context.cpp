#include "solver/solve_context.h"

namespace tessarim {

SolveContext::SolveContext(Board& board) : board_(&board) {
    acrossRunOf_.fill(kNoRun);
    downRunOf_.fill(kNoRun);
    ForEachRunHead(board, [&](int x, int y, Cell& clue, Direction direction) {
        const RunCells cells = WalkRun(board, x, y, direction);
        auto& segments = segments_[DirectionSlot(direction)];
        for (int k = 0; k < cells.length; ++k) {
            segments[static_cast<std::size_t>(&cells[k] - board.cells.data())] = {
                static_cast<std::int8_t>(k + 1), static_cast<std::int8_t>(cells.length - 1 - k)};
        }
        if (clue.open(direction) < 2) return;
        // Only bookkeeping that no set-up writes (open counts longer than their runs) could
        // name more runs than a board holds; such extra runs are left out.
        if (runCount_ == kMaxRuns) return;
        const auto id = static_cast<std::uint8_t>(runCount_);
        runs_[static_cast<std::size_t>(runCount_++)] = {
            static_cast<std::int16_t>(Board::Index(x, y)),
            static_cast<std::int8_t>(x),
            static_cast<std::int8_t>(y),
            direction,
            static_cast<std::int8_t>(cells.stride),
            static_cast<std::int8_t>(cells.length)};
        auto& owner = direction == Direction::Across ? acrossRunOf_ : downRunOf_;
        for (int k = 0; k < cells.length; ++k) {
            owner[static_cast<std::size_t>(&cells[k] - board.cells.data())] = id;
        }
    });
    for (RunSet& set : marks_.unsettled) {
        for (int r = 0; r < runCount_; ++r)
            set.Add(r);
    }
    // Until a pass has looked at a run, any change may matter to it.
    marks_.considered = marks_.unsettled;
    for (std::size_t i = 0; i < board.cells.size(); ++i)
        marks_.candidates[i] = CandidateDigits(board.cells[i]);
    ForEachVisibleCell(board, [&](int x, int y, Cell& cell) {
        if (cell.isBlack()) return;
        CellSet& reach = reach_[static_cast<std::size_t>(IndexOf(cell))];
        for (const Direction direction : {Direction::Across, Direction::Down}) {
            const Stretch stretch = StretchThrough(board, x, y, direction);
            for (int k = 0; k < stretch.cells.length; ++k)
                reach.Add(IndexOf(stretch.cells[k]));
            if (stretch.clue != nullptr) reach.Add(IndexOf(*stretch.clue));
        }
    });
    ForEachFieldCell(board, [&](int, int, Cell& cell) {
        if (cell.value() == 0) {
            marks_.empty.Add(IndexOf(cell));
            if (DigitCount(CandidateDigits(cell)) <= 1) marks_.thin.Add(IndexOf(cell));
        }
        return true;
    });
}

bool SolveContext::AgreesWithBoard(const char*& why) const {
    for (int x = 1; x <= kLastIndex; ++x) {
        for (int y = 1; y <= kLastIndex; ++y) {
            const int index = Board::Index(x, y);
            const Cell& cell = board_->cells[static_cast<std::size_t>(index)];
            if (cell.isBlack()) continue;
            const DigitSet candidates = CandidateDigits(cell);
            if (marks_.candidates[static_cast<std::size_t>(index)] != candidates) {
                why = "the candidate copy differs from the excluded bytes";
                return false;
            }
            const bool empty = cell.value() == 0;
            if (marks_.empty.Has(index) != empty) {
                why = "the empty cells differ from the board";
                return false;
            }
            if (marks_.thin.Has(index) != (empty && DigitCount(candidates) <= 1)) {
                why = "the cells with at most one candidate differ from the board";
                return false;
            }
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
