#pragma once

#include <coroutine>
#include <deque>

namespace nuvra {

// Lets asynchronous operations run one after another, in call order, on
// the event loop: `co_await guard.lock();` ... `guard.unlock();`.
class SerialGuard {
public:
    // Trivially destructible on purpose (GCC 12 may destroy a co_await operand twice).
    struct Awaiter {
        SerialGuard* guard;
        bool await_ready() const noexcept {
            if (guard->busy_) return false;
            guard->busy_ = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { guard->waiters_.push_back(waiter); }
        void await_resume() const noexcept {}
    };

    Awaiter lock() { return Awaiter{this}; }
    // Hands the guard to the next waiter, which resumes at once.
    void unlock() {
        if (waiters_.empty()) {
            busy_ = false;
            return;
        }
        const auto next = waiters_.front();
        waiters_.pop_front();
        next.resume();
    }
    bool isBusy() const { return busy_; }

private:
    bool busy_ = false;
    std::deque<std::coroutine_handle<>> waiters_;
};

}  // namespace nuvra
