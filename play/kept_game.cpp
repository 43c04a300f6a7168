#include "play/kept_game.h"

#include <charconv>

namespace tessarim {

bool WorthKeeping(const GameState& state) {
    return !(state.GamePhase == Phase::Setup && state.SetupMode == Setup::Auto &&
             state.PuzzleReady != Readiness::Ready);
}

std::string NotesText(const Notes& notes) {
    std::string text;
    for (int x = 1; x < kVisibleSide; ++x) {
        for (int y = 1; y < kVisibleSide; ++y) {
            const DigitSet marks = notes.at(x, y);
            if (marks == 0) continue;
            if (!text.empty()) text += ' ';
            text += static_cast<char>('0' + x);
            text += static_cast<char>('0' + y);
            text += ':';
            text += std::to_string(marks);
        }
    }
    return text;
}

namespace {

// One entry "xy:marks" into `notes`, when it is well-formed and names an empty field cell.
void ReadEntry(std::string_view entry, const Board& board, Notes& notes) {
    const auto fieldDigit = [](char c) { return c >= '1' && c <= '9' ? c - '0' : 0; };
    if (entry.size() < 4 || entry[2] != ':') return;
    const int x = fieldDigit(entry[0]);
    const int y = fieldDigit(entry[1]);
    if (x == 0 || y == 0 || board.at(x, y).value() != 0) return;
    const std::string_view number = entry.substr(3);
    unsigned marks = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), marks);
    if (error != std::errc{} || end != number.data() + number.size()) return;
    notes.Set(x, y, static_cast<DigitSet>(marks & kAllDigits));
}

}  // namespace

Notes ReadNotesText(std::string_view text, const Board& board) {
    Notes notes;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        ReadEntry(text.substr(0, space), board, notes);
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    }
    return notes;
}

}  // namespace tessarim
