// Boards of every size in the model: the board itself, its text form and its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/board_text.h"
#include "model/field_walk.h"
#include "model/puzzle_file.h"

namespace tessarim {
namespace {

// Counts the cells inside the frame only. The board adds a line of black cells on each side, so 9
// by 9 is stored as 11 columns and 121 cells.
struct Size {
    int width;
    int height;
};

// The extremes and a few published sizes, the classic among them.
const std::vector<Size> kSizes = {{2, 2},   {31, 31}, {31, 2}, {2, 31}, {9, 9},
                                  {12, 12}, {15, 11}, {3, 17}, {10, 9}};

// A board with every kind of cell: a black cell with both sums in the field, white cells with
// digits and without, and clue bytes that only a solve writes.
Board SampleBoard(Size size) {
    Board board(size.width, size.height);
    ClearBoard(board);
    // These sums, like the 4 and 45 further down, lie within 3 to 45, so the text of this board
    // also reads back under the palette's range.
    board.at(0, 1).acrossSum() = 17;
    board.at(1, 0).downSum() = 23;
    board.at(1, 1).value() = kDigitBase + 8;
    const int x = size.width;
    const int y = size.height;
    board.at(x, y).value() = kDigitBase + 9;
    // On a 2x2 board (2, 2) is the far corner, and blacking it would wipe out the 9 just written.
    // Both sides must exceed 2, so 31x2 and 2x31 go without an inner black cell as well.
    if (size.width > 2 && size.height > 2) {
        board.at(2, 2).value() = kBlack;
        board.at(2, 2).acrossSum() = 4;
        board.at(2, 2).downSum() = 45;
        board.at(2, 2).acrossOpen() = -3;  // as a solve leaves its counts
    }
    return board;
}

TEST(BoardSizes, EveryBoardHasItsFrameAndWallAndCopiesAsAWhole) {
    for (const Size size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Board board(size.width, size.height);
        ClearBoard(board);
        EXPECT_EQ(board.columns(), size.width + 2);
        EXPECT_EQ(board.cellCount(), (size.width + 2) * (size.height + 2));
        int black = 0;
        ForEachCell(board, [&](int x, int y, const Cell& cell) {
            const bool frame = x == 0 || y == 0 || x == size.width + 1 || y == size.height + 1;
            EXPECT_EQ(cell.isBlack(), frame) << x << ", " << y;
            black += cell.isBlack() ? 1 : 0;
        });
        // The tally catches a walk that skips or repeats cells, which the check on single cells
        // cannot. For 2x2 it is 2 * 4 + 2 * 2 = 12 of 16 cells, leaving 4 white.
        EXPECT_EQ(black, 2 * (size.width + 2) + 2 * size.height);
        int visible = 0;
        ForEachVisibleCell(board, [&](int, int, const Cell&) { ++visible; });
        EXPECT_EQ(visible, VisibleCellCount(board));

        // Copies carry the size and every byte; a copy into a board of another size takes both.
        const Board sample = SampleBoard(size);
        // No entry of kSizes is 5x7, so the assignment has to replace the dimensions along with
        // the cells.
        Board copy(5, 7);
        copy = sample;
        EXPECT_EQ(copy, sample);
        EXPECT_EQ(copy.width(), size.width);
        Board moved = std::move(copy);
        EXPECT_EQ(moved, sample);
        // One changed value must break equality. It also shows that the boards share no cells: if
        // they did, both would change and still compare equal.
        moved.at(1, 1).value() = 0;
        EXPECT_FALSE(moved == sample);
    }
    // Column-major at any size: one column on is a whole column of cells further.
    Board tall(3, 20);
    // A column holds 20 + 2 = 22 cells. Width and height differ, so a step built from the width by
    // mistake would give 5 instead.
    EXPECT_EQ(tall.Index(1, 0), 22);
    EXPECT_EQ(tall.Stride(Direction::Across), 22);
    // Index(2, 13) is 2 * 22 + 13 = 57; dividing by 22 gives back column 2 and leaves row 13.
    EXPECT_EQ(tall.XOf(tall.Index(2, 13)), 2);
    EXPECT_EQ(tall.YOf(tall.Index(2, 13)), 13);
}

TEST(BoardSizes, AnyTextRectangleReadsBackAsItWasWritten) {
    for (const Size size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const Board sample = SampleBoard(size);
        const std::string text = FormatBoard(sample);
        Board parsed;
        // The detailed parse returns a fault or nothing, so false means success here, the reverse
        // of ParseBoard's Result.
        ASSERT_FALSE(ParseBoardDetailed(text, parsed, SumRange::Palette, BoardSizes::Any));
        EXPECT_EQ(parsed.width(), size.width);
        EXPECT_EQ(parsed.height(), size.height);
        // Texts are compared, not boards: the open count of -3 that SampleBoard sets has no token,
        // so the parsed board need not hold it.
        EXPECT_EQ(FormatBoard(parsed), text);
    }
}

TEST(BoardSizes, ATextThatIsNoBoardOfAnySizeChangesNothing) {
    const std::string row3 = "# # #\n";
    const std::string wide(33 * 2 - 1, ' ');
    std::string columns33 = "#";
    // Starts at 1 because the string already holds its first token; 32 more make 33, one above the
    // limit.
    for (int k = 1; k < 33; ++k)
        columns33 += " #";
    std::string lines33;
    for (int k = 0; k < 33; ++k)
        lines33 += row3;
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", "the text is empty: expected 3 to 32 lines"},
        {row3 + row3, "expected 3 to 32 lines, found 2"},
        {lines33, "expected 3 to 32 lines, found 33"},
        {"# #\n# .\n# .\n", "line 1: expected 3 to 32 tokens, found 2"},
        {columns33 + "\n" + columns33 + "\n" + columns33 + "\n",
         "line 1: expected 3 to 32 tokens, found 33"},
        // Ragged: every line as wide as the first.
        {"# # # #\n# . . .\n# . .\n", "line 3: expected 4 tokens, found 3"},
        {"# # #\n. . .\n# . .\n", "line 2, token 1: the clue row and column must be black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        Board board(4, 4);
        ClearBoard(board);
        // Board equality covers the size too, so a refused text may neither resize the board nor
        // alter a cell.
        const Board before = board;
        const Result result = ParseBoard(c.text, board, SumRange::Palette, BoardSizes::Any);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(board, before);
    }
    // The classic reading still wants ten lines of ten.
    Board classic;
    // Without a sizes argument ParseBoard takes the classic size alone; under BoardSizes::Any this
    // same text is a 2x2 board.
    EXPECT_EQ(ParseBoard("# # #\n# . .\n# . .\n", classic).message, "expected 10 lines, found 3");
}

GameState SampleState(Size size) {
    GameState state;
    // Must come first, since a reset after the assignments below would undo them.
    ResetGame(state, 3);
    state.board = SampleBoard(size);
    state.GamePhase = Phase::Playing;
    state.SetupMode = Setup::Manual;
    state.SelectedValue = 6;
    state.StatusCode = Status::Stuck;
    state.CombinationMask = {'9', '0', '1', '1', '0', '0', '0', '0', '0', '1'};
    state.PuzzleReady = Readiness::Ready;  // as every load leaves it
    return state;
}

TEST(BoardSizes, EverySizeSavesAndLoadsWholeAndTheClassicKeepsItsFile) {
    for (const Size size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const GameState saved = SampleState(size);
        const std::string image = EncodePuzzleFile(saved);
        // Only 9x9 is written in the fixed-length form without a header line; the other sizes name
        // their width and height first.
        const bool classic = size.width == 9 && size.height == 9;
        if (classic) {
            EXPECT_EQ(image.size(), kPuzzleFileSize);
        } else {
            const std::string header = "tessarim-board 1 " + std::to_string(size.width) + " " +
                                       std::to_string(size.height) + "\n";
            EXPECT_EQ(image.substr(0, header.size()), header);
            // Beyond the header and the cells there are 18 fixed bytes: 5 ahead of the cells, the
            // first of them the game phase, and 13 after.
            EXPECT_EQ(image.size(),
                      header.size() + 5 + saved.board.cells().size_bytes() + 10 + 1 + 2);
        }
        // The length must be found from the image itself, stopping where the text that follows it
        // begins.
        EXPECT_EQ(PuzzleFileLength(image + "key=value\n"), image.size());
        GameState loaded;
        ASSERT_TRUE(DecodePuzzleFile(image, loaded)) << DecodePuzzleFile(image, loaded).message;
        EXPECT_EQ(loaded.board, saved.board);
        EXPECT_EQ(loaded.GamePhase, saved.GamePhase);
        EXPECT_EQ(loaded.SelectedValue, 6);
        EXPECT_EQ(loaded.StatusCode, Status::Stuck);
        EXPECT_EQ(loaded.CombinationMask, saved.CombinationMask);
        // SampleState swaps in its board without setting EmptyCount, so the expected number is
        // counted from the saved board, not read from the saved state.
        EXPECT_EQ(loaded.EmptyCount, CountEmptyCells(saved.board));
        // Covers what is not compared singly above, such as SetupMode. Comparing inside
        // EXPECT_TRUE keeps a failure from printing the whole binary image.
        EXPECT_TRUE(EncodePuzzleFile(loaded) == image);  // byte for byte
    }
}

TEST(BoardSizes, ADamagedSizedFileIsRefusedWhole) {
    const std::string good = EncodePuzzleFile(SampleState({12, 10}));
    // The first byte after the header line, from which the offsets of the damaged bytes are
    // measured.
    const std::size_t body = good.find('\n') + 1;
    const auto with = [&](std::size_t at, char byte) {
        std::string bad = good;
        bad[at] = byte;
        return bad;
    };
    const auto header = [&](const std::string& line) { return line + good.substr(body); };
    struct Case {
        std::string bytes;
        std::string message;
    };
    // Cells start at body + 5 and take 11 bytes each, value first. A column of this board has 12
    // cells, so (1, 1) is cell 13, at body + 5 + 143. A header of 13 x 10 asks for 180 cells where
    // the body has 168, so the file ends too early.
    const std::vector<Case> cases = {
        {header("tessarim-board 2 12 10\n"), "of version 2, which this game does not read"},
        {header("tessarim-board 1 12 10 \n"), "names no width and height"},
        {header("tessarim-board 1 012 10\n"), "names no width and height"},
        {header("tessarim-board 1 12\n"), "names no width and height"},
        {header("tessarim-board 1 32 10\n"), "32 x 10 cells is outside 2 to 31"},
        {header("tessarim-board 1 1 40\n"), "1 x 40 cells is outside 2 to 31"},
        {header("tessarim-board 1 13 10\n"), "the file ends after"},  // a larger board's
        {header("tessarim-board 1 12 10"), "not whole"},
        {good.substr(0, good.size() - 3), "the file ends after"},
        {with(body + 5, '0'), "cell (0, 0) of the frame is not black"},
        {with(body + 5 + 11 * 13, '0' + 7), "has an unknown value"},  // cell (1, 1)
        {with(body, 9), "game phase out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        GameState state;
        ResetGame(state, 4);
        const Board before = state.board;
        const Result result = DecodePuzzleFile(c.bytes, state);
        EXPECT_FALSE(result);
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        // A refused load still writes this one field, while the board stays as it was.
        EXPECT_EQ(state.StatusCode, Status::Unreadable);
        EXPECT_EQ(state.board, before);
    }
    // A classic board written in the sized form loads too, and saves back classic.
    Board classic;
    ClearBoard(classic);
    GameState state = SampleState({9, 9});
    std::string sized = EncodePuzzleFile(state);
    // The classic image serves unchanged as the body of a sized file, so a header line in front is
    // enough to make one.
    sized = "tessarim-board 1 9 9\n" + sized.substr(0, sized.size());
    GameState loaded;
    ASSERT_TRUE(DecodePuzzleFile(sized, loaded));
    EXPECT_EQ(loaded.board, state.board);
    // The form is chosen by the board's size, not by the form it was loaded from.
    EXPECT_EQ(EncodePuzzleFile(loaded).size(), kPuzzleFileSize);
}

}  // namespace
}  // namespace tessarim
