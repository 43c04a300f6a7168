// The hints' templates in every language of translations/, compiled in: the build writes the
// table from the translation files (tools/hint_texts/hint_catalogues.py), so that the tool,
// which has no Qt, says what the window's translations say.
#pragma once

#include <span>
#include <string_view>

namespace tessarim {

// One message of the context "tessarim::Hint": its key (the disambiguation), the source text
// it translates and its text in the catalogue's language. Messages with no text are left out.
struct HintCatalogueEntry {
    std::string_view key;
    std::string_view source;
    std::string_view text;
};

struct HintCatalogue {
    std::string_view language;  // as the file names it: "en" for tessarim_en.ts
    std::span<const HintCatalogueEntry> entries;
};

// Every catalogue, in the order of the files' names.
std::span<const HintCatalogue> HintCatalogues();

}  // namespace tessarim
