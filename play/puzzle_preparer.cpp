#include "play/puzzle_preparer.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "generator/by_stars.h"

namespace tessarim {

// Shared by the game and the worker; the worker keeps it alive until it is done, so that a
// dropped job needs nobody to wait for it.
struct PuzzlePreparer::Job {
    int stars = 0;
    std::mt19937 start;         // the random source the preparation starts from
    int width = 0, height = 0;  // the board it replaces
    GameState work;
    std::shared_ptr<const Clock> clock;  // shared: the worker may outlive the game
    std::atomic<bool> stop{false};

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool delivered = false;
};

// The worker thread's side: the job waiting to start, and whether the game has gone. The
// thread holds it too, so it outlives a preparer that is closing.
struct PuzzlePreparer::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::shared_ptr<Job> next;
    bool closing = false;

    static void Run(const std::shared_ptr<Worker>& self, int threads) {
        std::optional<PuzzleGenerator> generator;  // kept from one job to the next
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(self->mutex);
                self->wake.wait(lock, [&] { return self->closing || self->next; });
                if (self->closing) return;
                job = std::move(self->next);
            }
            if (!generator) generator.emplace(threads);
            bool delivered = true;  // a give-up at any level is the foreground's outcome too
            if (job->stars == 0) {
                generator->Generate(job->work, *job->clock);
            } else {
                delivered = GeneratePuzzleWithStars(job->work, *job->clock, job->stars, &job->stop,
                                                    &*generator)
                                .delivered;
            }
            const std::lock_guard lock(job->mutex);
            job->delivered = delivered;
            job->done = true;
            job->finished.notify_all();
        }
    }
};

PuzzlePreparer::~PuzzlePreparer() {
    Drop();
    if (!worker_) return;
    const std::lock_guard lock(worker_->mutex);
    worker_->closing = true;
    worker_->wake.notify_all();
}

void PuzzlePreparer::Drop() {
    if (!job_) return;
    job_->stop = true;
    if (worker_) {
        const std::lock_guard lock(worker_->mutex);
        if (worker_->next == job_) {
            worker_->next.reset();  // never started
        } else if (!Finished(*job_)) {
            // Still at work, and one generation of a large board may last seconds: the worker
            // ends once it is done, and the next preparation gets a worker of its own.
            worker_->closing = true;
            worker_->wake.notify_all();
            worker_.reset();
        }
    }
    job_.reset();
}

bool PuzzlePreparer::Finished(Job& job) {
    const std::lock_guard lock(job.mutex);
    return job.done;
}

bool PuzzlePreparer::Ready(const GameState& state, int stars) const {
    return Fits(state, stars) && Finished(*job_);
}

bool PuzzlePreparer::Fits(const GameState& state, int stars) const {
    // A puzzle is made at the size of the board it replaces: another size takes none.
    return job_ && job_->stars == stars && job_->start == state.Random &&
           job_->width == state.board.width() && job_->height == state.board.height();
}

void PuzzlePreparer::Prepare(const GameState& state, int stars) {
    if (Fits(state, stars)) return;
    Drop();
    if (stars != 0 && (stars < kFewestStars || stars > kMostStars)) return;
    auto job = std::make_shared<Job>();
    job->stars = stars;
    job->start = state.Random;
    job->width = state.board.width();
    job->height = state.board.height();
    job->work = state;
    job->clock = clock_;
    if (!worker_) {
        worker_ = std::make_shared<Worker>();
        try {
            std::thread([worker = worker_, threads = threads_] {
                Worker::Run(worker, threads);
            }).detach();
        } catch (const std::system_error&) {
            // No thread to make it ahead: the game makes its next puzzle itself, as without
            // a preparation.
            worker_.reset();
            return;
        }
    }
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->next = job;
        worker_->wake.notify_all();
    }
    job_ = std::move(job);
}

bool PuzzlePreparer::Take(GameState& state, int stars) {
    if (!Fits(state, stars)) return false;
    const std::shared_ptr<Job> job = std::move(job_);
    std::unique_lock lock(job->mutex);
    job->finished.wait(lock, [&] { return job->done; });
    if (!job->delivered) return false;
    CommitGeneration(state, job->work);
    return true;
}

}  // namespace tessarim
