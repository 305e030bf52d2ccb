/*
 * Works out what a booking does to a visit's document and which visits a look-back window shows.
 * Scheduling checks the visit, the times and the duration, then builds a changed copy: the new
 * appointment first, then the visit's stage and team, then its field task. Nothing is stored here;
 * the caller gets the new document back or an ApiError. The clock, user, team and new task id come
 * in through the context, so the result depends only on the arguments.
 */
#include "sandbox/laboratory/laboratory_visit_scheduling.h"

#include "sandbox/api_error.h"

namespace nuvra::sandbox::laboratory {

namespace {

// Compares upper-case codes only, so callers convert the status first.
bool closed(const QString& status) { return status == QLatin1String("COMPLETED") || status == QLatin1String("CANCELLED"); }

QDateTime wallClock(const Json& body, const char* key) {
    const QString text = readString(body, key);
    // Local wall-clock times only: a zone would place the visit elsewhere.
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Qt reads a text without an offset as local time, while a trailing "Z" or an offset gives
    // another time spec. So "2030-05-04T23:00:00.000" passes and the same text with "Z" is
    // refused.
    if (!time.isValid() || time.timeSpec() != Qt::LocalTime) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QLatin1String(key) + QStringLiteral(" must be a local ISO 8601 date-time."));
    }
    return time;
}

Json textOr(const Json& value) { return value.is_string() ? value : Json(nullptr); }

}  // namespace

// The first key with a non-blank value wins, so assigned_team_id takes precedence when both are
// sent. An id made only of spaces counts as absent.
std::optional<QString> requestedTeamId(const Json& body) {
    for (const char* key : {"assigned_team_id", "assigned_workgroup_id"}) {
        const QString id = readString(body, key).trimmed();
        if (!id.isEmpty()) return id;
    }
    return std::nullopt;
}

Json scheduleVisitAppointment(const Json& visit, const Json& body, const AppointmentContext& context) {
    // All checks come before the copy is made, and a closed visit is reported first, even if the
    // body is invalid too.
    if (closed(readString(visit, "status").toUpper())) {
        throw ApiError(409, QStringLiteral("VISIT_CLOSED"),
                       QStringLiteral("A completed or cancelled visit cannot be scheduled."));
    }
    const QDateTime start = wallClock(body, "scheduled_start");
    const QDateTime end = wallClock(body, "scheduled_end");
    if (end <= start) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("The end must be after the start."));
    }
    const auto duration = readInt(body, "duration_minutes");
    if (!duration || (*duration != 30 && *duration != 60 && *duration != 90 && *duration != 120)) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("The duration is 30, 60, 90 or 120 minutes."));
    }
    const bool assignTask = body.value("assign_task", false) == true;
    const Json& team = context.team ? *context.team : Json(nullptr);
    const Json teamId = context.team ? Json(readString(team, "uuid").toStdString()) : Json(nullptr);
    const Json teamName = context.team ? team.value("name", Json(nullptr)) : Json(nullptr);
    const Json teamCode = context.team ? team.value("code", Json(nullptr)) : Json(nullptr);

    Json document = visit;
    Json appointments = Json::array();
    // The id is one more than the number of earlier appointments: with two on record the new one
    // gets 3. This holds because earlier ones are cancelled, not removed.
    appointments.push_back({{"id", readArray(visit, "appointments").size() + 1},
                            {"scheduled_start", body.value("scheduled_start", "")},
                            {"scheduled_end", body.value("scheduled_end", "")},
                            {"assigned_team_id", teamId},
                            {"assigned_workgroup_name", teamName},
                            {"assigned_workgroup_code", teamCode},
                            {"status", "CONFIRMED"},
                            {"notes", textOr(body.value("notes", Json(nullptr)))},
                            {"confirmed_at", context.now.toStdString()},
                            {"confirmed_by", context.userId.toStdString()}});
    // Each entry is copied, since the visit passed in must not change. Appending after the new one
    // keeps the newest first.
    for (Json earlier : readArray(visit, "appointments")) {
        earlier["status"] = "CANCELLED";
        appointments.push_back(std::move(earlier));
    }
    document["appointments"] = std::move(appointments);
    // A new appointment moves the time only: a visit under way keeps its stage.
    if (readString(visit, "status").toUpper() != QLatin1String("IN_PROGRESS")) document["status"] = "SCHEDULED";
    // A booking without a team leaves the visit's former work group in place, although the new
    // appointment itself has none.
    if (context.team) {
        document["assigned_workgroup_uuid"] = teamId;
        document["assigned_workgroup_name"] = teamName;
        document["assigned_workgroup_code"] = teamCode;
    }

    Json tasks = readArray(visit, "collection_tasks");
    // Only a visit without a task gets a new one, with the codes of the visit's target tests;
    // otherwise the first task is reused.
    if (tasks.empty()) {
        tasks.push_back({{"uuid", context.newTaskUuid.toStdString()},
                         {"task_number", "CT-" + readString(visit, "visit_number").toStdString()},
                         {"location_address", visit.value("site_address", Json(""))},
                         {"target_test_codes", Json::array()},
                         {"members", Json::array()},
                         {"created_at", context.now.toStdString()}});
        for (const Json& test : readArray(visit, "target_tests")) {
            tasks.front()["target_test_codes"].push_back(test.value("laboratory_test_code", ""));
        }
    }
    Json& task = tasks.front();
    // Only a task without a status starts at ASSIGNED; one already under way keeps its stage.
    if (readString(task, "status").isEmpty()) task["status"] = "ASSIGNED";
    // The date is that of the start alone: 23:00 on 4 May to 00:30 on 5 May is dated 4 May.
    task["scheduled_date"] = start.date().toString(Qt::ISODate).toStdString();
    task["instructions"] = textOr(body.value("notes", Json("")));
    task["expected_samples_count"] = body.value("expected_samples_count", Json(0));
    // The task changes hands only when the body asks for it and a team is given; otherwise it
    // keeps its earlier team.
    if (assignTask && context.team) {
        task["assigned_team_id"] = teamId;
        task["assigned_workgroup_name"] = teamName;
        task["assigned_workgroup_code"] = teamCode;
    }
    document["collection_tasks"] = std::move(tasks);
    document["updated_at"] = context.now.toStdString();
    return document;
}

// Open visits pass whatever their age. For a closed one the cut-off itself still counts: with 7
// days and now at 10 May 12:00, a change on 3 May at 12:00 is shown and one at 11:59 is not.
bool visitWithinWindow(const Json& visit, int days, const QDateTime& now) {
    if (!closed(readString(visit, "status").toUpper())) return true;
    const QDateTime changed =
        QDateTime::fromString(readString(visit, "updated_at", readString(visit, "created_at")), Qt::ISODateWithMs);
    // A closed visit without a readable date is kept, because its age cannot be judged.
    if (!changed.isValid()) return true;
    return changed >= now.addDays(-days);
}

}  // namespace nuvra::sandbox::laboratory
