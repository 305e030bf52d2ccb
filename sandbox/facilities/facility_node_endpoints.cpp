/*
 * Answers the two read requests on a facility's units and registers them along with the write
 * routes. Both reads first resolve facility_id against the facilities visible to the caller, then
 * parse the filters. The registry lets the store filter, sort and cut the page, while the tree
 * picks from the units that FacilityUnits holds and sorts them by depth. Both pass their rows
 * through FacilityUnits::item(), so a unit looks the same in either reply.
 */
#include "sandbox/facilities/facility_node_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/facilities/facility_node_demo_data.h"
#include "sandbox/facilities/facility_node_writes.h"
#include "sandbox/facilities/facility_units.h"
#include "sandbox/identity/platform_context_builder.h"
#include "sandbox/paged_json.h"
#include "sandbox/query_numbers.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"

#include <algorithm>

namespace nuvra::sandbox {

namespace {

// The facility the query names, when the caller belongs to it.
ResourceRow namedFacility(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    // A missing parameter and one made of spaces both become an empty id, which is a 400 and not a
    // 403.
    const QString id = request.queryValue(QStringLiteral("facility_id")).value_or(QString()).trimmed();
    if (id.isEmpty()) throw ApiError::badRequest(QStringLiteral("FACILITY_REQUIRED"), QStringLiteral("facility_id is required."));
    for (const ResourceRow& row : visibleFacilities(server, caller.user.id, caller.organization)) {
        if (row.id == id) return row;
    }
    // A facility that does not exist ends here as well, so the reply does not tell it from one the
    // caller cannot see.
    throw ApiError::forbidden(QStringLiteral("The caller does not belong to this facility."));
}

// Three outcomes: no value means no filter, while true and false select one state. The match is
// exact, so "True" or "1" is a 400 instead of being silently ignored.
std::optional<bool> activityFilter(const SandboxRequest& request) {
    const auto value = request.queryValue(QStringLiteral("is_active"));
    if (!value || value->isEmpty()) return std::nullopt;
    if (*value == QLatin1String("true")) return true;
    if (*value == QLatin1String("false")) return false;
    throw ApiError::badRequest(QStringLiteral("INVALID_FILTER"), QStringLiteral("is_active must be true or false."));
}

HttpReply registry(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const ResourceRow facility = namedFacility(server, request, caller);
    const int page = boundedPageNumber(request, QStringLiteral("page"), 1, 100000);
    const int pageSize = boundedPageNumber(request, QStringLiteral("page_size"), 20, 100);
    ListQuery query;
    query.collection = QLatin1String(facilityNodesCollection);
    query.scope.facility = facility.id;
    if (const auto type = request.queryValue(QStringLiteral("node_type")); type && !type->isEmpty()) {
        query.conditions.push_back({QStringLiteral("$.node_type"), *type});
    }
    // The optional is tested for presence, not for its value, so is_active=false still adds a
    // condition, with 0.
    if (const auto active = activityFilter(request)) query.conditions.push_back({QStringLiteral("$.is_active"), *active ? 1 : 0});
    query.searchPaths = {QStringLiteral("$.code"), QStringLiteral("$.name")};
    query.searchText = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
    query.order = ListQuery::Order{QStringLiteral("$.code"), false};
    query.limit = pageSize;
    // Pages count from 1: page 2 of size 6 skips 6 rows. At the upper bounds the offset is 99999 *
    // 100 = 9999900, which fits an int.
    query.offset = (page - 1) * pageSize;
    const ListResult found = server.resources().list(query);
    // Built from the facility, not from the page, so depth and child count do not depend on which
    // rows the page or the search left in.
    const FacilityUnits units(server, facility);
    Json results = Json::array();
    for (const ResourceRow& row : found.rows) results.push_back(units.item(row));
    return HttpReply::envelope(pagedJson(std::move(results), found.total, page, pageSize));
}

// Returns a flat list; clients rebuild the hierarchy from parent_id.
HttpReply tree(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const ResourceRow facility = namedFacility(server, request, caller);
    const std::optional<bool> active = activityFilter(request);
    const FacilityUnits units(server, facility);
    // Pointers into the rows of `units`, which must therefore outlive this list.
    std::vector<const ResourceRow*> chosen;
    for (const ResourceRow& row : units.rows()) {
        // A unit without is_active counts as active. The filter looks at one unit at a time, so a
        // child can stay while its parent goes: with is_active=true, ARC-REC is listed but OPS-ARC
        // is not.
        if (!active || row.document.value("is_active", true) == *active) chosen.push_back(&row);
    }
    // Shallow units first, then by code, so parents tend to come before children.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](const ResourceRow* a, const ResourceRow* b) { return units.depth(*a) < units.depth(*b); });
    Json nodes = Json::array();
    for (const ResourceRow* row : chosen) nodes.push_back(units.item(*row));
    // `nodes` is copied, not moved, because total_nodes reads its size in the same expression.
    return HttpReply::envelope(Json{{"facility_id", facility.id.toStdString()},
                                    {"facility_name", documentText(facility.document, "name").toStdString()},
                                    {"nodes", nodes},
                                    {"total_nodes", nodes.size()}});
}

}  // namespace

// The demo units are stored before any route is added, so the first request already finds them.
void registerFacilityNodeEndpoints(SandboxServer& server) {
    seedFacilityNodeDemoData(server);
    auto& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();
    routes.addHandler(QStringLiteral("GET"), kFacilityNodeRegistry, scope, serverCall(server, registry));
    routes.addHandler(QStringLiteral("GET"), kFacilityNodeRegistry + QStringLiteral("tree/"), scope, serverCall(server, tree));
    registerFacilityNodeWrites(server);
}

}  // namespace nuvra::sandbox
