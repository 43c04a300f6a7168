#include "generator/by_stars.h"

#include "generator/generator.h"

namespace tessarim {

ByStarsResult GeneratePuzzleWithStars(GameState& state, const Clock& clock, int stars,
                                      const std::atomic<bool>* stop, PuzzleGenerator* generator) {
    ByStarsResult result;
    if (stars < kFewestStars || stars > kMostStars) return result;  // no puzzle would do
    std::optional<PuzzleGenerator> own;
    if (!generator) generator = &own.emplace();
    while (stop == nullptr || !stop->load(std::memory_order_relaxed)) {
        generator->Generate(state, clock);
        ++result.generations;
        result.solves += state.GeneratorSolveCount;
        if (state.StatusCode == Status::TryAgain) {
            ++result.giveUps;
            continue;
        }
        if (StarCount(state.TrialCount, state.board.width(), state.board.height()) == stars) {
            result.delivered = true;
            return result;
        }
    }
    return result;
}

}  // namespace tessarim
