// A game played to the end by keys in the real window, found by `tessarim-cli records` in
// the data folder the game really uses: no folder is given to the window, so it keeps its
// data where Qt says, and the tool looks where the core's rule says.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/tessarim_app.h"
#include "app_tests.h"
#include "play/command_ids.h"
#include "solver/solver.h"
#include "support/cli_run.h"
#include "support/clocks.h"
#include "support/fixtures.h"
#include "support/settle.h"
#include "view/tessarim_view.h"
#include "view_fakes.h"

namespace tessarim {
namespace {

using namespace test;

using test::Settle;

// XDG_DATA_HOME pointed at a folder of the test's, and Qt out of its test mode, for as long
// as the object lives.
class DataHome {
  public:
    explicit DataHome(const std::filesystem::path& folder)
        : set_(qEnvironmentVariableIsSet("XDG_DATA_HOME")), was_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder.string()));
        QStandardPaths::setTestModeEnabled(false);
    }
    ~DataHome() {
        QStandardPaths::setTestModeEnabled(true);
        if (set_) {
            qputenv("XDG_DATA_HOME", was_);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    }

  private:
    bool set_;
    QByteArray was_;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class RecordsShellTest : public ::testing::Test {
  protected:
    RecordsShellTest()
        : home(dir / "xdg"),
          settings(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat) {
        ShellOverrides overrides{&beeper, &files, &printing, &settings, QString(), &time};
        EXPECT_EQ(App().InitInstance({QStringLiteral("tessarim")}, overrides), std::nullopt);
        App().MainFrame()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(App().MainFrame()));
        Settle();
    }
    ~RecordsShellTest() override { App().MainFrame()->close(); }

    QWidget* View() { return App().View(); }
    void Key(Qt::Key key) { QTest::keyClick(View(), key); }

    // A puzzle of two stars made and started with the buttons.
    void NewGame() {
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, {350, 85});
        if (App().State().GamePhase != Phase::Setup) {
            QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, {350, 85});
        }
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, {350, 135});
        ASSERT_EQ(App().State().GamePhase, Phase::Playing);
    }

    // Every empty cell filled with its answer by the cursor keys and the digit keys.
    void SolveByKeys() {
        GameState answer = App().State();
        SolvePuzzle(answer);
        ASSERT_EQ(answer.StatusCode, Status::Solved);
        Key(Qt::Key_Home);  // shows the cursor, in column 1
        int column = 1, row = App().View()->Session().cursor().row;
        for (int y = 1; y <= 9; ++y) {
            for (int x = 1; x <= 9; ++x) {
                if (App().State().board.at(x, y).value() != 0) continue;
                for (; row > y; --row)
                    Key(Qt::Key_Up);
                for (; row < y; ++row)
                    Key(Qt::Key_Down);
                for (; column > x; --column)
                    Key(Qt::Key_Left);
                for (; column < x; ++column)
                    Key(Qt::Key_Right);
                const int digit = answer.board.at(x, y).value() - kDigitBase;
                Key(static_cast<Qt::Key>(Qt::Key_0 + digit));
            }
        }
        ASSERT_EQ(App().State().GamePhase, Phase::Solved);
    }

    CliResult Records(const std::string& args) {
        return RunCli(TESSARIM_CLI, "XDG_DATA_HOME=" + ShellQuote((dir / "xdg").string()),
                      "records " + args);
    }

    TempDir dir;
    DataHome home;
    QSettings settings;
    CountingBeeper beeper;
    ScriptedFileDialogs files;
    ScriptedPrintDialogs printing;
    ManualClock time;
};

TEST_F(RecordsShellTest, AGamePlayedByKeysIsListedByTheTool) {
    App().MainFrame()->CommandAction(ID_STARS_ANY + 2)->trigger();
    NewGame();
    time.Advance(95'400);
    // Time behind another window does not count.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    time.Advance(600'000);
    other.hide();
    App().MainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(App().MainFrame()));
    SolveByKeys();
    // The journal lies beside the kept game, wherever the game keeps it.
    const auto folder = dir / "xdg" / "tessarim" / "tessarim";
    EXPECT_TRUE(std::filesystem::exists(folder / "last-game.sum"));
    EXPECT_TRUE(std::filesystem::exists(folder / "records.csv"));

    NewGame();
    Key(Qt::Key_H);  // a hint
    time.Advance(30'000);
    SolveByKeys();

    const CliResult csv = Records("--csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = Lines(csv.out);
    ASSERT_EQ(lines.size(), 3u) << csv.out;
    EXPECT_EQ(lines[0], "finished,stars,seconds,helped");
    const std::regex stamp("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d");
    const std::string when = lines[1].substr(0, lines[1].find(','));
    EXPECT_TRUE(std::regex_match(when, stamp)) << when;
    EXPECT_EQ(lines[1].substr(when.size()), ",2,95,0");
    EXPECT_EQ(lines[2].substr(lines[2].find(',')), ",2,30,1");

    const CliResult summary = Records("");
    ASSERT_EQ(summary.status, 0) << summary.err;
    EXPECT_NE(summary.out.find("\n2          2         1    1:35    1:02  1:35 0:30\n"),
              std::string::npos)
        << summary.out;
}

}  // namespace
}  // namespace tessarim
