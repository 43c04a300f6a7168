// Trials remembered across the solves of one generation.
//
// A trial reads and writes only the cells the solve context notes for it (see
// solve_context.h): the runs through the cells it changes, their clue cells and the stretch
// of empty cells PlaceSingles scans. Every trial search starts with every run settled, and
// the context's marks then follow from the board alone, so a trial of the same digit in the
// same cell, from the same bytes in every one of those cells, ends exactly as before,
// whichever solve of the generation runs it. The memory keeps the outcome with a copy of
// those bytes and hands it out only after comparing every byte; a trial that read more cells
// than an entry holds is not kept. The runs a context indexes depend on the board's black
// cells, so the memory is cleared when a generation starts (a new shape).
//
// Bounded: two entries for each field cell and digit, allocated once with the memory.
#pragma once

#include <array>
#include <cstdint>

#include "model/cell.h"
#include "model/line_walk.h"

namespace tessarim {

struct Combination;

class TrialMemory {
  public:
    using CellWords = std::array<std::uint64_t, 2>;  // a set of cell indices

    // How the trial ended: refuted or not, the last combination lookup it made (nullptr: none)
    // and the flags it left.
    struct Outcome {
        bool refuted = false;
        const Combination* lastLookup = nullptr;
        std::int32_t contradictionFlag = 0;
        std::int16_t changeFlag = 0;
        CellWords reads{};
    };

    TrialMemory();

    // Forgets everything: a new generation, perhaps another shape.
    void Clear();
    // The outcome of the trial of `digit` in field cell `index` on this board, or nullptr.
    const Outcome* Find(int index, int digit, const Board& board) const;
    // Keeps the outcome of a trial that started from `board` (the board as restored).
    void Keep(int index, int digit, const Board& board, const Outcome& outcome);

    // Counts for the benchmarks: trials found and trials kept.
    long hits() const { return hits_; }
    long kept() const { return kept_; }

  private:
    static constexpr int kWays = 2;
    static constexpr int kMostReadCells = 40;
    struct Entry {
        std::uint32_t stamp = 0;  // the entry is valid when this is the memory's stamp
        std::uint8_t cellCount = 0;
        Outcome outcome;
        std::array<std::array<std::int8_t, kCellBytes>, kMostReadCells> bytes;
    };
    struct Slot {
        std::array<Entry, kWays> ways;
        std::uint8_t next = 0;  // the way the next entry replaces
    };
    static std::size_t SlotOf(int index, int digit) {
        const int x = index / kBoardSide;
        const int y = index % kBoardSide;
        return static_cast<std::size_t>(((x - 1) * kLastIndex + y - 1) * kLastIndex + digit - 1);
    }

    std::array<Slot, kLastIndex * kLastIndex * kLastIndex> slots_;
    std::uint32_t stamp_ = 1;
    mutable long hits_ = 0;
    long kept_ = 0;
};

}  // namespace tessarim
