// Clocks for tests. The generator's only use of time is its 30-second limit, the one thing
// that varies with the machine: a clock that stands still keeps every result the same. The
// play clock's time is moved on by the test.
#pragma once

#include <condition_variable>
#include <mutex>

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

// A clock that holds whoever reads it while it is shut, and then stands still. A generation
// reads the clock as it starts: a puzzle made ahead with it is surely still being made until
// the test opens it, however fast the machine.
class GateClock final : public Clock {
  public:
    std::int64_t Milliseconds() const override {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [&] { return open_; });
        return 1000 * 1000;
    }
    void Shut() {
        const std::lock_guard lock(mutex_);
        open_ = false;
    }
    void Open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    bool open_ = true;
};

}  // namespace tessarim::test
