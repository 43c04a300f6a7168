// The board: 11 x 11 cell records of 11 signed bytes, column-major, 1331 bytes in all.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace tessarim {

inline constexpr int kBoardSide = 11;    // columns and rows 0..10; 10 is the black wall
inline constexpr int kVisibleSide = 10;  // what the window and the printout show
inline constexpr int kCellCount = kBoardSide * kBoardSide;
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

// Column-major: cell (x, y) is element x * 11 + y, so one column right is 11 cells on and
// one row down is 1 cell on. Puzzle files and whole-board copies use exactly this image.
struct Board {
    std::array<Cell, kCellCount> cells{};

    static constexpr int Index(int x, int y) { return x * kBoardSide + y; }
    Cell& at(int x, int y) { return cells[static_cast<std::size_t>(Index(x, y))]; }
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(Index(x, y))]; }

    friend bool operator==(const Board&, const Board&) = default;
};

static_assert(sizeof(Cell) == kCellBytes);
static_assert(sizeof(Board) == 1331, "the board is saved and copied as one 1331-byte image");
static_assert(std::is_trivially_copyable_v<Board>);

// Steps through the board in one direction: across moves one column, down one row.
inline constexpr int Stride(Direction d) {
    return d == Direction::Across ? kBoardSide : 1;
}

// The black frame around the field: column and row 0 (the clue column and row) and 10 (the
// wall). Every well-formed board is black there.
inline constexpr bool IsFrame(int x, int y) {
    return x == 0 || y == 0 || x == kBoardSide - 1 || y == kBoardSide - 1;
}

// Whether a white cell's value is a placed digit, d + 20 for d in 1..9, and which digit.
inline constexpr bool HoldsPlacedDigit(int value) {
    return value > kDigitBase && value <= kDigitBase + 9;
}
inline constexpr int PlacedDigit(int value) {
    return value - kDigitBase;
}

}  // namespace tessarim
