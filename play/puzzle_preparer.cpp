#include "play/puzzle_preparer.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "generator/by_stars.h"

namespace tessarim {

// Shared by the game and the worker; the worker keeps it alive until it is done, so that a
// dropped job needs nobody to wait for it.
struct PuzzlePreparer::Job {
    int stars = 0;
    std::mt19937 start;  // the random source the preparation starts from
    GameState work;
    std::shared_ptr<const Clock> clock;  // shared: the worker may outlive the game
    std::atomic<bool> stop{false};

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool delivered = false;
};

PuzzlePreparer::~PuzzlePreparer() {
    Drop();
}

void PuzzlePreparer::Drop() {
    if (job_) job_->stop = true;
    job_.reset();
}

bool PuzzlePreparer::Fits(const GameState& state, int stars) const {
    return job_ && job_->stars == stars && job_->start == state.Random;
}

void PuzzlePreparer::Prepare(const GameState& state, int stars) {
    if (Fits(state, stars)) return;
    Drop();
    if (stars < kFewestStars || stars > kMostStars) return;
    auto job = std::make_shared<Job>();
    job->stars = stars;
    job->start = state.Random;
    job->work = state;
    job->clock = clock_;
    std::thread([job] {
        const ByStarsResult result =
            GeneratePuzzleWithStars(job->work, *job->clock, job->stars, &job->stop);
        const std::lock_guard lock(job->mutex);
        job->delivered = result.delivered;
        job->done = true;
        job->finished.notify_all();
    }).detach();
    job_ = std::move(job);
}

bool PuzzlePreparer::Take(GameState& state, int stars) {
    if (!Fits(state, stars)) return false;
    const std::shared_ptr<Job> job = std::move(job_);
    std::unique_lock lock(job->mutex);
    job->finished.wait(lock, [&] { return job->done; });
    if (!job->delivered) return false;
    // Everything the generator writes comes from the preparation; what the game itself
    // keeps stays.
    GameState made = job->work;
    made.GamePhase = state.GamePhase;
    made.SelectedValue = state.SelectedValue;
    made.SetupMode = state.SetupMode;
    made.SoundMuted = state.SoundMuted;
    made.PuzzleReady = state.PuzzleReady;
    made.EmptyCount = state.EmptyCount;
    state = made;
    return true;
}

}  // namespace tessarim
