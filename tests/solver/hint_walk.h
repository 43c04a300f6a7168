// Following hints from the empty puzzle to the end, as a player who does nothing else would:
// a digit hint's digit goes in, a note hint's removal comes off the notes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/game_state.h"
#include "solver/hint.h"

namespace tessarim::test {

struct HintWalk {
    int hints = 0;       // every hint the walk followed
    int placements = 0;  // the hints that placed a digit
    std::array<int, 32> byRule{};
    bool finished = false;  // the board ended complete and right

    int Count(HintRule rule) const { return byRule[static_cast<std::size_t>(rule)]; }
};

// Walks `puzzle` (its white cells empty or holding right digits) by hints alone, checking
// every step against `answer`, the puzzle's one solution: a placed digit is the answer's, a
// removed note is never the answer's digit. Stops at the first failed check, at the end, or
// after `limit` hints.
inline HintWalk WalkByHints(GameState puzzle, const Board& answer, int limit = 400) {
    HintWalk walk;
    NoteMasks notes{};
    for (; walk.hints < limit; ++walk.hints) {
        const Hint hint = FindHint(puzzle, &notes);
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
            notes[static_cast<std::size_t>(ClassicIndex(hint.x, hint.y))] = 0;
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

}  // namespace tessarim::test
