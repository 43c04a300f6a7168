// tessarim-cli: the game's core on the command line. Makes, solves, shows and imports
// puzzles, and measures the generator.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_book.h"
#include "cli_common.h"
#include "cli_daily.h"
#include "cli_hint.h"
#include "cli_input.h"
#include "cli_records.h"
#include "cli_stats.h"
#include "generator/by_stars.h"
#include "generator/generator.h"
#include "generator/layout.h"
#include "model/board_text.h"
#include "model/puzzle_file.h"
#include "model/shapes.h"
#include "model/status_text.h"
#include "solver/rating.h"
#include "solver/solver.h"

namespace tessarim::cli {
namespace {

// Printed by Run with the full exit status table directly after it, which is why the text stops at
// a heading.
constexpr std::string_view kUsage =
    "usage: tessarim-cli COMMAND [OPTIONS]\n"
    "       tessarim-cli --version\n"
    "\n"
    "Commands:\n"
    "  new [--seed N] [--shape T | --stars K] [-o FILE]\n"
    "                                         make a puzzle and print it\n"
    "  new --daily [YYYY-MM-DD] [--stars K] [-o FILE]\n"
    "                                         the puzzle of the day\n"
    "  solve FILE [-o OUT] [--lang ja|en]     solve a puzzle file as \"see the answer\" does\n"
    "  show FILE [--lang ja|en]               print a puzzle file's board and game state\n"
    "  hint FILE [-o OUT] [--lang ja|en] [--json]\n"
    "                                         the next step of a game, with its reason\n"
    "  import TEXT -o FILE                    turn a board in text form into a puzzle file\n"
    "  stats [--count N] [--seed S] [--shape T | --stars K] [--jobs J] [--threads P]\n"
    "                                         measure the generator over many seeds\n"
    "  records [--csv]                        the game's record per star level, or its journal\n"
    "  book --count N [--stars K] [--seed S | --daily-from DATE] [--size WxH] -o BOOK.pdf\n"
    "                                         a puzzle book to print, with solutions\n"
    "\n"
    "A FILE or TEXT of '-' is read from standard input (./- names a file '-'); the file after\n"
    "-o is always a file. import and the window's paste read what new, solve and show print,\n"
    "the lines they print around the board included.\n"
    "\n"
    "Run 'tessarim-cli COMMAND --help' for the details of a command.\n"
    "\n"
    "Exit status, the same for every command:\n";

constexpr std::string_view kNewHelp =
    "usage: tessarim-cli new [--seed N] [--shape T | --stars K] [--size WxH] [-o FILE]\n"
    "       tessarim-cli new --daily [YYYY-MM-DD] [--stars K] [--size WxH] [-o FILE]\n"
    "\n"
    "Makes a puzzle as the game's new-puzzle button does in Auto mode and prints it in the\n"
    "board's text form, followed by its difficulty. The same seed gives the same puzzle on\n"
    "every machine; without --seed the seed comes from the clock and is printed.\n"
    "\n"
    "  --seed N    seed of the random source, 0..4294967295\n"
    "  --shape T   use board shape T (0..14) instead of drawing one\n"
    "  --stars K   make puzzles in a row until one has K stars (1..5); the seed and K\n"
    "              name that puzzle\n"
    "  --size WxH  a field of W by H white cells, 2..31 each way (default 9x9, the\n"
    "              classic); another size takes a layout drawn from the seed\n"
    "  --daily     the puzzle of the day, as the game makes it: the seed is the date as\n"
    "              the number YYYYMMDD (2026-12-19 is the seed 20261219), with --stars K\n"
    "              through the same star-level generation; without a date today's, in\n"
    "              the local time zone, and the date is printed\n"
    "  -o FILE     also save the puzzle as a puzzle file, ready to play\n"
    "\n"
    "Exit status:\n";

constexpr std::string_view kSolveHelp =
    "usage: tessarim-cli solve FILE [-o OUT] [--lang ja|en]\n"
    "\n"
    "Loads a puzzle file (standard input for '-'), solves it from its sums as the game's\n"
    "\"see the answer\" button does, and prints the outcome, the number of trial searches and\n"
    "the board.\n"
    "\n"
    "  -o OUT       save the game with the answer shown\n"
    "  --lang LANG  the outcome in Japanese (ja) or English (en), as the status line words\n"
    "               it; without it, the locale's language: Japanese under ja and the C\n"
    "               locale, English otherwise\n"
    "\n"
    "Exit status:\n";

constexpr std::string_view kShowHelp =
    "usage: tessarim-cli show FILE [--lang ja|en]\n"
    "\n"
    "Prints the board of a puzzle file (standard input for '-') in text form, then the state\n"
    "of the game the file holds, one line each: the phase (set-up, playing, answer shown or\n"
    "solved), the mode (Auto or Manual), the sounds (on or off), whether a puzzle was made or\n"
    "loaded (puzzle: ready, or none), the digit or sum chosen in the palette, the message the\n"
    "status line shows next (or none), the number of empty cells, and the puzzle's\n"
    "difficulty as the game rates a loaded puzzle: the stars and trial searches of a solve\n"
    "from its clues, or 'none' when the solver cannot finish it.\n"
    "\n"
    "  --lang LANG  the message in Japanese (ja) or English (en); without it, the locale's\n"
    "               language: Japanese under ja and the C locale, English otherwise\n"
    "\n"
    "Exit status:\n";

// The doubled backslashes are C++ escapes; the help shows a single one, as in 23\16 for down sum
// 23 and across sum 16.
constexpr std::string_view kImportHelp =
    "usage: tessarim-cli import TEXT -o FILE\n"
    "\n"
    "Reads a board in text form from the file TEXT (or standard input for '-') and saves it\n"
    "as a puzzle file in the Manual set-up, ready to play or to solve. The text form has ten\n"
    "lines for rows 0..9, each with ten tokens for columns 0..9:\n"
    "  #      a black cell without sums\n"
    "  D\\A    a black cell with down sum D and across sum A (either may be left out: \\16, 23\\)\n"
    "  .      an empty white cell\n"
    "  1..9   a white cell holding that digit\n"
    "Row 0 and column 0 are the clue row and column and must be black, and a sum is one the\n"
    "game's palette offers, 3 to 45. The lines new, solve and show print around a board\n"
    "(seed:, trials:, the outcome of a solve, difficulty:, the header values) are skipped,\n"
    "so their output imports as it is. TEXT must be a regular file, a pipe or standard\n"
    "input, and at most 64 KB long.\n"
    "\n"
    "Exit status:\n";

constexpr std::string_view kStatsHelp =
    "usage: tessarim-cli stats [--count N] [--seed S] [--shape T | --stars K] [--jobs J]\n"
    "                          [--threads P]\n"
    "\n"
    "Makes N puzzles (default 100) from the seeds S, S+1, ... (default 1), J at once\n"
    "(default 1), each generation with P threads (default: the hardware's, at most 8; the\n"
    "puzzles are the same for every P and J), and prints, overall and per shape, the time\n"
    "per puzzle (median, 90th and 99th percentile, maximum), give-ups, the distribution of\n"
    "stars and of trial searches, and the solves per puzzle. With --stars K each seed makes\n"
    "puzzles until one has K stars: the times are per delivered puzzle, and the puzzles made\n"
    "per delivery are shown too.\n"
    "\n"
    "Exit status:\n";

// A command's help, ending with the statuses it returns.
int PrintHelp(std::string_view text, std::initializer_list<int> statuses) {
    // The table is limited to the statuses passed in, so when a command gains a new exit status,
    // its list at the PrintHelp call has to grow with it.
    std::cout << text << ExitStatusTable(statuses);
    return kExitDone;
}

// No value means the option was absent and the choice is left to the generator. A given shape must
// lie in 0 to kShapeCount - 1, or ParseNumber refuses it.
std::optional<int> ShapeOption(const Arguments& args) {
    if (const auto shape = args.value("--shape")) {
        return ParseNumber<int>(*shape, "--shape", 0, kShapeCount - 1);
    }
    return std::nullopt;
}

std::optional<int> StarsOption(const Arguments& args, std::optional<int> shape) {
    const auto stars = args.value("--stars");
    if (!stars) return std::nullopt;
    // Reached only when --stars was given, so --shape alone passes. The caller must parse the
    // shape first and hand it in.
    if (shape) throw UsageError{"--stars and --shape do not go together"};
    return ParseNumber<int>(*stars, "--stars", kFewestStars, kMostStars);
}

// Makes one puzzle, prints it and saves it if -o was given. The seed comes from the daily date,
// from --seed or from the clock, in that order. The size, the seed, and the shape or star count
// together determine the puzzle.
int New(const Arguments& args, const DailyOption& daily) {
    if (args.help())
        return PrintHelp(kNewHelp, {kExitDone, kExitGaveUp, kExitNotSaved, kExitUsage});
    args.ExpectPositional(0, "no arguments besides the options");
    // Every argument is checked before a seed is drawn and announced.
    const std::optional<int> shape = ShapeOption(args);
    const std::optional<int> stars = StarsOption(args, shape);
    const FieldSize size = SizeOption(args, shape);
    // Refuses an impossible size before any seed is chosen, so no "seed:" line appears for a
    // puzzle that cannot be made.
    ExpectMakeable(size);
    const auto out = args.output();
    std::uint32_t seed = 0;
    if (daily.date) {
        // The date already supplies the seed, so a second source would contradict it. A fixed
        // shape is refused too, while --stars stays allowed.
        if (args.value("--seed") || shape) throw UsageError{"--daily takes no --seed or --shape"};
        seed = DailySeed(*daily.date);
        // The date is printed only when it was not typed, since the user could not otherwise tell
        // which day was taken.
        if (daily.today) std::cout << "date: " << FormatDate(*daily.date) << "\n";
    } else if (const auto text = args.value("--seed")) {
        seed = ParseNumber<std::uint32_t>(*text, "--seed", 0, 4294967295u);
    } else {
        // The clock counts whole seconds, so two runs within the same second get the same seed.
        // Printing it lets the user make the puzzle again with --seed.
        seed = static_cast<std::uint32_t>(std::time(nullptr));
        std::cout << "seed: " << seed << "\n";
    }
    GameState state;
    // ResetGame seeds the state and ClearBoard then sets the field to the chosen size; both must
    // come before generation, which works on this state.
    ResetGame(state, seed);
    ClearBoard(state.board, size.width, size.height);
    const SteadyClock clock;
    if (stars) {
        GeneratePuzzleWithStars(state, clock, *stars);
    } else {
        GeneratePuzzle(state, clock, shape);
    }
    // Returns before anything is printed or saved, so an existing file at -o is left alone when
    // the generator gives up.
    if (state.StatusCode == Status::TryAgain) {
        return Fail(kExitGaveUp, "the generator gave up; try another seed");
    }
    // As after the new-puzzle button: a puzzle exists, no message is pending.
    state.StatusCode = Status::None;
    state.PuzzleReady = Readiness::Ready;
    // The star count takes the board size as well as the trials, because the same number of trials
    // is rated according to the size.
    std::cout << FormatBoard(state.board)
              << "difficulty: " << StarsText(StarCount(state.TrialCount, size.width, size.height))
              << " trials: " << state.TrialCount << "\n";
    // The save comes last, so the board is already sent to standard output even if writing the
    // file fails. Without -o there is no file to write.
    return SaveTo(out, state);
}

// Loads a puzzle, solves it, prints the result and maps the solver's outcome to the exit status.
// The options are read before the file, so a usage error is reported without touching the input.
int Solve(const Arguments& args) {
    if (args.help())
        return PrintHelp(kSolveHelp, {kExitDone, kExitMalformed, kExitStuck, kExitUnreadable,
                                      kExitNotSaved, kExitUsage});
    args.ExpectPositional(1, "one puzzle file");
    const auto out = args.output();
    const Language language = ToolLanguage(args);
    GameState state;
    Readiness storedReady{};
    if (const int loaded = LoadFrom(args.positional()[0], state, storedReady); loaded != 0) {
        return loaded;
    }
    SolvePuzzle(state);
    // Marks the game as one whose answer was seen, whatever the solver's outcome, so a saved copy
    // opens in that phase.
    state.GamePhase = Phase::AnswerShown;
    // Copied once after the solve, so the printed words and the exit status come from the same
    // outcome.
    const Status outcome = state.StatusCode;
    std::cout << OutcomeWords(outcome, language) << "\n"
              << "trials: " << state.TrialCount << "\n"
              << FormatBoard(state.board);
    // A failed save takes priority over the solver's outcome in the exit status. The game is saved
    // even when the solve ended in a contradiction or got stuck.
    if (const int saved = SaveTo(out, state); saved != 0) return saved;
    switch (outcome) {
        case Status::Solved:
            return kExitDone;
        case Status::Contradiction:
            return kExitMalformed;
        // Any outcome other than solved or contradictory counts as stuck, including statuses that
        // might be added later.
        default:
            return kExitStuck;
    }
}

// The switch has no default, so a compiler can warn when a new phase lacks words. A value outside
// the enumeration leaves the switch and reads as "set-up".
std::string_view PhaseWords(Phase phase) {
    switch (phase) {
        case Phase::Setup:
            return "set-up";
        case Phase::Playing:
            return "playing";
        case Phase::AnswerShown:
            return "answer shown";
        case Phase::Solved:
            return "solved";
    }
    return "set-up";
}

// Prints the board first and then one "name: value" line per field. The board comes in the form
// import reads, and import skips the lines around it.
int Show(const Arguments& args) {
    if (args.help()) return PrintHelp(kShowHelp, {kExitDone, kExitUnreadable, kExitUsage});
    args.ExpectPositional(1, "one puzzle file");
    GameState state;
    // A load always makes the puzzle ready; show what the file itself says, from the one read
    // (a pipe cannot be read twice).
    Readiness storedReady{};
    if (const int loaded = LoadFrom(args.positional()[0], state, storedReady); loaded != 0) {
        return loaded;
    }
    // Taken from the state as loaded, ahead of the solve that RatePuzzle performs for the
    // difficulty further down.
    const std::string_view message = OutcomeWords(state.StatusCode, ToolLanguage(args));
    std::cout << FormatBoard(state.board) << "phase: " << PhaseWords(state.GamePhase) << "\n"
              << "mode: " << (state.SetupMode == Setup::Manual ? "Manual" : "Auto") << "\n"
              << "sounds: " << (state.SoundMuted != 0 ? "off" : "on") << "\n"
              << "puzzle: " << (storedReady == Readiness::Ready ? "ready" : "none") << "\n"
              << "palette: " << state.SelectedValue << "\n"
              << "message: " << (message.empty() ? "none" : message) << "\n"
              << "empty cells: " << state.EmptyCount << "\n";
    // The difficulty is worked out by a new solve from the clues, not read from the file. kUnrated
    // must be tested first, since it is a marker and not a number of trials to turn into stars.
    if (const std::int16_t trials = RatePuzzle(state); trials == kUnrated) {
        std::cout << "difficulty: none (the solver cannot finish it)\n";
    } else {
        std::cout << "difficulty: " << DifficultyStars(trials) << " trials: " << trials << "\n";
    }
    return kExitDone;
}

// Turns a board's text into a puzzle file. Only the board comes from the text; the rest of the
// state is what ResetGame gives, apart from the mode and the readiness set below.
int Import(const Arguments& args) {
    if (args.help())
        return PrintHelp(kImportHelp, {kExitDone, kExitUnreadable, kExitNotSaved, kExitUsage});
    args.ExpectPositional(1, "one text file, or '-' for standard input");
    const auto out = args.output();
    // The file is this command's only result, so a missing -o is refused before the input is read.
    if (!out) throw UsageError{"import needs -o FILE"};
    GameState state;
    ResetGame(state, 0);
    // A text that does not parse ends here, so no file is written from a partly filled board.
    if (const Result parsed = LoadBoardSource(args.positional()[0], state.board); !parsed) {
        return Fail(kExitUnreadable, parsed.message);
    }
    // Manual set-up lets the imported board be edited further, and marking it ready lets it be
    // played or solved at once.
    state.SetupMode = Setup::Manual;
    state.PuzzleReady = Readiness::Ready;
    return SaveTo(out, state);
}

// Collects the options and passes them to RunStats. Values not given keep the defaults of
// StatsOptions, except the threads, which are replaced below.
int Stats(const Arguments& args) {
    if (args.help()) return PrintHelp(kStatsHelp, {kExitDone, kExitUsage});
    args.ExpectPositional(0, "no arguments besides the options");
    StatsOptions options;
    if (const auto n = args.value("--count"))
        options.count = ParseNumber<int>(*n, "--count", 1, 1000000);
    if (const auto s = args.value("--seed")) {
        options.firstSeed = ParseNumber<std::uint32_t>(*s, "--seed", 0, 4294967295u);
    }
    if (const auto j = args.value("--jobs")) options.jobs = ParseNumber<int>(*j, "--jobs", 1, 256);
    // Replaces the struct's default of 1 with a number suited to the machine; --threads then
    // overrides it. Jobs and threads multiply: 4 jobs with 8 threads each can keep 32 threads
    // busy.
    options.threads = DefaultGeneratorThreads();
    if (const auto t = args.value("--threads"))
        options.threads = ParseNumber<int>(*t, "--threads", 1, 64);
    // The shape is parsed first because both the star option and the size option are checked
    // against it.
    options.shape = ShapeOption(args);
    options.stars = StarsOption(args, options.shape);
    const FieldSize size = SizeOption(args, options.shape);
    // The classic size is exempt from the layout test. Without this check an impossible size would
    // be tried again for each seed.
    if (!size.classic() && !LayoutPossible(size.width, size.height))
        throw UsageError{"no puzzle of that size: see 'tessarim-cli new --help'"};
    options.width = size.width;
    options.height = size.height;
    // Progress is shown only when standard error is a terminal, so a log file is not filled with
    // carriage returns and half-finished counts.
    options.progress = ::isatty(STDERR_FILENO) != 0;
    RunStats(options, std::cout, std::cerr);
    return kExitDone;
}

// Picks the command from the first word and gives it the remaining words. Usage errors are thrown
// as UsageError and turned into an exit status in main; other failures come back as return values.
int Run(std::vector<std::string_view> args) {
    // No command is an error, so the usage goes to standard error with the usage status. When
    // asked for by --help, the same text goes to standard output with success.
    if (args.empty()) return std::cerr << kUsage << ExitStatusTable(), kExitUsage;
    const std::string_view command = args.front();
    // The command stays valid after the erase, because it is a view of the characters in argv and
    // not of the vector's element.
    args.erase(args.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        return std::cout << kUsage << ExitStatusTable(), kExitDone;
    }
    if (command == "--version" || command == "-v") {
        return std::cout << "tessarim-cli " << TESSARIM_VERSION << "\n", kExitDone;
    }
    if (command == "new") {
        // The daily option is handled before Arguments is built, since its date may be left out.
        // That is why --daily is not in the list of options on the line that calls New.
        const DailyOption daily = TakeDailyOption(args);
        if (!daily.error.empty()) throw UsageError{daily.error};
        return New(Arguments(args, {"--seed", "--shape", "--stars", "--size", "-o"}), daily);
    }
    if (command == "solve") return Solve(Arguments(args, {"-o", "--lang"}));
    if (command == "show") return Show(Arguments(args, {"--lang"}));
    // hint, records and book receive the raw words and parse them themselves.
    if (command == "hint") return RunHint(args);
    if (command == "records") return RunRecords(args);
    if (command == "book") return RunBook(args);
    if (command == "import") return Import(Arguments(args, {"-o"}));
    if (command == "stats") {
        return Stats(Arguments(
            args, {"--count", "--seed", "--shape", "--stars", "--size", "--jobs", "--threads"}));
    }
    throw UsageError{"unknown command '" + std::string(command) + "'"};
}

}  // namespace
}  // namespace tessarim::cli

namespace tessarim::cli {
namespace {

// A closed standard stream would let the first file opened take its number, and the output
// meant for the terminal would land in it. /dev/null opened for reading takes the place
// instead, so that writing to it fails and is reported.
void HoldClosedStandardStreams() {
    // Goes upward because open returns the lowest free number. If 1 and 2 are both closed, the
    // first open fills 1 itself, and the next one then gets 2.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // F_GETFD only asks for the descriptor's flags and changes nothing; EBADF is the answer
        // for a number that is not open.
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int opened = ::open("/dev/null", O_RDONLY);
            // Usually the new descriptor already has the wanted number and must stay open. Only if
            // it landed elsewhere is it copied into place and the extra one closed.
            if (opened >= 0 && opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
    }
}

// Output that did not arrive is a failure: a full disk or a closed pipe must not pass for
// success.
int CheckOutput(int status) {
    // Cleared first so that the message below names a reason only if flushing set one, not an
    // errno left over from earlier work.
    errno = 0;
    std::cout.flush();
    // The stream state also reveals writes that failed earlier, and flushing brings out errors
    // that buffering had delayed, such as a full disk. Both the C++ and the C layer are asked,
    // because cout normally writes through stdout.
    const bool lost = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (!lost) return status;
    std::cerr << "tessarim-cli: the output could not be written"
              << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) << "\n";
    // Replaces the command's own status, even a failure, since the caller cannot rely on output
    // that is incomplete.
    return kExitOutputLost;
}

}  // namespace
}  // namespace tessarim::cli

int main(int argc, char** argv) {
    // Has to run before any command opens a file, or that file could take the number of a closed
    // standard stream.
    tessarim::cli::HoldClosedStandardStreams();
    // Skips the program name. The views point into argv, which lasts as long as the program, so
    // commands may keep them without copying.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    int status = 0;
    try {
        status = tessarim::cli::Run(std::move(args));
    } catch (const tessarim::cli::UsageError& error) {
        std::cerr << "tessarim-cli: " << error.message << "\n"
                  << "Run 'tessarim-cli --help' for usage.\n";
        // The usage status still goes through CheckOutput below, so output lost before the error
        // was thrown, such as a printed line, is noticed as well.
        status = tessarim::cli::kExitUsage;
    }
    return tessarim::cli::CheckOutput(status);
}
