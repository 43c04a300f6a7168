#include "solver/trial_memory.h"

#include <bit>
#include <cstring>

namespace tessarim {

namespace {

// visit(cellIndex) for each cell of the set, in index order.
template <class Visit>
void ForEachCell(const TrialMemory::CellWords& cells, Visit&& visit) {
    for (std::size_t w = 0; w < cells.size(); ++w) {
        for (std::uint64_t bits = cells[w]; bits != 0; bits &= bits - 1)
            visit(static_cast<int>(64 * w) + std::countr_zero(bits));
    }
}

int CellCount(const TrialMemory::CellWords& cells) {
    int count = 0;
    for (const std::uint64_t word : cells)
        count += std::popcount(word);
    return count;
}

}  // namespace

TrialMemory::TrialMemory() = default;

void TrialMemory::Clear() {
    if (++stamp_ == 0) {  // after four billion generations: make every entry stale for real
        for (Slot& slot : slots_) {
            for (Entry& entry : slot.ways)
                entry.stamp = 0;
        }
        stamp_ = 1;
    }
}

const TrialMemory::Outcome* TrialMemory::Find(int index, int digit, const Board& board) const {
    for (const Entry& entry : slots_[SlotOf(index, digit)].ways) {
        if (entry.stamp != stamp_) continue;
        bool same = true;
        int k = 0;
        ForEachCell(entry.outcome.reads, [&](int cell) {
            same = same &&
                   std::memcmp(board.cells[static_cast<std::size_t>(cell)].bytes.data(),
                               entry.bytes[static_cast<std::size_t>(k)].data(), kCellBytes) == 0;
            ++k;
        });
        if (same) {
            ++hits_;
            return &entry.outcome;
        }
    }
    return nullptr;
}

void TrialMemory::Keep(int index, int digit, const Board& board, const Outcome& outcome) {
    const int count = CellCount(outcome.reads);
    if (count > kMostReadCells) return;
    Slot& slot = slots_[SlotOf(index, digit)];
    Entry& entry = slot.ways[slot.next];
    slot.next = static_cast<std::uint8_t>((slot.next + 1) % kWays);
    entry.stamp = stamp_;
    entry.cellCount = static_cast<std::uint8_t>(count);
    entry.outcome = outcome;
    int k = 0;
    ForEachCell(outcome.reads, [&](int cell) {
        std::memcpy(entry.bytes[static_cast<std::size_t>(k++)].data(),
                    board.cells[static_cast<std::size_t>(cell)].bytes.data(), kCellBytes);
    });
    ++kept_;
}

}  // namespace tessarim
