#pragma once

#include <coroutine>
#include <deque>

namespace nuvra {

// A lock for coroutines on one event loop: `co_await lock.acquire()` waits
// until no one else holds it; AsyncLock::Guard releases it and hands it to
// the longest waiter. The lock must outlive every waiter.
class AsyncLock {
public:
    class Acquire {
    public:
        explicit Acquire(AsyncLock* lock) : lock_(lock) {}
        bool await_ready() const noexcept {
            if (lock_->held_) return false;
            lock_->held_ = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { lock_->waiters_.push_back(waiter); }
        void await_resume() const noexcept {}

    private:
        AsyncLock* lock_;
    };

    class Guard {
    public:
        explicit Guard(AsyncLock& lock) : lock_(&lock) {}
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { lock_->release(); }

    private:
        AsyncLock* lock_;
    };

    Acquire acquire() { return Acquire(this); }
    bool isHeld() const { return held_; }

private:
    void release() {
        if (waiters_.empty()) {
            held_ = false;
            return;
        }
        // The lock passes straight to the next waiter, so no newcomer can
        // overtake it.
        const auto next = waiters_.front();
        waiters_.pop_front();
        next.resume();
    }

    bool held_ = false;
    std::deque<std::coroutine_handle<>> waiters_;
};

}  // namespace nuvra
