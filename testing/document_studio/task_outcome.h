#pragma once

#include "platform/common/error_text.h"
#include "testing/run_task.h"

#include <QString>

namespace nuvra::testing {

// How a task ended, as one line: "ok" or the error's text form.
template <typename T>
QString outcomeOf(QCoro::Task<T> task) {
    try {
        runTask(std::move(task));
        return QStringLiteral("ok");
    } catch (const std::exception& error) {
        return errorText(error);
    }
}

}  // namespace nuvra::testing
