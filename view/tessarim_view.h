// The game's one view: paints the state, turns mouse presses into game-flow calls and
// carries out what they ask (repaints, beeps), and handles the file, settings and print
// commands routed to it.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLockFile>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "generator/clock.h"
#include "generator/daily.h"
#include "model/game_state.h"
#include "model/puzzle_file.h"
#include "play/assist.h"
#include "play/button_faces.h"
#include "play/daily_note.h"
#include "play/game_flow.h"
#include "play/play_session.h"
#include "play/record_keeper.h"
#include "view/book_dialog.h"

class QAction;
class QPainter;
class QPrinter;
class QSettings;

namespace tessarim {

class Beeper;
class Preferences;
class EditDialogs;
class PrintDialogs;
class PuzzleFileDialogs;
class RecentFiles;
class RecordsPrompts;
class ViewAccessible;

// A help panel's words in the language installed.
QString PanelWords(const AssistPanel& panel);

// What the view needs from outside, so that tests can stand in for the dialogs and the bell.
struct ViewServices {
    Beeper* beeper;
    PuzzleFileDialogs* files;
    PrintDialogs* printing;
    RecentFiles* recent;
    EditDialogs* edits = nullptr;  // none: the real message box
    // The scale and the kept game; without it the view keeps nothing between sessions.
    Preferences* preferences = nullptr;
    BookDialogs* books = nullptr;              // none: the real dialogs
    std::function<CalendarDate()> today = {};  // none: the local date of the system clock
    const Clock* time = nullptr;               // the play clock's; none: the steady clock
    RecordsPrompts* recordsPrompts = nullptr;  // none: the real dialogs
    // The clock of the puzzles made ahead; none: the steady clock.
    std::shared_ptr<const Clock> aheadClock = nullptr;
    // A puzzle of another size than the classic that is not made yet is waited for with the
    // window at work, not blocked (the application's); without, the call waits for it.
    bool puzzlesInBackground = false;
};

// One print job: the printer, and whether it is for the preview (which shows no dialog) or
// prints without asking.
struct CPrintInfo {
    QPrinter* printer = nullptr;
    bool preview = false;
    bool direct = false;
};

class CTessarimView : public QWidget {
    Q_OBJECT

  public:
    // How long a refused cell stays framed in red.
    static constexpr int kFlashMilliseconds = 250;
    // How often a wait for a puzzle looks whether it is made.
    static constexpr int kWaitLookMilliseconds = 20;
    // How often the running clock looks whether its face has changed.
    static constexpr int kClockTickMilliseconds = 200;

    CTessarimView(GameState& state, const Clock& clock, QImage sheet, ViewServices services,
                  QWidget* parent = nullptr);
    ~CTessarimView() override;
    // For tests, which look at the flash while it lasts however slow the machine is.
    void SetFlashMilliseconds(int milliseconds) { flashTimer_.setInterval(milliseconds); }

    // The paint: everything, from the game state (see PaintScreen).
    void OnDraw(QPainter& painter);

    // Printing hooks, in the order a print job calls them.
    bool OnPreparePrinting(CPrintInfo& info);
    void OnBeginPrinting(QPainter& painter, CPrintInfo& info);
    void OnPrint(QPainter& painter, CPrintInfo& info);
    void OnEndPrinting(QPainter& painter, CPrintInfo& info);

    // File commands.
    void LoadPuzzleFile();
    void SavePuzzleFile();
    // Loads a given file as the open command does once a path is chosen (the command line).
    Result LoadPuzzleFrom(const QString& path);
    // The same for a name as the system gave it, byte for byte, which need not be UTF-8.
    Result LoadPuzzleFrom(const std::filesystem::path& path);

    // Settings commands.
    void OnSetupAuto();
    void OnSetupManual();
    void OnSoundOn();
    void OnSoundOff();

    // Print commands: the print dialog and a printer, or the preview.
    void OnFilePrint(bool direct = false);
    void OnFilePrintPreview();

    // Edit commands (their actions enabled only when they can act).
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCopy();
    void OnEditPaste();
    void OnNotesFill();
    void OnNotesClear();

    // The view's commands as actions (their own file): each carries its command id as data
    // and calls its handler when triggered; the main window gives them their texts and
    // places them in its menu. Their checks and enablement are set whenever the game or a
    // setting changes. Null for a command that is not the view's.
    QAction* CommandAction(int id) const { return commands_.value(id); }
    // The texts and the sprite sheet of the language now installed: the commands' names,
    // the buttons' faces, the status line and the panel.
    void Retranslate(QImage sheet);

    QSize sizeHint() const override;

    // The size of the board: in Auto a new puzzle of width x height white cells at once (and
    // the upper button makes its puzzles at that size from then on), in Manual a blank set-up
    // board of it. Each of width and height is 2 to 31; 9 x 9 is the classic board.
    void ChooseBoardSize(int width, int height);
    // The white cells of the board shown (9 x 9 for the classic board).
    QSize BoardSize() const;
    // The 1x size the view needs for the board shown; the view's minimum size is this times
    // the scale.
    QSize LayoutSize() const;

    // The picture at k times its size, each pixel a k x k block (1 to 3); presses are read
    // back at 1x, so every region works at every scale.
    void SetScale(int k);
    int Scale() const { return scale_; }
    // The scale command: the scale, kept, and the window sized to it.
    void OnViewScale(int k);

    // The 補助 menu's helps (their own file): the stars of new puzzles, a hint, a check of
    // the player's digits, the combinations of the runs through a cell.
    void SetStarLevel(int stars);
    void OnHint();
    // The painted buttons from the keyboard and the ゲーム menu: a press on them.
    void PressButton(TargetKind button);
    void OnCheckDigits();
    void SetShowCombinations(bool show);
    // The menu's choices of the same, kept for the next session.
    void OnStarLevel(int stars);
    void OnShowCombinations();

    // The cursor, the notes and the history, for what looks at them from outside (tests).
    const PlaySession& Session() const { return session_; }

    // What Tab and Shift+Tab move between, in this order (the switch only where it shows).
    // The game's keys act on the board; Space and Return press a focused button.
    enum class FocusPart { Board, UpperButton, LowerButton, ModeSwitch };
    FocusPart FocusedPart() const { return focusPart_; }

    // The clock and the records (their own file): 補助 > 時間を表示 and 記録…. Every game
    // the player finishes goes into the journal beside the kept game, the clock shown or not.
    void SetShowClock(bool show);
    bool ShowsClock() const { return showClock_; }
    // The menu's choice of the same, kept for the next session.
    void OnShowClock();
    void OnRecords();

    // The 補助 menu's puzzle of the day and puzzle book (their own file).
    void OnDailyPuzzle();
    void OnPrintBook();

    // The 補助 menu's game commands: the kept game and the recent files.
    void KeepGame();
    void ResumeGame();
    // The player's choice, in a window that has said its game is not kept, to keep this one's
    // in place of the other window's; said again why when it still cannot.
    void KeepHere();
    // Whether there is a kept game to resume: a file another session may have written or
    // removed, so the menu looks again each time it opens.
    void LookForKeptGame();
    void OpenRecent(int index);
    QStringList RecentPaths() const;

    // The 補助 menu's pause, start again and play settings (their own file). While
    // paused the clock stands and the board is hidden; a press or a key takes the game up.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    void OnPause() {
        SetPaused(!paused_);
        UpdateCommands();  // the check shows the pause, also when there was nothing to pause
    }
    void OnPlayAgain();
    void SetReadableNotes(bool readable);
    void OnReadableNotes();
    void SetTintRuns(bool tint);
    void OnTintRuns();
    void SetResumeAtStart(bool resume) {
        resumeAtStart_ = resume;
        UpdateCommands();
    }
    void OnResumeAtStart();
    // At start: the kept game, when the player chose so and there is one.
    void ResumeAtStart();

  signals:
    // The first paint has reset the game; the main window should take its fixed size now.
    void windowSizeRequested();
    // The board shown has changed size (a choice, a load, a paste, a resume).
    void BoardSizeChanged(QSize whiteCells);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    friend class ViewParts;  // the screen readers' tree reads what the paint reads
    friend class ViewAccessible;
    void CreateCommands();
    // Sets every command action's check and enablement from the game and the settings.
    void UpdateCommands();
    static QString FaceText(ButtonFace face);
    void CarryOut(const Outcome& outcome);
    // After a change that may have brought a board of another size: the minimum size and
    // the signal follow it.
    void FollowBoardSize();
    void Flash(CellRef cell);
    QRect ToScreen(const PixelRect& rect) const;
    void EndFlash();
    void PaintNow(const PixelRect& rect);
    // A move waiting for its puzzle: the wait cursor and the panel's words while it lasts,
    // and the move applied once the puzzle is there.
    void FollowWait();
    void LookAtWait();
    QString WaitingText() const;
    // A middle press or a Ctrl+left press: a note; false for any other press.
    bool NotePressEvent(QMouseEvent* event);
    // The helps' panel and marks over a finished paint; a panel whose board has changed is
    // dropped with a repaint.
    void PaintAssist(QPainter& painter);
    void DropStaleAssist();
    std::optional<CellRef> CombinationsCell() const;
    // The notes and the star level beside the kept game.
    // Whether this window keeps the game between sessions: it holds the kept game's lock. A
    // window that could not take it says so once and never keeps after, not even once the
    // other window has closed, unless the player chooses to (KeepHere).
    bool OwnsKeptGame();
    enum class LockTaken { Taken, Elsewhere, Unusable };
    // Tries the lock once, never waiting; `reason` says why an unusable one is.
    LockTaken TakeKeptLock(QString& reason);
    // The records' part of the kept game's aids: the time so far and the help mark.
    void KeepRecordAids(KeptAids& aids) const;
    void ResumeRecordAids(const KeptAids& aids);
    // Follows the phase after every change: starts, stops and journals the games; `walked`
    // for a change that undo or redo made.
    void FollowRecords(bool walked = false);
    void JournalGame(const FinishedGame& game);
    // The window is active and not minimised: the clock counts.
    void UpdateClockActivity();
    // Repaints the clock when its face has changed; runs the timer while it can change.
    void TickClock();
    void PaintRecords(QPainter& painter);
    // The cursor's cell while its runs are tinted: chosen, shown, in play, on a white cell.
    std::optional<CellRef> TintedCell() const;
    // The board is hidden: paused by the command.
    bool BoardHidden() const;
    QString PausedText() const;
    // The clock counts while the window is active, not minimised and not paused.
    bool ClockActive() const;
    // The clock's words as the status line's row shows them; empty when it is not shown.
    QString ClockText() const;
    // The panel's words as the paint shows them (no side effects).
    QString AssistText() const;
    // The keyboard's focus among the view's parts, and its frame, shown once Tab was used.
    void SetFocusPart(FocusPart part);
    void PaintFocusFrame(QPainter& painter);
    // After every change: the switch's focus, the board's frame, the readers (their own file).
    void FollowFocus();
    bool BoardFramed() const;
    // A screen reader hears of the focus, of the focused cell's new name, and of the texts
    // that change (see view_accessible.h); nothing happens while none listens.
    void TellReader();
    void Announce(const QString& text);
    void AnnounceStatus(Status shown);
    // The status line's words with `shown`, and the stars when they show, for a reader.
    QString StatusLineWords(Status shown) const;
    void PrintJob(QPrinter& printer, CPrintInfo& info);
    void PreviewBook(const std::vector<BookPuzzle>& puzzles, const BookOptions& options);
    BookDialogs& Books();
    // The day of the puzzle on the board beside the kept game.
    void KeepDailyNote(KeptAids& aids) const;
    void RestoreDailyNote(const KeptAids& aids);
    static void SetUpPrinter(QPrinter& printer);

    GameState& state_;
    GameFlow flow_;
    PlaySession session_{state_, flow_};  // the keys and the edit menu
    QImage sheet_;
    ViewServices services_;
    bool painted_ = false;
    QElapsedTimer keyClock_;             // the time between the two digits of a typed sum
    Status shownStatus_ = Status::None;  // what the last paint drew in the status line
    bool repeatShownStatus_ = false;     // the next paint follows a resize
    // The refused cell, framed in red for a moment: the bell alone is easy to miss (most
    // desktops mute it).
    std::optional<CellRef> flash_;
    QTimer flashTimer_;
    int scale_ = 1;
    QSize shownBoard_{kClassicField, kClassicField};  // the size BoardSizeChanged last told
    QImage picture_;  // the 1x picture, kept between paints while scaled
    Phase keptPhase_ = Phase::Setup;
    std::unique_ptr<QLockFile> keptLock_;
    bool keepRefused_ = false;  // this window has said that its game is not kept
    AssistPanel assist_;
    bool showCombinations_ = false;
    std::optional<CellRef> hovered_;  // the field cell under the mouse, for the combinations
    SteadyClock steadyTime_;
    RecordKeeper records_{services_.time ? *services_.time : steadyTime_};
    bool showClock_ = false;
    QTimer clockTimer_;
    QTimer waitTimer_;       // looks whether the puzzle waited for is made
    std::string clockFace_;  // what the clock showed last
    // The game just finished: a new best time for its level, or a journal that could not be
    // written; shown in the panel until the phase changes.
    bool newBest_ = false;
    bool journalFailed_ = false;
    QObject* watchedWindow_ = nullptr;  // the window whose state the view follows
    std::optional<DailyNote> daily_;    // the last puzzle of the day made, while on the board
    std::optional<BookChoice> lastBook_;
    QHash<int, QAction*> commands_;  // by command id
    bool readableNotes_ = false;     // without preferences, the marks of old
    bool tintRuns_ = false;          // without preferences, the cursor's frame alone
    std::optional<CellRef> tinted_;  // the cell whose runs the picture tints
    bool paused_ = false;
    bool resumeAtStart_ = false;
    FocusPart focusPart_ = FocusPart::Board;
    bool focusFrameShown_ = false;      // Tab has been used: the focused part is framed
    bool boardFramed_ = false;          // the last paint framed the board
    QString toldStatus_;                // the status line's words a reader last heard
    ViewAccessible* reader_ = nullptr;  // the view's interface, once a reader has asked for it
};

}  // namespace tessarim
