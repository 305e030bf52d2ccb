/*
 * Reads the role registry's counters and a role's permission matrix from JSON. Counters and the
 * permission list are strict about their kind and throw, while a single permission accepts two key
 * names and treats a doubtful grant as not granted.
 */
#include "modules/enterprise_admin/security/models/role_records.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

using namespace records;

RoleSummaryDTO RoleSummaryDTO::fromJson(const Json& json) {
    using S = RoleSummaryDTO;
    // The key "protected" goes to `protectedCount`, because `protected` is a C++ keyword.
    static constexpr auto fields =
        jsonFields(jsonField("total", &S::total, strictIntField), jsonField("system", &S::system, strictIntField),
                   jsonField("custom", &S::custom, strictIntField), jsonField("active", &S::active, strictIntField),
                   jsonField("protected", &S::protectedCount, strictIntField));
    return readJsonRecord(json, fields);
}

PermissionItemDTO PermissionItemDTO::fromJson(const Json& json) {
    // `permission_code` wins over `key`. A grant sent as 1 or "true" reads as false.
    return PermissionItemDTO{firstText(json, {"permission_code", "key"}), isTrue(json, "is_granted")};
}

PermissionModuleDTO PermissionModuleDTO::fromJson(const Json& json) {
    PermissionModuleDTO module;
    if (const Json* list = strictList(json, "permissions")) {
        for (const Json& item : *list) module.permissions.push_back(PermissionItemDTO::fromJson(item));
    }
    return module;
}

}  // namespace nuvra
