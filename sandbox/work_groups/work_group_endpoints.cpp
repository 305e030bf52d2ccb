/*
 * Serves the work groups of the sandbox: listing, creating, moving between states and deleting
 * groups, and the memberships and positions within them. Groups and memberships are rows whose
 * fields sit in a JSON document; a membership points to its group through the row's parent, and
 * positions are an array inside the membership. A request passes its route's scope rule, then the
 * handler checks what the caller may see or manage, then the state of the row, and writes last.
 * Refusals are thrown as ApiError, so a handler returns only on success.
 */
#include "sandbox/work_groups/work_group_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/identity/platform_context_builder.h"
#include "sandbox/paged_json.h"
#include "sandbox/query_numbers.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/work_groups/work_group_demo_data.h"
#include "sandbox/work_groups/work_group_member_fields.h"

#include <QSet>
#include <QUuid>

#include <algorithm>

namespace nuvra::sandbox {

namespace {

const QString kGroups = QStringLiteral("/api/v1/work-groups/");
// The list shape is kept in the database's meta values, where listGroups reads it at each call.
const QString kShapeMeta = QStringLiteral("work_groups_list_shape");
// The limit for queries whose rows are all wanted at once, without paging.
constexpr int kMaxRows = 10000;

ApiError conflict(const QString& code, const QString& message) { return ApiError(409, code, message); }

// Trimmed, so that a value of nothing but blanks counts as missing in the checks below.
QString bodyText(const Json& body, const char* key) { return readText(body, key).trimmed(); }

// Query ids are checked like the headers: the caller's own scope only.
void checkQueryTenant(const SandboxRequest& request, const Caller& caller) {
    const QString tenant = request.queryValue(QStringLiteral("tenant_id")).value_or(QString()).trimmed();
    // Both the tenant's and the organization's id are accepted; a missing or blank value passes.
    if (!tenant.isEmpty() && tenant != caller.tenant && tenant != caller.organization) {
        throw ApiError::forbidden(QStringLiteral("The tenant is not the caller's."));
    }
}

QSet<QString> visibleFacilityIds(SandboxServer& server, const Caller& caller) {
    QSet<QString> ids;
    for (const ResourceRow& row : visibleFacilities(server, caller.user.id, caller.organization)) ids.insert(row.id);
    return ids;
}

// The organization's administrator, or whoever holds the right to manage the facility there.
void requireManager(SandboxServer& server, const Caller& caller, const QString& facilityId) {
    // The right is asked for one facility, so managing one does not open the groups of another.
    if (!security::holdsAtFacility(server, caller.user.id, caller.organization, facilityId, QStringLiteral("facility.manage"))) {
        throw ApiError::forbidden(QStringLiteral("Only the facility's administrators manage its work groups."));
    }
}

qint64 activeMembers(SandboxServer& server, const ResourceRow& group) {
    ListQuery query;
    query.collection = QLatin1String(workGroupMembershipsCollection);
    query.scope.organization = group.organization;
    query.scope.parent = group.id;
    query.conditions.push_back({QStringLiteral("$.membership_status"), QStringLiteral("ACTIVE")});
    // Only the total is used, so fetching a single row is enough.
    query.limit = 1;
    return server.resources().list(query).total;
}

Json groupJson(SandboxServer& server, const ResourceRow& row) {
    Json out{{"uuid", toStdString(row.id)}, {"tenant_id", toStdString(row.tenant)}, {"facility_id", toStdString(row.facility)}};
    // The document's fields are laid flat beside the ids. The count and the times are set after
    // them, so a stored field of the same name cannot replace them.
    for (const auto& [key, value] : row.document.items()) out[key] = value;
    out["active_members_count"] = activeMembers(server, row);
    out["created_at"] = toStdString(row.createdAt);
    out["updated_at"] = toStdString(row.updatedAt);
    return out;
}

Json membershipJson(const ResourceRow& row) {
    // The group's id is not in the document; it comes from the row's parent.
    Json out{{"uuid", toStdString(row.id)}, {"work_group_uuid", toStdString(row.parent)}};
    for (const auto& [key, value] : row.document.items()) out[key] = value;
    return out;
}

std::vector<ResourceRow> groupsOf(SandboxServer& server, const QString& organization, const QString& facility) {
    ListQuery query;
    query.collection = QLatin1String(workGroupsCollection);
    query.scope.organization = organization;
    // With no facility this returns groups of the whole organization, including facilities the
    // caller may not see, so the caller of this function has to filter.
    if (!facility.isEmpty()) query.scope.facility = facility;
    query.order = ListQuery::Order{QStringLiteral("$.code"), false};
    query.limit = kMaxRows;
    return server.resources().list(query).rows;
}

bool matches(const ResourceRow& row, const SandboxRequest& request) {
    // Ignores case and lets everything through when the parameter is missing or blank:
    // status=active finds "ACTIVE".
    const auto equalsFilter = [&](const char* param, const char* field) {
        const QString wanted = request.queryValue(QLatin1String(param)).value_or(QString()).trimmed();
        return wanted.isEmpty() || readText(row.document, field).compare(wanted, Qt::CaseInsensitive) == 0;
    };
    if (!equalsFilter("status", "status") || !equalsFilter("scope_type", "scope_type") || !equalsFilter("scope_id", "scope_id")) {
        return false;
    }
    const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
    // All filters must hold together, while the search needs just a part of the name or the code:
    // "night" finds "Night Shift" as well as "WG-NIGHT".
    return search.isEmpty() || readText(row.document, "name").contains(search, Qt::CaseInsensitive) ||
           readText(row.document, "code").contains(search, Qt::CaseInsensitive);
}

HttpReply listGroups(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    checkQueryTenant(request, caller);
    const QSet<QString> visible = visibleFacilityIds(server, caller);
    QString facility = request.queryValue(QStringLiteral("facility_id")).value_or(QString()).trimmed();
    // When both the query and the request's scope name a facility they must agree; otherwise the
    // one given is used.
    if (!facility.isEmpty() && !caller.facility.isEmpty() && facility != caller.facility) {
        throw ApiError::forbidden(QStringLiteral("The facility does not match the request's facility."));
    }
    if (facility.isEmpty()) facility = caller.facility;
    // If neither names a facility, the check is skipped and the list spans all the facilities the
    // caller sees.
    if (!facility.isEmpty() && !visible.contains(facility)) {
        throw ApiError::forbidden(QStringLiteral("The caller does not belong to this facility."));
    }
    std::vector<ResourceRow> rows;
    for (ResourceRow& row : groupsOf(server, caller.organization, facility)) {
        // This test is what keeps out foreign facilities when the query ran over the whole
        // organization.
        if (visible.contains(row.facility) && matches(row, request)) rows.push_back(std::move(row));
    }
    // The bare shape has no paging: every matching group is in the array, and page and page_size
    // are not read.
    if (server.database().meta(kShapeMeta) == QLatin1String("bare")) {
        Json items = Json::array();
        for (const ResourceRow& row : rows) items.push_back(groupJson(server, row));
        return HttpReply::envelope(items);
    }
    const int page = boundedPageNumber(request, QStringLiteral("page"), 1, 100000);
    const int pageSize = boundedPageNumber(request, QStringLiteral("page_size"), 20, 100);
    Json items = Json::array();
    // With 45 groups and 20 a page, page 2 covers 20 to 39, page 3 covers 40 to 44 and page 4 is
    // empty. Groups off the page cost no member count, since groupJson runs a query for each
    // group.
    for (int i = (page - 1) * pageSize; i < int(rows.size()) && i < page * pageSize; ++i) {
        items.push_back(groupJson(server, rows[std::size_t(i)]));
    }
    // Counts all the matches and not just those of this page.
    const qint64 count = qint64(rows.size());
    return HttpReply::envelope(pagedJson(items, count, page, pageSize));
}

HttpReply createGroup(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    // The right is checked before the body is read, so a caller without it learns nothing from the
    // later errors.
    requireManager(server, caller, caller.facility);
    const Json body = request.jsonObjectBody();
    const QString id = bodyText(body, "uuid");
    // The client chooses the id. Unreadable text gives the null UUID, so a missing uuid is refused
    // here too.
    if (QUuid::fromString(id).isNull())
        throw ApiError::badRequest(QStringLiteral("INVALID_UUID"), QStringLiteral("uuid must be a UUID."));
    const QString tenant = bodyText(body, "tenant_id");
    if (!tenant.isEmpty() && tenant != caller.tenant && tenant != caller.organization) {
        throw ApiError::forbidden(QStringLiteral("The tenant is not the caller's."));
    }
    // May be left out; if given, it can only repeat the facility of the request, where the group
    // is created in any case.
    const QString facility = bodyText(body, "facility_id");
    if (!facility.isEmpty() && facility != caller.facility) {
        throw ApiError::badRequest(QStringLiteral("FACILITY_MISMATCH"),
                                   QStringLiteral("facility_id must be the request's facility."));
    }
    const QString name = bodyText(body, "name");
    // Stored in upper case, so "wg-new" becomes "WG-NEW".
    const QString code = bodyText(body, "code").toUpper();
    if (name.isEmpty()) throw ApiError::badRequest(QStringLiteral("NAME_REQUIRED"), QStringLiteral("name is required."));
    if (code.isEmpty()) throw ApiError::badRequest(QStringLiteral("CODE_REQUIRED"), QStringLiteral("code is required."));
    // Looks at groups in every state, so an archived group still holds its code until it is
    // deleted. Another facility may use the same code.
    for (const ResourceRow& row : groupsOf(server, caller.organization, caller.facility)) {
        if (readText(row.document, "code").compare(code, Qt::CaseInsensitive) == 0) {
            throw conflict(QStringLiteral("CODE_TAKEN"), QStringLiteral("The code is taken in this facility."));
        }
    }
    // The state is not taken from the body: a new group starts as DRAFT without dates and has to
    // be activated by a separate call.
    ResourceRow row = rowForCaller(caller, workGroupsCollection,
                                   Json{{"code", toStdString(code)},
                                        {"name", toStdString(name)},
                                        {"description", toStdString(bodyText(body, "description"))},
                                        {"group_type", toStdString(readText(body, "group_type", QStringLiteral("TEAM")))},
                                        {"scope_type", toStdString(readText(body, "scope_type", QStringLiteral("FACILITY")))},
                                        {"scope_id", body.value("scope_id", Json(nullptr))},
                                        {"status", "DRAFT"},
                                        {"start_date", nullptr},
                                        {"end_date", nullptr}},
                                   caller.facility);
    // Ids are kept in lower case, like the seeded ones; the path of later calls is compared with
    // this text.
    row.id = id.toLower();
    return HttpReply::envelope(groupJson(server, server.resources().insert(row)), 201);
}

// For the calls that change a group itself. The facility is part of the lookup, so a group of
// another facility gives 404, whereas visibleGroup tells 403 apart from 404.
ResourceRow groupInFacility(SandboxServer& server, const Caller& caller, const QString& id) {
    ResourceScope scope;
    scope.organization = caller.organization;
    scope.facility = caller.facility;
    const auto row = server.resources().find(QLatin1String(workGroupsCollection), id, scope);
    if (!row) throw ApiError::notFound(QStringLiteral("No such work group in this facility."));
    return *row;
}

HttpReply moveGroup(SandboxServer& server, const Caller& caller, const QString& id, const QStringList& from, const char* to) {
    requireManager(server, caller, caller.facility);
    const ResourceRow row = groupInFacility(server, caller, id);
    const QString status = readText(row.document, "status");
    // An empty `from` allows any state but the target: a DRAFT group can be archived, an archived
    // one not again. Otherwise the list decides, so "activate" works on DRAFT and SUSPENDED. No
    // list names ARCHIVED, so an archived group cannot leave that state.
    const bool allowed = from.isEmpty() ? status != QLatin1String(to) : from.contains(status);
    if (!allowed) {
        throw conflict(QStringLiteral("INVALID_STATE_TRANSITION"),
                       QStringLiteral("A %1 work group cannot become %2.").arg(status, QLatin1String(to)));
    }
    Json document = row.document;
    // Changes the status in a copy of the document; the other fields are written back as they
    // were.
    document["status"] = to;
    return HttpReply::envelope(groupJson(server, server.resources().update(row, document)));
}

HttpReply deleteGroup(SandboxServer& server, const Caller& caller, const QString& id) {
    requireManager(server, caller, caller.facility);
    const ResourceRow row = groupInFacility(server, caller, id);
    // The memberships and the group go in one transaction, so that no membership is left pointing
    // to a group that is gone.
    server.database().transaction([&] {
        ListQuery query;
        query.collection = QLatin1String(workGroupMembershipsCollection);
        query.scope.organization = caller.organization;
        query.scope.parent = row.id;
        query.limit = kMaxRows;
        for (const ResourceRow& membership : server.resources().list(query).rows) {
            server.resources().remove(membership.collection, membership.id, {});
        }
        server.resources().remove(row.collection, row.id, {});
    });
    return HttpReply::empty(204);
}

// A group of the organization in one of the caller's facilities.
ResourceRow visibleGroup(SandboxServer& server, const Caller& caller, const QString& id) {
    // The scope has no facility here: the lookup covers the organization, and the facility is
    // checked against those the caller sees. Calls on members use this, as they need not name a
    // facility.
    ResourceScope scope;
    scope.organization = caller.organization;
    const auto row = server.resources().find(QLatin1String(workGroupsCollection), id, scope);
    if (!row) throw ApiError::notFound(QStringLiteral("No such work group."));
    if (!visibleFacilityIds(server, caller).contains(row->facility)) {
        throw ApiError::forbidden(QStringLiteral("The caller does not belong to the group's facility."));
    }
    return *row;
}

HttpReply listMembers(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& groupId) {
    const ResourceRow group = visibleGroup(server, caller, groupId);
    // Exactly "true" switches the filter on; with any other value suspended, invited and ended
    // memberships are listed too.
    const bool onlyActive = request.queryValue(QStringLiteral("only_active")).value_or(QString()) == QLatin1String("true");
    ListQuery query;
    query.collection = QLatin1String(workGroupMembershipsCollection);
    query.scope.organization = caller.organization;
    // Takes the id from the row found above, so the members are read only once the group is known
    // to be visible.
    query.scope.parent = group.id;
    if (onlyActive) query.conditions.push_back({QStringLiteral("$.membership_status"), QStringLiteral("ACTIVE")});
    query.order = ListQuery::Order{QStringLiteral("$.joined_at"), false};
    query.limit = kMaxRows;
    Json items = Json::array();
    for (const ResourceRow& row : server.resources().list(query).rows) items.push_back(membershipJson(row));
    return HttpReply::envelope(items);
}

// An archived group is kept as it was: it takes no one new and no new positions.
void refuseArchived(const ResourceRow& group) {
    // Called by addMember and assignPosition. Ending a membership or revoking a position does not
    // pass through here and still works in an archived group.
    if (readText(group.document, "status") == QLatin1String("ARCHIVED")) {
        throw conflict(QStringLiteral("GROUP_ARCHIVED"),
                       QStringLiteral("The work group is archived: it takes no new members or positions."));
    }
}

HttpReply addMember(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& groupId) {
    const ResourceRow group = visibleGroup(server, caller, groupId);
    // Seeing a group is enough to list its members, but changing them needs the right at the
    // group's own facility, which may differ from the one in the request.
    requireManager(server, caller, group.facility);
    refuseArchived(group);
    const Json body = request.jsonObjectBody();
    const QString personId = bodyText(body, "person_id");
    if (personId.isEmpty())
        throw ApiError::badRequest(QStringLiteral("PERSON_REQUIRED"), QStringLiteral("person_id is required."));
    const auto fields = membershipFields(server, caller.organization, personId, bodyText(body, "user_id"));
    // No fields means that the person was not found, or that a user account was named and not
    // found.
    if (!fields) {
        throw ApiError::badRequest(QStringLiteral("PERSON_NOT_FOUND"),
                                   QStringLiteral("The person or the user account does not exist."));
    }
    ListQuery query;
    query.collection = QLatin1String(workGroupMembershipsCollection);
    query.scope.organization = caller.organization;
    query.scope.parent = group.id;
    query.conditions.push_back({QStringLiteral("$.person_id"), personId});
    query.limit = kMaxRows;
    for (const ResourceRow& existing : server.resources().list(query).rows) {
        // Ended memberships do not count, so someone who left can join again and gets a new row
        // beside the old one. A suspended or invited person is still a member and is refused.
        if (readText(existing.document, "membership_status") != QLatin1String("ENDED")) {
            throw conflict(QStringLiteral("ALREADY_MEMBER"), QStringLiteral("The person is already a member of this group."));
        }
    }
    ResourceRow row;
    row.collection = QLatin1String(workGroupMembershipsCollection);
    // Tenant and organization come from the group, so that a membership always matches its parent.
    // The facility is left unset and is reached through the group.
    row.tenant = group.tenant;
    row.organization = group.organization;
    row.parent = group.id;
    Json document = *fields;
    // Members added by this call are active at once; there is no step of invitation.
    document["membership_status"] = "ACTIVE";
    document["joined_at"] = toStdString(server.resources().timestampNow());
    document["left_at"] = nullptr;
    document["is_primary"] = body.value("is_primary", false) == true;
    const QString notes = bodyText(body, "notes");
    document["notes"] = notes.isEmpty() ? Json(nullptr) : Json(toStdString(notes));
    document["position_assignments"] = Json::array();
    row.document = std::move(document);
    // The reply is built from the row that insert returns, because `row` has no id set here.
    return HttpReply::envelope(membershipJson(server.resources().insert(row)), 201);
}

// A membership whose group the caller manages.
ResourceRow managedMembership(SandboxServer& server, const Caller& caller, const QString& id) {
    // Goes from the membership to its group and from there to the facility whose right counts. The
    // steps can end in 404 for an unknown membership, or in 403 for a group the caller may not see
    // or manage.
    ResourceScope scope;
    scope.organization = caller.organization;
    const auto row = server.resources().find(QLatin1String(workGroupMembershipsCollection), id, scope);
    if (!row) throw ApiError::notFound(QStringLiteral("No such membership."));
    const ResourceRow group = visibleGroup(server, caller, row->parent);
    requireManager(server, caller, group.facility);
    return *row;
}

HttpReply moveMembership(SandboxServer& server, const Caller& caller, const QString& id, const QStringList& from,
                         const char* to) {
    const ResourceRow row = managedMembership(server, caller, id);
    // A document without a status is treated as ACTIVE.
    const QString status = readText(row.document, "membership_status", QStringLiteral("ACTIVE"));
    // ENDED is in none of the lists the routes pass, so an ended membership stays ended; coming
    // back takes a new one through addMember.
    if (!from.contains(status)) {
        throw conflict(QStringLiteral("INVALID_STATE_TRANSITION"),
                       QStringLiteral("A %1 membership cannot become %2.").arg(status, QLatin1String(to)));
    }
    Json document = row.document;
    document["membership_status"] = to;
    // Ending closes the positions along with the membership but keeps them in the array as a
    // record. Suspending leaves them active, so they hold again after "reactivate".
    if (QLatin1String(to) == QLatin1String("ENDED")) {
        document["left_at"] = toStdString(server.resources().timestampNow());
        for (Json& assignment : document["position_assignments"]) assignment["is_active"] = false;
    }
    return HttpReply::envelope(membershipJson(server.resources().update(row, document)));
}

HttpReply assignPosition(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const ResourceRow row = managedMembership(server, caller, id);
    const QString code = bodyText(request.jsonObjectBody(), "position_code").toUpper();
    if (code.isEmpty())
        throw ApiError::badRequest(QStringLiteral("POSITION_REQUIRED"), QStringLiteral("position_code is required."));
    // Checked before the group's state, so an ended membership in an archived group answers
    // MEMBERSHIP_ENDED.
    if (readText(row.document, "membership_status") == QLatin1String("ENDED")) {
        throw conflict(QStringLiteral("MEMBERSHIP_ENDED"), QStringLiteral("An ended membership holds no positions."));
    }
    refuseArchived(visibleGroup(server, caller, row.parent));
    Json document = row.document;
    // A reference into `document`, so what is appended below is part of what update writes.
    Json& assignments = document["position_assignments"];
    if (!assignments.is_array()) assignments = Json::array();
    for (const Json& assignment : assignments) {
        const Json position = assignment.value("position", Json::object());
        // Both codes are compared in upper case, so the seeded "chair" conflicts with a request
        // for "CHAIR". A revoked position does not count and can be given again.
        if (assignment.value("is_active", false) == true && readText(position, "code").toUpper() == code) {
            throw conflict(QStringLiteral("POSITION_HELD"), QStringLiteral("The member already holds this position."));
        }
    }
    // The same object is stored and returned, so the client gets the uuid that revokePosition asks
    // for. Codes other than LEADER serve as their own name.
    const Json assignment{
        {"uuid", toStdString(QUuid::createUuid().toString(QUuid::WithoutBraces))},
        {"position", {{"code", toStdString(code)}, {"name", code == QLatin1String("LEADER") ? "Leader" : toStdString(code)}}},
        {"assigned_at", toStdString(server.resources().timestampNow())},
        {"is_active", true}};
    assignments.push_back(assignment);
    server.resources().update(row, document);
    return HttpReply::envelope(assignment, 201);
}

HttpReply revokePosition(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const ResourceRow row = managedMembership(server, caller, id);
    const QString assignmentId = bodyText(request.jsonObjectBody(), "assignment_uuid");
    Json document = row.document;
    for (Json& assignment : document["position_assignments"]) {
        // The assignment is marked inactive and not removed. Revoking it a second time finds no
        // active match and gives 404.
        if (readText(assignment, "uuid") == assignmentId && assignment.value("is_active", false) == true) {
            assignment["is_active"] = false;
            server.resources().update(row, document);
            return HttpReply::empty(204);
        }
    }
    throw ApiError::notFound(QStringLiteral("No such active position of this membership."));
}

}  // namespace

void setWorkGroupListShape(SandboxServer& server, WorkGroupListShape shape) {
    // Takes effect at the next list call, without registering the routes again.
    server.database().setMeta(kShapeMeta,
                              shape == WorkGroupListShape::bareArray ? QStringLiteral("bare") : QStringLiteral("paged"));
}

void registerWorkGroupEndpoints(SandboxServer& server) {
    // The right check and the demo rows are in place before the first route is added.
    security::installRightCheck(server);
    seedWorkGroupDemoData(server);
    auto& routes = server.routes();
    ScopeRule reads = ScopeRule::organizationWide();
    // listGroups works with or without a facility, so the scope leaves it open.
    reads.facility = ScopeRule::Need::Optional;
    // Creating, moving and deleting groups use caller.facility for the right and for the lookup,
    // hence the facility-wide scope.
    const ScopeRule groupWrites = ScopeRule::facilityWide();
    // Member calls take the facility from the group itself.
    const ScopeRule memberCalls = ScopeRule::organizationWide();
    const QString group = kGroups + QStringLiteral("{group_id}/");
    const QString membership = kGroups + QStringLiteral("memberships/{membership_id}/");
    // Registers a handler together with the server it works on. The handler is copied, but the
    // server is held by reference and must outlive its routes.
    auto on = [&](const char* method, const QString& path, const ScopeRule& scope, auto handler) {
        routes.addHandler(QLatin1String(method), path, scope,
                          [&server, handler](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
                              return handler(server, request, caller, params);
                          });
    };
    on("GET", kGroups, reads,
       [](SandboxServer& s, const SandboxRequest& r, const Caller& c, const PathParams&) { return listGroups(s, r, c); });
    on("POST", kGroups, groupWrites,
       [](SandboxServer& s, const SandboxRequest& r, const Caller& c, const PathParams&) { return createGroup(s, r, c); });
    // One entry per state change: the last part of the path, the states it may start from and the
    // state it leads to.
    struct GroupMove {
        const char* verb;
        QStringList from;
        const char* to;
    };
    for (const GroupMove& move :
         {GroupMove{"activate", {QStringLiteral("DRAFT"), QStringLiteral("SUSPENDED")}, "ACTIVE"},
          GroupMove{"suspend", {QStringLiteral("ACTIVE")}, "SUSPENDED"}, GroupMove{"archive", {}, "ARCHIVED"}}) {
        // Gives paths such as /api/v1/work-groups/{group_id}/archive/. The handler captures `move`
        // by value, because the list ends with the loop while the handler runs at each request.
        on("POST", group + QLatin1String(move.verb) + u'/', groupWrites,
           [move](SandboxServer& s, const SandboxRequest&, const Caller& c, const PathParams& p) {
               return moveGroup(s, c, p.value(QStringLiteral("group_id")), move.from, move.to);
           });
    }
    on("DELETE", group, groupWrites, [](SandboxServer& s, const SandboxRequest&, const Caller& c, const PathParams& p) {
        return deleteGroup(s, c, p.value(QStringLiteral("group_id")));
    });
    on("GET", group + QStringLiteral("members/"), memberCalls,
       [](SandboxServer& s, const SandboxRequest& r, const Caller& c, const PathParams& p) {
           return listMembers(s, r, c, p.value(QStringLiteral("group_id")));
       });
    on("POST", group + QStringLiteral("add_member/"), memberCalls,
       [](SandboxServer& s, const SandboxRequest& r, const Caller& c, const PathParams& p) {
           return addMember(s, r, c, p.value(QStringLiteral("group_id")));
       });
    // "suspend" also takes an invited membership, and "reactivate" only a suspended one. An
    // invited one has no move of its own to ACTIVE, but gets there by way of SUSPENDED.
    for (const GroupMove& move :
         {GroupMove{"end", {QStringLiteral("INVITED"), QStringLiteral("ACTIVE"), QStringLiteral("SUSPENDED")}, "ENDED"},
          GroupMove{"suspend", {QStringLiteral("INVITED"), QStringLiteral("ACTIVE")}, "SUSPENDED"},
          GroupMove{"reactivate", {QStringLiteral("SUSPENDED")}, "ACTIVE"}}) {
        on("POST", membership + QLatin1String(move.verb) + u'/', memberCalls,
           [move](SandboxServer& s, const SandboxRequest&, const Caller& c, const PathParams& p) {
               return moveMembership(s, c, p.value(QStringLiteral("membership_id")), move.from, move.to);
           });
    }
    on("POST", membership + QStringLiteral("assign_position/"), memberCalls,
       [](SandboxServer& s, const SandboxRequest& r, const Caller& c, const PathParams& p) {
           return assignPosition(s, r, c, p.value(QStringLiteral("membership_id")));
       });
    // Takes the id of the assignment in the body; the path names just the membership.
    on("POST", membership + QStringLiteral("revoke_position/"), memberCalls,
       [](SandboxServer& s, const SandboxRequest& r, const Caller& c, const PathParams& p) {
           return revokePosition(s, r, c, p.value(QStringLiteral("membership_id")));
       });
}

}  // namespace nuvra::sandbox
