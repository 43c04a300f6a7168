// The help pages in their dialog: each language's page opens, names only pictures and pages
// that exist, and the two pages tell the same things.
#include "view/help_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

namespace tessarim {
namespace {

// What a page is made of, as the browser read it.
struct Page {
    QStringList pictures;  // the names of its images, in order
    QStringList links;     // the targets of its links
    QStringList anchors;   // the places links can go to
    QStringList headings;
    QString text;
};

Page Read(const QTextDocument& document) {
    Page page;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) page.headings << block.text();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) page.pictures << format.toImageFormat().name();
            if (format.isAnchor()) {
                if (!format.anchorHref().isEmpty()) page.links << format.anchorHref();
                page.anchors << format.anchorNames();
            }
        }
    }
    page.text = document.toPlainText();
    return page;
}

// A qrc URL as the resource path Qt opens.
QString ResourcePath(const QUrl& url) {
    return QLatin1Char(':') + url.path();
}

const Language kLanguages[] = {Language::Japanese, Language::English};

std::string Name(Language language) {
    return std::string(LanguageCode(language));
}

// The English texts installed for English, as the application installs them.
class Texts {
  public:
    explicit Texts(Language language) {
        if (language == Language::English) {
            EXPECT_TRUE(translator_.load(QStringLiteral(":/tessarim/i18n/tessarim_en.qm")));
            QCoreApplication::installTranslator(&translator_);
        }
    }
    ~Texts() { QCoreApplication::removeTranslator(&translator_); }

  private:
    QTranslator translator_;
};

TEST(HelpDialog, OpensWithThePageOfItsLanguage) {
    const char* titles[] = {"遊び方", "How to play"};
    for (const Language language : kLanguages) {
        SCOPED_TRACE(Name(language));
        const Texts texts(language);
        HelpDialog dialog(language);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_FALSE(dialog.isModal());
        EXPECT_EQ(dialog.windowTitle(),
                  QString::fromUtf8(titles[language == Language::English ? 1 : 0]));
        EXPECT_EQ(dialog.Browser()->source(), HelpDialog::PageUrl(language));
        const QTextDocument& document = *dialog.Browser()->document();
        EXPECT_TRUE(document.metaInformation(QTextDocument::DocumentTitle)
                        .contains(QStringLiteral("Tessarim")));
        EXPECT_GE(Read(document).headings.size(), 7);
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(HelpDialog, EveryPictureAndPageAPageNamesExists) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(Name(language));
        HelpDialog dialog(language);
        const Page page = Read(*dialog.Browser()->document());
        const QUrl base = HelpDialog::PageUrl(language);
        EXPECT_GE(page.pictures.size(), 6);
        for (const QString& picture : page.pictures) {
            SCOPED_TRACE(picture.toStdString());
            EXPECT_FALSE(QImage(ResourcePath(base.resolved(QUrl(picture)))).isNull());
        }
        for (const QString& link : page.links) {
            SCOPED_TRACE(link.toStdString());
            const QUrl target = base.resolved(QUrl(link));
            if (link.startsWith(u'#')) {
                EXPECT_TRUE(page.anchors.contains(target.fragment()));
            } else {
                EXPECT_TRUE(QFile::exists(ResourcePath(target)));
            }
        }
    }
}

std::string Joined(const QStringList& list) {
    return list.join(QStringLiteral(", ")).toStdString();
}

// The two pages are one text in two languages: the same pictures in the same order, the same
// sections, and no Japanese on the English page but the name of the other one.
TEST(HelpDialog, BothPagesTellTheSameThings) {
    HelpDialog japanese(Language::Japanese);
    HelpDialog english(Language::English);
    const Page ja = Read(*japanese.Browser()->document());
    Page en = Read(*english.Browser()->document());
    EXPECT_EQ(Joined(ja.pictures), Joined(en.pictures));
    EXPECT_EQ(ja.headings.size(), en.headings.size());
    EXPECT_EQ(Joined(ja.anchors), Joined(en.anchors));
    EXPECT_EQ(ja.links.size(), en.links.size());

    ASSERT_TRUE(en.text.contains(QStringLiteral("日本語")));
    en.text.remove(QStringLiteral("日本語"));
    for (const QChar c : en.text) {
        const char16_t u = c.unicode();
        const bool japaneseOnly = (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
                                  (u >= 0xFF00 && u <= 0xFFEF);
        EXPECT_FALSE(japaneseOnly) << "U+" << std::hex << int{u} << " in the English page";
    }
}

}  // namespace
}  // namespace tessarim
