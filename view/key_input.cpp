/*
 * Turns one Qt key press into a KeyPress by trying rules in a fixed order: command modifiers
 * reject it, then the digit Qt reports is tried, then the physical key, and last the Movement
 * table. The first match returns, so a press gives one key or nothing.
 */
#include "view/key_input.h"

namespace tessarim {
namespace {

// X keycodes of the digit row's keys 1 to 9 (evdev): with Shift the key names the symbol
// printed above the digit, which differs from one keyboard layout to another.
constexpr quint32 kFirstDigitScanCode = 10;
constexpr quint32 kLastDigitScanCode = 18;

std::optional<Key> Movement(int key) {
    switch (key) {
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Home:
            return Key::Home;
        case Qt::Key_End:
            return Key::End;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            return Key::Erase;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_A:
            return Key::AcrossSum;
        case Qt::Key_D:
            return Key::DownSum;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<KeyPress> TranslateKey(const QKeyEvent& event, std::int64_t milliseconds) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Shift is absent from this mask because it selects notes further down.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    const int key = event.key();
    KeyPress press;
    press.milliseconds = milliseconds;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        press.digit = key - Qt::Key_0;
        // Shift with 0 stays a Digit, as notes exist only for 1 to 9.
        press.key = shift && press.digit > 0 ? Key::Note : Key::Digit;
        return press;
    }
    const quint32 scan = event.nativeScanCode();
    // Reached when Shift made the layout report a symbol: on a US keyboard Shift+1 arrives as an
    // exclamation mark with scan code 10, and 10 - 10 + 1 gives note 1.
    if (shift && scan >= kFirstDigitScanCode && scan <= kLastDigitScanCode) {
        press.key = Key::Note;
        press.digit = static_cast<int>(scan - kFirstDigitScanCode) + 1;
        return press;
    }
    if (const std::optional<Key> other = Movement(key)) {
        press.key = *other;
        return press;
    }
    return std::nullopt;
}

}  // namespace tessarim
