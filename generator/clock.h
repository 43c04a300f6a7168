// The time, supplied by the caller: a monotonic count of milliseconds, so that a change of
// the wall clock neither ends a generation early nor lets it run on, nor stretches or shrinks
// a game, and tests can move time on without waiting. The generator reads it for its time
// limit, the play clock for the time of a game.
#pragma once

#include <chrono>
#include <cstdint>

namespace tessarim {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed point; only differences are used.
    virtual std::int64_t Milliseconds() const = 0;
    // The same count in whole seconds, as the generator's limit is given.
    std::int64_t Seconds() const { return Milliseconds() / 1000; }
};

class SteadyClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace tessarim
