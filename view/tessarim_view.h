// The game's one view: paints the state, turns mouse presses into game-flow calls and
// carries out what they ask (repaints, beeps), and handles the file, settings and print
// commands routed to it.
#pragma once

#include <QImage>
#include <QWidget>

#include "generator/clock.h"
#include "model/game_state.h"
#include "model/puzzle_file.h"
#include "view/command_target.h"
#include "view/game_flow.h"

class QPainter;
class QPrinter;

namespace tessarim {

class Beeper;
class PrintDialogs;
class PuzzleFileDialogs;
class RecentFiles;

// What the view needs from outside, so that tests can stand in for the dialogs and the bell.
struct ViewServices {
    Beeper* beeper;
    PuzzleFileDialogs* files;
    PrintDialogs* printing;
    RecentFiles* recent;
};

// One print job: the printer, and whether it is for the preview (which shows no dialog) or
// prints without asking.
struct CPrintInfo {
    QPrinter* printer = nullptr;
    bool preview = false;
    bool direct = false;
};

class CTessarimView : public QWidget, public CommandTarget {
    Q_OBJECT

  public:
    CTessarimView(GameState& state, const Clock& clock, QImage sheet, ViewServices services,
                  QWidget* parent = nullptr);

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
    FileResult LoadPuzzleFrom(const QString& path);
    // The same for a name as the system gave it, byte for byte, which need not be UTF-8.
    FileResult LoadPuzzleFrom(const std::filesystem::path& path);

    // Settings commands and their menu state.
    void OnSetupAuto();
    void OnUpdateSetupAuto(CmdUI& ui);
    void OnSetupManual();
    void OnUpdateSetupManual(CmdUI& ui);
    void OnSoundOn();
    void OnUpdateSoundOn(CmdUI& ui);
    void OnSoundOff();
    void OnUpdateSoundOff(CmdUI& ui);

    // Print commands: the print dialog and a printer, or the preview.
    void OnFilePrint(bool direct = false);
    void OnFilePrintPreview();

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(int id, CmdUI& ui) override;

    QSize sizeHint() const override;

    // Puts back the message the last paint showed, so that the next paint shows it again;
    // for the repaint that sizing the window brings after the first paint.
    void KeepShownStatus();

  signals:
    // The first paint has reset the game; the main window should take its fixed size now.
    void windowSizeRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void CarryOut(const Outcome& outcome);
    void PaintNow(const PixelRect& rect);
    void PrintJob(QPrinter& printer, CPrintInfo& info);
    static void SetUpPrinter(QPrinter& printer);

    GameState& state_;
    GameFlow flow_;
    QImage sheet_;
    ViewServices services_;
    bool painted_ = false;
    Status shownStatus_ = Status::None;  // what the last paint drew in the status line
};

}  // namespace tessarim
