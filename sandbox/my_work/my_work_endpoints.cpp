/*
 * Serves a caller's work inbox and saved inbox views over HTTP, out of two collections of stored
 * documents: native tasks and the items of the other providers. A read loads the rows of the
 * caller's tenant, drops those outside the caller's memberships, works out the viewer's relation
 * to each and then filters, sorts and pages in memory. A write finds one row under the same
 * membership rule, checks that the action is on offer to this caller and stores a changed copy of
 * the document. The handler object keeps nothing between requests except its server reference and
 * settings, so lasting state sits in the server's resource store. Registration seeds the demo data
 * first and then binds each route to one shared handler object.
 */
#include "sandbox/my_work/my_work_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/my_work/my_work_rules.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_pools.h"
#include "sandbox/tasks/task_rules.h"

#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>
#include <memory>

namespace nuvra::sandbox::my_work {
namespace {

// A provider has to be in this list for find() to accept it in a path and for list() to give it a
// status row. The order here is also the order of the "providers" array in the reply.
const QStringList kProviders{QStringLiteral("NATIVE_TASKS"), QStringLiteral("APPROVALS"), QStringLiteral("WORKFLOW"),
                             QStringLiteral("LABORATORY")};

// Native entries live in the task collection and follow the task rules; the rest share one item
// collection and name their provider inside the document. Most branches below turn on this test.
bool isNative(const QString& provider) { return provider == QLatin1String(kNativeProvider); }

// One stored item as the inbox sees it: where it lives and what it is.
struct Entry {
    ResourceRow row;
    // For a task this is set from the collection it was read from, not from the document.
    QString provider;
    // Worked out for one viewer, so an Entry must not be reused for another caller.
    Relation relation;
};

// Missing or unparseable text gives an invalid QDateTime, so callers test isValid() before they
// compare.
QDateTime momentOf(const Json& json, const char* key) { return QDateTime::fromString(readString(json, key), Qt::ISODateWithMs); }

// Just the exact text "true" switches a flag on: "1", "TRUE" or an absent parameter all count as
// no.
bool askedFor(const SandboxRequest& request, const char* name) {
    return request.queryValue(QLatin1String(name)) == QStringLiteral("true");
}

// An empty name becomes JSON null rather than an object with a blank display_name, so a client can
// tell "nobody" from a person.
Json displayOf(const QString& name) { return name.isEmpty() ? Json(nullptr) : Json{{"display_name", toStdString(name)}}; }

// One instance serves all the routes. Its request methods are const and take the caller as an
// argument, so no caller's data is left behind for the next request.
class MyWorkStandIn {
public:
    MyWorkStandIn(SandboxServer& server, MyWorkStandInSettings settings) : server_(server), settings_(std::move(settings)) {}

    // Tasks inside the caller's tenant and facilities, and the demo items of
    // the tenant, each with the viewer's relation.
    std::vector<Entry> entries(const Caller& caller) const {
        // Tasks are appended before provider items, and the stable sort in sortEntries() keeps
        // that order for ties.
        std::vector<Entry> result;
        const QStringList pools = tasks::poolsOf(server_, caller.tenant, caller.user.id);
        for (const char* collection : {tasks::kTasks, kItems}) {
            ListQuery query;
            query.collection = QLatin1String(collection);
            query.scope.tenant = caller.tenant;
            // Facets, filters and sorting all run in memory on the full set, so the limit is set
            // high here and paging waits until the end of list().
            query.limit = 100000;
            for (ResourceRow& row : server_.resources().list(query).rows) {
                // The query narrows by tenant alone; this check applies organization and facility.
                if (!memberAt(caller, row)) continue;
                const QString provider =
                    collection == tasks::kTasks ? QLatin1String(kNativeProvider) : readString(row.document, "provider");
                const Relation relation = relationOf(row.document, caller.user.id, pools);
                // The row is moved away here, so provider and relation, which both read
                // row.document, have to be computed first.
                result.push_back({std::move(row), provider, relation});
            }
        }
        return result;
    }

    // A member of the row's own organization: the tenant may hold others.
    bool memberAt(const Caller& caller, const ResourceRow& row) const {
        // One single membership must match both organization and facility. With memberships (org
        // A, facility 1) and (org B, facility 2), a row of org A at facility 2 is refused,
        // although each half matches somewhere.
        for (const Membership& m : server_.users().memberships(caller.user.id)) {
            // A row without an organization belongs to the tenant as a whole, so a membership in
            // that tenant is enough.
            const bool sameOrganization =
                row.organization.isEmpty() ? m.tenantId == caller.tenant : m.organizationId == row.organization;
            // An empty facility on either side acts as a wildcard: an organization-wide membership
            // reaches each facility, and a row without a facility is open to members of all of
            // them.
            if (sameOrganization && (m.facilityId.isEmpty() || row.facility.isEmpty() || m.facilityId == row.facility))
                return true;
        }
        return false;
    }

    // The same list is shown to the client by itemJson() and used by action() as its gate, so a
    // change here alters both what is offered and what is accepted.
    QStringList actionsFor(const Entry& entry, const Caller& caller) const {
        const QStringList pools = tasks::poolsOf(server_, caller.tenant, caller.user.id);
        if (!isNative(entry.provider)) return itemActions(entry.row.document, entry.provider, caller.user.id, pools);
        const bool manager = caller.roleCode == QLatin1String("ORG_ADMIN") || caller.roleCode == QLatin1String("FACILITY_ADMIN");
        QStringList actions;
        // The task rules may offer more than the inbox can carry out, so just these three pass
        // through.
        for (const QString& action : tasks::availableActions(entry.row.document, {caller.user.id, manager, pools})) {
            if (action == QLatin1String("CLAIM") || action == QLatin1String("COMPLETE") || action == QLatin1String("RELEASE"))
                actions << action;
        }
        // WATCH and UNWATCH exclude each other, which keeps a task's watcher from being appended
        // twice. A finished task offers neither.
        if (!isTerminal(readString(entry.row.document, "status"))) {
            actions << (entry.relation.watching ? QStringLiteral("UNWATCH") : QStringLiteral("WATCH"));
        }
        actions << QStringLiteral("VIEW_DETAILS");
        return actions;
    }

    // Brings both kinds of document into one shape. The sorting, facet and summary code reads the
    // keys of this result, such as due_at, type and has_unseen_changes, so renaming one here
    // breaks them as well.
    Json itemJson(const Entry& entry, const Caller& caller) const {
        const Json& d = entry.row.document;
        const bool native = isNative(entry.provider);
        const QString viewer = caller.user.id;
        Json oversight = Json::array();
        if (entry.relation.assignedByMe) oversight.push_back("ASSIGNED_BY_ME");
        if (entry.relation.watching) oversight.push_back("WATCHING");
        Json actions = Json::array();
        for (const QString& action : actionsFor(entry, caller)) actions.push_back(toStdString(action));
        Json metadata{{"task_number", d.value("task_number", "")}, {"revision", readInt(d, "revision", 1)}};
        if (native) {
            metadata["advanced_assignment_enabled"] = readBool(d, "advanced_assignment_enabled", false);
            metadata["completion_contract"] = readObject(d, "completion_contract");
            // participant_uuid is present just when the viewer takes part in the task; if several
            // participants match, the last one wins.
            for (const Json& p : readArray(d, "participants")) {
                if (readString(p, "assignee_uuid") == viewer) metadata["participant_uuid"] = p.value("uuid", "");
            }
        }
        // The last array element is taken as the latest activity, so entries must be appended in
        // time order. With no activity an empty object stands in, and the activity fields come out
        // as null.
        const Json activity = readArray(d, "activity");
        const Json last = activity.empty() ? Json::object() : activity.back();
        const QString assignee =
            native ? readString(readObject(d, "active_assignment"), "assignee_display_name") : readString(d, "assignee_display");
        // Absent fields get a default so that the reply has the same keys for each provider. A
        // task takes its summary from "description" and has a fixed type and domain code, where an
        // item supplies its own.
        return {
            {"id", toStdString(entry.row.id)},
            {"provider", toStdString(entry.provider)},
            {"type", native ? "TASK" : d.value("type", "ITEM")},
            {"title", d.value("title", "")},
            {"summary", native ? d.value("description", "") : d.value("summary", "")},
            {"priority", d.value("priority", "NORMAL")},
            {"status", d.value("status", "OPEN")},
            {"due_at", d.contains("due_at") ? d["due_at"] : Json(nullptr)},
            {"created_at", toStdString(entry.row.createdAt)},
            {"start_at", nullptr},
            {"domain_code", native ? "assignments" : d.value("domain_code", "")},
            {"source_ref",
             {{"display_code", d.value("source_display_code", "")},
              {"resource_key", d.value("source_resource", "")},
              {"resource_uuid", d.value("source_uuid", "")},
              {"application_code", d.value("source_application", "")},
              {"route_key", d.value("route_key", "")}}},
            {"available_actions", actions},
            {"assigned_to", displayOf(assignee)},
            {"assigned_by", displayOf(readString(d, "created_by_display"))},
            {"metadata", metadata},
            {"last_activity_at", native ? last.value("occurred_at", Json(nullptr)) : d.value("last_activity_at", Json(nullptr))},
            {"last_activity_kind",
             native ? (last.empty() ? Json(nullptr) : Json("STATUS")) : d.value("last_activity_kind", Json(nullptr))},
            {"progress", d.contains("progress") ? d["progress"] : Json(nullptr)},
            {"context", readArray(d, "context")},
            {"oversight", oversight},
            {"has_unseen_changes", readStringList(d, "unseen_user_uuids").contains(viewer)}};
    }

    // Does nothing unless the setting is on; then a missing or empty header ends the request with
    // 403 before any rows are read.
    void requireApplication(const SandboxRequest& request) const {
        if (settings_.requireApplicationContext && request.headerText("x-application-code").isEmpty()) {
            throw ApiError(403, QStringLiteral("APPLICATION_CONTEXT_REQUIRED"),
                           QStringLiteral("Choose an application before opening My Work."));
        }
    }

    // Decides whether an already visible entry fits the query. The conditions are joined by AND,
    // and a parameter that is absent or empty in scope of provider and search does not restrict.
    bool passes(const Entry& entry, const SandboxRequest& request, const QDateTime& now) const {
        const Json& d = entry.row.document;
        const QString status = readString(d, "status");
        // Voided items have their own switch: include_completed does not bring them back.
        if (status == QLatin1String("VOIDED") && !askedFor(request, "include_voided")) return false;
        // Voided is left out of this test, so that a voided item let in by include_voided is not
        // then dropped for lack of include_completed.
        if (status != QLatin1String("VOIDED") && isTerminal(status) && !askedFor(request, "include_completed")) return false;
        if (!entry.relation.inScope(request.queryValue(QStringLiteral("scope")).value_or(QStringLiteral("ALL")))) return false;
        const QString provider = request.queryValue(QStringLiteral("provider")).value_or(QString());
        if (!provider.isEmpty() && provider != entry.provider) return false;
        const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
        if (!search.isEmpty()) {
            // The fields are joined with spaces, so a search text may also match across the end of
            // one field and the start of the next.
            const QString haystack = readString(d, "title") + ' ' + readString(d, "summary") + ' ' +
                                     readString(d, "description") + ' ' + readString(d, "task_number");
            if (!haystack.contains(search, Qt::CaseInsensitive)) return false;
        }
        const QDateTime due = momentOf(d, "due_at");
        // An item due exactly now is not yet overdue. Undated items fall out here, so
        // include_unscheduled has no effect together with overdue_only.
        if (askedFor(request, "overdue_only") && (!due.isValid() || due >= now || isTerminal(status))) return false;
        const auto from = request.queryValue(QStringLiteral("due_from"));
        const auto to = request.queryValue(QStringLiteral("due_to"));
        if (from || to) {
            // Undated items are held back just when a date window is given; without due_from and
            // due_to they pass.
            if (!due.isValid()) return askedFor(request, "include_unscheduled");
            // Both bounds are inclusive: an item due exactly at due_from or due_to stays in.
            if (from && due < QDateTime::fromString(*from, Qt::ISODateWithMs)) return false;
            if (to && due > QDateTime::fromString(*to, Qt::ISODateWithMs)) return false;
        }
        return true;
    }

    static void sortEntries(std::vector<Json>& items, const QString& sort) {
        // Due dates are compared as text, which follows time as long as the stamps share one
        // format and offset. "~" sorts after the digits, so undated items come last.
        const auto dueKey = [](const Json& item) {
            const QString due = readString(item, "due_at");
            return due.isEmpty() ? QStringLiteral("~") : due;
        };
        // The sort is stable, so equal keys keep the order in which entries() produced them.
        std::stable_sort(items.begin(), items.end(), [&](const Json& a, const Json& b) {
            if (sort == QLatin1String("activity")) return readString(a, "last_activity_at") > readString(b, "last_activity_at");
            if (sort == QLatin1String("due")) return dueKey(a) < dueKey(b);
            if (sort == QLatin1String("priority"))
                return priorityRank(readString(a, "priority")) > priorityRank(readString(b, "priority"));
            if (sort == QLatin1String("created")) return readString(a, "created_at") > readString(b, "created_at");
            // Used for an absent or unknown sort name: unseen changes first, then the earliest due
            // date within each group.
            const bool unseenA = readBool(a, "has_unseen_changes", false);
            const bool unseenB = readBool(b, "has_unseen_changes", false);
            if (unseenA != unseenB) return unseenA;
            return dueKey(a) < dueKey(b);
        });
    }

    HttpReply list(const SandboxRequest& request, const Caller& caller) const {
        requireApplication(request);
        // Text that is not a number converts to 0 and is raised to 1, so "abc", "0" and "-4" all
        // give the first page.
        const int page = std::max(1, request.queryValue(QStringLiteral("page")).value_or(QStringLiteral("1")).toInt());
        // The cap is itself held to 1 to 200, which also keeps the outer clamp's upper bound from
        // falling below its lower one. With a cap of 100, page_size=500 gives 100 and page_size=0
        // gives 1; with a cap of 1000 the request for 500 gives 200.
        const int pageSize = std::clamp(request.queryValue(QStringLiteral("page_size")).value_or(QStringLiteral("50")).toInt(), 1,
                                        std::clamp(settings_.pageSizeCap, 1, 200));
        // Read once, so that facets, filter and summary judge "overdue" against the same instant.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QHash<QString, int> kept;
        std::vector<Json> items;
        Json facets{{"total", 0},
                    {"overdue", 0},
                    {"mine", 0},
                    {"shared", 0},
                    {"assigned_by_me", 0},
                    {"watching", 0},
                    {"unseen", 0},
                    {"by_provider", Json::object()},
                    {"by_type", Json::object()}};
        for (const Entry& entry : entries(caller)) {
            // Skipped before the truncation count below, so entries the viewer cannot see do not
            // use up a provider's quota.
            if (!entry.relation.visible()) continue;
            const QString status = settings_.providerStatus.value(entry.provider);
            // A provider in ERROR vanishes from items and facets alike; its row in "providers"
            // still reports it, with a count of 0.
            if (status == QLatin1String("ERROR")) continue;
            // The counter rises just for truncated providers. The first three visible entries
            // stay, and the fourth makes 4 > 3 and is dropped.
            if (status == QLatin1String("TRUNCATED") && ++kept[entry.provider] > 3) continue;
            Json item = itemJson(entry, caller);
            // Counted before the filter, so facets describe the whole open inbox while the summary
            // describes the filtered result. It must also come before the move of item on the next
            // line.
            countFacets(facets, entry, item, now);
            if (passes(entry, request, now)) items.push_back(std::move(item));
        }
        sortEntries(items, request.queryValue(QStringLiteral("sort")).value_or(QString()));
        Json summary{{"total", items.size()}, {"overdue", 0}, {"by_type", Json::object()}, {"by_provider", Json::object()}};
        Json providers = Json::array();
        // Starts each known provider at zero, so it appears in the summary even when nothing
        // matched.
        for (const QString& provider : kProviders) summary["by_provider"][toStdString(provider)] = 0;
        for (const Json& item : items) {
            if (isOverdue(item, now)) summary["overdue"] = summary["overdue"].get<int>() + 1;
            summary["by_type"][item.value("type", "")] = summary["by_type"].value(item.value("type", ""), 0) + 1;
            summary["by_provider"][item.value("provider", "")] = summary["by_provider"].value(item.value("provider", ""), 0) + 1;
        }
        // item_count comes from the summary, so it counts filtered items over all pages, not just
        // the current one.
        for (const QString& provider : kProviders) {
            const QString status = settings_.providerStatus.value(provider, QStringLiteral("OK"));
            providers.push_back({{"provider", toStdString(provider)},
                                 {"status", toStdString(status)},
                                 {"message", status == QLatin1String("OK") ? "" : "The provider answered in part or not at all."},
                                 {"item_count", summary["by_provider"].value(toStdString(provider), 0)},
                                 {"error_code", status == QLatin1String("ERROR") ? "PROVIDER_UNAVAILABLE" : ""}});
        }
        // page is at least 1, so the subtraction cannot wrap. Page 3 with 50 per page starts at
        // index 100; with 120 items it holds 20 and has_next is false, as 150 < 120 fails. A page
        // past the end is empty, not an error.
        const std::size_t start = std::size_t(page - 1) * std::size_t(pageSize);
        Json pageItems = Json::array();
        for (std::size_t i = start; i < items.size() && i < start + std::size_t(pageSize); ++i) pageItems.push_back(items[i]);
        return HttpReply::envelope({{"items", pageItems},
                                    {"providers", providers},
                                    {"summary", summary},
                                    {"facets", facets},
                                    {"pagination",
                                     {{"page", page},
                                      {"page_size", pageSize},
                                      {"total", items.size()},
                                      {"has_next", start + std::size_t(pageSize) < items.size()},
                                      {"has_previous", page > 1}}}});
    }

    // Takes the JSON built by itemJson(), not the stored row. Undated and finished items are never
    // overdue.
    static bool isOverdue(const Json& item, const QDateTime& now) {
        const QDateTime due = momentOf(item, "due_at");
        return due.isValid() && due < now && !isTerminal(readString(item, "status"));
    }

    // The key must already hold a number, since reading an int from a missing key throws. That is
    // why list() sets up each plain counter with 0.
    static void bump(Json& counter, const char* key) { counter[key] = counter[key].get<int>() + 1; }

    // Finished items count nowhere. The relation counters are independent of each other, so one
    // item that is both personal and watched raises "mine" and "watching", and they need not add
    // up to "total".
    static void countFacets(Json& facets, const Entry& entry, const Json& item, const QDateTime& now) {
        if (isTerminal(readString(item, "status"))) return;
        if (entry.relation.inScope(QStringLiteral("ALL"))) {
            bump(facets, "total");
            if (isOverdue(item, now)) bump(facets, "overdue");
            facets["by_provider"][toStdString(entry.provider)] = facets["by_provider"].value(toStdString(entry.provider), 0) + 1;
            facets["by_type"][item.value("type", "")] = facets["by_type"].value(item.value("type", ""), 0) + 1;
        }
        if (entry.relation.personal) bump(facets, "mine");
        if (entry.relation.shared) bump(facets, "shared");
        if (entry.relation.assignedByMe) bump(facets, "assigned_by_me");
        if (entry.relation.watching) bump(facets, "watching");
        if (readBool(item, "has_unseen_changes", false)) bump(facets, "unseen");
    }

    // A failing query counts as zero unread, so the fingerprint still works without the
    // notifications table.
    qint64 unreadCount(const Caller& caller) const {
        try {
            QSqlQuery query = server_.database().run(
                "SELECT COUNT(*) FROM notifications WHERE user_id = ? AND tenant = ? AND is_read = 0 AND dismissed = 0",
                {caller.user.id, caller.tenant});
            return query.next() ? query.value(0).toLongLong() : 0;
        } catch (const std::exception&) {
            return 0;  // the notification family is not registered
        }
    }

    // Lets a client poll cheaply: it gets a digest of the visible work plus the unread count, and
    // fetches the list again when that digest changes. Query filters play no part in it.
    HttpReply fingerprint(const SandboxRequest& request, const Caller& caller) const {
        requireApplication(request);
        std::vector<Entry> visible = entries(caller);
        // The digest depends on order, so rows are sorted by id; otherwise the same data in
        // another order would look like a change.
        std::sort(visible.begin(), visible.end(), [](const Entry& a, const Entry& b) { return a.row.id < b.row.id; });
        QByteArray text;
        for (const Entry& entry : visible) {
            if (!entry.relation.visible()) continue;
            // Just id, status and revision enter the digest. A writer that changes some other
            // field has to raise the revision, as action() does, or pollers will not notice. The
            // row's own revision stands in when the document has none.
            text += (entry.row.id + ':' + readString(entry.row.document, "status") + ':' +
                     QString::number(readInt(entry.row.document, "revision", entry.row.revision)) + ';')
                        .toUtf8();
        }
        const qint64 unread = unreadCount(caller);
        text += QByteArray::number(unread);
        const QString etag = shortDigest(text);
        // Compared as plain text, so the client must send back the etag exactly as it came in the
        // body, without added quotes.
        if (request.headerText("if-none-match") == etag) return HttpReply::empty(304);
        return HttpReply::envelope({{"etag", toStdString(etag)}, {"unread_notifications_count", unread}});
    }

    // Membership is checked here but the viewer's relation is not; callers must still test
    // relation.visible() before they reveal or change anything.
    Entry find(const Caller& caller, const QString& provider, const QString& id) const {
        if (!kProviders.contains(provider)) throw ApiError::notFound(QStringLiteral("Unknown provider."));
        const QString collection = QLatin1String(isNative(provider) ? tasks::kTasks : kItems);
        const auto row = server_.resources().find(collection, id, {caller.tenant, std::nullopt, std::nullopt, std::nullopt});
        // A missing row, a row outside the caller's memberships and a row of another provider give
        // the same 404, so the reply does not tell which it was. The provider test is needed
        // because the non-native items share one collection. The null test must stay first, as the
        // others dereference row.
        if (!row || !memberAt(caller, *row) || (!isNative(provider) && readString(row->document, "provider") != provider)) {
            throw ApiError::notFound(QStringLiteral("Work item not found."));
        }
        return {*row, provider,
                relationOf(row->document, caller.user.id, tasks::poolsOf(server_, caller.tenant, caller.user.id))};
    }

    // An entry the caller may not see still gets a normal reply, with allowed set to false and the
    // target fields blank. For a visible one, this GET also writes, by clearing the caller's
    // unseen mark.
    HttpReply openTarget(const Caller& caller, const QString& provider, const QString& id) const {
        const Entry entry = find(caller, provider, id);
        const Json& d = entry.row.document;
        const bool allowed = entry.relation.visible();
        if (allowed) markSeen(entry, caller);
        const auto shown = [allowed, &d](const char* key) { return allowed ? d.value(key, "") : std::string(); };
        return HttpReply::envelope({{"allowed", allowed},
                                    {"resource_key", shown("source_resource")},
                                    {"resource_uuid", shown("source_uuid")},
                                    {"application_code", shown("source_application")},
                                    {"route_key", shown("route_key")},
                                    {"scope_type", shown("scope_type")},
                                    {"scope_uuid", shown("scope_uuid")},
                                    {"display_code", shown("source_display_code")},
                                    {"title", shown("title")}});
    }

    void markSeen(const Entry& entry, const Caller& caller) const {
        QStringList unseen = readStringList(entry.row.document, "unseen_user_uuids");
        // removeAll() returns how many it removed; with none there is nothing to store, so opening
        // an item again does not write.
        if (!unseen.removeAll(caller.user.id)) return;
        Json document = entry.row.document;
        document["unseen_user_uuids"] = Json::array();
        for (const QString& user : unseen) document["unseen_user_uuids"].push_back(toStdString(user));
        // The document's "revision" is left as it was, so for a document that has one, its part of
        // the fingerprint does not move.
        server_.resources().update(entry.row, document);
    }

    HttpReply action(const SandboxRequest& request, const Caller& caller, const QString& provider, const QString& id,
                     const QString& action) const {
        const Json body = request.jsonObjectBody();
        const Entry entry = find(caller, provider, id);
        // The list is worked out afresh from the stored row, so a client acting on an old page
        // gets 409 once the action is gone. OPEN_SOURCE and VIEW_DETAILS are refused here even
        // when they are listed.
        if (!entry.relation.visible() || !actionsFor(entry, caller).contains(action) || action == QLatin1String("OPEN_SOURCE") ||
            action == QLatin1String("VIEW_DETAILS")) {
            throw ApiError(409, QStringLiteral("ACTION_NOT_ALLOWED"), QStringLiteral("This action is not available now."));
        }
        // A working copy: the checks below can throw and leave the stored document untouched, as
        // the single write comes at the end.
        Json d = entry.row.document;
        // A task completes here by the same contract as on its own page.
        if (isNative(provider) && action == QLatin1String("COMPLETE")) {
            const Json data = readObject(body, "completion_data");
            // Field types are checked before the contract, so wrongly typed data is reported by
            // field name and not as a contract violation.
            if (const QString field = tasks::mistypedCompletionField(d, data); !field.isEmpty()) {
                throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                           QStringLiteral("completion_data.%1 is not of its field's type.").arg(field));
            }
            // A non-empty result is itself the error code sent to the client.
            const QString violation = tasks::contractViolation(d, data);
            if (!violation.isEmpty())
                throw ApiError::badRequest(violation, QStringLiteral("The completion contract is not met."));
            d["completion_data"] = data;
            d["completed_at"] = toStdString(server_.resources().timestampNow());
        }
        const QString viewer = caller.user.id;
        QStringList watchers = readStringList(d, "watcher_user_uuids");
        if (action == QLatin1String("WATCH")) watchers.append(viewer);
        if (action == QLatin1String("UNWATCH")) watchers.removeAll(viewer);
        // Rebuilt for each action, so the document has a watcher array afterwards even if it had
        // none before.
        d["watcher_user_uuids"] = Json::array();
        for (const QString& user : watchers) d["watcher_user_uuids"].push_back(toStdString(user));
        if (action == QLatin1String("CLAIM")) d["claimed_by_user_uuid"] = toStdString(viewer);
        if (action == QLatin1String("RELEASE")) d.erase("claimed_by_user_uuid");
        // An empty result means the action does not move the status, so the stored one stays.
        if (const QString status = statusAfter(action, provider); !status.isEmpty()) d["status"] = toStdString(status);
        const QString now = server_.resources().timestampNow();
        // A document without a revision counts as 1 and becomes 2. The new number goes back to the
        // client and changes the item's part of the fingerprint.
        d["revision"] = readInt(d, "revision", 1) + 1;
        d["updated_at"] = toStdString(now);
        d["last_activity_at"] = toStdString(now);
        d["last_activity_kind"] = "STATUS";
        server_.resources().update(entry.row, d);
        return HttpReply::envelope({{"provider", toStdString(provider)},
                                    {"item_id", toStdString(id)},
                                    {"action", toStdString(action)},
                                    {"status", d.value("status", "")},
                                    {"metadata", {{"revision", d["revision"]}}}});
    }

    // Saved views: per caller (the row's parent), tenant and workspace.
    ResourceScope viewScope(const Caller& caller) const { return {caller.tenant, std::nullopt, std::nullopt, caller.user.id}; }

    std::vector<ResourceRow> viewsOf(const Caller& caller, const QString& workspace) const {
        ListQuery query;
        query.collection = QLatin1String(kSavedViews);
        query.scope = viewScope(caller);
        query.conditions.push_back({QStringLiteral("$.workspace_key"), workspace});
        query.order = ListQuery::Order{QStringLiteral("$.created_at"), false};
        query.limit = 1000;
        return server_.resources().list(query).rows;
    }

    // The id lives on the row and is added just for the reply; setDefault() works on row.document,
    // so "uuid" is not written back.
    static Json viewJson(const ResourceRow& row) {
        Json view = row.document;
        view["uuid"] = toStdString(row.id);
        return view;
    }

    HttpReply views(const SandboxRequest& request, const Caller& caller) const {
        Json list = Json::array();
        for (const ResourceRow& row : viewsOf(caller, request.queryValue(QStringLiteral("workspace_key")).value_or(QString())))
            list.push_back(viewJson(row));
        return HttpReply::envelope(list);
    }

    // Keeps one default per caller and workspace by switching off the flag on all listed views but
    // "except". Rows whose flag is already off are not written.
    void clearDefaults(const Caller& caller, const QString& workspace, const QString& except) const {
        for (const ResourceRow& row : viewsOf(caller, workspace)) {
            if (row.id == except || !readBool(row.document, "is_default", false)) continue;
            Json document = row.document;
            document["is_default"] = false;
            server_.resources().update(row, document);
        }
    }

    HttpReply createView(const SandboxRequest& request, const Caller& caller) const {
        const Json body = request.jsonObjectBody();
        const QString name = readString(body, "name").trimmed();
        // The length is taken after trimming and in UTF-16 units: 80 passes, 81 does not, and a
        // name of blanks counts as empty.
        if (name.isEmpty() || name.size() > 80) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("A name of 1 to 80 characters is required."));
        }
        const QString mode = readString(body, "view_mode");
        // The empty string is in the list because view_mode is optional.
        if (!QStringList{"", "table", "cards", "kanban", "calendar"}.contains(mode)) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("Unknown view mode."));
        }
        const QString workspace = readString(body, "workspace_key");
        if (workspace.isEmpty())
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("workspace_key is required."));
        const Json* filters = findMember(body, "filters");
        // Absent or null filters are accepted; an array, string or number is refused.
        if (filters != nullptr && !filters->is_object() && !filters->is_null()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("filters must be an object."));
        }
        const bool isDefault = readBool(body, "is_default", false);
        ResourceRow row;
        row.collection = QLatin1String(kSavedViews);
        row.tenant = caller.tenant;
        row.parent = caller.user.id;
        row.document = {{"workspace_key", toStdString(workspace)},
                        {"name", toStdString(name)},
                        {"view_mode", toStdString(mode)},
                        {"filters", readObject(body, "filters")},
                        {"is_default", isDefault},
                        {"created_at", toStdString(server_.resources().timestampNow())}};
        const ResourceRow created = server_.resources().insert(row);
        // Runs after the insert because it needs the new id to spare that row. If A was the
        // default and B is created as default, B is stored first and A is then switched off.
        if (isDefault) clearDefaults(caller, workspace, created.id);
        return HttpReply::envelope(viewJson(created), 201);
    }

    ResourceRow view(const Caller& caller, const QString& id) const {
        const auto row = server_.resources().find(QLatin1String(kSavedViews), id, viewScope(caller));
        if (!row) throw ApiError::notFound(QStringLiteral("Saved view not found."));
        return *row;
    }

    HttpReply deleteView(const Caller& caller, const QString& id) const {
        // Called for its 404 alone, so an unknown id or another user's view stops here. Deleting
        // the default view does not promote another one.
        view(caller, id);
        server_.resources().remove(QLatin1String(kSavedViews), id, viewScope(caller));
        return HttpReply::empty(204);
    }

    HttpReply setDefault(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        // Without the field the call means "make this the default". An explicit false clears this
        // view and leaves the workspace's other views alone.
        const bool isDefault = readBool(request.jsonObjectBody(), "is_default", true);
        const ResourceRow row = view(caller, id);
        Json document = row.document;
        document["is_default"] = isDefault;
        const ResourceRow updated = server_.resources().update(row, document);
        if (isDefault) clearDefaults(caller, readString(document, "workspace_key"), id);
        return HttpReply::envelope(viewJson(updated));
    }

private:
    // Held by reference, so the server must outlive this object.
    SandboxServer& server_;
    MyWorkStandInSettings settings_;
};

}  // namespace

// Builds the settings from environment variables; an absent or unusable value leaves the default
// in place.
MyWorkStandInSettings MyWorkStandInSettings::fromEnvironment() {
    MyWorkStandInSettings settings;
    // Expects pairs such as "WORKFLOW=ERROR,APPROVALS=TRUNCATED". A piece without exactly one "="
    // is skipped, and a provider named twice keeps its last status.
    for (const QString& pair : qEnvironmentVariable("NUVRA_SANDBOX_MY_WORK_PROVIDER_STATUS").split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split('=');
        if (parts.size() == 2) settings.providerStatus.insert(parts[0].trimmed(), parts[1].trimmed());
    }
    settings.requireApplicationContext = qEnvironmentVariable("NUVRA_SANDBOX_MY_WORK_REQUIRE_APP") == QLatin1String("1");
    bool capped = false;
    // capped stays false when the variable is unset or not an integer, and zero or negative caps
    // are ignored. The upper limit of 200 is applied later, in list().
    const int cap = qEnvironmentVariableIntValue("NUVRA_SANDBOX_MY_WORK_PAGE_SIZE_CAP", &capped);
    if (capped && cap > 0) settings.pageSizeCap = cap;
    return settings;
}

void registerMyWorkEndpoints(SandboxServer& server, MyWorkStandInSettings settings) {
    tasks::seedDemoTasks(server);
    seedDemoMyWork(server);
    // Each handler below captures this pointer by value, so the object lives as long as any route
    // that uses it.
    auto s = std::make_shared<MyWorkStandIn>(server, std::move(settings));
    auto& routes = server.routes();
    const ScopeRule scope{true, ScopeRule::Need::Required, ScopeRule::Need::Optional, ScopeRule::Need::Optional, {}};
    using P = const PathParams&;
    using R = const SandboxRequest&;
    using C = const Caller&;
    const QString base = QStringLiteral("/api/v1/my-work/");
    const QString item = base + QStringLiteral("{provider}/{item}/");
    // The names looked up here must match the placeholders in the item path above.
    const auto provider = [](P p) { return p.value(QStringLiteral("provider")); };
    const auto id = [](P p) { return p.value(QStringLiteral("item")); };
    routes.addHandler("GET", base, scope, [s](R r, C c, P) { return s->list(r, c); });
    routes.addHandler("GET", base + "fingerprint/", scope, [s](R r, C c, P) { return s->fingerprint(r, c); });
    routes.addHandler("GET", item + "open-target/", scope,
                      [s, provider, id](R, C c, P p) { return s->openTarget(c, provider(p), id(p)); });
    routes.addHandler("POST", item + "actions/{action}/", scope, [s, provider, id](R r, C c, P p) {
        return s->action(r, c, provider(p), id(p), p.value(QStringLiteral("action")));
    });
    const QString views = QStringLiteral("/api/v1/assignments/saved-views/");
    routes.addHandler("GET", views, scope, [s](R r, C c, P) { return s->views(r, c); });
    routes.addHandler("POST", views, scope, [s](R r, C c, P) { return s->createView(r, c); });
    routes.addHandler("DELETE", views + "{view}/", scope,
                      [s](R, C c, P p) { return s->deleteView(c, p.value(QStringLiteral("view"))); });
    routes.addHandler("POST", views + "{view}/set-default/", scope,
                      [s](R r, C c, P p) { return s->setDefault(r, c, p.value(QStringLiteral("view"))); });
}

}  // namespace nuvra::sandbox::my_work
