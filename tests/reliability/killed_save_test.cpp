// Saves killed with SIGKILL, run against the real programs: whatever temporary file a kill
// leaves is swept by the next save of the tool, and by the next start of the game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "model/file_io.h"
#include "model/puzzle_file.h"
#include "support/fixtures.h"

namespace tessarim {
namespace {

// Starts a program with its output on /dev/null; `environment` entries are added to ours.
pid_t Start(const std::vector<std::string>& argv,
            const std::vector<std::string>& environment = {}) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    for (const std::string& entry : environment)
        ::putenv(const_cast<char*>(entry.c_str()));
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

// The status of a program that ran to its end, stopped with SIGKILL after two minutes: a
// bound far above what it takes on a busy machine.
int Finish(pid_t child) {
    int raw = 0;
    for (int waited = 0; waited < 1200; ++waited) {
        if (::waitpid(child, &raw, WNOHANG) == child) return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &raw, 0);
    ADD_FAILURE() << "still running after 120 s";
    return -1;
}

std::vector<std::filesystem::path> Temporaries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".tessarim-") && name.ends_with(".tmp")) found.push_back(entry.path());
    }
    return found;
}

// What a kill leaves counts as stale once it is older than the sweep's bound.
void MakeOld(const std::filesystem::path& path) {
    const timespec old{::time(nullptr) - 2 * kStaleTemporarySeconds, 0};
    const timespec times[2] = {old, old};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A temporary of our naming from a process that has ended, as a kill leaves it.
std::filesystem::path LeftByAGoneProcess(const std::filesystem::path& folder, int n) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    char leaf[64];
    std::snprintf(leaf, sizeof leaf, ".tessarim-%x-%x.tmp", static_cast<unsigned>(child), n);
    test::WriteFileBytes(folder / leaf, "half a save");
    return folder / leaf;
}

TEST(KilledSave, TheToolsNextSaveSweepsWhatAKillLeft) {
    test::TempDir dir;
    test::WriteFileBytes(dir / "board.txt", test::kTwoByTwo);
    const std::string target = (dir / "game.sum").string();
    const std::vector<std::string> import = {TESSARIM_CLI, "import", (dir / "board.txt").string(),
                                             "-o", target};
    ASSERT_EQ(Finish(Start(import)), 0);
    const std::string whole = test::ReadFileBytes(target);
    // Kills at moments spread over a run, until a few have caught a save between its
    // temporary and its rename (or the tries run out: the sweep is checked all the same).
    int tries = 0;
    for (; tries < 300 && Temporaries(dir.path()).size() < 3; ++tries) {
        const pid_t child = Start(import);
        std::this_thread::sleep_for(std::chrono::microseconds(200 + 37 * (tries % 100)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // A kill never leaves half a game: the target is the old file or the new one.
        ASSERT_EQ(test::ReadFileBytes(target), whole) << "try " << tries;
    }
    std::vector<std::filesystem::path> left = Temporaries(dir.path());
    std::printf("%zu temporary files left by %d kills\n", left.size(), tries);
    left.push_back(LeftByAGoneProcess(dir.path(), 1));
    for (const auto& path : left)
        MakeOld(path);

    ASSERT_EQ(Finish(Start(import)), 0);
    EXPECT_TRUE(Temporaries(dir.path()).empty());
    EXPECT_EQ(test::ReadFileBytes(target), whole);
}

#ifdef TESSARIM_EXE
// The game sweeps the folder of its kept game when it starts.
TEST(KilledSave, TheGamesStartSweepsTheKeptGamesFolder) {
    test::TempDir dir;
    const auto folder = dir / "data" / "tessarim" / "tessarim";
    std::filesystem::create_directories(folder);
    const auto stale = LeftByAGoneProcess(folder, 1);
    MakeOld(stale);
    const auto fresh = LeftByAGoneProcess(folder, 2);  // may be a save in flight: kept
    const pid_t game = Start(
        {TESSARIM_EXE}, {"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=" + (dir / "data").string(),
                         "XDG_CONFIG_HOME=" + (dir / "config").string()});
    // Waits for the sweep, at most two minutes, then ends the game.
    for (int waited = 0; waited < 1200 && std::filesystem::exists(stale); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh));
}
#endif

}  // namespace
}  // namespace tessarim
