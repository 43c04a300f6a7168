// Clocks for tests. The generator's only use of time is its 30-second limit, the one thing
// that varies with the machine: a clock that stands still keeps every result the same. The
// play clock's time is moved on by the test.
#pragma once

#include "generator/clock.h"

namespace tessarim::test {

class StillClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override { return 1000 * 1000; }
};

// The play clock's time, moved on by the test: no waiting, and the same on every machine.
class ManualClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override { return now; }
    void Advance(std::int64_t milliseconds) { now += milliseconds; }
    std::int64_t now = 5'000'000;
};

}  // namespace tessarim::test
