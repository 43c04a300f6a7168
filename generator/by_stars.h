// Puzzles of a chosen difficulty: the generator is run again and again from the game's random
// source until a puzzle comes out with the stars asked for. A seed and a star level therefore
// still name one puzzle, wherever it is made: in the foreground, or ahead of time on a copy of
// the state in another thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "generator/clock.h"
#include "generator/generator.h"
#include "model/game_state.h"
#include "model/status_text.h"  // StarCount: the stars of a trial count

namespace tessarim {

inline constexpr int kFewestStars = 1;
inline constexpr int kMostStars = 5;
// A chosen star level as the game keeps it: 1 to 5, or 0 (おまかせ, any) for anything else.
constexpr int StarLevelOrAny(int stars) {
    return stars >= kFewestStars && stars <= kMostStars ? stars : 0;
}

struct ByStarsResult {
    bool delivered = false;  // false: stopped before a puzzle of the stars came out
    int generations = 0;     // calls of the generator, the delivered one included
    int giveUps = 0;         // of those, the ones that gave up (TryAgain)
    long solves = 0;         // solves of all those generations together
};

// Calls GeneratePuzzle on `state` until a puzzle has `stars` (1..5; any other number returns
// at once, undelivered) stars, and leaves it as
// GeneratePuzzle leaves a success (StatusCode Contradiction, which the caller replaces by
// None, and the rating in TrialCount). A give-up is just one more puzzle without the stars:
// the next generation goes on from the random source as it stands.
//
// `stop` is read before every generation (never during one); once it is true the call
// returns undelivered, with the state as the last generation left it. A background
// preparation that is no longer wanted sets it and needs to wait for one generation at most.
//
// `generator` makes each puzzle (the puzzles are the same with any thread count); none: one of
// the default threads for the whole row.
ByStarsResult GeneratePuzzleWithStars(GameState& state, const Clock& clock, int stars,
                                      const std::atomic<bool>* stop = nullptr,
                                      PuzzleGenerator* generator = nullptr);

}  // namespace tessarim
