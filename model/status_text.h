// The fixed texts of the status line and the difficulty display (UTF-8).
#pragma once

#include <cstdint>
#include <string_view>

#include "model/game_state.h"

namespace tessarim {

// The status line's text for a code, filled up with full-width spaces to its fixed width:
// 12 characters for codes 0..7, 17 for code 8.
std::string_view StatusText(Status code);

// The same text without the full-width spaces that pad it, for a line of its own.
std::string_view StatusWords(Status code);
// Its English words, as the window's English status line has them (empty for code 0).
std::string_view StatusWordsInEnglish(Status code);

// "難易度＝" and one full-width space, drawn before the stars.
inline constexpr std::string_view kDifficultyLabel = "難易度＝\u3000";

// One to five stars for the number of trial searches the solver needed: below 3 one, then
// one more for every three trials, five from 12 on.
int StarCount(std::int16_t trialCount);
// The same for a puzzle of a field of that size: the classic thresholds at 9 x 9, and at other
// sizes those measured at the nearest measured size (StarThresholdsFor).
int StarCount(std::int16_t trialCount, int width, int height);

// The smallest trial counts of 2, 3, 4 and 5 stars for a field of that size.
struct StarThresholds {
    std::int16_t two, three, four, five;
};
StarThresholds StarThresholdsFor(int width, int height);

// Filled stars, then hollow ones up to five ("★★☆☆☆" for 2); a count outside 1 to 5 is
// taken as the nearest of them.
std::string_view StarsText(int stars);

// The difficulty display's stars for a trial count: StarCount filled stars, then hollow
// ones up to five ("★★☆☆☆").
std::string_view DifficultyStars(std::int16_t trialCount);

}  // namespace tessarim
