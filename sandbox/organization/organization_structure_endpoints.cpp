/*
 * Lists and creates organizations, and shows the units of one organization flat or as a tree. The
 * list starts from the caller's memberships, so search, sorting and paging work only on
 * organizations the caller belongs to. Creating one writes the organization, a tenant if the
 * caller has none, and an ORG_ADMIN membership in one transaction; that membership is what brings
 * the new organization into the list. Both unit views read through unitsOf and so share its order
 * and its limit.
 */
#include "sandbox/organization/organization_structure_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/organization_code.h"
#include "sandbox/enterprise/organization_profile.h"
#include "sandbox/latin_digits.h"
#include "sandbox/organization/organization_structure_seed.h"
#include "sandbox/paged_json.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"

#include <QSet>
#include <QUuid>

#include <algorithm>

namespace nuvra::sandbox::organization {

namespace {

using enterprise::organizationRecord;

// Without its minus, an entry is used directly as the record member to sort by, so a new one must
// name a text member of the record.
const QStringList& orderings() {
    static const QStringList list{
        QStringLiteral("-created_at"), QStringLiteral("created_at"),        QStringLiteral("name"),
        QStringLiteral("-name"),       QStringLiteral("organization_code"), QStringLiteral("-organization_code")};
    return list;
}

// Only an absent parameter gives the fallback. An empty or non-numeric one, or one out of range,
// is refused and not clamped: with a maximum of 100, both 0 and 101 throw.
int positiveNumber(const SandboxRequest& request, const char* name, int fallback, int maximum) {
    const auto text = request.queryValue(QString::fromLatin1(name));
    if (!text) return fallback;
    bool ok = false;
    const int value = text->toInt(&ok);
    if (!ok || value < 1 || value > maximum) {
        throw ApiError::badRequest(
            QStringLiteral("INVALID_QUERY"),
            QLatin1String(name) + QStringLiteral(" must be a whole number from 1 to ") + QString::number(maximum) + u'.');
    }
    return value;
}

std::vector<ResourceRow> organizationsOfUser(SandboxServer& server, const QString& userId) {
    std::vector<ResourceRow> rows;
    QSet<QString> seen;
    for (const Membership& m : server.users().memberships(userId)) {
        // A user can hold several memberships in one organization; the first one decides its place
        // and the others are skipped.
        if (seen.contains(m.organizationId)) continue;
        seen.insert(m.organizationId);
        // The scope is left empty because the membership already picks the organization. A
        // membership whose organization has no row is passed over.
        if (auto row = server.resources().find(QLatin1String(organizationsCollection), m.organizationId, ResourceScope{})) {
            rows.push_back(*row);
        }
    }
    return rows;
}

// All filters given must hold together, and an empty one counts as not given. Search is trimmed,
// ignores case and may hit the name or the code.
bool matches(const Json& record, const SandboxRequest& request) {
    if (const auto search = request.queryValue(QStringLiteral("search")); search && !search->trimmed().isEmpty()) {
        const QString text = search->trimmed();
        if (!readString(record, "name").contains(text, Qt::CaseInsensitive) &&
            !readString(record, "organization_code").contains(text, Qt::CaseInsensitive)) {
            return false;
        }
    }
    for (const char* name : {"organization_type", "status"}) {
        const auto wanted = request.queryValue(QString::fromLatin1(name));
        // Compared exactly, unlike the search: status=active does not find ACTIVE.
        if (wanted && !wanted->isEmpty() && readString(record, name) != *wanted) return false;
    }
    if (const auto city = request.queryValue(QStringLiteral("city")); city && !city->isEmpty()) {
        if (readString(readObject(record, "identifiers"), "city") != *city) return false;
    }
    return true;
}

HttpReply listOrganizations(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString ordering = request.queryValue(QStringLiteral("ordering")).value_or(QStringLiteral("-created_at"));
    if (!orderings().contains(ordering)) {
        throw ApiError::badRequest(QStringLiteral("INVALID_ORDERING"), QStringLiteral("Unknown ordering: ") + ordering);
    }
    // Ordering and paging are checked before any row is read, so a bad query is refused even for a
    // user without organizations.
    const int page = positiveNumber(request, "page", 1, 100000);
    const int pageSize = positiveNumber(request, "page_size", 20, 100);
    std::vector<Json> records;
    for (const ResourceRow& row : organizationsOfUser(server, caller.user.id)) {
        Json record = organizationRecord(row);
        if (matches(record, request)) records.push_back(std::move(record));
    }
    const bool descending = ordering.startsWith(u'-');
    const std::string key = toStdString(descending ? ordering.mid(1) : ordering);
    // Descending swaps the operands instead of negating the result, as a negated "less" would be
    // true for equal keys and break the sort's contract. Equal keys keep their membership order in
    // both directions. Values compare as text by character code, so "Zeta" comes before "alpha".
    std::stable_sort(records.begin(), records.end(), [&](const Json& a, const Json& b) {
        const QString left = readString(a, key), right = readString(b, key);
        return descending ? right < left : left < right;
    });
    // Counted after filtering but before paging, so the client learns the size of the whole
    // result.
    const qint64 total = qint64(records.size());
    Json results = Json::array();
    // With 45 records and a page size of 20, page 3 takes indexes 40 to 44; page 4 starts at 60
    // and comes back empty with the same total.
    for (qint64 i = qint64(page - 1) * pageSize; i < total && i < qint64(page) * pageSize; ++i) results.push_back(records[i]);
    return HttpReply::envelope(pagedJson(std::move(results), total, page, pageSize));
}

QString requiredText(const Json& body, const char* key) {
    const Json* member = findMember(body, key);
    const QString value = member && member->is_string() ? toQString(member->get<std::string>()).trimmed() : QString();
    // Checked before emptiness, since value is also empty for a number or a null, which would
    // otherwise be reported as missing. A text of blanks alone is trimmed to nothing and does
    // count as missing.
    if (member && !member->is_string()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QLatin1String(key) + QStringLiteral(" must be a text."));
    }
    if (value.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("FIELD_REQUIRED"), QLatin1String(key) + QStringLiteral(" is required."));
    }
    return value;
}

// A founder who belongs nowhere yet starts a tenant of his own with it, so
// his organization reaches no other tenant's data.
QString tenantFor(SandboxServer& server, const Caller& caller, const ResourceRow& organization) {
    // The tenant the call already carries wins, then that of the first membership; a new tenant is
    // opened only when there is neither.
    if (!caller.tenant.isEmpty()) return caller.tenant;
    const auto memberships = server.users().memberships(caller.user.id);
    if (!memberships.empty()) return memberships.front().tenantId;
    ResourceRow tenant;
    tenant.collection = QStringLiteral("tenants");
    tenant.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A tenant row lies in itself, so its id is also its tenant.
    tenant.tenant = tenant.id;
    tenant.document = Json{{"name", organization.document.value("name", "")},
                           {"code", organization.document.value("organization_code", "")},
                           {"founding_organization_id", toStdString(organization.id)}};
    return server.resources().insert(tenant).id;
}

HttpReply createOrganization(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    Json body = request.jsonObjectBody();
    const QString code = withLatinDigits(requiredText(body, "organization_code"));
    const QString name = requiredText(body, "name");
    // The trimmed, Latin-digit values go back into the body before the document is built from it,
    // so the code stored is the same one that is checked as taken below.
    body["organization_code"] = toStdString(code);
    body["name"] = toStdString(name);
    // A new organization is treated as an edit of a document that holds nothing but a status, so
    // creating and editing share the handling of fields.
    const Json document = enterprise::patchedOrganization(Json{{"status", "ACTIVE"}}, body);
    ResourceRow saved;
    server.database().transaction([&] {
        // Comes before the first write and inside the same transaction; checked outside, the code
        // could be taken by another request before the insert.
        enterprise::refuseTakenOrganizationCode(server, code);
        ResourceRow row;
        row.collection = QLatin1String(organizationsCollection);
        row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The organization belongs to its own scope, which is why the id is made here and not left
        // to the insert.
        row.organization = row.id;
        row.document = document;
        // Has to follow the id and the document, because tenantFor copies the name, code and id
        // from this row into a new tenant.
        row.tenant = tenantFor(server, caller, row);
        saved = server.resources().insert(row);
        // The creator administers it, so it shows on their home.
        server.users().addMembership(Membership{caller.user.id, row.tenant, row.id, QString(), QStringLiteral("ORG_ADMIN")});
    });
    return HttpReply::envelope(organizationRecord(saved), 201);
}

// Units other families add name their code "code".
std::string unitCode(const Json& document) {
    return toStdString(readString(document, "unit_code", readString(document, "code")));
}

// In code order.
std::vector<ResourceRow> unitsOf(SandboxServer& server, const QString& organizationId) {
    ListQuery query;
    query.collection = QLatin1String(unitsCollection);
    query.scope.organization = organizationId;
    // Neither the list nor the tree shows more units than this.
    query.limit = 1000;
    std::vector<ResourceRow> rows = server.resources().list(query).rows;
    // The codes compare as text, so U-10 comes before U-2.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ResourceRow& a, const ResourceRow& b) { return unitCode(a.document) < unitCode(b.document); });
    return rows;
}

Json unitJson(const ResourceRow& row) {
    // The defaults below stand in for missing members only. Parent and manager default to a Json
    // null, so a stored text or null passes through as it is.
    const Json& d = row.document;
    return Json{{"id", toStdString(row.id)},
                {"unit_code", unitCode(d)},
                {"name", d.value("name", "")},
                {"parent_unit", d.value("parent_unit", Json(nullptr))},
                {"manager_name", d.value("manager_name", Json(nullptr))},
                {"staff_count", d.value("staff_count", 0)},
                {"unit_type", d.value("unit_type", "UNIT")},
                {"created_at", toStdString(row.createdAt)}};
}

HttpReply listUnits(SandboxServer& server, const Caller& caller) {
    Json units = Json::array();
    for (const ResourceRow& row : unitsOf(server, caller.organization)) units.push_back(unitJson(row));
    // A stored setting picks the form of the answer: "list" gives the bare array, anything else a
    // page object.
    if (server.database().meta(unitsAnswerFormKey) == QLatin1String("list")) return HttpReply::envelope(units);
    // Taken before units is moved into the answer. All units make up one page, and its size is at
    // least 1 even when there are none.
    const qint64 count = qint64(units.size());
    return HttpReply::envelope(Json{{"results", std::move(units)},
                                    {"count", count},
                                    {"page", 1},
                                    {"page_size", std::max<qint64>(1, count)},
                                    {"total_pages", 1}});
}

// Children in unit-code order; a unit reached twice (a parent cycle) is not repeated.
Json childrenOf(const QString& parentId, const std::vector<ResourceRow>& units, QSet<QString>& placed) {
    // Each call scans all units for those naming parentId, so every level inherits the order of
    // unitsOf. With U1 at the top and U2 naming U1 as parent, the first call places U1 and the
    // nested call places U2 under it.
    Json children = Json::array();
    for (const ResourceRow& unit : units) {
        if (readString(unit.document, "parent_unit") != parentId || placed.contains(unit.id)) continue;
        // Marked before the nested call, so that deeper levels already skip this unit and the
        // recursion ends.
        placed.insert(unit.id);
        children.push_back(Json{{"id", toStdString(unit.id)},
                                {"code", unitCode(unit.document)},
                                {"name", unit.document.value("name", "")},
                                {"type", unit.document.value("unit_type", "UNIT")},
                                {"children", childrenOf(unit.id, units, placed)}});
    }
    return children;
}

HttpReply tree(SandboxServer& server, const Caller& caller) {
    const auto organization =
        server.resources().find(QLatin1String(organizationsCollection), caller.organization, ResourceScope{});
    if (!organization) throw ApiError::notFound();
    const std::vector<ResourceRow> units = unitsOf(server, caller.organization);
    // One set serves the whole tree. The walk starts at the units without a parent, so a unit
    // whose parent is not among those read does not appear, though listUnits shows it.
    QSet<QString> placed;
    return HttpReply::envelope(Json{{"id", toStdString(organization->id)},
                                    {"code", organization->document.value("code", "")},
                                    {"name", organization->document.value("name", "")},
                                    {"type", "ORGANIZATION"},
                                    {"children", childrenOf(QString(), units, placed)}});
}

}  // namespace

void registerOrganizationStructureEndpoints(SandboxServer& server) {
    seedOrganizationStructure(server);
    const QString organizations = QStringLiteral("/api/v1/organizations/organizations/");
    // List and create ask only for a user, as a founder has no organization yet and tenantFor
    // copes with an empty tenant. The units and the tree work on caller.organization and so take
    // the organization-wide rule.
    server.routes().addHandler(QStringLiteral("GET"), organizations, ScopeRule::userOnly(),
                               serverCall(server, listOrganizations));
    server.routes().addHandler(QStringLiteral("POST"), organizations, ScopeRule::userOnly(),
                               serverCall(server, createOrganization));
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/organizations/units/"),
                               ScopeRule::organizationWide(), serverCall(server, listUnits));
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/organizations/tree/"),
                               ScopeRule::organizationWide(), serverCall(server, tree));
}

}  // namespace nuvra::sandbox::organization
