/*
 * Reads invitations and their summary counts from JSON whose members may come under alternative
 * keys. The invitation reader works in steps that build on each other: the facility is resolved by
 * a helper, and the tier and role name must be known before the displayed role names can fall back
 * on them. Record defaults are passed in as fallbacks, so they stay defined in one place, the
 * struct.
 */
#include "modules/enterprise_admin/security/models/invitation_models.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"

#include <QDateTime>

namespace nuvra {

using namespace records;

namespace {

// The facility may be a nested object, a bare id, or absent with facility_id beside it.
void readFacility(const Json& json, FacilityInvitationDTO& invitation) {
    const Json* facility = present(json, "facility");
    if (facility && facility->is_object()) {
        // An object without an "id" yields its own JSON text as the id.
        invitation.facilityId = text(*facility, "id", textForm(*facility));
        // The name is sought in name_ar, name, then the outer facility_name, and last the default
        // "Facility".
        invitation.facilityName = firstText(*facility, {"name_ar", "name"}, text(json, "facility_name", invitation.facilityName));
        return;
    }
    // A bare value beats facility_id: 7 beside "x" gives "7".
    invitation.facilityId = facility ? textForm(*facility) : text(json, "facility_id");
    invitation.facilityName = text(json, "facility_name", invitation.facilityName);
}

}  // namespace

FacilityInvitationDTO FacilityInvitationDTO::fromJson(const Json& json) {
    FacilityInvitationDTO invitation;
    invitation.id = text(json, "id");
    invitation.organizationId = firstText(json, {"organization", "organization_id"});
    readFacility(json, invitation);
    invitation.email = text(json, "email");
    // role_code serves twice: {"role_code":"LAB"} sets the tier here and the security role code
    // below.
    invitation.membershipTier = firstText(json, {"membership_tier", "role_code"}, invitation.membershipTier);
    invitation.securityRoleId = optionalFirstText(json, {"security_role_id", "security_role"});
    invitation.securityRoleName = optionalFirstText(json, {"security_role_name", "role_name"});
    invitation.securityRoleCode = optionalFirstText(json, {"security_role_code", "role_code"});
    const QString roleFallback = invitation.securityRoleName.value_or(invitation.membershipTier);
    invitation.roleNameAr = text(json, "role_name_ar", roleFallback);
    invitation.roleNameEn = text(json, "role_name_en", roleFallback);
    // Upper-cased because isPending and isArchived compare exactly; "archived" would otherwise
    // match neither.
    invitation.status = text(json, "status", invitation.status).toUpper();
    // Without created_at the local time of reading is used, so reading the same record twice can
    // give different values.
    invitation.createdAt = text(json, "created_at", QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    invitation.expiresAt = text(json, "expires_at");
    invitation.acceptedAt = optionalText(json, "accepted_at");
    invitation.revokedAt = optionalText(json, "revoked_at");
    invitation.createdByName = optionalFirstText(json, {"created_by_name", "created_by_user_id"});
    invitation.rawToken = optionalText(json, "raw_token");
    // Any other kind is dropped without an error, which keeps invitedUser an object whenever it is
    // set.
    if (const Json* user = present(json, "invited_user"); user && user->is_object()) invitation.invitedUser = *user;
    return invitation;
}

InvitationSummaryDTO InvitationSummaryDTO::fromJson(const Json& json) {
    using S = InvitationSummaryDTO;
    static constexpr auto fields = jsonFields(
        jsonField("total", &S::total, strictIntField), jsonField("pending", &S::pending, strictIntField),
        jsonField("accepted", &S::accepted, strictIntField), jsonField("declined", &S::declined, strictIntField),
        jsonField("revoked", &S::revoked, strictIntField), jsonField("expired", &S::expired, strictIntField),
        jsonField("archived", &S::archived, strictIntField), jsonField("expiring_soon", &S::expiringSoon, strictIntField));
    return readJsonRecord(json, fields);
}

// A text without "T" comes back whole, and an empty one stays empty.
QString invitationDate(const QString& isoText) { return isoText.section(u'T', 0, 0); }

}  // namespace nuvra
