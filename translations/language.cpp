/*
 * Turns the player's choice and the desktop's locale tags into a language, and converts choices to
 * and from their settings text. A fixed choice returns at once. Otherwise each tag passes through
 * LanguageOf in list order, and the first one it recognises wins.
 */
#include "translations/language.h"

#include <cctype>
#include <optional>

namespace tessarim {
namespace {

// Without the cast, a non-ASCII byte could reach std::tolower as a negative value, which is
// undefined.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// What one entry says: nothing for a language the game does not speak.
std::optional<Language> LanguageOf(std::string_view tag) {
    // A POSIX name carries its encoding and modifier after the language: ja_JP.UTF-8@mod.
    tag = tag.substr(0, tag.find_first_of(".@"));
    const std::string lower = Lower(tag);
    if (lower == "c" || lower == "posix") return Language::Japanese;
    // "en-Latn-US" gives "en"; with no separator, substr keeps the whole text. The whole subtag
    // must match, so "eng" is not English.
    const std::string primary = lower.substr(0, lower.find_first_of("-_"));
    if (primary == "ja") return Language::Japanese;
    if (primary == "en") return Language::English;
    return std::nullopt;
}

}  // namespace

Language ChooseLanguage(LanguageChoice choice, const std::vector<std::string>& uiLanguages) {
    switch (choice) {
        case LanguageChoice::Japanese:
            return Language::Japanese;
        case LanguageChoice::English:
            return Language::English;
        case LanguageChoice::Automatic:
            break;
    }
    if (uiLanguages.empty()) return Language::Japanese;
    for (const std::string& tag : uiLanguages) {
        // Unrecognised tags are passed over: "de-DE", "ja-JP" gives Japanese.
        if (const auto language = LanguageOf(tag)) return *language;
    }
    return Language::English;
}

std::string_view LanguageCode(Language language) {
    return language == Language::English ? "en" : "ja";
}

std::string_view LanguageChoiceKey(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::Japanese:
            return "ja";
        case LanguageChoice::English:
            return "en";
        case LanguageChoice::Automatic:
            break;
    }
    return "auto";
}

// Compares against LanguageChoiceKey's own output, so the spellings stay in one place. The match
// is exact: "JA" reads as Automatic.
LanguageChoice LanguageChoiceFromKey(std::string_view key) {
    for (const LanguageChoice choice : {LanguageChoice::Japanese, LanguageChoice::English}) {
        if (key == LanguageChoiceKey(choice)) return choice;
    }
    return LanguageChoice::Automatic;
}

}  // namespace tessarim
