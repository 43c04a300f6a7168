// Runs tessarim-cli as a real process through the shell, with its output and error streams
// apart.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/fixtures.h"

namespace tessarim::test {

struct CliResult {
    int status = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

inline std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// `prefix` goes before the tool's name (variables such as XDG_DATA_HOME=...), `args` after
// it; both as the shell reads them. A run that hangs is stopped after two minutes.
inline CliResult RunCli(const std::string& tool, const std::string& prefix,
                        const std::string& args) {
    TempDir dir;
    const auto err = dir / "stderr.txt";
    const std::string command = "timeout -k 5 120 env " + prefix + " " + ShellQuote(tool) + " " +
                                args + " </dev/null 2>" + ShellQuote(err.string());
    CliResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = ReadFileBytes(err);
    return run;
}

}  // namespace tessarim::test
