// The board: cell records of 11 signed bytes, column-major; the classic board is 11 x 11 of
// them, 1331 bytes in all.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

namespace tessarim {

// The classic board: a field of 9 x 9 white cells, 11 x 11 cells with its frame, of which the
// window and the printout show the 10 x 10 without the wall.
inline constexpr int kClassicField = 9;
inline constexpr int kClassicSide = kClassicField + 2;
inline constexpr int kClassicVisibleSide = kClassicField + 1;
inline constexpr int kClassicCellCount = kClassicSide * kClassicSide;
// Fields of any size between these, in each direction.
inline constexpr int kMinField = 2;
inline constexpr int kMaxField = 31;
inline constexpr int kMaxSide = kMaxField + 2;
inline constexpr int kMaxCellCount = kMaxSide * kMaxSide;
inline constexpr int kCellBytes = 11;
inline constexpr std::int8_t kBlack = 50;      // value of a black cell
inline constexpr std::int8_t kDigitBase = 20;  // digits on the board are stored as d + 20

// A run leaves its clue cell to the right (across) or downwards (down).
enum class Direction : int { Across = 1, Down = 2 };

// One cell record. Byte 0 says what the cell is; bytes 1..10 mean one thing for a black
// cell (clues and the solver's run bookkeeping) and another for a white cell (the solver's
// excluded digits), so the fields are accessors over the raw bytes rather than members.
struct Cell {
    std::array<std::int8_t, kCellBytes> bytes{};

    std::int8_t& value() { return bytes[0]; }
    std::int8_t value() const { return bytes[0]; }
    bool isBlack() const { return bytes[0] == kBlack; }

    // Black cell.
    std::int8_t& acrossSum() { return bytes[1]; }
    std::int8_t acrossSum() const { return bytes[1]; }
    std::int8_t& downSum() { return bytes[2]; }
    std::int8_t downSum() const { return bytes[2]; }
    std::int8_t& acrossRemaining() { return bytes[3]; }
    std::int8_t acrossRemaining() const { return bytes[3]; }
    std::int8_t& acrossOpen() { return bytes[4]; }
    std::int8_t acrossOpen() const { return bytes[4]; }
    std::int8_t& acrossPending() { return bytes[5]; }
    std::int8_t acrossPending() const { return bytes[5]; }
    std::int8_t& downRemaining() { return bytes[6]; }
    std::int8_t downRemaining() const { return bytes[6]; }
    std::int8_t& downOpen() { return bytes[7]; }
    std::int8_t downOpen() const { return bytes[7]; }
    std::int8_t& downPending() { return bytes[8]; }
    std::int8_t downPending() const { return bytes[8]; }

    // The same black-cell fields chosen by direction: across uses bytes 1, 3, 4, 5 and down
    // bytes 2, 6, 7, 8, which lets the run code be written once for both directions.
    std::int8_t& sum(Direction d) { return bytes[static_cast<std::size_t>(d)]; }
    std::int8_t sum(Direction d) const { return bytes[static_cast<std::size_t>(d)]; }
    std::int8_t& remaining(Direction d) { return bytes[RunField(d, 3)]; }
    std::int8_t remaining(Direction d) const { return bytes[RunField(d, 3)]; }
    std::int8_t& open(Direction d) { return bytes[RunField(d, 4)]; }
    std::int8_t open(Direction d) const { return bytes[RunField(d, 4)]; }
    std::int8_t& pending(Direction d) { return bytes[RunField(d, 5)]; }
    std::int8_t pending(Direction d) const { return bytes[RunField(d, 5)]; }

    // White cell: byte d is 1 when the solver has ruled digit d (1..9) out.
    std::int8_t& excluded(int digit) { return bytes[static_cast<std::size_t>(digit)]; }
    std::int8_t excluded(int digit) const { return bytes[static_cast<std::size_t>(digit)]; }

    friend bool operator==(const Cell&, const Cell&) = default;

  private:
    // Across 1, down 2: the down field lies three bytes on, without a branch.
    static constexpr std::size_t RunField(Direction d, int acrossIndex) {
        return static_cast<std::size_t>(acrossIndex + 3 * (static_cast<int>(d) - 1));
    }
};

// A board of width x height white cells (the field) framed by the clue column and row (index
// 0) and the black wall that ends every run (index width + 1 and height + 1). Column-major:
// cell (x, y) is element x * rows() + y, so one column right is rows() cells on and one row
// down is 1 cell on. The classic board, 9 x 9, is 11 x 11 cells (1331 bytes), the image its
// puzzle file and whole-board copies use. Boards up to the classic's 121 cells keep their
// cells inside the object; a larger one holds them in one allocation, which a copy into a
// board of the same size reuses, so copying boards in a loop never allocates.
class Board {
  public:
    Board() : Board(kClassicField, kClassicField) {}
    // A board of that field, every byte 0. width and height in kMinField..kMaxField.
    Board(int width, int height) { Reshape(width, height); }
    Board(const Board& other) { *this = other; }
    Board(Board&& other) noexcept { *this = std::move(other); }
    Board& operator=(const Board& other);
    Board& operator=(Board&& other) noexcept;
    ~Board() = default;

    // Gives the board another field, every byte 0. Allocates only when the cells outgrow the
    // room the board already has.
    void Reshape(int width, int height);

    int width() const { return width_; }    // white columns, 1..width
    int height() const { return height_; }  // white rows, 1..height
    int columns() const { return width_ + 2; }
    int rows() const { return height_ + 2; }
    int cellCount() const { return columns() * rows(); }
    bool IsClassic() const { return width_ == kClassicField && height_ == kClassicField; }
    bool SameShapeAs(const Board& other) const {
        return width_ == other.width_ && height_ == other.height_;
    }

    int Index(int x, int y) const { return x * rows() + y; }
    int XOf(int index) const { return index / rows(); }
    int YOf(int index) const { return index % rows(); }
    // Whether (x, y) is a cell of the board, the frame and the wall included.
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < columns() && y < rows(); }
    Cell& at(int x, int y) { return cells_[Index(x, y)]; }
    const Cell& at(int x, int y) const { return cells_[Index(x, y)]; }

    // Steps through the board in one direction: across moves one column, down one row.
    int Stride(Direction d) const { return d == Direction::Across ? rows() : 1; }
    // The last index a run may reach in that direction: the field's last column or row.
    int LastIndex(Direction d) const { return d == Direction::Across ? width_ : height_; }
    // The black frame around the field: the clue column and row (0) and the wall. Every
    // well-formed board is black there.
    bool IsFrame(int x, int y) const {
        return x == 0 || y == 0 || x == columns() - 1 || y == rows() - 1;
    }

    // Every cell in storage order, cellCount() of them.
    std::span<Cell> cells() { return {cells_, static_cast<std::size_t>(cellCount())}; }
    std::span<const Cell> cells() const { return {cells_, static_cast<std::size_t>(cellCount())}; }

    friend bool operator==(const Board& a, const Board& b);

  private:
    Cell* Room(int count);

    int width_ = 0;
    int height_ = 0;
    Cell* cells_ = nullptr;  // inline_ or heap_
    std::array<Cell, kClassicCellCount> inline_;
    std::unique_ptr<Cell[]> heap_;
    int heapCells_ = 0;
};

static_assert(sizeof(Cell) == kCellBytes);
static_assert(std::is_trivially_copyable_v<Cell>);

// Cell (x, y) of a classic board, for the tables that only the classic board fills.
inline constexpr int ClassicIndex(int x, int y) {
    return x * kClassicSide + y;
}

// Whether a white cell's value is a placed digit, d + 20 for d in 1..9, and which digit.
inline constexpr bool HoldsPlacedDigit(int value) {
    return value > kDigitBase && value <= kDigitBase + 9;
}
inline constexpr int PlacedDigit(int value) {
    return value - kDigitBase;
}

}  // namespace tessarim
