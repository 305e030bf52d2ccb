/*
 * Implements error reporting for detached tasks, the cancellation token and the non-template half
 * of TaskScope. A scope hands its token to each task it starts; cancelling flips the shared flag
 * and runs the callbacks, and whatever a callback throws ends up in reportTaskError.
 */
#include "platform/common/async.h"

#include "platform/common/error_text.h"

#include <QLoggingCategory>

namespace nuvra {

namespace {

Q_LOGGING_CATEGORY(lcAsync, "nuvra.async")

TaskErrorHandler& handlerSlot() {
    // Created on first use, so it is ready even for a caller that runs during static
    // initialization.
    static TaskErrorHandler handler;
    return handler;
}

}  // namespace

void setTaskErrorHandler(TaskErrorHandler handler) { handlerSlot() = std::move(handler); }

void reportTaskError(const QString& what, std::exception_ptr error) noexcept {
    try {
        if (const auto& handler = handlerSlot()) {
            handler(what, error);
            return;
        }
        qCCritical(lcAsync).noquote() << "Unhandled error in background task"
                                      << (what.isEmpty() ? QStringLiteral("(unnamed)") : what) << ":" << errorText(error);
    } catch (...) {
        // Reporting must never throw into the event loop.
    }
}

// Shared by all copies of a token. `cancelled` goes from false to true once and never back, and
// callbacks are stored only while it is false.
struct CancellationToken::State {
    bool cancelled = false;
    std::vector<std::function<void()>> callbacks;
};

CancellationToken::CancellationToken() : state_(std::make_shared<State>()) {}

bool CancellationToken::isCancelled() const { return state_->cancelled; }

void CancellationToken::onCancel(std::function<void()> fn) const {
    if (!fn) return;
    if (state_->cancelled) {
        fn();
        return;
    }
    state_->callbacks.push_back(std::move(fn));
}

void CancellationToken::cancel() const {
    if (state_->cancelled) return;
    // Set before the callbacks run, so a nested cancel() returns at once and an onCancel() made
    // from a callback runs its function directly.
    state_->cancelled = true;
    // Moved out first, so the loop walks a list that no callback can change.
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& fn : callbacks) {
        try {
            fn();
        } catch (...) {
            // Caught per callback, so one failure does not keep the others from running.
            reportTaskError(QStringLiteral("cancellation callback"), std::current_exception());
        }
    }
}

// The counter is shared because a task may end after its scope is gone and still has to decrement
// it.
TaskScope::TaskScope() : running_(std::make_shared<int>(0)) {}

TaskScope::~TaskScope() { token_.cancel(); }

void TaskScope::cancel() {
    token_.cancel();
    // Earlier tasks hold copies of the old token and stay cancelled; only tasks started from now
    // on get the fresh one.
    token_ = CancellationToken();
}

// Keeps an exception from a completion callback inside the task error handler, under the task's
// own label.
void TaskScope::invokeGuarded(const QString& what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        reportTaskError(what, std::current_exception());
    }
}

}  // namespace nuvra
