// Runs tessarim-cli, or a shell line around it, as a real process.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tessarim::test {

struct ShellRun {
    int status = -1;  // the exit status; 124 when the run was stopped for hanging
    std::string out;  // standard output (and whatever the line sends there)
};

// A word quoted for the shell.
inline std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Runs `line` with sh in `folder`. A run that hangs is stopped after `seconds` (status 124):
// a bound far above what the line takes, even in a sanitizer build on a busy machine.
inline ShellRun RunShell(const std::string& line, const std::string& folder = ".",
                         int seconds = 120) {
    const std::string command = "cd " + Quoted(folder) + " && timeout -k 5 " +
                                std::to_string(seconds) + " sh -c " + Quoted(line);
    ShellRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.out.append(buffer, n);
    }
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// The tool's path, quoted for the shell.
inline std::string Tool() {
    return Quoted(TESSARIM_CLI);
}

}  // namespace tessarim::test
