// The hints' templates in the catalogues: every catalogue translates every template, with
// the placeholders of its source text, and the texts the tool has compiled in are those the
// window reads through its translations.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "hint/hint_templates.h"

namespace tessarim {
namespace {

struct Message {
    QString source;
    QString translation;
    QString type;
};

// The messages of the hints' context in a translation file, by key (the disambiguation).
std::map<QString, Message> HintMessages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::map<QString, Message> messages;
    QXmlStreamReader xml(&file);
    QString context, key;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                message = {};
                key.clear();
            } else if (xml.name() == u"source") {
                message.source = xml.readElementText();
            } else if (xml.name() == u"comment") {
                key = xml.readElementText();
            } else if (xml.name() == u"translation") {
                message.type = xml.attributes().value(QStringLiteral("type")).toString();
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == u"message" &&
                   context == QLatin1String(kHintContext)) {
            EXPECT_EQ(messages.count(key), 0u) << "two messages with the key " << key.toStdString();
            messages[key] = message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text, %1 .. %99, as the set Qt would fill.
std::set<int> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2})"));
    std::set<int> numbers;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        numbers.insert(match.captured(1).toInt());
    return numbers;
}

QStringList Catalogues() {
    return QStringLiteral(TESSARIM_TRANSLATION_FILES).split(u'|', Qt::SkipEmptyParts);
}

// tessarim_en.ts: "en".
QString LanguageOf(const QString& path) {
    return QFileInfo(path).completeBaseName().section(u'_', 1);
}

TEST(HintCatalogues, EveryTemplateHasAFinishedTranslationWithItsPlaceholdersInEveryCatalogue) {
    std::set<std::string> keys;
    for (const HintTemplateEntry& entry : kHintTemplates) {
        EXPECT_TRUE(keys.insert(entry.text.key).second)
            << "two templates have the key " << entry.text.key;
        // Numbered from 1 without a gap: a template's arguments go in by number.
        const std::set<int> numbers = Placeholders(QString::fromUtf8(entry.text.source));
        EXPECT_TRUE(numbers.empty() || *numbers.rbegin() == static_cast<int>(numbers.size()))
            << entry.text.key;
    }
    ASSERT_FALSE(Catalogues().isEmpty());
    for (const QString& path : Catalogues()) {
        SCOPED_TRACE(path.toStdString());
        const std::map<QString, Message> messages = HintMessages(path);
        for (const HintTemplateEntry& entry : kHintTemplates) {
            const QString key = QString::fromUtf8(entry.text.key);
            const QString source = QString::fromUtf8(entry.text.source);
            const auto found = messages.find(key);
            if (found == messages.end()) {
                ADD_FAILURE() << "no message for " << entry.text.key
                              << "; run cmake --build build --target update_translations";
                continue;
            }
            const Message& message = found->second;
            EXPECT_EQ(message.source, source) << entry.text.key << ": the catalogue is out of date";
            EXPECT_TRUE(message.type.isEmpty())
                << entry.text.key << " is " << message.type.toStdString();
            EXPECT_FALSE(message.translation.isEmpty()) << entry.text.key;
            EXPECT_EQ(Placeholders(message.translation), Placeholders(source))
                << entry.text.key << ": " << message.translation.toStdString();
        }
        for (const auto& [key, message] : messages) {
            EXPECT_TRUE(keys.count(key.toStdString()) != 0 || message.type == u"vanished" ||
                        message.type == u"obsolete")
                << "a message for no template: " << key.toStdString();
        }
    }
}

// The tool's compiled texts, template by template, against the window's: the .qm built from
// the same file, looked up as the window looks them up.
TEST(HintCatalogues, TheToolSaysWhatTheWindowSays) {
    std::vector<std::string> files;
    for (const QString& path : Catalogues())
        files.push_back(LanguageOf(path).toStdString());
    std::vector<std::string> compiled;
    for (const std::string_view language : HintTexts::CompiledLanguages())
        compiled.emplace_back(language);
    EXPECT_EQ(compiled, files);
    const HintTexts window([](const HintTemplate& text) {
        return QCoreApplication::translate(kHintContext, text.source, text.key).toStdString();
    });
    const HintTexts japanese;
    for (const QString& path : Catalogues()) {
        const QString language = LanguageOf(path);
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(QStringLiteral(":/tessarim/i18n/tessarim_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        const HintTexts tool = HintTexts::Compiled(language.toStdString());
        int translated = 0;
        for (const HintTemplateEntry& entry : kHintTemplates) {
            EXPECT_EQ(tool.Text(entry.id), window.Text(entry.id)) << entry.text.key;
            if (tool.Text(entry.id) != japanese.Text(entry.id)) ++translated;
        }
        QCoreApplication::removeTranslator(&translator);
        // Not the source texts everywhere: the catalogue was found, both ways.
        EXPECT_GT(translated, static_cast<int>(kHintTemplateCount) / 2);
    }
    // Without a translation the window has the source texts, as the tool has for Japanese.
    for (const HintTemplateEntry& entry : kHintTemplates)
        EXPECT_EQ(window.Text(entry.id), HintTexts::Compiled("ja").Text(entry.id));
}

}  // namespace
}  // namespace tessarim
