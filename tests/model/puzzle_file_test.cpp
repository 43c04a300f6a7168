#include "model/puzzle_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "support/fixtures.h"
#include "support/required.h"

namespace tessarim {
namespace {

using test::TempDir;

// A game in progress with every kind of byte a real game leaves: clues, player digits,
// negative solver counts, candidate marks and a filled combination mask.
GameState GameInProgress() {
    GameState state = test::StateWithBoard(
        "# 23\\ 4\\ # # # # # # #\n"
        "\\16 9 7 # # # # # # #\n"
        "\\11 . 4 # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n"
        "# # # # # # # # # #\n");
    state.GamePhase = Phase::Playing;
    state.SetupMode = Setup::Manual;
    state.SoundMuted = 1;
    state.SelectedValue = 7;
    state.board.at(0, 1).acrossRemaining() = -3;
    state.board.at(0, 1).acrossOpen() = -1;
    state.board.at(1, 2).excluded(9) = 1;
    state.CombinationMask = {'9', '0', '1', '1', '0', '0', '0', '0', '0', '0'};
    state.StatusCode = Status::Solved;
    return state;
}

TEST(PuzzleFile, LayoutOfAFreshGame) {
    GameState state;
    ResetGame(state, 1);
    const std::string image = EncodePuzzleFile(state);
    ASSERT_EQ(image.size(), kPuzzleFileSize);
    EXPECT_EQ(image.substr(0, 5), std::string("\0\0\0\1"
                                              "3",
                                              5));
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
            const bool frame = x == 0 || y == 0 || x == 10 || y == 10;
            EXPECT_EQ(image[5 + 121 * x + 11 * y], frame ? 'b' : '0') << x << "," << y;
            for (int b = 1; b < kCellBytes; ++b)
                ASSERT_EQ(image[CellOffset(x, y) + b], '0');
        }
    }
    EXPECT_EQ(image.substr(1336, 10), "0000000000");
    EXPECT_EQ(image[1346], '\0');
    EXPECT_EQ(image.substr(1347), "\n\n");
}

TEST(PuzzleFile, EncodesEachFieldAtItsOffset) {
    const GameState state = GameInProgress();
    const std::string image = EncodePuzzleFile(state);
    EXPECT_EQ(image.substr(0, 5), std::string("\1\1\1\1"
                                              "7",
                                              5));
    EXPECT_EQ(image[CellOffset(1, 1)], 'M');          // 9 + 20 + 48
    EXPECT_EQ(image[CellOffset(0, 1) + 1], '@');      // across sum 16
    EXPECT_EQ(image[CellOffset(1, 0) + 2], 'G');      // down sum 23
    EXPECT_EQ(image[CellOffset(0, 1) + 3], '-');      // -3 + 48
    EXPECT_EQ(image[CellOffset(1, 2) + 9], '1');      // a candidate mark
    EXPECT_EQ(image.substr(1336, 10), "i`aa``````");  // '9' '0' '1' + 48
    EXPECT_EQ(image[1346], '\3');
}

TEST(PuzzleFile, RoundTripKeepsEveryByte) {
    const GameState saved = GameInProgress();
    GameState loaded;
    ResetGame(loaded, 2);
    ASSERT_TRUE(DecodePuzzleFile(EncodePuzzleFile(saved), loaded));
    EXPECT_EQ(loaded.board, saved.board);
    EXPECT_EQ(loaded.GamePhase, Phase::Playing);
    EXPECT_EQ(loaded.SetupMode, Setup::Manual);
    EXPECT_EQ(loaded.SoundMuted, 1);
    EXPECT_EQ(loaded.SelectedValue, 7);
    EXPECT_EQ(loaded.CombinationMask, saved.CombinationMask);
    // A stored 3 is an ordinary status, not a failure mark.
    EXPECT_EQ(loaded.StatusCode, Status::Solved);
    EXPECT_EQ(loaded.PuzzleReady, Readiness::Ready);
    EXPECT_EQ(loaded.EmptyCount, 1);  // the one empty white cell (1, 2)
    GameState expected = saved;
    expected.PuzzleReady = Readiness::Ready;
    EXPECT_EQ(EncodePuzzleFile(loaded), EncodePuzzleFile(expected));
}

TEST(PuzzleFile, EveryTruncationFailsAndChangesNothingButTheStatus) {
    const std::string image = EncodePuzzleFile(GameInProgress());
    GameState before;
    ResetGame(before, 3);
    before.TrialCount = 4;
    for (std::size_t length = 0; length < kPuzzleFileReadSize; ++length) {
        GameState state = before;
        const Result result = DecodePuzzleFile(std::string_view(image).substr(0, length), state);
        ASSERT_FALSE(result) << length;
        EXPECT_EQ(state.StatusCode, Status::Unreadable);
        state.StatusCode = before.StatusCode;
        ASSERT_EQ(EncodePuzzleFile(state), EncodePuzzleFile(before)) << length;
        ASSERT_EQ(state.PuzzleReady, before.PuzzleReady);
        ASSERT_EQ(state.EmptyCount, before.EmptyCount);
    }
    GameState state = before;
    EXPECT_TRUE(DecodePuzzleFile(std::string_view(image).substr(0, 1347), state));
}

TEST(PuzzleFile, WindowsLineEndsLoad) {
    std::string image = EncodePuzzleFile(GameInProgress());
    image.replace(1347, 2, "\r\n\r\n");
    ASSERT_EQ(image.size(), 1351u);
    GameState state;
    ResetGame(state, 4);
    EXPECT_TRUE(DecodePuzzleFile(image, state));
    EXPECT_EQ(state.board, GameInProgress().board);
}

TEST(PuzzleFile, RefusesDamage) {
    struct Damage {
        const char* what;
        std::size_t position;
        char byte;
    };
    const Damage cases[] = {
        {"phase 4", 0, 4},
        {"set-up mode 2", 1, 2},
        {"sound setting 2", 2, 2},
        {"puzzle state 3", 3, 3},
        {"selected value 0", 4, '0'},
        {"selected value 46", 4, static_cast<char>(46 + 48)},
        {"a sum selected while playing", 4, static_cast<char>(10 + 48)},
        {"status 9", kStatusOffset, 9},
        {"status 255", kStatusOffset, static_cast<char>(255)},
        {"a plain digit in a cell", CellOffset(2, 2), static_cast<char>(5 + 48)},
        {"value 30 in a cell", CellOffset(2, 2), static_cast<char>(30 + 48)},
        {"value 20 in a cell", CellOffset(2, 2), static_cast<char>(20 + 48)},
        {"a negative value", CellOffset(2, 2), static_cast<char>(-1 + 48)},
        {"a white clue row", CellOffset(3, 0), '0'},
        {"a white clue column", CellOffset(0, 3), '0'},
        {"a digit in the wall", CellOffset(10, 4), static_cast<char>(25 + 48)},
        {"a white bottom wall", CellOffset(4, 10), '0'},
    };
    const std::string good = EncodePuzzleFile(GameInProgress());
    for (const Damage& damage : cases) {
        std::string image = good;
        image[damage.position] = damage.byte;
        GameState state;
        ResetGame(state, 5);
        const GameState before = state;
        EXPECT_FALSE(DecodePuzzleFile(image, state)) << damage.what;
        EXPECT_EQ(state.StatusCode, Status::Unreadable) << damage.what;
        EXPECT_EQ(state.board, before.board) << damage.what;
        EXPECT_EQ(state.GamePhase, before.GamePhase) << damage.what;
    }
}

TEST(PuzzleFile, SolverBytesAndSumsLoadUnchecked) {
    GameState state = GameInProgress();
    state.board.at(10, 10).acrossSum() = 99;  // a hand-edited wall byte
    state.board.at(0, 1).acrossSum() = -100;
    GameState loaded;
    ASSERT_TRUE(DecodePuzzleFile(EncodePuzzleFile(state), loaded));
    EXPECT_EQ(loaded.board, state.board);
}

TEST(PuzzleFile, SaveAndLoadThroughTheDisk) {
    TempDir dir;
    const GameState saved = GameInProgress();
    ASSERT_TRUE(WritePuzzleFile(saved, dir / "game.sum"));
    EXPECT_EQ(test::ReadFileBytes(dir / "game.sum"), EncodePuzzleFile(saved));
    GameState loaded;
    ASSERT_TRUE(ReadPuzzleFile(loaded, dir / "game.sum"));
    EXPECT_EQ(loaded.board, saved.board);
    // Nothing but the file itself is left in the folder.
    int files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(PuzzleFile, ReadingAMissingFileFails) {
    TempDir dir;
    GameState state;
    ResetGame(state, 6);
    const GameState before = state;
    const Result result = ReadPuzzleFile(state, dir / "absent.sum");
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("absent.sum"), std::string::npos);
    EXPECT_EQ(state.StatusCode, Status::Unreadable);
    EXPECT_EQ(state.board, before.board);
}

// What is not a puzzle file is refused by name, and nothing makes the read wait for ever.
TEST(PuzzleFile, ReadingRefusesWhatIsNotAFileAndNeverWaits) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Should a read wait for a writer after all, this one comes after a while and ends it,
    // so that the test fails instead of hanging.
    std::atomic<bool> done{false}, rescued{false};
    std::thread rescuer([&] {
        for (int i = 0; i < 200 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (done) return;
        rescued = true;
        const int fd = ::open((dir / "fifo").c_str(), O_WRONLY);
        if (fd >= 0) ::close(fd);
    });
    struct Case {
        std::filesystem::path path;
        std::string message;
    };
    const Case cases[] = {
        {dir / "folder", "folder is a directory"},
        {"/dev/zero", "/dev/zero is not a regular file"},
        {"/proc/self/mem", "cannot read /proc/self/mem: Input/output error"},
        {dir / "fifo", "nothing to read (a FIFO or pipe that no one writes to)"},
        {dir / "absent.sum", "absent.sum: No such file or directory"},
    };
    for (const Case& c : cases) {
        GameState state;
        ResetGame(state, 6);
        const GameState before = state;
        const Result result = ReadPuzzleFile(state, c.path);
        EXPECT_FALSE(result) << c.path;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        EXPECT_EQ(state.StatusCode, Status::Unreadable) << c.path;
        EXPECT_EQ(state.board, before.board) << c.path;
    }
    done = true;
    rescuer.join();
    EXPECT_FALSE(rescued) << "a read waited for a writer";

    // A FIFO with a writer is read once, as a file. Held open for reading and writing here,
    // it keeps what is written until the load opens it.
    const GameState saved = GameInProgress();
    const std::string image = EncodePuzzleFile(saved);
    const int held = ::open((dir / "fifo").c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::write(held, image.data(), image.size()), static_cast<ssize_t>(image.size()));
    GameState loaded;
    const Result result = ReadPuzzleFile(loaded, dir / "fifo");
    ::close(held);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(loaded.board, saved.board);
}

TEST(PuzzleFile, FailedSavesLeaveTheOldFile) {
    TempDir dir;
    const GameState state = GameInProgress();

    EXPECT_FALSE(WritePuzzleFile(state, dir / "missing-folder" / "game.sum"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));

    const auto locked = dir / "locked.sum";
    test::WriteFileBytes(locked, "old contents");
    ::chmod(locked.c_str(), 0444);
    const Result result = WritePuzzleFile(state, locked);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("read-only"), std::string::npos);
    EXPECT_EQ(test::ReadFileBytes(locked), "old contents");

    EXPECT_FALSE(WritePuzzleFile(state, dir.path()));  // a folder is not a puzzle file

    int files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);  // no temporary file left behind
}

int FilesIn(const std::filesystem::path& folder) {
    int files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    return files;
}

TEST(PuzzleFile, SaveFaultsKeepTheOldFileAndLeaveNoTemporary) {
    TempDir dir;
    const GameState state = GameInProgress();
    const auto target = dir / "game.sum";

    // Into a read-only folder (honoured even for a user the system would let write).
    const auto locked = dir / "locked";
    std::filesystem::create_directory(locked);
    test::WriteFileBytes(locked / "game.sum", "old contents");
    ::chmod(locked.c_str(), 0555);
    const Result readOnly = WritePuzzleFile(state, locked / "game.sum");
    EXPECT_FALSE(readOnly);
    EXPECT_NE(readOnly.message.find("read-only"), std::string::npos);
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(test::ReadFileBytes(locked / "game.sum"), "old contents");
    EXPECT_EQ(FilesIn(locked), 1);

    // Interrupted after the new file is written, just before it would replace the old one.
    test::WriteFileBytes(target, "old contents");
    const Result interrupted = WritePuzzleFile(state, target, [] { return false; });
    EXPECT_FALSE(interrupted);
    EXPECT_NE(interrupted.message.find("interrupted"), std::string::npos);
    EXPECT_EQ(test::ReadFileBytes(target), "old contents");
    EXPECT_EQ(FilesIn(dir.path()), 2);  // the old file and the locked folder, nothing else
}

TEST(PuzzleFile, SaveIntoAFullDeviceKeepsTheOldFile) {
    TempDir dir;
    const auto mountPoint = dir / "tiny";
    std::filesystem::create_directory(mountPoint);
    const std::string mount =
        "mount -t tmpfs -o size=8k tmpfs '" + mountPoint.string() + "' 2>/dev/null";
    if (std::system(mount.c_str()) != 0) {
        TESSARIM_SKIP_OR_FAIL("cannot mount a small file system here (it takes root)");
    }
    const auto target = mountPoint / "game.sum";
    test::WriteFileBytes(target, "old contents");
    // Fill the rest of the device.
    test::WriteFileBytes(mountPoint / "filler", std::string(64 * 1024, 'x'));
    const Result result = WritePuzzleFile(GameInProgress(), target);
    const std::string old = test::ReadFileBytes(target);
    const int files = FilesIn(mountPoint);
    EXPECT_EQ(std::system(("umount '" + mountPoint.string() + "'").c_str()), 0);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("cannot write"), std::string::npos) << result.message;
    EXPECT_EQ(old, "old contents");
    EXPECT_EQ(files, 2);
}

TEST(PuzzleFile, SaveReplacesAnExistingFileAndKeepsItsMode) {
    TempDir dir;
    const auto target = dir / "game.sum";
    test::WriteFileBytes(target, "old");
    ::chmod(target.c_str(), 0600);
    ASSERT_TRUE(WritePuzzleFile(GameInProgress(), target));
    EXPECT_EQ(test::ReadFileBytes(target).size(), kPuzzleFileSize);
    struct stat info {};
    ::stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(PuzzleFile, SaveThroughALinkReplacesTheLinkedFile) {
    TempDir dir;
    test::WriteFileBytes(dir / "real.sum", "old");
    std::filesystem::create_symlink(dir / "real.sum", dir / "link.sum");
    ASSERT_TRUE(WritePuzzleFile(GameInProgress(), dir / "link.sum"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.sum"));
    EXPECT_EQ(test::ReadFileBytes(dir / "real.sum").size(), kPuzzleFileSize);
}

// Every link stays a link: a dangling one (relative, absolute, through a chain) gets its
// target created, a loop is refused.
TEST(PuzzleFile, SaveThroughLinksKeepsEveryLink) {
    TempDir dir;
    std::filesystem::create_directory(dir / "games");
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // name -> what it points to
        std::string created;                                     // empty: the save is refused
    };
    const Case cases[] = {
        {"dangling, relative", {{"a.sum", "games/new-a.sum"}}, "games/new-a.sum"},
        {"dangling, absolute",
         {{"b.sum", (dir / "games" / "new-b.sum").string()}},
         "games/new-b.sum"},
        {"from a folder of its own", {{"games/c.sum", "../c-target.sum"}}, "c-target.sum"},
        {"a chain", {{"d.sum", "d2.sum"}, {"d2.sum", "games/new-d.sum"}}, "games/new-d.sum"},
        {"into a missing folder", {{"e.sum", "nowhere/e.sum"}}, ""},
        {"a loop", {{"f.sum", "f2.sum"}, {"f2.sum", "f.sum"}}, ""},
        {"itself", {{"g.sum", "g.sum"}}, ""},
    };
    for (const Case& c : cases) {
        for (const auto& [name, target] : c.links)
            std::filesystem::create_symlink(target, dir / name);
        const Result result = WritePuzzleFile(GameInProgress(), dir / c.links[0].first);
        EXPECT_EQ(static_cast<bool>(result), !c.created.empty())
            << c.what << ": " << result.message;
        for (const auto& [name, target] : c.links)
            EXPECT_TRUE(std::filesystem::is_symlink(dir / name)) << c.what << ": " << name;
        if (!c.created.empty()) {
            EXPECT_EQ(test::ReadFileBytes(dir / c.created), EncodePuzzleFile(GameInProgress()))
                << c.what;
        }
    }
    const Result loop = WritePuzzleFile(GameInProgress(), dir / "f.sum");
    EXPECT_NE(loop.message.find("loop of symbolic links"), std::string::npos) << loop.message;
    // Nothing but the links and the files they name.
    EXPECT_EQ(FilesIn(dir.path()), 10);
    EXPECT_EQ(FilesIn(dir / "games"), 4);
}

TEST(PuzzleFile, SaveNamesUpToTheSystemLimit) {
    TempDir dir;
    for (const std::size_t length : {std::size_t{247}, std::size_t{248}, std::size_t{255}}) {
        const auto target = dir / std::string(length - 4, 'n').append(".sum");
        const Result result = WritePuzzleFile(GameInProgress(), target);
        EXPECT_TRUE(result) << length << ": " << result.message;
        EXPECT_EQ(test::ReadFileBytes(target).size(), kPuzzleFileSize) << length;
    }
    EXPECT_EQ(FilesIn(dir.path()), 3);
}

// A new file gets 0666 less the umask; an existing one keeps its mode whatever the umask.
TEST(PuzzleFile, SaveHonoursTheUmaskForNewFiles) {
    TempDir dir;
    const mode_t saved = ::umask(0);
    struct Case {
        mode_t umask;
        mode_t existing;  // 0: no file yet
        mode_t expected;
    };
    const Case cases[] = {
        {077, 0, 0600}, {022, 0, 0644}, {002, 0, 0664}, {077, 0644, 0644}, {0, 0600, 0600},
    };
    int n = 0;
    for (const Case& c : cases) {
        const auto target = dir / ("game" + std::to_string(n++) + ".sum");
        if (c.existing != 0) {
            test::WriteFileBytes(target, "old");
            ::chmod(target.c_str(), c.existing);
        }
        ::umask(c.umask);
        const Result result = WritePuzzleFile(GameInProgress(), target);
        ::umask(0);
        EXPECT_TRUE(result) << result.message;
        struct stat info {};
        ::stat(target.c_str(), &info);
        EXPECT_EQ(info.st_mode & 07777, c.expected) << std::oct << "umask " << c.umask;
    }
    ::umask(saved);
}

}  // namespace
}  // namespace tessarim
