/*
 * Answers three GET routes that look up user accounts: a paged registry, one registry entry, and
 * the accounts that work can be assigned to. The three handlers share accountsOf, which reads the
 * caller's organization's members from the database and joins each to its profile document and
 * role names. Filtering, sorting and paging then happen in memory on AccountRecord values, and
 * registryItem or assigneeItem turns what is left into JSON. Refusals leave the handlers as thrown
 * ApiError values.
 */
#include "sandbox/accounts/account_lookup_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/accounts/account_lookup_demo_data.h"
#include "sandbox/api_error.h"
#include "sandbox/paged_json.h"
#include "sandbox/query_numbers.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"
#include "sandbox/sql_columns.h"

#include <QSqlQuery>

#include <algorithm>

namespace nuvra::sandbox {

namespace {

// Also bounds the paging arithmetic below: with a page limit of 1,000,000 the largest product is
// 100,000,000, which fits an int.
constexpr int kMaxPageSize = 100;

ApiError scopeForbidden() {
    return ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("The facility is not part of your organization."));
}

// One account while a request is answered. The plain texts come from the users table; the rest is
// read on demand from the profile document, so a profile without a status counts as ACTIVE and one
// without is_locked as unlocked.
struct AccountRecord {
    QString id;
    QString email;
    QString username;
    QString displayName;
    QString createdAt;
    Json profile = Json::object();
    // Display names without repeats, limited to the memberships that the request is about.
    QStringList roleNames;

    QString personName() const { return readText(profile, "person_name"); }
    QString status() const { return readText(profile, "status", QStringLiteral("ACTIVE")); }
    bool locked() const { return readBool(profile, "is_locked", false); }
};

// The facility, checked to belong to the caller's organization.
void requireOwnFacility(SandboxServer& server, const Caller& caller, const QString& facilityId) {
    // The empty scope finds the facility whichever organization owns it, and the next line
    // compares the owner. An unknown facility and a foreign one thus get the same 403, which does
    // not tell the caller whether the id exists.
    const auto row = server.resources().find(QLatin1String(facilitiesCollection), facilityId, ResourceScope{});
    if (!row || row->organization != caller.organization) throw scopeForbidden();
}

// Accounts with a membership in the organization, or in one of its
// facilities when `facilityId` is given; by id when `ids` is not empty.
std::vector<AccountRecord> accountsOf(SandboxServer& server, const QString& organizationId, const QString& facilityId) {
    // The join yields one row per membership, so without DISTINCT a user with three memberships
    // would be listed three times.
    QString sql = QStringLiteral(
        "SELECT DISTINCT u.id, u.email, u.username, u.display_name, u.created_at FROM users u "
        "JOIN memberships m ON m.user_id = u.id WHERE m.organization_id = ?");
    QVariantList binds{organizationId};
    // Binds are positional: the facility has to be appended after the organization, in the order
    // of the question marks.
    if (!facilityId.isEmpty()) {
        sql += QStringLiteral(" AND m.facility_id = ?");
        binds << facilityId;
    }
    QSqlQuery query = server.database().run(sql, binds);
    std::vector<AccountRecord> accounts;
    while (query.next()) {
        AccountRecord account;
        readTextColumns(query, {&account.id, &account.email, &account.username, &account.displayName, &account.createdAt});
        if (const auto profile =
                server.resources().find(QLatin1String(accountProfilesCollection), account.id,
                                        ResourceScope{std::nullopt, organizationId, std::nullopt, std::nullopt})) {
            account.profile = profile->document;
        } else {
            // An account without a profile in this organization still gets listed: the display
            // name stands in as person_name, and the AccountRecord defaults supply the rest.
            account.profile = Json{{"person_name", account.displayName.toStdString()}};
        }
        // Repeats the organization and facility conditions of the SQL, because the query returns
        // users and not the memberships that matched. A user who is a teacher in one facility and
        // a technician in another shows only the technician role when the second facility is asked
        // for.
        for (const Membership& m : server.users().allMemberships(account.id)) {
            if (m.organizationId != organizationId) continue;
            if (!facilityId.isEmpty() && m.facilityId != facilityId) continue;
            const QString name = roleDisplayName(m.roleCode);
            // The same role held in two facilities is named once.
            if (!account.roleNames.contains(name)) account.roleNames << name;
        }
        accounts.push_back(std::move(account));
    }
    return accounts;
}

// Finds the search text anywhere in the username, e-mail or person name, ignoring case. Callers
// trim it first, so a search of blanks keeps every account.
bool matches(const AccountRecord& account, const QString& search) {
    if (search.isEmpty()) return true;
    return account.username.contains(search, Qt::CaseInsensitive) || account.email.contains(search, Qt::CaseInsensitive) ||
           account.personName().contains(search, Qt::CaseInsensitive);
}

// Keeps "no value" visible to the client: a missing member becomes JSON null, and a stored null
// stays null, where readText would turn it into text.
Json nullableText(const Json& profile, std::string_view key) {
    const Json* member = findMember(profile, key);
    return member ? *member : Json(nullptr);
}

Json registryItem(const AccountRecord& a) {
    return Json{{"id", a.id.toStdString()},
                {"user_code", readText(a.profile, "user_code").toStdString()},
                {"username", a.username.toStdString()},
                {"email", a.email.toStdString()},
                {"person_uuid", nullableText(a.profile, "person_uuid")},
                {"person_name", nullableText(a.profile, "person_name")},
                {"status", a.status().toStdString()},
                {"is_locked", a.locked()}};
}

// Differs from registryItem in naming the account id "uuid" and in adding the role names; clients
// of the two lists depend on these keys.
Json assigneeItem(const AccountRecord& a) {
    Json roles = Json::array();
    for (const QString& role : a.roleNames) roles.push_back(role.toStdString());
    return Json{{"uuid", a.id.toStdString()},
                {"username", a.username.toStdString()},
                {"user_code", readText(a.profile, "user_code").toStdString()},
                {"person_uuid", nullableText(a.profile, "person_uuid")},
                {"person_name", nullableText(a.profile, "person_name")},
                {"email", a.email.toStdString()},
                {"status", a.status().toStdString()},
                {"is_locked", a.locked()},
                {"role_names", roles}};
}

HttpReply registryList(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString scopeType = request.queryValue(QStringLiteral("scope_type")).value_or(QString()).toUpper();
    const QString scopeId = request.queryValue(QStringLiteral("scope_uuid")).value_or(QString());
    QString facilityId;
    // A scope type without an id narrows nothing. An ORGANIZATION scope naming the caller's own
    // organization leaves facilityId empty, which lists the whole organization.
    if (!scopeId.isEmpty()) {
        if (scopeType == QLatin1String("FACILITY")) {
            requireOwnFacility(server, caller, scopeId);
            facilityId = scopeId;
        } else if (scopeType == QLatin1String("ORGANIZATION") && scopeId != caller.organization) {
            throw scopeForbidden();
        }
    }
    const QString sortBy = request.queryValue(QStringLiteral("sort_by")).value_or(QStringLiteral("created_at"));
    // Sort keys are a closed list, so a request cannot order the accounts by some other column,
    // and the comparator below has just two cases to tell apart.
    if (sortBy != QLatin1String("created_at") && sortBy != QLatin1String("username")) {
        throw ApiError::badRequest(QStringLiteral("INVALID_SORT"), QStringLiteral("sort_by must be created_at or username."));
    }
    // Descending unless the request says "asc", in upper or lower case.
    const bool descending =
        request.queryValue(QStringLiteral("sort_direction")).value_or(QStringLiteral("desc")).toLower() != QLatin1String("asc");
    const int page = clampedPageNumber(request, QStringLiteral("page"), 1, 1000000);
    const int pageSize = clampedPageNumber(request, QStringLiteral("page_size"), 20, kMaxPageSize);
    const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
    const QString status = request.queryValue(QStringLiteral("status")).value_or(QString());

    std::vector<AccountRecord> accounts = accountsOf(server, caller.organization, facilityId);
    std::erase_if(accounts, [&](const AccountRecord& a) {
        // Compares the status with its default applied, so status=active also finds accounts whose
        // profile has none.
        return !matches(a, search) || (!status.isEmpty() && a.status().compare(status, Qt::CaseInsensitive) != 0);
    });
    std::stable_sort(accounts.begin(), accounts.end(), [&](const AccountRecord& a, const AccountRecord& b) {
        const QString& left = sortBy == QLatin1String("username") ? a.username : a.createdAt;
        const QString& right = sortBy == QLatin1String("username") ? b.username : b.createdAt;
        // Equal keys fall back to the id, in the same direction. Each page is a separate request
        // that sorts anew, and without a fixed order for ties an account could appear on two pages
        // or on none.
        if (left == right) return descending ? a.id > b.id : a.id < b.id;
        return descending ? left > right : left < right;
    });
    // Counted after filtering and before paging, so the client gets the number of matches and not
    // the size of the page.
    const int count = int(accounts.size());
    Json results = Json::array();
    // With 25 matches, page 2 of 20 runs from index 20 to 24 and returns five items; page 3 starts
    // at 40, past the end, and returns an empty list.
    for (int i = (page - 1) * pageSize; i < std::min(count, page * pageSize); ++i) {
        results.push_back(registryItem(accounts[size_t(i)]));
    }
    return HttpReply::json(pagedJson(std::move(results), count, page, pageSize));
}

// Searches the organization's own accounts, so the id of an account elsewhere gives the same 404
// as an unknown id.
HttpReply registryItemReply(SandboxServer& server, const Caller& caller, const QString& id) {
    for (const AccountRecord& account : accountsOf(server, caller.organization, {})) {
        if (account.id == id) return HttpReply::json(registryItem(account));
    }
    throw ApiError::notFound(QStringLiteral("User account not found."));
}

HttpReply assignees(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString facilityId = request.queryValue(QStringLiteral("facility_id")).value_or(QString());
    if (!facilityId.isEmpty()) requireOwnFacility(server, caller, facilityId);
    std::vector<AccountRecord> accounts = accountsOf(server, caller.organization, facilityId);
    Json items = Json::array();
    const QStringList ids =
        request.queryValue(QStringLiteral("ids")).value_or(QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Looking up by ids skips search, sorting and paging, and returns the matches in the order
    // accountsOf gave them. Ids that are not found are left out without an error, and a
    // facility_id still applies: a non-member's id yields no item.
    if (!ids.isEmpty()) {
        for (const AccountRecord& account : accounts) {
            if (ids.contains(account.id)) items.push_back(assigneeItem(account));
        }
        return HttpReply::json(Json{{"items", items}});
    }
    const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
    std::erase_if(accounts, [&](const AccountRecord& a) { return !matches(a, search); });
    std::stable_sort(accounts.begin(), accounts.end(),
                     [](const AccountRecord& a, const AccountRecord& b) { return a.username < b.username; });
    const int page = clampedPageNumber(request, QStringLiteral("page"), 1, 1000000);
    const int pageSize = clampedPageNumber(request, QStringLiteral("page_size"), 20, kMaxPageSize);
    const int count = int(accounts.size());
    for (int i = (page - 1) * pageSize; i < std::min(count, page * pageSize); ++i) {
        items.push_back(assigneeItem(accounts[size_t(i)]));
    }
    return HttpReply::json(Json{{"items", items}});
}

}  // namespace

// The handlers take different parameters, and serverCall adapts each to the form the routes
// expect. The "id" argument has to match the {id} placeholder in its path.
void registerAccountLookupEndpoints(SandboxServer& server) {
    security::installRightCheck(server);
    seedAccountLookupDemoData(server);
    auto& routes = server.routes();
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/identity/users/registry/"), ScopeRule::organizationWide(),
                      serverCall(server, registryList));
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/identity/users/registry/{id}/"),
                      ScopeRule::organizationWide(), serverCall(server, registryItemReply, "id"));
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/assignments/assignees/users/"),
                      ScopeRule::organizationWide(), serverCall(server, assignees));
}

}  // namespace nuvra::sandbox
