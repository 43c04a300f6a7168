#include "model/board_text.h"

#include <charconv>
#include <vector>

#include "model/game_state.h"

namespace tessarim {

namespace {

std::string SumToken(const Cell& cell) {
    if (cell.downSum() == 0 && cell.acrossSum() == 0) return "#";
    std::string token;
    if (cell.downSum() != 0) token += std::to_string(cell.downSum());
    token += '\\';
    if (cell.acrossSum() != 0) token += std::to_string(cell.acrossSum());
    return token;
}

std::string CellToken(const Cell& cell) {
    const int value = cell.value();
    if (value == kBlack) return SumToken(cell);
    if (value == 0) return ".";
    if (HoldsPlacedDigit(value)) return std::to_string(PlacedDigit(value));
    return "?";  // not a value the text form can carry
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// An empty part is 0; otherwise 1..127, which is what a clue byte can hold.
bool ParseSum(std::string_view part, std::int8_t& sum) {
    if (part.empty()) {
        sum = 0;
        return true;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc{} || end != part.data() + part.size()) return false;
    if (value < 1 || value > 127) return false;
    sum = static_cast<std::int8_t>(value);
    return true;
}

bool ParseToken(std::string_view token, Cell& cell) {
    cell = Cell{};
    if (token == "#") {
        cell.value() = kBlack;
        return true;
    }
    if (token == ".") return true;
    if (token.size() == 1 && token[0] >= '1' && token[0] <= '9') {
        cell.value() = static_cast<std::int8_t>(kDigitBase + (token[0] - '0'));
        return true;
    }
    const std::size_t slash = token.find('\\');
    if (slash == std::string_view::npos || token.size() == 1) return false;
    cell.value() = kBlack;
    return ParseSum(token.substr(0, slash), cell.downSum()) &&
           ParseSum(token.substr(slash + 1), cell.acrossSum());
}

Result Fault(int line, int token, std::string_view what) {
    std::string message = "line " + std::to_string(line);
    if (token > 0) message += ", token " + std::to_string(token);
    message += ": ";
    message += what;
    return Failure(std::move(message));
}

// A token as a message shows it: control bytes escaped, so that a hostile text cannot
// steer the terminal, and a long one cut short.
std::string Shown(std::string_view token) {
    constexpr std::size_t kLongest = 24;
    std::string shown;
    for (const char c : token.substr(0, kLongest)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 15];
        } else {
            shown += c;
        }
    }
    if (token.size() > kLongest) shown += "...";
    return shown;
}

// Why a token is not a cell: a sum outside what a clue byte holds gets the range named.
std::string NotACell(std::string_view token) {
    std::string what = "'" + Shown(token) + "' is not a cell";
    if (token.find('\\') != std::string_view::npos) what += " (a sum is from 1 to 127)";
    return what;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string FormatBoard(const Board& board) {
    std::string text;
    for (int y = 0; y < kVisibleSide; ++y) {
        for (int x = 0; x < kVisibleSide; ++x) {
            if (x > 0) text += ' ';
            text += CellToken(board.at(x, y));
        }
        text += '\n';
    }
    return text;
}

Result ParseBoard(std::string_view text, Board& board) {
    // Editors on some systems start a UTF-8 text with one.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines = Split(text, '\n');
    for (auto& line : lines) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    }
    while (!lines.empty() && Tokens(lines.back()).empty())
        lines.pop_back();
    if (lines.empty()) return Failure("the text is empty: expected 10 lines");
    if (lines.size() != kVisibleSide) {
        return Failure("expected 10 lines, found " + std::to_string(lines.size()));
    }

    Board parsed{};
    ClearBoard(parsed);
    for (int y = 0; y < kVisibleSide; ++y) {
        const auto tokens = Tokens(lines[static_cast<std::size_t>(y)]);
        if (tokens.size() != kVisibleSide) {
            return Fault(y + 1, 0, "expected 10 tokens, found " + std::to_string(tokens.size()));
        }
        for (int x = 0; x < kVisibleSide; ++x) {
            const std::string_view token = tokens[static_cast<std::size_t>(x)];
            Cell& cell = parsed.at(x, y);
            if (!ParseToken(token, cell)) {
                return Fault(y + 1, x + 1, NotACell(token));
            }
            if (IsFrame(x, y) && !cell.isBlack()) {  // x and y stop at 9 here
                return Fault(y + 1, x + 1, "the clue row and column must be black");
            }
        }
    }
    board = parsed;
    return {};
}

}  // namespace tessarim
