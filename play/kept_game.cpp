#include "play/kept_game.h"

#include <charconv>
#include <system_error>

#include "model/cell.h"
#include "model/field_walk.h"
#include "model/file_io.h"
#include "model/puzzle_file.h"

namespace tessarim {
namespace {

// Room for every note and the other aids many times over; a larger file is not ours.
constexpr std::size_t kAidsLimit = 16 * 1024;

bool IsKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-'))
            return false;
    }
    return true;
}

bool IsValue(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos;
}

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

std::string EncodeKeptGame(const GameState& state, const KeptAids& aids) {
    std::string bytes = EncodePuzzleFile(state);
    for (const auto& [key, value] : aids) {
        if (!IsKey(key) || !IsValue(value)) continue;  // never a line that reads back otherwise
        bytes += key;
        bytes += '=';
        bytes += value;
        bytes += '\n';
    }
    return bytes;
}

Result DecodeKeptGame(std::string_view bytes, GameState& state, KeptAids& aids) {
    // The puzzle part is a puzzle file as it is written, so an older version of the game, and
    // the open command, read the kept file as the puzzle it holds.
    const std::size_t length = PuzzleFileLength(bytes);
    if (Result result = DecodePuzzleFile(bytes.substr(0, length > 2 ? length - 2 : 0), state);
        !result)
        return result;
    aids.clear();
    std::string_view rest = bytes.size() > length ? bytes.substr(length) : "";
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (IsKey(key) && IsValue(value)) aids[std::string(key)] = std::string(value);
    }
    return {};
}

Result ReadKeptGame(const std::filesystem::path& path, GameState& state, KeptAids& aids) {
    // The kept file is the program's own: anything but a regular file there is refused before
    // it is opened, so that a FIFO cannot hold the game up.
    std::error_code error;
    const auto kind = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(kind) && !std::filesystem::is_regular_file(kind)) {
        state.StatusCode = Status::Unreadable;
        return Failure(path.string() + ": not a regular file");
    }
    ReadBytes read;
    if (Result result = ReadFileBounded(path, kMostPuzzleFileReadSize + 2 + kAidsLimit, read);
        !result) {
        state.StatusCode = Status::Unreadable;
        return result;
    }
    return DecodeKeptGame(read.bytes, state, aids);
}

bool WorthKeeping(const GameState& state) {
    if (state.GamePhase != Phase::Setup) return true;
    if (state.SetupMode == Setup::Auto) return state.PuzzleReady == Readiness::Ready;
    bool entered = false;
    ForEachVisibleCell(state.board, [&](int x, int y, const Cell& cell) {
        if (cell.acrossSum() != 0 || cell.downSum() != 0) entered = true;
        if (!state.board.IsFrame(x, y) && cell.isBlack()) entered = true;
    });
    return entered;
}

std::string NotesText(const Notes& notes) {
    // The classic board's cells are named by two digits, as the kept games of old have
    // them; another size's by column and row, which a classic reader skips.
    const bool classic = notes.width() == kClassicField && notes.height() == kClassicField;
    std::string text;
    for (int x = 1; x <= notes.width(); ++x) {
        for (int y = 1; y <= notes.height(); ++y) {
            const DigitSet marks = notes.at(x, y);
            if (!marks) continue;
            if (!text.empty()) text += ' ';
            text +=
                classic ? std::to_string(x * 10 + y) : std::to_string(x) + '.' + std::to_string(y);
            text += ':' + std::to_string(marks);
        }
    }
    return text;
}

namespace {

// The cell an entry of the notes' text names on `board`, or false.
bool NotedCell(std::string_view name, const Board& board, int& x, int& y) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        int cell = 0;
        if (!board.IsClassic() || !ParseInt(name, cell) || cell < 11) return false;
        x = cell / 10;
        y = cell % 10;
        return x <= 9 && y >= 1;
    }
    if (board.IsClassic() || !ParseInt(name.substr(0, dot), x) ||
        !ParseInt(name.substr(dot + 1), y))
        return false;
    return x >= 1 && x <= board.width() && y >= 1 && y <= board.height();
}

}  // namespace

Notes NotesFromText(std::string_view text, const Board& board) {
    Notes notes(board);
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? "" : text.substr(end + 1);
        const std::size_t colon = entry.find(':');
        int x = 0, y = 0, marks = 0;
        if (colon == std::string_view::npos || !NotedCell(entry.substr(0, colon), board, x, y) ||
            !ParseInt(entry.substr(colon + 1), marks))
            continue;
        if (board.at(x, y).value() != 0) continue;
        notes.Set(x, y, static_cast<DigitSet>(marks & kAllDigits));
    }
    return notes;
}

}  // namespace tessarim
