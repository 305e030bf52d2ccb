#pragma once

#include "platform/common/error_text.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <exception>
#include <optional>

namespace nuvra {

// The task's value, or none when it failed; the failure goes to `log` (the
// logger's entry for the wanted level) as "<what>: <error text>".
template <typename T>
QCoro::Task<std::optional<T>> loggedAttempt(QCoro::Task<T> task, QString what, void (*log)(const QString&)) {
    try {
        T value = co_await std::move(task);
        co_return std::optional<T>(std::move(value));
    } catch (const std::exception& failure) {
        log(what + QStringLiteral(": ") + errorText(failure));
    } catch (...) {
        log(what);
    }
    co_return std::nullopt;
}

}  // namespace nuvra
