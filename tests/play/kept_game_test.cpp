#include "play/kept_game.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "model/puzzle_file.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

using test::kTwoByTwo;

GameState Playing() {
    GameState game = test::StateWithBoard(kTwoByTwo);
    game.GamePhase = Phase::Playing;
    game.board.at(1, 1).value() = 21;
    return game;
}

// The whole kept game reads back from the one file: the puzzle as a puzzle file, the aids.
TEST(KeptGame, TheGameAndItsAidsReadBackFromOneFile) {
    const GameState game = Playing();
    Notes notes;
    notes.Set(2, 1, DigitBit(2) | DigitBit(5));
    notes.Set(2, 2, DigitBit(4));
    const KeptAids aids{{"notes", NotesText(notes)}, {"stars", "3"}, {"seconds", "125"}};
    const std::string bytes = EncodeKeptGame(game, aids);

    GameState back;
    KeptAids aidsBack;
    ASSERT_TRUE(DecodeKeptGame(bytes, back, aidsBack));
    EXPECT_EQ(back.board, game.board);
    EXPECT_EQ(back.GamePhase, Phase::Playing);
    EXPECT_EQ(aidsBack, aids);
    EXPECT_EQ(NotesFromText(aidsBack["notes"], back.board), notes);

    // An older game, or the open command, reads the same file as the puzzle it holds.
    const test::TempDir dir;
    test::WriteFileBytes(dir / "kept.sum", bytes);
    GameState opened;
    ASSERT_TRUE(ReadPuzzleFile(opened, dir / "kept.sum"));
    EXPECT_EQ(opened.board, game.board);
    // A kept file of old, a puzzle file with no aids, still resumes.
    test::WriteFileBytes(dir / "old.sum", EncodePuzzleFile(game));
    ASSERT_TRUE(ReadKeptGame(dir / "old.sum", back, aidsBack));
    EXPECT_TRUE(aidsBack.empty());
}

TEST(KeptGame, DamagedAidsAreLeftOutAndADamagedPuzzleChangesNothing) {
    const GameState game = Playing();
    std::string bytes = EncodePuzzleFile(game) +
                        "stars=2\nno equals sign\n=nokey\nbad key=1\nnotes=21:4 99:2 11:x 22:8\n";
    GameState back;
    KeptAids aids;
    ASSERT_TRUE(DecodeKeptGame(bytes, back, aids));
    EXPECT_EQ(aids, (KeptAids{{"stars", "2"}, {"notes", "21:4 99:2 11:x 22:8"}}));
    // Only entries that name an empty cell of the field come back: (1, 1) holds a digit,
    // 99 is outside, 11:x does not parse.
    Notes expected;
    expected.Set(2, 1, 4);
    expected.Set(2, 2, 8);
    EXPECT_EQ(NotesFromText(aids["notes"], back.board), expected);

    bytes[3] = 'x';  // PuzzleReady out of range
    GameState untouched = Playing();
    const Board before = untouched.board;
    EXPECT_FALSE(DecodeKeptGame(bytes, untouched, aids));
    EXPECT_EQ(untouched.board, before);
    EXPECT_EQ(untouched.StatusCode, Status::Unreadable);
}

// A FIFO or a folder where the kept game goes is refused before it is opened: with a writer
// holding the FIFO, a read would take whatever it sends, without one it would wait.
TEST(KeptGame, OnlyARegularFileIsRead) {
    const test::TempDir dir;
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // a writer that never writes
    ASSERT_GE(writer, 0);
    std::filesystem::create_directory(dir / "folder");
    for (const char* name : {"fifo", "folder"}) {
        SCOPED_TRACE(name);
        GameState state = Playing();
        KeptAids aids;
        const Result read = ReadKeptGame(dir / name, state, aids);
        EXPECT_FALSE(read);
        EXPECT_NE(read.message.find("not a regular file"), std::string::npos) << read.message;
        EXPECT_EQ(state.StatusCode, Status::Unreadable);
    }
    close(writer);
}

TEST(KeptGame, AnEmptySetUpIsNoGameToKeep) {
    GameState cleared;
    ResetGame(cleared, 1);
    const struct {
        const char* what;
        std::function<void(GameState&)> make;
        bool worth;
    } cases[] = {
        {"Auto, no puzzle yet", [](GameState&) {}, false},
        {"Auto, a puzzle made",
         [](GameState& g) {
             g.board = test::BoardFromText(kTwoByTwo);
             g.PuzzleReady = Readiness::Ready;
         },
         true},
        {"Manual, an empty board", [](GameState& g) { g.SetupMode = Setup::Manual; }, false},
        {"Manual, one black cell",
         [](GameState& g) {
             g.SetupMode = Setup::Manual;
             g.board.at(4, 4).value() = kBlack;
         },
         true},
        {"Manual, a sum on the clue row",
         [](GameState& g) {
             g.SetupMode = Setup::Manual;
             g.board.at(3, 0).downSum() = 7;
         },
         true},
        {"playing", [](GameState& g) { g.GamePhase = Phase::Playing; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState game = cleared;
        c.make(game);
        EXPECT_EQ(WorthKeeping(game), c.worth);
    }
}

}  // namespace
}  // namespace tessarim
