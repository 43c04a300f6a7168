// The program's one-shot options, run as real processes on the offscreen platform.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QProcess>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "model/puzzle_file.h"
#include "screen_checks.h"
#include "support/fixtures.h"
#include "support/pdf_pages.h"
#include "support/required.h"
#include "view/screen_paint.h"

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
        return Run(QStringLiteral(TESSARIM_EXE), arguments, true);
    }

    // Runs a program in the test's folder, on the offscreen platform or with no display at all.
    Outcome Run(const QString& program, const QStringList& arguments, bool display) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (display) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(QString::fromLatin1(name));
        }
        // The recent-file list goes to a folder of the test's own.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        // The desktop's language, whatever the machine's: Qt reads LANGUAGE first.
        environment.insert(QStringLiteral("LANGUAGE"), language);
        if (!locale.isEmpty()) {
            environment.remove(QStringLiteral("FC_LANG"));
            for (const char* name : {"LC_ALL", "LANG"})
                environment.insert(QString::fromLatin1(name), locale);
        }
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(Path(""));
        process.start(program, arguments);
        // A run that waits for ever is stopped and fails the test; the bound is far above what
        // a sanitizer build takes on a machine busy with the other tests.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "still running after 120 s: " << arguments.join(' ').toStdString();
            return {-1, {}, {}};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QString Path(std::string_view name) const {
        return QString::fromStdString((dir / name).string());
    }

    // The system's message for an error number as the program Run starts gets it: in the
    // locale the tests run under (Japanese for the game's own players, English under C), in
    // the desktop's language that Run gives it, which the system's messages follow too.
    QString SystemMessage(int error) const {
        const bool had = qEnvironmentVariableIsSet("LANGUAGE");
        const QByteArray own = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", language.toLocal8Bit());
        const QString message = QString::fromLocal8Bit(std::strerror(error));
        if (had) {
            qputenv("LANGUAGE", own);
        } else {
            qunsetenv("LANGUAGE");
        }
        return message;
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
    QString language = QStringLiteral("C");
    QString locale;  // LC_ALL and LANG for the program; empty: the tests' own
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

// A screenshot at k times the size is the 1x picture with every pixel k x k, also where the
// screen (the offscreen platform's 800 x 600) could not show the window that large.
TEST_F(CommandLineTest, AScaledScreenshotIsTheWholePictureEnlargedWhateverTheScreen) {
    ASSERT_EQ(Tessarim({QStringLiteral("--screenshot"), Path("1.png")}).status, 0);
    const QImage one = QImage(Path("1.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(one.size(), QSize(430, 381));
    for (const int k : {2, 3}) {
        SCOPED_TRACE(k);
        const QString name = Path(QString::number(k).toStdString() + ".png");
        const Outcome run = Tessarim(
            {QStringLiteral("--screenshot"), name, QStringLiteral("--scale"), QString::number(k)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QImage shot = QImage(name).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), one.size() * k);
        EXPECT_EQ(shot, one.scaled(one.size() * k));
    }
}

// The desktop's language picks the buttons' faces: Japanese under C and ja, English else.
TEST_F(CommandLineTest, ScreenshotWearsTheDesktopsLanguage) {
    const struct {
        const char* language;
        Language shown;
    } cases[] = {{"C", Language::Japanese},
                 {"ja_JP", Language::Japanese},
                 {"en_US", Language::English},
                 {"de_DE", Language::English}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        language = QString::fromLatin1(c.language);
        const Outcome run = Tessarim({QStringLiteral("--screenshot"), Path("shot.png")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QImage shot = QImage(Path("shot.png")).convertToFormat(QImage::Format_RGB32);
        const QImage sheet = LoadSpriteSheet(c.shown);
        EXPECT_EQ(shot.copy(300, 70, 100, 30),
                  sheet.copy(kChooseSrc.x, kChooseSrc.y, kChooseSrc.w, kChooseSrc.h));
        EXPECT_EQ(shot.copy(300, 120, 100, 30),
                  sheet.copy(kSolveSrc.x, kSolveSrc.y, kSolveSrc.w, kSolveSrc.h));
    }
}

// The locale picks the language, never the faces: under ja_JP the font system would draw the
// Latin letters and digits in a Japanese face, whose shorter lines made the window a pixel
// taller. Japanese is the picture of C byte for byte; English keeps its size.
TEST_F(CommandLineTest, ScreenshotsUnderCAndJapaneseAreOnePicture) {
    const QString game = SaveGame("game.sum", Status::AnotherSolution);
    for (const QStringList& files : {QStringList{}, QStringList{game}}) {
        SCOPED_TRACE(files.join(' ').toStdString());
        std::map<std::string, std::string> shots;
        for (const char* name : {"C", "ja_JP.UTF-8", "en_US.UTF-8"}) {
            locale = QString::fromLatin1(name);
            language = locale.section(QLatin1Char('.'), 0, 0);
            const Outcome run =
                Tessarim(QStringList{QStringLiteral("--screenshot"), Path("shot.png")} + files);
            ASSERT_EQ(run.status, 0) << name << ": " << run.err.toStdString();
            shots[name] = ReadFileBytes(dir / "shot.png");
        }
        EXPECT_TRUE(shots["ja_JP.UTF-8"] == shots["C"]);
        EXPECT_NE(shots["en_US.UTF-8"], shots["C"]);
        const auto size = [&](const char* name) {
            return QImage::fromData(QByteArray::fromStdString(shots[name])).size();
        };
        EXPECT_EQ(size("en_US.UTF-8"), size("C"));
    }
}

// One paint: the message a file brings is in the picture, not cleared by a second paint.
// A settings file that is not a regular file is left alone, at once: a FIFO would hang the
// start in its open, a folder would fail it. The game starts on defaults and says so.
TEST_F(CommandLineTest, SettingsThatAreNotARegularFileAreRefusedAtOnce) {
    const struct {
        const char* kind;
        int (*make)(const char* path);
    } cases[] = {
        {"fifo", [](const char* path) { return mkfifo(path, 0600); }},
        {"folder", [](const char* path) { return mkdir(path, 0700); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::filesystem::remove_all(dir / "config");
        std::filesystem::create_directories(dir / "config/tessarim");
        const std::string settings = (dir / "config/tessarim/tessarim.conf").string();
        ASSERT_EQ(c.make(settings.c_str()), 0);
        const Outcome run = Tessarim({QStringLiteral("--screenshot"), QStringLiteral("shot.png")});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromStdString(settings))) << run.err.toStdString();
        EXPECT_FALSE(QImage(Path("shot.png")).isNull());
    }
}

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

// The picture is written and shows the message; the status says the load failed, as it
// does for --print-pdf.
TEST_F(CommandLineTest, ScreenshotWithAnUnreadableFileShowsWhy) {
    WriteFileBytes(dir / "bad.sum", "not a puzzle");
    const Outcome run =
        Tessarim({QStringLiteral("--screenshot"), Path("shot.png"), Path("bad.sum")});
    ASSERT_EQ(run.status, 1) << run.err.toStdString();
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

// Hostile names and files: each run ends by itself, with the status and the one line it
// should, and leaves what was there before as it was.
TEST_F(CommandLineTest, HostileFilesEndWithAStatusAndKeepTheOldOutput) {
    const QString game = SaveGame("game.sum");
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    WriteFileBytes(dir / "old.png", "old picture");
    WriteFileBytes(dir / "old.pdf", "old page");
    const QString shot = QStringLiteral("--screenshot"), pdf = QStringLiteral("--print-pdf");
    struct Case {
        QStringList arguments;
        int status;
        QString message;
    };
    const Case cases[] = {
        {{shot, Path("shot.png"), Path("fifo")}, 1, QStringLiteral("fifo: nothing to read")},
        {{pdf, Path("page.pdf"), Path("fifo")}, 1, QStringLiteral("fifo: nothing to read")},
        {{shot, Path("shot.png"), Path("folder")}, 1, QStringLiteral("folder is a directory")},
        {{pdf, Path("old.pdf"), Path("folder")}, 1, QStringLiteral("folder is a directory")},
        {{shot, Path("folder"), game}, 1, QStringLiteral("folder is not a regular file")},
        {{pdf, Path("folder"), game}, 1, QStringLiteral("folder is not a regular file")},
        {{shot, Path("none/shot.png"), game}, 1, SystemMessage(ENOENT)},
    };
    for (const Case& c : cases) {
        const Outcome run = Tessarim(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, c.status) << what << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << what << "\n" << run.err.toStdString();
        // Each file is named once, not by the reason and again in front of it.
        for (const QString& argument : c.arguments)
            EXPECT_LE(run.err.count(argument), 1) << what << "\n" << run.err.toStdString();
    }
    EXPECT_EQ(ReadFileBytes(dir / "old.pdf"), "old page");

    // A full disk: both report it, the old files stay, nothing is left half-written.
    const auto tiny = dir / "tiny";
    std::filesystem::create_directory(tiny);
    if (std::system(
            ("mount -t tmpfs -o size=12k tmpfs '" + tiny.string() + "' 2>/dev/null").c_str()) !=
        0) {
        TESSARIM_SKIP_OR_FAIL("cannot mount a small file system here (it takes root)");
    }
    WriteFileBytes(tiny / "old.png", "old picture");
    WriteFileBytes(tiny / "old.pdf", "old page");
    WriteFileBytes(tiny / "filler", std::string(64 * 1024, 'x'));
    const Outcome png = Tessarim({shot, Path("tiny/old.png"), game});
    const Outcome page = Tessarim({pdf, Path("tiny/old.pdf"), game});
    const std::string oldPng = ReadFileBytes(tiny / "old.png");
    const std::string oldPdf = ReadFileBytes(tiny / "old.pdf");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(tiny))
        ++files;
    EXPECT_EQ(std::system(("umount '" + tiny.string() + "'").c_str()), 0);
    EXPECT_EQ(png.status, 1) << png.err.toStdString();
    EXPECT_EQ(page.status, 1) << page.err.toStdString();
    EXPECT_TRUE(png.err.contains(SystemMessage(ENOSPC))) << png.err.toStdString();
    EXPECT_TRUE(page.err.contains(SystemMessage(ENOSPC))) << page.err.toStdString();
    EXPECT_EQ(oldPng, "old picture");
    EXPECT_EQ(oldPdf, "old page");
    EXPECT_EQ(files, 3);
}

// A name that is not UTF-8 reaches the system byte for byte, for the file read and for the
// picture written.
TEST_F(CommandLineTest, NamesThatAreNotUtf8AreKeptAsBytes) {
    const QString game = SaveGame("game.sum");
    std::filesystem::copy_file(dir / "game.sum", dir / "\xff\xfe.sum");
    const Outcome run = Run(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"),
                             QStringLiteral("\"$0\" --screenshot \"$(printf 'shot\\377.png')\" "
                                            "\"$(printf '\\377\\376.sum')\" && "
                                            "exec \"$0\" --print-pdf \"$(printf 'page\\376.pdf')\" "
                                            "\"$(printf '\\377\\376.sum')\""),
                             QStringLiteral(TESSARIM_EXE)},
                            true);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const std::string png = ReadFileBytes(dir / "shot\xff.png");
    const QImage picture =
        QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()))
            .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(Shows(picture, {10, 5}, kBannerPlayingSrc));  // the game, not the set-up
    EXPECT_TRUE(Shows(picture, {Px(1), Py(1)}, DigitSrc(1), kInterior));
    EXPECT_EQ(ReadFileBytes(dir / "page\xfe.pdf").substr(0, 5), "%PDF-");

    // A PDF that cannot be written there is reported with its name once, as for any name.
    std::filesystem::create_directory(dir / "folder\xff");
    const Outcome refused =
        Run(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("exec \"$0\" --print-pdf \"$(printf 'folder\\377')\" "
                            "\"$(printf '\\377\\376.sum')\""),
             QStringLiteral(TESSARIM_EXE)},
            true);
    EXPECT_EQ(refused.status, 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("is not a regular file")))
        << refused.err.toStdString();
    EXPECT_EQ(refused.err.count(QStringLiteral("folder")), 1) << refused.err.toStdString();
}

// --help and --version answer before anything needs a display.
TEST_F(CommandLineTest, HelpAndVersionNeedNoDisplay) {
    for (const char* option : {"--help", "-h", "--help-all", "--version"}) {
        const Outcome run = Run(QStringLiteral(TESSARIM_EXE), {QString::fromLatin1(option)}, false);
        EXPECT_EQ(run.status, 0) << option << "\n" << run.err.toStdString();
        EXPECT_TRUE(
            run.out.contains(QString::fromLatin1(option[2] == 'v' ? "tessarim " : "--print-pdf")))
            << option << "\n"
            << run.out.toStdString();
    }
    const Outcome help = Run(QStringLiteral(TESSARIM_EXE), {QStringLiteral("--help")}, false);
    EXPECT_TRUE(help.out.contains(QStringLiteral("1 when FILE could not be read")));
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
