#include "app/tessarim_app.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/tessarim_doc.h"
#include "model/file_io.h"
#include "view/beeper.h"
#include "view/file_dialogs.h"
#include "view/font_language.h"
#include "view/help_dialog.h"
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

// A file name for a message, as its bytes are.
QString Shown(const QString& argument) {
    return QFile::decodeName(ArgumentPath(argument).c_str());
}

// A failed load's message, naming the file once: the file reading names it already, the
// puzzle check does not.
QString LoadFailure(const QString& argument, const std::string& message) {
    const QString why = QFile::decodeName(message.c_str());
    if (NamesPath(message, ArgumentPath(argument).string())) return why;
    return QStringLiteral("%1: %2").arg(Shown(argument), why);
}

// The player's settings, opened by their own path: QSettings reads its file when it is
// opened, so a FIFO there would hang the start and a folder would fail it. Such a file is left
// alone and the game runs on settings it does not keep; `refused` then names the file.
std::unique_ptr<QSettings> OpenSettings(QString& refused) {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/tessarim/tessarim.conf");
    const QFileInfo file(path);
    if (file.exists() && !file.isFile()) {
        refused = path;
        return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(path, QSettings::NativeFormat);
}

std::vector<std::string> DesktopLanguages() {
    std::vector<std::string> tags;
    for (const QString& tag : QLocale::system().uiLanguages())
        tags.push_back(tag.toStdString());
    return tags;
}

void SetIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("tessarim"));
    QCoreApplication::setOrganizationName(QStringLiteral("tessarim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARIM_VERSION));
}

// The options, for the early answer to --help and for the real parse alike.
struct CommandLine {
    QCommandLineParser parser;
    const QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        QStringLiteral("Paint the window once, write its client area to OUT.png and exit."),
        QStringLiteral("OUT.png")};
    const QCommandLineOption printPdf{QStringLiteral("print-pdf"),
                                      QStringLiteral("Write the printed page to OUT.pdf and exit."),
                                      QStringLiteral("OUT.pdf")};
    const QCommandLineOption scale{
        QStringLiteral("scale"),
        QStringLiteral("With --screenshot: the window at K times its size (1 to 3)."),
        QStringLiteral("K")};

    CommandLine() {
        parser.setApplicationDescription(QStringLiteral(
            "Tessarim, a game of cross-sum puzzles.\n"
            "\n"
            "With --screenshot or --print-pdf the program writes OUT and exits with 0 when all\n"
            "went well, 1 when FILE could not be read or OUT could not be written, 64 for bad\n"
            "arguments. After a failed load the screenshot still shows the window and its\n"
            "message; no PDF is written. OUT is replaced only by a complete new file."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(screenshot);
        parser.addOption(scale);
        parser.addOption(printPdf);
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QStringLiteral("A puzzle file (.sm2, .sum) to load."),
                                     QStringLiteral("[FILE]"));
    }
};

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0.
std::size_t Utf8SequenceLength(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (bytes.size() < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    }
    return length;
}

QString ArgumentFromBytes(std::string_view bytes) {
    QString text;
    std::size_t runStart = 0;
    const auto flush = [&](std::size_t end) {
        text += QString::fromUtf8(bytes.data() + runStart, static_cast<qsizetype>(end - runStart));
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes.substr(i));
        if (length > 0) {
            i += length;
            continue;
        }
        flush(i);
        text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
        runStart = ++i;
    }
    flush(bytes.size());
    return text;
}

}  // namespace

QStringList ArgumentsFromBytes(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << ArgumentFromBytes(argv[i]);
    return arguments;
}

std::filesystem::path ArgumentPath(const QString& argument) {
    std::string bytes;
    qsizetype runStart = 0;
    const auto flush = [&](qsizetype end) {
        bytes += argument.mid(runStart, end - runStart).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        const bool stray =
            unit >= 0xDC80 && unit <= 0xDCFF && (i == 0 || !argument[i - 1].isHighSurrogate());
        if (!stray) continue;
        flush(i);
        bytes += static_cast<char>(unit - 0xDC00);
        runStart = i + 1;
    }
    flush(argument.size());
    return std::filesystem::path(bytes);
}

std::optional<int> CTessarimApp::AnswerWithoutDisplay(int argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            asked = asked || std::strcmp(argv[i], option) == 0;
    }
    if (!asked) return std::nullopt;
    // A core application needs no display; it is gone before the real one is made.
    int count = argc;
    const QCoreApplication core(count, argv);
    SetIdentity();
    CommandLine line;
    line.parser.parse(QCoreApplication::arguments());  // Qt's own options are unknown here
    if (line.parser.isSet(QStringLiteral("help")) ||
        line.parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(line.parser.helpText()), stdout);
        return 0;
    }
    if (line.parser.isSet(QStringLiteral("version"))) {
        std::printf("tessarim %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

namespace {

// Runs before the application's base is made, so before Qt reads the font system's language.
int& FacesAsUnderC(int& argc) {
    RankFacesAsUnderC();
    return argc;
}

}  // namespace

CTessarimApp::CTessarimApp(int& argc, char** argv) : QApplication(FacesAsUnderC(argc), argv) {
    SetIdentity();
    setDesktopFileName(QStringLiteral("tessarim"));
    setWindowIcon(QIcon(QStringLiteral(":/tessarim/tessarim.png")));
    LoadTranslations(ChooseLanguage(LanguageChoice::Automatic, DesktopLanguages()));
}

CTessarimApp::~CTessarimApp() = default;

void CTessarimApp::LoadTranslations(Language language) {
    removeTranslator(&ownTranslator_);
    removeTranslator(&qtTranslator_);
    language_ = language;
    // The Japanese texts are the sources: only English needs the game's own translation.
    if (language == Language::English &&
        ownTranslator_.load(QStringLiteral(":/tessarim/i18n/tessarim_en.qm"))) {
        installTranslator(&ownTranslator_);
    }
    const QString qtTexts = QStringLiteral("qtbase_") + QString::fromLatin1(LanguageCode(language));
    if (qtTranslator_.load(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTranslator_);
    }
}

QSettings& CTessarimApp::SettingsFor(const ShellOverrides& overrides) {
    if (overrides.settings) return *overrides.settings;
    if (!ownSettings_) {
        ownSettings_ = OpenSettings(refusedSettings_);
        if (!refusedSettings_.isEmpty()) {
            Complain(QStringLiteral("%1: not a regular file; the settings are not kept")
                         .arg(refusedSettings_));
        }
    }
    return *ownSettings_;
}

CTessarimView* CTessarimApp::View() const {
    return frame_ ? frame_->View() : nullptr;
}

std::optional<int> CTessarimApp::InitInstance(const QStringList& arguments,
                                              const ShellOverrides& overrides) {
    CommandLine line;
    QCommandLineParser& parser = line.parser;
    const QCommandLineOption& screenshot = line.screenshot;
    const QCommandLineOption& printPdf = line.printPdf;
    const QCommandLineOption& scale = line.scale;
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
    // The player's choice of language, else the desktop's, for the window and the page.
    LoadTranslations(
        ChooseLanguage(Preferences(SettingsFor(overrides)).Language(), DesktopLanguages()));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1 || (parser.isSet(screenshot) && parser.isSet(printPdf))) {
        Complain(
            QStringLiteral("one puzzle file at most, and one of --screenshot and "
                           "--print-pdf; see --help"));
        return kUsageError;
    }
    const QString file = files.value(0);
    if (parser.isSet(printPdf)) return WritePdf(ArgumentPath(parser.value(printPdf)), file);

    // A screenshot is of the file alone: the player's scale and kept game stay out of it.
    BuildWindow(overrides, !parser.isSet(screenshot));
    bool loadFailed = false;
    if (!file.isEmpty()) {
        const Result loaded = View()->LoadPuzzleFrom(ArgumentPath(file));
        if (!loaded) {
            Complain(LoadFailure(file, loaded.message));
            loadFailed = true;
        }
    }
    if (parser.isSet(screenshot)) {
        if (parser.isSet(scale)) {
            bool number = false;
            const int k = parser.value(scale).toInt(&number);
            if (!number || k < 1 || k > Preferences::kLargestScale) {
                Complain(QStringLiteral("--scale takes 1, 2 or 3"));
                return kUsageError;
            }
            // The picture is never on the screen: a screen too small for the window at k
            // times its size does not make it smaller.
            frame_->IgnoreScreen();
            View()->SetScale(k);
            frame_->SizeWindow();
        }
        // The picture shows the message of a failed load; the status says it too.
        const int written = WriteScreenshot(ArgumentPath(parser.value(screenshot)));
        return written != 0 ? written : (loadFailed ? 1 : 0);
    }
    if (file.isEmpty()) {
        // The board size the player chose, for the first puzzle of the session; a file names
        // its own.
        if (const QSize kept = preferences_->BoardSize(); kept != View()->BoardSize())
            View()->ChooseBoardSize(kept.width(), kept.height());
        // The kept game, for a player who chose to go on with it at every start.
        View()->ResumeAtStart();
    }
    frame_->show();
    if (!refusedSettings_.isEmpty()) {
        // Said once, beside the game rather than in its way.
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tessarim"),
                                    tr("設定ファイル %1 は普通のファイルではないので読みません。\n"
                                       "設定は初めのままで、保存されません。")
                                        .arg(refusedSettings_),
                                    QMessageBox::Ok, frame_.get());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    return std::nullopt;
}

void CTessarimApp::BuildWindow(const ShellOverrides& overrides, bool withPreferences) {
    frame_.reset();
    document_ = std::make_unique<CTessarimDoc>();
    state_ = GameState{};

    QSettings& settings = SettingsFor(overrides);
    recent_ = std::make_unique<RecentFiles>(settings);
    preferences_ = std::make_unique<Preferences>(settings, overrides.dataFolder);
    // A save of the kept game killed on its way left its temporary file; a start sweeps it.
    if (withPreferences) {
        const QString folder = preferences_->KeptGamePath().section(QLatin1Char('/'), 0, -2);
        SweepStaleTemporaries(QFile::encodeName(folder).toStdString());
    }
    if (!overrides.beeper && !ownBeeper_) ownBeeper_ = std::make_unique<SystemBeeper>();
    if (!overrides.files && !ownFiles_) ownFiles_ = std::make_unique<QtPuzzleFileDialogs>();
    if (!overrides.printing && !ownPrinting_) ownPrinting_ = std::make_unique<QtPrintDialogs>();
    ViewServices services{
        overrides.beeper ? overrides.beeper : ownBeeper_.get(),
        overrides.files ? overrides.files : ownFiles_.get(),
        overrides.printing ? overrides.printing : ownPrinting_.get(),
        recent_.get(),
        nullptr,  // the edit commands' own message box
        withPreferences ? preferences_.get() : nullptr,
    };
    services.time = overrides.time;
    services.recordsPrompts = overrides.recordsPrompts;
    services.puzzlesInBackground = true;  // the window never freezes for a large puzzle
    auto* view = new CTessarimView(state_, overrides.clock ? *overrides.clock : clock_,
                                   LoadSpriteSheet(language_), services);
    if (withPreferences) {
        view->SetScale(preferences_->Scale());
        view->SetStarLevel(preferences_->StarLevel());
        view->SetShowCombinations(preferences_->ShowCombinations());
        view->SetShowClock(preferences_->ShowClock());
        view->SetReadableNotes(preferences_->ReadableNotes());
        view->SetTintRuns(preferences_->TintRuns());
        view->SetResumeAtStart(preferences_->ResumeAtStart());
    }
    AppCommands commands;
    commands.about = [this] { OnAppAbout(); };
    commands.newDocument = [this] { OnFileNew(); };
    commands.howToPlay = [this] { ShowHelp(); };
    commands.language = [this] { return preferences_->Language(); };
    commands.chooseLanguage = [this](LanguageChoice choice) { ChooseUiLanguage(choice); };
    commands.phase = [this] { return state_.GamePhase; };
    commands.keepBoardSize = [this](QSize whiteCells) { preferences_->SetBoardSize(whiteCells); };
    frame_ = std::make_unique<CMainFrame>(view, std::move(commands));
}

int CTessarimApp::WriteScreenshot(const std::filesystem::path& path) {
    // Laid out as on the screen but never shown, so that the one paint is the grab's.
    frame_->setAttribute(Qt::WA_DontShowOnScreen);
    frame_->show();
    const QImage picture = View()->grab().toImage();
    // Made in memory and written as a save is, so that a full disk is reported and an old
    // picture stays as it was.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        Complain(QStringLiteral("cannot make the picture"));
        return 1;
    }
    const Result written = WriteFileReplacing(
        path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (!written) {
        Complain(QString::fromStdString(written.message));
        return 1;
    }
    return 0;
}

int CTessarimApp::WritePdf(const std::filesystem::path& path, const QString& puzzle) {
    GameState printed;
    ResetGame(printed);
    if (!puzzle.isEmpty()) {
        const Result loaded = ReadPuzzleFile(printed, ArgumentPath(puzzle));
        if (!loaded) {
            Complain(LoadFailure(puzzle, loaded.message));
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

void CTessarimApp::OnAppAbout() {
    CAboutDlg about(frame_.get());
    about.exec();
}

void CTessarimApp::ShowHelp() {
    // One page beside the game, raised when asked again; a new language gets a new page.
    if (help_ && help_->PageLanguage() != language_) {
        help_->close();
        help_ = nullptr;
    }
    if (!help_) {
        help_ = new HelpDialog(language_, frame_.get());
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void CTessarimApp::ChooseUiLanguage(LanguageChoice choice) {
    preferences_->SetLanguage(choice);
    LoadTranslations(ChooseLanguage(choice, DesktopLanguages()));
    if (!frame_) return;
    View()->Retranslate(LoadSpriteSheet(language_));
    frame_->Retranslate();
}

void CTessarimApp::OnFileNew() {
    // A new, empty document: the game is not touched, the view is painted again.
    document_->OnNewDocument();
    if (View()) View()->update();
}

}  // namespace tessarim
