#pragma once

// Task helpers shared by the scaffold's tests.

#include <QCoro/QCoroTask>

#include <memory>
#include <utility>

namespace nuvra::scaffoldtest {

// Awaits `task`, then turns `done` true, so a test can tell when it completed.
inline QCoro::Task<> noteWhenDone(QCoro::Task<> task, std::shared_ptr<bool> done) {
    co_await std::move(task);
    *done = true;
}

}  // namespace nuvra::scaffoldtest
