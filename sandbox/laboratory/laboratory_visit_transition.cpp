/*
 * Moves one collection task of a visit to another stage and returns the changed visit as a new
 * document, leaving the caller's visit untouched. The target code, the task and the step between
 * the stages are checked in that order before anything is written.
 */
#include "sandbox/laboratory/laboratory_visit_transition.h"

#include "sandbox/api_error.h"

#include <array>

namespace nuvra::sandbox::laboratory {

namespace {

// The order carries the rule: the move check compares these indexes, so a new stage must be
// inserted at its place in the sequence.
constexpr std::array<const char*, 7> kStages{"ASSIGNED",   "ACCEPTED",    "EN_ROUTE", "ON_SITE",
                                             "COLLECTING", "HANDED_OVER", "COMPLETED"};

// Exact codes only: the wire value is upper case.
int stageIndex(const QString& status) {
    for (int i = 0; i < int(kStages.size()); ++i) {
        if (status == QLatin1String(kStages[i])) return i;
    }
    return -1;
}

}  // namespace

Json transitionVisitTask(const Json& visit, const Json& body, const QString& userId, const QString& now) {
    const QString target = readString(body, "new_status");
    const int to = stageIndex(target);
    if (to < 0) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("new_status is not a collection stage: ") + target);
    }
    const QString taskUuid = readString(body, "task_uuid");
    Json document = visit;
    Json* task = nullptr;
    for (Json& candidate : document["collection_tasks"]) {
        // An empty task_uuid matches nothing, not even a task that has no uuid.
        if (!taskUuid.isEmpty() && readString(candidate, "uuid") == taskUuid) {
            task = &candidate;
            break;
        }
    }
    if (!task) throw ApiError::notFound(QStringLiteral("Collection task not found."));
    const QString from = readString(*task, "status", QStringLiteral("ASSIGNED"));
    const int at = stageIndex(from);
    // ACCEPTED (1) to ON_SITE (3) fails because 3 > 2, while COLLECTING (4) to ACCEPTED (1)
    // passes. An unknown current status counts as -1, from which only ASSIGNED (0) can be reached.
    if (to == at || to > at + 1) {
        throw ApiError(409, QStringLiteral("INVALID_TRANSITION"),
                       QStringLiteral("The task cannot move from %1 to %2.").arg(from, target));
    }
    (*task)["status"] = target.toStdString();
    (*task)["updated_by"] = userId.toStdString();  // the token's user, never the body's
    (*task)["updated_at"] = now.toStdString();
    if (target == QLatin1String("ON_SITE")) document["status"] = "IN_PROGRESS";
    if (target == QLatin1String("COMPLETED")) document["status"] = "COMPLETED";
    document["updated_at"] = now.toStdString();
    return document;
}

}  // namespace nuvra::sandbox::laboratory
