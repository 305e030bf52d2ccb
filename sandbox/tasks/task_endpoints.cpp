/*
 * Serves the HTTP API for tasks: reading, claiming, completing, delegating and routing them, and
 * editing their comments, checklist, files and reminders. registerTaskEndpoints binds the routes
 * to one shared TaskStandIn, which holds no task data of its own; the documents live in the
 * server's resource store. A call on an existing task goes through load, which applies tenant,
 * organization and membership. A write then goes through change, which lets a callback edit a
 * copy, raises the revision, logs an activity entry and stores the result. New tasks take a
 * separate path through createTask, which settles facility, rights and assignee before the insert.
 * Refusals are thrown as ApiError, so a check has to run before the store call it guards.
 */
#include "sandbox/tasks/task_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/tasks/task_blank_parts.h"
#include "sandbox/tasks/task_files.h"
#include "sandbox/tasks/task_notices.h"
#include "sandbox/tasks/task_policy_routing.h"
#include "sandbox/tasks/task_policy_target.h"
#include "sandbox/tasks/task_pools.h"
#include "sandbox/tasks/task_rules.h"
#include "sandbox/tasks/task_source_place.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <memory>

namespace nuvra::sandbox::tasks {
namespace {

// Without braces the text starts with eight hex digits, which createTask relies on when it cuts a
// task number from the first six characters.
QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
// Builds the 403 but does not throw it; the caller has to write `throw actionRefused(...)`.
ApiError actionRefused(const char* action) {
    return ApiError::forbidden(QStringLiteral("The action ") + QLatin1String(action) + QStringLiteral(" is not available."));
}

// The element of `list` whose "uuid" is `id`; 404 when there is none.
Json& elementOf(Json& list, const QString& id, const char* what) {
    // The result is a reference into `list`, so callers edit the stored element in place. It stays
    // valid only while the list is neither resized nor replaced. A list that is null, because the
    // task lacks that key, has nothing to iterate and ends in the 404.
    for (Json& element : list) {
        if (readString(element, "uuid") == id) return element;
    }
    throw ApiError::notFound(QLatin1String(what) + QStringLiteral(" not found."));
}

// Like actionRefused, this only builds the error. The code stays VALIDATION_ERROR and the detail
// alone tells the cases apart.
ApiError invalid(const QString& detail) { return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), detail); }

// A moment with its zone ("Z" or an offset); a zoneless time is refused so
// that a client sending local wall-clock times shows at once.
QDateTime zonedMoment(const Json& body, const char* key) {
    const QString text = readString(body, key);
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Qt gives a text without a zone the local time spec, while "Z" gives UTC and an offset gives
    // its own spec. So 10:00:00 alone is refused, and 10:00:00+02:00 passes and comes back as
    // 08:00 UTC. Text that is no date at all fails the isValid test.
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime) {
        throw invalid(QLatin1String(key) + QStringLiteral(" must be an ISO-8601 moment with its zone."));
    }
    return moment.toUTC();
}

// Moments that come from requests are stored in this one form, UTC with milliseconds and a
// trailing "Z", so 10:00 at +02:00 is written as 08:00:00.000Z.
std::string isoUtc(const QDateTime& moment) { return toStdString(moment.toUTC().toString(Qt::ISODateWithMs)); }

// Such a task mirrors a record: update refuses to change its title or description, and voidTask
// refuses to void it.
bool isResourceTask(const Json& task) { return readString(task, "task_kind") == QLatin1String("RESOURCE"); }

// One instance serves all the routes. Its methods are const or static and work on copies of the
// stored documents, so a request leaves nothing behind in the object itself. Methods that change
// an existing task pass a callback to change; the others only read or check, apart from
// createTask, which inserts.
class TaskStandIn {
public:
    explicit TaskStandIn(SandboxServer& server) : server_(server) {}

    // Gathers what the action rules need to know about the caller. It is built anew for each call,
    // so the pools are looked up at that moment and not remembered between requests.
    Viewer viewerOf(const Caller& caller) const {
        const bool manager = caller.roleCode == QLatin1String("ORG_ADMIN") || caller.roleCode == QLatin1String("FACILITY_ADMIN");
        return {caller.user.id, manager, poolsOf(server_, caller.tenant, caller.user.id)};
    }

    // Inside the caller's tenant and organization and, with a facility header,
    // that facility; without one, a facility of the caller's memberships.
    ResourceRow load(const Caller& caller, const QString& id) const {
        // An empty organization or facility becomes an absent value here, which leaves that field
        // of the scope open; the membership test below then decides.
        const ResourceScope scope{caller.tenant, namedOrganization(caller),
                                  caller.facility.isEmpty() ? std::nullopt : std::optional(caller.facility), std::nullopt};
        auto row = server_.resources().find(QLatin1String(kTasks), id, scope);
        // A task that does not exist and one outside the caller's memberships get the same 404, so
        // the answer does not reveal that the id is in use.
        if (!row || !memberAt(caller, row->organization, row->facility)) {
            throw ApiError::notFound(QStringLiteral("Task not found."));
        }
        // The row is returned by value. Editing its document changes nothing in the store until
        // change passes the new document to update.
        return *row;
    }

    // The tenant may hold other organizations: a record is read by members of
    // its own organization only.
    bool memberAt(const Caller& caller, const QString& organization, const QString& facility) const {
        // The `tasks::` prefix is needed: inside the class the plain name finds this method, which
        // hides the free function of the same name.
        return tasks::memberAt(server_, caller.user.id, organization, facility);
    }

    static std::optional<QString> namedOrganization(const Caller& caller) {
        // Turns the empty text of a request without an organization into "no value", the form
        // load, listed and activePolicy put into their scope.
        if (caller.organization.isEmpty()) return std::nullopt;
        return caller.organization;
    }

    QString organizationOfFacility(const QString& facility) const {
        // The organization is read from the facility's own row, not from the caller. An unknown
        // facility gives an empty text, which createTask passes on to its membership check.
        const auto row = server_.resources().find(QLatin1String(facilitiesCollection), facility, ResourceScope{});
        return row ? row->organization : QString();
    }

    HttpReply detail(const Caller& caller, const QString& id) const {
        return HttpReply::envelope(viewOf(load(caller, id).document, viewerOf(caller)));
    }

    // Applies one change: revision + 1, an activity entry, the new time.
    // `change` answers what the call returns (the task's view when null).
    HttpReply change(const Caller& caller, const QString& id, const char* requiredAction, const char* activity,
                     const std::function<Json(Json& task, const Viewer& viewer)>& apply,
                     const std::function<void(Json& entry)>& tellActivity = {}) const {
        // The order matters: load and the action test come first, the callback next, and the store
        // is written last. A throw from any earlier step leaves the stored task as it was. `row`
        // keeps the document as loaded, and update receives it beside the new one.
        const ResourceRow row = load(caller, id);
        const Viewer viewer = viewerOf(caller);
        // Passing null skips this test. Methods that do so rely on load and on whatever checks
        // they make themselves, such as requireWrite or mayDelegate.
        if (requiredAction != nullptr && !availableActions(row.document, viewer).contains(QLatin1String(requiredAction))) {
            throw actionRefused(requiredAction);
        }
        // A copy, so a callback that throws halfway leaves no partial edit behind.
        Json task = row.document;
        // The callback runs before the revision is raised, so checkRevision inside it compares
        // with the revision the client read. With revision 3 stored, a client sends 3 and the task
        // is saved as 4.
        Json answer = apply(task, viewer);
        const QString now = server_.resources().timestampNow();
        // A task without a revision counts as 1, the same default checkRevision uses, so its first
        // change stores 2.
        task["revision"] = readInt(task, "revision", 1) + 1;
        task["updated_at"] = toStdString(now);
        // A missing or malformed activity is replaced by an empty list, since push_back on a value
        // that is neither null nor a list would throw.
        if (!task.contains("activity") || !task["activity"].is_array()) task["activity"] = Json::array();
        task["activity"].push_back({{"type", "TASK"},
                                    {"action", activity},
                                    {"actor_user_uuid", toStdString(viewer.userId)},
                                    {"actor_display", toStdString(caller.user.displayName)},
                                    {"summary", std::string(activity) + " by " + toStdString(caller.user.displayName)},
                                    {"occurred_at", toStdString(now)}});
        // Runs once the entry stands in the list and receives a reference to it, so routeByPolicy
        // can replace the general summary before the task is stored.
        if (tellActivity) tellActivity(task["activity"].back());
        server_.resources().update(row, task);
        // A callback returning null gets the task's view, built here after the revision and
        // activity are set. Any other answer is sent exactly as the callback gave it.
        return HttpReply::envelope(answer.is_null() ? viewOf(task, viewer) : answer);
    }

    // A task's checklist, files, comments and reminders are edited by those it
    // concerns; anyone else needs the right to write tasks at the task's facility.
    void requireWrite(const Caller& caller, const ResourceRow& row) const {
        // Being concerned by the task is enough, whatever rights the caller holds; the rights
        // lookup happens only for the others.
        if (concerns(row.document, viewerOf(caller))) return;
        if (!security::holdsAtFacility(server_, caller.user.id, caller.organization, row.facility,
                                       QStringLiteral("assignments.task.create"))) {
            throw ApiError::forbidden(QStringLiteral("Missing right assignments.task.create."));
        }
    }

    // Nothing more is added to a finished task.
    static void requireUnfinished(const Json& task) {
        // Adding comments, checklist items, reminders and delegations calls this. Ticking or
        // removing an item does not, so those stay possible on a finished task.
        if (terminal(readString(task, "status"))) {
            throw ApiError(409, QStringLiteral("TASK_FINISHED"),
                           QStringLiteral("The task is finished; it takes no more changes."));
        }
    }

    HttpReply edit(const Caller& caller, const QString& id, const char* activity,
                   const std::function<Json(Json& task, const Viewer& viewer)>& apply) const {
        // The right is settled before the callback runs, so a refused caller gets the 403 and not,
        // say, the 404 of a missing checklist item. The loaded row is used for this test only;
        // change loads the task again.
        requireWrite(caller, load(caller, id));
        return change(caller, id, nullptr, activity, apply);
    }

    // Optimistic locking that the client opts into: without expected_revision the change goes
    // ahead. With the task at revision 4, an expected 3 gives a 409 carrying current_revision 4,
    // and the text "4" is refused too because it is not an integer.
    static void checkRevision(const Json& body, const Json& task) {
        const Json* expected = findMember(body, "expected_revision");
        if (expected == nullptr) return;
        if (!expected->is_number_integer() || expected->get<qint64>() != readInt(task, "revision", 1)) {
            throw ApiError(409, QStringLiteral("REVISION_CONFLICT"), QStringLiteral("The task has changed since it was read."),
                           Json{{"current_revision", readInt(task, "revision", 1)}});
        }
    }

    // claim, start and restore: check the revision, then move the state.
    HttpReply transition(const SandboxRequest& request, const Caller& caller, const QString& id, const char* action,
                         const char* activity, const std::function<void(Json&, const Viewer&)>& move) const {
        const Json body = request.jsonObjectBody();
        // The callback may capture `body` and `move` by reference because change runs it before
        // returning and keeps no copy.
        return change(caller, id, action, activity, [&](Json& task, const Viewer& viewer) {
            checkRevision(body, task);
            // Has to be written before `move` overwrites the status; restore reads it to find the
            // way back.
            task["previous_status"] = task.value("status", "OPEN");
            move(task, viewer);
            return Json();
        });
    }

    // Back to the status the task had before it was voided or cancelled.
    HttpReply restore(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const Json body = request.jsonObjectBody();
        // The status stored before the void is read first and overwritten only afterwards. A task
        // claimed while OPEN and then voided has IN_PROGRESS as its previous status; restoring it
        // gives IN_PROGRESS again, with the claimer kept.
        return change(caller, id, "RESTORE", "RESTORED", [&](Json& task, const Viewer&) {
            checkRevision(body, task);
            const QString before = readString(task, "previous_status");
            const bool claimed = !readString(task, "claimed_by_user_uuid").isEmpty();
            // An unknown or finished previous status cannot be returned to, so the task reopens as
            // OPEN.
            QString status = terminal(before) || before.isEmpty() ? QStringLiteral("OPEN") : before;
            // Work in progress needs someone doing it. With neither a claimer nor an assigned user
            // left, the task goes back to OPEN.
            if (status == QLatin1String("IN_PROGRESS") && !claimed && readString(task, "assignee_user_uuid").isEmpty())
                status = QStringLiteral("OPEN");
            // An open task must not carry a claimer, or that person would still count as its
            // holder in mayDelegate.
            if (status == QLatin1String("OPEN")) task.erase("claimed_by_user_uuid");
            // Uses the current status, so it has to stand above the line that sets the new one.
            task["previous_status"] = task.value("status", "VOIDED");
            task["status"] = toStdString(status);
            task["void_reason"] = "";
            return Json();
        });
    }

    HttpReply complete(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const Json body = request.jsonObjectBody();
        // All checks on the data come before the first write: its shape, then the types of its
        // fields, then the completion contract. Each failure is a 400 and leaves the task
        // uncompleted.
        return change(caller, id, "COMPLETE", "COMPLETED", [&](Json& task, const Viewer&) {
            // A missing or null completion_data is let through here, so a task whose contract asks
            // for nothing can be completed without it. Other values that are not an object, such
            // as a list, are refused.
            const Json* given = findMember(body, "completion_data");
            if (given != nullptr && !given->is_object() && !given->is_null())
                throw invalid(QStringLiteral("completion_data must be an object."));
            const Json data = readObject(body, "completion_data");
            // An empty result means every field fits; otherwise it is the name of the first
            // problem field and goes into the message. This precedes the contract test, so a wrong
            // type is reported as such and not as an unmet contract.
            if (const QString field = mistypedCompletionField(task, data); !field.isEmpty())
                throw invalid(QStringLiteral("completion_data.%1 is not of its field's type.").arg(field));
            // The text returned is itself the error code the client receives, and an empty text
            // means the contract is met.
            const QString violation = contractViolation(task, data);
            if (!violation.isEmpty())
                throw ApiError::badRequest(violation, QStringLiteral("The completion contract is not met."));
            task["previous_status"] = task.value("status", "OPEN");
            task["status"] = "COMPLETED";
            task["completed_at"] = toStdString(server_.resources().timestampNow());
            task["completion_data"] = data;
            if (body.contains("remarks")) task["completion_remarks"] = body["remarks"];
            return Json();
        });
    }

    HttpReply participant(const SandboxRequest& request, const Caller& caller, const QString& id, const QString& pid,
                          const QString& verb) const {
        const Json body = request.jsonObjectBody();
        // Whatever is neither "claim" nor "release" is handled as a completion, here and in the
        // callback. The three registered routes pass just these verbs, so a fourth needs a branch
        // of its own in both places.
        const char* activity = verb == QLatin1String("claim")     ? "PARTICIPANT_CLAIMED"
                               : verb == QLatin1String("release") ? "PARTICIPANT_RELEASED"
                                                                  : "PARTICIPANT_COMPLETED";
        return change(caller, id, nullptr, activity, [&](Json& task, const Viewer& viewer) {
            // `p` refers into `task`, so setting its state edits the document that change will
            // store. An unknown participant ends in a 404 here, which also guarantees that the
            // later indexOf calls find it.
            Json& p = elementOf(task["participants"], pid, "Participant");
            if (verb == QLatin1String("claim")) {
                if (!participantCanClaim(p, viewer)) throw actionRefused("CLAIM");
                p["state"] = "CLAIMED";
                p["claimed_by_user_uuid"] = toStdString(viewer.userId);
                // The view is built after the claim so that it shows the new state. The
                // participant is taken from it by position, which relies on viewOf keeping the
                // participants in the task's order.
                return viewOf(task, viewer)["participants"][indexOf(task, pid)];
            }
            if (verb == QLatin1String("release")) {
                // Releasing is allowed to whoever could complete the part, so it uses the same
                // test as completion.
                if (!participantCanComplete(p, viewer)) throw actionRefused("RELEASE");
                p["state"] = "ACTIVE";
                // Without this the participant would be ACTIVE again and still name the person who
                // let it go.
                p.erase("claimed_by_user_uuid");
                return viewOf(task, viewer)["participants"][indexOf(task, pid)];
            }
            if (!participantCanComplete(p, viewer)) throw actionRefused("COMPLETE");
            p["state"] = "COMPLETED";
            p["completion_remarks"] = body.value("remarks", "");
            // Must follow the new state: advanceParticipants counts who is COMPLETED, and may
            // finish the whole task or open the next participant. It does not resize the list, so
            // `p` stays valid.
            advanceParticipants(task);
            const Json view = viewOf(task, viewer);
            // Both parts of the answer come from one view, so the participant shown agrees with
            // the task beside it.
            return Json{{"task", view}, {"participant", view["participants"][indexOf(task, pid)]}};
        });
    }

    // `task` is const, so the "participants" key must already exist: reading an absent key this
    // way is undefined in the JSON library. The callers have already found `pid` through
    // elementOf, so the final 0 is a formality.
    static std::size_t indexOf(const Json& task, const QString& pid) {
        const Json& list = task["participants"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (readString(list[i], "uuid") == pid) return i;
        }
        return 0;
    }

    // ANY_ONE: the first completion completes the task. Otherwise the task is
    // done when every required participant is; SEQUENTIAL opens the next
    // pending participant once none is at work.
    static void advanceParticipants(Json& task) {
        Json& participants = task["participants"];
        const QString mode = readString(task, "assignment_mode");
        const auto isDone = [](const Json& p) { return readString(p, "state") == QLatin1String("COMPLETED"); };
        // The mode test comes first, so one completion is enough in ANY_ONE alone; other modes
        // fall through to the count below.
        bool finished = mode == QLatin1String("ANY_ONE") && std::any_of(participants.begin(), participants.end(), isDone);
        if (!finished) {
            // A participant without is_required counts as required. In mode ALL with one required
            // part done and one optional part still active, this is true and the task finishes.
            // all_of is also true for an empty list, but the caller has just found a participant,
            // so the list is not empty.
            finished = std::all_of(participants.begin(), participants.end(),
                                   [&](const Json& p) { return isDone(p) || !readBool(p, "is_required", true); });
        }
        if (finished) {
            // Parts nobody needs any more are closed, so a finished task leaves no participant
            // ACTIVE, CLAIMED or PENDING.
            for (Json& p : participants) {
                if (!isDone(p)) p["state"] = "SKIPPED";
            }
            task["status"] = "COMPLETED";
            // The method is static and has no server to ask for the time, so it takes the clock
            // directly and writes the same kind of UTC text as isoUtc.
            task["completed_at"] = toStdString(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
            return;
        }
        // In the other modes assignmentPolicy starts everyone as ACTIVE, so there is nobody to
        // open.
        if (mode != QLatin1String("SEQUENTIAL")) return;
        // Evaluated after the completing participant was set to COMPLETED, so it asks whether
        // somebody else is still busy.
        const bool atWork = std::any_of(participants.begin(), participants.end(), [](const Json& p) {
            const QString state = readString(p, "state");
            return state == QLatin1String("ACTIVE") || state == QLatin1String("CLAIMED");
        });
        // List order is the working order. With the first part COMPLETED and two PENDING, the
        // second becomes ACTIVE and the return leaves the third waiting for the next completion.
        for (Json& p : participants) {
            if (!atWork && readString(p, "state") == QLatin1String("PENDING")) {
                p["state"] = "ACTIVE";
                return;
            }
        }
    }

    HttpReply watch(const Caller& caller, const QString& id, bool on) const {
        // Being able to load the task is enough to watch it, so no action or write right is asked
        // for.
        return change(caller, id, nullptr, on ? "WATCHED" : "UNWATCHED", [&](Json& task, const Viewer& viewer) {
            QStringList watchers = readStringList(task, "watcher_user_uuids");
            // Read before the removal, because the answer to an unwatch tells whether the person
            // had been watching.
            const bool was = watchers.contains(viewer.userId);
            // Removing first and then appending keeps a user in the list once, however often they
            // watch; watching again moves them to the end.
            watchers.removeAll(viewer.userId);
            if (on) watchers.append(viewer.userId);
            Json list = Json::array();
            for (const QString& w : watchers) list.push_back(toStdString(w));
            task["watcher_user_uuids"] = list;
            // The task carries its watchers twice, as plain ids and as objects. Both are rebuilt
            // from the same list on every call so that they cannot drift apart.
            Json shown = Json::array();
            for (const QString& w : watchers) shown.push_back({{"user_uuid", toStdString(w)}});
            task["watchers"] = shown;
            if (!on) return Json{{"removed", was}};
            return Json{{"user_uuid", toStdString(viewer.userId)},
                        {"user_display_snapshot", toStdString(caller.user.displayName)}};
        });
    }

    // The task's holder (its assignee or claimer), or whoever may update it.
    bool mayDelegate(const Json& task, const Caller& caller) const {
        // The claimer counts beside the assignee. A holder may delegate even when UPDATE is not
        // among their actions.
        const bool holder = readString(task, "assignee_user_uuid") == caller.user.id ||
                            readString(task, "claimed_by_user_uuid") == caller.user.id;
        return holder || availableActions(task, viewerOf(caller)).contains(QStringLiteral("UPDATE"));
    }

    HttpReply revokeDelegation(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const Json body = request.jsonObjectBody();
        const Json stored = load(caller, id).document;
        // Whoever gave the delegation may take it back even after losing the task, when
        // mayDelegate would no longer let them.
        const bool delegator = readString(readObject(stored, "active_delegation"), "delegator_user_uuid") == caller.user.id;
        if (!delegator && !mayDelegate(stored, caller)) throw actionRefused("REVOKE_DELEGATION");
        return change(caller, id, nullptr, "DELEGATION_REVOKED", [&](Json& task, const Viewer& viewer) {
            Json delegation = readObject(task, "active_delegation");
            // Tested on the copy that change has just loaded, and only after the right, so a
            // caller who may not revoke is refused before learning whether a delegation exists.
            if (delegation.empty()) {
                throw ApiError::badRequest(QStringLiteral("NO_ACTIVE_DELEGATION"), QStringLiteral("The task has no delegation."));
            }
            delegation["is_active"] = false;
            delegation["revoked_by_user_uuid"] = toStdString(viewer.userId);
            delegation["revocation_reason"] = body.value("reason", "");
            // The closed delegation, with who revoked it and why, goes into the answer; the task
            // itself keeps null, which readObject and this method treat as no delegation.
            task["active_delegation"] = nullptr;
            return delegation;
        });
    }

    HttpReply addComment(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        // The right first, so a refused caller learns nothing from the checks of the body.
        const ResourceRow row = load(caller, id);
        requireWrite(caller, row);
        requireUnfinished(row.document);
        const Json body = request.jsonObjectBody();
        // Trimming makes a comment of blanks count as empty, and the trimmed text is what gets
        // stored.
        const QString text = readString(body, "body").trimmed();
        if (text.isEmpty())
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("A comment needs a body."));
        const Json* mentionList = findMember(body, "mentions");
        if (mentionList != nullptr && !mentionList->is_array()) throw invalid(QStringLiteral("mentions must be a list."));
        QStringList mentioned;
        for (const QString& user : readStringList(body, "mentions")) {
            // People who are not members where the task lives are dropped silently: the comment is
            // still saved, and they are left out of the notice.
            if (tasks::memberAt(server_, user, row.organization, row.facility)) mentioned << user;
        }
        return change(caller, id, nullptr, "COMMENTED", [&](Json& task, const Viewer& viewer) {
            // The author's name is copied in as it is now, so it stays on the comment whatever
            // becomes of the account.
            const Json comment{{"uuid", toStdString(newUuid())},
                               {"author_user_uuid", toStdString(viewer.userId)},
                               {"author_display_snapshot", toStdString(caller.user.displayName)},
                               {"body", toStdString(text)},
                               {"created_at", toStdString(server_.resources().timestampNow())},
                               {"is_deleted", false}};
            // Follows the same rule as the other lists: push_back turns an absent, null list into
            // a list with this one entry.
            task["comments"].push_back(comment);
            noticeMentioned(server_, task, mentioned, viewer.userId);
            return comment;
        });
    }

    HttpReply deleteComments(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const QStringList ids = readStringList(request.jsonObjectBody(), "comment_uuids");
        // Write access to the task is needed here, and authorship of each comment as well in the
        // loop below.
        requireWrite(caller, load(caller, id));
        return change(caller, id, nullptr, "COMMENTS_DELETED", [&](Json& task, const Viewer& viewer) {
            // All or nothing: if the third of three ids is unknown or by another author, the throw
            // leaves through change and the first two marks, made on the copy, are never stored.
            for (const QString& commentId : ids) {
                Json& comment = elementOf(task["comments"], commentId, "Comment");
                if (readString(comment, "author_user_uuid") != viewer.userId) {
                    throw ApiError::forbidden(QStringLiteral("Only the author may delete a comment."));
                }
                // The comment stays in the list with its text and is only marked, so ids and order
                // do not shift.
                comment["is_deleted"] = true;
            }
            // This is the number of ids sent, so an id given twice counts twice and an empty list
            // answers 0.
            return Json{{"deleted", ids.size()}};
        });
    }

    HttpReply addChecklistItem(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const ResourceRow row = load(caller, id);
        requireWrite(caller, row);
        // These tests repeat the load that edit does later, so that a finished task or a missing
        // right is reported before any problem with the title.
        requireUnfinished(row.document);
        const QString title = readString(request.jsonObjectBody(), "title").trimmed();
        if (title.isEmpty())
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("An item needs a title."));
        return edit(caller, id, "CHECKLIST_ITEM_ADDED", [&](Json& task, const Viewer&) {
            // sort_order is the list's size before the push: the first item gets 0, and one added
            // to a list of two gets 2.
            const Json item{{"uuid", toStdString(newUuid())},
                            {"title", toStdString(title)},
                            {"sort_order", task["checklist"].size()},
                            {"is_completed", false}};
            task["checklist"].push_back(item);
            return item;
        });
    }

    HttpReply checklistState(const SandboxRequest& request, const Caller& caller, const QString& id, const QString& item) const {
        requireWrite(caller, load(caller, id));
        const Json body = request.jsonObjectBody();
        // The form without a default returns an optional, which keeps "not sent" apart from false;
        // a missing value must be refused and not untick the item.
        const std::optional<bool> completed = readBool(body, "is_completed");
        if (!completed)
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("is_completed is required."));
        return edit(caller, id, "CHECKLIST_ITEM_UPDATED", [&](Json& task, const Viewer&) {
            Json& entry = elementOf(task["checklist"], item, "Checklist item");
            entry["is_completed"] = *completed;
            // The callback returns Json by value, so this answers a copy of the updated item.
            return entry;
        });
    }

    HttpReply removeChecklistItem(const Caller& caller, const QString& id, const QString& item) const {
        return edit(caller, id, "CHECKLIST_ITEM_REMOVED", [&](Json& task, const Viewer&) {
            // Copied by value on purpose: the list is replaced below, and a reference into it
            // would then dangle. The lookup also gives the 404 for an unknown item before anything
            // is rebuilt.
            const Json removed = elementOf(task["checklist"], item, "Checklist item");
            Json kept = Json::array();
            for (const Json& entry : task["checklist"]) {
                // The remaining items keep their order and their sort_order; nothing is
                // renumbered.
                if (readString(entry, "uuid") != item) kept.push_back(entry);
            }
            task["checklist"] = kept;
            return removed;
        });
    }

    HttpReply attach(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const ResourceRow row = load(caller, id);
        requireWrite(caller, row);
        const Json body = request.jsonObjectBody();
        const QString fileId = readString(body, "file_uuid");
        // An attachment sent without a role is GENERAL, which every task accepts.
        const QString role = readString(body, "role", QStringLiteral("GENERAL"));
        // The roles every task takes, and those its completion contract asks for.
        const QStringList contractRoles =
            readStringList(readObject(row.document, "completion_contract"), "required_attachment_roles");
        if (!QStringList{"GENERAL", "EVIDENCE", "REFERENCE"}.contains(role) && !contractRoles.contains(role)) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("Unknown attachment role."));
        }
        // The positions used with `file.value` follow this column list: 0 is the name, 1 the type,
        // 2 the size and 3 the uploader, so a change here has to be made there too. With the
        // tenant in the condition, another tenant's file looks the same as one that does not
        // exist.
        QSqlQuery file = server_.database().run(
            "SELECT filename, mime_type, size, created_by FROM file_attachments WHERE uuid = ? AND tenant = ?",
            {fileId, caller.tenant});
        // A fresh query stands before its first row, so next() must succeed before any value is
        // read; false means no such file.
        if (fileId.isEmpty() || !file.next()) {
            throw ApiError::badRequest(QStringLiteral("FILE_NOT_FOUND"), QStringLiteral("The file is not in the file store."));
        }
        // Someone else's upload stays theirs; a file the task already holds may
        // be attached again in another role.
        if (file.value(3).toString() != caller.user.id && !taskNamesFile(load(caller, id).document, fileId)) {
            throw ApiError::forbidden(QStringLiteral("Only the file's owner may attach it."));
        }
        // Name, type and size are copied from the file store, so the task can show its attachments
        // without another query. They come from the stored row and not from the request, and so
        // cannot be made up by the client.
        const Json attachment{{"uuid", toStdString(newUuid())},
                              {"file_uuid", toStdString(fileId)},
                              {"role", toStdString(role)},
                              {"filename_snapshot", toStdString(file.value(0).toString())},
                              {"mime_type_snapshot", toStdString(file.value(1).toString())},
                              {"file_size_bytes_snapshot", file.value(2).toLongLong()},
                              {"download_path", "/api/v1/files/attachments/" + toStdString(fileId) + "/download/"},
                              {"is_active", true},
                              {"attached_by_user_uuid", toStdString(caller.user.id)}};
        return edit(caller, id, "ATTACHMENT_ADDED", [&](Json& task, const Viewer&) {
            task["attachments"].push_back(attachment);
            return attachment;
        });
    }

    HttpReply removeAttachment(const Caller& caller, const QString& id, const QString& attachment) const {
        return edit(caller, id, "ATTACHMENT_REMOVED", [&](Json& task, const Viewer&) {
            Json& entry = elementOf(task["attachments"], attachment, "Attachment");
            // Unlike a checklist item, an attachment is kept and only switched off, so the task
            // still records which file it held.
            entry["is_active"] = false;
            return entry;
        });
    }

    HttpReply openTarget(const Caller& caller, const QString& id) const {
        const ResourceRow row = load(caller, id);
        const Json& task = row.document;
        const QString resource = readString(task, "source_resource");
        // Not being allowed is an answer and not an error: the caller gets `allowed: false` with
        // the rest of the fields. It takes a source record to open and membership at the place
        // named in the task's scope_uuid.
        const bool allowed = !resource.isEmpty() && memberAt(caller, row.organization, readString(task, "scope_uuid"));
        return HttpReply::envelope({{"allowed", allowed},
                                    {"resource_key", toStdString(resource)},
                                    {"resource_uuid", task.value("source_uuid", "")},
                                    {"application_code", task.value("source_application", "")},
                                    {"route_key", task.value("route_key", "")},
                                    {"scope_type", task.value("scope_type", "")},
                                    {"scope_uuid", task.value("scope_uuid", "")},
                                    {"display_code", task.value("source_display_code", "")},
                                    {"title", task.value("title", "")}});
    }

    // A reminder is its owner's own: each person lists only theirs.
    HttpReply reminders(const Caller& caller, const QString& id) const {
        return HttpReply::envelope(remindersOf(load(caller, id).document, caller.user.id));
    }

    // Returns copies in stored order, so changing the result does not change the task. addReminder
    // counts them for its limit and deleteReminder uses them to test ownership.
    static Json remindersOf(const Json& task, const QString& userId) {
        Json own = Json::array();
        for (const Json& reminder : readArray(task, "reminders")) {
            if (readString(reminder, "user_uuid") == userId) own.push_back(reminder);
        }
        return own;
    }

    // The common reading of policies and queues. The store narrows by tenant and organization,
    // then the loop drops what the caller may not see. `alsoNeeds` is a further test, and an empty
    // function means there is none.
    std::vector<Json> listed(const Caller& caller, const char* collection,
                             const std::function<bool(const ResourceRow&)>& alsoNeeds = {}) const {
        ListQuery query;
        query.collection = QLatin1String(collection);
        query.scope = ResourceScope{caller.tenant, namedOrganization(caller), std::nullopt, std::nullopt};
        query.order = ListQuery::Order{QStringLiteral("$.sort_key"), false};
        // The store stops at 200 rows, and the tests below then remove from those, so the result
        // can be shorter.
        query.limit = 200;
        std::vector<Json> documents;
        for (const ResourceRow& row : server_.resources().list(query).rows) {
            const Json& d = row.document;
            // Compared in upper case, so "facility" and "FACILITY" are treated alike. Any other
            // scope type is handled as belonging to the whole organization.
            const bool facilityScoped = readString(d, "scope_type").toUpper() == QLatin1String("FACILITY");
            // A facility in the request narrows only records tied to a facility; those of the
            // whole organization stay in the list beside them.
            if (facilityScoped && !caller.facility.isEmpty() && readString(d, "scope_uuid") != caller.facility) continue;
            if (facilityScoped && !memberAt(caller, row.organization, readString(d, "scope_uuid"))) continue;
            // For a record of the whole organization there is no facility to test, so membership
            // in the organization is what counts.
            if (!facilityScoped && !tasks::memberOf(server_, caller.user.id, row.organization)) continue;
            if (alsoNeeds && !alsoNeeds(row)) continue;
            Json shown = d;
            // Two fields are internal and must not reach the client: the sort key served the
            // query, and the member ids would tell who is in a queue. They are erased from a copy,
            // not from the row.
            shown.erase("sort_key");
            shown.erase("member_user_uuids");
            documents.push_back(std::move(shown));
        }
        return documents;
    }

    // Read by whoever may assign, like the whole list of queues.
    HttpReply routingPolicies(const SandboxRequest& request, const Caller& caller) const {
        const QString source = request.queryValue(QStringLiteral("source_resource")).value_or(QString());
        Json results = Json::array();
        // assignableFor is evaluated before the listing starts, so in a named organization a
        // caller without the right gets the 403 and not a shortened list.
        for (const Json& policy : listed(caller, kPolicies, assignableFor(caller))) {
            // A policy without a source applies to every kind of record.
            const QString applies = readString(policy, "source_resource");
            // Without source_resource in the query everything passes. With it, a policy made for
            // another kind of record is left out.
            if (source.isEmpty() || applies.isEmpty() || applies == source)
                results.push_back(tasks::withTargetName(server_, caller.tenant, policy));
        }
        return HttpReply::envelope(Json{{"results", results}});
    }

    // The whole list is for those who may assign, or who administer the
    // organization's tasks; everyone may read the queues they are eligible for.
    // Without an organization named, the whole list holds the queues of the
    // organizations where the caller may assign: none is an empty list.
    bool mayAssign(const Caller& caller, const QString& organization, const QString& facility) const {
        // Either right is enough: managing the organization is asked with an empty facility,
        // assigning is asked at the facility given.
        return security::accessAt(server_, caller.user.id, organization, {}).holds(QStringLiteral("organization.manage")) ||
               security::holdsAtFacility(server_, caller.user.id, organization, facility,
                                         QStringLiteral("assignments.task.assign"));
    }

    // 403 unless the caller may assign in the organization named; without one,
    // the test that keeps the records of organizations where the caller may.
    std::function<bool(const ResourceRow&)> assignableFor(const Caller& caller) const {
        if (!caller.organization.isEmpty()) {
            if (!mayAssign(caller, caller.organization, caller.facility)) {
                throw ApiError::forbidden(QStringLiteral("Missing right assignments.task.assign."));
            }
            // An empty function: the right has been settled once for the whole organization, and
            // listed already keeps to that organization, so no test per record is needed.
            return {};
        }
        // The caller is copied into the test, so it does not depend on the reference handed to
        // this method. `this` is captured as well, so the test must not outlive the object.
        return [this, caller](const ResourceRow& row) {
            const bool facilityScoped = readString(row.document, "scope_type").toUpper() == QLatin1String("FACILITY");
            // The right is asked in the record's own organization: at its facility when it is tied
            // to one, otherwise at the facility the caller named, if any.
            return mayAssign(caller, row.organization, facilityScoped ? readString(row.document, "scope_uuid") : caller.facility);
        };
    }

    HttpReply queues(const Caller& caller, bool eligibleOnly) const {
        // Only the branch taken is evaluated, so the eligible list never meets the 403 of
        // assignableFor. The type is spelled out because both branches must yield the same one.
        const std::function<bool(const ResourceRow&)> assignable =
            eligibleOnly ? std::function<bool(const ResourceRow&)>() : assignableFor(caller);
        Json list = Json::array();
        for (const Json& queue : listed(caller, kQueues, assignable)) {
            // Inactive queues are hidden from the eligible list alone; the full list keeps them. A
            // queue without is_active counts as active.
            if (eligibleOnly && !readBool(queue, "is_active", true)) continue;
            list.push_back(queue);
        }
        return HttpReply::envelope(list);
    }

    // 403 unless the caller may assign at the task's facility.
    void requireAssignRight(const Caller& caller, const QString& facility) const {
        if (!security::holdsAtFacility(server_, caller.user.id, caller.organization, facility,
                                       QStringLiteral("assignments.task.assign"))) {
            throw ApiError::forbidden(QStringLiteral("Missing right assignments.task.assign."));
        }
    }

    // A new task for oneself needs no right; for anyone else the assign right.
    void requireAssign(const Caller& caller, const QString& facility, const QString& assigneeType,
                       const QString& assigneeUuid) const {
        // The exemption holds only when both type and id name the caller. reassign calls
        // requireAssignRight directly, so there it does not apply.
        if (assigneeType == QLatin1String("USER_ACCOUNT") && assigneeUuid == caller.user.id) return;
        requireAssignRight(caller, facility);
    }

    void assign(Json& task, const QString& type, const QString& uuid, const QString& display, const QString& notes) const {
        // Wraps the three values so that a directly chosen assignee goes through the same giveTask
        // as one picked by a policy.
        giveTask(task, PolicyAssignee{type, uuid, display}, notes);
    }

    QString displayOf(const QString& type, const QString& uuid) const {
        // Only user accounts have a name to look up. Another type, or a user that is not found, is
        // shown by its id.
        if (type == QLatin1String("USER_ACCOUNT")) {
            if (const auto user = server_.users().findById(uuid)) return user->displayName;
        }
        return uuid;
    }

    HttpReply createTask(const SandboxRequest& request, const Caller& caller) const {
        const Json body = request.jsonObjectBody();
        // The tenant in the body must repeat the caller's own; a missing or different one is
        // refused before anything is looked up.
        if (readString(body, "tenant_id") != caller.tenant) throw ApiError::forbidden(QStringLiteral("Another tenant."));
        // A record's task is sent without a scope: it lives where its record does.
        const std::optional<QString> recordFacility =
            sourceRecordFacility(server_, caller.tenant, readString(body, "source_resource"), readString(body, "source_uuid"));
        // When the source record has a facility, that decides: the scope_type and scope_uuid sent
        // are ignored.
        const QString scopeType =
            recordFacility ? QStringLiteral("FACILITY") : readString(body, "scope_type", QStringLiteral("FACILITY"));
        // Three cases in order: the record's facility; for scope FACILITY the scope_uuid sent, or
        // the caller's facility when none is; for other scopes the caller's facility. A body with
        // no record and no scope therefore lands at the caller's facility.
        const QString facility = recordFacility                           ? *recordFacility
                                 : scopeType == QLatin1String("FACILITY") ? readString(body, "scope_uuid", caller.facility)
                                                                          : caller.facility;
        const QString organization = organizationOfFacility(facility);
        // The empty test comes first: with no facility from any of the three sources there is
        // nowhere to put the task.
        if (facility.isEmpty() || !memberAt(caller, organization, facility)) {
            throw ApiError::forbidden(QStringLiteral("Not a member here."));
        }
        // Asked in the facility's own organization, so it also works when the request names none.
        if (!security::holdsAtFacility(server_, caller.user.id, organization, facility,
                                       QStringLiteral("assignments.task.create"))) {
            throw ApiError::forbidden(QStringLiteral("Missing right assignments.task.create."));
        }
        QString type = readString(body, "assignee_type");
        QString assignee = readString(body, "assignee_uuid");
        const QString policyId = readString(body, "routing_policy_uuid");
        // The task number is cut from a uuid of its own: one starting "3fa85f64" gives
        // "TSK-3FA85F". It therefore has nothing in common with the task's uuid and cannot be used
        // to find it.
        Json task{{"uuid", toStdString(newUuid())},
                  {"tenant_id", toStdString(caller.tenant)},
                  {"task_number", "TSK-" + toStdString(newUuid().left(6).toUpper())},
                  {"task_kind", body.value("task_kind", "MANUAL")},
                  {"revision", 1},
                  {"priority", body.value("priority", "NORMAL")},
                  {"title", body.value("title", "")},
                  {"description", body.value("description", "")},
                  {"notes", body.value("notes", "")},
                  {"scope_type", toStdString(scopeType)},
                  {"scope_uuid", toStdString(facility)},
                  {"source_resource", body.value("source_resource", "")},
                  {"source_uuid", body.value("source_uuid", "")},
                  {"advanced_assignment_enabled", false},
                  {"assignment_mode", "ANY_ONE"},
                  {"completion_contract", Json::object()},
                  {"completion_data", Json::object()},
                  {"metadata", Json::object()},
                  {"participants", Json::array()}};
        // update overwrites keys that are already there, so a blank part with the same name wins
        // over a value set above. Fields that must hold their value, such as the creator and the
        // due moment, are written after it.
        task.update(blankTaskParts());
        task["created_by_user_uuid"] = toStdString(caller.user.id);
        if (body.contains("due_at")) task["due_at"] = isoUtc(zonedMoment(body, "due_at"));
        // Taken once and used for the routing entry, created_at and updated_at, so the three agree
        // exactly.
        const QString now = server_.resources().timestampNow();
        // Without an assignee a policy routes the task: the one named, or the auto-applying one that covers it.
        std::optional<ResourceRow> policy;
        // A policy named in the request wins even when an assignee is sent too. With neither, an
        // auto-applying policy must cover the task or the request is refused. A USER_ACCOUNT
        // without an id means the caller, who then needs no assign right.
        if (!policyId.isEmpty()) {
            policy = activePolicy(caller, policyId);
        } else if (type.isEmpty()) {
            policy = autoApplyingPolicy(server_, caller.tenant, organization, facility, readString(body, "source_resource"));
            if (!policy) throw invalid(QStringLiteral("assignee_type is required: no routing policy applies to this task."));
        } else if (type == QLatin1String("USER_ACCOUNT") && assignee.isEmpty()) {
            assignee = caller.user.id;
        }
        if (policy) {
            // The right is tested against the policy's configured target, before pickAssignee
            // chooses the actual person or pool.
            requirePolicyTarget(caller, facility, *policy);
            const PolicyAssignee chosen = pickAssignee(server_, *policy, {organization, facility});
            giveTask(task, chosen, readString(body, "notes"));
            task["routing_policy_uuid"] = toStdString(policy->id);
            // Creation does not go through change, so the entry that tells of the routing has to
            // be added by hand.
            task["activity"].push_back(
                policyRoutedActivity(policy->document, chosen, caller.user.id, caller.user.displayName, now));
        } else {
            if (type.isEmpty()) throw invalid(QStringLiteral("assignee_type is required."));
            requireAssign(caller, facility, type, assignee);
            assign(task, type, assignee, displayOf(type, assignee), readString(body, "notes"));
        }
        task["created_at"] = toStdString(now);
        task["updated_at"] = toStdString(now);
        // The row repeats facility, organization and tenant beside the document, because load
        // searches by the row's fields. They must match what was checked above, so the same
        // variables are used.
        ResourceRow row;
        row.collection = QLatin1String(kTasks);
        row.id = readString(task, "uuid");
        row.tenant = caller.tenant;
        row.organization = organization;
        row.facility = facility;
        row.document = task;
        server_.resources().insert(row);
        // Sent after the insert, so an insert that throws sends no notice.
        noticeAssigned(server_, task, caller.user.id);
        return HttpReply::envelope(viewOf(task, viewerOf(caller)), 201);
    }

    // Routing by a policy needs the right to give its target the task.
    void requirePolicyTarget(const Caller& caller, const QString& facility, const ResourceRow& policy) const {
        // Inherits the exemption of requireAssign: a policy whose target is the caller's own
        // account can be used without the assign right.
        requireAssign(caller, facility, readString(policy.document, "target_assignee_type"),
                      readString(policy.document, "target_assignee_uuid"));
    }

    ResourceRow activePolicy(const Caller& caller, const QString& policyId) const {
        const ResourceScope scope{caller.tenant, namedOrganization(caller), std::nullopt, std::nullopt};
        const auto row = server_.resources().find(QLatin1String(kPolicies), policyId, scope);
        // Inactive policies are reported only after this test, so an outsider gets the 404 and
        // does not learn that the policy exists.
        if (!row || !tasks::memberOf(server_, caller.user.id, row->organization))
            throw ApiError::notFound(QStringLiteral("Routing policy not found."));
        // A policy without is_active counts as active.
        if (!readBool(row->document, "is_active", true)) {
            throw ApiError(409, QStringLiteral("POLICY_INACTIVE"), QStringLiteral("The routing policy is not active."));
        }
        return *row;
    }

    HttpReply reassign(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        // The task first, so a caller outside its place learns nothing from the checks of the body.
        const ResourceRow row = load(caller, id);
        const Json body = request.jsonObjectBody();
        const QString type = readString(body, "new_assignee_type");
        const QString uuid = readString(body, "new_assignee_uuid");
        // Unlike createTask, nothing is filled in here: type and id must both be sent.
        if (type.isEmpty() || uuid.isEmpty()) throw invalid(QStringLiteral("The new assignee is required."));
        // Whoever the new assignee is: taking over someone's task is the claim of an offered one, not a reassignment.
        requireAssignRight(caller, row.facility);
        return change(caller, id, nullptr, "REASSIGNED", [&](Json& task, const Viewer&) {
            // Checked before assigning, so someone working from an old view does not override a
            // newer assignment.
            checkRevision(body, task);
            assign(task, type, uuid, displayOf(type, uuid), readString(body, "notes"));
            noticeAssigned(server_, task, caller.user.id);
            return Json();
        });
    }

    HttpReply routeByPolicy(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const Json body = request.jsonObjectBody();
        // Throws 404 or 409 before the task is looked at, so the code below has an active policy
        // in hand.
        const ResourceRow policy = activePolicy(caller, readString(body, "routing_policy_uuid"));
        const ResourceRow row = load(caller, id);
        requirePolicyTarget(caller, row.facility, policy);
        // Picked once, outside the callbacks, because both use it: the assignee given to the task
        // and the one told in the activity must be the same.
        const PolicyAssignee chosen = pickAssignee(server_, policy, {row.organization, row.facility});
        return change(
            caller, id, nullptr, "ROUTED",
            [&](Json& task, const Viewer&) {
                checkRevision(body, task);
                giveTask(task, chosen, readString(body, "notes"));
                task["routing_policy_uuid"] = toStdString(policy.id);
                noticeAssigned(server_, task, caller.user.id);
                return Json();
            },
            [&](Json& entry) {
                // Built for its texts alone. It takes the time of the entry that change has
                // written, and only the summary and the two policy fields are copied over; the
                // action, actor and time stay as they were.
                const Json routed = policyRoutedActivity(policy.document, chosen, caller.user.id, caller.user.displayName,
                                                         readString(entry, "occurred_at"));
                entry["summary"] = routed["summary"];
                entry["routing_policy_uuid"] = routed["routing_policy_uuid"];
                entry["routing_policy_code"] = routed["routing_policy_code"];
            });
    }

    HttpReply update(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const Json body = request.jsonObjectBody();
        return change(caller, id, "UPDATE", "UPDATED", [&](Json& task, const Viewer&) {
            // The revision is tested before the fields, so a client with an old view gets the
            // conflict and not a complaint about its values.
            checkRevision(body, task);
            if (isResourceTask(task) && (body.contains("title") || body.contains("description"))) {
                throw invalid(QStringLiteral("The title and description of a record task come from its record."));
            }
            // Only keys that were sent are written; leaving one out keeps the stored value, while
            // an empty text clears it.
            for (const char* key : {"title", "description", "notes"}) {
                if (body.contains(key)) task[key] = readString(body, key).toStdString();
            }
            if (body.contains("priority")) {
                const QString priority = readString(body, "priority");
                // A value outside these four ends the whole update; a title already written to the
                // copy is not stored either.
                if (!QStringList{"LOW", "NORMAL", "HIGH", "URGENT"}.contains(priority))
                    throw invalid(QStringLiteral("Unknown priority."));
                task["priority"] = toStdString(priority);
            }
            if (body.contains("due_at")) {
                const QDateTime due = zonedMoment(body, "due_at");
                task["due_at"] = isoUtc(due);
                // Uses the parsed moment and not the stored text, and keeps the reminders in step
                // in the same change, so the task is never saved with a new due moment and old
                // reminder times.
                followDueMoment(task, due);
            }
            return Json();
        });
    }

    // A pending reminder set as an offset before the due moment moves with it.
    static void followDueMoment(Json& task, const QDateTime& due) {
        if (!task.contains("reminders") || !task["reminders"].is_array()) return;
        for (Json& reminder : task["reminders"]) {
            const Json* offset = findMember(reminder, "offset_minutes");
            // Reminders fixed to a moment carry no offset and stay where they are.
            if (offset == nullptr || !offset->is_number_integer()) continue;
            // Only reminders still waiting are moved; any other status keeps its time.
            if (readString(reminder, "status") != QLatin1String("PENDING")) continue;
            // The offset is in minutes and addSecs takes seconds. With a due moment of 10:00 and
            // an offset of 90, -5400 seconds give 08:30. An offset of 0 gives the due moment
            // itself.
            const std::string at = isoUtc(due.addSecs(-60 * offset->get<qint64>()));
            reminder["fire_at"] = at;
            reminder["remind_at"] = at;
        }
    }

    HttpReply voidTask(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const Json body = request.jsonObjectBody();
        const QString reason = readString(body, "reason").trimmed();
        return change(caller, id, "VOID", "VOIDED", [&](Json& task, const Viewer&) {
            // The checks run in this order: VOID must be available, the task must not mirror a
            // record, the revision must match, and only then is a missing reason reported.
            if (isResourceTask(task)) throw invalid(QStringLiteral("A record task ends with its record."));
            checkRevision(body, task);
            if (reason.isEmpty()) throw invalid(QStringLiteral("A reason is required."));
            // Saved before the status changes, so that restore can bring the task back to it.
            task["previous_status"] = task.value("status", "OPEN");
            task["status"] = "VOIDED";
            task["void_reason"] = toStdString(reason);
            return Json();
        });
    }

    HttpReply delegate(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const Json body = request.jsonObjectBody();
        const QString delegatee = readString(body, "delegatee_uuid");
        const ResourceRow row = load(caller, id);
        // One may not delegate to oneself, and the delegatee must be a member where the task
        // lives, since load would otherwise answer them with a 404.
        if (delegatee.isEmpty() || delegatee == caller.user.id ||
            !tasks::memberAt(server_, delegatee, row.organization, row.facility)) {
            throw invalid(QStringLiteral("The delegatee cannot take tasks in this facility."));
        }
        std::optional<QDateTime> expires;
        if (body.contains("expires_at")) {
            expires = zonedMoment(body, "expires_at");
            // A moment equal to now is refused as well, as such a delegation would have ended when
            // it began.
            if (*expires <= QDateTime::currentDateTimeUtc()) throw invalid(QStringLiteral("expires_at must lie in the future."));
        }
        // Finished tasks are refused before the right is looked at, so even a holder gets the 409
        // there.
        requireUnfinished(row.document);
        if (!mayDelegate(row.document, caller)) throw actionRefused("DELEGATE");
        return change(caller, id, nullptr, "DELEGATED", [&](Json& task, const Viewer&) {
            // The name is copied into the delegation, with the id standing in when no user is
            // found.
            const auto user = server_.users().findById(delegatee);
            Json delegation{{"uuid", toStdString(newUuid())},
                            {"delegator_user_uuid", toStdString(caller.user.id)},
                            {"delegatee_id", toStdString(delegatee)},
                            {"delegatee_display", toStdString(user ? user->displayName : delegatee)},
                            {"reason", body.value("reason", "")},
                            {"is_active", true},
                            {"starts_at", toStdString(server_.resources().timestampNow())}};
            // Without expires_at the key is left out, which means the delegation has no end of its
            // own and lasts until it is revoked or replaced.
            if (expires) delegation["expires_at"] = isoUtc(*expires);
            // The delegate acts through the delegation while it lasts, never as a candidate of their own.
            task["active_delegation"] = delegation;
            noticeDelegated(server_, task, delegatee);
            return delegation;
        });
    }

    HttpReply assignmentPolicy(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        // The right first, so a refused caller learns nothing from the checks of the body.
        const ResourceRow row = load(caller, id);
        if (!security::holdsAtFacility(server_, caller.user.id, caller.organization, row.facility,
                                       QStringLiteral("assignments.task.assign"))) {
            throw ApiError::forbidden(QStringLiteral("Missing right assignments.task.assign."));
        }
        const Json body = request.jsonObjectBody();
        const Json participants = readArray(body, "participants");
        // With an empty list there would be nobody to complete a part, and advanceParticipants
        // would never be reached.
        if (participants.empty()) throw invalid(QStringLiteral("At least one participant is required."));
        const QString mode = readString(body, "mode");
        if (!QStringList{"ANY_ONE", "ALL", "PARALLEL", "SEQUENTIAL"}.contains(mode))
            throw invalid(QStringLiteral("Unknown mode."));
        // Two conditions together: the assign right tested above and UPDATE being among the
        // caller's actions on the task.
        return change(caller, id, "UPDATE", "ASSIGNMENT_CONFIGURED", [&](Json& task, const Viewer&) {
            Json list = Json::array();
            bool first = true;
            for (const Json& entry : participants) {
                // The participant keeps the fields sent, but the uuid and the state are set here
                // over whatever the client gave.
                Json p = entry;
                p["uuid"] = toStdString(newUuid());
                // The condition reads "not SEQUENTIAL, or the first". Three participants in
                // SEQUENTIAL become ACTIVE, PENDING, PENDING, and advanceParticipants opens them
                // one by one; in the other modes all three start ACTIVE.
                p["state"] = mode != QLatin1String("SEQUENTIAL") || first ? "ACTIVE" : "PENDING";
                first = false;
                list.push_back(p);
            }
            task["advanced_assignment_enabled"] = true;
            task["assignment_mode"] = toStdString(mode);
            // The list is replaced as a whole, so claims and completions under an earlier setup
            // are gone.
            task["participants"] = list;
            return Json();
        });
    }

    HttpReply addReminder(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const ResourceRow row = load(caller, id);
        requireWrite(caller, row);
        requireUnfinished(row.document);
        const Json body = request.jsonObjectBody();
        const Json* offset = findMember(body, "offset_minutes");
        const bool hasMoment = body.contains("remind_at");
        // 0 is allowed and means the due moment itself; a negative offset would lie after it and
        // is refused.
        if (offset != nullptr && (!offset->is_number_integer() || offset->get<qint64>() < 0)) {
            throw invalid(QStringLiteral("offset_minutes must be a whole number of 0 or more."));
        }
        if (offset == nullptr && !hasMoment) throw invalid(QStringLiteral("An offset or a moment is required."));
        return change(caller, id, nullptr, "REMINDER_ADDED", [&](Json& task, const Viewer& viewer) {
            Json reminders = readArray(task, "reminders");
            // The limit is per person: five reminders of others do not count. It is tested inside
            // the callback, on the copy that is about to be changed.
            if (remindersOf(task, viewer.userId).size() >= 5) {
                throw ApiError(409, QStringLiteral("REMINDER_LIMIT"), QStringLiteral("You have at most 5 reminders on a task."));
            }
            const QDateTime now = QDateTime::currentDateTimeUtc();
            // The number is the size of the whole list, everyone's reminders included, plus 100:
            // the third one gets 102. Lookups go by uuid and not by this number.
            Json reminder{{"id", static_cast<qint64>(reminders.size()) + 100},
                          {"uuid", toStdString(newUuid())},
                          {"task_uuid", toStdString(id)},
                          {"status", "PENDING"},
                          {"user_uuid", toStdString(viewer.userId)},
                          {"created_at", isoUtc(now)}};
            QDateTime fire;
            if (hasMoment) {
                fire = zonedMoment(body, "remind_at");
                // `now` was taken once above, so this test and created_at use the same moment.
                if (fire <= now) throw invalid(QStringLiteral("remind_at must lie in the future."));
                reminder["remind_at"] = isoUtc(fire);
            }
            if (offset != nullptr) {
                const QDateTime due = QDateTime::fromString(readString(task, "due_at"), Qt::ISODateWithMs);
                // An offset needs something to count from, so a task without a readable due_at
                // refuses it even when a moment was sent as well.
                if (!due.isValid()) throw invalid(QStringLiteral("The task has no due moment to count from."));
                // Stored even when a moment was given too, so followDueMoment will move such a
                // reminder when the due moment changes.
                reminder["offset_minutes"] = offset->get<qint64>();
                // A moment that was sent decides when the reminder fires; the offset sets the time
                // only without one. With a due moment of 10:00 and an offset of 30 it fires at
                // 09:30.
                if (!hasMoment) fire = due.addSecs(-60 * offset->get<qint64>());
            }
            reminder["fire_at"] = isoUtc(fire);
            reminders.push_back(reminder);
            task["reminders"] = reminders;
            task["has_pending_reminders"] = true;
            return reminder;
        });
    }

    // Only one's own reminder: someone else's is not found.
    HttpReply deleteReminder(const Caller& caller, const QString& id, const QString& reminder) const {
        return change(caller, id, nullptr, "REMINDER_CANCELLED", [&](Json& task, const Viewer& viewer) {
            Json own = remindersOf(task, viewer.userId);
            // Called only for its 404; the element it returns is not used. Searching the caller's
            // own reminders is what keeps those of others out of reach.
            elementOf(own, reminder, "Reminder");
            // Rebuilt from the full list and not from `own`, or everyone else's reminders would be
            // lost.
            Json reminders = readArray(task, "reminders");
            Json kept = Json::array();
            for (const Json& entry : reminders) {
                if (readString(entry, "uuid") != reminder) kept.push_back(entry);
            }
            task["reminders"] = kept;
            return Json{{"cancelled", true}};
        });
    }

private:
    // Not owned: the server has to outlive this object, which the route handlers keep alive.
    SandboxServer& server_;
};

}  // namespace

void registerTaskEndpoints(SandboxServer& server) {
    seedDemoTasks(server);
    // Shared because the handlers outlive this function: each holds its own copy of the pointer,
    // and the object lives as long as the last of them.
    auto s = std::make_shared<TaskStandIn>(server);
    auto& routes = server.routes();
    // The routes below all use this one rule, so a change here reaches every one of them.
    const ScopeRule scope{true, ScopeRule::Need::Required, ScopeRule::Need::Optional, ScopeRule::Need::Optional, {}};
    const QString base = QStringLiteral("/api/v1/assignments/");
    // The name in braces must be the one `t` asks for below, or the handlers would look for the
    // task under an id that was never filled in.
    const QString task = base + QStringLiteral("tasks/{task}/");
    using P = const PathParams&;
    using R = const SandboxRequest&;
    using C = const Caller&;
    const auto t = [](P p) { return p.value(QStringLiteral("task")); };
    routes.addHandler("GET", task, scope, [s, t](R, C c, P p) { return s->detail(c, t(p)); });
    routes.addHandler("POST", task + "claim/", scope, [s, t](R r, C c, P p) {
        return s->transition(r, c, t(p), "CLAIM", "CLAIMED", [](Json& x, const Viewer& v) {
            // Status and claimer are set together, since restore treats IN_PROGRESS without a
            // claimer or assigned user as a task to reopen.
            x["status"] = "IN_PROGRESS";
            x["claimed_by_user_uuid"] = toStdString(v.userId);
        });
    });
    routes.addHandler("POST", task + "release/", scope, [s, t](R, C c, P p) {
        // Goes to change directly and not through transition, so it takes no body and no expected
        // revision, and records the previous status itself.
        return s->change(c, t(p), "RELEASE", "RELEASED", [](Json& x, const Viewer&) {
            x["previous_status"] = x.value("status", "OPEN");
            x["status"] = "OPEN";
            x.erase("claimed_by_user_uuid");
            return Json();
        });
    });
    routes.addHandler("POST", task + "start/", scope, [s, t](R r, C c, P p) {
        // Leaves the claimer alone: starting moves only the status and does not take the task
        // over.
        return s->transition(r, c, t(p), "START", "STARTED", [](Json& x, const Viewer&) { x["status"] = "IN_PROGRESS"; });
    });
    routes.addHandler("POST", task + "restore/", scope, [s, t](R r, C c, P p) { return s->restore(r, c, t(p)); });
    routes.addHandler("POST", task + "complete/", scope, [s, t](R r, C c, P p) { return s->complete(r, c, t(p)); });
    for (const char* verb : {"claim", "release", "complete"}) {
        const QString name = QLatin1String(verb);
        // `name` is captured by value, as the handler runs long after the loop has ended. It is
        // both part of the path and the verb that participant branches on.
        routes.addHandler("POST", task + "participants/{participant}/" + name + "/", scope, [s, t, name](R r, C c, P p) {
            return s->participant(r, c, t(p), p.value(QStringLiteral("participant")), name);
        });
    }
    routes.addHandler("POST", task + "watch/", scope, [s, t](R, C c, P p) { return s->watch(c, t(p), true); });
    routes.addHandler("POST", task + "unwatch/", scope, [s, t](R, C c, P p) { return s->watch(c, t(p), false); });
    routes.addHandler("POST", task + "revoke-delegation/", scope,
                      [s, t](R r, C c, P p) { return s->revokeDelegation(r, c, t(p)); });
    routes.addHandler("POST", task + "comments/", scope, [s, t](R r, C c, P p) { return s->addComment(r, c, t(p)); });
    routes.addHandler("POST", task + "comments/bulk-delete/", scope,
                      [s, t](R r, C c, P p) { return s->deleteComments(r, c, t(p)); });
    routes.addHandler("POST", task + "checklist/", scope, [s, t](R r, C c, P p) { return s->addChecklistItem(r, c, t(p)); });
    routes.addHandler("POST", task + "checklist/{item}/state/", scope,
                      [s, t](R r, C c, P p) { return s->checklistState(r, c, t(p), p.value(QStringLiteral("item"))); });
    routes.addHandler("POST", task + "checklist/{item}/remove/", scope,
                      [s, t](R, C c, P p) { return s->removeChecklistItem(c, t(p), p.value(QStringLiteral("item"))); });
    routes.addHandler("POST", task + "attachments/", scope, [s, t](R r, C c, P p) { return s->attach(r, c, t(p)); });
    routes.addHandler("POST", task + "attachments/{attachment}/remove/", scope,
                      [s, t](R, C c, P p) { return s->removeAttachment(c, t(p), p.value(QStringLiteral("attachment"))); });
    routes.addHandler("GET", task + "open-target/", scope, [s, t](R, C c, P p) { return s->openTarget(c, t(p)); });
    routes.addHandler("GET", task + "reminders/", scope, [s, t](R, C c, P p) { return s->reminders(c, t(p)); });
    routes.addHandler("POST", task + "reminders/", scope, [s, t](R r, C c, P p) { return s->addReminder(r, c, t(p)); });
    routes.addHandler("DELETE", task + "reminders/{reminder}/", scope,
                      [s, t](R, C c, P p) { return s->deleteReminder(c, t(p), p.value(QStringLiteral("reminder"))); });
    routes.addHandler("POST", base + "tasks/", scope, [s](R r, C c, P) { return s->createTask(r, c); });
    // Shares its path with the GET of the task; the method alone tells reading from updating.
    routes.addHandler("PATCH", task, scope, [s, t](R r, C c, P p) { return s->update(r, c, t(p)); });
    routes.addHandler("POST", task + "void/", scope, [s, t](R r, C c, P p) { return s->voidTask(r, c, t(p)); });
    routes.addHandler("POST", task + "delegate/", scope, [s, t](R r, C c, P p) { return s->delegate(r, c, t(p)); });
    routes.addHandler("POST", task + "reassign/", scope, [s, t](R r, C c, P p) { return s->reassign(r, c, t(p)); });
    routes.addHandler("POST", task + "route-by-policy/", scope, [s, t](R r, C c, P p) { return s->routeByPolicy(r, c, t(p)); });
    routes.addHandler("POST", task + "assignment-policy/", scope,
                      [s, t](R r, C c, P p) { return s->assignmentPolicy(r, c, t(p)); });
    routes.addHandler("GET", base + "routing-policies/", scope, [s](R r, C c, P) { return s->routingPolicies(r, c); });
    // Both queue routes use the same method. The flag decides between the full list, which needs
    // the right to assign, and the active queues a member may read.
    routes.addHandler("GET", base + "queues/", scope, [s](R, C c, P) { return s->queues(c, false); });
    routes.addHandler("GET", base + "queues/eligible/", scope, [s](R, C c, P) { return s->queues(c, true); });
}

}  // namespace nuvra::sandbox::tasks
