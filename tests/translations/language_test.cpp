// The language rule: the kept choice first, else the desktop's languages in order.
#include "translations/language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarim {
namespace {

// Checks which language ChooseLanguage picks from a kept choice and a list of desktop languages,
// and that every choice survives being turned into a key and read back. Each row of kCases becomes
// a test of its own: the fixture hands the row to the one parameterised body, which compares the
// result with the row's expected language. The rows share no state, so their order does not
// matter.
struct Case {
    const char* what;
    LanguageChoice choice;
    // Most preferred first; an empty list is a valid input and must give Japanese.
    std::vector<std::string> uiLanguages;
    Language expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// a failing row is then shown by its name.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

constexpr auto kAuto = LanguageChoice::Automatic;
constexpr auto kJa = Language::Japanese;
constexpr auto kEn = Language::English;

class ChooseLanguageTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChooseLanguageTest, Picks) {
    const Case& c = GetParam();
    EXPECT_EQ(ChooseLanguage(c.choice, c.uiLanguages), c.expected);
}

// The lists are those QLocale::system().uiLanguages() gives under each environment.
const Case kCases[] = {
    {"LangC", kAuto, {"C"}, kJa},
    {"Posix", kAuto, {"POSIX"}, kJa},
    {"NoLanguageAtAll", kAuto, {}, kJa},
    {"JapaneseDesktop", kAuto, {"ja-JP", "ja-Jpan-JP", "ja"}, kJa},
    {"PosixJapaneseName", kAuto, {"ja_JP.eucJP@mod"}, kJa},
    {"UpperCaseTag", kAuto, {"JA-jp"}, kJa},
    {"EnglishDesktop", kAuto, {"en-US", "en-Latn-US", "en"}, kEn},
    {"GermanDesktop", kAuto, {"de-DE", "de-Latn-DE", "de"}, kEn},
    {"ChineseDesktop", kAuto, {"zh-TW", "zh-Hant-TW"}, kEn},
    // "jam" (Jamaican Creole) only begins with the letters of Japanese.
    {"NotJapaneseThoughItBeginsSo", kAuto, {"jam"}, kEn},
    // LANGUAGE=de:ja: German is not offered, the next language the player reads is.
    {"GermanThenJapanese", kAuto, {"de", "de-Latn-DE", "de-DE", "ja", "ja-Jpan-JP"}, kJa},
    {"EnglishBeforeJapanese", kAuto, {"en", "en-Latn-US", "ja", "ja-Jpan-JP"}, kEn},
    {"KeptJapaneseOnAnEnglishDesktop", LanguageChoice::Japanese, {"en-US", "en"}, kJa},
    {"KeptEnglishUnderC", LanguageChoice::English, {"C"}, kEn},
    {"KeptEnglishOnAJapaneseDesktop", LanguageChoice::English, {"ja-JP", "ja"}, kEn},
};

// Each row's name becomes part of a test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, ChooseLanguageTest, ::testing::ValuesIn(kCases),
                         [](const auto& entry) { return std::string(entry.param.what); });

TEST(LanguageChoiceKey, EveryChoiceReadsBackAndAnythingElseIsAutomatic) {
    for (const LanguageChoice choice :
         {LanguageChoice::Automatic, LanguageChoice::Japanese, LanguageChoice::English}) {
        EXPECT_EQ(LanguageChoiceFromKey(LanguageChoiceKey(choice)), choice);
    }
    EXPECT_NE(LanguageChoiceKey(LanguageChoice::Japanese),
              LanguageChoiceKey(LanguageChoice::English));
    // Near misses count as strays too: the spelled-out word and the key with a trailing space must
    // not select a language.
    for (const char* stray : {"", "fr", "EN", "english", "ja "})
        EXPECT_EQ(LanguageChoiceFromKey(stray), LanguageChoice::Automatic) << stray;
}

}  // namespace
}  // namespace tessarim
