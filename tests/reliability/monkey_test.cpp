// A monkey at the real window: a seeded stream of left, right and double presses anywhere on
// the view, menu commands through the frame's routing (set-up modes, sounds, saves and loads,
// damaged files, printing), and paints, on the offscreen platform. After every event the game
// state must be one the game can show, save and load back.
//
//   TESSARIM_MONKEY_EVENTS  events in the stream (default 5000; CI's sanitizer pass: 100000)
//   TESSARIM_MONKEY_SEED    the stream's seed (default 20240908)
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QSettings>
#include <QTest>
#include <QtGlobal>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "model/puzzle_file.h"
#include "play/command_ids.h"
#include "play/screen_layout.h"
#include "solver/solver.h"
#include "support/fixtures.h"
#include "view/beeper.h"
#include "view/edit_dialogs.h"
#include "view/file_dialogs.h"
#include "view/print_dialogs.h"
#include "view/recent_files.h"
#include "view/screen_paint.h"
#include "view/tessarim_view.h"

namespace tessarim {
namespace {

// Time passes by readings, not by waiting: a second every few readings, so a generation
// that reads the clock often runs into its time limit, after the same readings in every run
// of a seed.
class SteppingClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override { return ++readings_ / kReadingsPerSecond * 1000; }

  private:
    static constexpr std::int64_t kReadingsPerSecond = 2;
    mutable std::int64_t readings_ = 0;
};

class CountingBeeper final : public Beeper {
  public:
    void Sound(Beep /*kind*/) override { ++count; }
    int count = 0;
};

// Counts the pasted boards that did not parse, instead of a modal box.
class CountingEditDialogs final : public EditDialogs {
  public:
    void ShowPasteFailure(QWidget* /*owner*/, const QString& /*reason*/) override { ++count; }
    int count = 0;
};

// Answers the next file question with a path set beforehand, or cancels.
class ScriptedFiles final : public PuzzleFileDialogs {
  public:
    std::optional<QString> ChooseOpenPath(QWidget*, const QString&) override { return Take(); }
    std::optional<QString> ChooseSavePath(QWidget*, const QString&) override { return Take(); }
    void ShowSaveFailure(QWidget*, const QString&, const QString&) override { ++failures; }
    void ShowKeptElsewhere(QWidget*) override {}
    void ShowKeptGameUnusable(QWidget*, const QString&) override {}

    std::optional<QString> next;
    int failures = 0;

  private:
    std::optional<QString> Take() {
        std::optional<QString> answer;
        answer.swap(next);
        return answer;
    }
};

// Prints into a PDF file instead of asking.
class PrintToFile final : public PrintDialogs {
  public:
    explicit PrintToFile(QString path) : path_(std::move(path)) {}
    bool ConfirmPrint(QPrinter& printer, QWidget*) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        return true;
    }
    void RunPreview(QPrintPreviewDialog&) override {}
    void ShowPrintFailure(QWidget*, const QString&) override { ++failures; }

    int failures = 0;

  private:
    QString path_;
};

// Qt's warnings while the stream runs: a painter or a printer complaining is a fault too.
// The offscreen platform's notes about what it cannot do are not.
class WarningCatcher {
  public:
    WarningCatcher() {
        caught_ = &warnings_;
        previous_ = qInstallMessageHandler(&Catch);
    }
    ~WarningCatcher() {
        qInstallMessageHandler(previous_);
        caught_ = nullptr;
    }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    // The warnings since the last call.
    std::string Take() {
        std::string all;
        for (const std::string& warning : warnings_)
            all += warning + "; ";
        warnings_.clear();
        return all;
    }

  private:
    static void Catch(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg) return;
        if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
        if (caught_ && caught_->size() < 8) caught_->push_back(message.toStdString());
    }

    static inline std::vector<std::string>* caught_ = nullptr;
    std::vector<std::string> warnings_;
    QtMessageHandler previous_ = nullptr;
};

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

QString ToQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

bool IsDigitValue(int value) {
    return value >= 21 && value <= 29;
}

// What a puzzle file carries: the fields a save and a load must bring back unchanged.
std::string SavedFieldsDiffer(const GameState& was, const GameState& is) {
    std::ostringstream out;
    if (was.GamePhase != is.GamePhase) out << "GamePhase; ";
    if (was.SetupMode != is.SetupMode) out << "SetupMode; ";
    if (was.SoundMuted != is.SoundMuted) out << "SoundMuted; ";
    if (was.SelectedValue != is.SelectedValue) out << "SelectedValue; ";
    if (was.CombinationMask != is.CombinationMask) out << "CombinationMask; ";
    if (was.StatusCode != is.StatusCode) out << "StatusCode; ";
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
            if (!(was.board.at(x, y) == is.board.at(x, y))) {
                out << "cell (" << x << ", " << y << "); ";
                return out.str();
            }
        }
    }
    return out.str();
}

// Everything the player could notice, apart from the status line.
std::string StateDiffers(const GameState& was, const GameState& is) {
    GameState quiet = is;
    quiet.StatusCode = was.StatusCode;
    std::string out = SavedFieldsDiffer(was, quiet);
    if (was.PuzzleReady != is.PuzzleReady) out += "PuzzleReady; ";
    if (was.EmptyCount != is.EmptyCount) out += "EmptyCount; ";
    if (was.TrialCount != is.TrialCount) out += "TrialCount; ";
    return out;
}

// The invariants every event must keep; empty when they hold.
std::string InvariantFault(const GameState& state, GameState& scratch) {
    std::ostringstream out;
    int empty = 0;
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
            const int value = state.board.at(x, y).value();
            const bool frame = x == 0 || y == 0 || x == 10 || y == 10;
            if (frame && value != kBlack) out << "frame cell (" << x << ", " << y << ") is white; ";
            if (value != 0 && value != kBlack && !IsDigitValue(value)) {
                out << "cell (" << x << ", " << y << ") holds " << value << "; ";
            }
            if (x < kClassicVisibleSide && y < kClassicVisibleSide && value == 0) ++empty;
        }
    }
    const int phase = static_cast<int>(state.GamePhase);
    const int status = static_cast<int>(state.StatusCode);
    if (phase < 0 || phase > 3) out << "GamePhase " << phase << "; ";
    if (status < 0 || status > 8) out << "StatusCode " << status << "; ";
    if (state.GamePhase == Phase::Playing && state.EmptyCount != empty) {
        out << "EmptyCount " << state.EmptyCount << " with " << empty << " empty cells; ";
    }
    const int ready = static_cast<int>(state.PuzzleReady);
    if (ready != 1 && ready != 2) out << "PuzzleReady " << ready << "; ";
    const int mode = static_cast<int>(state.SetupMode);
    if (mode != 0 && mode != 1) out << "SetupMode " << mode << "; ";
    if (state.SoundMuted != 0 && state.SoundMuted != 1) {
        out << "SoundMuted " << state.SoundMuted << "; ";
    }
    const int highest = state.GamePhase == Phase::Setup ? 45 : 9;
    if (state.SelectedValue < 1 || state.SelectedValue > highest) {
        out << "SelectedValue " << state.SelectedValue << " in phase " << phase << "; ";
    }
    if (!out.str().empty()) return out.str();

    // Whatever the game reaches, the player can save and get back.
    const Result loaded = DecodePuzzleFile(EncodePuzzleFile(state), scratch);
    if (!loaded) return "the state does not load back: " + loaded.message;
    const std::string changed = SavedFieldsDiffer(state, scratch);
    if (!changed.empty()) return "a save and a load change " + changed;
    return {};
}

class Monkey {
  public:
    explicit Monkey(std::uint32_t seed)
        : seed_(seed),
          random_(seed),
          printing_(ToQString(dir_ / "page.pdf")),
          settings_(ToQString(dir_ / "settings.ini"), QSettings::IniFormat),
          recent_(settings_) {
        const ViewServices services{&beeper_, &files_, &printing_, &recent_, &edits_};
        view_ = new CTessarimView(state_, clock_, LoadSpriteSheet(), services);
        frame_ = std::make_unique<CMainFrame>(view_, AppCommands{});  // the monkey sends none
        frame_->show();
        static_cast<void>(QTest::qWaitForWindowExposed(frame_.get()));
        QCoreApplication::processEvents();
        // The first paint resets the game with a seed from the clock; the stream starts
        // after it, with the game's random source seeded from the stream's seed.
        if (state_.PuzzleReady == Readiness::NotPainted) view_->repaint();
        state_.Random.seed(seed);
    }

    ~Monkey() { frame_.reset(); }

    // Runs the stream; an empty string when every event kept every invariant.
    std::string Run(int events) {
        if (state_.PuzzleReady == Readiness::NotPainted) return "the view was never painted";
        for (event_ = 0; event_ < events; ++event_) {
            const std::string fault = Step();
            if (!fault.empty()) return Report(fault);
        }
        return {};
    }

    const GameState& State() const { return state_; }
    int Beeps() const { return beeper_.count; }
    int Generations() const { return generations_; }
    int GaveUp() const { return gaveUp_; }
    int Won() const { return won_; }
    int Answered() const { return answered_; }
    double GenerationSeconds() const {
        return std::chrono::duration<double>(generationTime_).count();
    }
    int Loads() const { return loads_; }
    int Saves() const { return saves_; }
    int DamagedLoads() const { return damaged_; }
    int StrangeLoads() const { return strange_; }
    int Prints() const { return prints_; }
    std::array<int, 4> PhasesSeen() const { return phases_; }

  private:
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

    std::string Report(const std::string& fault) const {
        std::ostringstream out;
        out << "seed " << seed_ << ", event " << event_ << " (" << log_.back() << "): " << fault
            << "\nrepeat with TESSARIM_MONKEY_SEED=" << seed_
            << " TESSARIM_MONKEY_EVENTS=" << event_ + 1 << "\nthe last events:";
        for (const std::string& line : log_)
            out << "\n  " << line;
        return out.str();
    }

    std::string QtWarnings() {
        const std::string warnings = warnings_.Take();
        return warnings.empty() ? warnings : "Qt warned: " + warnings;
    }

    void Log(std::string line) {
        log_.push_back(std::move(line));
        if (log_.size() > 16) log_.pop_front();
    }

    // One event, then the invariants.
    std::string Step() {
        const bool mutedBefore = state_.SoundMuted == 1;
        const Phase phaseBefore = state_.GamePhase;
        const int beepsBefore = beeper_.count;
        std::string fault = Act();
        if (fault.empty()) fault = InvariantFault(state_, scratch_);
        if (fault.empty()) fault = QtWarnings();
        const bool muted = mutedBefore && state_.SoundMuted == 1;
        if (fault.empty() && muted && beeper_.count != beepsBefore) {
            fault = "a beep with sounds off";
        }
        if (fault.empty() && Below(100) < 85) {
            QCoreApplication::processEvents();  // the pending paints, as the event loop would
            fault = InvariantFault(state_, scratch_);
            if (fault.empty()) fault = QtWarnings();
        }
        ++phases_[static_cast<std::size_t>(state_.GamePhase) & 3];
        if (phaseBefore == Phase::Playing && state_.GamePhase == Phase::Solved) ++won_;
        if (phaseBefore == Phase::Playing && state_.GamePhase == Phase::AnswerShown) ++answered_;
        return fault;
    }

    // Draws an event by weight: most go to the board, the palettes and the buttons.
    std::string Act() {
        // Random digits seldom finish a puzzle; now and then a player who knows the answer
        // plays a while.
        if (state_.GamePhase != Phase::Playing) {
            streak_ = 0;
        } else if (streak_ > 0 || Below(100) < 3) {
            if (streak_ == 0) streak_ = Between(20, 120);
            --streak_;
            return KnowingMove();
        }
        // The upper button runs the generator in Auto, the costliest event by far (seconds
        // under the sanitizers): about one event in 800, more often until a first puzzle.
        if (Below(10000) < (generations_ == 0 ? 100 : 12)) {
            return PressIn("upper", layout::kUpperButtonRegion);
        }
        const int roll = Below(1000);
        if (roll < 330) return PressIn("board", layout::kBoardRegion);
        if (roll < 470) return PressIn("digits", layout::kDigitPaletteRegion);
        if (roll < 590) return PressIn("sums", layout::kSumPaletteRegion);
        if (roll < 640) return PressIn("lower", layout::kLowerButtonRegion);
        if (roll < 660) return PressIn("switch", layout::kModeSwitchRegion);
        if (roll < 790) return PressAnywhere();
        if (roll < 830) return PressOnEdge();
        if (roll < 840) return OddPress();
        if (roll < 880) return Settings();
        if (roll < 886) return Save();
        if (roll < 892) return Load();
        if (roll < 897) return LoadDamaged();
        if (roll < 899) return LoadStrange();
        if (roll < 901) return Cancelled();
        if (roll < 903) return SaveFails();
        if (roll < 904) return Print();
        if (roll < 906) return Unhandled();
        if (roll < 950) return Repaint();
        if (roll < 955) return Grab();
        if (roll < 962) return Edit();
        if (roll < 985) return KeyPress();
        return PressAnywhere();
    }

    // --- Presses -----------------------------------------------------------------------

    std::string Press(const char* where, int x, int y) {
        return Press(where, x, y, Below(4) == 0 ? Qt::RightButton : Qt::LeftButton);
    }

    std::string Press(const char* where, int x, int y, Qt::MouseButton button) {
        Log(std::string(button == Qt::LeftButton ? "left" : "right") + " press, " + where +
            ", at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        const bool upper = layout::kUpperButtonRegion.Contains(x, y) && button == Qt::LeftButton;
        const bool generates = upper && state_.SetupMode == Setup::Auto;
        const auto start = std::chrono::steady_clock::now();
        QTest::mousePress(view_, button, {}, QPoint(x, y));
        QTest::mouseRelease(view_, button, {}, QPoint(x, y));
        if (generates) {
            generationTime_ += std::chrono::steady_clock::now() - start;
            ++generations_;
            if (state_.StatusCode == Status::TryAgain) ++gaveUp_;
        }
        return {};
    }

    std::string PressIn(const char* where, const Region& r) {
        return Press(where, Between(r.left, r.right), Between(r.top, r.bottom));
    }

    // Anywhere but the upper button, whose share the event table sets.
    QPoint Anywhere() {
        for (;;) {
            const QPoint at(Below(view_->width()), Below(view_->height()));
            if (!layout::kUpperButtonRegion.Contains(at.x(), at.y())) return at;
        }
    }

    std::string PressAnywhere() {
        const QPoint at = Anywhere();
        return Press("anywhere", at.x(), at.y());
    }

    // On the first or last pixel of a region, or just outside it.
    std::string PressOnEdge() {
        static constexpr std::array<Region, 6> regions{
            layout::kBoardRegion,       layout::kDigitPaletteRegion, layout::kSumPaletteRegion,
            layout::kLowerButtonRegion, layout::kUpperButtonRegion,  layout::kModeSwitchRegion};
        const Region& r = regions[static_cast<std::size_t>(Below(6))];
        const int inOrOut = Below(2);
        int x = Between(r.left, r.right);
        int y = Between(r.top, r.bottom);
        switch (Below(4)) {
            case 0:
                x = r.left - inOrOut;
                break;
            case 1:
                x = r.right + inOrOut;
                break;
            case 2:
                y = r.top - inOrOut;
                break;
            default:
                y = r.bottom + inOrOut;
                break;
        }
        // The upper button stays rare: an edge press next to it lands outside.
        if (layout::kUpperButtonRegion.Contains(x, y)) x = layout::kUpperButtonRegion.left - 1;
        return Press("edge", x, y);
    }

    // A double click (which Qt reports as a press) or a middle button (a note while playing).
    std::string OddPress() {
        const QPoint at = Anywhere();
        if (Below(2) == 0) {
            Log("double click at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")");
            QTest::mousePress(view_, Qt::LeftButton, {}, at);
            QTest::mouseRelease(view_, Qt::LeftButton, {}, at);
            QTest::mouseDClick(view_, Qt::LeftButton, {}, at);
            QTest::mouseRelease(view_, Qt::LeftButton, {}, at);
        } else {
            Log("middle press at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")");
            QMouseEvent press(QEvent::MouseButtonPress, at, view_->mapToGlobal(at),
                              Qt::MiddleButton, Qt::MiddleButton, {});
            QCoreApplication::sendEvent(view_, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, view_->mapToGlobal(at),
                                Qt::MiddleButton, Qt::NoButton, {});
            QCoreApplication::sendEvent(view_, &release);
        }
        return {};
    }

    // The solver's answer to the puzzle on the board, while it is the same puzzle; nothing
    // when the solver cannot solve it.
    const Board* Answer() {
        const auto samePuzzle = [&](const Board& a, const Board& b) {
            for (int x = 0; x < kClassicVisibleSide; ++x) {
                for (int y = 0; y < kClassicVisibleSide; ++y) {
                    const Cell& p = a.at(x, y);
                    const Cell& q = b.at(x, y);
                    if (p.isBlack() != q.isBlack()) return false;
                    if (!p.isBlack()) continue;
                    if (p.acrossSum() != q.acrossSum() || p.downSum() != q.downSum()) return false;
                }
            }
            return true;
        };
        if (!answerFor_ || !samePuzzle(*answerFor_, state_.board)) {
            GameState solved = state_;
            SolvePuzzle(solved);
            answerFor_ = state_.board;
            answer_.reset();
            if (solved.StatusCode == Status::Solved) answer_ = solved.board;
        }
        return answer_ ? &*answer_ : nullptr;
    }

    // Takes back a digit that is not the answer's, or enters one that is, by pressing the
    // digit palette and the cell.
    std::string KnowingMove() {
        const Board* answer = Answer();
        if (!answer) return PressIn("board", layout::kBoardRegion);
        int empty[kClassicVisibleSide * kClassicVisibleSide][2];
        int count = 0;
        for (int x = 1; x < kClassicVisibleSide; ++x) {
            for (int y = 1; y < kClassicVisibleSide; ++y) {
                const int value = state_.board.at(x, y).value();
                if (value == kBlack) continue;
                if (value != 0 && value != answer->at(x, y).value()) {
                    return Press("wrong digit", layout::CellLeft(x) + 12, layout::CellTop(y) + 12,
                                 Qt::RightButton);
                }
                if (value == 0) {
                    empty[count][0] = x;
                    empty[count++][1] = y;
                }
            }
        }
        if (count == 0) return PressIn("board", layout::kBoardRegion);
        const auto [x, y] = empty[Below(count)];
        const int digit = answer->at(x, y).value() - kDigitBase;
        Press("answer digit", layout::kDigitPaletteX + 24 * (digit - 1) + 12, 322, Qt::LeftButton);
        return Press("answer cell", layout::CellLeft(x) + 12, layout::CellTop(y) + 12,
                     Qt::LeftButton);
    }

    // --- Commands ----------------------------------------------------------------------

    // Half through the menu item, as a click on it; half through the routing directly.
    bool Command(int id) {
        if (QAction* action = frame_->CommandAction(id); action && Below(2) == 0) {
            action->trigger();
            return true;
        }
        return frame_->RouteCommand(id);
    }

    std::string Settings() {
        static constexpr std::array<int, 4> ids{ID_SETUP_AUTO, ID_SETUP_MANUAL, ID_SOUND_ON,
                                                ID_SOUND_OFF};
        static constexpr std::array<const char*, 4> names{"auto", "manual", "sound on",
                                                          "sound off"};
        const auto pick = static_cast<std::size_t>(Below(4));
        Log(std::string("menu: ") + names[pick]);
        if (!Command(ids[pick])) return "nobody took the command";
        // The check marks, as the menu shows them (they follow the settings at once).
        const auto checked = [&](int id) { return frame_->CommandAction(id)->isChecked(); };
        if (checked(ID_SETUP_AUTO) != (state_.SetupMode == Setup::Auto) ||
            checked(ID_SETUP_MANUAL) != (state_.SetupMode == Setup::Manual) ||
            checked(ID_SOUND_ON) != (state_.SoundMuted == 0) ||
            checked(ID_SOUND_OFF) != (state_.SoundMuted == 1)) {
            return "the menu's check marks do not match the settings";
        }
        return {};
    }

    std::filesystem::path SavePath() {
        static constexpr std::array<const char*, 3> names{"round.sum", "パズル.sum",
                                                          "with space.sm2"};
        return dir_ / names[static_cast<std::size_t>(Below(3))];
    }

    // Saves, and remembers what was saved: a later load must bring it back.
    std::string Save() {
        const std::filesystem::path path = SavePath();
        Log("save as " + path.filename().string());
        const GameState before = state_;
        const int failures = files_.failures;
        files_.next = ToQString(path);
        if (!Command(ID_FILE_SAVE_AS)) return "nobody took the save";
        if (files_.failures != failures) return "the save failed";
        if (const std::string changed = StateDiffers(before, state_); !changed.empty()) {
            return "the save changed " + changed;
        }
        if (std::filesystem::file_size(path) != kPuzzleFileSize) return "a file of a wrong size";
        if (recent_.Paths().value(0) != ToQString(path)) return "the file is not the newest recent";
        saved_ = before;
        savedPath_ = path;
        ++saves_;
        return {};
    }

    std::string Load() {
        if (!saved_) return Save();
        Log("load " + savedPath_.filename().string());
        files_.next = ToQString(savedPath_);
        if (!Command(ID_FILE_OPEN)) return "nobody took the load";
        ++loads_;
        if (const std::string changed = SavedFieldsDiffer(*saved_, state_); !changed.empty()) {
            return "the load did not bring back " + changed;
        }
        if (state_.PuzzleReady != Readiness::Ready) return "a loaded puzzle is not ready";
        return {};
    }

    // A file that must be refused: the state stays as it was and the status line says so.
    std::string LoadDamaged() {
        std::string image = EncodePuzzleFile(state_);
        std::string how;
        switch (Below(8)) {
            case 0:
                image.resize(static_cast<std::size_t>(Below(int{kPuzzleFileReadSize})));
                how = "cut to " + std::to_string(image.size()) + " bytes";
                break;
            case 1: {
                const int i = Below(10);
                const bool row = Below(2) == 0;
                image[CellOffset(row ? i : 0, row ? 0 : i)] = '0';  // a white frame cell
                how = "white frame cell";
                break;
            }
            case 2: {
                static constexpr std::array<int, 6> bad{1, 9, 20, 30, 49, 51};
                const int value = bad[static_cast<std::size_t>(Below(6))];
                image[CellOffset(Between(1, 9), Between(1, 9))] = static_cast<char>(value + 48);
                how = "cell value " + std::to_string(value);
                break;
            }
            case 3:
                image[0] = static_cast<char>(Between(4, 255));
                how = "phase byte";
                break;
            case 4:
                image[kStatusOffset] = static_cast<char>(Between(9, 255));
                how = "status byte";
                break;
            case 5:
                image[1] = static_cast<char>(Between(2, 255));
                how = "set-up byte";
                break;
            case 6:
                image[0] = static_cast<char>(Between(1, 3));
                image[4] = static_cast<char>(48 + Between(10, 45));
                how = "a sum selected during play";
                break;
            default:
                image.clear();
                how = "an empty file";
                break;
        }
        const std::filesystem::path path = dir_ / "damaged.sum";
        test::WriteFileBytes(path, image);
        Log("load a damaged file: " + how);
        const GameState before = state_;
        files_.next = ToQString(path);
        if (!Command(ID_FILE_OPEN)) return "nobody took the load";
        ++damaged_;
        if (const std::string changed = StateDiffers(before, state_); !changed.empty()) {
            return "a damaged file changed " + changed;
        }
        if (state_.StatusCode != Status::Unreadable) return "a damaged file is not reported";
        return {};
    }

    // A file no game would write but the loader takes: any phase, any clues and leftover
    // bytes in every cell, the wall's included. The stream plays on with it.
    std::string LoadStrange() {
        GameState strange = state_;
        strange.GamePhase = static_cast<Phase>(Below(4));
        strange.SetupMode = static_cast<Setup>(Below(2));
        strange.SoundMuted = static_cast<std::int16_t>(Below(2));
        strange.PuzzleReady = static_cast<Readiness>(Below(3));
        strange.SelectedValue = strange.GamePhase == Phase::Setup ? Between(1, 45) : Between(1, 9);
        strange.StatusCode = static_cast<Status>(Below(kStatusCodeCount));
        for (char& c : strange.CombinationMask)
            c = static_cast<char>(Between(-128, 127));
        const int blackPercent = Between(10, 60);
        for (int x = 0; x < kClassicSide; ++x) {
            for (int y = 0; y < kClassicSide; ++y) {
                Cell& cell = strange.board.at(x, y);
                for (std::int8_t& byte : cell.bytes) {
                    byte = Below(3) == 0 ? static_cast<std::int8_t>(Between(-128, 127)) : 0;
                }
                const bool frame = x == 0 || y == 0 || x == 10 || y == 10;
                if (frame || Below(100) < blackPercent) {
                    cell.value() = kBlack;
                } else {
                    cell.value() = static_cast<std::int8_t>(Below(2) == 0 ? 0 : Between(21, 29));
                }
            }
        }
        const std::filesystem::path path = dir_ / "strange.sum";
        test::WriteFileBytes(path, EncodePuzzleFile(strange));
        Log("load a strange file, phase " + std::to_string(static_cast<int>(strange.GamePhase)));
        files_.next = ToQString(path);
        if (!Command(ID_FILE_OPEN)) return "nobody took the load";
        ++strange_;
        if (const std::string changed = SavedFieldsDiffer(strange, state_); !changed.empty()) {
            return "a strange file did not load as written: " + changed;
        }
        return {};
    }

    // The player closes the file dialog: nothing happens at all.
    std::string Cancelled() {
        const bool open = Below(2) == 0;
        Log(open ? "open, cancelled" : "save, cancelled");
        const GameState before = state_;
        files_.next.reset();
        if (!Command(open ? ID_FILE_OPEN : ID_FILE_SAVE_AS)) return "nobody took the command";
        std::string changed = StateDiffers(before, state_);
        if (before.StatusCode != state_.StatusCode) changed += "StatusCode; ";
        return changed.empty() ? std::string() : "a cancelled dialog changed " + changed;
    }

    // A save into a folder that does not exist: the player is told, nothing changes.
    std::string SaveFails() {
        Log("save into a missing folder");
        const GameState before = state_;
        const int failures = files_.failures;
        files_.next = ToQString(dir_ / "missing" / "puzzle.sum");
        if (!Command(ID_FILE_SAVE_AS)) return "nobody took the save";
        if (files_.failures != failures + 1) return "the failed save was not reported";
        const std::string changed = StateDiffers(before, state_);
        return changed.empty() ? std::string() : "a failed save changed " + changed;
    }

    std::string Print() {
        Log("print");
        const GameState before = state_;
        const int failures = printing_.failures;
        if (!Command(ID_FILE_PRINT)) return "nobody took the print";
        ++prints_;
        if (printing_.failures != failures) return "the print failed";
        std::string changed = StateDiffers(before, state_);
        if (before.StatusCode != state_.StatusCode) changed += "StatusCode; ";
        return changed.empty() ? std::string() : "printing changed " + changed;
    }

    // The framework's cut and pane keys, which no one handles.
    std::string Unhandled() {
        static constexpr std::array<QKeyCombination, 3> keys{
            QKeyCombination(Qt::ControlModifier, Qt::Key_X), QKeyCombination(Qt::Key_F6),
            QKeyCombination(Qt::ShiftModifier, Qt::Key_F6)};
        Log("a cut or pane key");
        const GameState before = state_;
        const QKeyCombination key = keys[static_cast<std::size_t>(Below(3))];
        QTest::keyClick(frame_.get(), key.key(), key.keyboardModifiers());
        const std::string changed = StateDiffers(before, state_);
        return changed.empty() ? std::string() : "an unhandled command changed " + changed;
    }

    // The edit menu: undo and redo, the board through the clipboard, the notes. Copy and
    // the notes change nothing the game state holds.
    std::string Edit() {
        static constexpr std::array<int, 6> ids{ID_EDIT_UNDO,  ID_EDIT_REDO,  ID_EDIT_COPY,
                                                ID_EDIT_PASTE, ID_NOTES_FILL, ID_NOTES_CLEAR};
        static constexpr std::array<const char*, 6> names{"undo",  "redo",       "copy",
                                                          "paste", "fill notes", "clear notes"};
        const auto pick = static_cast<std::size_t>(Below(6));
        Log(std::string("edit: ") + names[pick]);
        const GameState before = state_;
        if (!Command(ids[pick])) return "nobody took the command";
        if (pick >= 4 || pick == 2) {
            const std::string changed = StateDiffers(before, state_);
            if (!changed.empty()) return std::string(names[pick]) + " changed " + changed;
        }
        if ((pick == 0 || pick == 1) && !StateDiffers(before, state_).empty()) {
            // A step walked can be walked back to the game exactly as it was, phase and all.
            const GameState walked = state_;
            CTessarimView* view = frame_->View();
            pick == 0 ? view->OnEditRedo() : view->OnEditUndo();
            const std::string back = StateDiffers(before, state_);
            if (!back.empty()) return std::string(names[pick]) + " walked back differs in " + back;
            pick == 0 ? view->OnEditUndo() : view->OnEditRedo();
            const std::string again = StateDiffers(walked, state_);
            if (!again.empty())
                return std::string(names[pick]) + " walked again differs in " + again;
        }
        return {};
    }

    // A key as the player types it on the view.
    std::string KeyPress() {
        static constexpr std::array<Qt::Key, 20> keys{
            Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Home,
            Qt::Key_End,  Qt::Key_0,     Qt::Key_1,      Qt::Key_2,         Qt::Key_3,
            Qt::Key_4,    Qt::Key_5,     Qt::Key_7,      Qt::Key_9,         Qt::Key_Space,
            Qt::Key_A,    Qt::Key_D,     Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_X};
        const Qt::Key key = keys[static_cast<std::size_t>(Below(20))];
        const bool shift = Below(5) == 0;
        Log("key " + std::to_string(static_cast<int>(key)) + (shift ? " with shift" : ""));
        const Phase phase = state_.GamePhase;
        const GameState before = state_;
        QTest::keyClick(view_, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        // Keys act only where presses on the board do.
        const bool acts =
            phase == Phase::Playing || (phase == Phase::Setup && state_.SetupMode == Setup::Manual);
        if (!acts) {
            const std::string changed = StateDiffers(before, state_);
            if (!changed.empty()) return "a key in a phase without keys changed " + changed;
        }
        return {};
    }

    // --- Paints ------------------------------------------------------------------------

    // A whole paint shows the status text once and clears it.
    std::string Repaint() {
        Log("repaint");
        view_->repaint();
        return state_.StatusCode == Status::None ? std::string() : "a paint kept the status";
    }

    std::string Grab() {
        Log("grab");
        const QPixmap picture = view_->grab();
        if (picture.size() != view_->size()) return "the grab has the wrong size";
        return state_.StatusCode == Status::None ? std::string() : "a paint kept the status";
    }

    const std::uint32_t seed_;
    std::mt19937 random_;
    test::TempDir dir_;
    GameState state_;
    GameState scratch_;
    SteppingClock clock_;
    CountingBeeper beeper_;
    CountingEditDialogs edits_;
    ScriptedFiles files_;
    PrintToFile printing_;
    QSettings settings_;
    RecentFiles recent_;
    CTessarimView* view_ = nullptr;  // owned by the frame
    std::unique_ptr<CMainFrame> frame_;

    WarningCatcher warnings_;  // reported with the first event after them
    int event_ = 0;
    std::deque<std::string> log_;
    std::optional<GameState> saved_;
    std::optional<Board> answerFor_;  // the puzzle whose answer is answer_
    std::optional<Board> answer_;
    int streak_ = 0;  // knowing moves still to make
    std::filesystem::path savedPath_;
    std::chrono::steady_clock::duration generationTime_{};
    int won_ = 0, answered_ = 0;  // games the player finished, answers shown
    int generations_ = 0, gaveUp_ = 0, loads_ = 0, saves_ = 0, damaged_ = 0, strange_ = 0,
        prints_ = 0;
    std::array<int, 4> phases_{};  // events that ended in each phase
};

TEST(Monkey, RandomStreamKeepsTheInvariants) {
    const int events = EnvironmentNumber("TESSARIM_MONKEY_EVENTS", 5000);
    const auto seed =
        static_cast<std::uint32_t>(EnvironmentNumber("TESSARIM_MONKEY_SEED", 20240908));
    Monkey monkey(seed);
    const auto start = std::chrono::steady_clock::now();
    const std::string fault = monkey.Run(events);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!fault.empty()) ADD_FAILURE() << fault;

    const std::array<int, 4> phases = monkey.PhasesSeen();
    std::cout << "[ monkey   ] seed " << seed << ": " << events << " events in " << seconds
              << " s; " << monkey.Generations() << " generations (" << monkey.GaveUp()
              << " gave up) in " << monkey.GenerationSeconds() << " s; " << monkey.Won()
              << " games won, " << monkey.Answered() << " answers shown; " << monkey.Saves()
              << " saves, " << monkey.Loads() << " loads, " << monkey.DamagedLoads()
              << " damaged loads, " << monkey.StrangeLoads() << " strange loads, "
              << monkey.Prints() << " prints, " << monkey.Beeps()
              << " beeps; events ending in phase 0..3: " << phases[0] << " " << phases[1] << " "
              << phases[2] << " " << phases[3] << "\n";
    RecordProperty("events", events);
    RecordProperty("generations", monkey.Generations());
    RecordProperty("gamesWon", monkey.Won());

    // A long stream that never finishes a game, or never shows an answer, tests little of
    // the game. (A short one may miss either as the code changes, and still test a lot.)
    if (fault.empty() && events >= 20000) {
        EXPECT_GT(monkey.Generations(), 0);
        EXPECT_GT(monkey.Won(), 0);
        EXPECT_GT(monkey.Answered(), 0);
    }
}

// A failing seed is only worth printing if it plays the same stream again.
TEST(Monkey, SameSeedSameGame) {
    std::string images[2];
    int beeps[2] = {};
    for (int run = 0; run < 2; ++run) {
        Monkey monkey(77);
        ASSERT_EQ(monkey.Run(400), "");
        images[run] = EncodePuzzleFile(monkey.State());
        beeps[run] = monkey.Beeps();
    }
    EXPECT_EQ(images[0], images[1]);
    EXPECT_EQ(beeps[0], beeps[1]);
}

}  // namespace
}  // namespace tessarim
