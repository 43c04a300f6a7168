// The time of the game in play: it runs from the start of play to its end and counts only
// while the window is active, so that a game left in the background does not grow.
#pragma once

#include <cstdint>
#include <string>

#include "generator/clock.h"

namespace tessarim {

class PlayClock {
  public:
    explicit PlayClock(const Clock& time) : time_(time) {}

    // Runs on from `fromMilliseconds` (0 for a new game, the time so far for a kept one).
    void Start(std::int64_t fromMilliseconds = 0);
    // Holds the time reached: the end of the game.
    void Stop();
    // Back to 0, stopped.
    void Reset();
    // While inactive the clock does not count; it goes on when the window is active again.
    void SetActive(bool active);

    std::int64_t Milliseconds() const;
    bool Running() const { return running_; }
    // Running, but held while the window is inactive.
    bool Paused() const { return running_ && !active_; }

  private:
    bool Counting() const { return running_ && active_; }
    // Adds the time counted since `since_` to `held_`.
    void Bank();

    const Clock& time_;
    bool running_ = false;
    bool active_ = true;
    std::int64_t held_ = 0;   // counted up to `since_`
    std::int64_t since_ = 0;  // when counting last began, while counting
};

// The clock's face: its time in whole seconds, rounded down, as MinutesSeconds.
std::string ClockFace(std::int64_t milliseconds);

}  // namespace tessarim
