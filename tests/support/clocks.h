// Clocks for the generator in tests. Its only use of time is its 30-second limit, the one
// thing that varies with the machine; a clock that stands still keeps every result the same.
#pragma once

#include "generator/clock.h"

namespace tessarim::test {

class StillClock final : public Clock {
  public:
    std::int64_t Seconds() const override { return 1000; }
};

}  // namespace tessarim::test
