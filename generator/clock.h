// The generator's clock, supplied by its caller: a monotonic count of seconds, so a change
// of the wall clock neither ends a generation early nor lets it run on, and tests can drive
// the time limit without waiting.
#pragma once

#include <chrono>
#include <cstdint>

namespace tessarim {

class Clock {
  public:
    virtual ~Clock() = default;
    // Whole seconds since some fixed point; only differences are used.
    virtual std::int64_t Seconds() const = 0;
};

class SteadyClock final : public Clock {
  public:
    std::int64_t Seconds() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace tessarim
