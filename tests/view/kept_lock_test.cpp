// The kept game's lock through real views that share one data folder: two windows closing in
// either order, and locks that are no small regular file or cannot be made.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLockFile>
#include <QSettings>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "model/puzzle_file.h"
#include "play/command_ids.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "view/preferences.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

// One window of the game: its own state, dialogs and view, on the shared data folder.
struct Window {
    Window(QSettings& settings, const std::filesystem::path& data)
        : recent(settings), preferences(settings, QString::fromStdString(data.string())) {
        ResetGame(state, 3);
        ViewServices services{&beeper, &files, &printing, &recent, nullptr, &preferences};
        view = std::make_unique<CTessarimView>(state, clock, LoadSpriteSheet(), services);
    }
    // A game in play whose first cell holds `digit`, kept as every change of phase keeps it.
    void Play(int digit) {
        state.board = BoardFromText(kTwoByTwo);
        state.PuzzleReady = Readiness::Ready;
        state.GamePhase = Phase::Playing;
        state.board.at(1, 1).value() = static_cast<std::int8_t>(20 + digit);
        view->KeepGame();
    }
    // What the main window does on closing: keep the game, then go.
    void Close() {
        view->KeepGame();
        view.reset();
    }

    GameState state;
    StillClock clock;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    RecentFiles recent;
    Preferences preferences;
    std::unique_ptr<CTessarimView> view;
};

class KeptLock : public ::testing::Test {
  protected:
    KeptLock()
        : settings(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat) {}

    std::unique_ptr<Window> Open(const std::filesystem::path& data) {
        return std::make_unique<Window>(settings, data);
    }
    // The first cell's digit of the kept game, 0 when there is none to read.
    int KeptDigit() {
        GameState kept;
        if (!ReadPuzzleFile(kept, dir / "data" / "last-game.sum")) return 0;
        return kept.board.at(1, 1).value() - 20;
    }

    TempDir dir;
    QSettings settings;
};

// The second window says once that its game is not kept, and keeps to that: after the first
// has closed, too, until the player chooses to keep it there, which replaces the other game.
TEST_F(KeptLock, TwoWindowsClosingInEitherOrderKeepTheFirstOnesGame) {
    for (const bool firstClosesFirst : {true, false}) {
        SCOPED_TRACE(firstClosesFirst ? "the first closes first" : "the second closes first");
        std::filesystem::remove_all(dir / "data");
        auto first = Open(dir / "data");
        auto second = Open(dir / "data");
        first->Play(1);
        second->Play(2);
        EXPECT_EQ(KeptDigit(), 1);
        QAction* keepHere = second->view->CommandAction(ID_KEEP_HERE);
        EXPECT_TRUE(keepHere->isVisible());
        EXPECT_FALSE(first->view->CommandAction(ID_KEEP_HERE)->isVisible());
        if (firstClosesFirst) {
            first->Play(3);
            first->Close();
            second->Play(4);  // the lock is free now, but this window said it would not keep
            EXPECT_EQ(KeptDigit(), 3);
            Command(*second->view, ID_KEEP_HERE);
            EXPECT_EQ(KeptDigit(), 4);
            EXPECT_FALSE(keepHere->isVisible());
            second->Play(5);
            second->Close();
            EXPECT_EQ(KeptDigit(), 5);
        } else {
            // Chosen while the first still keeps: said why again, nothing replaced.
            Command(*second->view, ID_KEEP_HERE);
            EXPECT_EQ(second->files.keptElsewhere, 2);
            second->Close();
            EXPECT_EQ(KeptDigit(), 1);
            first->Play(3);
            first->Close();
            EXPECT_EQ(KeptDigit(), 3);
        }
        EXPECT_EQ(first->files.keptElsewhere, 0);
        EXPECT_GE(second ? second->files.keptElsewhere : 1, 1);
    }
}

// Anything at the lock's place but a small regular file (or nothing) is left alone, at once:
// the window plays on without keeping and says so once, with why. A FIFO would hold the
// window for good: a helper opens its other end after a minute, so that a window that does
// wait fails the test rather than hangs it.
TEST_F(KeptLock, ALockThatIsNoSmallRegularFileIsLeftAloneAtOnce) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& lock);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& lock) { ::mkfifo(lock.c_str(), 0600); }},
        {"a large file",
         [](const std::filesystem::path& lock) {
             const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT, 0600);
             EXPECT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
             ::close(fd);
         }},
        {"a folder",
         [](const std::filesystem::path& lock) { std::filesystem::create_directory(lock); }},
        {"a link", [](const std::filesystem::path& lock) {
             std::filesystem::create_symlink(lock.parent_path() / "elsewhere", lock);
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        const auto lock = dir / "data" / "last-game.sum.lock";
        c.make(lock);
        // Old enough for QLockFile to think it stale and read it, as a lock left behind is.
        const timespec old{::time(nullptr) - 3600, 0};
        const timespec times[2] = {old, old};
        ::utimensat(AT_FDCWD, lock.c_str(), times, AT_SYMLINK_NOFOLLOW);
        const auto before = std::filesystem::symlink_status(lock).type();

        std::atomic<bool> done{false}, rescued{false};
        std::thread rescue([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!done && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Still at it: an open of the FIFO waits for its other end. Both ends, again and
            // again, let whatever it does next go too.
            while (!done) {
                rescued = true;
                const int fd = ::open(lock.c_str(), O_RDWR | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        auto window = Open(dir / "data");
        window->Play(1);
        window->Play(2);
        window->Close();
        done = true;
        rescue.join();
        EXPECT_FALSE(rescued) << "the window waited on the lock";
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "last-game.sum"));
        EXPECT_EQ(std::filesystem::symlink_status(lock).type(), before);
        ASSERT_EQ(window->files.unusableLocks.size(), 1u);
        EXPECT_TRUE(window->files.unusableLocks[0].contains(
            QString::fromStdString(lock.string()) +
            QStringLiteral(" は小さな普通のファイルではない")))
            << window->files.unusableLocks[0].toStdString();
        EXPECT_EQ(window->files.keptElsewhere, 0);
    }
}

// A lock that cannot be made is not another window's: the message says what happened.
TEST_F(KeptLock, ALockThatCannotBeMadeSaysWhy) {
    test::WriteFileBytes(dir / "file", "a file where the data folder's parent should be");
    const auto data = dir / "file" / "data";
    auto window = Open(data);
    window->Play(1);
    window->Close();
    EXPECT_EQ(window->files.keptElsewhere, 0);
    ASSERT_EQ(window->files.unusableLocks.size(), 1u);
    const QString reason = window->files.unusableLocks[0];
    EXPECT_TRUE(reason.contains(QStringLiteral("を作れません"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
        << reason.toStdString();

    // A folder this user may not write to; root may write anywhere.
    if (::geteuid() != 0) {
        std::filesystem::create_directories(dir / "closed");
        ::chmod((dir / "closed").c_str(), 0555);
        auto closed = Open(dir / "closed");
        closed->Play(1);
        ASSERT_EQ(closed->files.unusableLocks.size(), 1u);
        EXPECT_EQ(closed->files.keptElsewhere, 0);
        EXPECT_TRUE(closed->files.unusableLocks[0].contains(QStringLiteral("read-only")))
            << closed->files.unusableLocks[0].toStdString();
    }
}

}  // namespace
}  // namespace tessarim
