/*
 * Builds the JSON a membership is listed as, and files events under a membership. The JSON joins
 * the membership row with three lookups: the account by user id, and the profile and facility
 * documents from the resource store. A lookup that finds nothing does not fail the listing; its
 * fields come out as empty text or null.
 */
#include "sandbox/memberships/membership_records.h"

#include "sandbox/access_guard.h"
#include "sandbox/accounts/account_lookup_demo_data.h"
#include "sandbox/record_events.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

namespace {

// An absent row reads as empty text, so callers can pass a lookup's result straight in without
// checking it.
std::string documentText(const std::optional<ResourceRow>& row, const char* key) {
    return row ? readText(row->document, key).toStdString() : std::string();
}

}  // namespace

Json membershipJson(SandboxServer& server, const Membership& m) {
    const std::optional<UserAccount> user = server.users().findById(m.userId);
    const auto profile = server.resources().find(QLatin1String(accountProfilesCollection), m.userId, ResourceScope{});
    const auto facility = server.resources().find(QLatin1String(facilitiesCollection), m.facilityId, ResourceScope{});
    std::string personName = documentText(profile, "person_name");
    // The profile's name wins. The account's display name stands in only when the profile is
    // absent or has no name, and with neither the name stays empty.
    if (personName.empty() && user) personName = toStdString(user->displayName);
    // With exceptions switched off, malformed text parses to a discarded value, which is not an
    // array. The check below therefore turns both broken text and valid JSON of another shape,
    // such as {}, into [].
    Json roles = Json::parse(m.rolesJson.toStdString(), nullptr, false);
    if (!roles.is_array()) roles = Json::array();
    const std::string personId = documentText(profile, "person_uuid");
    return Json{{"id", toStdString(m.id)},
                {"person_id", personId.empty() ? Json(nullptr) : Json(personId)},
                {"user_id", toStdString(m.userId)},
                {"person_name", personName},
                {"person_email", user ? toStdString(user->email) : std::string()},
                {"organization_id", toStdString(m.organizationId)},
                {"facility_id", toStdString(m.facilityId)},
                {"facility_name", documentText(facility, "name")},
                {"facility_name_ar", documentText(facility, "name_ar")},
                {"facility_code", documentText(facility, "code")},
                {"role_code", toStdString(m.roleCode)},
                {"roles", std::move(roles)},
                {"status", toStdString(m.status)},
                {"is_active", m.status == QLatin1String("ACTIVE")},
                {"created_at", toStdString(m.createdAt)},
                {"invitation_id", m.invitationId.isEmpty() ? Json(nullptr) : Json(toStdString(m.invitationId))}};
}

void recordMembershipEvent(SandboxServer& server, const Membership& membership, const QString& type, const Json& payload) {
    recordEventOf(server, membershipEventsCollection,
                  {membership.tenantId, membership.organizationId, membership.facilityId, membership.id}, type, payload);
}

}  // namespace nuvra::sandbox
