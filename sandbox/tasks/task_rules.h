#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

namespace nuvra::sandbox::tasks {

// Who looks at a task: the viewer's id, whether they manage tasks, and the
// work groups and queues whose tasks they may take.
struct Viewer {
    QString userId;
    bool manager = false;
    QStringList pools;
};

// Completed, cancelled or voided: no more work.
bool terminal(const QString& status);

// The actions the viewer may take on the stored task now.
QStringList availableActions(const Json& task, const Viewer& viewer);
bool participantCanClaim(const Json& participant, const Viewer& viewer);
bool participantCanComplete(const Json& participant, const Viewer& viewer);
// Whether the viewer may take the task: a candidate, its assignee, a member of
// the group or queue it is given to, or its delegate while the delegation lasts.
bool isCandidate(const Json& task, const Viewer& viewer);
// The task's delegation while it lasts: active and not past its expiry; empty otherwise.
Json liveDelegation(const Json& task);
// Whether the task is the viewer's own work: created, assigned, claimed,
// offered or delegated to them, or one of its participants.
bool concerns(const Json& task, const Viewer& viewer);

// The stored task as this viewer receives it: the viewer's flags and actions
// added, the stand-in's own bookkeeping keys left out.
Json viewOf(const Json& task, const Viewer& viewer);

// The first unmet rule of the task's completion contract as an error code
// ("CHECKLIST_INCOMPLETE", "ATTACHMENT_ROLE_MISSING", "REQUIRED_FIELD_MISSING"),
// or empty when the completion may proceed.
QString contractViolation(const Json& task, const Json& completionData);
// The key of the first contract field whose value is not of the field's type
// (number, boolean, an ISO date, or text), or empty.
QString mistypedCompletionField(const Json& task, const Json& completionData);

}  // namespace nuvra::sandbox::tasks
