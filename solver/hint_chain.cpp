/*
 * Tries a digit in an open cell and follows what it forces until some run can no longer be filled
 * to its sum, then reports the steps that failure rests on. Placing a digit wakes the cell's runs,
 * a woken run is narrowed to the digits its fillings still allow, and a cell cut down to one digit
 * is queued to become a later step. Reasons travel along as sets of step numbers, which is how
 * side branches drop out of the result. Each trial works on its own copy of the board's state, so
 * one trial cannot disturb the next.
 */
#include "solver/hint_chain.h"

#include <algorithm>

namespace tessarim {

namespace {

// A set of step numbers: at most one step per white cell.
struct Steps {
    // Step n is bit n & 63 of word n >> 6, so the set holds steps 0 to 127: step 70 is bit 6 of
    // words[1].
    std::array<std::uint64_t, 2> words{};

    void Add(int step) {
        words[static_cast<std::size_t>(step >> 6)] |= std::uint64_t{1} << (step & 63);
    }
    bool Has(int step) const {
        return (words[static_cast<std::size_t>(step >> 6)] >> (step & 63) & 1u) != 0;
    }
    Steps& operator|=(const Steps& other) {
        words[0] |= other.words[0];
        words[1] |= other.words[1];
        return *this;
    }
};

// One trial. Refute uses up the copied state, so each tried digit needs a new object, and the
// board must outlive it because it is held by reference.
class Chain {
  public:
    Chain(const RuleBoard& board) : board_(board) {
        candidates_ = board.candidates;
        digit_ = board.digit;
        for (std::size_t r = 0; r < board.runs.size(); ++r) {
            const RuleRun& run = board.runs[r];
            remaining_[r] = run.sum - board.PlacedTotal(run);
            placed_[r] = board.Placed(run);
        }
    }

    // The tried digit becomes step 0 and rests on nothing. `found` is written only when the result
    // is true.
    bool Refute(int cell, int digit, ChainFound& found) {
        Place(cell, digit, Steps{});
        while (!broken_) {
            // A queued cell is placed only when no run waits, so a contradiction that narrowing
            // alone can show ends the trial without a further step.
            if (Narrow()) continue;
            if (head_ == tail_) return false;  // nothing more follows
            const int next = queue_[static_cast<std::size_t>(head_++)];
            if (digit_[static_cast<std::size_t>(next)] != 0) continue;
            Place(next, SmallestDigit(candidates_[static_cast<std::size_t>(next)]),
                  because_[static_cast<std::size_t>(next)]);
        }
        Explain(found);
        return true;
    }

  private:
    // Places the digit as the next step, which rests on `parents`.
    void Place(int cell, int digit, const Steps& parents) {
        const int step = stepCount_++;
        stepCell_[static_cast<std::size_t>(step)] = cell;
        stepDigit_[static_cast<std::size_t>(step)] = digit;
        parents_[static_cast<std::size_t>(step)] = parents;
        digit_[static_cast<std::size_t>(cell)] = digit;
        candidates_[static_cast<std::size_t>(cell)] = 0;
        for (const int run : {board_.acrossRun[static_cast<std::size_t>(cell)],
                              board_.downRun[static_cast<std::size_t>(cell)]}) {
            if (run < 0) continue;
            const auto r = static_cast<std::size_t>(run);
            remaining_[r] -= digit;
            placed_[r] |= DigitBit(digit);
            // From here on, whatever this run forces rests on this step too.
            runSteps_[r].Add(step);
            Wake(run);
        }
    }

    void Wake(int run) {
        if (!waiting_[static_cast<std::size_t>(run)]) {
            waiting_[static_cast<std::size_t>(run)] = true;
            work_[static_cast<std::size_t>(workCount_++)] = run;
        }
    }

    // Narrows one waiting run to the digits its fillings allow; false when none waits.
    bool Narrow() {
        if (workCount_ == 0) return false;
        const int run = work_[static_cast<std::size_t>(--workCount_)];
        const auto r = static_cast<std::size_t>(run);
        // The mark goes as the run leaves the stack, so a later change in a crossing run can wake
        // it again, while a run already waiting is not stacked twice.
        waiting_[r] = false;
        const RuleRun& cells = board_.runs[r];
        std::array<int, 9> open{};
        std::array<DigitSet, 9> candidates{};
        std::array<DigitSet, 9> supported{};
        int count = 0;
        // Any digit lost here may depend on every digit placed in the run by the trial and on
        // every earlier loss in its open cells, so all of these reasons are gathered before the
        // run is judged.
        Steps rests = runSteps_[r];
        for (int k = 0; k < cells.length; ++k) {
            const int cell = cells.cells[static_cast<std::size_t>(k)];
            if (digit_[static_cast<std::size_t>(cell)] != 0) continue;
            open[static_cast<std::size_t>(count)] = cell;
            candidates[static_cast<std::size_t>(count++)] =
                candidates_[static_cast<std::size_t>(cell)];
            rests |= because_[static_cast<std::size_t>(cell)];
        }
        // With 3 remaining and two open cells of {1, 2, 3}, the fillings are 1+2 and 2+1, so both
        // cells keep {1, 2}. A run without open cells passes only if nothing remains of its sum.
        const bool fills = count == 0 ? remaining_[r] == 0
                                      : RunFillings(candidates.data(), count, remaining_[r],
                                                    placed_[r], supported.data());
        if (!fills) {
            Break(true, run, rests);
            return true;
        }
        for (int k = 0; k < count; ++k) {
            const int cell = open[static_cast<std::size_t>(k)];
            const DigitSet kept = supported[static_cast<std::size_t>(k)];
            if (kept == candidates[static_cast<std::size_t>(k)]) continue;
            candidates_[static_cast<std::size_t>(cell)] = kept;
            // Added to, not replaced: the digits the cell lost earlier still count towards what it
            // is left with.
            because_[static_cast<std::size_t>(cell)] |= rests;
            if (DigitCount(kept) == 1) queue_[static_cast<std::size_t>(tail_++)] = cell;
            const int across = board_.acrossRun[static_cast<std::size_t>(cell)];
            const int down = board_.downRun[static_cast<std::size_t>(cell)];
            // Only the crossing run has news. This run's own cells were just matched against each
            // other.
            if (across >= 0 && across != run) Wake(across);
            if (down >= 0 && down != run) Wake(down);
        }
        return true;
    }

    void Break(bool inRun, int where, const Steps& rests) {
        broken_ = true;
        endsInRun_ = inRun;
        end_ = where;
        endRests_ = rests;
    }

    // The steps the end rests on, followed back to the tried digit.
    void Explain(ChainFound& found) const {
        Steps needed = endRests_;
        // A step's parents have lower numbers, so one pass downwards collects them all. If the end
        // rests on step 3, and step 3 on steps 0 and 1, then step 2 is left out and steps 1 and 3
        // are reported.
        for (int step = stepCount_ - 1; step > 0; --step) {
            if (needed.Has(step)) needed |= parents_[static_cast<std::size_t>(step)];
        }
        found.cell = stepCell_[0];
        found.digit = stepDigit_[0];
        found.steps.clear();
        for (int step = 1; step < stepCount_; ++step) {
            if (!needed.Has(step)) continue;
            found.steps.push_back({CellAt(stepCell_[static_cast<std::size_t>(step)]),
                                   stepDigit_[static_cast<std::size_t>(step)]});
        }
        found.endsInRun = endsInRun_;
        found.endRun = endsInRun_ ? end_ : 0;
        found.endCell = endsInRun_ ? 0 : end_;
    }

    const RuleBoard& board_;
    std::array<DigitSet, kCellCount> candidates_{};
    std::array<int, kCellCount> digit_{};
    std::array<Steps, kCellCount> because_{};  // the steps a cell's lost digits rest on
    std::array<int, 64> remaining_{};
    std::array<DigitSet, 64> placed_{};
    std::array<Steps, 64> runSteps_{};
    std::array<bool, 64> waiting_{};
    std::array<int, 64> work_{};
    int workCount_ = 0;
    std::array<int, kCellCount * 4> queue_{};
    int head_ = 0;
    int tail_ = 0;
    std::array<int, kCellCount> stepCell_{};
    std::array<int, kCellCount> stepDigit_{};
    std::array<Steps, kCellCount> parents_{};
    int stepCount_ = 0;
    bool broken_ = false;
    bool endsInRun_ = false;
    int end_ = 0;
    Steps endRests_;
};

}  // namespace

bool RefuteByChain(const RuleBoard& board, int cell, int digit, ChainFound& chain) {
    Chain trial(board);
    return trial.Refute(cell, digit, chain);
}

bool FindShortestChain(const RuleBoard& board, const std::array<int, kCellCount>& answer,
                       ChainFound& best) {
    bool found = false;
    ChainFound chain;
    for (int x = 1; x <= kLastIndex; ++x) {
        for (int y = 1; y <= kLastIndex; ++y) {
            const int cell = Board::Index(x, y);
            if (!board.IsOpen(cell) || board.digit[static_cast<std::size_t>(cell)] < 0) continue;
            const DigitSet candidates = board.candidates[static_cast<std::size_t>(cell)];
            for (int digit = 1; digit <= 9; ++digit) {
                if (!Contains(candidates, digit) || digit == answer[static_cast<std::size_t>(cell)])
                    continue;
                if (!RefuteByChain(board, cell, digit, chain)) continue;
                // Only a strictly shorter chain replaces the best, so among equals the first in
                // scan order stays. `best` is not compared before something is found, so its old
                // content does not matter.
                if (!found || chain.steps.size() < best.steps.size()) best = chain;
                found = true;
                // No chain is shorter than one without steps, so the search can stop.
                if (best.steps.empty()) return true;
            }
        }
    }
    return found;
}

}  // namespace tessarim
