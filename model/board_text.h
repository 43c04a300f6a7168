// A plain text form of a board, for fixtures, the command-line tool and importing puzzles.
//
// A line for each row of the board, the clue row first, each of space-separated tokens for its
// columns, the clue column first: ten lines of ten tokens for the classic 9 x 9 field, and any
// rectangle from 3 x 3 to 32 x 32 tokens for the other sizes (BoardSizes::Any).
//   #      a black cell without sums
//   D\A    a black cell with down sum D and across sum A; either may be left out (\16, 23\)
//   .      an empty white cell
//   1..9   a white cell holding that digit
// The wall (the row and column after the last) is implied. Only the cell values and the sums are
// carried.
//
// The labelled lines tessarim-cli prints around a board ("seed: ", "trials: ", the outcome
// of a solve before it; "difficulty: " and show's header values after it) are skipped where
// they stand, before the first board line and after the last, so that the tool's output reads
// back as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/cell.h"
#include "model/result.h"

namespace tessarim {

// The sums the set-up palette offers and the solver makes a run of; the screen draws no
// other.
inline constexpr int kFewestSum = 3;
inline constexpr int kMostSum = 45;

// Which sums a text may carry: what a player can give a puzzle, or any value of a clue byte
// (for fixtures that build boards the palette cannot, such as a clue the solver ignores).
enum class SumRange { Palette, AnyClueByte };

// Which boards a text may give: the classic 10 lines of 10 tokens, or a field of any size from
// kMinField to kMaxField white cells each way.
enum class BoardSizes { Classic, Any };

// The visible cells of the board, at its size: the clue row and column and the field.
std::string FormatBoard(const Board& board);

// What is wrong with a text that is no board, kept as its parts, so that each reader writes
// it in its own language: the tool and the logs in English (BoardTextFaultMessage), the
// window through its translations.
enum class BoardTextFaultKind : int {
    Empty,               // no board lines at all
    LineCount,           // `value` board lines, not `expected`
    TokenCount,          // line `line` has `value` tokens, not `expected`
    NotACell,            // the token is not in any of the cells' forms
    SumOutsidePalette,   // its `side` sum `value` is not one the palette offers
    SumOutsideClueByte,  // (SumRange::AnyClueByte) its `side` sum `value` is not 1..127
    FrameNotBlack,       // a cell of the clue row or column that is not black
};

enum class SumSide : int { Down, Across };

struct BoardTextFault {
    BoardTextFaultKind kind = BoardTextFaultKind::Empty;
    int line = 0;        // counted from 1 in the text as given; 0 for a fault of the whole text
    int token = 0;       // counted from 1; 0 for a fault of the whole line or text
    std::string text{};  // the token as a message shows it: control bytes escaped, cut short
    SumSide side = SumSide::Down;  // the two sum faults only
    std::string sum{};             // the sum faults: the sum as written, shown as `text` is
    // The lines or tokens found; a sum fault's sum, or -1 when it is too long to read.
    int value = 0;
    // The lines or tokens a board has there: 10 on the classic board, those of the first
    // line for the rest of a board of any size, and 0 where any count from kMinField + 1 to
    // kMaxField + 1 would do.
    int expected = kClassicVisibleSide;

    friend bool operator==(const BoardTextFault&, const BoardTextFault&) = default;
};

// One line of English: "line 3, token 5: the across sum 46 is not one the palette offers
// (3 to 45)".
std::string BoardTextFaultMessage(const BoardTextFault& fault);

// Builds a board from the text form: black frame, the given cells, every other byte 0. A
// byte-order mark before the first line is skipped, and so are the tool's labelled lines.
// On failure the board is left as it was and the message names the line (counted in the
// text as given) and the token of the first fault.
Result ParseBoard(std::string_view text, Board& board, SumRange sums = SumRange::Palette,
                  BoardSizes sizes = BoardSizes::Classic);

// The same, with the first fault as its parts; nothing when the board was read.
std::optional<BoardTextFault> ParseBoardDetailed(std::string_view text, Board& board,
                                                 SumRange sums = SumRange::Palette,
                                                 BoardSizes sizes = BoardSizes::Classic);

}  // namespace tessarim
