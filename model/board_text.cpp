/*
 * Turns a board into lines of tokens and reads such text back. Reading strips a byte-order mark,
 * splits the text into numbered lines, drops tool output around the board, settles the size from
 * the line count and the first line, then parses token by token into a separate board that
 * replaces the caller's only on success. The first fault stops the work and travels back as data,
 * which BoardTextFaultMessage can turn into an English sentence.
 */
#include "model/board_text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "model/game_state.h"
#include "model/status_text.h"

namespace tessarim {

namespace {

// A sum of 0 means there is none, so a down sum of 16 alone gives "16\" and an across sum of 23
// alone gives "\23". The backslash stays even with one side missing, since it tells the reader
// which side the number is on.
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
    // ParseToken has no form for this mark, so a text holding it is refused when read back rather
    // than read as some other cell.
    return "?";  // not a value the text form can carry
}

// A line of the text and its number in the text as given, counted from 1.
struct Line {
    int number = 0;
    std::string_view text;
};

// The lines are views into the caller's text, which must outlive them.
std::vector<Line> Lines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The test is <= so that the piece after a last newline counts too: "a\n" gives "a" and an
    // empty line, and an empty text gives one empty line. After the last piece, start is one past
    // the size and the loop ends.
    for (int number = 1; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back({number, line});
        start = end + 1;
    }
    return lines;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        // Blanks at the end of a line leave i equal to start, so no empty token is added; a blank
        // line gives no tokens.
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

std::string_view Stripped(std::string_view line) {
    while (!line.empty() && IsSpace(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsSpace(line.back()))
        line.remove_suffix(1);
    return line;
}

// What tessarim-cli prints around a board: new's seed and difficulty, solve's outcome (in
// either language) and trial count, show's header values (and the field names it printed
// before) and difficulty.
bool IsToolLine(std::string_view line) {
    static constexpr std::string_view kLabels[] = {
        "seed",       "trials",      "difficulty",    "phase",       "mode",      "sounds",
        "puzzle",     "palette",     "message",       "empty cells", "GamePhase", "SetupMode",
        "SoundMuted", "PuzzleReady", "SelectedValue", "StatusCode",  "EmptyCount"};
    line = Stripped(line);
    for (const std::string_view label : kLabels) {
        // The colon and space must follow the label at once, so "seed: 7" matches and "seeds: 7"
        // does not.
        if (line.size() > label.size() + 1 && line.starts_with(label) &&
            line.substr(label.size(), 2) == ": ") {
            return true;
        }
    }
    // Outcome lines have no label, so the whole line must equal the words of a status. Code 0 is
    // left out.
    for (int code = 1; code < kStatusCodeCount; ++code) {
        const auto status = static_cast<Status>(code);
        if (line == StatusWords(status) || line == StatusWordsInEnglish(status)) return true;
    }
    return false;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A token as a message shows it: control bytes escaped, so that a hostile text cannot
// steer the terminal, and a long one cut short, never inside a UTF-8 character.
std::string Shown(std::string_view token) {
    std::size_t kept = std::min<std::size_t>(token.size(), 24);
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    // If the first byte to be dropped continues a character, the cut moves back to where that
    // character starts. With a two-byte character at bytes 23 and 24, kept goes from 24 to 23 and
    // the whole character is left out.
    while (kept > 0 && kept < token.size() && continues(token[kept]))
        --kept;
    std::string shown;
    for (const char c : token.substr(0, kept)) {
        // A plain char may be negative, which would break both the comparison and the index into
        // kHex.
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
    if (token.size() > kept) shown += "...";
    return shown;
}

// Reads one side of a sum token, empty or digits, into `sum`: empty is no sum. Returns the
// fault of a number that is not a sum, its place still to be filled in.
std::optional<BoardTextFault> ParseSum(std::string_view part, SumSide side, SumRange range,
                                       std::int8_t& sum) {
    sum = 0;
    if (part.empty()) return std::nullopt;
    int value = 0;
    // The caller has already checked that part is all digits, so there is no sign or trailing text
    // to deal with here; the remaining error is a number too large for int.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // 127 is the most an int8_t holds, so the cast at the end cannot change the value.
    const bool inByte = error == std::errc{} && value >= 1 && value <= 127;
    const bool taken = range == SumRange::AnyClueByte
                           ? inByte
                           : inByte && value >= kFewestSum && value <= kMostSum;
    if (!taken) {
        BoardTextFault fault;
        fault.kind = range == SumRange::AnyClueByte ? BoardTextFaultKind::SumOutsideClueByte
                                                    : BoardTextFaultKind::SumOutsidePalette;
        fault.side = side;
        fault.sum = Shown(part);
        // For palette sums, "46" reports 46, while a number too long for int reports -1 and only
        // the written form in sum tells what it was.
        fault.value = error == std::errc{} ? value : -1;
        return fault;
    }
    sum = static_cast<std::int8_t>(value);
    return std::nullopt;
}

// Reads a token into `cell`; returns the fault of one that is not a cell, its place still to
// be filled in.
std::optional<BoardTextFault> ParseToken(std::string_view token, SumRange range, Cell& cell) {
    // Starting from a fresh cell means nothing the cell held before survives, and the "." form
    // needs no further work.
    cell = Cell{};
    if (token == "#") {
        cell.value() = kBlack;
        return std::nullopt;
    }
    if (token == ".") return std::nullopt;
    // Only a single digit from 1 to 9 is a white cell's value. "0" and "12" fall through and are
    // refused below for having no backslash.
    if (token.size() == 1 && token[0] >= '1' && token[0] <= '9') {
        cell.value() = static_cast<std::int8_t>(kDigitBase + (token[0] - '0'));
        return std::nullopt;
    }
    const std::size_t slash = token.find('\\');
    // Everything before the first backslash is the down sum and everything after it the across
    // sum: "16\23" splits into "16" and "23". In "1\2\3" the across part is "2\3", which fails the
    // digit test.
    const std::string_view down = token.substr(0, std::min(slash, token.size()));
    const std::string_view across =
        slash == std::string_view::npos ? std::string_view() : token.substr(slash + 1);
    // A malformed token is not a cell at all; a well-formed one may carry a sum out of range.
    if (slash == std::string_view::npos || token.size() == 1 ||
        !(down.empty() || AllDigits(down)) || !(across.empty() || AllDigits(across))) {
        return BoardTextFault{.kind = BoardTextFaultKind::NotACell};
    }
    cell.value() = kBlack;
    std::optional<BoardTextFault> fault = ParseSum(down, SumSide::Down, range, cell.downSum());
    // The across side is read only when the down side is good, so a token with two bad sums
    // reports the down one.
    if (!fault) fault = ParseSum(across, SumSide::Across, range, cell.acrossSum());
    return fault;
}

// Must be given a fault that is present, since it is dereferenced unchecked. It fills in the place
// and the whole token; for a sum fault, the one bad side stays in sum.
std::optional<BoardTextFault> AtToken(std::optional<BoardTextFault> fault, int line, int token,
                                      std::string_view text) {
    fault->line = line;
    fault->token = token;
    fault->text = Shown(text);
    return fault;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string FormatBoard(const Board& board) {
    std::string text;
    // Both loops include the end value because index 0 is the clue row or column: a field 9 high
    // gives 10 lines. The wall lies one step further and is not written.
    for (int y = 0; y <= board.height(); ++y) {
        for (int x = 0; x <= board.width(); ++x) {
            if (x > 0) text += ' ';
            text += CellToken(board.at(x, y));
        }
        text += '\n';
    }
    return text;
}

std::string BoardTextFaultMessage(const BoardTextFault& fault) {
    using Kind = BoardTextFaultKind;
    // An expected count of 0 stands for a range, worded as "3 to 32", one more than the field
    // limits because of the clue line.
    const std::string expected =
        fault.expected > 0 ? std::to_string(fault.expected)
                           : std::to_string(kMinField + 1) + " to " + std::to_string(kMaxField + 1);
    std::string what;
    switch (fault.kind) {
        case Kind::Empty:
            // Faults of the whole text return at once, as they have no line to name in the prefix
            // added at the end.
            return "the text is empty: expected " + expected + " lines";
        case Kind::LineCount:
            return "expected " + expected + " lines, found " + std::to_string(fault.value);
        case Kind::TokenCount:
            what = "expected " + expected + " tokens, found " + std::to_string(fault.value);
            break;
        case Kind::NotACell:
            what = "'" + fault.text + "' is not a cell";
            break;
        case Kind::SumOutsidePalette:
            what = std::string("the ") + (fault.side == SumSide::Down ? "down" : "across") +
                   " sum " + fault.sum + " is not one the palette offers (" +
                   std::to_string(kFewestSum) + " to " + std::to_string(kMostSum) + ")";
            break;
        case Kind::SumOutsideClueByte:
            what = "'" + fault.text + "' is not a cell (a sum is from 1 to 127)";
            break;
        case Kind::FrameNotBlack:
            what = "the clue row and column must be black";
            break;
    }
    std::string message = "line " + std::to_string(fault.line);
    if (fault.token > 0) message += ", token " + std::to_string(fault.token);
    return message + ": " + what;
}

Result ParseBoard(std::string_view text, Board& board, SumRange sums, BoardSizes sizes) {
    if (const auto fault = ParseBoardDetailed(text, board, sums, sizes))
        return Failure(BoardTextFaultMessage(*fault));
    return {};
}

std::optional<BoardTextFault> ParseBoardDetailed(std::string_view text, Board& board, SumRange sums,
                                                 BoardSizes sizes) {
    // Editors on some systems start a UTF-8 text with one.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<Line> lines = Lines(text);
    // Blank lines are dropped here as well, since a text ending in a newline has an empty last
    // line. Tool lines between board rows are not skipped and count as rows.
    while (!lines.empty() && (Tokens(lines.back().text).empty() || IsToolLine(lines.back().text)))
        lines.pop_back();
    const auto boardStart = std::find_if(lines.begin(), lines.end(),
                                         [](const Line& line) { return !IsToolLine(line.text); });
    // Each Line carries its own number, so faults still name the line of the given text after the
    // front is cut off.
    lines.erase(lines.begin(), boardStart);
    const bool any = sizes == BoardSizes::Any;
    const int expected = any ? 0 : kClassicVisibleSide;
    const auto fits = [&](std::size_t count) {
        return any ? count >= kMinField + 1 && count <= kMaxField + 1
                   : count == kClassicVisibleSide;
    };
    if (lines.empty())
        return BoardTextFault{.kind = BoardTextFaultKind::Empty, .expected = expected};
    if (!fits(lines.size())) {
        return BoardTextFault{.kind = BoardTextFaultKind::LineCount,
                              .value = static_cast<int>(lines.size()),
                              .expected = expected};
    }
    // Every line has as many tokens as the first; the first says how wide the board is.
    const std::size_t columns = Tokens(lines.front().text).size();
    const auto rows = static_cast<int>(lines.size());
    // A first line of unfit length gets the classic width just so that a board can be built; the
    // check for row 0 below then returns before any cell is read.
    Board parsed(fits(columns) ? static_cast<int>(columns) - 1 : kClassicField, rows - 1);
    // The loops below stop at the last field column and row, so they never write the wall; its
    // contents are settled here.
    ClearBoard(parsed);
    for (int y = 0; y < rows; ++y) {
        const Line& line = lines[static_cast<std::size_t>(y)];
        const auto tokens = Tokens(line.text);
        // The first line is held to the allowed sizes and later ones to the first. With
        // BoardSizes::Any, a first line of 5 tokens makes a fourth line of 6 a fault that expects
        // 5.
        const bool wide = y == 0 ? fits(tokens.size()) : tokens.size() == columns;
        if (!wide) {
            return BoardTextFault{.kind = BoardTextFaultKind::TokenCount,
                                  .line = line.number,
                                  .value = static_cast<int>(tokens.size()),
                                  .expected = y == 0 ? expected : static_cast<int>(columns)};
        }
        // The count check above guarantees a token for every x.
        for (int x = 0; x < static_cast<int>(columns); ++x) {
            Cell& cell = parsed.at(x, y);
            const std::string_view token = tokens[static_cast<std::size_t>(x)];
            if (auto fault = ParseToken(token, sums, cell))
                return AtToken(std::move(fault), line.number, x + 1, token);
            // Runs after the token has parsed, so a digit in the clue row is reported as a frame
            // fault and an unreadable token there as not a cell.
            if (parsed.IsFrame(x, y) && !cell.isBlack()) {  // the wall is never in the text
                return AtToken(BoardTextFault{.kind = BoardTextFaultKind::FrameNotBlack},
                               line.number, x + 1, token);
            }
        }
    }
    // The only write to the caller's board, reached once every token is accepted, so a failed read
    // leaves it untouched.
    board = parsed;
    return std::nullopt;
}

}  // namespace tessarim
