#pragma once

#include "platform/common/async.h"

#include <QThread>

#include <functional>
#include <memory>

namespace nuvra {

// `thread` is waited for when the application object is destroyed (with or
// without its event loop having run), so no worker outlives what it reads.
void waitForBeforeTheApplicationEnds(QThread* thread);

// Runs `work` on a thread of its own and resumes the awaiting coroutine on
// the thread that awaits (the event loop it runs in), with the result or the
// exception `work` threw. `work` must touch nothing the event loop's thread
// uses meanwhile. The thread is waited for before the application object goes.
template <typename T>
QCoro::Task<T> runOnWorkerThread(std::function<T()> work) {
    auto outcome = std::make_shared<detail::SharedOutcome<T>>();
    QThread* thread = QThread::create([work = std::move(work), result = outcome.get()] {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                result->value.emplace(true);
            } else {
                result->value.emplace(work());
            }
        } catch (...) {
            result->error = std::current_exception();
        }
    });
    // `finished` arrives here after the worker wrote the outcome; only then is it done.
    QObject::connect(thread, &QThread::finished, thread, [thread, outcome] {
        thread->deleteLater();
        outcome->finish();
    });
    waitForBeforeTheApplicationEnds(thread);
    thread->start();
    co_await detail::SharedOutcomeAwaiter<T>{outcome.get()};
    if (outcome->error) std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>) {
        T value = std::move(*outcome->value);
        co_return value;
    }
}

}  // namespace nuvra
