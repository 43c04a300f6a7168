// Which language the game speaks: Japanese, its own, or English. Standard C++ only, so that
// the window and the command-line tool decide it the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessarim {

enum class Language { Japanese, English };

// The player's choice, kept in the settings: follow the desktop (自動), or one language.
enum class LanguageChoice { Automatic, Japanese, English };

// The language to speak. A choice of one language is that language; Automatic follows the
// desktop's preferred languages, most preferred first, as QLocale::uiLanguages gives them
// ("ja-JP", "en-Latn-US", "C") or as POSIX names them ("ja_JP.UTF-8"): the first that is
// Japanese, English or the C/POSIX locale decides (C speaks Japanese, the game's own texts);
// a list with none of them, German alone for instance, gets English; an empty list is the
// C locale.
Language ChooseLanguage(LanguageChoice choice, const std::vector<std::string>& uiLanguages);

// The two-letter code of a language, as translation files and help pages are named:
// "ja" or "en".
std::string_view LanguageCode(Language language);

// The choice as the settings keep it ("auto", "ja", "en"), and back; any other text (a
// hand-edited file, a later version's choice) reads as Automatic.
std::string_view LanguageChoiceKey(LanguageChoice choice);
LanguageChoice LanguageChoiceFromKey(std::string_view key);

}  // namespace tessarim
