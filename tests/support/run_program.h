// Runs a program of the build as a real process, from an argument list (no shell), with its
// standard output and standard error caught apart. A run that hangs is stopped after two
// minutes (status 124), a bound far above what a sanitizer build takes on a busy machine.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/fixtures.h"

extern char** environ;

namespace tessarim::test {

struct ProgramRun {
    int status = -1;  // the exit status, or -1 when it did not exit
    std::string out;
    std::string err;
};

inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             char** environment = environ) {
    const TempDir dir;
    const std::string out = (dir / "stdout").string();
    const std::string err = (dir / "stderr").string();
    std::vector<std::string> words = {"timeout", "-k", "5", "120", program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ProgramRun run;
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "timeout", &files, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return run;
    int raw = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(pid, &raw, 0);
    } while (waited < 0 && errno == EINTR);
    run.status = waited == pid && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFileBytes(out);
    run.err = ReadFileBytes(err);
    return run;
}

}  // namespace tessarim::test
