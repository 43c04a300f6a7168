// The game's artwork: the sprite sheet the screen is cut from, and the two icons.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "translations/language.h"

namespace tessarim::art {

// The 399 x 292 sheet, every sprite where the screen layout looks for it (RGB32, drawn in
// the sheet's colours only). The English sheet differs only in the buttons' captions: the
// same rectangles, frames and colours, so every press region keeps its picture.
QImage DrawSpriteSheet(Language language = Language::Japanese);

// A button of the sheet and the caption it carries in a language.
struct ButtonFace {
    int x, y, width, height;
    QString caption;
};
std::vector<ButtonFace> ButtonFaces(Language language);

// Icon 128, the program's (32 x 32, ARGB32; fully transparent where there is no picture).
QImage DrawAppIcon();
// Icon 129, the puzzle file's.
QImage DrawPuzzleFileIcon();

// The picture as an 8-bit indexed image with exactly the sheet's 16-colour table; the third
// white entry is made transparent when `withTransparency` is set (for the icons). Fails with
// a message naming the first pixel that is none of the 16 colours.
struct IndexedResult {
    QImage image;
    QString error;
};
IndexedResult ToSheetColours(const QImage& picture, bool withTransparency);

// The icon as a scalable picture of the same pixels, for the large icon sizes of a desktop:
// one path per colour made of its pixel runs, drawn with crisp edges, nothing where the
// icon is transparent. The same picture always gives the same text.
QByteArray IconSvg(const QImage& icon);

}  // namespace tessarim::art
