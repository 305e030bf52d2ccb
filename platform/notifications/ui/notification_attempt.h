#pragma once

#include "platform/common/error_text.h"
#include "platform/logging/nuvra_logger.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <exception>
#include <optional>

namespace nuvra {

// The task's value, or none when it failed; the failure is logged under `what`.
template <typename T>
QCoro::Task<std::optional<T>> notificationAttempt(QCoro::Task<T> task, QString what) {
    try {
        T value = co_await std::move(task);
        co_return std::optional<T>(std::move(value));
    } catch (const std::exception& failure) {
        NuvraLogger::warning(what + QStringLiteral(": ") + errorText(failure));
    } catch (...) {
        NuvraLogger::warning(what);
    }
    co_return std::nullopt;
}

}  // namespace nuvra
