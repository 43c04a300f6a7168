// The next puzzle of a star level (or, at 0, the generator's first puzzle), made ahead of time
// on a worker thread while the player plays, so that 別の問題 can show it at once. It starts from a
// copy of the game state and is taken only by a state whose random source is where the copy's was:
// then it is exactly the puzzle the foreground would have made, byte for byte.
#pragma once

#include <memory>
#include <utility>

#include "generator/clock.h"
#include "generator/generator.h"
#include "model/game_state.h"

namespace tessarim {

class PuzzlePreparer {
  public:
    // One worker thread makes every preparation, with one generator of `threads` that it keeps
    // from one to the next; both start with the first preparation. `clock` bounds the
    // generations. The jobs share it, since the worker may outlive the preparer; tests give
    // one that stands still, so that no preparation ends by the time.
    explicit PuzzlePreparer(std::shared_ptr<const Clock> clock = std::make_shared<SteadyClock>(),
                            int threads = DefaultGeneratorThreads())
        : clock_(std::move(clock)), threads_(threads) {}
    PuzzlePreparer(const PuzzlePreparer&) = delete;
    PuzzlePreparer& operator=(const PuzzlePreparer&) = delete;
    // Drops any preparation: the worker stops after the generation it is in and finishes on
    // its own, so closing the game never waits for it.
    ~PuzzlePreparer();

    // Starts preparing the next puzzle of `stars` (1..5, or 0 for one generation at any level)
    // from `state`, unless the preparation under way already starts from its random source at
    // that level and size. A preparation it replaces stops after the generation it is in; when
    // that one is still at work, the new one starts at once on a worker of its own, so that a
    // long generation of a large board holds up nothing after it.
    void Prepare(const GameState& state, int stars);

    // When the preparation fits (same level, the state's random source where the copy's was),
    // waits for it if it is still at work, writes the puzzle into `state` as the generator
    // would have (CommitGeneration) and returns true. Otherwise changes nothing and returns
    // false.
    bool Take(GameState& state, int stars);

    void Drop();

    // Whether a preparation exists that `state` at `stars` would take.
    bool Fits(const GameState& state, int stars) const;
    // Whether it fits and is done, so that Take would not wait.
    bool Ready(const GameState& state, int stars) const;

  private:
    struct Job;
    struct Worker;
    static bool Finished(Job& job);
    std::shared_ptr<const Clock> clock_;
    int threads_;
    std::shared_ptr<Worker> worker_;
    std::shared_ptr<Job> job_;
};

}  // namespace tessarim
