#include "model/status_text.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tessarim {

namespace {

#define TESSARIM_PAD "\u3000"  // full-width space

constexpr std::array<std::string_view, kStatusCodeCount> kStatusTexts = {
    TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD
        TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD,
    "問題が成立していません" TESSARIM_PAD,
    "この問題は解けません" TESSARIM_PAD TESSARIM_PAD,
    "正解はこれ" TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD
        TESSARIM_PAD,
    "おめでとう！" TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD,
    "問題が読めません" TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD,
    "問題に別解があります．" TESSARIM_PAD,
    "問題作成中！" TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD,
    "もう一度やり直して下さい" TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD TESSARIM_PAD,
};

#undef TESSARIM_PAD

}  // namespace

std::string_view StatusText(Status code) {
    const auto index = static_cast<std::size_t>(code);
    return index < kStatusTexts.size() ? kStatusTexts[index] : std::string_view{};
}

std::string_view StatusWords(Status code) {
    std::string_view text = StatusText(code);
    while (text.ends_with("\u3000"))
        text.remove_suffix(std::string_view("\u3000").size());
    return text;
}

std::string_view StatusWordsInEnglish(Status code) {
    static constexpr std::array<std::string_view, kStatusCodeCount> kWords = {
        "",
        "Not a valid puzzle",
        "No answer found",
        "The answer",
        "Well done!",
        "Cannot read it",
        "Many answers.",
        "Making one...",
        "Please try again.",
    };
    const auto index = static_cast<std::size_t>(code);
    return index < kWords.size() ? kWords[index] : std::string_view{};
}

int StarCount(std::int16_t trialCount) {
    if (trialCount < 3) return 1;
    if (trialCount <= 5) return 2;
    if (trialCount <= 8) return 3;
    if (trialCount <= 11) return 4;
    return 5;
}

StarThresholds StarThresholdsFor(int width, int height) {
    if (width == kClassicField && height == kClassicField) return {3, 6, 9, 12};
    // Measured with `tessarim-cli stats --size` over the seeds 1 to 1000 at each size (the
    // puzzles that did not give up): each threshold is the least trial count below which 30,
    // 50, 70 and 85% of the puzzles lie. The generator makes many puzzles that the rules solve
    // without a trial, so one star holds 31 to 56% of them and every other level 8 to 29%. A
    // size not measured takes the measured size nearest to it in cells.
    struct Measured {
        int cells;
        StarThresholds thresholds;
    };
    static constexpr std::array<Measured, 6> kMeasured = {{
        {6 * 6, {1, 2, 4, 6}},
        {8 * 8, {1, 2, 3, 6}},
        {10 * 10, {1, 2, 3, 5}},
        {12 * 12, {1, 2, 3, 6}},
        {15 * 15, {1, 3, 5, 9}},
        {20 * 20, {3, 4, 7, 11}},
    }};
    const int cells = width * height;
    const Measured* nearest = &kMeasured[0];
    for (const Measured& m : kMeasured) {
        if (std::abs(m.cells - cells) < std::abs(nearest->cells - cells)) nearest = &m;
    }
    return nearest->thresholds;
}

int StarCount(std::int16_t trialCount, int width, int height) {
    const StarThresholds t = StarThresholdsFor(width, height);
    if (trialCount < t.two) return 1;
    if (trialCount < t.three) return 2;
    if (trialCount < t.four) return 3;
    if (trialCount < t.five) return 4;
    return 5;
}

std::string_view StarsText(int stars) {
    static constexpr std::array<std::string_view, 5> kStars = {"★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆",
                                                               "★★★★★"};
    return kStars[static_cast<std::size_t>(std::clamp(stars, 1, 5) - 1)];
}

std::string_view DifficultyStars(std::int16_t trialCount) {
    return StarsText(StarCount(trialCount));
}

}  // namespace tessarim
