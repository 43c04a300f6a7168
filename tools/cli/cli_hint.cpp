/*
 * Finds the next hint for a saved game and prints it as text or JSON, optionally saving the game
 * with that hint followed. RunHint loads the puzzle and any notes kept after it, gives both to
 * FindHint, and prints according to the outcome. Only an actual hint goes on to the save step,
 * where the notes are updated first, then the board, and then both are written. The load and save
 * helpers return 0 for success, and RunHint passes any other value back as the exit status.
 */
#include "cli_hint.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "cli_input.h"
#include "hint/hint.h"
#include "model/field_walk.h"
#include "model/puzzle_file.h"
#include "model/status_text.h"
#include "play/kept_game.h"
#include "play/play_notes.h"
#include "translations/language.h"

namespace tessarim::cli {
namespace {

// Ends at the "Exit status:" heading because RunHint prints the table from ExitStatusTable
// straight after it.
constexpr std::string_view kHintHelp =
    "usage: tessarim-cli hint FILE [-o OUT] [--lang ja|en] [--json]\n"
    "\n"
    "Loads a puzzle file of any board size (standard input for '-') in set-up or in play\n"
    "(the digits on its board are the player's, and notes kept after it, as -o and the\n"
    "game's kept game write them, are the player's notes) and prints the hint the game\n"
    "gives: first a line 'C R D RULE' (column and row of the cell, the digit it must hold,\n"
    "or 0 when the digit there is wrong or the hint only rules digits out, and the rule),\n"
    "then the reason. The rules: wrong-digit, wrong-note, single-combination,\n"
    "required-digit, pair, sum-bounds, last-candidate, forced-digit, naked-triple,\n"
    "hidden-pair, hidden-triple, crossing-combinations, region-sum, chain, trial.\n"
    "\n"
    "  -o OUT       save the game with the hint followed: its digit entered (which takes\n"
    "               that digit out of the notes along its two runs), or the cell's notes\n"
    "               set to the digits it shows less those the hint rules out (cleared for\n"
    "               wrong-note); nothing changes for wrong-digit. The notes follow the\n"
    "               puzzle as a 'notes=' line, as in the game's kept game (entries XY:D,\n"
    "               or X.Y:D on a board of another size than 9x9); a game without notes is a\n"
    "               plain puzzle file. The rest of the file stays as it was\n"
    "  --lang LANG  the reason and the outcome in Japanese (ja) or English (en); without\n"
    "               it, the locale's language: Japanese under ja and the C locale, English\n"
    "               otherwise\n"
    "  --json       print the hint as one JSON object instead (see the manual page)\n"
    "\n"
    "Exit status:\n";

// A kept game's aids are at most this long; the puzzle comes first.
constexpr std::size_t kAidsLimit = 16 * 1024;

// The hint as the tool prints it: the line of numbers and the rule, then the reason.
void PrintHint(const Hint& hint, std::ostream& out) {
    // For example, column 3, row 4, digit 7 under the rule last-candidate prints "3 4 7
    // last-candidate", with the reason on the next line.
    out << hint.x << " " << hint.y << " " << hint.digit << " " << HintRuleName(hint.rule) << "\n"
        << hint.text << "\n";
}

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xE3 would be negative
        // there, pass the test for below 0x20 and be escaped as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 15];
        } else {
            quoted += c;  // UTF-8 passes as it is
        }
    }
    return quoted + "\"";
}

std::string JsonDigits(DigitSet digits) {
    std::string list = "[";
    for (int d = 1; d <= 9; ++d) {
        if (!Contains(digits, d)) continue;
        // A length above 1 means a digit already follows the opening bracket. The digits 2 and 7
        // give "[2, 7]", and an empty set gives "[]".
        if (list.size() > 1) list += ", ";
        list += static_cast<char>('0' + d);
    }
    return list + "]";
}

// {"x,y": [digits], ...}
std::string JsonCells(const std::vector<HintCellDigits>& cells) {
    std::string object = "{";
    for (const HintCellDigits& cell : cells) {
        if (object.size() > 1) object += ", ";
        // JSON keys must be strings, so the cell at column 3, row 4 becomes the key "3,4".
        object += JsonString(std::to_string(cell.cell.x) + "," + std::to_string(cell.cell.y)) +
                  ": " + JsonDigits(cell.digits);
    }
    return object + "}";
}

// The hint as one JSON object, as the manual page lays it out.
void PrintHintJson(const Hint& hint, std::ostream& out) {
    // Digit 0 stands for a hint that enters no digit and is written as null. Free text goes
    // through JsonString, so a quote or line feed in a reason cannot break the object.
    out << "{\"outcome\": \"hint\", \"rule\": " << JsonString(HintRuleName(hint.rule))
        << ", \"cell\": [" << hint.x << ", " << hint.y
        << "], \"digit\": " << (hint.digit != 0 ? std::to_string(hint.digit) : std::string("null"))
        << ", \"removes\": " << JsonDigits(hint.removed) << ", \"steps\": [";
    for (std::size_t s = 0; s < hint.steps.size(); ++s) {
        const Hint::Step& step = hint.steps[s];
        out << (s > 0 ? ", " : "") << "{\"uses\": " << JsonCells(step.uses)
            << ", \"rules_out\": " << JsonCells(step.rulesOut)
            << ", \"text\": " << JsonString(step.text) << "}";
    }
    out << "], \"text\": " << JsonString(hint.text) << "}\n";
}

// The game of a puzzle file and the notes kept after it: a plain puzzle file has none.
int LoadWithNotes(std::string_view source, GameState& state, Readiness& storedReady, KeptAids& aids,
                  Notes& notes) {
    ResetGame(state, 0);
    ReadBytes read;
    // The limit leaves room for the largest puzzle file, two more bytes and the aids, since all of
    // them come in one read. Standard input may be a pipe, which cannot be read a second time.
    if (Result result = ReadSource(source, kMostPuzzleFileReadSize + 2 + kAidsLimit, read); !result)
        return Fail(kExitUnreadable, result.message);
    const std::string_view bytes = read.bytes;
    // The puzzle file at the start, of whichever size; the aids after it.
    const std::size_t length = PuzzleFileLength(bytes);
    // A length above 2 counts two bytes at the end that the puzzle decoder is not given. When no
    // length is found, all the bytes go to the decoder, and its failure then supplies the message.
    const std::string_view puzzle = length > 2 ? bytes.substr(0, length - 2) : bytes;
    if (Result decoded = DecodePuzzleFile(puzzle, state, storedReady); !decoded) {
        return Fail(kExitUnreadable, PuzzleLoadFailure(source, read, decoded).message);
    }
    // Made only after decoding, because the notes are built from the board that was just loaded.
    // They stay like this when nothing follows the puzzle or the kept game does not decode.
    notes = Notes(state.board);
    if (length > 0 && bytes.size() > length) {
        // The kept game is decoded into a scratch state so that only its aids are taken. The state
        // already filled from the puzzle part, and the stored readiness, stay untouched.
        GameState scratch;
        if (DecodeKeptGame(bytes, scratch, aids)) notes = NotesFromText(aids["notes"], state.board);
    }
    return 0;
}

// What following the hint does to the notes, as the window does it.
void FollowInNotes(const Hint& hint, const Board& board, Notes& notes) {
    if (hint.rule == HintRule::WrongNote) {
        notes.Set(hint.x, hint.y, 0);
    } else if (hint.placesDigit()) {
        // Entering a digit affects two places: the digit leaves the notes along the cell's runs,
        // and the cell's own notes are cleared because it is now filled.
        RemoveAlongRuns(board, notes, hint.x, hint.y, hint.digit);
        notes.Set(hint.x, hint.y, 0);
    } else {
        FollowHintNotes(notes.cells(), board, hint);
    }
}

int SaveWithNotes(std::string_view out, const GameState& state, KeptAids aids, const Notes& notes) {
    // The old notes entry is dropped first, so notes that have become empty do not survive from
    // the loaded file. Other aids are carried over. With no aids left the result is a plain puzzle
    // file, otherwise a kept game. The map is a copy, so the caller's aids do not change.
    aids.erase("notes");
    if (!notes.Empty()) aids["notes"] = NotesText(notes);
    const Result saved = aids.empty()
                             ? WritePuzzleFile(state, std::string(out))
                             : WriteFileReplacing(std::string(out), EncodeKeptGame(state, aids));
    if (!saved) return Fail(kExitNotSaved, saved.message);
    return 0;
}

}  // namespace

int RunHint(std::vector<std::string_view> words) {
    const auto json = std::find(words.begin(), words.end(), "--json");
    const bool asJson = json != words.end();
    // Taken out before Arguments is built, which is told only of -o and --lang.
    if (asJson) words.erase(json);
    const Arguments args(words, {"-o", "--lang"});
    if (args.help()) {
        std::cout << kHintHelp
                  << ExitStatusTable({kExitDone, kExitMalformed, kExitStuck, kExitUnreadable,
                                      kExitNotSaved, kExitComplete, kExitUsage});
        return kExitDone;
    }
    args.ExpectPositional(1, "one puzzle file");
    const auto out = args.output();
    const Language speech = ToolLanguage(args);
    // The reasons' templates compiled in from the window's translation files.
    const HintTexts language = HintTexts::Compiled(LanguageCode(speech));
    GameState state;
    Readiness storedReady{};
    KeptAids aids;
    // Built on the starting board only to have an object to pass; LoadWithNotes replaces it once
    // the real board is decoded.
    Notes notes(state.board);
    if (const int loaded = LoadWithNotes(args.positional()[0], state, storedReady, aids, notes);
        loaded != 0) {
        return loaded;
    }
    const Hint hint = FindHint(state, notes.cells(), language);
    switch (hint.outcome) {
        case HintOutcome::Complete:
            if (asJson) {
                std::cout << "{\"outcome\": \"complete\"}\n";
            } else {
                std::cout
                    << (speech == Language::English
                            ? "The board is complete and every digit is right: there is no "
                              "hint to give.\n"
                            : "盤は全部埋まっていて、数字は全部正しいので、ヒントはありません。\n");
            }
            // Returns ahead of the save, so -o writes no file for a complete board, nor for one
            // without an answer below.
            return kExitComplete;
        case HintOutcome::NoAnswer:
            if (asJson) {
                std::cout << "{\"outcome\": \"no-answer\", \"status\": "
                          << JsonString(OutcomeWords(hint.solverStatus, speech)) << "}\n";
            } else {
                std::cout << OutcomeWords(hint.solverStatus, speech) << "\n";
            }
            // A contradiction means the puzzle itself is at fault; other solver results count as
            // stuck.
            return hint.solverStatus == Status::Contradiction ? kExitMalformed : kExitStuck;
        case HintOutcome::Hint:
            break;
    }
    if (asJson) {
        PrintHintJson(hint, std::cout);
    } else {
        PrintHint(hint, std::cout);
    }
    if (!out) return kExitDone;
    // A load marks the puzzle ready; the saved copy keeps what the file itself said.
    state.PuzzleReady = storedReady;
    // The notes are followed before the digit is entered, so FollowInNotes works on the board the
    // hint was found for.
    FollowInNotes(hint, state.board, notes);
    EnterHintDigit(state, hint);
    if (const int saved = SaveWithNotes(*out, state, aids, notes); saved != 0) return saved;
    return kExitDone;
}

}  // namespace tessarim::cli
