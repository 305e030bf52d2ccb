#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace nuvra {

// A reminder member sent with another JSON type than its reader takes.
class TaskReminderTypeError : public std::runtime_error {
public:
    explicit TaskReminderTypeError(const char* key);
};

// One reminder of a task. Unlike the other task records its reader is
// strict about JSON types.
struct TaskReminderModel {
    std::optional<qint64> id;
    QString uuid;
    QString taskUuid;
    std::optional<qint64> offsetMinutes;
    std::optional<QDateTime> remindAt;
    std::optional<QDateTime> fireAt;  // none when absent or unreadable
    QString status = QStringLiteral("PENDING");
    std::optional<QDateTime> sentAt;
    QDateTime createdAt;

    // Throws TaskReminderTypeError. A missing or unreadable `created_at` is
    // `now`; a firing moment is never made up.
    static TaskReminderModel fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());
    Json toJson() const;
    bool isSent() const { return status == QLatin1String("SENT"); }
    bool operator==(const TaskReminderModel&) const = default;
};

}  // namespace nuvra
