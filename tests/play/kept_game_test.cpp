#include "play/kept_game.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace tessarim {
namespace {

TEST(KeptGame, OnlyAnAutoSetUpWithoutAPuzzleIsNotWorthKeeping) {
    const struct {
        Phase phase;
        tessarim::Setup mode;
        Readiness ready;
        bool kept;
    } cases[] = {
        {Phase::Setup, Setup::Auto, Readiness::Reset, false},
        {Phase::Setup, Setup::Auto, Readiness::NotPainted, false},
        {Phase::Setup, Setup::Auto, Readiness::Ready, true},
        {Phase::Setup, Setup::Manual, Readiness::Reset, true},  // a board being entered
        {Phase::Playing, Setup::Auto, Readiness::Reset, true},
        {Phase::Solved, Setup::Auto, Readiness::Ready, true},
    };
    for (const auto& c : cases) {
        GameState state;
        state.GamePhase = c.phase;
        state.SetupMode = c.mode;
        state.PuzzleReady = c.ready;
        EXPECT_EQ(WorthKeeping(state), c.kept)
            << static_cast<int>(c.phase) << " " << static_cast<int>(c.mode) << " "
            << static_cast<int>(c.ready);
    }
}

TEST(KeptGame, NotesTextIsCellsByColumnAndComesBackAsItWas) {
    const Board board = test::BoardFromText(test::kTwoByTwo);
    Notes notes;
    notes.Set(2, 1, DigitBit(1) | DigitBit(2));
    notes.Set(1, 2, DigitBit(3));
    notes.Set(2, 2, kAllDigits);
    EXPECT_EQ(NotesText(notes), "12:8 21:6 22:1022");
    EXPECT_EQ(ReadNotesText(NotesText(notes), board), notes);
    EXPECT_EQ(NotesText(Notes{}), "");
    EXPECT_TRUE(ReadNotesText("", board).Empty());
}

TEST(KeptGame, NotesTextReadsOnlyWellFormedEntriesOfEmptyCells) {
    Board board = test::BoardFromText(test::kTwoByTwo);
    board.at(1, 1).value() = 21;  // a digit: its notes are not brought back
    const struct {
        const char* text;
        DigitSet at22;  // what cell (2, 2) gets
    } cases[] = {
        {"22:6", DigitBit(1) | DigitBit(2)},
        {"22:6  22:8", DigitBit(3)},  // a double space, and the later entry wins
        {"22:1023", kAllDigits},      // bit 0 is no digit
        {"22:", 0},
        {"22:x", 0},
        {"22:-6", 0},
        {"22:6x", 0},
        {"2:6", 0},
        {"222:6", 0},
        {"22;6", 0},
        {"22:99999999999999999999", 0},
        {"02:6 20:6 a2:6", 0},  // the clue row and column, a letter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Notes notes = ReadNotesText(c.text, board);
        EXPECT_EQ(notes.at(2, 2), c.at22);
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (x != 2 || y != 2) EXPECT_EQ(notes.at(x, y), 0) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(ReadNotesText("11:6 12:6", board).at(1, 1), 0);  // under a digit
    EXPECT_EQ(ReadNotesText("11:6 12:6", board).at(1, 2), DigitBit(1) | DigitBit(2));
    EXPECT_EQ(ReadNotesText("33:6", board).at(3, 3), 0);  // a black cell
}

}  // namespace
}  // namespace tessarim
