#include "view/print_fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>

namespace tessarim {

namespace {

constexpr double kUnitsPerInch = 254.0;  // the page is laid out in 0.1 mm

struct FontRecipe {
    const QString& face;
    QFont::StyleHint hint;
    int cellHeight;  // 0.1 mm
    bool italic;
};

FontRecipe RecipeOf(PrintFontRole role) {
    switch (role) {
        case PrintFontRole::Title:
            return {kMinchoFace, QFont::Serif, 80, true};
        case PrintFontRole::Digit:
            return {kMinchoFace, QFont::Serif, 60, true};
        case PrintFontRole::Sum:
            break;
    }
    return {kGothicFace, QFont::SansSerif, 32, false};
}

}  // namespace

void InstallPrintFontSubstitutions() {
    // QFont keeps each substitute once, so repeating this is harmless.
    const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                QStringLiteral("Noto Serif CJK JP")};
    const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                                QStringLiteral("Noto Sans CJK JP")};
    for (const QString& name :
         {kMinchoFace, QStringLiteral("MS 明朝"), QStringLiteral("MS Mincho")}) {
        QFont::insertSubstitutions(name, mincho);
    }
    for (const QString& name :
         {kGothicFace, QStringLiteral("MS ゴシック"), QStringLiteral("MS Gothic")}) {
        QFont::insertSubstitutions(name, gothic);
    }
}

int PrintFontCellHeight(PrintFontRole role) {
    return RecipeOf(role).cellHeight;
}

QFont MakePrintFont(PrintFontRole role, const QPaintDevice& device, double zoom) {
    InstallPrintFontSubstitutions();
    const FontRecipe recipe = RecipeOf(role);
    QFont font(recipe.face);
    font.setStyleHint(recipe.hint);
    font.setWeight(QFont::Bold);
    font.setItalic(recipe.italic);

    // The page gives the height of the whole character cell, as the Windows font mapper
    // reads a positive height; Qt sizes by the em, which the Japanese faces make about a
    // tenth smaller than the cell. Measure the face's ratio at a large size, then scale.
    constexpr int kProbePixels = 1000;
    font.setPixelSize(kProbePixels);
    const double probeCell = QFontMetricsF(font).height();
    const double cellPixels = zoom * recipe.cellHeight * device.logicalDpiY() / kUnitsPerInch;
    const double ratio = probeCell > 0 ? kProbePixels / probeCell : 1.0;
    font.setPixelSize(std::max(1, qRound(cellPixels * ratio)));
    return font;
}

}  // namespace tessarim
