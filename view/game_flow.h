// The game's controller without a window: mouse presses and menu commands in, changes to
// the game state out, with the rectangles to repaint and the beep to make. The widget only
// turns Qt events into these calls and carries out what they return.
#pragma once

#include <array>
#include <functional>

#include "generator/clock.h"
#include "model/game_state.h"

namespace tessarim {

// Client pixels; right and bottom are exclusive.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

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
struct Outcome {
    std::array<Repaint, 4> repaints{};
    int repaintCount = 0;
    Beep beep = Beep::None;

    void Add(RepaintKind kind, PixelRect rect = {}) {
        repaints[static_cast<std::size_t>(repaintCount++)] = {kind, rect};
    }
};

enum class Button { Left, Right };

// A press on the board: the cell, and which half of a black cell was hit. The dividing line
// t = 20 runs parallel to the drawn diagonal, 4 pixels to its right.
struct BoardHit {
    int column;
    int row;
    int triangle;  // below 20: the across (upper-right) half; above 20: the down half
};

class GameFlow {
  public:
    // paintNow repaints a rectangle at once, before the call returns; the flow needs it to
    // show "問題作成中！" while the generator blocks.
    using PaintNow = std::function<void(const PixelRect&)>;

    GameFlow(GameState& state, const Clock& clock) : state_(state), clock_(clock) {}

    Outcome Press(Button button, int x, int y, const PaintNow& paintNow);

    // Menu commands.
    Outcome SetupAuto();
    Outcome SetupManual();
    Outcome SoundOn();
    Outcome SoundOff();

  private:
    void LeftPress(int x, int y, const PaintNow& paintNow, Outcome& outcome);
    void RightPress(int x, int y, Outcome& outcome);
    void ChooseSum(int x, int y, Outcome& outcome);
    void ChooseDigit(int x, Outcome& outcome);
    void EditSetup(const BoardHit& hit, Outcome& outcome);
    void EnterDigit(const BoardHit& hit, Outcome& outcome);
    void LowerButton(Outcome& outcome);
    void UpperButton(const PaintNow& paintNow, Outcome& outcome);
    void SwitchMode(Outcome& outcome);
    void PlayAgain();
    void Generate(const PaintNow& paintNow);
    void Refuse(Outcome& outcome) const;
    void Sound(Outcome& outcome, Beep beep) const;

    GameState& state_;
    const Clock& clock_;
};

}  // namespace tessarim
