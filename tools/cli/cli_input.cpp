/*
 * Reads the tool's input, from a file or standard input, into a game state or a board. Both
 * loaders go through ReadSource with a size limit, then decode the bytes, and put the name of the
 * source into the messages they build for bytes that do not decode.
 */
#include "cli_input.h"

#include <unistd.h>

#include <string>

#include "model/board_text.h"
#include "model/puzzle_file.h"

namespace tessarim::cli {

namespace {

std::string SourceName(std::string_view source) {
    return source == "-" ? std::string("standard input") : std::string(source);
}

}  // namespace

Result ReadSource(std::string_view source, std::size_t limit, ReadBytes& out) {
    if (source == "-") return ReadDescriptorBounded(STDIN_FILENO, SourceName(source), limit, out);
    return ReadFileBounded(std::string(source), limit, out);
}

Result LoadPuzzleSource(std::string_view source, GameState& state, Readiness& storedReady) {
    ReadBytes read;
    if (Result result = ReadSource(source, kMostPuzzleFileReadSize, read); !result) {
        // Set here because the decoder, which otherwise sets up the state, is not reached when the
        // read fails.
        state.StatusCode = Status::Unreadable;
        return result;
    }
    Result decoded = DecodePuzzleFile(read.bytes, state, storedReady);
    if (decoded) return decoded;
    return PuzzleLoadFailure(source, read, decoded);
}

Result PuzzleLoadFailure(std::string_view source, const ReadBytes& read, const Result& decoded) {
    // A board in text form is a common mistake: name the command that reads it.
    if (Board board{};
        !read.more && ParseBoard(read.bytes, board, SumRange::Palette, BoardSizes::Any)) {
        // The suggested command needs the argument as typed, so "-" stays "-" here, while the
        // start of the message says "standard input".
        const std::string name = source == "-" ? std::string("-") : std::string(source);
        return Failure(SourceName(source) +
                       " holds a board in text form, not a puzzle file; 'tessarim-cli import " +
                       name + " -o FILE' makes a puzzle file of it");
    }
    return Failure(SourceName(source) + ": " + decoded.message);
}

Result LoadBoardSource(std::string_view source, Board& board) {
    ReadBytes read;
    if (Result result = ReadSource(source, kTextLimit, read); !result) return result;
    // Checked before parsing, so a cut-off text is reported as too long and not as a malformed
    // board.
    if (read.more) {
        return Failure(SourceName(source) + " is longer than " + std::to_string(kTextLimit / 1024) +
                       " KB; a board's text is under 1 KB");
    }
    Result parsed = ParseBoard(read.bytes, board, SumRange::Palette, BoardSizes::Any);
    if (!parsed) return Failure(SourceName(source) + ": " + parsed.message);
    return parsed;
}

}  // namespace tessarim::cli
