// Where the play clock reads the time: a monotonic count of milliseconds, supplied by the
// caller, so that a change of the wall clock cannot stretch or shrink a game and tests can
// move time on without waiting.
#pragma once

#include <chrono>
#include <cstdint>

namespace tessarim {

class TimeSource {
  public:
    virtual ~TimeSource() = default;
    // Milliseconds since some fixed point; only differences are used.
    virtual std::int64_t Milliseconds() const = 0;
};

class SteadyTimeSource final : public TimeSource {
  public:
    std::int64_t Milliseconds() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace tessarim
