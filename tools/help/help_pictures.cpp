// tessarim-help-pictures: draws the pictures of the help pages with the game's own view, from
// fixed seeds and fixed moves, into OUTDIR/ja and OUTDIR/en (each language with its own
// button faces and texts). The build runs it, so the pages always show the game as it is.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "model/board_text.h"
#include "model/puzzle_file.h"
#include "play/screen_layout.h"
#include "solver/solver.h"
#include "translations/language.h"
#include "view/beeper.h"
#include "view/file_dialogs.h"
#include "view/font_language.h"
#include "view/print_dialogs.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"

namespace tessarim {
namespace {

// Time stands still: a generation never runs out of time, so a seed always gives its puzzle.
class FrozenClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override { return 0; }
};

class Silence final : public Beeper {
  public:
    void Sound(Beep /*kind*/) override {}
};

// The worked example of the pages: two runs across (3 and 7) and two down (4 and 6).
constexpr const char* kExample =
    "# 4\\ 6\\ # # # # # # #\n\\3 . . # # # # # # #\n\\7 . . # # # # # # #\n"
    "# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
    "# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
    "# # # # # # # # # #\n";

// The pictures are of the classic board: its layout places every press.
constexpr ScreenLayout kLayout;

QPoint CellCentre(int column, int row) {
    return {kLayout.CellLeft(column) + 12, kLayout.CellTop(row) + 12};
}
QPoint Centre(const Region& region) {
    return {(region.left + region.right + 1) / 2, (region.top + region.bottom + 1) / 2};
}
const QPoint kUpperButton = Centre(kLayout.UpperButtonRegion());
const QPoint kLowerButton = Centre(kLayout.LowerButtonRegion());
const QPoint kModeSwitch = Centre(kLayout.ModeSwitchRegion());
QPoint DigitBox(int digit) {
    const PixelRect box = kLayout.DigitBoxRect(digit);
    return {box.left + 12, box.top + 12};
}
QPoint SumBox(int sum) {
    const PixelRect box = kLayout.SumBoxRect(sum);
    return {box.left + 9, box.top + 9};
}

// One game in a view that is laid out but never shown on a screen, played as a player
// would: presses, keys and commands.
class Scene {
  public:
    Scene(Language language, std::uint32_t seed, const QString& folder)
        : settings_(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat),
          recent_(settings_) {
        ResetGame(state_, seed);
        view_ =
            std::make_unique<CTessarimView>(state_, clock_, LoadSpriteSheet(language),
                                            ViewServices{&beeper_, &files_, &printing_, &recent_});
        // The window's own choices by default: the notes' digits and the cursor's runs.
        view_->SetReadableNotes(true);
        view_->SetTintRuns(true);
        view_->setAttribute(Qt::WA_DontShowOnScreen);
        view_->resize(view_->sizeHint());
        view_->show();
        Picture();  // the first paint, as the window's
    }

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, view_->mapToGlobal(at), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(view_.get(), &event);
        }
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(view_.get(), &event);
    }
    // A digit put in with the palette and a press, as the mouse does it.
    void Put(int column, int row, int digit) {
        Press(DigitBox(digit));
        Press(CellCentre(column, row));
    }

    QImage Picture() { return view_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    GameState& State() { return state_; }
    CTessarimView& View() { return *view_; }

  private:
    GameState state_;
    FrozenClock clock_;
    Silence beeper_;
    QtPuzzleFileDialogs files_;
    QtPrintDialogs printing_;
    QSettings settings_;
    RecentFiles recent_;
    std::unique_ptr<CTessarimView> view_;
};

// The answer's digit of every white cell, from the solver.
Board Answer(const GameState& state) {
    GameState solved = state;
    SolvePuzzle(solved);
    return solved.board;
}

// The top-left corner of the board, cells 0 to 2, each pixel doubled.
QImage ExampleCorner(const QImage& picture) {
    const int size = 3 * layout::kCellPitch + 1;
    return picture.copy(layout::kBoardLeft, layout::kBoardTop, size, size)
        .scaled(2 * size, 2 * size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

struct Pictures {
    QString folder;
    bool ok = true;
    void Write(const char* name, const QImage& picture) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        if (picture.isNull() || !picture.save(path, "PNG")) {
            std::fprintf(stderr, "tessarim-help-pictures: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
};

void DrawExample(Language language, const QString& scratch, Pictures& out) {
    GameState puzzle;
    ResetGame(puzzle, 1);
    if (!ParseBoard(kExample, puzzle.board)) {
        out.ok = false;
        return;
    }
    puzzle.SetupMode = Setup::Manual;
    puzzle.PuzzleReady = Readiness::Ready;
    const std::filesystem::path file = (scratch + QStringLiteral("/example.sum")).toStdString();
    if (!WritePuzzleFile(puzzle, file)) {
        out.ok = false;
        return;
    }
    Scene scene(language, 1, scratch);
    if (!scene.View().LoadPuzzleFrom(file)) {
        out.ok = false;
        return;
    }
    scene.Press(kLowerButton);  // play
    out.Write("example-puzzle.png", ExampleCorner(scene.Picture()));
    scene.Put(1, 1, 1);
    scene.Put(2, 1, 2);
    scene.Put(1, 2, 3);
    scene.Put(2, 2, 4);
    out.Write("example-solved.png", ExampleCorner(scene.Picture()));
}

// A made puzzle (the seed of the README's picture), then play with digits, notes and a hint.
void DrawAuto(Language language, const QString& scratch, Pictures& out) {
    Scene scene(language, 1234, scratch);
    scene.Press(kUpperButton);  // 問題を選ぶ
    out.Write("setup-auto.png", scene.Picture());

    scene.Press(kLowerButton);  // 問題を解く
    const Board answer = Answer(scene.State());
    // Two digits of the answer by the mouse, in the first white cells of row 1 (the clue row
    // and column are black).
    int placed = 0;
    for (int column = 1; column <= 9 && placed < 2; ++column) {
        const int value = answer.at(column, 1).value();
        if (scene.State().board.at(column, 1).value() != 0 || value < 21) continue;
        scene.Put(column, 1, value - 20);
        ++placed;
    }
    // The keys: the cursor to the next row, a digit, and two notes in the cell beside it.
    scene.Key(Qt::Key_Down);
    scene.Key(Qt::Key_Home);
    const auto answerAtCursor = [&] {
        const CursorCell cursor = scene.View().Session().cursor();
        return answer.at(cursor.column, cursor.row).value() - 20;
    };
    if (answerAtCursor() > 0) scene.Key(Qt::Key_0 + answerAtCursor());
    scene.Key(Qt::Key_Right);
    if (answerAtCursor() > 0) {
        scene.Key(Qt::Key_0 + answerAtCursor(), Qt::ShiftModifier);
        scene.Key(Qt::Key_0 + (answerAtCursor() % 9) + 1, Qt::ShiftModifier);
    }
    out.Write("playing.png", scene.Picture());

    scene.View().OnHint();
    out.Write("hint.png", scene.Picture());
}

// A puzzle entered by hand: black cells, and sums picked from the palette.
void DrawManual(Language language, const QString& scratch, Pictures& out) {
    Scene scene(language, 1, scratch);
    scene.Press(kModeSwitch);  // Manual
    for (const QPoint cell : {QPoint(3, 1), QPoint(3, 2), QPoint(1, 3), QPoint(2, 3)})
        scene.Press(CellCentre(cell.x(), cell.y()));
    // An across sum in the upper-right half of a black cell, a down sum in the lower-left.
    const auto across = [&](int column, int row) {
        scene.Press({layout::CellLeft(column) + 18, layout::CellTop(row) + 5});
    };
    const auto down = [&](int column, int row) {
        scene.Press({layout::CellLeft(column) + 5, layout::CellTop(row) + 18});
    };
    scene.Press(SumBox(3));
    across(0, 1);
    scene.Press(SumBox(4));
    down(1, 0);
    scene.Press(SumBox(7));
    across(0, 2);
    scene.Press(SumBox(6));
    down(2, 0);
    scene.Press(SumBox(16));
    out.Write("setup-manual.png", scene.Picture());
}

}  // namespace
}  // namespace tessarim

int main(int argc, char** argv) {
    // Fonts and widgets only; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tessarim::RankFacesAsUnderC();  // the pictures the game draws, in any build's locale
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: tessarim-help-pictures OUTDIR\n"
                     "Draws the help pages' pictures into OUTDIR/ja and OUTDIR/en.\n");
        return 64;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "tessarim-help-pictures: no temporary folder\n");
        return EXIT_FAILURE;
    }
    bool ok = true;
    for (const tessarim::Language language :
         {tessarim::Language::Japanese, tessarim::Language::English}) {
        QTranslator texts;
        if (language == tessarim::Language::English &&
            texts.load(QStringLiteral(":/tessarim/i18n/tessarim_en.qm"))) {
            QCoreApplication::installTranslator(&texts);
        }
        const QString code = QString::fromLatin1(tessarim::LanguageCode(language));
        tessarim::Pictures out{QDir(QString::fromLocal8Bit(argv[1])).filePath(code)};
        if (!QDir().mkpath(out.folder)) {
            std::fprintf(stderr, "tessarim-help-pictures: cannot create %s\n",
                         qPrintable(out.folder));
            return EXIT_FAILURE;
        }
        tessarim::DrawExample(language, scratch.path(), out);
        tessarim::DrawAuto(language, scratch.path(), out);
        tessarim::DrawManual(language, scratch.path(), out);
        QCoreApplication::removeTranslator(&texts);
        ok = ok && out.ok;
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
