#include "hint/hint_chain.h"

#include <algorithm>

namespace tessarim {

namespace {

// A step narrows a cell by at least one digit, so a chain has fewer than 9 per cell.
constexpr int kStepsPerCell = 9;

// One trial at a time: the runs narrowed in turn, first in first out, so that each step comes
// as early as it can and the chains stay short. The room is sized for the board once, and
// every trial on that board reuses it.
class Chain {
  public:
    explicit Chain(const RuleBoard& board)
        : board_(board),
          remaining_(board.runs.size()),
          placed_(board.runs.size()),
          waiting_(board.runs.size()),
          // Each run waits at most once, so the ring never holds more than all of them.
          work_(std::max<std::size_t>(board.runs.size(), 1)),
          steps_(static_cast<std::size_t>(board.CellCount() * kStepsPerCell)) {}

    bool Refute(int cell, int digit, ChainFound& found) {
        Reset();
        NewStep(cell, DigitBit(digit));
        Place(cell, digit);
        while (head_ != tail_) {
            const int run = work_[Slot(head_)];
            ++head_;
            waiting_[static_cast<std::size_t>(run)] = false;
            if (!Narrow(run)) {
                Explain(run, found);
                return true;
            }
        }
        return false;
    }

  private:
    // The board as it stands, before the trial.
    void Reset() {
        candidates_ = board_.candidates;
        digit_ = board_.digit;
        last_.assign(board_.digit.size(), -1);
        for (std::size_t r = 0; r < board_.runs.size(); ++r) {
            const RuleRun& run = board_.runs[r];
            remaining_[r] = run.sum - board_.PlacedTotal(run);
            placed_[r] = board_.Placed(run);
        }
        std::fill(waiting_.begin(), waiting_.end(), false);
        head_ = 0;
        tail_ = 0;
        restCount_ = 0;
        seenCount_ = 0;
        stepCount_ = 0;
    }

    std::size_t Slot(int position) const {
        return static_cast<std::size_t>(position) % work_.size();
    }

    // A cell of a run and its digits, as a step read them.
    struct SeenCell {
        std::int16_t cell;
        DigitSet digits;
    };

    int NewStep(int cell, DigitSet digits, int run = -1) {
        const int step = stepCount_++;
        Step& made = steps_[static_cast<std::size_t>(step)];
        made.cell = cell;
        made.digits = digits;
        made.run = run;
        made.seenCount = seenCount_;
        made.seen = seen_;
        made.parentCount = restCount_;
        for (int p = 0; p < restCount_; ++p)
            made.parents[static_cast<std::size_t>(p)] = rests_[static_cast<std::size_t>(p)];
        last_[static_cast<std::size_t>(cell)] = step;
        return step;
    }

    void Place(int cell, int digit) {
        digit_[static_cast<std::size_t>(cell)] = digit;
        candidates_[static_cast<std::size_t>(cell)] = 0;
        for (const int run : {board_.acrossRun[static_cast<std::size_t>(cell)],
                              board_.downRun[static_cast<std::size_t>(cell)]}) {
            if (run < 0) continue;
            remaining_[static_cast<std::size_t>(run)] -= digit;
            placed_[static_cast<std::size_t>(run)] |= DigitBit(digit);
            Wake(run);
        }
    }

    void Wake(int run) {
        if (waiting_[static_cast<std::size_t>(run)]) return;
        waiting_[static_cast<std::size_t>(run)] = true;
        work_[Slot(tail_)] = run;
        ++tail_;
    }

    // Narrows the run to the digits its fillings allow, each narrowed cell a step that rests
    // on the last steps of all the run's cells; false when the run has no filling left.
    bool Narrow(int run) {
        const auto r = static_cast<std::size_t>(run);
        const RuleRun& cells = board_.runs[r];
        std::array<int, 9> open{};
        std::array<DigitSet, 9> candidates{};
        std::array<DigitSet, 9> supported{};
        int count = 0;
        restCount_ = 0;
        for (int k = 0; k < cells.length; ++k) {
            const int cell = cells.cells[static_cast<std::size_t>(k)];
            const int last = last_[static_cast<std::size_t>(cell)];
            if (last >= 0)
                rests_[static_cast<std::size_t>(restCount_++)] = static_cast<std::int16_t>(last);
            if (digit_[static_cast<std::size_t>(cell)] != 0) continue;
            open[static_cast<std::size_t>(count)] = cell;
            candidates[static_cast<std::size_t>(count++)] =
                candidates_[static_cast<std::size_t>(cell)];
        }
        if (count == 0) return remaining_[r] == 0;
        Look(run);
        if (!RunFillings(candidates.data(), count, remaining_[r], placed_[r], supported.data()))
            return false;
        // Every step made here rests on the run as it was, not on each other.
        for (int k = 0; k < count; ++k) {
            const int cell = open[static_cast<std::size_t>(k)];
            const DigitSet kept = supported[static_cast<std::size_t>(k)];
            if (kept == candidates[static_cast<std::size_t>(k)]) continue;
            NewStep(cell, kept, run);
            candidates_[static_cast<std::size_t>(cell)] = kept;
            if (DigitCount(kept) == 1) {
                Place(cell, SmallestDigit(kept));
            } else {
                const int across = board_.acrossRun[static_cast<std::size_t>(cell)];
                const int down = board_.downRun[static_cast<std::size_t>(cell)];
                if (across >= 0 && across != run) Wake(across);
                if (down >= 0 && down != run) Wake(down);
            }
        }
        return true;
    }

    // The run's cells as the chain has them now: what its next steps read.
    void Look(int run) {
        const RuleRun& cells = board_.runs[static_cast<std::size_t>(run)];
        seenCount_ = 0;
        for (int k = 0; k < cells.length; ++k) {
            const auto cell = static_cast<std::size_t>(cells.cells[static_cast<std::size_t>(k)]);
            if (board_.digit[cell] != 0) continue;  // placed before the trial
            const DigitSet digits = digit_[cell] != 0 ? DigitBit(digit_[cell]) : candidates_[cell];
            seen_[static_cast<std::size_t>(seenCount_++)] = {static_cast<std::int16_t>(cell),
                                                             digits};
        }
    }

    std::vector<HintCellDigits> CellsSeen(const std::array<SeenCell, 9>& seen, int count) const {
        std::vector<HintCellDigits> cells;
        for (int k = 0; k < count; ++k) {
            const SeenCell& one = seen[static_cast<std::size_t>(k)];
            cells.push_back({board_.CellOf(one.cell), one.digits});
        }
        return cells;
    }

    // The steps the end rests on, followed back to the tried digit.
    void Explain(int run, ChainFound& found) {
        std::vector<bool> needed(static_cast<std::size_t>(stepCount_));
        for (int p = 0; p < restCount_; ++p)
            needed[static_cast<std::size_t>(rests_[static_cast<std::size_t>(p)])] = true;
        for (int step = stepCount_ - 1; step > 0; --step) {
            if (!needed[static_cast<std::size_t>(step)]) continue;
            const Step& s = steps_[static_cast<std::size_t>(step)];
            for (int p = 0; p < s.parentCount; ++p)
                needed[static_cast<std::size_t>(s.parents[static_cast<std::size_t>(p)])] = true;
        }
        found.cell = steps_[0].cell;
        found.digit = SmallestDigit(steps_[0].digits);
        found.steps.clear();
        for (int step = 1; step < stepCount_; ++step) {
            if (!needed[static_cast<std::size_t>(step)]) continue;
            const Step& s = steps_[static_cast<std::size_t>(step)];
            const RuleRun& by = board_.runs[static_cast<std::size_t>(s.run)];
            found.steps.push_back({board_.CellOf(s.cell), s.digits, true, board_.NameOf(by),
                                   CellsSeen(s.seen, s.seenCount)});
        }
        found.endRun = run;
        Look(run);
        found.endUses = CellsSeen(seen_, seenCount_);
    }

    // A cell narrowed to `digits`, resting on the steps before it that its run had seen.
    struct Step {
        std::array<SeenCell, 9> seen;  // the run's cells as the step read them
        int seenCount;
        int cell;
        DigitSet digits;
        int run;  // the run that narrowed it; -1 for the tried digit
        int parentCount;
        std::array<std::int16_t, 9> parents;
    };

    const RuleBoard& board_;
    // By board index.
    std::vector<DigitSet> candidates_;
    std::vector<int> digit_;
    std::vector<int> last_;  // each cell's last step, -1 for none
    // By run.
    std::vector<int> remaining_;
    std::vector<DigitSet> placed_;
    std::vector<char> waiting_;
    std::vector<int> work_;
    int head_ = 0;
    int tail_ = 0;
    // What the steps being made rest on.
    std::array<std::int16_t, 9> rests_{};
    int restCount_ = 0;
    // The run being narrowed, as its steps read it.
    std::array<SeenCell, 9> seen_{};
    int seenCount_ = 0;
    std::vector<Step> steps_;
    int stepCount_ = 0;
};

}  // namespace

bool RefuteByChain(const RuleBoard& board, int cell, int digit, ChainFound& chain) {
    return Chain(board).Refute(cell, digit, chain);
}

bool FindShortestChain(const RuleBoard& board, const std::vector<int>& answer, ChainFound& best) {
    bool found = false;
    ChainFound chain;
    Chain trial(board);
    for (int x = 1; x <= board.width; ++x) {
        for (int y = 1; y <= board.height; ++y) {
            const int cell = board.IndexOf(x, y);
            if (board.digit[static_cast<std::size_t>(cell)] != 0) continue;
            const DigitSet candidates = board.candidates[static_cast<std::size_t>(cell)];
            for (int digit = 1; digit <= 9; ++digit) {
                if (!Contains(candidates, digit) || digit == answer[static_cast<std::size_t>(cell)])
                    continue;
                if (!trial.Refute(cell, digit, chain)) continue;
                if (!found || chain.steps.size() < best.steps.size()) best = chain;
                found = true;
                if (best.steps.empty()) return true;
            }
        }
    }
    return found;
}

}  // namespace tessarim
