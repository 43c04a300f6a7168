// The sprite sheet, both as committed (the program's resource) and as its generator draws
// it now: every picture at its place, in the sheet's 16 colours.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>
#include <functional>
#include <set>

#include "support/required.h"
#include "tools/sprites/sheet_art.h"

namespace tessarim {
namespace {

// The sheet's colour table, in its stored order.
const QList<QRgb> kColours = {
    0xFF000000, 0xFF0000FF, 0xFF008000, 0xFF808080, 0xFF00FFFF, 0xFFFF0000, 0xFF008080, 0xFFFFFF00,
    0xFF000080, 0xFFFF80FF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFD7FFFF, 0xFFC6FFC6, 0xFF804000,
};
// Each value carries alpha 0xFF because an RGB32 image reports its pixels as opaque, and the
// checks compare whole values. White stands three times in the table above, at indexes 10, 11 and
// 12, so a check against kWhite can't tell which of them a pixel uses.
constexpr QRgb kBlack = 0xFF000000, kBlue = 0xFF0000FF, kGreen = 0xFF008000, kGrey = 0xFF808080,
               kCyan = 0xFF00FFFF, kRed = 0xFFFF0000, kTeal = 0xFF008080, kYellow = 0xFFFFFF00,
               kNavy = 0xFF000080, kPink = 0xFFFF80FF, kWhite = 0xFFFFFFFF, kBrown = 0xFF804000;

// The picture comes from a function, so building the static table below loads and draws nothing;
// the work waits until a test's SetUp calls load.
struct Source {
    const char* name;
    std::function<QImage()> load;
};

// GoogleTest finds this through the namespace of Source, so it has to stay beside that type.
// Failure messages then show the sheet's name and not the bytes of the struct.
void PrintTo(const Source& source, std::ostream* out) {
    *out << source.name;
}

// A picture refused by ToSheetColours comes back as a null image, because the error text is
// dropped here. SetUp stops on such an image.
QImage Drawn(Language language) {
    return art::ToSheetColours(art::DrawSpriteSheet(language), false).image;
}

// Both sheets, Japanese and English, pass every check of a sheet.
const Source kSources[] = {
    {"committed", [] { return QImage(QStringLiteral(":/tessarim/sprites.png")); }},
    {"drawn", [] { return Drawn(Language::Japanese); }},
    {"committedEnglish", [] { return QImage(QStringLiteral(":/tessarim/sprites_en.png")); }},
    {"drawnEnglish", [] { return Drawn(Language::English); }},
};

// Runs each check below once per entry of kSources. It keeps the sheet in two forms: indexed_ as
// loaded, for its format, table and indexes, and sheet_ as plain colours for everything else.
class SpriteSheet : public ::testing::TestWithParam<Source> {
  protected:
    void SetUp() override {
        indexed_ = GetParam().load();
        // A fatal failure in SetUp keeps the test body from running, so the checks don't have to
        // deal with a null sheet.
        ASSERT_FALSE(indexed_.isNull());
        sheet_ = indexed_.convertToFormat(QImage::Format_RGB32);
    }

    QRgb At(int x, int y) const { return sheet_.pixel(x, y); }

    // The loops include bottom() and right() because QRect gives the last pixel inside: an area at
    // y 76 with height 19 ends at 94. An empty area gives an empty set.
    std::set<QRgb> ColoursIn(QRect area) const {
        std::set<QRgb> colours;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                colours.insert(At(x, y));
        }
        return colours;
    }
    bool Has(QRect area, QRgb colour) const { return ColoursIn(area).count(colour) > 0; }
    // Comparing whole sets means an empty area fails here too, so a wrongly sized rectangle can't
    // pass by covering nothing.
    bool Only(QRect area, QRgb colour) const { return ColoursIn(area) == std::set<QRgb>{colour}; }
    // The outermost ring of pixels of a sprite.
    bool FrameIs(QRect sprite, QRgb colour) const {
        return Only({sprite.left(), sprite.top(), sprite.width(), 1}, colour) &&
               Only({sprite.left(), sprite.bottom(), sprite.width(), 1}, colour) &&
               Only({sprite.left(), sprite.top(), 1, sprite.height()}, colour) &&
               Only({sprite.right(), sprite.top(), 1, sprite.height()}, colour);
    }
    QImage Piece(QRect area) const { return sheet_.copy(area); }
    // Where a piece is not `background`: the shape of its ink.
    static QImage Ink(const QImage& piece, QRgb background) {
        // A new QImage holds undefined pixels; the loops below set every one. Positions count from
        // the piece's own corner, so pieces from different places, on different backgrounds, can
        // be compared.
        QImage mask(piece.size(), QImage::Format_Mono);
        for (int y = 0; y < piece.height(); ++y) {
            for (int x = 0; x < piece.width(); ++x) {
                mask.setPixel(x, y, piece.pixel(x, y) != background ? 1 : 0);
            }
        }
        return mask;
    }

    QImage indexed_;
    QImage sheet_;
};

TEST_P(SpriteSheet, SizeAndColourTable) {
    EXPECT_EQ(indexed_.size(), QSize(399, 292));
    // Fatal, because pixelIndex below is meant for images with a colour table.
    ASSERT_EQ(indexed_.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed_.colorTable(), kColours);
    for (int y = 0; y < indexed_.height(); ++y) {
        for (int x = 0; x < indexed_.width(); ++x) {
            ASSERT_LT(indexed_.pixelIndex(x, y), 16) << x << ", " << y;
        }
    }
}

// Any pixel that isn't the background counts as ink, so the whole drawing has to match the first
// banner in shape, not just its white part.
TEST_P(SpriteSheet, BannersAreOneTitleOnTheThreePhaseColours) {
    const struct {
        QRect area;
        QRgb background;
    } banners[] = {
        {{1, 76, 156, 19}, kTeal}, {{1, 97, 156, 19}, kGreen}, {{1, 118, 156, 19}, kPink}};
    for (const auto& b : banners) {
        SCOPED_TRACE(b.area.y());
        EXPECT_TRUE(FrameIs(b.area, b.background));
        EXPECT_TRUE(Has(b.area, kWhite));
        EXPECT_EQ(Ink(Piece(b.area), b.background), Ink(Piece(banners[0].area), kTeal));
    }
}

TEST_P(SpriteSheet, DigitsMarksAndCells) {
    for (int d = 1; d <= 9; ++d) {
        SCOPED_TRACE(d);
        // Cells are 25 wide but start every 24 pixels, so neighbours share a frame column: digit 1
        // ends at x 24, where digit 2 begins. Downwards nothing is shared, as the rows start at 0,
        // 25 and 50.
        const QRect digit(24 * (d - 1), 0, 25, 25);
        EXPECT_TRUE(FrameIs(digit, kBlack));
        const QRect inside = digit.adjusted(1, 1, -1, -1);
        // The sets must be equal, so a missing colour fails as well as an extra one.
        EXPECT_EQ(ColoursIn(inside), (std::set<QRgb>{kWhite, kGreen, kGrey}));

        const QRect selected(24 * (d - 1), 25, 25, 25);
        EXPECT_TRUE(FrameIs(selected, kBlack));
        EXPECT_EQ(ColoursIn(selected.adjusted(1, 1, -1, -1)), (std::set<QRgb>{kCyan, kRed, kGrey}));
        // The same digit: the ink has one shape in both.
        EXPECT_EQ(Ink(Piece(inside), kWhite), Ink(Piece(selected.adjusted(1, 1, -1, -1)), kCyan));

        // A small red d in the ninth of the cell that belongs to it, nothing elsewhere.
        const QRect mark(24 * (d - 1), 50, 25, 25);
        EXPECT_TRUE(FrameIs(mark, kBlack));
        // The 23 pixels inside the frame hold three squares of 7 with a gap of 1 between them,
        // hence the step of 8. For d = 5 the column and row are both 1, so the square starts at x
        // 96 + 1 + 8 = 105 and y 50 + 1 + 8 = 59.
        const QRect place(mark.x() + 1 + 8 * ((d - 1) % 3), mark.y() + 1 + 8 * ((d - 1) / 3), 7, 7);
        EXPECT_EQ(ColoursIn(place), (std::set<QRgb>{kWhite, kRed}));
        // Works on a copy: the mark's square is painted white, then the whole inside has to be
        // white. The copy starts one pixel inside the frame, so the square for d = 5 lies at 105 -
        // 96 - 1 = 8 in it.
        QImage elsewhere = Piece(mark.adjusted(1, 1, -1, -1));
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                elsewhere.setPixel(place.x() - mark.x() - 1 + x, place.y() - mark.y() - 1 + y,
                                   kWhite);
            }
        }
        for (int y = 0; y < elsewhere.height(); ++y) {
            for (int x = 0; x < elsewhere.width(); ++x) {
                ASSERT_EQ(elsewhere.pixel(x, y), kWhite)
                    << "mark " << d << " at " << x << ", " << y;
            }
        }
    }
    const QRect empty(192, 75, 25, 25);
    EXPECT_TRUE(FrameIs(empty, kBlack));
    EXPECT_TRUE(Only(empty.adjusted(1, 1, -1, -1), kWhite));
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            // The white line stops one pixel short at both ends, so the corners (0, 0) and (24,
            // 24) stay black like the frame.
            const bool diagonal = x == y && x >= 1 && x <= 23;
            ASSERT_EQ(At(192 + x, 100 + y), diagonal ? kWhite : kBlack) << x << ", " << y;
        }
    }
}

// Takes s from 1 to 45. Each row starts again at x = 1: 12 * 1 - 11, 12 * 16 - 191 and 12 * 31 -
// 371. Boxes of 11 at a step of 12 leave one pixel for the line between them, and the last of a
// row, such as 45, starts at 169.
QRect SumBox(int s) {
    if (s <= 15) return {12 * s - 11, 161, 11, 11};
    if (s <= 30) return {12 * s - 191, 173, 11, 11};
    return {12 * s - 371, 185, 11, 11};
}

TEST_P(SpriteSheet, SmallSumsInRowsOfFifteenBetweenYellowLines) {
    // The places for 1 and 2 exist but are solid black, so the pictures start at 3 while the
    // positions still count from 1.
    EXPECT_TRUE(Only(SumBox(1), kBlack));
    EXPECT_TRUE(Only(SumBox(2), kBlack));
    std::set<QByteArray> pictures;
    for (int s = 3; s <= 45; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(ColoursIn(SumBox(s)), (std::set<QRgb>{kBlack, kWhite}));
        const QImage piece = Piece(SumBox(s));
        // QImage has no ordering for a set, so the raw bytes serve as the key. At 32 bits a pixel
        // the rows have no padding, so equal pictures give equal bytes. The QByteArray copies
        // them, which matters because the piece is gone after this round.
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(piece.constBits()), piece.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 43u);  // no two sums look alike
    // Fifteen boxes at a step of 12 plus the closing line make 181 pixels across; three rows make
    // 37 down.
    for (const int y : {160, 172, 184, 196})
        EXPECT_TRUE(Only({0, y, 181, 1}, kYellow)) << y;
    for (int x = 0; x <= 180; x += 12)
        EXPECT_TRUE(Only({x, 160, 1, 37}, kYellow)) << x;
    EXPECT_TRUE(Only({182, 160, 35, 37}, kWhite));  // white to the right of the sums
}

TEST_P(SpriteSheet, ButtonsHaveTheirCaptionColours) {
    const struct {
        int y;
        QRgb caption;
    } buttons[] = {{1, kNavy},  {32, kGreen},  {63, kBlue}, {94, kGreen},
                   {125, kRed}, {156, kBrown}, {187, kNavy}};
    std::set<QByteArray> pictures;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.y);
        const QRect area(218, b.y, 100, 30);
        EXPECT_TRUE(FrameIs(area, kGrey));
        EXPECT_TRUE(Has(area, b.caption));
        const QImage piece = Piece(area);
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(piece.constBits()), piece.sizeInBytes()));
    }
    // Seven buttons therefore give six different pictures in the count that follows.
    EXPECT_EQ(Piece({218, 32, 100, 30}), Piece({218, 94, 100, 30}));  // the second copy
    EXPECT_EQ(pictures.size(), 6u);
    for (const QRect s : {QRect(1, 139, 71, 20), QRect(73, 139, 71, 20)}) {
        EXPECT_TRUE(Has(s, kGrey));
        // Leaving out the two outer rings means the white found here can't come from the button's
        // edge.
        EXPECT_TRUE(Has(s.adjusted(2, 2, -2, -2), kWhite));  // the caption
    }
    EXPECT_NE(Piece({1, 139, 71, 20}), Piece({73, 139, 71, 20}));
}

TEST_P(SpriteSheet, SumPaletteAndItsHighlightedRows) {
    // Shared black frames every 18 pixels.
    for (int i = 0; i <= 22; ++i) {
        for (const int top : {218, 255}) {
            EXPECT_TRUE(Only({18 * i, top, 1, 37}, kBlack)) << i << " " << top;
        }
    }
    for (const int y : {218, 236, 254, 255, 273, 291})
        EXPECT_TRUE(Only({0, y, 397, 1}, kBlack));
    for (int v = 3; v <= 45; ++v) {
        SCOPED_TRACE(v);
        // The first row holds 3 to 24 and the second 25 to 45, both from x = 0: 18 * 3 - 54 and 18
        // * 25 - 450. The second row has 21 sums for 22 boxes; 45 is at 360, so the box left over
        // has its frame at 378.
        const int x = v < 25 ? 18 * v - 54 : 18 * v - 450;
        const QRect plain(x + 1, v < 25 ? 219 : 237, 17, 17);
        const QRect lit(x + 1, v < 25 ? 256 : 274, 17, 17);
        EXPECT_EQ(ColoursIn(plain), (std::set<QRgb>{kWhite, kBlue}));
        EXPECT_EQ(ColoursIn(lit), (std::set<QRgb>{kCyan, kRed}));
        EXPECT_EQ(Ink(Piece(plain), kWhite), Ink(Piece(lit), kCyan));
    }
    EXPECT_TRUE(Only({379, 237, 17, 17}, kTeal));   // the filler box after 45
    EXPECT_TRUE(Only({379, 274, 17, 17}, kWhite));  // and in the highlighted row
}

// The returned name becomes the last part of the test's name, so entries of kSources need unique
// names of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sheets, SpriteSheet, ::testing::ValuesIn(kSources),
                         [](const auto& entry) { return std::string(entry.param.name); });

// The images are compared pixel by pixel, so even a slight change to the generator fails here
// until the committed files are drawn again. Text depends on the installed fonts, which is why
// they are looked for before anything is drawn.
TEST(Artwork, TheCommittedSheetIsWhatTheGeneratorDraws) {
    for (const char* family : {"DejaVu Serif", "DejaVu Sans", "IPAGothic"}) {
        // By any of its names (the font system names the IPA faces in Japanese under a
        // Japanese locale), which Qt knows once it has read its list of families.
        QFontDatabase::families();
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            TESSARIM_SKIP_OR_FAIL(family
                                  << " is not installed; the sheet would be drawn differently");
        }
    }
    EXPECT_EQ(QImage(QStringLiteral(":/tessarim/sprites.png")), Drawn(Language::Japanese))
        << "the artwork changed: draw the sheet again (cmake --build ... --target sprites)";
    EXPECT_EQ(QImage(QStringLiteral(":/tessarim/sprites_en.png")), Drawn(Language::English))
        << "the artwork changed: draw the sheet again (cmake --build ... --target sprites)";
}

QRect Rect(const art::ButtonFace& face) {
    return {face.x, face.y, face.width, face.height};
}

// Every button's caption has its English face in the same rectangle, in Latin letters only;
// the rest of the sheet is the Japanese one pixel for pixel.
TEST(EnglishSheet, TheSameButtonsWithEnglishCaptions) {
    const std::vector<art::ButtonFace> japanese = art::ButtonFaces(Language::Japanese);
    const std::vector<art::ButtonFace> english = art::ButtonFaces(Language::English);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(english.size(), japanese.size());
    ASSERT_EQ(japanese.size(), 7u);
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE(english[i].caption.toStdString());
        EXPECT_EQ(Rect(english[i]), Rect(japanese[i]));
        EXPECT_FALSE(english[i].caption.isEmpty());
        for (const QChar c : english[i].caption)
            EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F) << "U+" << int{c.unicode()};
    }

    // Both sheets become RGB32 so that they are compared by colour, and so that setPixel further
    // down takes a colour and not a table index.
    const QImage ja =
        QImage(QStringLiteral(":/tessarim/sprites.png")).convertToFormat(QImage::Format_RGB32);
    const QImage en =
        QImage(QStringLiteral(":/tessarim/sprites_en.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(en.size(), ja.size());
    // These share pixels with en and ja until the first setPixel gives them their own. The
    // originals stay whole for the comparisons of later buttons.
    QImage outside = en;
    QImage outsideJa = ja;
    for (const art::ButtonFace& face : english) {
        SCOPED_TRACE(face.caption.toStdString());
        const QRect button = Rect(face);
        // The frame and bevel are the Japanese button's; the caption inside is not.
        for (int inset = 0; inset < 2; ++inset) {
            const QRect ring = button.adjusted(inset, inset, -inset, -inset);
            for (const QRect edge : {QRect(ring.left(), ring.top(), ring.width(), 1),
                                     QRect(ring.left(), ring.bottom(), ring.width(), 1),
                                     QRect(ring.left(), ring.top(), 1, ring.height()),
                                     QRect(ring.right(), ring.top(), 1, ring.height())}) {
                EXPECT_EQ(en.copy(edge), ja.copy(edge)) << "inset " << inset;
            }
        }
        const QRect inside = button.adjusted(2, 2, -2, -2);
        EXPECT_NE(en.copy(inside), ja.copy(inside));
        // A caption that fits keeps a pixel of the face between itself and the bevel.
        const QRgb faceColour = en.pixel(inside.topLeft());
        // The inside's top left pixel is taken as the face colour, and its whole outer ring has to
        // match it. A caption too wide or too tall would touch that ring.
        for (int x = inside.left(); x <= inside.right(); ++x) {
            EXPECT_EQ(en.pixel(x, inside.top()), faceColour) << x;
            EXPECT_EQ(en.pixel(x, inside.bottom()), faceColour) << x;
        }
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            EXPECT_EQ(en.pixel(inside.left(), y), faceColour) << y;
            EXPECT_EQ(en.pixel(inside.right(), y), faceColour) << y;
        }
        // Blacks out the same rectangle in both copies, so after the last button they can differ
        // only outside the buttons.
        for (QImage* sheet : {&outside, &outsideJa}) {
            for (int y = button.top(); y <= button.bottom(); ++y) {
                for (int x = button.left(); x <= button.right(); ++x)
                    sheet->setPixel(x, y, 0xFF000000);
            }
        }
    }
    EXPECT_EQ(outside, outsideJa) << "the English sheet differs outside its buttons";
}

TEST(Icons, TwoSmallIconsInTheSheetColours) {
    for (const char* name : {":/tessarim/tessarim.png", ":/tessarim/tessarim-puzzle.png"}) {
        SCOPED_TRACE(name);
        const QImage icon(QString::fromLatin1(name));
        EXPECT_EQ(icon.size(), QSize(32, 32));
        EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
        EXPECT_EQ(icon.colorCount(), 16);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);  // a transparent corner
    }
    // Only the first icon is drawn afresh here. Unlike the sheets, it is converted with true as
    // the last argument.
    const QImage drawn = art::ToSheetColours(art::DrawAppIcon(), true).image;
    EXPECT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn, QImage(QStringLiteral(":/tessarim/tessarim.png")));
}

// The picture with every fully transparent pixel the same, whatever colour it hides.
QImage Visible(const QImage& picture) {
    QImage visible = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < visible.height(); ++y) {
        for (int x = 0; x < visible.width(); ++x) {
            // Only alpha 0 is flattened; a partly transparent pixel keeps its value and still
            // counts in a comparison.
            if (qAlpha(visible.pixel(x, y)) == 0) visible.setPixel(x, y, 0);
        }
    }
    return visible;
}

// The pixels an icon's SVG paints, read back from its paths of pixel runs.
QImage PaintedBy(const QByteArray& svg, QSize size) {
    QImage painted(size, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    static const QRegularExpression path(
        QStringLiteral("<path fill=\"(#[0-9a-f]{6})\" d=\"([^\"]*)\"/>"));
    // One run is a rectangle one pixel high: "M3 5h4v1h-4z" paints four pixels from x 3 in row 5.
    // The \3 requires the way back to be as long as the way out.
    static const QRegularExpression run(QStringLiteral("M(\\d+) (\\d+)h(\\d+)v1h-\\3z"));
    // A path written in another form isn't matched and paints nothing, so it shows up as missing
    // pixels when the caller compares the pictures.
    for (const auto& p : path.globalMatch(QString::fromUtf8(svg))) {
        const QRgb colour = QColor(p.captured(1)).rgba();
        const QString runs = p.captured(2);
        qsizetype at = 0;
        for (auto r = run.match(runs); r.hasMatch(); r = run.match(runs, at)) {
            // The search may find a run further along, so its start has to equal the end of the
            // last one; otherwise text between runs would be skipped unnoticed. EXPECT doesn't
            // stop the function, hence the break.
            EXPECT_EQ(r.capturedStart(), at)
                << "not a run of pixels: " << runs.mid(at).toStdString();
            if (r.capturedStart() != at) break;
            for (int i = 0; i < r.captured(3).toInt(); ++i)
                painted.setPixel(r.captured(1).toInt() + i, r.captured(2).toInt(), colour);
            at = r.capturedEnd();
        }
        // Catches leftover text after the last run, where the loop ends without a match.
        EXPECT_EQ(at, runs.size());
    }
    return painted;
}

TEST(Icons, TheScalableIconsPaintTheSamePixels) {
    for (const char* name : {"tessarim", "tessarim-puzzle"}) {
        SCOPED_TRACE(name);
        const QImage icon(QStringLiteral(":/tessarim/%1.png").arg(QLatin1String(name)));
        QFile file(QStringLiteral(TESSARIM_RESOURCES "/%1.svg").arg(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // This only shows that the file is what IconSvg writes for the icon. Painting the paths
        // back below checks the result without relying on IconSvg.
        EXPECT_EQ(svg, art::IconSvg(icon))
            << "the icon changed: draw the icons again (cmake --build ... --target sprites)";
        // The view box equals the icon's 32 by 32 pixels, so one unit of a path is one pixel;
        // crispEdges asks the renderer not to blur the edges of the runs.
        EXPECT_TRUE(svg.contains("viewBox=\"0 0 32 32\" shape-rendering=\"crispEdges\""));
        EXPECT_EQ(Visible(PaintedBy(svg, icon.size())), Visible(icon));
    }
}

TEST(Icons, PicturesOutsideTheSheetColoursAreRefused) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(kWhite);
    // One step of blue away from the sheet's grey 0xFF808080: colours have to match exactly and
    // aren't rounded to the nearest. All other pixels are white, so (2, 1) is the only place the
    // error can name.
    picture.setPixel(2, 1, 0xFF808081);
    const art::IndexedResult result = art::ToSheetColours(picture, false);
    EXPECT_TRUE(result.image.isNull());
    EXPECT_TRUE(result.error.contains(QStringLiteral("(2, 1)"))) << result.error.toStdString();
}

}  // namespace
}  // namespace tessarim
