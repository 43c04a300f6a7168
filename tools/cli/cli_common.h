// What every command of tessarim-cli shares: the exit statuses, the parsing of arguments,
// the messages, and loading and saving a game.
#pragma once

#include <charconv>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "translations/language.h"

namespace tessarim::cli {

// One meaning per status, whichever command returns it.
inline constexpr int kExitDone = 0;
inline constexpr int kExitMalformed = 1;   // the puzzle is not well-formed
inline constexpr int kExitStuck = 2;       // the solver cannot finish the puzzle
inline constexpr int kExitGaveUp = 3;      // the generator gave up
inline constexpr int kExitUnreadable = 4;  // a file or text cannot be read or parsed
inline constexpr int kExitNotSaved = 5;    // the -o file was not saved
inline constexpr int kExitComplete = 6;    // the board is complete and right: no hint
inline constexpr int kExitUsage = 64;
inline constexpr int kExitUnavailable = 69;  // a program of the game's package is missing
inline constexpr int kExitOutputLost = 74;

// The statuses a command returns and their meanings, one per line, in the words of the whole
// table, so that no command words a status its own way.
std::string ExitStatusTable(std::initializer_list<int> statuses);

// Every status and its meaning, for the tool's --help.
std::string ExitStatusTable();

// Bad arguments: the message, and the status is kExitUsage.
struct UsageError {
    std::string message;
};

// Prints "tessarim-cli: MESSAGE" on the error stream and returns `status`.
int Fail(int status, const std::string& message);

template <typename Number>
Number ParseNumber(std::string_view text, std::string_view option, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high) {
        throw UsageError{std::string(option) + " takes a number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not '" + std::string(text) + "'"};
    }
    return value;
}

// The options of one command: named values and positional arguments. Throws UsageError.
class Arguments {
  public:
    Arguments(const std::vector<std::string_view>& args,
              std::vector<std::string_view> valueOptions);

    bool help() const { return help_; }
    const std::vector<std::string_view>& positional() const { return positional_; }
    std::optional<std::string_view> value(std::string_view option) const;
    // The file named by -o. '-' is refused: standard output carries the printed text, and a
    // file of that name is written as ./-. An empty name is refused too.
    std::optional<std::string_view> output() const;
    void ExpectPositional(std::size_t count, std::string_view what) const;

  private:
    std::vector<std::string_view> valueOptions_;
    std::map<std::string, std::string_view, std::less<>> values_;
    std::vector<std::string_view> positional_;
    bool help_ = false;
};

// --size WxH: the field's white cells, without the clue row and column; 9x9 is the classic.
struct FieldSize {
    int width = kClassicField;
    int height = kClassicField;
    bool classic() const { return width == kClassicField && height == kClassicField; }
};

// The --size of `args`, the classic board without one. Throws UsageError for a size that is
// not one, and for a --shape (given as `shape`) with a size other than the classic.
FieldSize SizeOption(const Arguments& args, std::optional<int> shape);
// Throws UsageError when the generator can make no puzzle of `size`.
void ExpectMakeable(FieldSize size);

// The language of the tool's words from the game (an outcome, a hint's reason): the one
// --lang names (ja or en), else the locale's for messages as POSIX reads it (LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG), Japanese under ja and the C locale, English otherwise.
// Throws UsageError for another --lang.
Language ToolLanguage(const Arguments& args);

// The solver's outcome for a line of its own, in `language`.
std::string_view OutcomeWords(Status outcome, Language language);

// Loads a puzzle file (standard input for "-"), read once, into a fresh game: 0, or the
// exit status of an unreadable file after its message. `storedReady` is what the file
// itself says of PuzzleReady, which the load replaces by Ready.
int LoadFrom(std::string_view source, GameState& state, Readiness& storedReady);

// Saves the game to `out` when it is given: 0, or the exit status of a failed save after its
// message.
int SaveTo(std::optional<std::string_view> out, const GameState& state);

}  // namespace tessarim::cli
