// Any bytes as a puzzle file. A file that loads saves back byte for byte, keeps the board's
// invariants, and solves without trouble.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "invariants.h"
#include "model/puzzle_file.h"
#include "solver/solver.h"

using namespace tessarim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameState state;
    ResetGame(state, 1);
    const GameState before = state;
    if (!DecodePuzzleFile(bytes, state)) {
        // A refused file changes nothing but the status.
        if (state.StatusCode != Status::Unreadable || !(state.board == before.board)) std::abort();
        return 0;
    }
    // Up to its status byte, the file saves back as it was, but for PuzzleReady (a load always
    // marks the puzzle ready); a classic board given in the sized form saves back classic.
    const std::size_t length = PuzzleFileLength(bytes);
    const std::size_t header = bytes.starts_with(kSizedFileTag) ? bytes.find('\n') + 1 : 0;
    if (length < header + 5) std::abort();
    if (header == 0 || !state.board.IsClassic()) {
        std::string expected(bytes.substr(0, length - 2));
        expected[header + 3] = 2;
        expected += "\n\n";
        if (EncodePuzzleFile(state) != expected) std::abort();
    }
    GameState again;
    if (!DecodePuzzleFile(EncodePuzzleFile(state), again) || !(again.board == state.board))
        std::abort();
    if (!fuzz::KeepsInvariants(state.board)) std::abort();
    SolvePuzzle(state);
    if (!fuzz::KeepsInvariants(state.board)) std::abort();
    return 0;
}
