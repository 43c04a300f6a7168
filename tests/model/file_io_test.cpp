// The replacing write: the links it follows, and the sweep of temporary files that a killed
// save leaves: what it removes, and what it must never touch.
#include "model/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/puzzle_file.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

// The number of a process that has ended and been reaped.
pid_t GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string Hex(pid_t pid) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(pid));
    return text;
}

// Gives a file (or a link itself) a time of last change well past the sweep's bound.
void MakeOld(const std::filesystem::path& path) {
    const timespec old{::time(nullptr) - 2 * kStaleTemporarySeconds, 0};
    const timespec times[2] = {old, old};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(StaleTemporaries, OnlyOldFilesOfOurNamingWhoseProcessIsGoneAreRemoved) {
    test::TempDir dir;
    const std::string gone = Hex(GonePid());
    const std::string live = Hex(::getppid());
    const std::string self = Hex(::getpid());
    enum class Kind { File, Link, Folder };
    struct Case {
        std::string name;
        Kind kind;
        bool old;
        bool removed;
    };
    std::vector<Case> cases = {
        {".tessarim-" + gone + "-1f.tmp", Kind::File, true, true},
        {".tessarim-" + gone + "-a2b3c4d5e6.tmp", Kind::File, true, true},
        {".tessarim-" + gone + "-20.tmp", Kind::File, false, false},  // may be a save in flight
        {".tessarim-" + live + "-21.tmp", Kind::File, true, false},
        {".tessarim-" + self + "-22.tmp", Kind::File, true, false},
        {".tessarim-" + gone + "-2A.tmp", Kind::File, true, false},
        {".tessarim-" + gone + "-24.tmp~", Kind::File, true, false},
        {"tessarim-" + gone + "-25.tmp", Kind::File, true, false},
        {".tessarim-" + gone + ".tmp", Kind::File, true, false},
        {".tessarim--26.tmp", Kind::File, true, false},
        {".tessarim-" + gone + "-.tmp", Kind::File, true, false},
        {".tessarim-" + gone + "-12345678901.tmp", Kind::File, true, false},
        {".tessarim-0-27.tmp", Kind::File, true, false},
        {".tessarim-" + gone + "-28.tmp", Kind::Link, true, false},
        {".tessarim-" + gone + "-29.tmp", Kind::Folder, true, false},
        {"game.sum", Kind::File, true, false},
    };
    // Another user's file, where the test may give one away.
    if (::geteuid() == 0)
        cases.push_back({".tessarim-" + gone + "-30.tmp", Kind::File, true, false});
    const auto target = dir / "target.sum";
    test::WriteFileBytes(target, "a file a link points at");
    for (const Case& c : cases) {
        const auto path = dir / c.name;
        if (c.kind == Kind::File) test::WriteFileBytes(path, "left behind");
        if (c.kind == Kind::Link) std::filesystem::create_symlink(target, path);
        if (c.kind == Kind::Folder) std::filesystem::create_directory(path);
        if (c.old) MakeOld(path);
    }
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((dir / cases.back().name).c_str(), 12345, 12345), 0);
    }
    MakeOld(target);

    EXPECT_EQ(SweepStaleTemporaries(dir.path()), 2);
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::symlink_status(dir / c.name).type() ==
                      std::filesystem::file_type::not_found,
                  c.removed)
            << c.name;
    }
    EXPECT_EQ(test::ReadFileBytes(target), "a file a link points at");
    EXPECT_EQ(SweepStaleTemporaries(dir / "absent"), 0);
}

// A save sweeps the folder it writes to, and that folder only.
TEST(StaleTemporaries, ASaveSweepsTheFolderItWritesTo) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "games");
    std::filesystem::create_directory(dir / "other");
    const std::string leaf = ".tessarim-" + Hex(GonePid()) + "-1.tmp";
    for (const char* folder : {"games", "other"}) {
        test::WriteFileBytes(dir / folder / leaf, "left behind");
        MakeOld(dir / folder / leaf);
    }
    GameState state;
    ResetGame(state, 1);
    ASSERT_TRUE(WritePuzzleFile(state, dir / "games" / "game.sum"));
    EXPECT_FALSE(std::filesystem::exists(dir / "games" / leaf));
    EXPECT_TRUE(std::filesystem::exists(dir / "other" / leaf));
    EXPECT_EQ(test::ReadFileBytes(dir / "games" / "game.sum").size(), kPuzzleFileSize);
}

// A link is followed only where the kernel's guard against links planted in shared folders
// would follow it: in a world-writable sticky folder, only one's own link or the folder
// owner's. A refused write leaves the link, its target and the folder as they were.
TEST(ReplacingWrite, FollowsALinkOnlyWhereTheKernelWould) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root: only root can give a link and a folder to another user";
    }
    constexpr uid_t kOther = 65534;
    constexpr uid_t kThird = 65533;
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool dangling;
        bool followed;
    };
    const Case cases[] = {
        {"another user's link in a shared sticky folder", 01777, 0, kOther, false, false},
        {"another user's dangling link there", 01777, 0, kOther, true, false},
        {"another user's link in a sticky folder of a third", 01777, kThird, kOther, false, false},
        {"one's own link there", 01777, kOther, 0, false, true},
        {"one's own dangling link there", 01777, kOther, 0, true, true},
        {"the folder owner's link there", 01777, kOther, kOther, false, true},
        {"another user's link in a folder without the sticky bit", 0777, 0, kOther, false, true},
        {"another user's link in a sticky folder only its group writes", 01770, 0, kOther, false,
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto shared = dir / "shared";
        const auto mine = dir / ("mine-" + std::to_string(++n) + ".sum");
        std::filesystem::create_directory(shared);
        if (!c.dangling) test::WriteFileBytes(mine, "my own file");
        const auto link = shared / "puzzle.sum";
        std::filesystem::create_symlink(mine, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);

        const Result result = WriteFileReplacing(link, "a puzzle");
        EXPECT_EQ(static_cast<bool>(result), c.followed) << c.what << ": " << result.message;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.what;
        if (c.followed) {
            EXPECT_EQ(test::ReadFileBytes(mine), "a puzzle") << c.what;
        } else {
            EXPECT_EQ(std::filesystem::exists(mine), !c.dangling) << c.what;
            if (!c.dangling) {
                EXPECT_EQ(test::ReadFileBytes(mine), "my own file") << c.what;
            }
            EXPECT_NE(result.message.find("symbolic link of another user"), std::string::npos)
                << result.message;
            EXPECT_NE(result.message.find("not followed"), std::string::npos) << result.message;
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared),
                                std::filesystem::directory_iterator()),
                  1)
            << c.what;
    }

    // Every link of a chain is held to it: one's own link that leads to a planted one.
    test::TempDir dir;
    const auto shared = dir / "shared";
    std::filesystem::create_directory(shared);
    test::WriteFileBytes(dir / "mine.sum", "my own file");
    std::filesystem::create_symlink(dir / "mine.sum", shared / "planted.sum");
    ASSERT_EQ(::lchown((shared / "planted.sum").c_str(), kOther, kOther), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    std::filesystem::create_symlink(shared / "planted.sum", dir / "chain.sum");
    EXPECT_FALSE(WriteFileReplacing(dir / "chain.sum", "a puzzle"));
    EXPECT_EQ(test::ReadFileBytes(dir / "mine.sum"), "my own file");
}

}  // namespace
}  // namespace tessarim
