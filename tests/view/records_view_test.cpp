// The clock and the records through the real view, the 記録 dialog's figures for a fixture
// journal, and the data folder rule held to Qt's own.
#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/puzzle_file.h"
#include "play/command_ids.h"
#include "play/screen_layout.h"
#include "records/data_folder.h"
#include "records/journal.h"
#include "screen_checks.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/records_fixture.h"
#include "support/settle.h"
#include "view/preferences.h"
#include "view/recent_files.h"
#include "view/records_dialog.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

using test::Settle;

QRect Rect(const PixelRect& r) {
    return {QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)};
}

class RecordsViewTest : public ::testing::Test {
  protected:
    RecordsViewTest()
        : settings_(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat),
          recent(settings_),
          preferences(settings_, QString::fromStdString((dir / "data").string())),
          view(state, clock, LoadSpriteSheet(), Services()) {
        ResetGame(state, 3);
        view.resize(430, 381);
        view.show();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        Settle();
    }

    ViewServices Services() {
        ViewServices services{&beeper, &files, &printing, &recent, nullptr, &preferences};
        services.time = &time;
        services.recordsPrompts = &prompts;
        return services;
    }

    QImage Shown() {
        Settle();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The whole view painted afresh (no message left to show), as the game of old paints it.
    QImage Repainted() {
        view.update();
        return Shown();
    }
    QImage OldPicture(Status status = Status::None) const {
        QImage image(view.size(), QImage::Format_RGB32);
        image.fill(rgb::kUnpainted);
        QPainter painter(&image);
        PaintScreen(painter, state, LoadSpriteSheet(), status);
        return image;
    }

    void Click(QPoint at) { QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at); }
    void Type(Qt::Key key) { QTest::keyClick(&view, key); }

    // The 2 x 2 puzzle in play, from a Manual set-up.
    void Play() {
        Command(view, ID_SETUP_MANUAL);
        state.board = BoardFromText(kTwoByTwo);
        Click({350, 135});
        ASSERT_EQ(state.GamePhase, Phase::Playing);
    }
    // Its answer, 1 2 / 3 4, by keys from the cursor's first place.
    void FinishByKeys() {
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Up, Qt::Key_Up, Qt::Key_1, Qt::Key_Right,
                                  Qt::Key_2, Qt::Key_Down, Qt::Key_4, Qt::Key_Left, Qt::Key_3})
            Type(key);
        ASSERT_EQ(state.GamePhase, Phase::Solved);
    }
    void FinishByPresses() {
        const int digits[2][2] = {{1, 3}, {2, 4}};
        for (int x = 1; x <= 2; ++x) {
            for (int y = 1; y <= 2; ++y) {
                Click({24 * digits[x - 1][y - 1] + 18, 322});  // the palette
                Click({Px(x) + 12, Py(y) + 12});
            }
        }
        ASSERT_EQ(state.GamePhase, Phase::Solved);
    }

    Journal Read() const {
        Journal journal;
        EXPECT_TRUE(ReadJournal(dir / "data" / "records.csv", journal));
        return journal;
    }

    TempDir dir;
    GameState state;
    StillClock clock;
    ManualClock time;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    ScriptedRecordsPrompts prompts;
    QSettings settings_;
    RecentFiles recent;
    Preferences preferences;
    CTessarimView view;
};

// With the clock off the picture is the game's of old; on, it shows m:ss in the status line's
// row and nothing else changes.
TEST_F(RecordsViewTest, TheClockShowsTheTimePausesWhileInactiveAndStopsAtTheEnd) {
    EXPECT_FALSE(view.ShowsClock());  // off until the player turns it on
    Play();
    time.Advance(83'400);
    EXPECT_TRUE(Repainted() == OldPicture());
    {
        // Without the clock an inactive window shows the game as it always has.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_TRUE(Repainted() == OldPicture());
        other.hide();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    const QRect clockArea = Rect(layout::kClockRect);
    const auto withClock = [&](const QString& face) {
        // Navy on the pink of a finished game, where yellow hardly reads.
        const bool solved = state.GamePhase == Phase::Solved;
        return WithTexts(OldPicture(), clockArea, solved ? rgb::kPink : rgb::kGreen,
                         {{300, 30, face}}, solved ? rgb::kNavy : rgb::kYellow);
    };
    Command(view, ID_SHOW_CLOCK);
    EXPECT_TRUE(Repainted() == withClock(QStringLiteral("1:23")));
    EXPECT_TRUE(settings_.value(QStringLiteral("View/ShowClock")).toBool());

    // Another window comes to the front: the clock holds and says so, and the board it times
    // is hidden while it stands.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    time.Advance(600'000);
    const QImage inactive = Repainted();
    EXPECT_TRUE(SameArea(inactive, withClock(QStringLiteral("1:23 停止中")), clockArea));
    EXPECT_FALSE(SameArea(inactive, OldPicture(), Rect(layout::kBoardRect)));
    other.hide();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    time.Advance(1000);
    EXPECT_TRUE(Repainted() == withClock(QStringLiteral("1:24")));

    FinishByKeys();
    time.Advance(30'000);
    // Held at the end; its first game is a best, named in the panel.
    const QImage finished = Repainted();
    EXPECT_TRUE(SameArea(finished, withClock(QStringLiteral("1:24")), clockArea));
    EXPECT_FALSE(AllOf(finished, Rect(layout::kAssistPanelRect), rgb::kPink));
    ASSERT_EQ(Read().games.size(), 1u);
    EXPECT_EQ(Read().games[0].seconds, 84);

    // Play again: from 0. (The keys' cursor shows on the board now; only the clock's place
    // is compared.)
    Click({350, 135});
    EXPECT_TRUE(SameArea(Repainted(), withClock(QStringLiteral("0:00")), clockArea));
    Command(view, ID_SHOW_CLOCK);
    EXPECT_TRUE(SameArea(Repainted(), OldPicture(), clockArea));
}

// A new best time goes in the panel beside the board, with おめでとう！ where it always is,
// and only while the clock is shown.
TEST_F(RecordsViewTest, ANewBestIsNamedBesideTheBoardOnlyWithTheClockOn) {
    Play();
    time.Advance(50'000);
    FinishByKeys();
    // The first game: no clock, so the picture is the old one, おめでとう！ and all.
    EXPECT_TRUE(Shown() == OldPicture(Status::Congratulations));
    ASSERT_EQ(Read().games.size(), 1u);

    Command(view, ID_SHOW_CLOCK);
    Play();
    time.Advance(40'000);
    FinishByKeys();
    const QImage shown = Shown();
    const QImage old = OldPicture(Status::Congratulations);
    EXPECT_TRUE(SameArea(shown, old, Rect(layout::kStatusLineRect)));
    const QRect panel = Rect(layout::kAssistPanelRect);
    EXPECT_FALSE(AllOf(shown, panel, rgb::kPink));
    EXPECT_TRUE(AllOf(old, panel, rgb::kPink));
    // A slower game is no best: the panel keeps the phase colour.
    Play();
    time.Advance(45'000);
    FinishByKeys();
    EXPECT_TRUE(AllOf(Shown(), panel, rgb::kPink));
    // Turned off, the best is not named any more.
    Play();
    time.Advance(10'000);
    FinishByKeys();
    Command(view, ID_SHOW_CLOCK);
    EXPECT_TRUE(AllOf(Repainted(), panel, rgb::kPink));
    EXPECT_EQ(Read().games.size(), 4u);
}

// The colour words are drawn in on `background` in a rectangle: of its pixels, the one
// farthest from the background (the others are the ink blended into it at the edges).
QRgb InkOf(const QImage& image, const QRect& area, QRgb background) {
    const auto distance = [background](QRgb c) {
        const int r = qRed(c) - qRed(background), g = qGreen(c) - qGreen(background),
                  b = qBlue(c) - qBlue(background);
        return r * r + g * g + b * b;
    };
    QRgb ink = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (distance(image.pixel(x, y)) > distance(ink)) ink = image.pixel(x, y);
        }
    }
    return ink;
}

// The additions' words on the pink of a finished game (the best named beside the board, the
// clock) are navy, which reads there, where yellow hardly does; on green they keep the status
// line's yellow, and the status line its own yellow on pink.
TEST_F(RecordsViewTest, TheAdditionsWordsReadOnThePinkOfAFinishedGame) {
    Command(view, ID_SHOW_CLOCK);
    Play();
    time.Advance(61'000);
    QImage shown = Shown();
    EXPECT_EQ(InkOf(shown, Rect(layout::kClockRect), rgb::kGreen), rgb::kYellow);
    FinishByKeys();
    shown = Shown();
    const struct {
        const char* what;
        QRect area;
        QRgb ink;
    } cases[] = {{"the best", Rect(layout::kAssistPanelRect), rgb::kNavy},
                 {"the clock", Rect(layout::kClockRect), rgb::kNavy},
                 {"the status line", Rect(layout::kStatusLineRect), rgb::kYellow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InkOf(shown, c.area, rgb::kPink), c.ink)
            << std::hex << InkOf(shown, c.area, rgb::kPink);
    }
}

// Which games are marked helped, as the player uses the helps in the window.
TEST_F(RecordsViewTest, EachKindOfHelpMarksTheGame) {
    const struct {
        const char* name;
        std::function<void()> help;  // in play
        bool byKeys;
        bool helped;
    } cases[] = {
        {"no help", [] {}, true, false},
        {"a hint", [&] { Command(view, ID_HINT); }, true, true},
        {"a check", [&] { Command(view, ID_CHECK_DIGITS); }, true, true},
        {"the combinations shown for the cursor's cell",
         [&] {
             view.SetShowCombinations(true);
             Type(Qt::Key_Right);
             Settle();
         },
         true, true},
        {"the combinations wanted but never shown over a cell",
         [&] { view.SetShowCombinations(true); }, false, false},
        {"the answer seen, then played again",
         [&] {
             Click({350, 135});
             ASSERT_EQ(state.GamePhase, Phase::AnswerShown);
             Click({350, 135});
         },
         true, true},
        {"a finished puzzle played again",
         [&] {
             FinishByKeys();
             Click({350, 135});
         },
         true, true},
        {"help asked for in the set-up, before play",
         [&] {
             Command(view, ID_SETUP_MANUAL);
             view.SetShowCombinations(true);
             Type(Qt::Key_Right);
             Settle();
             view.SetShowCombinations(false);
             Click({350, 135});
         },
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetShowCombinations(false);
        Play();
        c.help();
        ASSERT_EQ(state.GamePhase, Phase::Playing);
        time.Advance(7000);
        if (c.byKeys) {
            FinishByKeys();
        } else {
            FinishByPresses();
        }
        const Journal journal = Read();
        ASSERT_FALSE(journal.games.empty());
        const GameRecord& last = journal.games.back();
        EXPECT_EQ(last.helped, c.helped);
        EXPECT_EQ(last.seconds, 7);
        EXPECT_EQ(last.stars, 1);
    }
}

// Undo brings back the game that was left, as it was; a finished game is journalled once.
TEST_F(RecordsViewTest, UndoReturnsToTheGameItLeftAndNeverFinishesItAgain) {
    Play();
    time.Advance(40'000);
    Click({350, 85});  // 別の問題, by mistake
    ASSERT_EQ(state.GamePhase, Phase::Setup);
    time.Advance(30'000);
    Command(view, ID_EDIT_UNDO);
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    time.Advance(5000);
    FinishByKeys();
    ASSERT_EQ(Read().games.size(), 1u);
    EXPECT_EQ(Read().games[0].seconds, 45);
    EXPECT_FALSE(Read().games[0].helped);

    Click({350, 135});  // play again, then undone: the finished board once more
    Command(view, ID_EDIT_UNDO);
    ASSERT_EQ(state.GamePhase, Phase::Solved);
    Command(view, ID_EDIT_REDO);
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    FinishByKeys();
    ASSERT_EQ(Read().games.size(), 2u);
    EXPECT_TRUE(Read().games[1].helped);  // a puzzle played again
}

TEST_F(RecordsViewTest, TheTimeAndTheMarkSurviveTheKeptGameAndStayOutOfItsFile) {
    Play();
    time.Advance(40'000);
    Command(view, ID_CHECK_DIGITS);
    time.Advance(2000);
    view.KeepGame();
    // The puzzle part is the game's puzzle file, byte for byte; the time and the mark follow
    // it with the other aids.
    const auto kept = dir / "data" / "last-game.sum";
    const std::string bytes = ReadFileBytes(kept);
    ASSERT_GT(bytes.size(), kPuzzleFileSize);
    EXPECT_EQ(bytes.substr(0, kPuzzleFileSize), EncodePuzzleFile(state));
    EXPECT_NE(bytes.find("clock=42000\n", kPuzzleFileSize), std::string::npos);
    EXPECT_NE(bytes.find("helped=1\n", kPuzzleFileSize), std::string::npos);

    Command(view, ID_SETUP_AUTO);  // something else meanwhile
    time.Advance(100'000);
    view.ResumeGame();
    ASSERT_EQ(state.GamePhase, Phase::Playing);
    time.Advance(20'000);
    FinishByKeys();
    ASSERT_EQ(Read().games.size(), 1u);
    EXPECT_EQ(Read().games[0].seconds, 62);
    EXPECT_TRUE(Read().games[0].helped);

    // A kept game whose time is damaged counts from 0; only its mark says it was helped.
    Play();
    time.Advance(5000);
    view.KeepGame();
    std::string damaged = ReadFileBytes(kept);
    const std::size_t clockAt = damaged.find("clock=5000\n", kPuzzleFileSize);
    ASSERT_NE(clockAt, std::string::npos);
    EXPECT_NE(damaged.find("helped=0\n", kPuzzleFileSize), std::string::npos);
    damaged.replace(clockAt, 10, "clock=soon");
    WriteFileBytes(kept, damaged);
    view.ResumeGame();
    time.Advance(3000);
    FinishByKeys();
    ASSERT_EQ(Read().games.size(), 2u);
    EXPECT_EQ(Read().games[1].seconds, 3);
    EXPECT_FALSE(Read().games[1].helped);
}

TEST_F(RecordsViewTest, AJournalThatCannotBeWrittenSaysSoInThePanel) {
    std::filesystem::create_directories(dir / "data" / "records.csv");  // a folder in its way
    Play();
    FinishByKeys();
    const QImage shown = Shown();
    EXPECT_FALSE(AllOf(shown, Rect(layout::kAssistPanelRect), rgb::kPink));
    EXPECT_TRUE(
        SameArea(shown, OldPicture(Status::Congratulations), Rect(layout::kStatusLineRect)));
}

// --- The dialog ---------------------------------------------------------------------------

class RecordsDialogTest : public ::testing::Test {
  protected:
    RecordsDialogTest() { WriteFileBytes(journal, kFixtureJournal); }

    TempDir dir;
    const std::filesystem::path journal = dir / "records.csv";
    ScriptedRecordsPrompts prompts;
};

TEST_F(RecordsDialogTest, ShowsTheFiguresOfEachLevel) {
    const RecordsDialog dialog(journal, prompts);
    const std::vector<std::vector<const char*>> rows = {
        {"★", "1", "1", "1:05", "1:05", "1:05"},
        {"★★", "0", "0", "-", "-", ""},
        {"★★★", "4", "3", "10:00", "10:07", "12:34 0:40 10:00 10:15"},
        {"★★★★", "0", "0", "-", "-", ""},
        {"★★★★★", "0", "0", "-", "-", ""},
        {"星なし", "1", "1", "62:05", "62:05", "62:05"},
    };
    const QTableWidget& table = dialog.Table();
    ASSERT_EQ(table.rowCount(), static_cast<int>(rows.size()));
    ASSERT_EQ(table.columnCount(), RecordsDialog::kColumnCount);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            EXPECT_EQ(table.item(static_cast<int>(row), static_cast<int>(column))->text(),
                      QString::fromUtf8(rows[row][column]))
                << row << ", " << column;
        }
    }
    EXPECT_EQ(dialog.Note(), QStringLiteral("壊れた行を 2 行読み飛ばしました。"));
}

TEST_F(RecordsDialogTest, ChartsEachLevelOnALogarithmicTimeAxis) {
    const RecordsDialog dialog(journal, prompts);
    const QList<QAbstractSeries*> series = dialog.Chart().series();
    ASSERT_EQ(series.size(), 3);  // the levels that have games
    const struct {
        const char* name;
        QList<QPointF> points;  // the game's place among all games, its seconds
    } expected[] = {
        {"★", {{4, 65}}},
        {"★★★", {{1, 754}, {2, 40}, {3, 600}, {6, 615}}},
        {"星なし", {{5, 3725}}},
    };
    for (int i = 0; i < series.size(); ++i) {
        auto* line = qobject_cast<QLineSeries*>(series[i]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->name(), QString::fromUtf8(expected[i].name));
        EXPECT_EQ(line->points(), expected[i].points) << i;
        const QList<QAbstractAxis*> vertical = line->attachedAxes();
        const auto found = std::find_if(vertical.begin(), vertical.end(), [](QAbstractAxis* a) {
            return a->orientation() == Qt::Vertical;
        });
        ASSERT_NE(found, vertical.end());
        const auto* log = qobject_cast<QLogValueAxis*>(*found);
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->base(), 10);
        EXPECT_LE(log->min(), 40);
        EXPECT_GE(log->max(), 3725);
    }
}

TEST_F(RecordsDialogTest, ExportsTheJournalItHasRead) {
    RecordsDialog dialog(journal, prompts);
    dialog.ExportButton().click();  // cancelled
    EXPECT_EQ(prompts.exportAsked, 1);
    const auto out = dir / "export.csv";
    prompts.exportAnswer = QString::fromStdString(out.string());
    dialog.ExportButton().click();
    Journal read;
    ASSERT_TRUE(ReadJournal(journal, read));
    EXPECT_EQ(ReadFileBytes(out), JournalCsv(read));
    EXPECT_TRUE(prompts.failures.empty());

    prompts.exportAnswer = QString::fromStdString((dir / "no-such-folder" / "x.csv").string());
    dialog.ExportButton().click();
    EXPECT_EQ(prompts.failures.size(), 1u);
}

TEST_F(RecordsDialogTest, ClearsOnlyOnceThePlayerAgrees) {
    RecordsDialog dialog(journal, prompts);
    ASSERT_TRUE(dialog.ClearButton().isEnabled());
    dialog.ClearButton().click();
    EXPECT_EQ(prompts.clearAsked, 1);
    EXPECT_EQ(ReadFileBytes(journal), kFixtureJournal);

    prompts.clearAnswer = true;
    dialog.ClearButton().click();
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(dialog.Table().item(2, RecordsDialog::kGames)->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialog.Chart().series().isEmpty());
    EXPECT_FALSE(dialog.ExportButton().isEnabled());
    EXPECT_FALSE(dialog.ClearButton().isEnabled());
    EXPECT_TRUE(dialog.Note().isEmpty());
}

// --- The data folder ----------------------------------------------------------------------

// The game keeps its data where QStandardPaths says; the core's rule, which the command-line
// tool uses, must name the same folder for every environment.
TEST(DataFolderRule, NamesTheFolderQtGivesTheGame) {
    const QByteArray xdgWas = qgetenv("XDG_DATA_HOME");
    const bool xdgSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray homeWas = qgetenv("HOME");
    const QString nameWas = QCoreApplication::applicationName();
    const QString organisationWas = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName(QStringLiteral("tessarim"));  // as the game names itself
    QCoreApplication::setOrganizationName(QStringLiteral("tessarim"));
    QStandardPaths::setTestModeEnabled(false);
    QSettings settings(QString::fromStdString((TempDir() / "s.ini").string()),
                       QSettings::IniFormat);
    const struct {
        const char* xdg;  // null: not set
        const char* home;
    } cases[] = {
        {"/x/y", "/home/u"},  {"/x/y/", "/home/u"},   {"rel/dir", "/home/u"}, {"", "/home/u/"},
        {nullptr, "/a/../b"}, {nullptr, "/a/./b//c"}, {nullptr, "rel"},       {nullptr, ""},
    };
    for (const auto& c : cases) {
        if (c.xdg) {
            qputenv("XDG_DATA_HOME", c.xdg);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
        qputenv("HOME", c.home);
        const Preferences preferences(settings);
        EXPECT_EQ(preferences.RecordsPath().toStdString(),
                  (DataFolder() / kJournalFileName).string())
            << (c.xdg ? c.xdg : "(unset)") << " " << c.home;
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(nameWas);
    QCoreApplication::setOrganizationName(organisationWas);
    qputenv("HOME", homeWas);
    if (xdgSet) {
        qputenv("XDG_DATA_HOME", xdgWas);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

// --- What counts as help, and the chart drawn whole -------------------------------------------

// The combinations panel shown in one game counts for that game alone: it goes off with the
// game, so the next one is not helped by a panel the player forgot.
TEST_F(RecordsViewTest, TheCombinationsPanelCountsOnlyForTheGameItWasShownIn) {
    Play();
    Command(view, ID_SHOW_COMBINATIONS);
    Type(Qt::Key_Right);  // the cursor's cell: the panel shows its runs
    Settle();
    FinishByKeys();
    ASSERT_EQ(Read().games.size(), 1u);
    EXPECT_TRUE(Read().games[0].helped);
    EXPECT_TRUE(view.CommandAction(ID_SHOW_COMBINATIONS)->isChecked());  // on the finished board
    Click({350, 85});  // 別の問題: another game
    EXPECT_FALSE(view.CommandAction(ID_SHOW_COMBINATIONS)->isChecked());
    EXPECT_FALSE(preferences.ShowCombinations());
    Play();
    Type(Qt::Key_Right);
    Settle();
    FinishByKeys();
    ASSERT_EQ(Read().games.size(), 2u);
    EXPECT_FALSE(Read().games[1].helped);
}

TEST_F(RecordsDialogTest, SaysWhatCountsAsHelp) {
    const RecordsDialog dialog(journal, prompts);
    const QString note = dialog.HelpNote();
    for (const char* help : {"ヒント", "答え合わせ", "組み合わせ", "答えを見た", "最高"})
        EXPECT_TRUE(note.contains(QString::fromUtf8(help))) << help;
}

// Each size is shown apart: the choice of sizes stays hidden while only the classic board
// has games, and once another has, it lists them, the classic first, and the table and the
// chart follow it.
TEST_F(RecordsDialogTest, ShowsEachBoardSizeApart) {
    {
        const RecordsDialog classic(journal, prompts);
        EXPECT_FALSE(classic.SizeChoice().isVisibleTo(&classic));
        EXPECT_EQ(classic.SizeChoice().count(), 1);
    }
    // After a newline that ends the fixture's torn last line.
    WriteFileBytes(journal, std::string(kFixtureJournal) + "\n" +
                                "2027-01-05T10:00:00+09:00,2,1630,0,15x15\n"
                                "2027-01-05T10:10:00+09:00,2,1500,0,15x15\n"
                                "2027-01-05T10:20:00+09:00,5,65,1,6x6\n");
    RecordsDialog dialog(journal, prompts);
    const QComboBox& sizes = dialog.SizeChoice();
    EXPECT_TRUE(sizes.isVisibleTo(&dialog));
    ASSERT_EQ(sizes.count(), 3);
    EXPECT_EQ(sizes.itemText(0), QStringLiteral("9 × 9"));
    EXPECT_EQ(sizes.itemText(1), QStringLiteral("6 × 6"));
    EXPECT_EQ(sizes.itemText(2), QStringLiteral("15 × 15"));
    EXPECT_EQ(sizes.currentIndex(), 0);
    EXPECT_EQ(dialog.Table().item(2, RecordsDialog::kGames)->text(), QStringLiteral("4"))
        << "the classic's figures as before";
    EXPECT_EQ(dialog.Chart().series().size(), 3);

    dialog.ShowSize({15, 15});
    EXPECT_EQ(sizes.currentIndex(), 2);
    const QTableWidget& table = dialog.Table();
    ASSERT_EQ(table.rowCount(), 5) << "no unrated games at this size";
    EXPECT_EQ(table.item(1, RecordsDialog::kGames)->text(), QStringLiteral("2"));
    EXPECT_EQ(table.item(1, RecordsDialog::kBest)->text(), QStringLiteral("25:00"));
    EXPECT_EQ(table.item(2, RecordsDialog::kGames)->text(), QStringLiteral("0"));
    const QList<QAbstractSeries*> series = dialog.Chart().series();
    ASSERT_EQ(series.size(), 1);
    auto* line = qobject_cast<QLineSeries*>(series[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points(), (QList<QPointF>{{1, 1630}, {2, 1500}}))
        << "each game at its place among the games of its size";
}

// The axes of the chart for a journal: none without games; with games every point inside the
// frame, and the times named as the table names them.
TEST(RecordsChart, EveryGameIsDrawnWholeAndTheTimesReadAsInTheTable) {
    const struct {
        const char* what;
        std::string lines;  // after the header
    } cases[] = {
        {"a lone game", "2024-05-01T14:03:22+09:00,3,754,0\n"},
        {"a time on a power of ten",
         "2024-05-01T14:03:22+09:00,2,100,0\n"
         "2024-05-01T14:13:22+09:00,2,1000,1\n"},
        {"the fixture", std::string(kFixtureJournal).substr(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteFileBytes(dir / "records.csv", "finished,stars,seconds,helped\n" + c.lines);
        ScriptedRecordsPrompts prompts;
        const RecordsDialog dialog(dir / "records.csv", prompts);
        const QChart& chart = dialog.Chart();
        const QValueAxis* games = nullptr;
        const QLogValueAxis* times = nullptr;
        QCategoryAxis* names = nullptr;
        for (QAbstractAxis* axis : chart.axes()) {
            if (auto* category = qobject_cast<QCategoryAxis*>(axis)) {
                names = category;
            } else if (auto* value = qobject_cast<QValueAxis*>(axis)) {
                games = value;
            } else if (auto* log = qobject_cast<QLogValueAxis*>(axis)) {
                times = log;
            }
        }
        ASSERT_TRUE(games && times && names);
        for (const QAbstractSeries* series : chart.series()) {
            for (const QPointF point : qobject_cast<const QLineSeries*>(series)->points()) {
                EXPECT_GT(point.x(), games->min());
                EXPECT_LT(point.x(), games->max());
                EXPECT_GT(point.y(), times->min());
                EXPECT_LT(point.y(), times->max());
            }
        }
        // The names: m:ss, at the places of their times on the logarithmic scale.
        EXPECT_FALSE(times->labelsVisible());
        EXPECT_DOUBLE_EQ(names->min(), std::log10(times->min()));
        EXPECT_DOUBLE_EQ(names->max(), std::log10(times->max()));
        const QStringList labels = names->categoriesLabels();
        ASSERT_GE(labels.size(), 2);
        for (const QString& label : labels) {
            const QStringList parts = label.split(QLatin1Char(':'));
            ASSERT_EQ(parts.size(), 2) << label.toStdString();
            const double seconds = parts[0].toInt() * 60 + parts[1].toInt();
            EXPECT_NEAR(names->endValue(label), std::log10(seconds), 1e-9) << label.toStdString();
        }
    }
}

TEST(RecordsChart, NoGamesNoAxes) {
    TempDir dir;
    WriteFileBytes(dir / "records.csv", "finished,stars,seconds,helped\n");
    ScriptedRecordsPrompts prompts;
    const RecordsDialog dialog(dir / "records.csv", prompts);
    EXPECT_TRUE(dialog.Chart().axes().isEmpty());
    EXPECT_TRUE(dialog.Chart().series().isEmpty());
    EXPECT_TRUE(dialog.Chart().title().contains(QStringLiteral("まだ記録がありません")));
}

}  // namespace
}  // namespace tessarim
