// Any bytes as a kept game with its undo history. A history is taken whole or not at all:
// once taken, undoing every step and redoing them all again comes back to the kept game
// exactly (its board, and the notes of its empty cells), and the oldest game it reaches is
// one a puzzle file holds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/puzzle_file.h"
#include "play/kept_game.h"
#include "play/play_history.h"

using namespace tessarim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameState state;
    ResetGame(state, 1);
    KeptAids aids;
    if (!DecodeKeptGame(bytes, state, aids)) return 0;
    const Notes notes = NotesFromText(aids["notes"], state.board);
    History history;
    const bool taken = history.FromText(aids["history"], state, notes);
    if (!taken && (history.CanUndo() || history.CanRedo())) std::abort();
    if (!taken) return 0;
    GameState walked = state;
    Notes walkedNotes = notes;
    std::size_t back = 0;
    while (history.Undo(walked, walkedNotes))
        ++back;
    // The oldest game of the history is one a puzzle file can hold.
    GameState reread;
    ResetGame(reread, 1);
    if (!DecodePuzzleFile(EncodePuzzleFile(walked), reread)) std::abort();
    std::size_t forth = 0;
    while (history.Redo(walked, walkedNotes))
        ++forth;
    if (forth < back) std::abort();
    // Back to where the kept game was: undo again the steps that were undone when it was kept.
    for (std::size_t i = back; i < forth; ++i)
        history.Undo(walked, walkedNotes);
    if (walked.board != state.board || walked.GamePhase != state.GamePhase ||
        walked.SetupMode != state.SetupMode) {
        std::abort();
    }
    // The notes of the empty cells; a digit hides the rest.
    for (int x = 0; x < kClassicSide; ++x) {
        for (int y = 0; y < kClassicSide; ++y) {
            if (state.board.at(x, y).value() == 0 && walkedNotes.at(x, y) != notes.at(x, y))
                std::abort();
        }
    }
    // What it keeps reads back the same.
    History again;
    if (!again.FromText(history.Text(1 << 20), walked, walkedNotes)) std::abort();
    return 0;
}
