/*
 * Reads and writes the platform policies under the same four JSON keys, the reader through a field
 * table and the writer by hand, so a key renamed on one side must be renamed on the other.
 */
#include "modules/enterprise_admin/security/models/security_policy_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

using namespace records;

SecurityPolicyDTO SecurityPolicyDTO::fromJson(const Json& json) {
    using P = SecurityPolicyDTO;
    // The readers differ in what odd input does: "true" as text leaves enforce_2fa off, 0 leaves
    // auto_logout_inactive on, and 30.0 minutes throws.
    static constexpr auto fields = jsonFields(jsonField("enforce_2fa", &P::enforce2fa, isTrueField),
                                              jsonField("enforce_ip_whitelist", &P::enforceIpWhitelist, isTrueField),
                                              jsonField("auto_logout_inactive", &P::autoLogoutInactive, isNotFalseField),
                                              jsonField("session_timeout_minutes", &P::sessionTimeoutMinutes, strictIntField));
    return readJsonRecord(json, fields);
}

Json SecurityPolicyDTO::toJson() const {
    return Json{{"enforce_2fa", enforce2fa},
                {"enforce_ip_whitelist", enforceIpWhitelist},
                {"auto_logout_inactive", autoLogoutInactive},
                {"session_timeout_minutes", sessionTimeoutMinutes}};
}

}  // namespace nuvra
