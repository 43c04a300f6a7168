// The game's controller without a window: mouse presses and menu commands in, changes to
// the game state out, with the rectangles to repaint and the beep to make. The widget only
// turns Qt events into these calls and carries out what they return.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "generator/clock.h"
#include "model/game_state.h"
#include "model/puzzle_file.h"
#include "play/geometry.h"
#include "play/puzzle_preparer.h"

namespace tessarim {

enum class RepaintKind {
    Invalidate,     // painted with the next paint, without erasing
    InvalidateAll,  // the whole view, without erasing
};

struct Repaint {
    RepaintKind kind = RepaintKind::Invalidate;
    PixelRect rect{};  // unused for InvalidateAll
    friend bool operator==(const Repaint&, const Repaint&) = default;
};

enum class Beep { None, Refusal, GameEnd };

// What a press or a command asks of the view. Beep is None whenever sounds are off.
struct CellRef {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

struct Outcome {
    std::array<Repaint, 4> repaints{};
    int repaintCount = 0;
    Beep beep = Beep::None;
    // The cell a press was refused on, which the view flashes (with sounds off as well).
    std::optional<CellRef> refused;

    void Add(RepaintKind kind, PixelRect rect = {}) {
        repaints[static_cast<std::size_t>(repaintCount++)] = {kind, rect};
    }
};

enum class Button { Left, Right };

// What a press hit: the picture under the pointer as the screen shows it in the current
// phase and mode (a palette that is not shown cannot be hit).
enum class TargetKind {
    Nothing,
    ModeSwitch,
    UpperButton,
    LowerButton,
    BoardCell,  // column and row 0..9, and the half of the cell
    SumBox,     // value: the sum, or above 45 for the filler box after 45
    DigitBox,   // value: the digit 1..9
};

struct Target {
    TargetKind kind = TargetKind::Nothing;
    int column = 0;
    int row = 0;
    // Which half of a black cell: below 20 the across (upper-right) half, above 20 the down
    // half, 20 neither (see layout::Triangle).
    int triangle = 0;
    int value = 0;

    static Target Cell(int column, int row, int triangle) {
        return {TargetKind::BoardCell, column, row, triangle, 0};
    }
    friend bool operator==(const Target&, const Target&) = default;
};

// Triangle numbers well inside each half of a black cell, for callers that name a half
// rather than a pixel.
inline constexpr int kAcrossHalf = 0;
inline constexpr int kDownHalf = 40;

// Sees every press before and after the flow acts on it, so that the play aids (the
// cursor, the notes, the history) follow the board whichever input made the press.
class PressObserver {
  public:
    virtual ~PressObserver() = default;
    virtual void BeforeAct(const Target& target) = 0;
    virtual void AfterAct(const Target& target, Outcome& outcome) = 0;
};

class GameFlow {
  public:
    // paintNow repaints a rectangle at once, before the call returns; the flow needs it to
    // show "問題作成中！" while the generator blocks.
    using PaintNow = std::function<void(const PixelRect&)>;

    GameFlow(GameState& state, const Clock& clock) : state_(state), clock_(clock) {}

    // The view's paint brackets. Before each paint: a game that was never shown starts here
    // (PuzzleReady 0: the reset of the first paint); returns true when it did, and the window
    // must then take its fixed size. After each paint: the status message it drew has been
    // shown once and is cleared.
    bool BeforePaint();
    void StatusShown(Status shown);

    // The picture at client pixel (x, y).
    Target HitTest(int x, int y) const;
    // A press on a target, as the mouse makes it; the keyboard calls this with targets of
    // its own.
    Outcome Act(Button button, const Target& target, const PaintNow& paintNow);
    // Both at once: a press at client pixel (x, y).
    Outcome Press(Button button, int x, int y, const PaintNow& paintNow) {
        return Act(button, HitTest(x, y), paintNow);
    }

    // The stars a new puzzle must have: 0 takes the generator's first puzzle (the game as of
    // old), 1..5 generate puzzles in a row until one has that many. With a level chosen, the
    // next puzzle is made ahead of time while the player plays.
    void SetStarLevel(int stars);
    int StarLevel() const { return starLevel_; }
    // Whether the next puzzle of the level is ready or being made (for tests and the menu).
    bool NextPuzzlePrepared() const { return preparer_.Fits(state_, starLevel_); }
    void Observe(PressObserver* observer) { observer_ = observer; }

    // Menu commands.
    Outcome SetupAuto();
    Outcome SetupManual();
    Outcome SoundOn();
    Outcome SoundOff();

    // The file commands once a path is chosen. A load that fails changes only the status
    // line; both repaint the whole view whatever the result.
    Outcome Load(const std::filesystem::path& path, Result& result);
    Outcome Save(const std::filesystem::path& path, Result& result) const;

  private:
    void LeftPress(const Target& target, const PaintNow& paintNow, Outcome& outcome);
    void RightPress(const Target& target, Outcome& outcome);
    void ChooseSum(int chosen, Outcome& outcome);
    void ChooseDigit(int digit, Outcome& outcome);
    void EditSetup(const Target& hit, Outcome& outcome);
    void EnterDigit(const Target& hit, Outcome& outcome);
    void LowerButton(Outcome& outcome);
    void UpperButton(const PaintNow& paintNow, Outcome& outcome);
    void SwitchMode(Outcome& outcome);
    void PlayAgain();
    void Generate(const PaintNow& paintNow);
    void Refuse(Outcome& outcome, int column, int row) const;
    void Rate();
    void Sound(Outcome& outcome, Beep beep) const;

    GameState& state_;
    const Clock& clock_;
    int starLevel_ = 0;
    PuzzlePreparer preparer_;
    PressObserver* observer_ = nullptr;
};

}  // namespace tessarim
