#include "cli_hint.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli_input.h"
#include "hint/hint.h"
#include "model/puzzle_file.h"
#include "model/status_text.h"
#include "play/kept_game.h"
#include "play/play_notes.h"
#include "translations/language.h"

namespace tessarim::cli {
namespace {

constexpr std::string_view kHintHelp =
    "usage: tessarim-cli hint FILE [-o OUT] [--lang ja|en] [--json]\n"
    "\n"
    "Loads a puzzle file (standard input for '-') in set-up or in play (the digits on its\n"
    "board are the player's, and notes kept after it, as -o and the game's kept game write\n"
    "them, are the player's notes) and prints the hint the game gives: first a line\n"
    "'C R D RULE' (column and row of the cell, the digit it must hold, or 0 when the digit\n"
    "there is wrong or the hint only rules digits out, and the rule), then the reason. The\n"
    "rules: wrong-digit, wrong-note, single-combination, required-digit, pair, sum-bounds,\n"
    "last-candidate, forced-digit, naked-triple, hidden-pair, hidden-triple,\n"
    "crossing-combinations, region-sum, chain, trial.\n"
    "\n"
    "  -o OUT       save the game with the hint followed: its digit entered (which takes\n"
    "               that digit out of the notes along its two runs), or the cell's notes\n"
    "               set to the digits it shows less those the hint rules out (cleared for\n"
    "               wrong-note); nothing changes for wrong-digit. The notes follow the\n"
    "               puzzle as 'notes=' lines, as in the game's kept game; a game without\n"
    "               notes is a plain puzzle file. The rest of the file stays as it was\n"
    "  --lang LANG  the reason in Japanese (ja) or English (en); without it, the locale's\n"
    "               language: Japanese under ja and the C locale, English otherwise\n"
    "  --json       print the hint as one JSON object instead (see the manual page)\n"
    "\n"
    "Exit status:\n";

// A kept game's aids are at most this long; the puzzle comes first.
constexpr std::size_t kAidsLimit = 16 * 1024;

// The hint as the tool prints it: the line of numbers and the rule, then the reason.
void PrintHint(const Hint& hint, std::ostream& out) {
    out << hint.x << " " << hint.y << " " << hint.digit << " " << HintRuleName(hint.rule) << "\n"
        << hint.text << "\n";
}

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 15];
        } else {
            quoted += c;  // UTF-8 passes as it is
        }
    }
    return quoted + "\"";
}

std::string JsonDigits(DigitSet digits) {
    std::string list = "[";
    for (int d = 1; d <= 9; ++d) {
        if (!Contains(digits, d)) continue;
        if (list.size() > 1) list += ", ";
        list += static_cast<char>('0' + d);
    }
    return list + "]";
}

// {"x,y": [digits], ...}
std::string JsonCells(const std::vector<HintCellDigits>& cells) {
    std::string object = "{";
    for (const HintCellDigits& cell : cells) {
        if (object.size() > 1) object += ", ";
        object += JsonString(std::to_string(cell.cell.x) + "," + std::to_string(cell.cell.y)) +
                  ": " + JsonDigits(cell.digits);
    }
    return object + "}";
}

// The hint as one JSON object, as the manual page lays it out.
void PrintHintJson(const Hint& hint, std::ostream& out) {
    out << "{\"outcome\": \"hint\", \"rule\": " << JsonString(HintRuleName(hint.rule))
        << ", \"cell\": [" << hint.x << ", " << hint.y
        << "], \"digit\": " << (hint.digit != 0 ? std::to_string(hint.digit) : std::string("null"))
        << ", \"removes\": " << JsonDigits(hint.removed) << ", \"steps\": [";
    for (std::size_t s = 0; s < hint.steps.size(); ++s) {
        const Hint::Step& step = hint.steps[s];
        out << (s > 0 ? ", " : "") << "{\"uses\": " << JsonCells(step.uses)
            << ", \"rules_out\": " << JsonCells(step.rulesOut)
            << ", \"text\": " << JsonString(step.text) << "}";
    }
    out << "], \"text\": " << JsonString(hint.text) << "}\n";
}

// The game of a puzzle file and the notes kept after it: a plain puzzle file has none.
int LoadWithNotes(std::string_view source, GameState& state, Readiness& storedReady, KeptAids& aids,
                  Notes& notes) {
    ResetGame(state, 0);
    ReadBytes read;
    if (Result result = ReadSource(source, kPuzzleFileSize + kAidsLimit, read); !result)
        return Fail(kExitUnreadable, result.message);
    const std::string name = source == "-" ? std::string("standard input") : std::string(source);
    const std::string_view bytes = read.bytes;
    if (Result decoded = DecodePuzzleFile(bytes.substr(0, kPuzzleFileReadSize), state, storedReady);
        !decoded) {
        return Fail(kExitUnreadable, name + ": " + decoded.message);
    }
    if (bytes.size() > kPuzzleFileSize) {
        GameState scratch;
        if (DecodeKeptGame(bytes, scratch, aids)) notes = NotesFromText(aids["notes"], state.board);
    }
    return 0;
}

// What following the hint does to the notes, as the window does it.
void FollowInNotes(const Hint& hint, const Board& board, Notes& notes) {
    if (hint.rule == HintRule::WrongNote) {
        notes.Set(hint.x, hint.y, 0);
    } else if (hint.placesDigit()) {
        RemoveAlongRuns(board, notes, hint.x, hint.y, hint.digit);
        notes.Set(hint.x, hint.y, 0);
    } else {
        NoteMasks masks = notes.masks();
        if (FollowHintNotes(masks, hint)) {
            notes.Set(hint.x, hint.y,
                      masks[static_cast<std::size_t>(Board::Index(hint.x, hint.y))]);
        }
    }
}

int SaveWithNotes(std::string_view out, const GameState& state, KeptAids aids, const Notes& notes) {
    aids.erase("notes");
    if (!notes.Empty()) aids["notes"] = NotesText(notes);
    const Result saved = aids.empty()
                             ? WritePuzzleFile(state, std::string(out))
                             : WriteFileReplacing(std::string(out), EncodeKeptGame(state, aids));
    if (!saved) return Fail(kExitNotSaved, saved.message);
    return 0;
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

int RunHint(std::vector<std::string_view> words) {
    const auto json = std::find(words.begin(), words.end(), "--json");
    const bool asJson = json != words.end();
    if (asJson) words.erase(json);
    const Arguments args(words, {"-o", "--lang"});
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
    KeptAids aids;
    Notes notes;
    if (const int loaded = LoadWithNotes(args.positional()[0], state, storedReady, aids, notes);
        loaded != 0) {
        return loaded;
    }
    const Hint hint = FindHint(state, &notes.masks(), language);
    switch (hint.outcome) {
        case HintOutcome::Complete:
            std::cout << (asJson ? "{\"outcome\": \"complete\"}\n" : "complete\n");
            return kExitComplete;
        case HintOutcome::NoAnswer:
            if (asJson) {
                std::cout << "{\"outcome\": \"no-answer\", \"status\": "
                          << JsonString(StatusWords(hint.solverStatus)) << "}\n";
            } else {
                std::cout << StatusWords(hint.solverStatus) << "\n";
            }
            return hint.solverStatus == Status::Contradiction ? kExitMalformed : kExitStuck;
        case HintOutcome::Hint:
            break;
    }
    if (asJson) {
        PrintHintJson(hint, std::cout);
    } else {
        PrintHint(hint, std::cout);
    }
    if (!out) return kExitDone;
    // A load marks the puzzle ready; the saved copy keeps what the file itself said.
    state.PuzzleReady = storedReady;
    FollowInNotes(hint, state.board, notes);
    EnterHintDigit(state, hint);
    if (const int saved = SaveWithNotes(*out, state, aids, notes); saved != 0) return saved;
    return kExitDone;
}

}  // namespace tessarim::cli
