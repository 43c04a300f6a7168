// The program's one-shot options, run as real processes on the offscreen platform.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <string>

#include "model/puzzle_file.h"
#include "screen_checks.h"
#include "support/fixtures.h"
#include "support/pdf_pages.h"

namespace tessarim {
namespace {

using namespace test;

struct Outcome {
    int status;
    QString out, err;
};

class CommandLineTest : public ::testing::Test {
  protected:
    Outcome Tessarim(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The recent-file list goes to a folder of the test's own.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TESSARIM_EXE), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QString Path(std::string_view name) const {
        return QString::fromStdString((dir / name).string());
    }

    // A game in play on the 2 x 2 board, with the first cell filled.
    QString SaveGame(std::string_view name, Status status = Status::None) {
        GameState game = StateWithBoard(
            "# 4\\ 6\\ # # # # # # #\n\\3 . . # # # # # # #\n\\7 . . # # # # # # #\n"
            "# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
            "# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
            "# # # # # # # # # #\n");
        game.GamePhase = Phase::Playing;
        game.SelectedValue = 1;
        game.board.at(1, 1).value() = 21;
        game.StatusCode = status;
        EXPECT_TRUE(WritePuzzleFile(game, (dir / name)));
        return Path(name);
    }

    TempDir dir;
};

const QRect kStatusArea(30, 30, 270, 20);

TEST_F(CommandLineTest, ScreenshotOfAFreshStartShowsTheSetUpScreen) {
    const Outcome run = Tessarim({QStringLiteral("--screenshot"), Path("shot.png")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage shot = QImage(Path("shot.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 430);
    EXPECT_GE(shot.height(), 338);
    EXPECT_LE(shot.height(), 400);
    EXPECT_EQ(shot.pixel(0, 0), rgb::kTeal);
    EXPECT_TRUE(Shows(shot, {10, 5}, kBannerSetupSrc));
    EXPECT_TRUE(Shows(shot, {300, 20}, kSwitchAutoSrc));
    EXPECT_TRUE(Shows(shot, {300, 70}, kChooseSrc));
    EXPECT_TRUE(Shows(shot, {Px(5), Py(5)}, kEmptySrc, kInterior));
    EXPECT_TRUE(AllOf(shot, kStatusArea, rgb::kTeal));
}

// One paint: the message a file brings is in the picture, not cleared by a second paint.
TEST_F(CommandLineTest, ScreenshotOfALoadedGameShowsItAndItsMessage) {
    const QString game = SaveGame("game.sum", Status::AnotherSolution);
    const Outcome run = Tessarim({QStringLiteral("--screenshot"), Path("shot.png"), game});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage shot = QImage(Path("shot.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(Shows(shot, {10, 5}, kBannerPlayingSrc));
    EXPECT_TRUE(Shows(shot, {Px(1), Py(1)}, DigitSrc(1), kInterior));
    EXPECT_TRUE(Shows(shot, {30, 310}, SelectedDigitSrc(1)));
    EXPECT_FALSE(AllOf(shot, kStatusArea, rgb::kGreen));
}

TEST_F(CommandLineTest, ScreenshotWithAnUnreadableFileShowsWhy) {
    WriteFileBytes(dir / "bad.sum", "not a puzzle");
    const Outcome run =
        Tessarim({QStringLiteral("--screenshot"), Path("shot.png"), Path("bad.sum")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("bad.sum")));
    const QImage shot = QImage(Path("shot.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(AllOf(shot, kStatusArea, rgb::kTeal));  // "問題が読めません"
    EXPECT_TRUE(Shows(shot, {300, 70}, kChooseSrc));     // and a fresh game
}

TEST_F(CommandLineTest, PrintPdfWritesOnePage) {
    for (const bool withGame : {false, true}) {
        SCOPED_TRACE(withGame);
        QStringList arguments{QStringLiteral("--print-pdf"), Path("page.pdf")};
        if (withGame) arguments << SaveGame("game.sm2");
        const Outcome run = Tessarim(arguments);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const std::string pdf = ReadFileBytes(dir / "page.pdf");
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_EQ(test::PdfPageCount(pdf), 1);
    }
}

TEST_F(CommandLineTest, FailuresExitWithAStatus) {
    WriteFileBytes(dir / "bad.sum", "not a puzzle");
    EXPECT_EQ(Tessarim({QStringLiteral("--print-pdf"), Path("page.pdf"), Path("bad.sum")}).status,
              1);
    EXPECT_FALSE(std::filesystem::exists(dir / "page.pdf"));
    EXPECT_EQ(Tessarim({QStringLiteral("--screenshot"), Path("no-folder/shot.png")}).status, 1);
    EXPECT_EQ(Tessarim({QStringLiteral("--print-pdf")}).status, 64);
    const Outcome help = Tessarim({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--screenshot")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--print-pdf")));
}

}  // namespace
}  // namespace tessarim
