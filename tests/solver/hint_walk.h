// Following hints from the empty puzzle to the end, as a player who does nothing else would:
// a digit hint's digit goes in, a note hint's removal comes off the notes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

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

// What the player sees in an empty cell: its notes, or without notes the digits that fit
// both its runs (what filling in every note gives), worked out here from the combinations.
inline DigitSet SeenDigits(const Board& board, const NoteMasks& notes, int x, int y) {
    const DigitSet noted = notes[static_cast<std::size_t>(ClassicIndex(x, y))];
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
inline bool RestsOnWhatIsSeen(const Hint& hint, const Board& board, const NoteMasks& notes,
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
inline void TakeNoteAlongRuns(const Board& board, NoteMasks& notes, int x, int y, int digit) {
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const Stretch stretch = StretchThrough(const_cast<Board&>(board), x, y, direction);
        for (int k = 0; k < stretch.cells.length; ++k) {
            const auto index = static_cast<std::size_t>(&stretch.cells[k] - board.cells().data());
            notes[index] = static_cast<DigitSet>(notes[index] & ~DigitBit(digit));
        }
    }
    notes[static_cast<std::size_t>(ClassicIndex(x, y))] = 0;
}

// Walks `puzzle` (its white cells empty or holding right digits) by hints alone, checking
// every step against `answer`, the puzzle's one solution: a placed digit is the answer's, a
// removed note is never the answer's digit, and every step rests on what the player sees.
// Stops at the first failed check, at the end, or after `limit` hints.
inline HintWalk WalkByHints(GameState puzzle, const Board& answer, int limit = 1000) {
    HintWalk walk;
    NoteMasks notes{};
    for (; walk.hints < limit; ++walk.hints) {
        const Hint hint = FindHint(puzzle, &notes);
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
            EXPECT_TRUE(FollowHintNotes(notes, hint)) << hint.text;
        }
    }
    return walk;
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
