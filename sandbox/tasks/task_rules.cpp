/*
 * Works out from a task's JSON and a viewer what that person may do with the task, whether it
 * concerns them and how it is shown to them, and checks completion data against the task's
 * contract. The functions change nothing they are given; apart from their arguments, only the
 * clock that ends a delegation affects the result. liveDelegation feeds isCandidate, which in turn
 * decides the claim action and most of concerns, and viewOf gathers these answers into one record.
 */
#include "sandbox/tasks/task_rules.h"

#include "sandbox/tasks/task_pools.h"

#include <QDateTime>

namespace nuvra::sandbox::tasks {

// These states rule out RELEASE, UPDATE and VOID. COMPLETED is the one among them that not even a
// manager is offered to restore.
bool terminal(const QString& status) {
    return status == QLatin1String("COMPLETED") || status == QLatin1String("CANCELLED") || status == QLatin1String("VOIDED");
}

namespace {

// The comparison is exact, and an empty value equals an empty stored string, which is why user ids
// are tested for emptiness before several of the calls.
bool is(const Json& json, const char* key, const QString& value) { return readString(json, key) == value; }

bool candidate(const Json& task, const Viewer& viewer) { return isCandidate(task, viewer); }

}  // namespace

// Gives an empty object for a delegation that is inactive or over, so callers need no separate
// check of the flag or the time. Without an expiry it runs until is_active is cleared.
Json liveDelegation(const Json& task) {
    const Json delegation = readObject(task, "active_delegation");
    if (!readBool(delegation, "is_active", false)) return Json::object();
    const QString expires = readString(delegation, "expires_at");
    if (!expires.isEmpty()) {
        const QDateTime end = QDateTime::fromString(expires, Qt::ISODateWithMs);
        // The end itself no longer counts: a delegation until 10:00:00.000 UTC is live at
        // 09:59:59.999 and over at 10:00:00.000.
        if (end.isValid() && end <= QDateTime::currentDateTimeUtc()) return Json::object();
    }
    return delegation;
}

bool isCandidate(const Json& task, const Viewer& viewer) {
    const QString& user = viewer.userId;
    if (user.isEmpty()) return false;
    if (readStringList(task, "candidate_user_uuids").contains(user) || is(task, "assignee_user_uuid", user)) return true;
    // The pool's type is read from the task but its uuid from the active assignment, so the two
    // must be kept in step when a task is reassigned.
    if (inPool(readString(task, "assignee_type"), readString(readObject(task, "active_assignment"), "assignee_uuid"),
               viewer.pools)) {
        return true;
    }
    return is(liveDelegation(task), "delegatee_id", user);
}

// The checks are independent, so several actions can apply at once. An OPEN, unclaimed task viewed
// by its assignee, who is neither manager nor creator, yields CLAIM and START; for a manager
// UPDATE follows, and VOID unless it is a record task. With advanced assignment the four working
// actions are withheld here, and the flags on each participant tell who can claim or complete.
QStringList availableActions(const Json& task, const Viewer& viewer) {
    const QString status = readString(task, "status");
    const QString claimedBy = readString(task, "claimed_by_user_uuid");
    const bool advanced = readBool(task, "advanced_assignment_enabled", false);
    QStringList actions;
    if (!advanced && status == QLatin1String("OPEN") && claimedBy.isEmpty() && candidate(task, viewer)) {
        actions << QStringLiteral("CLAIM");
    }
    if (!advanced && !claimedBy.isEmpty() && claimedBy == viewer.userId && !terminal(status))
        actions << QStringLiteral("RELEASE");
    // A task on hold is taken up again by starting it.
    const bool holder = is(task, "assignee_user_uuid", viewer.userId) || (!claimedBy.isEmpty() && claimedBy == viewer.userId);
    // An OPEN task can be started by its assignee alone, while one on hold can also be resumed by
    // whoever claimed it.
    if (!advanced && ((status == QLatin1String("OPEN") && is(task, "assignee_user_uuid", viewer.userId)) ||
                      (status == QLatin1String("ON_HOLD") && holder))) {
        actions << QStringLiteral("START");
    }
    if (!advanced && status == QLatin1String("IN_PROGRESS") &&
        (claimedBy == viewer.userId || is(task, "assignee_user_uuid", viewer.userId))) {
        actions << QStringLiteral("COMPLETE");
    }
    if (!terminal(status) && (viewer.manager || is(task, "created_by_user_uuid", viewer.userId))) {
        actions << QStringLiteral("UPDATE");
        // A record task ends with its record, never by a void.
        if (!is(task, "task_kind", QStringLiteral("RESOURCE"))) actions << QStringLiteral("VOID");
    }
    if ((status == QLatin1String("VOIDED") || status == QLatin1String("CANCELLED")) && viewer.manager) {
        actions << QStringLiteral("RESTORE");
    }
    return actions;
}

// Being named or belonging to the participant's pool is enough, but only while the state is
// ACTIVE; once CLAIMED, nobody else can claim it.
bool participantCanClaim(const Json& participant, const Viewer& viewer) {
    if (!is(participant, "state", QStringLiteral("ACTIVE"))) return false;
    return is(participant, "assignee_uuid", viewer.userId) ||
           inPool(readString(participant, "assignee_type"), readString(participant, "assignee_uuid"), viewer.pools);
}

// Only the person who claimed can complete; being named or in the pool does not suffice.
bool participantCanComplete(const Json& participant, const Viewer& viewer) {
    return is(participant, "state", QStringLiteral("CLAIMED")) && is(participant, "claimed_by_user_uuid", viewer.userId);
}

// Wider than isCandidate: the creator, the claimant and participants in any state count as well.
// Merely watching a task does not.
bool concerns(const Json& task, const Viewer& viewer) {
    const QString& userId = viewer.userId;
    if (userId.isEmpty()) return false;
    if (candidate(task, viewer) || is(task, "created_by_user_uuid", userId) || is(task, "claimed_by_user_uuid", userId)) {
        return true;
    }
    for (const Json& participant : readArray(task, "participants")) {
        if (is(participant, "assignee_uuid", userId) || is(participant, "claimed_by_user_uuid", userId)) return true;
        if (inPool(readString(participant, "assignee_type"), readString(participant, "assignee_uuid"), viewer.pools)) return true;
    }
    return false;
}

// Works on a copy. Later steps must keep reading from `task`, because the fields they need are
// erased from `view` first.
Json viewOf(const Json& task, const Viewer& viewer) {
    Json view = task;
    // The lists of other people's ids are withheld; the viewer gets answers about themselves
    // instead, such as is_watching.
    for (const char* own : {"candidate_user_uuids", "assignee_user_uuid", "claimed_by_user_uuid", "watcher_user_uuids",
                            "reminders", "has_pending_reminders"}) {
        view.erase(own);
    }
    if (liveDelegation(task).empty()) view["active_delegation"] = nullptr;
    const QString claimedBy = readString(task, "claimed_by_user_uuid");
    view["is_claimed_by_me"] = !claimedBy.isEmpty() && claimedBy == viewer.userId;
    view["is_watching"] = readStringList(task, "watcher_user_uuids").contains(viewer.userId);
    Json actions = Json::array();
    for (const QString& action : availableActions(task, viewer)) actions.push_back(toStdString(action));
    view["available_actions"] = std::move(actions);
    Json participants = Json::array();
    for (const Json& stored : readArray(task, "participants")) {
        Json participant = stored;
        participant["can_claim"] = participantCanClaim(stored, viewer);
        participant["can_complete"] = participantCanComplete(stored, viewer);
        participant["is_claimed_by_me"] = is(stored, "claimed_by_user_uuid", viewer.userId);
        participants.push_back(std::move(participant));
    }
    view["participants"] = std::move(participants);
    return view;
}

// Returns the code of the first breach, in the order checklist, attachments, fields, or an empty
// string when there is none. An empty checklist counts as complete.
QString contractViolation(const Json& task, const Json& completionData) {
    const Json contract = readObject(task, "completion_contract");
    if (readBool(contract, "require_checklist_complete", false)) {
        for (const Json& item : readArray(task, "checklist")) {
            if (!readBool(item, "is_completed", false)) return QStringLiteral("CHECKLIST_INCOMPLETE");
        }
    }
    for (const QString& role : readStringList(contract, "required_attachment_roles")) {
        bool present = false;
        for (const Json& attachment : readArray(task, "attachments")) {
            // An attachment without the flag counts as active; one switched off does not fill its
            // role.
            present = present || (is(attachment, "role", role) && readBool(attachment, "is_active", true));
        }
        if (!present) return QStringLiteral("ATTACHMENT_ROLE_MISSING");
    }
    for (const Json& field : readArray(contract, "required_fields")) {
        // A listed field is required unless it says otherwise. An empty string counts as missing,
        // while 0 and false are accepted as values.
        if (!readBool(field, "required", true)) continue;
        const Json* value = findMember(completionData, toStdString(readString(field, "key")));
        if (value == nullptr || (value->is_string() && value->get<std::string>().empty())) {
            return QStringLiteral("REQUIRED_FIELD_MISSING");
        }
    }
    return {};
}

// Returns the key of the first value of the wrong type. Optional fields are checked too once they
// have a value; an absent one is left to contractViolation.
QString mistypedCompletionField(const Json& task, const Json& completionData) {
    for (const Json& field : readArray(readObject(task, "completion_contract"), "required_fields")) {
        const QString key = readString(field, "key");
        const Json* value = findMember(completionData, toStdString(key));
        if (value == nullptr || value->is_null()) continue;
        const QString type = readString(field, "type");
        // A type other than these three calls for a string. The text "12" fails as a number, and a
        // 30th of February fails as a date although it is a string.
        const bool fits =
            type == QLatin1String("number")    ? value->is_number()
            : type == QLatin1String("boolean") ? value->is_boolean()
            : type == QLatin1String("date")
                ? value->is_string() && QDate::fromString(toQString(value->get<std::string>()), Qt::ISODate).isValid()
                : value->is_string();
        if (!fits) return key;
    }
    return {};
}

}  // namespace nuvra::sandbox::tasks
