/*
 * Gives a board its cell storage: fields up to the classic size live inside the object, larger
 * ones in a heap block that is kept and reused. Reshape and copying overwrite the cells they get
 * from Room, while moving takes over a large board's block.
 */
#include <algorithm>
#include <cstring>

#include "model/cell.h"

namespace tessarim {

Cell* Board::Room(int count) {
    if (count <= kClassicCellCount) return inline_.data();
    if (heapCells_ < count) {
        // The old block is dropped with its contents, so callers must refill every cell they use.
        heap_ = std::make_unique<Cell[]>(static_cast<std::size_t>(count));
        heapCells_ = count;
    }
    return heap_.get();
}

void Board::Reshape(int width, int height) {
    width_ = std::clamp(width, kMinField, kMaxField);
    height_ = std::clamp(height, kMinField, kMaxField);
    cells_ = Room(cellCount());
    std::fill_n(cells_, cellCount(), Cell{});
}

Board& Board::operator=(const Board& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    cells_ = Room(cellCount());
    std::memcpy(static_cast<void*>(cells_), other.cells_,
                static_cast<std::size_t>(cellCount()) * sizeof(Cell));
    return *this;
}

Board& Board::operator=(Board&& other) noexcept {
    if (this == &other) return *this;
    if (other.cellCount() <= kClassicCellCount || other.heap_ == nullptr) {
        *this = static_cast<const Board&>(other);  // inside the object: nothing to take over
        return *this;
    }
    width_ = other.width_;
    height_ = other.height_;
    heap_ = std::move(other.heap_);
    heapCells_ = other.heapCells_;
    cells_ = heap_.get();
    // With heap_ now null, a stale capacity would make Room return null for a later large size.
    other.heapCells_ = 0;
    other.Reshape(kClassicField, kClassicField);
    return *this;
}

bool operator==(const Board& a, const Board& b) {
    if (!a.SameShapeAs(b)) return false;
    const auto cells = a.cells();
    return std::equal(cells.begin(), cells.end(), b.cells().begin());
}

}  // namespace tessarim
