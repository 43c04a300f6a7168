#include "play/play_clock.h"

#include <algorithm>

#include "records/summary.h"

namespace tessarim {

void PlayClock::Bank() {
    if (!Counting()) return;
    const std::int64_t now = time_.Milliseconds();
    held_ += std::max<std::int64_t>(0, now - since_);  // a source that steps back adds nothing
    since_ = now;
}

void PlayClock::Start(std::int64_t fromMilliseconds) {
    held_ = std::max<std::int64_t>(0, fromMilliseconds);
    running_ = true;
    since_ = time_.Milliseconds();
}

void PlayClock::Stop() {
    Bank();
    running_ = false;
}

void PlayClock::Reset() {
    running_ = false;
    held_ = 0;
}

void PlayClock::SetActive(bool active) {
    if (active == active_) return;
    Bank();
    active_ = active;
    since_ = time_.Milliseconds();
}

std::int64_t PlayClock::Milliseconds() const {
    if (!Counting()) return held_;
    return held_ + std::max<std::int64_t>(0, time_.Milliseconds() - since_);
}

std::string ClockFace(std::int64_t milliseconds) {
    return MinutesSeconds(milliseconds / 1000);
}

}  // namespace tessarim
