#pragma once

#include <QCoro/QCoroTask>

#include <exception>

namespace nuvra::attendance {

// Awaits one of several reads started together; the first failure is kept
// and the others are still awaited, so none outlives the page's wait.
template <typename T>
QCoro::Task<> awaitInto(QCoro::Task<T>& task, T& into, std::exception_ptr& failure) {
    try {
        into = co_await std::move(task);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
}

}  // namespace nuvra::attendance
