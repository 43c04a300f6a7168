#include "screen_checks.h"

#include <QFontMetrics>
#include <QPainter>

#include "view/screen_paint.h"

namespace tessarim::test {
namespace {

QString Hex(QRgb rgb) {
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

}  // namespace

const QImage& Sheet() {
    static const QImage sheet = LoadSpriteSheet();
    return sheet;
}

testing::AssertionResult Shows(const QImage& screen, QPoint at, Src sprite, QRect part) {
    if (part.isNull()) part = QRect(0, 0, sprite.w, sprite.h);
    const QImage& sheet = Sheet();
    if (sheet.isNull()) return testing::AssertionFailure() << "the sprite sheet did not load";
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb got = screen.pixel(at.x() + x, at.y() + y);
            const QRgb want = sheet.pixel(sprite.x + x, sprite.y + y);
            if (got != want) {
                return testing::AssertionFailure()
                       << "screen (" << at.x() + x << ", " << at.y() + y << ") is "
                       << Hex(got).toStdString() << ", sheet (" << sprite.x + x << ", "
                       << sprite.y + y << ") is " << Hex(want).toStdString();
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult AllOf(const QImage& screen, QRect area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (screen.pixel(x, y) != colour) {
                return testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is " << Hex(screen.pixel(x, y)).toStdString()
                       << ", not " << Hex(colour).toStdString();
            }
        }
    }
    return testing::AssertionSuccess();
}

bool AnyOf(const QImage& screen, QRect area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (screen.pixel(x, y) == colour) return true;
        }
    }
    return false;
}

testing::AssertionResult SameArea(const QImage& actual, const QImage& expected, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is " << Hex(actual.pixel(x, y)).toStdString()
                       << ", expected " << Hex(expected.pixel(x, y)).toStdString();
            }
        }
    }
    return testing::AssertionSuccess();
}

QImage SpriteImage(Src sprite) {
    return Sheet().copy(sprite.x, sprite.y, sprite.w, sprite.h);
}

QImage AndOf(QImage first, const QImage& second) {
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            first.setPixel(x, y, 0xFF000000u | (first.pixel(x, y) & second.pixel(x, y)));
        }
    }
    return first;
}

QImage WithTexts(QImage canvas, QRect area, QRgb background,
                 std::initializer_list<PlacedText> texts, QRgb ink) {
    {
        QPainter painter(&canvas);
        painter.fillRect(area, QColor::fromRgb(background));
        painter.setPen(QColor::fromRgb(ink));
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QColor::fromRgb(background));
        const int ascent = QFontMetrics(painter.font()).ascent();
        for (const PlacedText& t : texts)
            painter.drawText(t.x, t.y + ascent, t.text);
    }
    return canvas;
}

}  // namespace tessarim::test
