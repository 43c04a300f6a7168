/*
 * Turns the arguments after the word "book" into a request, makes the puzzles in this process and
 * has a separate program draw them. ParseRequest refuses bad arguments by throwing UsageError, so
 * MakeBook sees only a checked request. MakeBook goes from cheap checks to costly work: the
 * drawing program, the place of the output, the puzzles, and last the drawing, for which the
 * puzzles travel as text through a pipe to the child's standard input. While they are made, a
 * progress thread watches two atomics, a count and a finished flag. The child writes the PDF, and
 * how it ends decides the command's result.
 */
#include "cli_book.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli_common.h"
#include "generator/book_puzzles.h"
#include "generator/by_stars.h"
#include "generator/daily.h"
#include "generator/generator.h"
#include "model/file_io.h"

// POSIX leaves this declaration to the program. Draw hands it to posix_spawn so that the child
// gets the tool's own environment.
extern char** environ;

namespace tessarim::cli {
namespace {

// Ends with the heading "Exit status:" because RunBook prints the table of statuses right behind
// it. The limits are written out by hand, so a change to a constant such as kMostBookPuzzles needs
// a change here too.
constexpr std::string_view kBookHelp =
    "usage: tessarim-cli book --count N [--stars K] [--seed S | --daily-from YYYY-MM-DD]\n"
    "                         [--size WxH] [--per-page 1|2|4] [--page a4|letter]\n"
    "                         [--no-solutions] [--jobs J] -o BOOK.pdf\n"
    "\n"
    "Makes N puzzles (1..500) and prints them as a book: two to a page (or 1 or 4), each\n"
    "labelled with its number, its seed or day and its stars, then the solutions, smaller\n"
    "and twelve to a page, in the same order; every page is numbered. Puzzle i (0..N-1) is\n"
    "exactly 'new --seed S+i [--stars K]', or with --daily-from the puzzle of the day\n"
    "DATE + i days ('new --daily'). Without either, S comes from the clock and is printed.\n"
    "With --size every puzzle has a field of W x H white cells, 2 to 31 each way, as\n"
    "'new --size WxH' makes it (the default is the classic 9x9); a board larger than 9x9\n"
    "takes fewer puzzles, and fewer solutions, to a page where that many would print with\n"
    "cells under 5 mm.\n"
    "The puzzles are made J at once (default: the hardware's threads, at most 8); the book\n"
    "is the same, byte for byte, for every J. Progress goes to standard error.\n"
    "\n"
    "The pages are drawn with the game's printed page by tessarim-book, a program of the\n"
    "game's package (tessarim), which must be installed.\n"
    "\n"
    "Exit status:\n";

// `source` decides which puzzles are made; perPage, paper and solutions only travel on to the
// drawing program. `out` stays empty only in a request for help, and MakeBook dereferences it
// without asking.
struct BookRequest {
    BookSource source;
    bool seedFromClock = false;
    int perPage = 2;
    std::string paper = "a4";
    bool solutions = true;
    int jobs = DefaultGeneratorThreads();
    std::optional<std::filesystem::path> out;
    bool help = false;
};

BookRequest ParseRequest(std::vector<std::string_view> args) {
    BookRequest request;
    // The one switch without a value, which the options' parsing does not know.
    const auto switches = std::remove(args.begin(), args.end(), "--no-solutions");
    // std::remove moves the kept arguments forward and returns their new end, so an unchanged end
    // means the switch was absent. For `--count 5 --no-solutions -o b.pdf` it returns begin + 4,
    // solutions become false and one leftover slot is erased. The comparison must come before the
    // erase, which invalidates the iterator.
    request.solutions = switches == args.end();
    args.erase(switches, args.end());
    const Arguments options(args, {"--count", "--stars", "--seed", "--daily-from", "--per-page",
                                   "--page", "--jobs", "--size", "-o"});
    request.help = options.help();
    // Leaves before the required options are asked for, so `book --help` works without --count or
    // -o.
    if (request.help) return request;
    options.ExpectPositional(0, "no arguments besides the options");
    const auto count = options.value("--count");
    if (!count) throw UsageError{"book needs --count N"};
    request.source.count = ParseNumber<int>(*count, "--count", 1, kMostBookPuzzles);
    if (const auto stars = options.value("--stars")) {
        request.source.stars = ParseNumber<int>(*stars, "--stars", kFewestStars, kMostStars);
    }
    // The book has no --shape, so nullopt turns off SizeOption's check against one.
    const FieldSize size = SizeOption(options, std::nullopt);
    ExpectMakeable(size);
    request.source.width = size.width;
    request.source.height = size.height;
    if (const auto perPage = options.value("--per-page")) {
        if (*perPage != "1" && *perPage != "2" && *perPage != "4") {
            throw UsageError{"--per-page takes 1, 2 or 4, not '" + std::string(*perPage) + "'"};
        }
        request.perPage = (*perPage)[0] - '0';
    }
    if (const auto paper = options.value("--page")) {
        if (*paper != "a4" && *paper != "letter") {
            throw UsageError{"--page takes a4 or letter, not '" + std::string(*paper) + "'"};
        }
        request.paper = std::string(*paper);
    }
    if (const auto jobs = options.value("--jobs")) {
        request.jobs = ParseNumber<int>(*jobs, "--jobs", 1, 256);
    }
    const auto out = options.output();
    if (!out) throw UsageError{"book needs -o BOOK.pdf"};
    request.out = std::filesystem::path(std::string(*out));
    const auto seed = options.value("--seed");
    const auto firstDay = options.value("--daily-from");
    if (seed && firstDay) throw UsageError{"--seed and --daily-from do not go together"};
    if (firstDay) {
        std::string reason;
        request.source.firstDate = ParseDate(*firstDay, &reason);
        if (!request.source.firstDate) throw UsageError{reason};
    } else if (seed) {
        request.source.firstSeed = ParseNumber<std::uint32_t>(*seed, "--seed", 0, 4294967295u);
    } else {
        request.source.firstSeed = static_cast<std::uint32_t>(std::time(nullptr));
        request.seedFromClock = true;
    }
    // Comes last because it judges the source as a whole, once the count, the stars, the size and
    // the first seed or day are in place.
    if (const Result checked = CheckBookSource(request.source); !checked) {
        throw UsageError{checked.message};
    }
    return request;
}

// stat follows symbolic links, so a link to a program counts. The regular-file test is needed
// because a folder one may enter passes access with X_OK as well.
bool IsProgram(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The drawing program: beside the tool in the build, in ../lib/tessarim from an installed
// tool (/usr/games/tessarim-cli and /usr/lib/tessarim/tessarim-book). Never searched for on
// the PATH.
std::optional<std::filesystem::path> FindBookProgram(std::string& looked) {
    std::error_code error;
    // Linux's link to the running executable, so the search starts from the real file even when
    // the tool was started through a link.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        looked = "the tool's own folder cannot be found";
        return std::nullopt;
    }
    const std::filesystem::path folder = self.parent_path();
    // For a tool in /usr/games the second place is /usr/games/../lib/tessarim/tessarim-book, which
    // lexically_normal shortens to /usr/lib/tessarim/tessarim-book as text alone, without asking
    // the disk.
    const std::filesystem::path places[] = {
        folder / "tessarim-book",
        (folder / ".." / "lib" / "tessarim" / "tessarim-book").lexically_normal()};
    for (const std::filesystem::path& place : places) {
        if (IsProgram(place)) return place;
    }
    looked = "neither " + places[0].string() + " nor " + places[1].string() + " exists";
    return std::nullopt;
}

// While the puzzles are made: a bar on a terminal, otherwise a count now and then.
void ShowProgress(const std::atomic<int>& done, int count, std::atomic<bool>& finished) {
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    // Differs from any real count, so the first pass draws an empty bar on a terminal; without a
    // terminal a count of 0 is passed over.
    int shown = -1;
    for (;;) {
        // The flag is read before the count. MakeBook sets it after the puzzles are made, so the
        // pass that sees it also reads the final count and shows it before leaving; in the other
        // order the last puzzles could go unshown.
        const bool last = finished.load();
        const int now = done.load();
        if (now != shown) {
            shown = now;
            if (terminal) {
                constexpr int kWidth = 30;
                // Integer division rounds down: 7 of 20 puzzles fill 7 * 30 / 20 = 10 places and
                // leave 20 dots. ParseRequest keeps count at 1 or more, so the division is
                // defined.
                const int filled = now * kWidth / count;
                std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
                          << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "] "
                          << now << " / " << count << " puzzles" << std::flush;
            } else if (now > 0) {
                std::cerr << "puzzles: " << now << " / " << count << "\n" << std::flush;
            }
        }
        if (last) break;
        // Also bounds how long MakeBook's join may wait once the flag is set: about 200 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // The bar was redrawn on one line with \r and never ended, so the next message would otherwise
    // run on from it.
    if (terminal) std::cerr << "\n";
}

// Whatever keeps the text from arriving, the program's own status tells.
void WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        // A pipe may take only part of the text, so each call goes on where the last one stopped,
        // and a call broken off by a signal is repeated.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // Draw ignores SIGPIPE during the write, so a reader that has gone shows up here as an
        // error, and the rest of the text is dropped.
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

// Runs the drawing program with the puzzles on its standard input; its messages go straight
// to the tool's standard error.
int Draw(const std::filesystem::path& program, const BookRequest& request,
         const std::string& puzzles) {
    std::vector<std::string> words = {program.string(),
                                      "--per-page",
                                      std::to_string(request.perPage),
                                      "--page",
                                      request.paper,
                                      "-o",
                                      request.out->string()};
    if (!request.solutions) words.push_back("--no-solutions");
    // These pointers go into the strings of `words`, which must not grow from here on: a push_back
    // could move the strings and leave argv dangling.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipe[2];
    // Close-on-exec keeps the original ends out of the child. If it inherited the writing end, it
    // would never meet the end of its own standard input.
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return Fail(kExitNotSaved,
                    std::string("cannot start the drawing: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copy that dup2 makes on descriptor 0 does not carry the close-on-exec flag, so it stays
    // open in the program.
    posix_spawn_file_actions_adddup2(&files, pipe[0], STDIN_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    // After the spawn the parent also closes its reading end. If it stayed open, writing to a
    // child that has ended would block on a full pipe instead of failing.
    posix_spawn_file_actions_destroy(&files);
    ::close(pipe[0]);
    // posix_spawn returns the error number itself, which is why strerror gets `spawned` and not
    // errno.
    if (spawned != 0) {
        ::close(pipe[1]);
        return Fail(kExitNotSaved,
                    "cannot run " + program.string() + ": " + std::strerror(spawned));
    }
    // A program that stops early closes the pipe: its status says why, not a signal here.
    struct sigaction ignore {};
    // The signal is ignored only after the spawn, because an ignored signal stays ignored across
    // exec and the child would inherit that. The former action is put back once the text is
    // written.
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    // Closing the writing end afterwards tells the child that the puzzles are complete. It must
    // happen before waitpid, or the child would wait for more input while the tool waits for the
    // child.
    WriteAll(pipe[1], puzzles);
    ::close(pipe[1]);
    ::sigaction(SIGPIPE, &previous, nullptr);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return Fail(kExitNotSaved, "lost the drawing program");
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
    if (WIFSIGNALED(status)) {
        return Fail(kExitNotSaved, program.string() + " was stopped by signal " +
                                       std::to_string(WTERMSIG(status)));
    }
    // The child's own status, such as 4 or 64, is not passed on: any failure to draw means the
    // book was not saved.
    return kExitNotSaved;  // the program has said why
}

int MakeBook(const BookRequest& request) {
    std::string looked;
    const std::optional<std::filesystem::path> program = FindBookProgram(looked);
    if (!program) {
        return Fail(kExitUnavailable,
                    "book draws its pages with the game's program tessarim-book, and the game's "
                    "package (tessarim) is not installed: " +
                        looked);
    }
    // A folder that is not there is found before the puzzles are made, not after.
    std::filesystem::path folder = request.out->parent_path();
    // A bare name such as book.pdf has an empty parent path, which stands for the current folder.
    if (folder.empty()) folder = ".";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return Fail(kExitNotSaved, "cannot write " + request.out->string() + ": the folder " +
                                       folder.string() + " does not exist");
    }
    if (std::filesystem::is_directory(*request.out, error)) {
        return Fail(kExitNotSaved, "cannot write " + request.out->string() + ": it is a folder");
    }
    // Anything else the save would refuse (a FIFO, a read-only file or folder, a loop of
    // links or one it will not follow, a name too long) is refused now too.
    if (const Result writable = CheckReplacingWrite(*request.out); !writable) {
        return Fail(kExitNotSaved,
                    NamesPath(writable.message, request.out->string())
                        ? writable.message
                        : "cannot write " + request.out->string() + ": " + writable.message);
    }
    // Printed and flushed before the making starts, so the seed is known even if the generator
    // gives up.
    if (request.seedFromClock)
        std::cout << "seed: " << request.source.firstSeed << "\n" << std::flush;

    std::atomic<int> done{0};
    std::atomic<bool> finished{false};
    std::optional<std::thread> progress;
    try {
        progress.emplace(ShowProgress, std::cref(done), request.source.count, std::ref(finished));
    } catch (const std::system_error&) {
        // No thread for it: the book is made all the same, without a progress display.
    }
    const std::vector<BookPuzzle> puzzles = MakeBookPuzzles(request.source, request.jobs, &done);
    // Must be set before the join, since the progress thread leaves its loop only on this flag.
    // The join must come before any return, as the thread holds references to this function's
    // locals.
    finished = true;
    if (progress) progress->join();
    // One puzzle that was not made ends the whole command before the drawing program is started,
    // so no book with a gap is drawn.
    for (const BookPuzzle& puzzle : puzzles) {
        if (!puzzle.made) {
            return Fail(kExitGaveUp, "the generator gave up on puzzle " +
                                         std::to_string(puzzle.number) + " (seed " +
                                         std::to_string(puzzle.seed) + "); try other seeds");
        }
    }
    return Draw(*program, request, FormatBookPuzzles(puzzles));
}

}  // namespace

int RunBook(const std::vector<std::string_view>& args) {
    const BookRequest request = ParseRequest(args);
    if (request.help) {
        std::cout << kBookHelp
                  << ExitStatusTable(
                         {kExitDone, kExitGaveUp, kExitNotSaved, kExitUsage, kExitUnavailable});
        return kExitDone;
    }
    return MakeBook(request);
}

}  // namespace tessarim::cli
