#include "model/board_text.h"

#include <gtest/gtest.h>

#include "model/game_state.h"
#include "model/shapes.h"

namespace tessarim {

// Found by the test framework beside the type.
void PrintTo(const BoardTextFault& fault, std::ostream* out) {
    *out << "{kind " << static_cast<int>(fault.kind) << ", line " << fault.line << ", token "
         << fault.token << ", text '" << fault.text << "', side " << static_cast<int>(fault.side)
         << ", sum '" << fault.sum << "', value " << fault.value << "}";
}

namespace {

constexpr std::string_view kSmall =
    "# 23\\ 4\\ # # # # # # #\n"
    "\\16 9 7 # # # # # # #\n"
    "\\11 . 4 # 3\\ # # # # #\n"
    "# # # 45\\45 . # # # # #\n"
    "# # # \\3 . . # # # #\n"
    "# # # # . # # # # #\n"
    "# # # # . # # # # #\n"
    "# # # # . # # # # #\n"
    "# # # # . # # # # #\n"
    "# # # # . # # # # #\n";

TEST(BoardText, ParsesCellsAndSums) {
    Board board{};
    ASSERT_TRUE(ParseBoard(kSmall, board));
    EXPECT_TRUE(board.at(0, 0).isBlack());
    EXPECT_EQ(board.at(1, 0).downSum(), 23);
    EXPECT_EQ(board.at(1, 0).acrossSum(), 0);
    EXPECT_EQ(board.at(0, 1).acrossSum(), 16);
    EXPECT_EQ(board.at(1, 1).value(), 29);
    EXPECT_EQ(board.at(1, 2).value(), 0);
    EXPECT_EQ(board.at(3, 3).downSum(), 45);
    EXPECT_EQ(board.at(3, 3).acrossSum(), 45);
    for (int i = 0; i < kClassicSide; ++i) {
        EXPECT_TRUE(board.at(10, i).isBlack());
        EXPECT_TRUE(board.at(i, 10).isBlack());
    }
}

TEST(BoardText, RoundTrips) {
    Board board{};
    ASSERT_TRUE(ParseBoard(kSmall, board));
    EXPECT_EQ(FormatBoard(board), kSmall);

    // Every shape with digits and sums in it comes back byte for byte.
    for (int t = 0; t < kShapeCount; ++t) {
        Board shaped{};
        ClearBoard(shaped);
        ApplyShape(shaped, t);
        int n = t;
        for (int x = 0; x < kClassicVisibleSide; ++x) {
            for (int y = 0; y < kClassicVisibleSide; ++y) {
                Cell& cell = shaped.at(x, y);
                n = (n * 7 + 3) % 101;
                if (cell.isBlack()) {
                    cell.acrossSum() = static_cast<std::int8_t>(n % 3 ? n : 0);
                    cell.downSum() = static_cast<std::int8_t>(n % 2 ? n + 20 : 0);
                } else if (n % 4 == 0) {
                    cell.value() = static_cast<std::int8_t>(21 + n % 9);
                }
            }
        }
        Board parsed{};
        ASSERT_TRUE(ParseBoard(FormatBoard(shaped), parsed, SumRange::AnyClueByte)) << t;
        EXPECT_EQ(parsed, shaped) << t;
    }
}

TEST(BoardText, AcceptsLooseSpacingAndWindowsLineEnds) {
    std::string text(kSmall);
    std::string loose;
    for (char c : text) {
        if (c == '\n')
            loose += " \r\n";
        else if (c == ' ')
            loose += "  \t";
        else
            loose += c;
    }
    loose += "\n\n";
    Board a{}, b{}, c{};
    ASSERT_TRUE(ParseBoard(kSmall, a));
    ASSERT_TRUE(ParseBoard(loose, b));
    EXPECT_EQ(a, b);
    // A byte-order mark, as some editors write it, before the first line only.
    ASSERT_TRUE(ParseBoard("\xEF\xBB\xBF" + loose, c));
    EXPECT_EQ(a, c);
    EXPECT_FALSE(ParseBoard(std::string(kSmall).insert(11, "\xEF\xBB\xBF"), c));
}

TEST(BoardText, RejectsFaultsNamingTheirPlace) {
    struct Case {
        std::string_view find;
        std::string_view replace;
        std::string_view message;
    };
    const Case cases[] = {
        {"\\16 9 7", "\\16 0 7", "line 2, token 2"},
        {"\\16 9 7", "\\16 x 7", "line 2, token 2"},
        {"\\16 9 7", "\\16 99 7", "line 2, token 2"},
        {"\\16 9 7", "\\1a 9 7", "line 2, token 1"},
        {"\\16 9 7", "\\128 9 7",
         "line 2, token 1: the across sum 128 is not one the palette offers (3 to 45)"},
        {"\\16 9 7", "\\ 9 7", "line 2, token 1"},
        {"\\16 9 7", "\\-4 9 7", "line 2, token 1"},
        {"\\16 9 7", "\\1\\6 9 7", "line 2, token 1"},
        {"\\16 9 7", "\\16 \x1b[2J 7", "line 2, token 2: '\\x1b[2J' is not a cell"},
        {"\\16 9 7", "\\16 9 77777777777777777777777777777777", "'777777777777777777777777...'"},
        // Cut short before a character that would not fit whole, never inside it.
        {"\\16 9 7", "\\16 9 xあああああああああ", "'xあああああああ...'"},
        {"\\16 9 7", ". 9 7", "line 2, token 1"},
        {"# 23\\ 4\\", "# 23\\ 4", "line 1, token 3"},
        {"\\16 9 7 #", "\\16 9 7", "line 2: expected 10 tokens"},
        {"\\16 9 7 #", "\\16 9 7 # #", "line 2: expected 10 tokens"},
    };
    Board original{};
    ASSERT_TRUE(ParseBoard(kSmall, original));
    for (const Case& c : cases) {
        std::string text(kSmall);
        text.replace(text.find(c.find), c.find.size(), c.replace);
        Board board = original;
        const Result result = ParseBoard(text, board);
        EXPECT_FALSE(result) << c.replace;
        EXPECT_NE(result.message.find(c.message), std::string::npos)
            << c.replace << " -> " << result.message;
        EXPECT_EQ(board, original);
    }
    // A wrong count of lines is not the fault of any one line.
    const std::pair<std::string, std::string> counts[] = {
        {"", "the text is empty: expected 10 lines"},
        {"\n \n", "the text is empty: expected 10 lines"},
        {std::string(kSmall) + "# # # # # # # # # #\n", "expected 10 lines, found 11"},
        {std::string(1000000, '\n') + "#\n#", "expected 10 lines, found 1000002"},
    };
    for (const auto& [text, message] : counts) {
        Board board{};
        const Result result = ParseBoard(text, board);
        EXPECT_EQ(result.message, message) << text.size();
    }
}

// Each fault as its parts, for a message in another language; the English message is the
// one written from them.
TEST(BoardText, GivesEachFaultAsItsParts) {
    using Kind = BoardTextFaultKind;
    const auto replaced = [](std::string text, std::string_view find, std::string_view by) {
        return text.replace(text.find(find), find.size(), by);
    };
    const std::string small(kSmall);
    const std::string row1 = "\\16 9 7";
    struct Case {
        std::string text;
        SumRange range;
        BoardTextFault fault;
    };
    const Case cases[] = {
        {"", SumRange::Palette, {.kind = Kind::Empty}},
        {"seed: 1\n\n", SumRange::Palette, {.kind = Kind::Empty}},
        {small + "# # # # # # # # # #\n",
         SumRange::Palette,
         {.kind = Kind::LineCount, .value = 11}},
        {"seed: 1\n" + small.substr(0, small.rfind('\n', small.size() - 2) + 1),
         SumRange::Palette,
         {.kind = Kind::LineCount, .value = 9}},
        {"seed: 1\ntrials: 2\n" + replaced(small, row1, "\\16 9"),
         SumRange::Palette,
         {.kind = Kind::TokenCount, .line = 4, .value = 9}},
        {replaced(small, row1, "\\16 9 7 #"),
         SumRange::Palette,
         {.kind = Kind::TokenCount, .line = 2, .value = 11}},
        {replaced(small, row1, "\\16 x 7"),
         SumRange::Palette,
         {.kind = Kind::NotACell, .line = 2, .token = 2, .text = "x"}},
        {replaced(small, row1, "\\16 \x1b[2J 7"),
         SumRange::AnyClueByte,
         {.kind = Kind::NotACell, .line = 2, .token = 2, .text = "\\x1b[2J"}},
        {replaced(small, row1, "\\1a 9 7"),
         SumRange::Palette,
         {.kind = Kind::NotACell, .line = 2, .token = 1, .text = "\\1a"}},
        {replaced(small, row1, "\\46 9 7"),
         SumRange::Palette,
         {.kind = Kind::SumOutsidePalette,
          .line = 2,
          .token = 1,
          .text = "\\46",
          .side = SumSide::Across,
          .sum = "46",
          .value = 46}},
        {replaced(small, "# 23\\ 4\\", "# 2\\ 4\\"),
         SumRange::Palette,
         {.kind = Kind::SumOutsidePalette,
          .line = 1,
          .token = 2,
          .text = "2\\",
          .side = SumSide::Down,
          .sum = "2",
          .value = 2}},
        {replaced(small, row1, "\\99999999999999999999999999 9 7"),
         SumRange::Palette,
         {.kind = Kind::SumOutsidePalette,
          .line = 2,
          .token = 1,
          .text = "\\99999999999999999999999...",
          .side = SumSide::Across,
          .sum = "999999999999999999999999...",
          .value = -1}},
        {replaced(small, row1, "0\\16 9 7"),
         SumRange::AnyClueByte,
         {.kind = Kind::SumOutsideClueByte,
          .line = 2,
          .token = 1,
          .text = "0\\16",
          .side = SumSide::Down,
          .sum = "0",
          .value = 0}},
        {replaced(small, row1, "\\128 9 7"),
         SumRange::AnyClueByte,
         {.kind = Kind::SumOutsideClueByte,
          .line = 2,
          .token = 1,
          .text = "\\128",
          .side = SumSide::Across,
          .sum = "128",
          .value = 128}},
        {replaced(small, "# 23\\ 4\\", "# 23\\ 4"),
         SumRange::Palette,
         {.kind = Kind::FrameNotBlack, .line = 1, .token = 3, .text = "4"}},
        {replaced(small, row1, ". 9 7"),
         SumRange::AnyClueByte,
         {.kind = Kind::FrameNotBlack, .line = 2, .token = 1, .text = "."}},
    };
    Board original{};
    ASSERT_TRUE(ParseBoard(kSmall, original));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Board board = original;
        const std::optional<BoardTextFault> fault = ParseBoardDetailed(c.text, board, c.range);
        ASSERT_TRUE(fault);
        EXPECT_EQ(*fault, c.fault);
        EXPECT_EQ(board, original);
        EXPECT_EQ(ParseBoard(c.text, board, c.range).message, BoardTextFaultMessage(*fault));
    }
    Board board{};
    EXPECT_EQ(ParseBoardDetailed(kSmall, board), std::nullopt);
    EXPECT_EQ(board, original);
}

// The palette offers the sums 3 to 45, and the screen draws no other: a text that a player
// gives (a paste, an import) carries those only. Fixtures may build any clue byte.
TEST(BoardText, TakesOnlyTheSumsThePaletteOffers) {
    struct Case {
        std::string_view token;    // in place of the across sum 16 of row 1
        std::string_view palette;  // the fault under the palette's range, or "" when accepted
        std::string_view anyByte;  // the same with any clue byte
    };
    const Case cases[] = {
        {"\\3", "", ""},
        {"\\45", "", ""},
        {"45\\3", "", ""},
        {"\\2", "line 2, token 1: the across sum 2 is not one the palette offers (3 to 45)", ""},
        {"\\1", "the across sum 1 is not", ""},
        {"46\\", "line 2, token 1: the down sum 46 is not one the palette offers (3 to 45)", ""},
        {"\\99", "the across sum 99 is not", ""},
        {"\\127", "the across sum 127 is not", ""},
        {"7\\46", "the across sum 46 is not", ""},
        {"\\128", "the across sum 128 is not", "'\\128' is not a cell (a sum is from 1 to 127)"},
        {"\\0", "the across sum 0 is not", "'\\0' is not a cell (a sum is from 1 to 127)"},
        {"\\99999999999999999999999999", "the across sum 999999999999999999999999... is not",
         "is not a cell (a sum is from 1 to 127)"},
    };
    for (const Case& c : cases) {
        std::string text(kSmall);
        text.replace(text.find("\\16 "), 3, c.token);
        for (const SumRange range : {SumRange::Palette, SumRange::AnyClueByte}) {
            const std::string_view expected = range == SumRange::Palette ? c.palette : c.anyByte;
            Board board{};
            const Result result = ParseBoard(text, board, range);
            SCOPED_TRACE(std::string(c.token) + (range == SumRange::Palette ? " palette" : " any"));
            EXPECT_EQ(result.ok, expected.empty()) << result.message;
            EXPECT_NE(result.message.find(expected), std::string::npos) << result.message;
        }
    }
}

// What tessarim-cli prints around a board reads back: the lines before the board and after
// it are skipped, and a fault is still named by its line in the text as given.
TEST(BoardText, SkipsTheToolsOwnLinesAroundTheBoard) {
    const std::string board(kSmall);
    struct Case {
        std::string text;
        std::string_view fault;  // "" when the board reads
    };
    const Case cases[] = {
        {"seed: 1234\n" + board + "difficulty: ★★☆☆☆ trials: 3\n", ""},
        {board + "difficulty: ★★☆☆☆ trials: 3\r\n\n", ""},
        {"正解はこれ\ntrials: 0\n" + board, ""},
        {"この問題は解けません\ntrials: 2\n" + board, ""},
        {board + "GamePhase: 0\nSetupMode: 1\nSoundMuted: 0\nPuzzleReady: 2\nSelectedValue: 3\n"
                 "StatusCode: 0\nEmptyCount: 12\ndifficulty: none (the solver cannot finish it)\n",
         ""},
        // The outcome in English, and show's game state in words.
        {"The answer\ntrials: 0\n" + board, ""},
        {"No answer found\ntrials: 2\n" + board, ""},
        {board + "phase: answer shown\nmode: Manual\nsounds: off\npuzzle: ready\npalette: 3\n"
                 "message: Not a valid puzzle\nempty cells: 0\ndifficulty: none (the solver "
                 "cannot finish it)\n",
         ""},
        {"\xEF\xBB\xBFseed: 7  \n" + board, ""},
        // A fault in the board names its line in the text as given.
        {"seed: 1\ntrials: 2\n" + std::string(board).replace(board.find("\\16 9 7"), 7, "\\16 x 7"),
         "line 4, token 2"},
        // Only the tool's own labels, and only around the board.
        {"notes: mine\n" + board, "expected 10 lines, found 11"},
        {"seed:1234\n" + board, "expected 10 lines, found 11"},
        {"seed: \n" + board, "expected 10 lines, found 11"},
        {std::string(board).insert(board.find("# # # \\3"), "trials: 1\n"),
         "expected 10 lines, found 11"},
        {"seed: 1\n", "the text is empty"},
    };
    Board expected{};
    ASSERT_TRUE(ParseBoard(kSmall, expected));
    for (const Case& c : cases) {
        Board parsed{};
        const Result result = ParseBoard(c.text, parsed);
        EXPECT_EQ(result.ok, c.fault.empty()) << c.text << "\n" << result.message;
        if (result) {
            EXPECT_EQ(parsed, expected) << c.text;
        } else {
            EXPECT_NE(result.message.find(c.fault), std::string::npos) << result.message;
        }
    }
}

}  // namespace
}  // namespace tessarim
