#include "cli_hint.h"

#include <iostream>
#include <string>

#include "model/status_text.h"
#include "solver/hint.h"

namespace tessarim::cli {
namespace {

constexpr std::string_view kHintHelp =
    "usage: tessarim-cli hint FILE [-o OUT]\n"
    "\n"
    "Loads a puzzle file (standard input for '-') in set-up or in play (the digits on its\n"
    "board are the player's) and prints the hint the game gives: first a line 'C R D RULE'\n"
    "(column and row of the cell, the digit it must hold, or 0 when the digit there is wrong,\n"
    "and the rule), then the reason in Japanese. The rules: wrong-digit, single-combination,\n"
    "required-digit, pair, sum-bounds, last-candidate, trial.\n"
    "\n"
    "  -o OUT   save the game with the hint's digit entered (nothing is entered for\n"
    "           wrong-digit); the rest of the file stays as it was\n"
    "\n"
    "Exit status:\n";

// The hint as the tool prints it: the line of numbers and the rule, then the reason.
void PrintHint(const Hint& hint, std::ostream& out) {
    out << hint.x << " " << hint.y << " " << hint.digit << " " << HintRuleName(hint.rule) << "\n"
        << hint.text << "\n";
}

}  // namespace

int RunHint(const Arguments& args) {
    if (args.help()) {
        std::cout << kHintHelp
                  << ExitStatusTable({kExitDone, kExitMalformed, kExitStuck, kExitUnreadable,
                                      kExitNotSaved, kExitComplete, kExitUsage});
        return kExitDone;
    }
    args.ExpectPositional(1, "one puzzle file");
    const auto out = args.output();
    GameState state;
    Readiness storedReady{};
    if (const int loaded = LoadFrom(args.positional()[0], state, storedReady); loaded != 0) {
        return loaded;
    }
    const Hint hint = FindHint(state);
    switch (hint.outcome) {
        case HintOutcome::Complete:
            std::cout << "complete\n";
            return kExitComplete;
        case HintOutcome::NoAnswer:
            std::cout << StatusWords(hint.solverStatus) << "\n";
            return hint.solverStatus == Status::Contradiction ? kExitMalformed : kExitStuck;
        case HintOutcome::Hint:
            break;
    }
    PrintHint(hint, std::cout);
    // A load marks the puzzle ready; the saved copy keeps what the file itself said.
    state.PuzzleReady = storedReady;
    EnterHintDigit(state, hint);
    if (const int saved = SaveTo(out, state); saved != 0) return saved;
    return kExitDone;
}

}  // namespace tessarim::cli
