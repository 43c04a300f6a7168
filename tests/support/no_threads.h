// Runs code, or a program, where the system makes no new thread: a child process whose
// limit of processes (RLIMIT_NPROC, `ulimit -u`) its user has reached. Root is not held to
// the limit, so as root the child takes a uid of no other process first; anyone else is
// over any small limit already.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/fixtures.h"

namespace tessarim::test {

// The uid a root test runs its child as: of no process, and one per test process, so that
// tests side by side do not count each other's processes.
inline uid_t LoneUid() {
    return static_cast<uid_t>(40000 + ::getpid() % 20000);
}

// In the child: no thread (or process) beyond `extra` more from here on. False when it
// cannot be set up.
inline bool LimitThreads(rlim_t extra) {
    if (::geteuid() == 0) {
        const rlimit limit{1 + extra, 1 + extra};
        if (::setrlimit(RLIMIT_NPROC, &limit) != 0) return false;
        const uid_t uid = LoneUid();
        return ::setgroups(0, nullptr) == 0 && ::setgid(uid) == 0 && ::setuid(uid) == 0;
    }
    // This user's processes already number at least one: the limit is reached.
    const rlimit limit{1 + extra, 1 + extra};
    return ::setrlimit(RLIMIT_NPROC, &limit) == 0;
}

// Whether the limit can leave room for a few more processes: only as root, whose child is
// the one process of its uid; anyone else's count takes in every process of theirs, which
// come and go.
inline bool CanLeaveRoom() {
    return ::geteuid() == 0;
}

// Whether a thread can be made under the limit, as the child sees it: for a test to show
// that its set-up really holds.
inline bool ThreadsCanBeMade() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Runs `body` in a child under the limit; its return is the child's exit status. The
// result is the status, 128 + the signal when one ended it (an abort: 134), 125 when an
// exception left `body`, 120 when the limit could not be set, or -1 when the child could not
// be made.
inline int RunWithoutThreads(const std::function<int()>& body, rlim_t extra = 0) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (!LimitThreads(extra)) ::_exit(120);
        // Nothing may leave the child but its status: an exception that escaped would run
        // the rest of the parent's tests here.
        try {
            ::_exit(body());
        } catch (...) {
            ::_exit(125);
        }
    }
    int raw = 0;
    while (::waitpid(child, &raw, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

struct LimitedRun {
    int status = -1;  // as RunWithoutThreads gives it
    std::string out;
    std::string err;
};

// Runs `program` with `args` in `folder` under the limit, its output caught. The folder is
// made writable by anyone (as root the child is another user). A program still at work
// after two minutes is stopped (status 128 + SIGALRM).
inline LimitedRun RunProgramWithoutThreads(const std::string& program,
                                           const std::vector<std::string>& args,
                                           const std::filesystem::path& folder, rlim_t extra = 0,
                                           const std::vector<std::string>& companions = {}) {
    ::chmod(folder.c_str(), 0777);
    // As root the child runs as a uid of its own, which may not reach into the build tree (a
    // checkout in a private folder): it runs a copy of the program, and of the programs that
    // the program finds beside itself, from the test's own folder.
    const std::filesystem::path bin = folder / ".bin";
    std::filesystem::create_directory(bin);
    ::chmod(bin.c_str(), 0755);
    for (const std::string& file : companions) {
        std::filesystem::copy_file(file, bin / std::filesystem::path(file).filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const std::string copy = (bin / std::filesystem::path(program).filename()).string();
    std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
    for (const auto& entry : std::filesystem::directory_iterator(bin))
        ::chmod(entry.path().c_str(), 0755);
    const std::string out = (folder / ".stdout").string(), err = (folder / ".stderr").string();
    LimitedRun run;
    run.status = RunWithoutThreads(
        [&]() -> int {
            if (::chdir(folder.c_str()) != 0) return 121;
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (o < 0 || e < 0) return 122;
            ::dup2(o, STDOUT_FILENO);
            ::dup2(e, STDERR_FILENO);
            ::alarm(120);
            // The leak check at exit stops the world with a thread of its own, which the limit
            // refuses (a sanitizer build): it has nothing to say about a fallback.
            const char* sanitizer = std::getenv("ASAN_OPTIONS");
            const std::string options =
                std::string(sanitizer ? sanitizer : "") + (sanitizer ? ":" : "") + "detect_leaks=0";
            ::setenv("ASAN_OPTIONS", options.c_str(), 1);
            std::vector<std::string> words = {copy};
            words.insert(words.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& word : words)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            ::execv(copy.c_str(), argv.data());
            return 123;
        },
        extra);
    run.out = ReadFileBytes(out);
    run.err = ReadFileBytes(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    std::filesystem::remove_all(bin);
    return run;
}

}  // namespace tessarim::test
