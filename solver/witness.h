// A search for one way to fill the cells the rules left open, with every run's digits distinct
// and adding up to what the run has left. The trial search uses what it finds only after
// checking it against the state it starts from (SolveContext::KeepSolution), so the search
// needs to be quick, not clever: a bounded depth-first search, fewest options first.
#pragma once

#include <array>
#include <cstdint>

#include "model/cell.h"
#include "solver/digit_sets.h"

namespace tessarim {

struct OpenCells {
    static constexpr int kMostCells = 81;
    static constexpr int kMostLines = 128;

    int count = 0;
    // For each open cell: its candidates and the lines (bookkeeping slots) of its two runs.
    std::array<DigitSet, kMostCells> candidates;
    std::array<std::uint8_t, kMostCells> across;
    std::array<std::uint8_t, kMostCells> down;
    // For each line: the sum its open cells must make, and how many they are.
    std::array<std::int8_t, kMostLines> remaining;
    std::array<std::int8_t, kMostLines> open;
};

// Writes a digit for each open cell into `digits` and returns true, or returns false when
// there is none or the search gives up after `budget` choices.
bool FillOpenCells(const OpenCells& cells, int budget,
                   std::array<std::uint8_t, OpenCells::kMostCells>& digits);

}  // namespace tessarim
