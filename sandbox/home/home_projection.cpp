/*
 * Builds what the home launcher shows one user: their organizations, the facilities visible to
 * them, the applications they can open there, and their pending invitations. The work goes from
 * memberships to organizations, then to facilities, then to application assignments, and the
 * summary counts are gathered on the way. Nothing is written; each call reads the user directory
 * and the resource store again. The invitation list can also be built alone, and both paths choose
 * names by the same language rule.
 */
#include "sandbox/home/home_projection.h"

#include "sandbox/access_guard.h"
#include "sandbox/application_status.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/home/invitation_lifecycle.h"
#include "sandbox/identity/application_grants.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QStringList>

namespace nuvra::sandbox {

namespace {

// Arabic and Kurdish share the "_ar" field: for key "name" and language "ku", name_ar is tried
// first, and name is used if that is absent or empty. A field that is present must hold a string,
// as value() uses its default only for an absent key.
std::string localized(const Json& document, const char* key, const QString& language) {
    if (language == QLatin1String("ar") || language == QLatin1String("ku")) {
        const std::string arabic = document.value(std::string(key) + "_ar", std::string());
        if (!arabic.empty()) return arabic;
    }
    return document.value(key, std::string());
}

// The facility's own name for the application in the language, else the
// application's name (Arabic for ar and ku, else English).
std::string assignmentName(const Json& document, const QString& language) {
    // The own name is looked up by the exact language code, unlike the application's name. For
    // "ku" the order is display_name_ku, application_name_ar, application_name_en.
    const std::string own = document.value("display_name_" + language.toStdString(), std::string());
    if (!own.empty()) return own;
    const bool arabic = language == QLatin1String("ar") || language == QLatin1String("ku");
    const std::string canonical = document.value(arabic ? "application_name_ar" : "application_name_en", std::string());
    return canonical.empty() ? document.value("application_name_en", std::string()) : canonical;
}

// With the @ at index 3, the result is the first character, three stars and the text from index 3
// on. The number of stars is fixed, so it does not reveal the length. Text with no @, or with the
// @ first, is returned unchanged.
QString maskEmail(const QString& email) {
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    if (at <= 0) return email;
    return email.left(1) + QStringLiteral("***") + email.mid(at);
}

// Uses at most the first two words: "one two three" gives "OT", and the single word "one" gives
// "ON". Skipping empty parts keeps double spaces from counting as words, and a blank name gives
// "U".
QString initials(const QString& name) {
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return QStringLiteral("U");
    if (words.size() == 1) return words.front().left(2).toUpper();
    return (words.at(0).left(1) + words.at(1).left(1)).toUpper();
}

QString unitTypeOf(const QString& facilityType) {
    if (facilityType == QLatin1String("EDUCATION_DEPARTMENT")) return QStringLiteral("DEPARTMENT");
    return facilityType;
}

// The facility's active assignments of active applications that the user's
// current role assignments there grant.
Json applicationsOf(SandboxServer& server, const QString& userId, const ResourceRow& facility, const QString& language) {
    // Access and screen rules depend on the facility and its organization, not on the assignment,
    // so they are loaded once and reused for each row.
    const security::Access access = security::accessAt(server, userId, facility.organization, facility.id);
    const security::ScreenRules rules = security::loadScreenRules(server, facility.organization);
    const QString facilityId = facility.id;
    ListQuery query;
    query.collection = QLatin1String(applicationAssignmentsCollection);
    query.scope.facility = facilityId;
    query.conditions.push_back({QStringLiteral("$.status"), QStringLiteral("ACTIVE")});
    query.order = ListQuery::Order{QStringLiteral("$.workspace_route"), false};
    // The limit applies to the rows fetched, before the checks in the loop. If 200 rows come back
    // and 30 are rejected, 170 cards remain and no further rows are fetched.
    query.limit = 200;
    Json out = Json::array();
    for (const ResourceRow& row : server.resources().list(query).rows) {
        // An assignment without is_enabled counts as enabled; one set to false is skipped even
        // though its status is ACTIVE.
        if (row.document.value("is_enabled", true) != true) continue;
        const QString code = QString::fromStdString(row.document.value("application_code", ""));
        if (!grantsApplication(access, rules, code)) continue;
        // An empty reason means the application is available in this organization.
        if (!applicationUnavailableReason(server.resources(), facility.organization, code).isEmpty()) continue;
        out.push_back(Json{{"assignment_id", row.id.toStdString()},
                           {"application_code", row.document.value("application_code", "")},
                           {"display_name", assignmentName(row.document, language)},
                           {"workspace_route", row.document.value("workspace_route", "")}});
    }
    return out;
}

// Keeps the order of first appearance: memberships in A, B and A again give A, B. The order of
// organizations in the projection follows from this.
QStringList organizationsOf(SandboxServer& server, const QString& userId) {
    QStringList out;
    for (const Membership& m : server.users().memberships(userId)) {
        if (!out.contains(m.organizationId)) out.append(m.organizationId);
    }
    return out;
}

}  // namespace

// A matching facility membership returns at once, while an organization-wide one is only
// remembered, since a later membership may still match the facility. With an empty facilityId,
// facility memberships are passed over and just the organization-wide role can be returned.
QString roleIn(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId) {
    QString organizationRole;
    for (const Membership& m : server.users().memberships(userId)) {
        if (m.organizationId != organizationId) continue;
        if (!facilityId.isEmpty() && m.facilityId == facilityId) return m.roleCode;
        if (m.facilityId.isEmpty()) organizationRole = m.roleCode;
    }
    return organizationRole;
}

Json buildHomeProjection(SandboxServer& server, const UserAccount& user, const QString& language) {
    Json organizations = Json::array();
    qint64 facilityCount = 0;
    qint64 assignmentCount = 0;
    for (const QString& organizationId : organizationsOf(server, user.id)) {
        const auto row = server.resources().find(QLatin1String(organizationsCollection), organizationId, ResourceScope{});
        // A membership whose organization has no stored row is left out, and so is not counted in
        // the summary either.
        if (!row) continue;
        QString role = roleIn(server, user.id, organizationId, {});
        Json facilities = Json::array();
        for (const ResourceRow& facility : visibleFacilities(server, user.id, organizationId)) {
            // Without an organization-wide role, the title comes from the first visible facility
            // where the user has one. Once set, later facilities do not change it.
            if (role.isEmpty()) role = roleIn(server, user.id, organizationId, facility.id);
            Json applications = applicationsOf(server, user.id, facility, language);
            // Counted here because the list is moved into the facility below.
            assignmentCount += qint64(applications.size());
            const bool laboratory = facility.document.value("facility_type", "") == "LABORATORY";
            facilities.push_back(Json{
                {"id", facility.id.toStdString()},
                {"display_name", localized(facility.document, "name", language)},
                {"name", facility.document.value("name", "")},
                {"unit_type", unitTypeOf(QString::fromStdString(facility.document.value("facility_type", ""))).toStdString()},
                {"presentation", {{"imageUrl", nullptr}}},
                {"portal", {{"available", laboratory}, {"slug", facility.document.value("code", "")}}},
                {"applications", std::move(applications)}});
        }
        // Must come before the push_back, which moves the facilities away.
        facilityCount += qint64(facilities.size());
        organizations.push_back(Json{{"id", organizationId.toStdString()},
                                     {"display_name", localized(row->document, "name", language)},
                                     {"name", row->document.value("name", "")},
                                     {"code", row->document.value("code", "")},
                                     {"roleTitle", role.toStdString()},
                                     {"capabilities", {{"can_manage", role == QLatin1String("ORG_ADMIN")}}},
                                     {"presentation", {{"imageUrl", nullptr}}},
                                     {"facilities", std::move(facilities)}});
    }
    Json invitations = pendingInvitationsFor(server, user.id, language);
    // The order of entries matters: a braced list is evaluated from left to right, so
    // organization_count is read before organizations is moved. Placing "organizations" ahead of
    // "summary" would count a moved-from value.
    return Json{{"schema_version", "nuvra.home-projection.v1"},
                {"user",
                 {{"displayName", user.displayName.toStdString()},
                  {"emailMasked", maskEmail(user.email).toStdString()},
                  {"avatarPresentation",
                   {{"url", user.avatarUrl.isEmpty() ? Json(nullptr) : Json(user.avatarUrl.toStdString())},
                    {"value", initials(user.displayName).toStdString()}}}}},
                {"summary",
                 {{"organization_count", qint64(organizations.size())},
                  {"facility_count", facilityCount},
                  {"assignment_count", assignmentCount}}},
                {"organizations", std::move(organizations)},
                {"invitations", std::move(invitations)}};
}

// Loads the account because matching needs more than the id. An unknown user gets an empty array,
// not null, so callers can iterate over it.
Json pendingInvitationsFor(SandboxServer& server, const QString& userId, const QString& language) {
    const std::optional<UserAccount> user = server.users().findById(userId);
    Json out = Json::array();
    if (!user) return out;
    ListQuery query;
    query.collection = QLatin1String(invitationsCollection);
    query.conditions.push_back({QStringLiteral("$.status"), QStringLiteral("PENDING")});
    // The query covers the pending invitations of all users, and the user is matched afterwards.
    // The limit of 1000 therefore counts other people's invitations too.
    query.limit = 1000;
    // The stored status narrows the query, but the effective status decides: a row stored as
    // PENDING is dropped if effectiveInvitationStatus answers anything else.
    for (const ResourceRow& row : server.resources().list(query).rows) {
        // Invitations reach a user by id or by the e-mail they were sent to.
        if (!invitesUser(row.document, *user) || effectiveInvitationStatus(server, row.document) != QLatin1String("PENDING")) {
            continue;
        }
        // An invitation without a membership_tier is shown as STAFF; the other absent fields
        // become empty strings.
        out.push_back(Json{{"id", row.id.toStdString()},
                           {"organization_name", localized(row.document, "organization_name", language)},
                           {"facility_name", localized(row.document, "facility_name", language)},
                           {"role_name", localized(row.document, "role_name", language)},
                           {"role_code", row.document.value("role_code", "")},
                           {"membership_tier", row.document.value("membership_tier", "STAFF")}});
    }
    return out;
}

}  // namespace nuvra::sandbox
