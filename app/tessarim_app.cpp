#include "app/tessarim_app.h"

#include <QCommandLineParser>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <cstdio>
#include <ctime>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/tessarim_doc.h"
#include "view/beeper.h"
#include "view/command_ids.h"
#include "view/file_dialogs.h"
#include "view/preferences.h"
#include "view/print_dialogs.h"
#include "view/print_page.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"

namespace tessarim {
namespace {

constexpr int kUsageError = 64;

void Complain(const QString& text) {
    std::fprintf(stderr, "tessarim: %s\n", qPrintable(text));
}

}  // namespace

CTessarimApp::CTessarimApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("tessarim"));
    setOrganizationName(QStringLiteral("tessarim"));
    setApplicationVersion(QStringLiteral(TESSARIM_VERSION));
    setDesktopFileName(QStringLiteral("tessarim"));
    setWindowIcon(QIcon(QStringLiteral(":/tessarim/tessarim.png")));
    LoadTranslations();
}

CTessarimApp::~CTessarimApp() = default;

void CTessarimApp::LoadTranslations() {
    // The game speaks Japanese whatever the desktop's language, so Qt's own dialogs do too.
    if (qtTranslator_.load(QStringLiteral("qtbase_ja"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTranslator_);
    }
}

CTessarimView* CTessarimApp::View() const {
    return frame_ ? frame_->View() : nullptr;
}

std::optional<int> CTessarimApp::InitInstance(const QStringList& arguments,
                                              const ShellOverrides& overrides) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tessarim, a game of cross-sum puzzles."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Paint the window once, write its client area to OUT.png and exit."),
        QStringLiteral("OUT.png"));
    const QCommandLineOption printPdf(QStringLiteral("print-pdf"),
                                      QStringLiteral("Write the printed page to OUT.pdf and exit."),
                                      QStringLiteral("OUT.pdf"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("With --screenshot: the window at K times its size (1 to 3)."),
        QStringLiteral("K"));
    parser.addOption(screenshot);
    parser.addOption(scale);
    parser.addOption(printPdf);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A puzzle file (.sm2, .sum) to load."),
                                 QStringLiteral("[FILE]"));
    if (!parser.parse(arguments)) {
        Complain(parser.errorText());
        return kUsageError;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("tessarim %s\n", qPrintable(applicationVersion()));
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1 || (parser.isSet(screenshot) && parser.isSet(printPdf))) {
        Complain(
            QStringLiteral("one puzzle file at most, and one of --screenshot and "
                           "--print-pdf; see --help"));
        return kUsageError;
    }
    const QString file = files.value(0);
    if (parser.isSet(printPdf)) return WritePdf(parser.value(printPdf), file);

    // A screenshot is of the file alone: the player's scale and kept game stay out of it.
    BuildWindow(overrides, !parser.isSet(screenshot));
    if (!file.isEmpty()) {
        const FileResult loaded = View()->LoadPuzzleFrom(file);
        if (!loaded)
            Complain(QStringLiteral("%1: %2").arg(file, QString::fromStdString(loaded.message)));
    }
    if (parser.isSet(screenshot)) {
        if (parser.isSet(scale)) {
            bool number = false;
            const int k = parser.value(scale).toInt(&number);
            if (!number || k < 1 || k > Preferences::kLargestScale) {
                Complain(QStringLiteral("--scale takes 1, 2 or 3"));
                return kUsageError;
            }
            View()->SetScale(k);
            frame_->SizeWindow();
        }
        return WriteScreenshot(parser.value(screenshot));
    }
    frame_->show();
    return std::nullopt;
}

void CTessarimApp::BuildWindow(const ShellOverrides& overrides, bool withPreferences) {
    frame_.reset();
    document_ = std::make_unique<CTessarimDoc>();
    state_ = GameState{};

    QSettings* settings = overrides.settings;
    if (!settings) {
        if (!ownSettings_) ownSettings_ = std::make_unique<QSettings>();
        settings = ownSettings_.get();
    }
    recent_ = std::make_unique<RecentFiles>(*settings);
    preferences_ = std::make_unique<Preferences>(*settings, overrides.dataFolder);
    if (!overrides.beeper && !ownBeeper_) ownBeeper_ = std::make_unique<SystemBeeper>();
    if (!overrides.files && !ownFiles_) ownFiles_ = std::make_unique<QtPuzzleFileDialogs>();
    if (!overrides.printing && !ownPrinting_) ownPrinting_ = std::make_unique<QtPrintDialogs>();
    const ViewServices services{
        overrides.beeper ? overrides.beeper : ownBeeper_.get(),
        overrides.files ? overrides.files : ownFiles_.get(),
        overrides.printing ? overrides.printing : ownPrinting_.get(),
        recent_.get(),
        nullptr,  // the edit commands' own message box
        withPreferences ? preferences_.get() : nullptr,
    };
    auto* view = new CTessarimView(state_, clock_, LoadSpriteSheet(), services);
    if (withPreferences) {
        view->SetScale(preferences_->Scale());
        view->SetStarLevel(preferences_->StarLevel());
        view->SetShowCombinations(preferences_->ShowCombinations());
    }
    frame_ = std::make_unique<CMainFrame>(view, *document_, *this);
}

int CTessarimApp::WriteScreenshot(const QString& path) {
    // Laid out as on the screen but never shown, so that the one paint is the grab's.
    frame_->setAttribute(Qt::WA_DontShowOnScreen);
    frame_->show();
    const QImage picture = View()->grab().toImage();
    if (!picture.save(path, "PNG")) {
        Complain(QStringLiteral("cannot write %1").arg(path));
        return 1;
    }
    return 0;
}

int CTessarimApp::WritePdf(const QString& path, const QString& puzzle) {
    GameState printed;
    ResetGame(printed);
    if (!puzzle.isEmpty()) {
        const FileResult loaded = ReadPuzzleFile(printed, QFile::encodeName(puzzle).toStdString());
        if (!loaded) {
            Complain(QStringLiteral("%1: %2").arg(puzzle, QString::fromStdString(loaded.message)));
            return 1;
        }
    }
    QString error;
    if (!WritePrintPdf(printed, path, &error)) {
        Complain(error);
        return 1;
    }
    return 0;
}

bool CTessarimApp::OnCmdMsg(int id) {
    switch (id) {
        case ID_APP_ABOUT:
            OnAppAbout();
            return true;
        case ID_FILE_NEW:
            OnFileNew();
            return true;
        case ID_APP_EXIT:
            if (frame_) frame_->close();
            return true;
        default:
            return false;
    }
}

void CTessarimApp::OnAppAbout() {
    CAboutDlg about(frame_.get());
    about.exec();
}

void CTessarimApp::OnFileNew() {
    // A new, empty document: the game is not touched, the view is painted again.
    document_->OnNewDocument();
    if (View()) View()->update();
}

}  // namespace tessarim
