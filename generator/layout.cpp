#include "generator/layout.h"

#include <algorithm>
#include <array>

#include "generator/generator.h"
#include "model/field_walk.h"
#include "solver/combination_table.h"

namespace tessarim {

namespace {

int Draw(RandomSource& random, int n) {
    return static_cast<int>(random.Next() % static_cast<std::uint32_t>(n));
}

// Makes (x, y) and its partner under the half turn black.
void Blacken(Board& board, int x, int y) {
    board.at(x, y).value() = kBlack;
    board.at(board.width() + 1 - x, board.height() + 1 - y).value() = kBlack;
}

// The length of the white run through (x, y) along (dx, dy), 0 on a black cell.
int RunThrough(const Board& board, int x, int y, int dx, int dy) {
    if (board.at(x, y).isBlack()) return 0;
    int length = 1;
    for (int k = 1; !board.at(x - k * dx, y - k * dy).isBlack(); ++k)
        ++length;
    for (int k = 1; !board.at(x + k * dx, y + k * dy).isBlack(); ++k)
        ++length;
    return length;
}

// How many white cells beside (x, y), across the line (dx, dy), blackening it would leave in
// a run of one.
int SinglesMade(Board& board, int x, int y, int dx, int dy) {
    int singles = 0;
    Cell& cell = board.at(x, y);
    const std::int8_t was = cell.value();
    cell.value() = kBlack;
    for (const int side : {-1, 1}) {
        const int nx = x + side * dy;
        const int ny = y + side * dx;
        if (RunThrough(board, nx, ny, dy, dx) == 1) ++singles;
    }
    cell.value() = was;
    return singles;
}

// One pass over every line of the field, across then down: a white run of a single cell
// turns black, and a run longer than kLayoutLongestRun gets a black cell at a drawn place that
// leaves at least two cells on each side, where it leaves no single cell across it if it can.
// True when it changed anything.
bool MendRuns(Board& board, RandomSource& random) {
    // A field two or three cells across has no room to cut a run short but at its ends.
    const int longest =
        std::min(board.width(), board.height()) <= 3 ? kMaxRunLength : kLayoutLongestRun;
    bool changed = false;
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const bool across = direction == Direction::Across;
        const int dx = across ? 1 : 0;
        const int dy = 1 - dx;
        const int lines = across ? board.height() : board.width();
        const int length = across ? board.width() : board.height();
        for (int line = 1; line <= lines; ++line) {
            const auto x = [&](int k) { return across ? k : line; };
            const auto y = [&](int k) { return across ? line : k; };
            for (int k = 1; k <= length;) {
                if (board.at(x(k), y(k)).isBlack()) {
                    ++k;
                    continue;
                }
                int end = k;
                while (end + 1 <= length && !board.at(x(end + 1), y(end + 1)).isBlack())
                    ++end;
                const int run = end - k + 1;
                if (run == 1) {
                    Blacken(board, x(k), y(k));
                    changed = true;
                } else if (run > longest) {
                    std::array<int, kMaxField> clean{};
                    int cleanCount = 0;
                    for (int p = k + 2; p <= end - 2; ++p) {
                        if (SinglesMade(board, x(p), y(p), dx, dy) == 0)
                            clean[static_cast<std::size_t>(cleanCount++)] = p;
                    }
                    const int cut = cleanCount > 0
                                        ? clean[static_cast<std::size_t>(Draw(random, cleanCount))]
                                        : k + 2 + Draw(random, run - 4);
                    Blacken(board, x(cut), y(cut));
                    changed = true;
                }
                k = end + 1;
            }
        }
    }
    return changed;
}

// Labels the white cells' pieces in `piece` (by cell index; 0 for black) and returns the
// label of the largest, 0 when there is no white cell; `whites` counts the white cells and
// `largest` those of that piece.
int LabelPieces(const Board& board, std::array<std::uint16_t, kMaxCellCount>& piece, int& whites,
                int& largest) {
    std::array<std::uint16_t, kMaxCellCount> stack{};
    piece.fill(0);
    whites = 0;
    largest = 0;
    int best = 0;
    int label = 0;
    ForEveryFieldCell(board, [&](int x, int y, const Cell& cell) {
        if (cell.isBlack()) return;
        ++whites;
        const int start = board.Index(x, y);
        if (piece[static_cast<std::size_t>(start)] != 0) return;
        ++label;
        int size = 0;
        int top = 0;
        stack[static_cast<std::size_t>(top++)] = static_cast<std::uint16_t>(start);
        piece[static_cast<std::size_t>(start)] = static_cast<std::uint16_t>(label);
        while (top > 0) {
            const int index = stack[static_cast<std::size_t>(--top)];
            ++size;
            const int cx = board.XOf(index);
            const int cy = board.YOf(index);
            for (const auto [dx, dy] : {std::array{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int next = board.Index(cx + dx, cy + dy);
                if (board.at(cx + dx, cy + dy).isBlack() || piece[static_cast<std::size_t>(next)])
                    continue;
                piece[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(label);
                stack[static_cast<std::size_t>(top++)] = static_cast<std::uint16_t>(next);
            }
        }
        if (size > largest) {
            largest = size;
            best = label;
        }
    });
    return best;
}

// Whether the white cells of the field form one piece, and how many there are.
bool Connected(const Board& board, int& whites) {
    std::array<std::uint16_t, kMaxCellCount> piece;
    int largest = 0;
    return LabelPieces(board, piece, whites, largest) != 0 && largest == whites;
}

// Keeps only the largest piece of white cells when the half turn maps it onto itself (the
// pieces left out then pair off among themselves, so the layout stays symmetric); true when
// the white cells are then one piece.
bool KeepLargestPiece(Board& board) {
    std::array<std::uint16_t, kMaxCellCount> piece;
    int whites = 0;
    int largest = 0;
    const int best = LabelPieces(board, piece, whites, largest);
    if (best == 0) return false;
    if (largest == whites) return true;
    bool selfSymmetric = true;
    ForEveryFieldCell(board, [&](int x, int y, const Cell&) {
        const int here = piece[static_cast<std::size_t>(board.Index(x, y))];
        const int there = piece[static_cast<std::size_t>(
            board.Index(board.width() + 1 - x, board.height() + 1 - y))];
        if ((here == best) != (there == best)) selfSymmetric = false;
    });
    if (!selfSymmetric) return false;
    ForEveryFieldCell(board, [&](int x, int y, Cell& cell) {
        const int here = piece[static_cast<std::size_t>(board.Index(x, y))];
        if (here != 0 && here != best) cell.value() = kBlack;
    });
    return true;
}

}  // namespace

bool LayoutPossible(int width, int height) {
    const int narrow = std::min(width, height);
    const int wide = std::max(width, height);
    return narrow > 3 || wide <= kMaxRunLength;
}

bool DrawLayout(Board& board, RandomSource& random) {
    if (!LayoutPossible(board.width(), board.height())) return false;
    const int field = board.width() * board.height();
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        ForEveryFieldCell(board, [](int, int, Cell& cell) { cell.value() = 0; });
        // Pairs of cells, at least one on a field of nine cells or more; the centre of an odd
        // field is its own partner.
        const int percent =
            field <= kSmallLayoutCells ? kSmallLayoutBlackPercent : kLayoutBlackPercent;
        const int pairs = std::max(field * percent / 200, field >= 9 ? 1 : 0);
        for (int pair = pairs; pair > 0; --pair)
            Blacken(board, Draw(random, board.width()) + 1, Draw(random, board.height()) + 1);
        while (MendRuns(board, random)) {
        }
        int whites = 0;
        if (KeepLargestPiece(board) && Connected(board, whites) &&
            whites * 100 >= field * kLayoutFewestWhitePercent) {
            return true;
        }
    }
    ForEveryFieldCell(board, [](int, int, Cell& cell) { cell.value() = 0; });
    return false;
}

bool IsValidLayout(const Board& board) {
    bool valid = true;
    ForEveryFieldCell(board, [&](int x, int y, const Cell& cell) {
        const Cell& partner = board.at(board.width() + 1 - x, board.height() + 1 - y);
        if (cell.isBlack() != partner.isBlack()) valid = false;
        if (cell.isBlack()) return;
        for (const auto [dx, dy] : {std::array{1, 0}, {0, 1}}) {
            const int length = RunThrough(board, x, y, dx, dy);
            if (length < 2 || length > kMaxRunLength) valid = false;
        }
    });
    int whites = 0;
    return valid && Connected(board, whites);
}

}  // namespace tessarim
