// Qt key events as the game's keys.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "play/play_session.h"

namespace tessarim {

// The game's key for `event`, or nothing for a key the game does not take (including every
// key with Ctrl, Alt or Meta: those belong to the menu's shortcuts).
std::optional<KeyPress> TranslateKey(const QKeyEvent& event, std::int64_t milliseconds);

}  // namespace tessarim
