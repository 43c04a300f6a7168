// The font system's language, set to draw the game with the same faces in every locale.
#pragma once

#include <cstdlib>
#include <string>

namespace tessarim {

// Fontconfig ranks the faces for the languages in FC_LANG, which it takes from the locale when
// that is unset. Under ja_JP it makes IPA Gothic the face of every Latin letter and digit,
// whose lines are a pixel shorter than DejaVu Sans's: the window came out a pixel taller than
// under C, with its texts drawn otherwise. English first gives every locale the faces of C;
// the locale's own language next keeps its forms for what English has no face for (Han
// characters in their Japanese forms under ja_JP). A language the user gave fontconfig stays.
// Call it before Qt starts, which reads FC_LANG once.
inline void RankFacesAsUnderC() {
    const char* given = std::getenv("FC_LANG");
    if (given != nullptr && *given != '\0') return;
    std::string languages = "en";
    // The variables fontconfig reads when FC_LANG is unset, in its order.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            languages += ':';
            languages += value;
            break;
        }
    }
    ::setenv("FC_LANG", languages.c_str(), 1);
}

}  // namespace tessarim
