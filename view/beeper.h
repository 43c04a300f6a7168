// The operation sounds. The game flow decides when to beep (and stays silent while sounds
// are off); this only makes the noise, so tests can count beeps instead.
#pragma once

#include "view/game_flow.h"

namespace tessarim {

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void Sound(Beep kind) = 0;
};

// The desktop's bell; it has one sound for both kinds.
class SystemBeeper final : public Beeper {
  public:
    void Sound(Beep kind) override;
};

}  // namespace tessarim
