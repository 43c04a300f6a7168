// The hint's own exclusion rules, beyond the solver's passes: naked and hidden subsets in a
// run, combinations that cannot be placed, what the crossing runs leave a cell, and region
// sums (innies and outies). They read a compact copy of the hint's scratch board and say
// which digits go from which cells and why; the hint finder applies them, one step at a time.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <vector>

#include "hint/hint_reason.h"
#include "model/cell.h"
#include "model/line_walk.h"
#include "solver/digit_sets.h"

namespace tessarim {

// A run of the scratch board: a clue from 3 to 45 and its white cells.
struct RuleRun {
    int clueX = 0;
    int clueY = 0;
    Direction direction = Direction::Across;
    int sum = 0;
    int length = 0;
    std::array<int, 9> cells{};  // board indices, in order along the run
};

// The board as the rules read it, at the board's size: by board index (Board::Index), every
// cell's digit (0 for an empty cell, -1 for a black one) and candidates, the registered runs
// in scan order (across before down at each clue cell), and the runs through each cell (-1:
// none). A run of more than nine cells is none, as in the solver.
struct RuleBoard {
    int width = kClassicField;
    int height = kClassicField;
    int rows = kClassicSide;  // the index stride of one column
    std::vector<int> digit;
    std::vector<DigitSet> candidates;
    std::vector<RuleRun> runs;
    std::vector<int> acrossRun;
    std::vector<int> downRun;

    // From the scratch board: placed digits are d + 20, an empty cell's candidates are its
    // excluded bytes.
    static RuleBoard From(const Board& board);

    int CellCount() const { return static_cast<int>(digit.size()); }
    int IndexOf(int x, int y) const { return x * rows + y; }
    HintCell CellOf(int index) const { return {index / rows, index % rows}; }
    bool IsOpen(int index) const { return digit[static_cast<std::size_t>(index)] == 0; }
    // The run's digits already placed, their total, and its open cells.
    DigitSet Placed(const RuleRun& run) const;
    int PlacedTotal(const RuleRun& run) const;
    int OpenCells(const RuleRun& run, std::array<int, 9>& open) const;
    HintRunName NameOf(const RuleRun& run) const;
};

// The digits each of `count` cells can hold in some filling of the run: distinct digits, none
// of them in `used`, each from the cell's `candidates`, adding up to `sum`. `sets` (when
// given) receives every digit set such a filling uses. False when there is no filling.
bool RunFillings(const DigitSet* candidates, int count, int sum, DigitSet used, DigitSet* supported,
                 std::vector<DigitSet>* sets = nullptr);

// One step of a rule: the digits it takes from cells, each with the fact that takes them.
struct RuleChange {
    int cell = 0;
    DigitSet removed = 0;
    HintFact fact;
};

struct RuleStep {
    HintRule rule = HintRule::Pair;
    bool hasRun = false;  // region sums rest on no single run
    int run = 0;          // index into RuleBoard::runs
    std::vector<RuleChange> changes;
    std::bitset<kMaxCellCount> area;  // the outlined region of a region sum, by index
    std::vector<int> covered;         // and the cells of the cross runs it counts
    int runsRead = 1;                 // the runs whose sums it adds up
};

// Called for each step a rule finds, in scan order; returns true to stop the search.
using StepVisitor = std::function<bool(RuleStep&)>;

// Every step of a rule, each handed to `visit`; true when `visit` stopped the search. Beside
// the rules above, those the solver has, read off the candidates as they stand: a digit no
// combination of its run holds (`EachRunFit`), combinations that need a digit no cell takes
// (`EachAbsentDigit`), and the bounds the other cells' digits set (`EachSumBounds`).
bool EachRunFit(const RuleBoard& board, const StepVisitor& visit);
bool EachAbsentDigit(const RuleBoard& board, const StepVisitor& visit);
bool EachSumBounds(const RuleBoard& board, const StepVisitor& visit);
bool EachNakedSubset(const RuleBoard& board, const StepVisitor& visit);
bool EachHiddenSubset(const RuleBoard& board, const StepVisitor& visit);
bool EachBlockedSets(const RuleBoard& board, const StepVisitor& visit);
bool EachCrossing(const RuleBoard& board, const StepVisitor& visit);
bool EachRegionSum(const RuleBoard& board, const StepVisitor& visit);

// The digit sets the run's open cells can be filled with: as many distinct digits as open
// cells, adding up to what the run still needs, none of them placed already.
std::vector<DigitSet> OpenSetsOf(const RuleBoard& board, const RuleRun& run);

// Each finds the first step of its rule in scan order; false when the rule has nothing to
// take anywhere.
bool FindNakedSubset(const RuleBoard& board, RuleStep& step);   // pairs and triples
bool FindHiddenSubset(const RuleBoard& board, RuleStep& step);  // pairs and triples
bool FindBlockedSets(const RuleBoard& board, RuleStep& step);
bool FindCrossing(const RuleBoard& board, RuleStep& step);
bool FindRegionSum(const RuleBoard& board, RuleStep& step);

}  // namespace tessarim
