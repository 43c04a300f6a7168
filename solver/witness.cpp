#include "solver/witness.h"

#include "solver/combination_table.h"

namespace tessarim {

namespace {

// The digits some set of `open` distinct digits adding up to `remaining` contains.
constexpr std::array<std::array<DigitSet, kMaxRunLength + 1>, kMaxSum + 1> kUsable = [] {
    std::array<std::array<DigitSet, kMaxRunLength + 1>, kMaxSum + 1> usable{};
    for (std::size_t sum = 0; sum <= kMaxSum; ++sum) {
        for (std::size_t length = 0; length <= kMaxRunLength; ++length) {
            const Combination& entry = CombinationTable[sum][length];
            if (entry.feasible)
                usable[sum][length] = static_cast<DigitSet>(kAllDigits & ~entry.excluded);
        }
    }
    return usable;
}();

// Each digit d turned into 10 - d.
constexpr std::array<DigitSet, 1024> kMirrored = [] {
    std::array<DigitSet, 1024> mirrored{};
    for (unsigned set = 0; set < mirrored.size(); ++set) {
        for (int d = 1; d <= 9; ++d) {
            if (Contains(static_cast<DigitSet>(set), d))
                mirrored[set] = static_cast<DigitSet>(mirrored[set] | DigitBit(10 - d));
        }
    }
    return mirrored;
}();

// The digits a line's next cell can take: some set of `open` distinct digits adding up to
// `remaining` holds it, and none of `used`. With two cells left the partner digit must be
// free as well.
DigitSet Usable(int remaining, int open, DigitSet used) {
    if (remaining < 1 || remaining > kMaxSum || open < 1 || open > kMaxRunLength) return 0;
    auto usable = static_cast<DigitSet>(
        kUsable[static_cast<std::size_t>(remaining)][static_cast<std::size_t>(open)] & ~used);
    if (open == 2) {
        // The partners remaining - e of the used digits e.
        const unsigned mirrored = kMirrored[used & 0x3FFu];
        const unsigned partners =
            remaining >= 10 ? mirrored << (remaining - 10) : mirrored >> (10 - remaining);
        usable = static_cast<DigitSet>(usable & ~partners);
    }
    return usable;
}

// The search keeps every open cell's options (its candidates that its two lines still allow)
// and, after each choice, works out again only those of the cells that share a line with it.
class Search {
  public:
    Search(const OpenCells& cells, int budget,
           std::array<std::uint8_t, OpenCells::kMostCells>& digits)
        : cells_(cells),
          budget_(budget),
          digits_(digits),
          remaining_(cells.remaining),
          open_(cells.open) {
        for (int k = 0; k < cells.count; ++k) {
            const auto c = static_cast<std::size_t>(k);
            digits_[c] = 0;
            for (const std::uint8_t line : {cells.across[c], cells.down[c]}) {
                members_[line][memberCount_[line]++] = static_cast<std::uint8_t>(k);
            }
            options_[c] = Options(c);
        }
    }

    bool Run() { return Fill(cells_.count); }

  private:
    static constexpr std::size_t kMostInLine = kMaxRunLength;
    // A cell's previous options, to put back when a choice is taken back.
    struct Saved {
        std::uint8_t cell;
        DigitSet options;
    };

    DigitSet Options(std::size_t k) const {
        const std::size_t a = cells_.across[k];
        const std::size_t d = cells_.down[k];
        return static_cast<DigitSet>(cells_.candidates[k] &
                                     Usable(remaining_[a], open_[a], used_[a]) &
                                     Usable(remaining_[d], open_[d], used_[d]));
    }

    void Take(std::size_t line, int digit, int sign) {
        remaining_[line] = static_cast<std::int8_t>(remaining_[line] - sign * digit);
        open_[line] = static_cast<std::int8_t>(open_[line] - sign);
        used_[line] = static_cast<DigitSet>(used_[line] ^ DigitBit(digit));
    }

    // Works out again the options of the open cells in the line, saving the old ones; false
    // when one is left without any.
    bool Refresh(std::size_t line) {
        bool possible = true;
        for (std::size_t m = 0; m < memberCount_[line]; ++m) {
            const std::size_t k = members_[line][m];
            if (digits_[k] != 0) continue;
            saved_[static_cast<std::size_t>(savedCount_++)] = {static_cast<std::uint8_t>(k),
                                                               options_[k]};
            options_[k] = Options(k);
            if (options_[k] == 0) possible = false;
        }
        return possible;
    }

    void PutBack(int mark) {
        while (savedCount_ > mark) {
            const Saved& saved = saved_[static_cast<std::size_t>(--savedCount_)];
            options_[saved.cell] = saved.options;
        }
    }

    // `left` cells are still without a digit.
    bool Fill(int left) {
        if (left == 0) return true;
        if (++spent_ > budget_) return false;
        std::size_t best = 0;
        int fewest = 10;
        for (std::size_t k = 0; k < static_cast<std::size_t>(cells_.count) && fewest > 1; ++k) {
            if (digits_[k] != 0) continue;
            const int count = DigitCount(options_[k]);
            if (count < fewest) {
                fewest = count;
                best = k;
            }
        }
        if (fewest == 0) return false;
        const std::size_t across = cells_.across[best];
        const std::size_t down = cells_.down[best];
        for (DigitSet options = options_[best]; options != 0;
             options = static_cast<DigitSet>(options & (options - 1))) {
            const int digit = SmallestDigit(options);
            const int mark = savedCount_;
            digits_[best] = static_cast<std::uint8_t>(digit);
            Take(across, digit, 1);
            Take(down, digit, 1);
            if (Refresh(across) && Refresh(down) && Fill(left - 1)) return true;
            Take(across, digit, -1);
            Take(down, digit, -1);
            digits_[best] = 0;
            PutBack(mark);
            if (spent_ > budget_) return false;
        }
        return false;
    }

    const OpenCells& cells_;
    const int budget_;
    std::array<std::uint8_t, OpenCells::kMostCells>& digits_;
    std::array<std::int8_t, OpenCells::kMostLines> remaining_;
    std::array<std::int8_t, OpenCells::kMostLines> open_;
    std::array<DigitSet, OpenCells::kMostLines> used_{};
    std::array<std::array<std::uint8_t, kMostInLine>, OpenCells::kMostLines> members_;
    std::array<std::uint8_t, OpenCells::kMostLines> memberCount_{};
    std::array<DigitSet, OpenCells::kMostCells> options_;
    // Each choice saves at most the cells of its two lines; a search goes 81 choices deep.
    std::array<Saved, 2 * kMostInLine * OpenCells::kMostCells> saved_;
    int savedCount_ = 0;
    int spent_ = 0;
};

}  // namespace

bool FillOpenCells(const OpenCells& cells, int budget,
                   std::array<std::uint8_t, OpenCells::kMostCells>& digits) {
    return Search(cells, budget, digits).Run();
}

}  // namespace tessarim
