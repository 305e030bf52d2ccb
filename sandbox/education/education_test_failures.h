#pragma once

// The server code of a failed call, for the education stand-in's tests.

#include "platform/errors/nuvra_api_exception.h"
#include "testing/run_task.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <utility>

namespace nuvra::sandbox::education {

// The server code a failed call carries, or "" when it succeeded.
template <typename T>
QString failureCode(QCoro::Task<T> task, int* status = nullptr) {
    try {
        (void)nuvra::testing::runTask(std::move(task));
    } catch (const NuvraApiException& error) {
        if (status != nullptr) *status = error.error().statusCode;
        return error.error().code;
    }
    return {};
}

}  // namespace nuvra::sandbox::education
