/*
 * Turns a command's words into checked values and gives the commands one way to report failure.
 * Arguments sorts the words once into named values, positional ones and the help flag; functions
 * such as SizeOption and ToolLanguage then read their option from it. Bad arguments leave by a
 * thrown UsageError, while loading and saving print through Fail and return an exit status.
 * Arguments keeps views, not copies, so the text behind them must outlive it.
 */
#include "cli_common.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "cli_input.h"
#include "generator/layout.h"
#include "model/puzzle_file.h"
#include "model/status_text.h"

namespace tessarim::cli {
namespace {

struct ExitMeaning {
    int status;
    std::string_view meaning;
};

// The one source of the wording for both forms of ExitStatusTable, and its order is the order of
// the full table. A status without an entry here is printed as "?".
constexpr ExitMeaning kExitMeanings[] = {
    {kExitDone, "done"},
    {kExitMalformed, "the puzzle is not well-formed"},
    {kExitStuck, "the solver cannot finish the puzzle"},
    {kExitGaveUp, "the generator gave up"},
    {kExitUnreadable, "a file or text cannot be read or parsed"},
    {kExitNotSaved, "the -o file was not saved"},
    {kExitComplete, "the board is complete and right (no hint to give)"},
    {kExitUsage, "bad arguments"},
    {kExitUnavailable, "the game's package, which draws the pages of a book, is not installed"},
    {kExitOutputLost, "the output could not be written (a full disk, a closed pipe)"},
};

std::string_view Meaning(int status) {
    for (const ExitMeaning& entry : kExitMeanings) {
        if (entry.status == status) return entry.meaning;
    }
    return "?";
}

// The locale's languages for messages, most preferred first, as POSIX reads them: LANGUAGE
// (a list, which the C locale ignores), then the first of LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> LocaleLanguages() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, so with LC_ALL="" and LANG=ja_JP.UTF-8
        // the locale is ja_JP.UTF-8.
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    std::vector<std::string> languages;
    // Also true for names such as C.UTF-8, by the "C." prefix. In a plain locale the LANGUAGE list
    // is not read at all.
    const bool plain =
        locale.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX";
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr && !plain) {
        std::string_view rest = list;
        while (!rest.empty()) {
            // "de::ja" gives "de", then an empty entry that is skipped, then "ja". For the last
            // entry find returns npos, and substr takes all that is left. The break is needed
            // there, as npos + 1 wraps to 0 and the loop would never end.
            const std::size_t colon = rest.find(':');
            if (colon != 0) languages.emplace_back(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    // The locale itself comes after the LANGUAGE entries, as the last resort, so the list is never
    // empty.
    languages.push_back(locale.empty() ? "C" : locale);
    return languages;
}

}  // namespace

Language ToolLanguage(const Arguments& args) {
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
    return ChooseLanguage(choice, LocaleLanguages());
}

std::string_view OutcomeWords(Status outcome, Language language) {
    return language == Language::English ? StatusWordsInEnglish(outcome) : StatusWords(outcome);
}

std::string ExitStatusTable(std::initializer_list<int> statuses) {
    std::string table;
    for (const int status : statuses) {
        std::string number = std::to_string(status);
        // Pads to four characters, "3" and "64" alike, so that the meanings line up in a column.
        number.resize(4, ' ');
        table += "  " + number + std::string(Meaning(status)) + "\n";
    }
    return table;
}

std::string ExitStatusTable() {
    std::string table;
    for (const ExitMeaning& entry : kExitMeanings)
        table += ExitStatusTable({entry.status});
    return table;
}

int Fail(int status, const std::string& message) {
    std::cerr << "tessarim-cli: " << message << "\n";
    return status;
}

Arguments::Arguments(const std::vector<std::string_view>& args,
                     std::vector<std::string_view> valueOptions)
    : valueOptions_(std::move(valueOptions)) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool takesValue =
            std::find(valueOptions_.begin(), valueOptions_.end(), arg) != valueOptions_.end();
        // Only a word in option position counts as help. In `-o --help` the second word has
        // already been taken as the value of -o.
        if (arg == "--help" || arg == "-h") {
            help_ = true;
        } else if (takesValue) {
            if (i + 1 >= args.size()) throw UsageError{std::string(arg) + " needs a value"};
            // The next word is taken whatever it looks like: `--seed -5` stores "-5" and leaves
            // the refusal to the number's parsing. A repeated option overwrites the earlier value,
            // so the last one wins.
            values_[std::string(arg)] = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"unknown option '" + std::string(arg) + "'"};
        } else {
            // A lone "-" ends up here too, because the test for options asks for more than one
            // character.
            positional_.push_back(arg);
        }
    }
}

std::optional<std::string_view> Arguments::value(std::string_view option) const {
    // The map's std::less<> lets find compare a string_view directly, without building a
    // std::string.
    const auto found = values_.find(option);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string_view> Arguments::output() const {
    const auto out = value("-o");
    if (out && out->empty()) throw UsageError{"-o takes a file name, not an empty one"};
    // An empty optional does not equal "-", so a missing -o passes and is returned as nothing.
    if (out == "-") {
        throw UsageError{
            "-o takes a file name: standard output carries the printed text (./- names a file "
            "'-')"};
    }
    return out;
}

void Arguments::ExpectPositional(std::size_t count, std::string_view what) const {
    if (positional_.size() != count) throw UsageError{"expected " + std::string(what)};
}

int LoadFrom(std::string_view source, GameState& state, Readiness& storedReady) {
    ResetGame(state, 0);
    if (const Result loaded = LoadPuzzleSource(source, state, storedReady); !loaded) {
        return Fail(kExitUnreadable, loaded.message);
    }
    return 0;
}

int SaveTo(std::optional<std::string_view> out, const GameState& state) {
    // Without -o there is nothing to save, which counts as success.
    if (!out) return 0;
    if (const Result saved = WritePuzzleFile(state, std::string(*out)); !saved) {
        return Fail(kExitNotSaved, saved.message);
    }
    return 0;
}

FieldSize SizeOption(const Arguments& args, std::optional<int> shape) {
    const auto text = args.value("--size");
    // The default FieldSize is the classic 9x9, which also goes with any --shape.
    if (!text) return {};
    const std::string_view value = *text;
    const std::size_t x = value.find('x');
    // Built before the checks because both the missing 'x' and a bad number throw this same
    // message.
    const UsageError wrong{"--size takes WIDTHxHEIGHT, each from " + std::to_string(kMinField) +
                           " to " + std::to_string(kMaxField) +
                           " white cells (the classic board is 9x9), not '" + std::string(value) +
                           "'"};
    if (x == std::string_view::npos) throw wrong;
    const auto number = [&](std::string_view part) {
        int n = 0;
        // from_chars stops at the first character that is no digit, so `end` must reach the end of
        // the part: "9x9x9" splits into "9" and "9x9", and the second is refused. The test of the
        // first character refuses "09", which would otherwise read as 9. The test for an empty
        // part comes first, as front() needs a character.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() ||
            n < kMinField || n > kMaxField || part.front() == '0') {
            throw wrong;
        }
        return n;
    };
    const FieldSize size{number(value.substr(0, x)), number(value.substr(x + 1))};
    if (shape && !size.classic()) throw UsageError{"--shape picks one of the 9x9 board's shapes"};
    return size;
}

void ExpectMakeable(FieldSize size) {
    // The classic size passes without asking LayoutPossible.
    if (!size.classic() && !LayoutPossible(size.width, size.height)) {
        throw UsageError{"no puzzle of " + std::to_string(size.width) + "x" +
                         std::to_string(size.height) +
                         ": a field two or three cells across cannot break a run of more than 9 "
                         "cells without cutting the board in two"};
    }
}

}  // namespace tessarim::cli
