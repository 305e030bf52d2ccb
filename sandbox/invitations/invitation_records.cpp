/*
 * Turns an invitation draft into a storable row, and a stored row into the JSON that clients read.
 * The names of the organization, facility and role are copied into the document at creation, so
 * reading an invitation needs no further lookups of them, and a later rename does not reach
 * invitations already made. Status is handled the other way round: PENDING is stored, and the
 * status shown is worked out on each read.
 */
#include "sandbox/invitations/invitation_records.h"

#include "sandbox/access_guard.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/home/invitation_lifecycle.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/role_catalogue_names.h"
#include "sandbox/user_directory.h"

namespace nuvra::sandbox {

namespace {

// A missing key gives an empty string, but a key that holds null makes `value` throw. Members that
// may be null therefore go through `optionalText`.
std::string text(const Json& document, const char* key) { return document.value(key, std::string()); }

// Passes the stored member on as it is and writes null for a missing one, so the key is present in
// the reply either way.
Json optionalText(const Json& document, const char* key) {
    const Json* member = findMember(document, key);
    return member ? *member : Json(nullptr);
}

}  // namespace

// Builds the row without an id and without storing it; that is left to the caller. An organization
// that is not found leaves its names empty instead of failing the creation.
ResourceRow newInvitationRow(SandboxServer& server, const InvitationDraft& draft) {
    const auto organization =
        server.resources().find(QLatin1String(organizationsCollection), draft.facility.organization, ResourceScope{});
    // Has to be a named object: `org` is a reference and may point at it until the function ends.
    const Json none = Json::object();
    const Json& org = organization ? organization->document : none;
    const Json& facility = draft.facility.document;
    const Json role = draft.role ? draft.role->document : Json::object();
    // The lookup uses the lower-case address while the document keeps the draft's spelling. An
    // address without an account stores a null `invitee_user_id`.
    const std::optional<UserAccount> invitee = server.users().findByEmail(draft.email.toLower());
    const QString now = server.resources().timestampNow();
    Json document{{"invitee_email", toStdString(draft.email)},
                  {"invitee_user_id", invitee ? Json(toStdString(invitee->id)) : Json(nullptr)},
                  {"organization_id", toStdString(draft.facility.organization)},
                  {"organization_name", text(org, "name")},
                  {"organization_name_ar", text(org, "name_ar")},
                  {"facility_id", toStdString(draft.facility.id)},
                  {"facility_name", text(facility, "name")},
                  {"facility_name_ar", text(facility, "name_ar")},
                  {"membership_tier", "STAFF"},
                  {"security_role_id", draft.role ? Json(toStdString(draft.role->id)) : Json(nullptr)},
                  {"role_code", text(role, "code")},
                  {"role_name", text(role, "name")},
                  {"role_name_ar", security::roleNamesByLanguage(QString::fromStdString(text(role, "code")), text(role, "name"),
                                                                 "name")["name_ar"]},
                  {"status", "PENDING"},
                  {"created_at", toStdString(now)},
                  {"expires_at", toStdString(SandboxDatabase::timestamp(server.database().now().addDays(draft.days)))},
                  {"created_by_name", toStdString(draft.createdByName)}};
    ResourceRow row;
    row.collection = QLatin1String(invitationsCollection);
    row.tenant = draft.facility.tenant;
    row.organization = draft.facility.organization;
    row.facility = draft.facility.id;
    row.document = std::move(document);
    return row;
}

// Ids come from the row itself and names from the document. `effectiveInvitationStatus` decides
// the status from the document at the time of the call, so a lapsed invitation can read EXPIRED
// without a write. The English role name is sent under two keys, `security_role_name` and
// `role_name_en`, which must stay equal.
Json invitationJson(SandboxServer& server, const ResourceRow& row) {
    const Json& d = row.document;
    return Json{
        {"id", toStdString(row.id)},
        {"organization_id", toStdString(row.organization)},
        {"facility",
         {{"id", toStdString(row.facility)}, {"name", text(d, "facility_name")}, {"name_ar", text(d, "facility_name_ar")}}},
        {"email", text(d, "invitee_email")},
        {"membership_tier", d.value("membership_tier", "STAFF")},
        {"security_role_id", optionalText(d, "security_role_id")},
        {"security_role_code", text(d, "role_code")},
        {"security_role_name", text(d, "role_name")},
        {"role_name_ar", text(d, "role_name_ar")},
        {"role_name_en", text(d, "role_name")},
        {"status", toStdString(effectiveInvitationStatus(server, d))},
        {"created_at", d.value("created_at", toStdString(row.createdAt))},
        {"expires_at", text(d, "expires_at")},
        {"accepted_at", optionalText(d, "accepted_at")},
        {"revoked_at", optionalText(d, "revoked_at")},
        {"created_by_name", optionalText(d, "created_by_name")}};
}

}  // namespace nuvra::sandbox
