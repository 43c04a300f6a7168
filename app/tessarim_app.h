// The application: the game state and the clock, the translations, the settings, and the
// document, main window and view built from them; the About box; the command line.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <optional>

#include "generator/clock.h"
#include "model/game_state.h"
#include "translations/language.h"

class QSettings;

namespace tessarim {

class Beeper;
class CMainFrame;
class HelpDialog;
class CTessarimDoc;
class CTessarimView;
class PrintDialogs;
class PuzzleFileDialogs;
class Preferences;
class RecentFiles;
class RecordsPrompts;

// Stand-ins for the dialogs, the bell and the settings store; any left null is the real one.
struct ShellOverrides {
    Beeper* beeper = nullptr;
    PuzzleFileDialogs* files = nullptr;
    PrintDialogs* printing = nullptr;
    QSettings* settings = nullptr;
    QString dataFolder;           // where the game in progress is kept; empty: the program's own
    const Clock* time = nullptr;  // the play clock's
    RecordsPrompts* recordsPrompts = nullptr;
    const Clock* clock = nullptr;  // the generator's; null: the game's own steady clock
};

// The command line as the system gave it. A stray byte of a name that is not UTF-8 becomes a
// lone surrogate (U+DC80 + the byte), so that ArgumentPath gives the name back byte for byte.
QStringList ArgumentsFromBytes(int argc, char** argv);
std::filesystem::path ArgumentPath(const QString& argument);

class CTessarimApp : public QApplication {
    Q_OBJECT

  public:
    CTessarimApp(int& argc, char** argv);
    ~CTessarimApp() override;

    // Answers --help and --version before any application object exists, so that they work
    // without a display; nothing when the command line asks for neither.
    static std::optional<int> AnswerWithoutDisplay(int argc, char** argv);

    // Reads the command line and builds the window (replacing any built before):
    //   tessarim [FILE]                      the game, with FILE loaded
    //   tessarim --screenshot OUT.png [FILE] the first paint of the view into a PNG
    //   tessarim --print-pdf OUT.pdf [FILE]  the printed page into a PDF
    // Returns the exit status when the work is done (the options, bad arguments), or
    // nothing when the event loop should run. File names go to the system as ArgumentPath
    // gives them.
    std::optional<int> InitInstance(const QStringList& arguments,
                                    const ShellOverrides& overrides = {});

    void OnAppAbout();
    void OnFileNew();
    // 遊び方: the help page of the window's language.
    void ShowHelp();
    // A language chosen from the menu: kept, and spoken at once by the window.
    void ChooseUiLanguage(LanguageChoice choice);

    GameState& State() { return state_; }
    CMainFrame* MainFrame() const { return frame_.get(); }
    CTessarimView* View() const;
    RecentFiles* Recent() const { return recent_.get(); }
    // The language the window speaks: the desktop's at construction, then the one
    // InitInstance chose with the kept settings.
    Language UiLanguage() const { return language_; }

  private:
    // Installs the translators of `language` in place of any before: the game's English
    // texts, and Qt's own (dialogs, standard buttons) in the same language.
    void LoadTranslations(Language language);
    QSettings& SettingsFor(const ShellOverrides& overrides);
    // Without preferences the window keeps no game and takes no scale of the player's.
    void BuildWindow(const ShellOverrides& overrides, bool withPreferences);
    int WriteScreenshot(const std::filesystem::path& path);
    int WritePdf(const std::filesystem::path& path, const QString& puzzle);

    QTranslator ownTranslator_;
    QTranslator qtTranslator_;
    Language language_ = Language::Japanese;
    GameState state_;
    SteadyClock clock_;
    std::unique_ptr<QSettings> ownSettings_;
    QString refusedSettings_;  // a settings file that is not a regular file, left alone
    std::unique_ptr<RecentFiles> recent_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<Beeper> ownBeeper_;
    std::unique_ptr<PuzzleFileDialogs> ownFiles_;
    std::unique_ptr<PrintDialogs> ownPrinting_;
    std::unique_ptr<CTessarimDoc> document_;
    std::unique_ptr<CMainFrame> frame_;
    QPointer<HelpDialog> help_;
};

}  // namespace tessarim
