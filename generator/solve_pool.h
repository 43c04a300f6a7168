// Worker threads that solve the generator's next candidates ahead of it, each candidate in
// its own scratch state, so that the generator can take the outcomes in its own order.
//
// Everything is allocated when the pool is made: the slots with their boards and states, and
// the threads. Submitting, waiting and dropping only move slots between states under one
// lock; a solve runs without it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "model/game_state.h"

namespace tessarim {

// One candidate: the solution board it starts from and what the generator changes there.
// The pool only stores it; the work function says what it means.
struct Candidate {
    bool revision = false;  // a line revision, else a single-cell try
    int x = 0;
    int y = 0;
    int digit = 0;         // single-cell tries
    bool across = false;   // line revisions
    bool highest = false;  // line revisions
    Board solution;
    Board best;  // line revisions: the best state's board
};

// A candidate's outcome: the changed solution board and the state its solve left.
struct CandidateSolve {
    Board variant;
    GameState state;
};

class SolvePool {
  public:
    // Solves the candidate into the outcome; may end early, with nothing of use, once `stop`
    // reads true.
    using Work = void (*)(const Candidate&, CandidateSolve&, const std::atomic<bool>& stop);

    // `threads` workers, and twice as many slots as there are threads with the caller's.
    // threads >= 1. A thread the system cannot make is left out: Workers() may be fewer,
    // down to none.
    SolvePool(int threads, Work work);
    ~SolvePool();
    SolvePool(const SolvePool&) = delete;
    SolvePool& operator=(const SolvePool&) = delete;

    // The oldest queued candidate, and how many are queued.
    bool Empty() const { return count_ == 0; }
    int Count() const { return count_; }
    int Workers() const { return static_cast<int>(threads_.size()); }
    // How many candidates to keep queued: the one the caller solves and one for each worker.
    int Depth() const { return Workers() + 1; }
    bool Full() const;
    const Candidate& Front() const { return slots_[Slot(0)].candidate; }
    const Candidate& Back() const { return slots_[Slot(count_ - 1)].candidate; }

    // Queues a candidate behind the others; false (and nothing queued) when no slot is free.
    // `fill` writes the candidate into the slot, so nothing is copied twice.
    template <class Fill>
    bool Submit(Fill&& fill) {
        return Queue(fill, SlotState::Queued);
    }
    // The same for a candidate the caller is about to wait for: no worker takes it, and
    // WaitFront solves it on the caller's thread, so the workers start on the ones behind it.
    template <class Fill>
    bool SubmitForCaller(Fill&& fill) {
        return Queue(fill, SlotState::ForCaller);
    }

    // Returns the outcome of the oldest candidate, which stays valid until the next call,
    // PopFront or DropAll. When no worker has taken it yet, the caller solves it; when one is
    // on it, the caller solves it as well and takes whichever outcome comes first (they are
    // the same), and the slower solve stops.
    const CandidateSolve& WaitFront();
    void PopFront();
    // Forgets every queued candidate; those being solved are told to stop, and end into
    // nothing.
    void DropAll();

  private:
    enum class SlotState { Free, Queued, ForCaller, Running, Done, Dropped };
    struct SlotData {
        Candidate candidate;
        CandidateSolve solve;
        SlotState state = SlotState::Free;
        std::atomic<bool> stop{false};  // its solve is no longer wanted
    };

    std::size_t Slot(int k) const {
        return static_cast<std::size_t>(order_[static_cast<std::size_t>((head_ + k) % capacity_)]);
    }
    template <class Fill>
    bool Queue(Fill& fill, SlotState state) {
        std::unique_lock lock(mutex_);
        const int free = FreeSlot();
        if (free < 0) return false;
        fill(slots_[static_cast<std::size_t>(free)].candidate);
        slots_[static_cast<std::size_t>(free)].stop.store(false, std::memory_order_relaxed);
        Enqueue(free, state);
        lock.unlock();
        if (state == SlotState::Queued) wake_.notify_one();
        return true;
    }
    int FreeSlot() const;
    void Enqueue(int slot, SlotState state);
    void WorkerLoop();

    const int capacity_;
    const Work work_;
    std::vector<SlotData> slots_;
    std::vector<int> order_;  // ring of slot numbers, oldest first
    int head_ = 0;
    int count_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;  // workers: something is queued, or stop
    bool stop_ = false;
    // The caller's own solve of a candidate a worker is on, and the flag that stops it.
    CandidateSolve callerSolve_;
    std::atomic<bool> callerStop_{false};
    SlotData* racing_ = nullptr;
    std::vector<std::thread> threads_;
};

}  // namespace tessarim
