// The three fonts of the printed page, in Japanese Mincho and Gothic faces, sized by the
// height of their character cell on the page rather than in points.
#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace tessarim {

enum class PrintFontRole { Title, Digit, Sum };

// The face names the page asks for; they are Windows names that Linux rarely has.
inline const QString kMinchoFace = QStringLiteral("ＭＳ 明朝");
inline const QString kGothicFace = QStringLiteral("ＭＳ ゴシック");

// Lets the Windows Mincho and Gothic names, in their full-width and ASCII spellings,
// resolve to installed Japanese faces: IPA first, then Noto CJK. Safe to call repeatedly.
void InstallPrintFontSubstitutions();

// Height of the role's character cell (ascent plus descent) in 0.1 mm.
int PrintFontCellHeight(PrintFontRole role);

// The role's font for drawing on `device` without a scaling transform: its pixel size is
// chosen so that the character cell is PrintFontCellHeight(role) tall at the device's
// vertical resolution, `zoom` times that for a page drawn larger or smaller.
QFont MakePrintFont(PrintFontRole role, const QPaintDevice& device, double zoom = 1.0);

}  // namespace tessarim
