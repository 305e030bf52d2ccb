/*
 * Creates queues and routing policies and switches them on or off. A handler checks the caller's
 * rights and the body first and throws an ApiError on a refusal; the store is written only after
 * that, so a refused request changes nothing. The steps common to queues and policies take a
 * Family, which says where an entry is stored and how its errors are worded. Registration seeds
 * the demo entries and then binds the routes to one shared object.
 */
#include "sandbox/tasks/task_routing_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_admin_scope.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_files.h"
#include "sandbox/tasks/task_policy_routing.h"

#include <QDateTime>
#include <QUuid>

#include <memory>

namespace nuvra::sandbox::tasks {
// Named: the folder compiles as one unit.
namespace routing_api {

const char* const kWorkGroups = "work_groups";

// What differs between queues and policies in the shared steps: the collection, the key that holds
// the code, the name used in a 404 and the error code of a 409.
struct Family {
    const char* collection;
    const char* codeKey;
    const char* what;
    const char* conflictCode;
};

// setActive tells the two kinds apart by the address of these objects, so they must be passed on
// by reference. A copy of policyFamily would work for the lookup but skip the check for an empty
// group.
const Family queueFamily{kQueues, "queue_code", "Queue", "QUEUE_CODE_EXISTS"};
const Family policyFamily{kPolicies, "policy_code", "Routing policy", "POLICY_CODE_EXISTS"};

ApiError invalid(const QString& detail) { return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), detail); }

// Returns the trimmed text, so a code sent with blanks around it is stored and compared without
// them, and one made of blanks alone is refused as missing.
QString requiredText(const Json& body, const char* key) {
    const QString value = readString(body, key).trimmed();
    if (value.isEmpty()) throw invalid(QLatin1String(key) + QStringLiteral(" is required."));
    return value;
}

// Keeps no data of its own, only a reference to the server, which must outlive it. The methods are
// const and still change the store through that reference.
class TaskRoutingStandIn {
public:
    explicit TaskRoutingStandIn(SandboxServer& server) : server_(server) {}

    // Stops at the organization, so entries of its facilities are found too. That is why findIn
    // has to check the facility membership itself.
    ResourceScope organizationScope(const Caller& caller) const {
        return ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
    }

    // A stored entry of the caller's organization; one scoped to a facility
    // only for members of that facility.
    std::optional<ResourceRow> findIn(const Caller& caller, const char* collection, const QString& id) const {
        if (id.isEmpty()) return std::nullopt;
        auto row = server_.resources().find(QLatin1String(collection), id, organizationScope(caller));
        if (!row) return std::nullopt;
        const QString facility = facilityOf(row->document);
        // An entry of a facility the caller does not belong to gives the same result as an unknown
        // id, so setActive answers 404 to both and does not reveal that the entry exists.
        if (!facility.isEmpty() && !memberAt(server_, caller.user.id, caller.organization, facility)) return std::nullopt;
        return row;
    }

    // Empty for an entry scoped to the whole organization. The callers rely on that: an empty
    // facility skips the membership check in findIn and changes the wording of the empty-group
    // refusal.
    static QString facilityOf(const Json& document) {
        return readString(document, "scope_type").toUpper() == QLatin1String("FACILITY") ? readString(document, "scope_uuid")
                                                                                         : QString();
    }

    // Searches the whole tenant, wider than the organization used for lookups, so a code taken in
    // another organization of the tenant also conflicts. Entries that are switched off count as
    // well. The comparison is exact: Q1 and q1 are two codes.
    void requireUniqueCode(const Caller& caller, const Family& family, const QString& code) const {
        ListQuery query;
        query.collection = QLatin1String(family.collection);
        query.scope = ResourceScope{caller.tenant, std::nullopt, std::nullopt, std::nullopt};
        query.limit = 100000;
        for (const ResourceRow& row : server_.resources().list(query).rows) {
            if (readString(row.document, family.codeKey) == code) {
                throw ApiError(409, QLatin1String(family.conflictCode),
                               QStringLiteral("The code %1 already exists in this tenant.").arg(code));
            }
        }
    }

    // The display name of a work group of the caller's organization, or none.
    std::optional<QString> workGroupName(const Caller& caller, const QString& id) const {
        if (id.isEmpty()) return std::nullopt;
        const auto row = server_.resources().find(QLatin1String(kWorkGroups), id, organizationScope(caller));
        if (!row) return std::nullopt;
        return readString(row->document, "name");
    }

    // The name of what a policy sends its tasks to; 400 when the id names
    // nothing of that type in the caller's organization.
    QString targetName(const Caller& caller, const QString& type, const QString& id) const {
        // Stays unset until a lookup succeeds, which keeps an unknown target apart from one that
        // was found with an empty name.
        std::optional<QString> name;
        if (type == QLatin1String("WORK_GROUP")) {
            name = workGroupName(caller, id);
        } else if (type == QLatin1String("USER_ACCOUNT")) {
            for (const Membership& membership : server_.users().memberships(id)) {
                // One membership in the caller's organization is enough, hence the break. An
                // account that belongs only to other organizations is answered like an unknown
                // one.
                if (membership.organizationId == caller.organization) {
                    if (const auto user = server_.users().findById(id)) name = user->displayName;
                    break;
                }
            }
        } else if (type == QLatin1String("QUEUE")) {
            // findIn brings its facility check along, so a queue of a facility the caller is not a
            // member of cannot be a target. Neither can a queue that is switched off.
            const auto queue = findIn(caller, kQueues, id);
            if (queue && readBool(queue->document, "is_active", true)) name = readString(queue->document, "name");
        } else {
            throw invalid(QStringLiteral("target_assignee_type must be WORK_GROUP, USER_ACCOUNT or QUEUE."));
        }
        if (!name) throw invalid(QStringLiteral("target_assignee_uuid does not name a %1 of this organization.").arg(type));
        return *name;
    }

    // Completes the checked document and wraps it in a row. The same new uuid goes into both, and
    // the time is read once, so created_at and updated_at start out equal.
    ResourceRow newRow(const Caller& caller, const Family& family, const QString& facility, Json document) const {
        const QString now = server_.resources().timestampNow();
        // The row begins with an empty document; the full one is moved in at the end, once its
        // uuid, times and sort_key are set.
        ResourceRow row = rowForCaller(caller, family.collection, Json::object(), facility);
        row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        document["uuid"] = toStdString(row.id);
        document["is_active"] = true;
        document["created_at"] = toStdString(now);
        document["updated_at"] = toStdString(now);
        // After the demo entries, in the order they were made.
        document["sort_key"] = QDateTime::currentMSecsSinceEpoch();
        row.document = std::move(document);
        return row;
    }

    // sort_key only serves the order of the lists and stays out of the answers. It is erased from
    // a copy, so the stored document keeps it.
    static Json shown(Json document) {
        document.erase("sort_key");
        return document;
    }

    HttpReply createQueue(const SandboxRequest& request, const Caller& caller) const {
        const Json body = request.jsonObjectBody();
        // The scope has to be settled first, because the right to manage is checked for the
        // facility it yields.
        const QString facility = checkedAdminScope(server_, caller, body);
        requireManage(server_, caller, facility);
        const QString code = requiredText(body, "queue_code");
        Json queue{{"tenant_id", toStdString(caller.tenant)},
                   {"queue_code", toStdString(code)},
                   {"name", toStdString(requiredText(body, "name"))},
                   {"description", toStdString(readString(body, "description"))},
                   {"scope_type", toStdString(readString(body, "scope_type").toUpper())},
                   {"scope_uuid", toStdString(readString(body, "scope_uuid"))}};
        const QString group = readString(body, "eligibility_workgroup_uuid");
        // The key is stored only when a group was named. Its absence is what poolsOf reads as a
        // queue open to everyone, so a group that cannot be found must be refused here and not
        // dropped.
        if (!group.isEmpty()) {
            if (!workGroupName(caller, group))
                throw invalid(QStringLiteral("eligibility_workgroup_uuid does not name a work group of this organization."));
            queue["eligibility_workgroup_uuid"] = toStdString(group);
        }
        const QString permission = readString(body, "required_permission_code").trimmed();
        if (!permission.isEmpty()) queue["required_permission_code"] = toStdString(permission);
        // The last check before the insert; it reads the whole collection.
        requireUniqueCode(caller, queueFamily, code);
        const ResourceRow row = newRow(caller, queueFamily, facility, std::move(queue));
        server_.resources().insert(row);
        return HttpReply::envelope(shown(row.document), 201);
    }

    HttpReply createPolicy(const SandboxRequest& request, const Caller& caller) const {
        const Json body = request.jsonObjectBody();
        const QString facility = checkedAdminScope(server_, caller, body);
        requireManage(server_, caller, facility);
        const QString code = requiredText(body, "policy_code");
        const QString strategy = readString(body, "strategy");
        // The spelling must match exactly, so round_robin is refused, whereas scope_type is turned
        // to upper case before it is stored.
        if (strategy != QLatin1String("FIXED_TARGET") && strategy != QLatin1String("ROUND_ROBIN") &&
            strategy != QLatin1String("LEAST_LOADED")) {
            throw invalid(QStringLiteral("strategy must be FIXED_TARGET, ROUND_ROBIN or LEAST_LOADED."));
        }
        const QString type = readString(body, "target_assignee_type");
        const QString target = readString(body, "target_assignee_uuid");
        // Leaving auto_apply out means false, but a value of another type, such as the text
        // "true", is refused instead of being read as false.
        const Json* autoApply = findMember(body, "auto_apply");
        if (autoApply != nullptr && !autoApply->is_boolean()) throw invalid(QStringLiteral("auto_apply must be a boolean."));
        const Json* precedence = findMember(body, "precedence");
        // A whole number such as 5 passes and 2.5 is refused; without the key the policy gets 100.
        if (precedence != nullptr && !precedence->is_number_integer())
            throw invalid(QStringLiteral("precedence must be an integer."));
        // A missing name or an unknown target throws while this document is being built, before
        // anything is stored. The display text is the target's name at this moment, which
        // policyTargetName falls back on when the target can no longer be found.
        Json policy{{"tenant_id", toStdString(caller.tenant)},
                    {"policy_code", toStdString(code)},
                    {"name", toStdString(requiredText(body, "name"))},
                    {"description", toStdString(readString(body, "description"))},
                    {"strategy", toStdString(strategy)},
                    {"source_resource", toStdString(readString(body, "source_resource"))},
                    {"scope_type", toStdString(readString(body, "scope_type").toUpper())},
                    {"scope_uuid", toStdString(readString(body, "scope_uuid"))},
                    {"target_assignee_type", toStdString(type)},
                    {"target_assignee_uuid", toStdString(target)},
                    {"target_display", toStdString(targetName(caller, type, target))},
                    {"precedence", precedence != nullptr ? precedence->get<qint64>() : 100},
                    {"auto_apply", autoApply != nullptr && autoApply->get<bool>()}};
        // Must come after the document is built, as the refusal quotes its target_display. The
        // facility is empty for an organization-wide policy, so a group whose only member works
        // elsewhere is refused for one facility but accepted for the organization.
        requireSomeoneToPick(caller.tenant, policy, TaskPlace{caller.organization, facility});
        requireUniqueCode(caller, policyFamily, code);
        const ResourceRow row = newRow(caller, policyFamily, facility, std::move(policy));
        server_.resources().insert(row);
        return HttpReply::envelope(shown(row.document), 201);
    }

    // A policy that hands tasks to a group's members needs a member who may
    // open them where the policy works; else each task would reach nobody.
    void requireSomeoneToPick(const QString& tenant, const Json& policy, const TaskPlace& place) const {
        // A policy that hands the task to the target itself, such as FIXED_TARGET over a group,
        // passes without a look at the members.
        if (!picksFromGroup(policy)) return;
        const QString group = readString(policy, "target_assignee_uuid");
        if (groupHasWorkingMember(server_, tenant, group, place)) return;
        const QString where =
            place.facility.isEmpty() ? QStringLiteral("in this organization") : QStringLiteral("at this facility");
        throw ApiError(400, QStringLiteral("WORK_GROUP_EMPTY"),
                       QStringLiteral("The work group %1 has no active member with an account who may work %2: "
                                      "its tasks would reach nobody.")
                           .arg(readString(policy, "target_display"), where));
    }

    // Only the active flag changes: there is no edit form.
    HttpReply setActive(const SandboxRequest& request, const Caller& caller, const Family& family, const QString& id) const {
        // Looks the entry up first and then checks the right to manage at the facility stored with
        // it, not at one the request might name. The group check further down runs only when a
        // policy is switched on, so switching off works even for an emptied group.
        const std::optional<ResourceRow> row = findIn(caller, family.collection, id);
        if (!row) throw ApiError::notFound(QLatin1String(family.what) + QStringLiteral(" not found."));
        const QString facility = facilityOf(row->document);
        requireManage(server_, caller, facility);
        const Json body = request.jsonObjectBody();
        const Json* active = findMember(body, "is_active");
        // A body such as is_active together with name is refused as a whole, so a caller is not
        // led to believe that the name was changed too. The null test must come first, as the next
        // one reads through the pointer.
        if (active == nullptr || !active->is_boolean() || body.size() != 1)
            throw invalid(QStringLiteral("Only is_active, a boolean, can be changed."));
        // The group may have emptied since the policy was saved.
        if (&family == &policyFamily && active->get<bool>())
            requireSomeoneToPick(row->tenant, row->document, TaskPlace{row->organization, facility});
        // Starts from the stored document, so everything but the flag and updated_at is carried
        // over, including the sort_key that fixes its place in the lists.
        Json document = row->document;
        document["is_active"] = *active;
        document["updated_at"] = toStdString(server_.resources().timestampNow());
        server_.resources().update(*row, document);
        return HttpReply::envelope(shown(document));
    }

private:
    SandboxServer& server_;
};

}  // namespace routing_api

void registerTaskRoutingEndpoints(SandboxServer& server) {
    using namespace routing_api;
    // Comes before the routes are added, so the demo entries are in the store by the time a
    // request can reach these handlers.
    seedDemoTaskRouting(server);
    // Each handler below holds a share of this object, which therefore lives as long as the routes
    // do, beyond the end of this function.
    auto s = std::make_shared<TaskRoutingStandIn>(server);
    TaskAdminRoutes routes(server.routes());
    using P = const PathParams&;
    using R = const SandboxRequest&;
    using C = const Caller&;
    routes.add("POST", "queues/", [s](R r, C c, P) { return s->createQueue(r, c); });
    routes.add("POST", "routing-policies/", [s](R r, C c, P) { return s->createPolicy(r, c); });
    // Both PATCH routes run setActive, and the family decides which collection is searched, so a
    // queue's uuid sent to the policy route is answered with 404.
    routes.add("PATCH", "queues/{uuid}/",
               [s](R r, C c, P p) { return s->setActive(r, c, queueFamily, p.value(QStringLiteral("uuid"))); });
    routes.add("PATCH", "routing-policies/{uuid}/",
               [s](R r, C c, P p) { return s->setActive(r, c, policyFamily, p.value(QStringLiteral("uuid"))); });
}

}  // namespace nuvra::sandbox::tasks
