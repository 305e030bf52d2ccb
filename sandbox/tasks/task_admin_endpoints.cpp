/*
 * Answers the task administration calls: listing tasks, listing, creating and patching four kinds
 * of entity, and two runs that make due tasks and mark those near their deadline.
 * registerTaskAdminEndpoints seeds the demo rows and binds the routes to one shared
 * TaskAdminStandIn, passing a Kind that tells the generic handlers which collection they serve.
 * Handlers check the caller's right to manage, work on organization-scoped rows of the resource
 * store and refuse by throwing ApiError. The recurrence run turns stored templates into tasks on
 * the skeleton from ownedTaskDocument, which the demo seed uses as well.
 */
#include "sandbox/tasks/task_admin_endpoints.h"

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
#include "sandbox/tasks/task_notices.h"
#include "sandbox/tasks/task_policy_routing.h"
#include "sandbox/tasks/task_rules.h"

#include <QDateTime>
#include <QUuid>

#include <memory>

namespace nuvra::sandbox::tasks {
// Named: the folder compiles as one unit.
namespace admin_api {

// What sets one entity collection apart for the shared handlers: where it is stored, which member
// holds its unique code, and the name used in a not-found answer. Rules that go beyond this are
// chosen in checkEntity and create by comparing the collection.
struct Kind {
    const char* collection;
    const char* codeKey;
    const char* what;
};

const Kind templateKind{kTemplates, "template_code", "Template"};
const Kind slaKind{kSlaPolicies, "policy_code", "SLA policy"};
const Kind recurrenceKind{kRecurrenceRules, "rule_code", "Recurrence rule"};
const Kind escalationKind{kEscalationRules, "rule_code", "Escalation rule"};

ApiError invalid(const QString& detail) { return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), detail); }
ApiError elsewhere() { return ApiError::forbidden(QStringLiteral("Not the caller's tenant, organization or facility.")); }

// Recurrence times are local wall-clock text; a zone is honoured when given.
QDateTime localMoment(const QString& text) {
    // The format with milliseconds is tried first and plain ISO second. Text without a zone is
    // taken as local time. Empty or unreadable text gives an invalid moment, which callers must
    // test: checkEntity refuses it for next_run_at, while runDue reads an invalid end_at as no
    // end.
    QDateTime moment = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!moment.isValid()) moment = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    return moment;
}

// Written without a zone, so localMoment reads it back as the same local time. A rule first given
// with a Z suffix thus holds local text after its first run.
QString localText(const QDateTime& moment) { return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

// Steps from the given moment by the rule's frequency, with an interval below 1 counted as 1.
// WEEKLY with interval 2 adds 14 days; CUSTOM ignores the interval and adds its own minutes, so 90
// gives 5400 seconds. A monthly step onto a day the month lacks lands on its last day, 31 January
// going to 28 or 29 February.
QDateTime nextRun(const Json& rule, const QDateTime& from) {
    const qint64 interval = std::max<qint64>(1, readInt(rule, "interval", 1));
    const QString frequency = readString(rule, "frequency");
    if (frequency == QLatin1String("WEEKLY")) return from.addDays(7 * interval);
    if (frequency == QLatin1String("MONTHLY")) return from.addMonths(int(interval));
    if (frequency == QLatin1String("CUSTOM"))
        return from.addSecs(60 * std::max<qint64>(1, readInt(rule, "custom_interval_minutes", 60)));
    // DAILY ends here, and so does a missing or unknown frequency.
    return from.addDays(interval);
}

bool isOpen(const Json& task) {
    const QString status = readString(task, "status");
    return status == QLatin1String("OPEN") || status == QLatin1String("IN_PROGRESS") || status == QLatin1String("ON_HOLD");
}

class TaskAdminStandIn {
public:
    explicit TaskAdminStandIn(SandboxServer& server) : server_(server) {}

    // The facility the request narrows to, after checking that the query
    // names only the caller's tenant and one of the caller's facilities.
    QString facilityOf(const SandboxRequest& request, const Caller& caller) const {
        // A tenant in the query can confirm the caller's own but not select another one; the rows
        // read later are scoped by the caller, not by this value.
        const std::optional<QString> tenant = request.queryValue(QStringLiteral("tenant_id"));
        if (tenant && *tenant != caller.tenant) throw elsewhere();
        const QString facility = request.queryValue(QStringLiteral("facility_id")).value_or(caller.facility);
        // An empty facility means no narrowing and skips the membership check. The list handlers
        // then pass the empty value to requireManage and leave out their facility filter.
        if (!facility.isEmpty() && !ownFacility(caller, facility)) throw elsewhere();
        return facility;
    }

    bool ownFacility(const Caller& caller, const QString& facility) const {
        // The qualification is needed: inside the class the plain name finds this member, which
        // hides the function of the namespace.
        return tasks::ownFacility(server_, caller, facility);
    }

    void requireManage(const Caller& caller, const QString& facility) const { tasks::requireManage(server_, caller, facility); }

    // Fixes tenant and organization and leaves the narrower parts of the scope unset. Callers that
    // want one facility compare row.facility themselves.
    ResourceScope organizationScope(const Caller& caller) const {
        return ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
    }

    // Reads a collection across the caller's organization, ordered by creation time and capped at
    // 100000 rows. Unlike findIn it does not look at facility membership. The lists, the duplicate
    // check and both runs see just what this returns, so a lower limit would make them miss
    // entries.
    std::vector<ResourceRow> rows(const Caller& caller, const char* collection) const {
        ListQuery query;
        query.collection = QLatin1String(collection);
        query.scope = organizationScope(caller);
        query.order = ListQuery::Order{QStringLiteral("$.created_at"), false};
        query.limit = 100000;
        return server_.resources().list(query).rows;
    }

    HttpReply listTasks(const SandboxRequest& request, const Caller& caller) const {
        const QString facility = facilityOf(request, caller);
        requireManage(caller, facility);
        const Viewer viewer{caller.user.id, true};
        Json list = Json::array();
        for (const ResourceRow& row : rows(caller, kTasks)) {
            // A task without a facility drops out as soon as a facility is asked for, whereas
            // listEntities keeps such rows as shared ones.
            if (!facility.isEmpty() && row.facility != facility) continue;
            list.push_back(viewOf(row.document, viewer));
        }
        return HttpReply::envelope(list);
    }

    // With a facility: that facility's entities and those of the whole
    // organization or tenant.
    HttpReply listEntities(const SandboxRequest& request, const Caller& caller, const Kind& kind, bool wrapped) const {
        const QString facility = facilityOf(request, caller);
        requireManage(caller, facility);
        Json list = Json::array();
        for (const ResourceRow& row : rows(caller, kind.collection)) {
            if (!facility.isEmpty() && !row.facility.isEmpty() && row.facility != facility) continue;
            list.push_back(row.document);
        }
        // The wrapped form puts the list under "results" inside the envelope; registration asks
        // for it for SLA policies alone.
        return HttpReply::envelope(wrapped ? Json{{"results", list}} : list);
    }

    QString checkedScope(const Caller& caller, const Json& body) const { return checkedAdminScope(server_, caller, body); }

    // Looks up one entry the caller may refer to. An empty id finds nothing, which lets callers
    // pass an unset reference straight in. A row of a facility where the caller is no member
    // counts as absent, so patch answers it with not found rather than forbidden; a row without a
    // facility is open to the whole organization.
    std::optional<ResourceRow> findIn(const Caller& caller, const char* collection, const QString& id) const {
        if (id.isEmpty()) return std::nullopt;
        auto row = server_.resources().find(QLatin1String(collection), id, organizationScope(caller));
        if (row && !row->facility.isEmpty() && !memberAt(server_, caller.user.id, caller.organization, row->facility)) {
            return std::nullopt;
        }
        return row;
    }

    // A reference, when given, must name an entry of the tenant.
    void requireReference(const Caller& caller, const Json& body, const char* key, const char* collection, bool required) const {
        const Json* value = findMember(body, key);
        // Missing, null and empty text all count as not given. A template with a null
        // default_routing_policy therefore passes, while a recurrence rule with an empty template
        // is refused.
        const bool given = value != nullptr && !value->is_null() && !readString(body, key).isEmpty();
        if (!given && !required) return;
        if (!given || !findIn(caller, collection, readString(body, key))) {
            throw invalid(QLatin1String(key) + QStringLiteral(" does not name an entry of this tenant."));
        }
    }

    // Checks a complete document, both for create and for patch after merging. A patch that
    // changes just the name thus has its code and references checked again, and fails if a
    // required one no longer resolves. ownId is the row being patched, so that it does not clash
    // with its own code; create passes an empty id and is compared with every row read.
    void checkEntity(const Caller& caller, const Kind& kind, const Json& document, const QString& ownId) const {
        const QString code = readString(document, kind.codeKey).trimmed();
        if (code.isEmpty()) throw invalid(QLatin1String(kind.codeKey) + QStringLiteral(" is required."));
        for (const ResourceRow& row : rows(caller, kind.collection)) {
            if (row.id != ownId && readString(row.document, kind.codeKey) == code) {
                throw ApiError(409, QStringLiteral("CODE_EXISTS"), QStringLiteral("The code %1 already exists.").arg(code));
            }
        }
        // These comparisons are between pointers, not text. They hold because the kinds handed in
        // are the constants above; a Kind built with an equal but separate string would skip its
        // reference checks.
        if (kind.collection == templateKind.collection) {
            requireReference(caller, document, "sla_policy", kSlaPolicies, false);
            requireReference(caller, document, "default_routing_policy", kPolicies, false);
        } else if (kind.collection == recurrenceKind.collection) {
            requireReference(caller, document, "template", kTemplates, true);
            if (!localMoment(readString(document, "next_run_at")).isValid())
                throw invalid(QStringLiteral("next_run_at is required."));
        } else if (kind.collection == escalationKind.collection) {
            requireReference(caller, document, "sla_policy", kSlaPolicies, true);
            requireReference(caller, document, "target_queue_uuid", kQueues, false);
        }
    }

    HttpReply create(const SandboxRequest& request, const Caller& caller, const Kind& kind) const {
        Json body = request.jsonObjectBody();
        const QString facility = checkedScope(caller, body);
        requireManage(caller, facility);
        // The actor becomes owner of the tasks the rule makes, so a caller cannot set up work in
        // another user's name. A missing actor fails the comparison too. patch keeps the actor
        // fixed afterwards.
        if (kind.collection == recurrenceKind.collection && readString(body, "actor_user_uuid") != caller.user.id) {
            throw ApiError::forbidden(QStringLiteral("A recurrence rule acts as the one who creates it."));
        }
        checkEntity(caller, kind, body, {});
        const QString now = server_.resources().timestampNow();
        // The row starts with an empty document and gets the finished one below, once uuid and
        // timestamps are in it. The uuid is written over whatever the body sent, so row id and
        // document agree.
        ResourceRow row = rowForCaller(caller, kind.collection, Json::object(), facility);
        row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        body["uuid"] = toStdString(row.id);
        if (!body.contains("is_active")) body["is_active"] = true;
        body["created_at"] = toStdString(now);
        body["updated_at"] = toStdString(now);
        row.document = body;
        server_.resources().insert(row);
        return HttpReply::envelope(body, 201);
    }

    HttpReply patch(const SandboxRequest& request, const Caller& caller, const Kind& kind, const QString& id) const {
        const std::optional<ResourceRow> row = findIn(caller, kind.collection, id);
        if (!row) throw ApiError::notFound(QLatin1String(kind.what) + QStringLiteral(" not found."));
        // The right is checked against the facility where the entity is stored, since the request
        // has no say in that on a patch.
        requireManage(caller, row->facility);
        const Json body = request.jsonObjectBody();
        Json document = row->document;
        for (const auto& [key, value] : body.items()) {
            // Where an entity lives and who it acts as stay as created.
            if (key == "uuid" || key == "tenant_id" || key == "scope_type" || key == "scope_uuid" || key == "actor_user_uuid") {
                // Sending back the stored value is accepted, so a client may return the whole
                // document it read. A different value is refused instead of being dropped
                // silently.
                if (value != document.value(key, Json())) throw elsewhere();
                continue;
            }
            // Merges at the top level: a nested object such as completion_contract is replaced as
            // a whole, and a null is stored as null, not taken as a wish to remove the member.
            document[key] = value;
        }
        if (body.contains("is_active") && !body["is_active"].is_boolean())
            throw invalid(QStringLiteral("is_active must be a boolean."));
        checkEntity(caller, kind, document, row->id);
        document["updated_at"] = toStdString(server_.resources().timestampNow());
        server_.resources().update(*row, document);
        return HttpReply::envelope(document);
    }

    // Each active rule past its next run makes one task from its template
    // and moves on, within its end and its number of occurrences. A rule that
    // cannot make its task is reported with the reason and stops no other.
    HttpReply runDue(const Caller& caller) const {
        requireManage(caller, caller.facility);
        const QDateTime now = QDateTime::currentDateTime();
        int created = 0;
        Json failed = Json::array();
        for (const ResourceRow& row : rows(caller, kRecurrenceRules)) {
            Json rule = row.document;
            if (!readBool(rule, "is_active", true)) continue;
            const QDateTime due = localMoment(readString(rule, "next_run_at"));
            const QDateTime end = localMoment(readString(rule, "end_at"));
            const qint64 made = readInt(rule, "occurrence_count", 0);
            const Json* limit = findMember(rule, "max_occurrences");
            const bool exhausted = limit != nullptr && limit->is_number_integer() && made >= limit->get<qint64>();
            // The end is compared with the planned time, not with the present: a run planned
            // before end_at is still made when the call comes after it. With max_occurrences 3,
            // the rule stops once occurrence_count is 3. A limit that is no integer counts as
            // none.
            if (!due.isValid() || due > now || exhausted || (end.isValid() && due > end)) continue;
            const std::optional<ResourceRow> source = findIn(caller, kTemplates, readString(rule, "template"));
            // A missing or inactive template skips the rule without an entry in the failed list.
            // Its next run is not moved, so it is due again once the template is back in use.
            if (!source || !readBool(source->document, "is_active", true)) continue;
            try {
                // The rule's own facility decides where the task lives; a rule without one falls
                // back to the template's.
                createTask(caller, source->document, row.facility.isEmpty() ? source->facility : row.facility, rule);
            } catch (const ApiError& refusal) {
                failed.push_back(Json{{"rule_uuid", toStdString(row.id)},
                                      {"rule_code", rule.value("rule_code", "")},
                                      {"code", toStdString(refusal.code())},
                                      {"detail", toStdString(refusal.message())}});
                // The rule is left as it was, neither counted nor moved on, so the next call tries
                // the same occurrence again.
                continue;
            }
            rule["occurrence_count"] = made + 1;
            rule["last_run_at"] = toStdString(localText(now));
            // Steps from the planned time, not from now, which keeps the time of day and makes up
            // missed runs one per call. A daily rule due Monday 08:00 and run on Wednesday at
            // 10:00 makes one task and moves to Tuesday 08:00; two more calls bring it to
            // Thursday.
            rule["next_run_at"] = toStdString(localText(nextRun(rule, due)));
            server_.resources().update(row, rule);
            ++created;
        }
        return HttpReply::envelope(Json{{"created_count", created}, {"failed", failed}});
    }

    // Builds the task in memory, settles its assignee and stores it near the end, so an ApiError
    // thrown while routing leaves no half-made task behind and reaches runDue as that rule's
    // failure.
    void createTask(const Caller& caller, const Json& source, const QString& facility, const Json& rule) const {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString now = server_.resources().timestampNow();
        const std::string actor = toStdString(readString(rule, "actor_user_uuid"));
        Json task = ownedTaskDocument(id, caller.tenant, facility, actor, toStdString(now));
        // The number is cut from the new id: one starting with 3fa9c1 gives TSK-R3FA9C1. The R
        // keeps it apart from the seeded numbers such as TSK-1100.
        task["task_number"] = "TSK-R" + toStdString(id.left(6).toUpper());
        task["task_kind"] = source.value("task_kind", "MANUAL");
        task["priority"] = source.value("priority", "NORMAL");
        task["title"] = source.value("title_template", source.value("name", ""));
        task["description"] = source.value("description_template", "");
        task["source_display_code"] = rule.value("rule_code", "");
        task["template_uuid"] = source.value("uuid", "");
        task["sla_policy"] = source.value("sla_policy", Json());
        const Json* contract = findMember(source, "completion_contract");
        if (contract != nullptr && contract->is_object()) task["completion_contract"] = *contract;
        // The template's routing policy, when it has an active one, chooses the assignee instead of the rule's
        // actor; without one, an auto-applying policy that covers the task does.
        std::optional<ResourceRow> policy = findIn(caller, kPolicies, readString(source, "default_routing_policy"));
        // An inactive policy is treated like none, so the task can still be routed by one that
        // applies itself.
        if (!policy || !readBool(policy->document, "is_active", true)) {
            policy = autoApplyingPolicy(server_, caller.tenant, caller.organization, facility, QString());
        }
        if (policy) {
            const PolicyAssignee chosen = pickAssignee(server_, *policy, {caller.organization, facility});
            giveTask(task, chosen, QString());
            task["routing_policy_uuid"] = toStdString(policy->id);
            task["activity"].push_back(
                policyRoutedActivity(policy->document, chosen, caller.user.id, caller.user.displayName, now));
        }
        const Json* offset = findMember(source, "due_offset_minutes");
        // Counted from the moment of the run, not from the planned time: 120 gives two hours from
        // now. It is written in UTC, the form evaluateDue reads back. A template without an
        // integer offset makes a task with no due time, which evaluateDue passes over.
        if (offset != nullptr && offset->is_number_integer()) {
            task["due_at"] =
                toStdString(QDateTime::currentDateTimeUtc().addSecs(60 * offset->get<qint64>()).toString(Qt::ISODateWithMs));
        }
        ResourceRow row = rowForCaller(caller, kTasks, task, facility);
        row.id = id;
        server_.resources().insert(row);
        // Comes after routing and storing, so the notice is built from the task with its final
        // assignee.
        noticeAssigned(server_, task, caller.user.id);
    }

    // Open tasks under an active SLA policy whose warning point has passed
    // are marked once.
    HttpReply evaluateDue(const Caller& caller) const {
        requireManage(caller, caller.facility);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        int evaluated = 0;
        for (const ResourceRow& row : rows(caller, kTasks)) {
            Json task = row.document;
            // The state written below is what this test looks for, so a second run neither counts
            // the task again nor changes its warning time.
            if (!isOpen(task) || readString(task, "sla_state") == QLatin1String("WARNING")) continue;
            const std::optional<ResourceRow> policy = findIn(caller, kSlaPolicies, readString(task, "sla_policy"));
            const QDateTime due = QDateTime::fromString(readString(task, "due_at"), Qt::ISODateWithMs);
            if (!policy || !readBool(policy->document, "is_active", true) || !due.isValid()) continue;
            // With a due time of 09:00Z and a threshold of 30 minutes the task is marked from
            // 08:30Z on, also when it is already overdue. A policy without a threshold warns at
            // the due time itself.
            if (now < due.addSecs(-60 * readInt(policy->document, "warning_threshold_minutes", 0))) continue;
            task["sla_state"] = "WARNING";
            task["sla_warned_at"] = toStdString(now.toString(Qt::ISODateWithMs));
            server_.resources().update(row, task);
            ++evaluated;
        }
        return HttpReply::envelope(Json{{"evaluated_count", evaluated}});
    }

private:
    SandboxServer& server_;
};

}  // namespace admin_api

// The common skeleton of a new task: open, of normal priority, and with its owner as creator,
// assignee and sole candidate. The lists are present though empty, so createTask can append to
// activity directly. It sets no sla_policy or due_at; callers add those, and without them
// evaluateDue leaves the task alone.
Json ownedTaskDocument(const QString& id, const QString& tenant, const QString& facility, const std::string& owner,
                       const std::string& at) {
    return Json{{"uuid", toStdString(id)},
                {"tenant_id", toStdString(tenant)},
                {"task_kind", "MANUAL"},
                {"revision", 1},
                {"status", "OPEN"},
                {"priority", "NORMAL"},
                {"notes", ""},
                {"scope_type", "FACILITY"},
                {"scope_uuid", toStdString(facility)},
                {"source_application", "tasks"},
                {"completion_contract", Json::object()},
                {"completion_data", Json::object()},
                {"participants", Json::array()},
                {"comments", Json::array()},
                {"checklist", Json::array()},
                {"attachments", Json::array()},
                {"activity", Json::array()},
                {"watchers", Json::array()},
                {"reminders", Json::array()},
                {"assignee_type", "USER_ACCOUNT"},
                {"assignee_user_uuid", owner},
                {"candidate_user_uuids", Json::array({owner})},
                {"created_by_user_uuid", owner},
                {"created_at", at},
                {"updated_at", at}};
}

void registerTaskAdminEndpoints(SandboxServer& server) {
    using namespace admin_api;
    seedDemoTaskAdministration(server);
    // The handlers capture this pointer by value, so the object lives as long as the routes that
    // hold it. It keeps a plain reference to the server, which must outlive them too.
    auto s = std::make_shared<TaskAdminStandIn>(server);
    TaskAdminRoutes routes(server.routes());
    using P = const PathParams&;
    using R = const SandboxRequest&;
    using C = const Caller&;
    routes.add("GET", "tasks/", [s](R r, C c, P) { return s->listTasks(r, c); });
    const std::pair<const char*, const Kind*> kinds[] = {{"templates/", &templateKind},
                                                         {"sla-policies/", &slaKind},
                                                         {"recurrence-rules/", &recurrenceKind},
                                                         {"escalation-rules/", &escalationKind}};
    for (const auto& entry : kinds) {
        // A plain copy: lambdas cannot capture structured bindings under every compiler this builds with.
        const Kind* kind = entry.second;
        const QString collection = QLatin1String(entry.first);
        // Pointer identity is enough, as the table above holds the addresses of the namespace
        // constants. Those addresses also stay valid for the lambdas, which outlive the local
        // table.
        const bool wrapped = kind == &slaKind;
        routes.add("GET", collection, [s, kind, wrapped](R r, C c, P) { return s->listEntities(r, c, *kind, wrapped); });
        routes.add("POST", collection, [s, kind](R r, C c, P) { return s->create(r, c, *kind); });
        routes.add("PATCH", collection + "{uuid}/",
                   [s, kind](R r, C c, P p) { return s->patch(r, c, *kind, p.value(QStringLiteral("uuid"))); });
    }
    // A fixed path under the same prefix as the entity routes. It does not compete with the {uuid}
    // route, which is registered for PATCH while this one is a POST.
    routes.add("POST", "recurrence-rules/run-due/", [s](R, C c, P) { return s->runDue(c); });
    routes.add("POST", "sla-policies/evaluate-due/", [s](R, C c, P) { return s->evaluateDue(c); });
}

}  // namespace nuvra::sandbox::tasks
