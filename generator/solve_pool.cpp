#include "generator/solve_pool.h"

#include <system_error>

namespace tessarim {

SolvePool::SolvePool(int threads, Work work)
    : capacity_(2 * (threads + 1)),
      work_(work),
      slots_(static_cast<std::size_t>(capacity_)),
      order_(static_cast<std::size_t>(capacity_)) {
    threads_.reserve(static_cast<std::size_t>(threads));
    // Fewer threads than asked for when the system makes no more (a limit of processes):
    // the caller solves what no worker takes, so every outcome is the same.
    try {
        for (int t = 0; t < threads; ++t)
            threads_.emplace_back([this] { WorkerLoop(); });
    } catch (const std::system_error&) {
    }
}

SolvePool::~SolvePool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

bool SolvePool::Full() const {
    return count_ == capacity_;
}

int SolvePool::FreeSlot() const {
    if (count_ == capacity_) return -1;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        if (slots_[s].state == SlotState::Free) return static_cast<int>(s);
    }
    return -1;  // all taken, some by dropped solves still running
}

void SolvePool::Enqueue(int slot, SlotState state) {
    slots_[static_cast<std::size_t>(slot)].state = state;
    order_[static_cast<std::size_t>((head_ + count_) % capacity_)] = slot;
    ++count_;
}

const CandidateSolve& SolvePool::WaitFront() {
    std::unique_lock lock(mutex_);
    SlotData& front = slots_[Slot(0)];
    if (front.state == SlotState::Queued || front.state == SlotState::ForCaller) {
        // Nothing runs ahead of it, and a worker would take a while to wake for it.
        front.state = SlotState::Running;
        lock.unlock();
        work_(front.candidate, front.solve, front.stop);
        lock.lock();
        front.state = SlotState::Done;
        return front.solve;
    }
    if (front.state == SlotState::Done) return front.solve;
    // A worker is on it. Rather than wait for a thread that a busy machine may leave waiting,
    // the caller solves it too, and the first to finish stops the other.
    callerStop_.store(false, std::memory_order_relaxed);
    racing_ = &front;
    lock.unlock();
    work_(front.candidate, callerSolve_, callerStop_);
    lock.lock();
    racing_ = nullptr;
    if (front.state == SlotState::Done) return front.solve;  // the worker's came first
    front.state = SlotState::Dropped;
    front.stop.store(true, std::memory_order_relaxed);
    return callerSolve_;
}

void SolvePool::PopFront() {
    std::lock_guard lock(mutex_);
    SlotData& front = slots_[Slot(0)];
    if (front.state != SlotState::Dropped)
        front.state = SlotState::Free;  // else its worker frees it
    head_ = (head_ + 1) % capacity_;
    --count_;
}

void SolvePool::DropAll() {
    std::lock_guard lock(mutex_);
    for (int k = 0; k < count_; ++k) {
        SlotData& slot = slots_[Slot(k)];
        if (slot.state == SlotState::Running) {
            slot.state = SlotState::Dropped;
            slot.stop.store(true, std::memory_order_relaxed);
        } else if (slot.state != SlotState::Dropped) {
            slot.state = SlotState::Free;
        }
    }
    head_ = 0;
    count_ = 0;
}

void SolvePool::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The oldest queued candidate first: the generator waits for them in that order.
        SlotData* next = nullptr;
        wake_.wait(lock, [&] {
            if (stop_) return true;
            for (int k = 0; k < count_ && next == nullptr; ++k) {
                SlotData& slot = slots_[Slot(k)];
                if (slot.state == SlotState::Queued) next = &slot;
            }
            return next != nullptr;
        });
        if (stop_) return;
        next->state = SlotState::Running;
        lock.unlock();
        work_(next->candidate, next->solve, next->stop);
        lock.lock();
        if (next->state == SlotState::Dropped) {
            next->state = SlotState::Free;
        } else {
            next->state = SlotState::Done;
            if (racing_ == next) callerStop_.store(true, std::memory_order_relaxed);
        }
    }
}

}  // namespace tessarim
