#include "cli_hint.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "model/status_text.h"
#include "solver/hint.h"
#include "translations/language.h"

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
    "  --lang LANG  the reason in Japanese (ja) or English (en); without it, the locale's\n"
    "               language: Japanese under ja and the C locale, English otherwise\n"
    "\n"
    "Exit status:\n";

// The hint as the tool prints it: the line of numbers and the rule, then the reason.
void PrintHint(const Hint& hint, std::ostream& out) {
    out << hint.x << " " << hint.y << " " << hint.digit << " " << HintRuleName(hint.rule) << "\n"
        << hint.text << "\n";
}

// The locale's languages for messages, most preferred first, as POSIX reads them: LANGUAGE
// (a list, which the C locale ignores), then the first of LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> LocaleLanguages() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    std::vector<std::string> languages;
    const bool plain =
        locale.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX";
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr && !plain) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (colon != 0) languages.emplace_back(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    languages.push_back(locale.empty() ? "C" : locale);
    return languages;
}

// Why there is no hint, in the hint's language: the status line's words, and in English the
// words of the game's English status line.
std::string_view NoAnswerWords(Status status, HintLanguage language) {
    if (language == HintLanguage::English) {
        return status == Status::Contradiction ? "Not a valid puzzle" : "No answer found";
    }
    return StatusWords(status);
}

HintLanguage LanguageOf(const Arguments& args) {
    LanguageChoice choice = LanguageChoice::Automatic;
    if (const auto lang = args.value("--lang")) {
        if (*lang == "ja") {
            choice = LanguageChoice::Japanese;
        } else if (*lang == "en") {
            choice = LanguageChoice::English;
        } else {
            throw UsageError{"--lang takes ja or en, not '" + std::string(*lang) + "'"};
        }
    }
    return ChooseLanguage(choice, LocaleLanguages()) == Language::English ? HintLanguage::English
                                                                          : HintLanguage::Japanese;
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
    const HintLanguage language = LanguageOf(args);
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
            std::cout << "complete\n";
            return kExitComplete;
        case HintOutcome::NoAnswer:
            std::cout << NoAnswerWords(hint.solverStatus, language) << "\n";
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
