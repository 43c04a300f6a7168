// Following hints from the empty puzzle to the end, as a player who does nothing else would:
// a digit hint's digit goes in, a note hint's removal comes off the notes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "hint/hint.h"
#include "model/game_state.h"
#include "model/line_walk.h"
#include "solver/run_combinations.h"

namespace tessarim::test {

struct HintWalk {
    int hints = 0;       // every hint the walk followed
    int placements = 0;  // the hints that placed a digit
    std::array<int, 32> byRule{};
    bool finished = false;  // the board ended complete and right

    int Count(HintRule rule) const { return byRule[static_cast<std::size_t>(rule)]; }
};

// The notes of a walk on a board of any size, by board index, as FindHint reads them there;
// the classic board's walks keep the window's NoteMasks, whose index is the same there.
using BoardIndexNotes = std::vector<DigitSet>;

// What the player sees in an empty cell: its notes (by board index), or without notes the
// digits that fit both its runs (what filling in every note gives), worked out here from the
// combinations.
inline DigitSet SeenDigits(const Board& board, std::span<const DigitSet> notes, int x, int y) {
    const DigitSet noted = notes[static_cast<std::size_t>(board.Index(x, y))];
    if (noted != 0) return noted;
    DigitSet seen = kAllDigits;
    const CellCombinations runs = CombinationsAt(board, x, y);
    for (const RunCombinations* run : {&runs.across, &runs.down}) {
        if (run->present) seen &= static_cast<DigitSet>(run->AnyDigits() & ~run->placed);
    }
    return seen;
}

// Every candidate a hint's step relies on is one the player sees, every digit it rules out
// is one the player sees there, and none of them is the answer's digit.
inline bool RestsOnWhatIsSeen(const Hint& hint, const Board& board, std::span<const DigitSet> notes,
                              const Board& answer) {
    bool seen = true;
    if (hint.rule != HintRule::WrongDigit && hint.rule != HintRule::WrongNote) {
        EXPECT_FALSE(hint.uses.empty()) << HintRuleName(hint.rule) << ": " << hint.text;
        seen = !hint.uses.empty();
    }
    for (const HintCellDigits& used : hint.uses) {
        const DigitSet shown = SeenDigits(board, notes, used.cell.x, used.cell.y);
        EXPECT_EQ(used.digits, shown) << HintRuleName(hint.rule) << " reads (" << used.cell.x
                                      << ", " << used.cell.y << ") unlike the board: " << hint.text;
        seen = seen && used.digits == shown;
    }
    for (const HintCellDigits& out : hint.rulesOut) {
        const DigitSet shown = SeenDigits(board, notes, out.cell.x, out.cell.y);
        const int want = answer.at(out.cell.x, out.cell.y).value() - kDigitBase;
        EXPECT_EQ(out.digits & ~shown, 0) << hint.text;
        EXPECT_FALSE(Contains(out.digits, want)) << hint.text;
        seen = seen && (out.digits & ~shown) == 0 && !Contains(out.digits, want);
    }
    return seen;
}

// A placed digit takes its note out of the other cells of its two runs, as in the window.
inline void TakeNoteAlongRuns(const Board& board, std::span<DigitSet> notes, int x, int y,
                              int digit) {
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const Stretch stretch = StretchThrough(const_cast<Board&>(board), x, y, direction);
        for (int k = 0; k < stretch.cells.length; ++k) {
            const auto index = static_cast<std::size_t>(&stretch.cells[k] - board.cells().data());
            notes[index] = static_cast<DigitSet>(notes[index] & ~DigitBit(digit));
        }
    }
    notes[static_cast<std::size_t>(board.Index(x, y))] = 0;
}

// Asking for a hint and following its notes, with either kind of notes.
inline Hint AskHint(const GameState& state, const NoteMasks& notes,
                    HintLanguage language = HintLanguage::Japanese) {
    return FindHint(state, &notes, language);
}
inline Hint AskHint(const GameState& state, const BoardIndexNotes& notes,
                    HintLanguage language = HintLanguage::Japanese) {
    return FindHint(state, std::span<const DigitSet>(notes), language);
}
inline bool FollowNotes(NoteMasks& notes, const Board&, const Hint& hint) {
    return FollowHintNotes(notes, hint);
}
inline bool FollowNotes(BoardIndexNotes& notes, const Board& board, const Hint& hint) {
    return FollowHintNotes(std::span<DigitSet>(notes), board, hint);
}
inline void ClearNotes(NoteMasks& notes, const Board&) {
    notes.fill(0);
}
inline void ClearNotes(BoardIndexNotes& notes, const Board& board) {
    notes.assign(static_cast<std::size_t>(board.cellCount()), 0);
}

// A check of each hint beyond the walk's own, called before the hint is followed.
using HintCheck = std::function<void(const Hint&, const GameState&)>;

// Walks `puzzle` (its white cells empty or holding right digits) by hints alone, checking
// every step against `answer`, the puzzle's one solution: a placed digit is the answer's, a
// removed note is never the answer's digit, and every step rests on what the player sees.
// Stops at the first failed check, at the end, or after `limit` hints. `Notes` is the kind
// of notes the walk keeps and hands FindHint.
template <class Notes>
HintWalk WalkByHintsWith(GameState puzzle, const Board& answer, int limit, const HintCheck& check) {
    HintWalk walk;
    Notes notes{};
    ClearNotes(notes, puzzle.board);
    for (; walk.hints < limit; ++walk.hints) {
        const Hint hint = AskHint(puzzle, notes);
        if (check) check(hint, puzzle);
        if (hint.outcome == HintOutcome::Hint &&
            !RestsOnWhatIsSeen(hint, puzzle.board, notes, answer))
            break;
        if (hint.outcome == HintOutcome::Complete) {
            walk.finished = true;
            break;
        }
        EXPECT_EQ(hint.outcome, HintOutcome::Hint);
        if (hint.outcome != HintOutcome::Hint) break;
        ++walk.byRule[static_cast<std::size_t>(hint.rule)];
        const int want = answer.at(hint.x, hint.y).value() - kDigitBase;
        if (hint.placesDigit()) {
            EXPECT_EQ(hint.digit, want) << HintRuleName(hint.rule) << " at " << hint.x << ","
                                        << hint.y << ": " << hint.text;
            if (hint.digit != want) break;
            EnterHintDigit(puzzle, hint);
            TakeNoteAlongRuns(puzzle.board, notes, hint.x, hint.y, hint.digit);
            ++walk.placements;
        } else {
            EXPECT_NE(hint.removed, 0) << hint.text;
            EXPECT_FALSE(Contains(hint.removed, want))
                << HintRuleName(hint.rule) << " at " << hint.x << "," << hint.y << ": "
                << hint.text;
            if (hint.removed == 0 || Contains(hint.removed, want)) break;
            EXPECT_TRUE(FollowNotes(notes, puzzle.board, hint)) << hint.text;
        }
    }
    return walk;
}

// The walk with the window's notes on the classic board, and with notes by board index on
// any other.
inline HintWalk WalkByHints(GameState puzzle, const Board& answer, int limit = 1000,
                            const HintCheck& check = {}) {
    if (puzzle.board.IsClassic())
        return WalkByHintsWith<NoteMasks>(std::move(puzzle), answer, limit, check);
    return WalkByHintsWith<BoardIndexNotes>(std::move(puzzle), answer, limit, check);
}

// Follows the hints on `state` (digits in, removals into the notes) until one of `rule`
// comes, and returns it with the notes it was found with; an outcome other than Hint when
// the walk ends or stalls without one.
inline Hint FirstHintOf(GameState& state, HintRule rule, NoteMasks& notes,
                        HintLanguage language = HintLanguage::Japanese) {
    for (int step = 0; step < 200; ++step) {
        const Hint hint = FindHint(state, &notes, language);
        if (hint.outcome != HintOutcome::Hint || hint.rule == rule) return hint;
        if (hint.placesDigit()) {
            EnterHintDigit(state, hint);
            TakeNoteAlongRuns(state.board, notes, hint.x, hint.y, hint.digit);
        } else if (!FollowHintNotes(notes, hint)) {
            break;
        }
    }
    return Hint{};
}

}  // namespace tessarim::test
