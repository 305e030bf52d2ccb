#pragma once

#include "platform/common/logged_attempt.h"
#include "platform/logging/nuvra_logger.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

namespace nuvra {

// The task's value, or none when it failed; the failure is logged as a warning under `what`.
template <typename T>
QCoro::Task<std::optional<T>> notificationAttempt(QCoro::Task<T> task, QString what) {
    return loggedAttempt(std::move(task), std::move(what), &NuvraLogger::warning);
}

}  // namespace nuvra
