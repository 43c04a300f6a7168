// Every text of the window has a finished English translation: lupdate brings a copy of the
// committed translation file up to date with the sources, and nothing in the copy may be
// left unfinished or empty.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

#include "support/fixtures.h"

namespace tessarim {
namespace {

using test::TempDir;

// "context: source" of every message that has no finished, non-empty translation (each
// plural form counts); a file that is not a translation file gives its parse error.
QStringList Untranslated(const QByteArray& ts) {
    // One forward pass: the context lasts until the next name element, while source, type and
    // empty describe the current message and are judged at its end tag.
    QStringList gaps;
    QXmlStreamReader xml(ts);
    QString context, source, type;
    bool empty = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"message") {
                // Without this reset, an empty translation in one message would mark the messages
                // after it as gaps too.
                source.clear();
                type.clear();
                empty = false;
            } else if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                // The attributes belong to the current start tag, so they are taken before the
                // loop below moves the reader on.
                type = xml.attributes().value(QStringLiteral("type")).toString();
                // Either the text itself or one numerusform per plural form.
                QString text;
                bool forms = false;
                // Runs to the translation's own end tag; readElementText has already consumed the
                // end tag of each numerusform.
                while (xml.readNext() != QXmlStreamReader::EndElement ||
                       xml.name() != u"translation") {
                    // After an error readNext never delivers the end tag, so a file cut off inside
                    // a translation would loop here forever.
                    if (xml.hasError()) break;
                    if (xml.isCharacters()) text += xml.text();
                    if (xml.isStartElement() && xml.name() == u"numerusform") {
                        forms = true;
                        // One blank form is enough: "%n cell" followed by an empty form makes the
                        // whole message a single gap.
                        if (xml.readElementText().trimmed().isEmpty()) empty = true;
                    }
                }
                // With plural forms, text holds only what stands between them, so it is judged
                // only when there were none.
                if (!forms && text.trimmed().isEmpty()) empty = true;
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Texts the sources no longer have are no gap: the next update drops them.
            const bool gone = type == u"vanished" || type == u"obsolete";
            // The type counts even when there is text: an unfinished draft such as "How" is still
            // a gap.
            if (!gone && (type == u"unfinished" || empty))
                gaps << QStringLiteral("%1: %2").arg(context, source);
        }
    }
    // A parse error is itself a gap, so a broken file cannot pass as fully translated.
    if (xml.hasError()) gaps << QStringLiteral("not a translation file: ") + xml.errorString();
    return gaps;
}

std::string Lines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Wraps message elements in a minimal translation file whose one context is Ctx, hence the "Ctx: "
// in the expected gaps. An empty argument gives a well-formed file without messages.
QByteArray Ts(const char* messages) {
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
               "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"ja\">\n"
               "<context>\n<name>Ctx</name>\n") +
           messages + "</context>\n</TS>\n";
}

TEST(Untranslated, SeesEveryKindOfGap) {
    const struct {
        const char* what;
        const char* messages;
        QStringList gaps;
    } cases[] = {
        {"finished",
         "<message><source>遊び方</source><translation>How to play</translation></message>",
         {}},
        {"unfinished",
         "<message><source>遊び方</source><translation type=\"unfinished\"></translation>"
         "</message>",
         {QStringLiteral("Ctx: 遊び方")}},
        {"unfinished with a draft",
         "<message><source>遊び方</source><translation type=\"unfinished\">How</translation>"
         "</message>",
         {QStringLiteral("Ctx: 遊び方")}},
        {"empty",
         "<message><source>遊び方</source><translation></translation></message>",
         {QStringLiteral("Ctx: 遊び方")}},
        {"vanished",
         "<message><source>古い</source><translation type=\"vanished\">Old</translation>"
         "</message>",
         {}},
        {"plural forms all there",
         "<message numerus=\"yes\"><source>%n 個</source><translation>"
         "<numerusform>%n cell</numerusform><numerusform>%n cells</numerusform>"
         "</translation></message>",
         {}},
        {"a plural form missing",
         "<message numerus=\"yes\"><source>%n 個</source><translation>"
         "<numerusform>%n cell</numerusform><numerusform></numerusform>"
         "</translation></message>",
         {QStringLiteral("Ctx: %n 個")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Untranslated(Ts(c.messages)), c.gaps);
    }
    // The document ends with its elements still open, so the only entry is the parse error.
    EXPECT_EQ(Untranslated("<TS><context>").size(), 1);
}

// lupdate with the options of the build's update target, writing into `ts`.
QString UpdateFrom(const QStringList& sources, const QString& ts) {
    QProcess lupdate;
    // The options arrive as one string split at each space, so no single option may contain a
    // space.
    lupdate.start(QStringLiteral(TESSARIM_LUPDATE),
                  QStringList(sources) << QStringLiteral(TESSARIM_LUPDATE_OPTIONS).split(u' ')
                                       << QStringLiteral("-ts") << ts);
    // The wait is in milliseconds, two minutes in all. It also returns false when the process
    // could not be started, so a missing lupdate ends here as well.
    if (!lupdate.waitForFinished(120000)) return QStringLiteral("lupdate did not finish");
    if (lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
        return QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAll());
    // An empty string means success; callers compare with QString(), so a failure prints its
    // reason.
    return {};
}

// A file that cannot be opened reads as empty, so callers have to treat empty content as a
// failure.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The check itself, on a source with a text the translation file does not have yet.
TEST(Translations, ANewTextIsCaught) {
    const TempDir dir;
    const QString source = QString::fromStdString((dir / "new.cpp").string());
    test::WriteFileBytes(dir / "new.cpp",
                         "const char* kText = QT_TRANSLATE_NOOP(\"Menu\", \"新しい問題\");\n");
    const QString ts = QString::fromStdString((dir / "tessarim_en.ts").string());
    // Starts from a file with no messages, so the text in new.cpp can only get there through
    // lupdate.
    test::WriteFileBytes(dir / "tessarim_en.ts", Ts("").toStdString());
    ASSERT_EQ(UpdateFrom({source}, ts), QString());
    // The context is the first argument of QT_TRANSLATE_NOOP, not Ctx; lupdate adds the new text
    // as unfinished, which makes it a gap.
    EXPECT_EQ(Untranslated(Read(ts)), QStringList{QStringLiteral("Menu: 新しい問題")});
}

TEST(Translations, EveryTextOfTheWindowHasAFinishedEnglishTranslation) {
    // One path per line; skipping empty parts keeps a final newline from becoming an empty
    // argument to lupdate.
    const QStringList sources = QString::fromUtf8(Read(QStringLiteral(TESSARIM_TRANSLATED_SOURCES)))
                                    .split(u'\n', Qt::SkipEmptyParts);
    // A list that could not be read is empty too, so the test stops here instead of running
    // lupdate without sources.
    ASSERT_FALSE(sources.isEmpty()) << "no source list at " TESSARIM_TRANSLATED_SOURCES;
    const TempDir dir;
    const QString copy = QString::fromStdString((dir / "tessarim_en.ts").string());
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARIM_TRANSLATIONS), copy));
    // QFile::copy carries the permissions over, so a read-only original would give a copy that
    // lupdate could not write.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // The update has to succeed before the copy is judged, otherwise texts new in the sources
    // would not be in it yet.
    ASSERT_EQ(UpdateFrom(sources, copy), QString());
    const QStringList gaps = Untranslated(Read(copy));
    EXPECT_TRUE(gaps.isEmpty())
        << "these texts have no English translation; run cmake --build build --target "
           "update_translations and translate them in translations/tessarim_en.ts (Qt "
           "Linguist):\n"
        << Lines(gaps);
}

}  // namespace
}  // namespace tessarim
