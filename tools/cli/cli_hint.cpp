#include "cli_hint.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "model/puzzle_file.h"
#include "model/status_text.h"
#include "solver/hint.h"

namespace tessarim::cli {
namespace {

constexpr std::string_view kHintHelp =
    "usage: tessarim-cli hint FILE [-o OUT]\n"
    "\n"
    "Loads a puzzle file in set-up or in play (the digits on its board are the player's) and\n"
    "prints the hint the game gives: first a line 'C R D RULE' (column and row of the cell,\n"
    "the digit it must hold, or 0 when the digit there is wrong, and the rule), then the\n"
    "reason in Japanese. The rules: wrong-digit, single-combination, required-digit, pair,\n"
    "sum-bounds, last-candidate, trial.\n"
    "\n"
    "  -o OUT   save the game with the hint's digit entered (nothing is entered for\n"
    "           wrong-digit); the rest of the file stays as it was\n"
    "\n"
    "Exit status: 0 a hint, 5 the board is complete and right, 1 the puzzle is not\n"
    "well-formed and 2 the solver cannot finish it (no answer to hint towards), 4 the file\n"
    "cannot be read, 6 OUT was not saved, 64 bad arguments.\n";

constexpr int kExitHint = 0;
constexpr int kExitContradiction = 1;
constexpr int kExitStuck = 2;
constexpr int kExitUnreadable = 4;
constexpr int kExitComplete = 5;
constexpr int kExitNotSaved = 6;
constexpr int kExitUsage = 64;

int Fail(int status, const std::string& message) {
    std::cerr << "tessarim-cli: " << message << "\n";
    if (status == kExitUsage) std::cerr << "Run 'tessarim-cli hint --help' for usage.\n";
    return status;
}

std::string_view Trimmed(std::string_view text) {
    while (text.ends_with("\u3000"))
        text.remove_suffix(3);
    return text;
}

// A load marks the puzzle ready; the saved copy keeps what the file itself said.
std::optional<Readiness> ReadinessInFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[4] = {};
    if (!in.read(header, sizeof header)) return std::nullopt;
    return static_cast<Readiness>(static_cast<unsigned char>(header[3]));
}

}  // namespace

int RunHint(const std::vector<std::string_view>& args) {
    std::optional<std::string> path;
    std::optional<std::string> out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") return std::cout << kHintHelp, 0;
        if (args[i] == "-o") {
            if (i + 1 >= args.size()) return Fail(kExitUsage, "-o needs a value");
            out = std::string(args[++i]);
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return Fail(kExitUsage, "unknown option '" + std::string(args[i]) + "'");
        } else if (path) {
            return Fail(kExitUsage, "expected one puzzle file");
        } else {
            path = std::string(args[i]);
        }
    }
    if (!path) return Fail(kExitUsage, "expected one puzzle file");

    GameState state;
    ResetGame(state, 0);
    if (const Result loaded = ReadPuzzleFile(state, *path); !loaded) {
        return Fail(kExitUnreadable, *path + ": " + loaded.message);
    }
    const Hint hint = FindHint(state);
    switch (hint.outcome) {
        case HintOutcome::Complete:
            std::cout << "complete\n";
            return kExitComplete;
        case HintOutcome::NoAnswer:
            std::cout << Trimmed(StatusText(hint.solverStatus)) << "\n";
            return hint.solverStatus == Status::Contradiction ? kExitContradiction : kExitStuck;
        case HintOutcome::Hint:
            break;
    }
    std::cout << hint.x << " " << hint.y << " " << hint.digit << " " << HintRuleName(hint.rule)
              << "\n"
              << hint.text << "\n";
    if (!out) return kExitHint;
    if (const auto readiness = ReadinessInFile(*path)) state.PuzzleReady = *readiness;
    EnterHintDigit(state, hint);
    if (const Result saved = WritePuzzleFile(state, *out); !saved) {
        return Fail(kExitNotSaved, saved.message);
    }
    return kExitHint;
}

}  // namespace tessarim::cli
