// The menus and the help pages together, in both languages: every entry of a menu has an
// access letter of its own, each language is named in its own tongue, and the help page of
// each language names every command of the menus and every key the window takes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/tessarim_app.h"
#include "app_tests.h"
#include "model/board_text.h"
#include "play/command_ids.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/settle.h"
#include "view/help_dialog.h"
#include "view/key_input.h"
#include "view/preferences.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

using test::Settle;

const test::StillClock kStillClock;

class MenuHelpTest : public ::testing::Test {
  protected:
    MenuHelpTest()
        : settings(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat) {}
    ~MenuHelpTest() override {
        // The application outlives the test: the tests after it expect the desktop's language.
        if (started_) {
            Frame().CommandAction(ID_LANGUAGE_AUTO)->trigger();
            Settle();
        }
    }

    void Start() {
        ShellOverrides overrides{&beeper, &files, &printing, &settings,
                                 QString::fromStdString((dir / "data").string())};
        overrides.clock = &kStillClock;
        ASSERT_EQ(App().InitInstance({QStringLiteral("tessarim")}, overrides), std::nullopt);
        started_ = true;
        Settle();
    }
    CMainFrame& Frame() { return *App().MainFrame(); }
    GameState& State() { return App().State(); }

    void Speak(Language language) {
        Frame()
            .CommandAction(language == Language::English ? ID_LANGUAGE_ENGLISH
                                                         : ID_LANGUAGE_JAPANESE)
            ->trigger();
        Settle();
        ASSERT_EQ(App().UiLanguage(), language);
    }

    // The game in each of the states whose button entries differ: the Auto set-up as it
    // starts, the Manual set-up, play, and the answer shown. `look` sees the menus in each.
    void ThroughTheStates(const std::function<void(const char*)>& look) {
        look("the Auto set-up");
        Frame().CommandAction(ID_SETUP_MANUAL)->trigger();
        Settle();
        look("the Manual set-up");
        State().board = BoardFromText(kTwoByTwo);
        Frame().CommandAction(ID_LOWER_BUTTON)->trigger();
        Settle();
        ASSERT_EQ(State().GamePhase, Phase::Playing);
        look("play");
        Frame().CommandAction(ID_LOWER_BUTTON)->trigger();
        Settle();
        ASSERT_EQ(State().GamePhase, Phase::AnswerShown);
        look("the answer shown");
        Frame().CommandAction(ID_SETUP_AUTO)->trigger();
        Settle();
    }

    TempDir dir;
    QSettings settings;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    bool started_ = false;
};

const Language kLanguages[] = {Language::Japanese, Language::English};

// Every menu of the bar, the bar itself first, with the path of menu titles that leads to it.
std::vector<std::pair<QString, const QWidget*>> AllMenus(const QMenuBar& bar) {
    std::vector<std::pair<QString, const QWidget*>> menus = {{QStringLiteral("the bar"), &bar}};
    for (std::size_t i = 0; i < menus.size(); ++i) {
        for (const QAction* action : menus[i].second->actions()) {
            if (const QMenu* menu = action->menu())
                menus.emplace_back(menus[i].first + QStringLiteral(" > ") + action->text(), menu);
        }
    }
    return menus;
}

// The access letter of a menu text, lower case, or nothing: "&&" is a plain ampersand.
QChar AccessLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// What the player reads of an entry: no access letter, no key after the tab, no dots.
QString EntryName(QString text) {
    text = text.section(u'\t', 0, 0);
    static const QRegularExpression letter(QStringLiteral("\\(&.\\)"));
    text.remove(letter);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    for (const QString& dots : {QStringLiteral("…"), QStringLiteral("...")}) {
        if (text.endsWith(dots)) text.chop(dots.size());
        text.replace(dots, QString());
    }
    return text.trimmed();
}

TEST_F(MenuHelpTest, EveryEntryOfAMenuHasAnAccessLetterOfItsOwnInBothLanguages) {
    Start();
    for (const Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        Speak(language);
        ThroughTheStates([&](const char* state) {
            SCOPED_TRACE(state);
            for (const auto& [where, menu] : AllMenus(*Frame().menuBar())) {
                std::map<QChar, QString> taken;
                for (const QAction* action : menu->actions()) {
                    const QChar letter = AccessLetter(action->text());
                    if (letter.isNull()) continue;
                    const auto [it, fresh] = taken.emplace(letter, action->text());
                    EXPECT_TRUE(fresh) << where.toStdString() << ": " << it->second.toStdString()
                                       << " and " << action->text().toStdString();
                }
            }
        });
    }
}

TEST_F(MenuHelpTest, EachLanguageIsNamedInItsOwnTongue) {
    Start();
    for (const Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        Speak(language);
        EXPECT_EQ(EntryName(Frame().CommandAction(ID_LANGUAGE_JAPANESE)->text()),
                  QStringLiteral("日本語"));
        EXPECT_EQ(EntryName(Frame().CommandAction(ID_LANGUAGE_ENGLISH)->text()),
                  QStringLiteral("English"));
    }
}

// The ゲーム menu names each entry's key after the tab, where a menu shows shortcuts, in both
// languages and whatever face the button shows: the key its accelerator has.
TEST_F(MenuHelpTest, TheGameMenuShowsItsKeysInBothLanguages) {
    Start();
    const std::pair<int, const char*> keys[] = {
        {ID_UPPER_BUTTON, "Ctrl+N"}, {ID_LOWER_BUTTON, "Ctrl+Enter"}, {ID_MODE_SWITCH, "Ctrl+M"}};
    for (const Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        Speak(language);
        ThroughTheStates([&](const char* state) {
            SCOPED_TRACE(state);
            const QList<QAction*> game = Frame().menuBar()->actions().at(5)->menu()->actions();
            ASSERT_EQ(game.size(), 3);
            for (std::size_t i = 0; i < std::size(keys); ++i) {
                const QAction* entry = game[static_cast<qsizetype>(i)];
                EXPECT_EQ(entry->data().toInt(), keys[i].first);
                EXPECT_EQ(entry->text().section(u'\t', 1), QString::fromLatin1(keys[i].second))
                    << entry->text().toStdString();
                const QKeySequence key(QString::fromLatin1(keys[i].second));
                const auto accelerator = [&] {
                    for (const QAction* action : Frame().actions()) {
                        if (action->shortcuts().contains(key)) return action->data().toInt();
                    }
                    return 0;
                };
                EXPECT_EQ(accelerator(), keys[i].first);
            }
        });
    }
}

// --- The help pages -------------------------------------------------------------------------

// The key names of the page's key tables (a table whose first header is キー or Key): the
// first cell of each row, split at its commas and "or"s, a range "Shift+1 to 9" in full.
std::set<QString> PageKeys(const QTextDocument& document) {
    std::set<QString> keys;
    std::vector<QTextFrame*> frames = {document.rootFrame()};
    while (!frames.empty()) {
        QTextFrame* frame = frames.back();
        frames.pop_back();
        for (QTextFrame* child : frame->childFrames())
            frames.push_back(child);
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->columns() < 2) continue;
        const auto cellText = [table](int row) {
            const QTextTableCell cell = table->cellAt(row, 0);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return cursor.selectedText().simplified();
        };
        const QString header = cellText(0);
        if (header != QStringLiteral("キー") && header != QStringLiteral("Key")) continue;
        for (int row = 1; row < table->rows(); ++row) {
            static const QRegularExpression separators(QStringLiteral("、|, | or |または"));
            for (QString part : cellText(row).split(separators, Qt::SkipEmptyParts)) {
                part = part.trimmed();
                static const QRegularExpression range(
                    QStringLiteral("^(.*?)(\\d) (?:から|to) (\\d)$"));
                const QRegularExpressionMatch match = range.match(part);
                if (!match.hasMatch()) {
                    keys.insert(part);
                    continue;
                }
                for (int d = match.captured(2).toInt(); d <= match.captured(3).toInt(); ++d)
                    keys.insert(match.captured(1) + QString::number(d));
            }
        }
    }
    return keys;
}

// A key as the pages name it: as Qt writes it, with the arrows drawn and the long names.
QString PageKeyName(const QKeySequence& sequence) {
    QString text = sequence.toString(QKeySequence::PortableText);
    const std::pair<const char*, const char*> names[] = {
        {"Left", "←"},       {"Right", "→"},        {"Up", "↑"},       {"Down", "↓"},
        {"Return", "Enter"}, {"Del", "Delete"},     {"Ins", "Insert"}, {"Esc", "Escape"},
        {"PgUp", "PageUp"},  {"PgDown", "PageDown"}};
    const QString key = text.section(u'+', -1);
    for (const auto& [qt, page] : names) {
        if (key == QLatin1String(qt)) {
            text.chop(key.size());
            text += QString::fromUtf8(page);
        }
    }
    return text;
}

// Every key the board takes, as TranslateKey reads them: alone, and with Shift.
std::vector<QKeySequence> BoardKeys() {
    std::vector<int> candidates;
    for (int key = Qt::Key_Space; key <= Qt::Key_AsciiTilde; ++key)
        candidates.push_back(key);
    for (int key = Qt::Key_Escape; key <= Qt::Key_PageDown; ++key)
        candidates.push_back(key);
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
        candidates.push_back(key);
    std::vector<QKeySequence> keys;
    for (const int key : candidates) {
        const QKeyEvent plain(QEvent::KeyPress, key, Qt::NoModifier);
        const std::optional<KeyPress> alone = TranslateKey(plain, 0);
        if (alone) keys.emplace_back(key);
        // With Shift, only a key that does something else than alone is a key of its own.
        const QKeyEvent shifted(QEvent::KeyPress, key, Qt::ShiftModifier);
        const std::optional<KeyPress> withShift = TranslateKey(shifted, 0);
        if (withShift && (!alone || withShift->key != alone->key))
            keys.emplace_back(QKeyCombination(Qt::ShiftModifier, Qt::Key(key)));
    }
    return keys;
}

TEST_F(MenuHelpTest, TheKeysAreFoundWhereTheyAreLooked) {
    // The page's key names, and the board's keys as the pages name them.
    EXPECT_EQ(PageKeyName(QKeySequence(Qt::CTRL | Qt::Key_Return)), QStringLiteral("Ctrl+Enter"));
    EXPECT_EQ(PageKeyName(QKeySequence(Qt::Key_Left)), QStringLiteral("←"));
    EXPECT_EQ(PageKeyName(QKeySequence(Qt::SHIFT | Qt::Key_Insert)),
              QStringLiteral("Shift+Insert"));
    std::set<QString> board;
    for (const QKeySequence& key : BoardKeys())
        board.insert(PageKeyName(key));
    for (const char* key : {"1", "9", "0", "Shift+1", "Shift+9", "Space", "Delete", "Backspace",
                            "←", "↓", "Home", "End", "A", "D"})
        EXPECT_TRUE(board.count(QString::fromUtf8(key))) << key;
    EXPECT_FALSE(board.count(QStringLiteral("Shift+A")));
}

TEST_F(MenuHelpTest, EachPageNamesEveryCommandOfTheMenusAndEveryKey) {
    Start();
    for (const Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        Speak(language);
        HelpDialog help(language);
        const QTextDocument& page = *help.Browser()->document();
        // The browser writes a non-breaking space for &nbsp; and keeps the page's own words.
        const QString text = page.toPlainText().replace(QChar(0xA0), u' ');
        std::set<QString> names;
        ThroughTheStates([&](const char*) {
            for (const auto& [where, menu] : AllMenus(*Frame().menuBar())) {
                for (const QAction* action : menu->actions()) {
                    const int id = action->data().toInt();
                    // The recent files are the player's: their names are no commands.
                    const bool file = id >= ID_RECENT_FILE_1 && id < ID_RECENT_FILE_1 + 4;
                    if (action->isSeparator() || file || (!action->menu() && id == 0)) continue;
                    names.insert(EntryName(action->text()));
                }
            }
        });
        for (const QString& name : names)
            EXPECT_TRUE(text.contains(name)) << "no " << name.toStdString();

        const std::set<QString> keys = PageKeys(page);
        EXPECT_FALSE(keys.empty());
        std::set<QString> wanted;
        for (const QKeySequence& key : BoardKeys())
            wanted.insert(PageKeyName(key));
        for (const QAction* action : Frame().actions()) {
            for (const QKeySequence& key : action->shortcuts())
                wanted.insert(PageKeyName(key));
        }
        for (const QString& key : wanted)
            EXPECT_TRUE(keys.count(key)) << "the key " << key.toStdString() << " is not listed";
    }
}

}  // namespace
}  // namespace tessarim
