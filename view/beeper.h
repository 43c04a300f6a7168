// The operation sounds. The game flow decides when to beep (and stays silent while sounds
// are off); this only makes the noise, so tests can count beeps instead.
#pragma once

#include <functional>

#include "play/game_flow.h"

namespace tessarim {

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void Sound(Beep kind) = 0;
};

// The desktop's event sounds: "dialog-warning" for a refusal, "complete" for the end of a
// game and the answer, from the sound theme through the desktop's sound service. When no
// service takes the sound (none running, or none installed), the bell rings instead.
class SystemBeeper final : public Beeper {
  public:
    // Asks the sound service to play an event sound of the theme; true when it took it.
    using PlayEvent = std::function<bool(const char* eventId)>;
    using Bell = std::function<void()>;

    SystemBeeper();  // the desktop's sound service and Qt's bell
    SystemBeeper(PlayEvent play, Bell bell) : play_(std::move(play)), bell_(std::move(bell)) {}

    void Sound(Beep kind) override;

    static const char* EventId(Beep kind);

  private:
    PlayEvent play_;
    Bell bell_;
};

}  // namespace tessarim
