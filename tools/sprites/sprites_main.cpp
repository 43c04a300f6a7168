// tessarim-sprites: draws the sprite sheet, in Japanese and in English, and the two icons
// into a folder as indexed PNGs in the sheet's 16 colours, and the icons again as SVG for the
// large sizes. Its output is committed under app/resources/; run it again after changing the
// artwork (cmake --build ... --target sprites).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "tools/sprites/sheet_art.h"

namespace {

bool Write(const QImage& picture, bool withTransparency, const QString& path) {
    const tessarim::art::IndexedResult indexed =
        tessarim::art::ToSheetColours(picture, withTransparency);
    if (!indexed.error.isEmpty()) {
        std::fprintf(stderr, "tessarim-sprites: %s: %s\n", qPrintable(path),
                     qPrintable(indexed.error));
        return false;
    }
    if (!indexed.image.save(path, "PNG")) {
        std::fprintf(stderr, "tessarim-sprites: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The icon and, beside it under the same name, its scalable picture.
bool WriteIcon(const QImage& picture, const QString& path) {
    if (!Write(picture, true, path)) return false;
    const QImage indexed = tessarim::art::ToSheetColours(picture, true).image;
    QString svgPath = path;
    svgPath.replace(QLatin1String(".png"), QLatin1String(".svg"));
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(tessarim::art::IconSvg(indexed)) < 0) {
        std::fprintf(stderr, "tessarim-sprites: cannot write %s\n", qPrintable(svgPath));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts only; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: tessarim-sprites OUTDIR\n"
                     "Writes sprites.png (its English faces in sprites_en.png), tessarim.png and\n"
                     "tessarim-puzzle.png, and the two icons again as tessarim.svg and\n"
                     "tessarim-puzzle.svg.\n");
        return 64;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "tessarim-sprites: cannot create %s\n", argv[1]);
        return 1;
    }
    const bool ok =
        Write(tessarim::art::DrawSpriteSheet(), false, out.filePath("sprites.png")) &&
        Write(tessarim::art::DrawSpriteSheet(tessarim::Language::English), false,
              out.filePath("sprites_en.png")) &&
        WriteIcon(tessarim::art::DrawAppIcon(), out.filePath("tessarim.png")) &&
        WriteIcon(tessarim::art::DrawPuzzleFileIcon(), out.filePath("tessarim-puzzle.png"));
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
