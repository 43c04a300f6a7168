#include "cli_hint.h"

#include <iostream>
#include <string>

#include "model/status_text.h"
#include "solver/hint.h"

namespace tessarim::cli {
namespace {

constexpr std::string_view kHintHelp =
    "usage: tessarim-cli hint FILE [-o OUT] [--lang ja|en]\n"
    "\n"
    "Loads a puzzle file (standard input for '-') in set-up or in play (the digits on its\n"
    "board are the player's) and prints the hint the game gives: first a line 'C R D RULE'\n"
    "(column and row of the cell, the digit it must hold, or 0 when the digit there is wrong\n"
    "or the hint only rules digits out, and the rule), then the reason. The rules:\n"
    "wrong-digit, wrong-note, single-combination, required-digit, pair, sum-bounds,\n"
    "last-candidate, forced-digit, naked-triple, hidden-pair, hidden-triple,\n"
    "crossing-combinations, region-sum, chain, trial.\n"
    "\n"
    "  -o OUT       save the game with the hint's digit entered (nothing is entered for\n"
    "               wrong-digit); the rest of the file stays as it was. A hint that only\n"
    "               rules digits out cannot be saved, as the file holds no notes: OUT is\n"
    "               left alone and the status is 5\n"
    "  --lang LANG  the reason and the outcome in Japanese (ja) or English (en); without\n"
    "               it, the locale's language: Japanese under ja and the C locale, English\n"
    "               otherwise\n"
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
    const Language words = ToolLanguage(args);
    const HintLanguage language =
        words == Language::English ? HintLanguage::English : HintLanguage::Japanese;
    GameState state;
    Readiness storedReady{};
    if (const int loaded = LoadFrom(args.positional()[0], state, storedReady); loaded != 0) {
        return loaded;
    }
    if (!state.board.IsClassic()) {
        return Fail(kExitUsage, "hints read the 9x9 board only, and this one is " +
                                    std::to_string(state.board.width()) + "x" +
                                    std::to_string(state.board.height()) +
                                    "; 'solve' shows its answer");
    }
    const Hint hint = FindHint(state, nullptr, language);
    switch (hint.outcome) {
        case HintOutcome::Complete:
            std::cout
                << (words == Language::English
                        ? "The board is complete and every digit is right: there is no "
                          "hint to give.\n"
                        : "盤は全部埋まっていて、数字は全部正しいので、ヒントはありません。\n");
            return kExitComplete;
        case HintOutcome::NoAnswer:
            std::cout << OutcomeWords(hint.solverStatus, words) << "\n";
            return hint.solverStatus == Status::Contradiction ? kExitMalformed : kExitStuck;
        case HintOutcome::Hint:
            break;
    }
    PrintHint(hint, std::cout);
    if (out && !hint.placesDigit() && hint.removed != 0) {
        // Saving the board unchanged would look like progress, and the next hint on it would
        // be this one again.
        return Fail(kExitNotSaved, std::string(*out) +
                                       " not saved: the hint only rules digits out, and a "
                                       "puzzle file holds no notes");
    }
    // A load marks the puzzle ready; the saved copy keeps what the file itself said.
    state.PuzzleReady = storedReady;
    EnterHintDigit(state, hint);
    if (const int saved = SaveTo(out, state); saved != 0) return saved;
    return kExitDone;
}

}  // namespace tessarim::cli
