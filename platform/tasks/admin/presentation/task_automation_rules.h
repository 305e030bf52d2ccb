#pragma once

#include "platform/common/json.h"
#include "platform/tasks/admin/models/task_admin_models.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra {

// "taskAdminRequired", "taskAdminInvalidNumber" or empty. Integers only,
// within qint64, not below `min` (0 by default) nor above `max`.
QString taskNumberProblem(const QString& text, bool required, std::optional<qint64> min = std::nullopt,
                          std::optional<qint64> max = std::nullopt);

// An ISO 8601 date or date-time, extended or basic form, a time after "T"
// or a space with optional minutes, seconds and a fraction after "." or
// ",", and an optional "Z" or offset. Qt's reader refuses the basic form.
struct IsoMoment {
    QDateTime local;  // the moment in local time
    bool zoned = false;
};
std::optional<IsoMoment> readIsoMoment(const QString& text);

// "taskAdminRequired", "taskAdminInvalidDate" or empty.
QString taskDateProblem(const QString& text, bool required);

// Null for an empty or non-integer text, else the integer.
Json nullableInteger(const QString& text);

// Local ISO text without a zone: "2027-01-31T08:00:00.000".
QString localIsoText(const QDateTime& moment);

// Everything the automation dialog edits, for every kind; only the kind's
// fields are shown and only they go into its payload.
struct TaskAutomationForm {
    QString code, name, description, titleTemplate, dueOffset;
    QString responseMinutes, completionMinutes, warningMinutes = QStringLiteral("30");
    QString interval = QStringLiteral("1"), customInterval, nextRun, endAt, maxOccurrences;
    QString offsetMinutes = QStringLiteral("0"), precedence = QStringLiteral("100"), thresholdPercent = QStringLiteral("75");
    QString taskKind = QStringLiteral("MANUAL"), priority = QStringLiteral("NORMAL");
    QString slaPolicy, routingPolicy, templateId;
    QString frequency = QStringLiteral("DAILY"), trigger = QStringLiteral("DUE_SOON"), action = QStringLiteral("NOTIFY");
    QString targetQueue, targetPriority = QStringLiteral("HIGH");
    Json contract = Json::object();

    // The stored values of an entity, or the defaults with the next run a
    // day after `now`.
    static TaskAutomationForm start(const std::optional<TaskAdminEntityModel>& entity, const QDateTime& now);

    // A stored reference starts chosen only when the snapshot's list (active
    // or not) holds it.
    void dropUnknownReferences(const TaskAdministrationSnapshot& snapshot);

    bool showsCustomInterval() const { return frequency == QLatin1String("CUSTOM"); }
    bool showsThreshold() const { return trigger == QLatin1String("PERCENT_ELAPSED"); }
    bool showsTargetQueue() const { return action == QLatin1String("ROUTE_QUEUE"); }
    bool showsTargetPriority() const { return action == QLatin1String("RAISE_PRIORITY"); }

    Json payload(TaskAdminEntityKind kind) const;
};

}  // namespace nuvra
