// Pixel checks of the game's screen: where the pictures of the sprite sheet are, written
// out from the sheet's description rather than taken from the layout table, so that a wrong
// entry there is caught too.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <initializer_list>

namespace tessarim::test {

namespace rgb {
inline constexpr QRgb kTeal = 0xFF008080;
inline constexpr QRgb kGreen = 0xFF008000;
inline constexpr QRgb kPink = 0xFFFF80FF;
inline constexpr QRgb kYellow = 0xFFFFFF00;
inline constexpr QRgb kNavy = 0xFF000080;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kRed = 0xFFFF0000;
// What a test canvas holds before the paint: no colour the game uses.
inline constexpr QRgb kUnpainted = 0xFF123456;
}  // namespace rgb

// A block of the sprite sheet.
struct Src {
    int x, y, w, h;
};
inline Src DigitSrc(int d) {
    return {24 * (d - 1), 0, 25, 25};
}
inline Src SelectedDigitSrc(int d) {
    return {24 * (d - 1), 25, 25, 25};
}
inline Src MarkSrc(int d) {
    return {24 * (d - 1), 50, 25, 25};
}
inline constexpr Src kDigitRowSrc{0, 0, 217, 25};
inline constexpr Src kEmptySrc{192, 75, 25, 25};
inline constexpr Src kBlackSrc{192, 100, 25, 25};
inline constexpr Src kBannerSetupSrc{1, 76, 156, 19};
inline constexpr Src kBannerPlayingSrc{1, 97, 156, 19};
inline constexpr Src kBannerSolvedSrc{1, 118, 156, 19};
inline constexpr Src kSwitchAutoSrc{1, 139, 71, 20};
inline constexpr Src kSwitchManualSrc{73, 139, 71, 20};
inline Src SumSrc(int s) {
    if (s <= 15) return {12 * s - 11, 161, 11, 11};
    if (s <= 30) return {12 * s - 191, 173, 11, 11};
    return {12 * s - 371, 185, 11, 11};
}
inline constexpr Src kAnotherSrc{218, 1, 100, 30};
inline constexpr Src kSolveSrc{218, 32, 100, 30};
inline constexpr Src kClearSrc{218, 63, 100, 30};
inline constexpr Src kSolveManualSrc{218, 94, 100, 30};
inline constexpr Src kSeeAnswerSrc{218, 125, 100, 30};
inline constexpr Src kDoOverSrc{218, 156, 100, 30};
inline constexpr Src kChooseSrc{218, 187, 100, 30};
inline constexpr Src kSumPaletteSrc{0, 218, 397, 37};

// Screen position of board cell (x, y).
inline int Px(int x) {
    return 30 + 24 * x;
}
inline int Py(int y) {
    return 50 + 24 * y;
}
// The inside of a cell, without the frame it shares with its neighbours.
inline const QRect kInterior(1, 1, 23, 23);

// The sheet as the game loads it.
const QImage& Sheet();

// The `part` (relative to the sprite; all of it by default) of `screen` at `at` shows the
// sprite's pixels.
testing::AssertionResult Shows(const QImage& screen, QPoint at, Src sprite, QRect part = {});
// Every pixel of `area` is `colour`.
testing::AssertionResult AllOf(const QImage& screen, QRect area, QRgb colour);
// Some pixel of `area` is `colour`.
bool AnyOf(const QImage& screen, QRect area, QRgb colour);
// `area` is the same in both images.
testing::AssertionResult SameArea(const QImage& actual, const QImage& expected, QRect area);

// A sprite as an image of its own.
QImage SpriteImage(Src sprite);
// The pixel-wise AND of equally sized images.
QImage AndOf(QImage first, const QImage& second);

// The status line as the paint should draw it: `area` of a copy of `canvas` cleared to
// `background`, then each text in `ink` (the status line's yellow unless told) on
// `background` with the default font, placed by the top-left corner of its first character.
struct PlacedText {
    int x, y;
    QString text;
};
QImage WithTexts(QImage canvas, QRect area, QRgb background,
                 std::initializer_list<PlacedText> texts, QRgb ink = rgb::kYellow);

}  // namespace tessarim::test
