/*
 * Turns the JSON of screens, role rules and personal overrides into records. Tables pair each key
 * with a member and a reader, so a new plain field needs one more entry. A screen is read in two
 * steps: placeFromJson reads the part shared by its records, and fromJson adds the lists and the
 * order with strict readers. ApplicationRegistryDtoMapper uses the first step too, but reads the
 * rest by looser rules.
 */
#include "modules/enterprise_admin/security/models/access_rule_records.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

using namespace records;

ScreenRegistryDTO ScreenRegistryDTO::placeFromJson(const Json& json, const QString& ownerCode) {
    using S = ScreenRegistryDTO;
    static constexpr auto fields =
        jsonFields(jsonField("id", &S::id, text), jsonField("app_code", &S::appCode, text),
                   jsonField("parent_screen", &S::parentScreen, optionalTextField),
                   jsonField("parent_code", &S::parentCode, optionalTextField), jsonField("group_key", &S::groupKey, text),
                   jsonField("code", &S::code, text), jsonField("name_ar", &S::nameAr, text),
                   jsonField("name_en", &S::nameEn, text), jsonField("route_path", &S::routePath, text),
                   jsonField("navigation_type", &S::navigationType, text), jsonField("status", &S::status, text));
    ScreenRegistryDTO screen;
    // A missing "app_code" falls back to the owner's code.
    screen.appCode = ownerCode;
    // Must follow the preset above: with owner "LAB", a record without "app_code" keeps "LAB",
    // while one that gives "HR" ends with "HR".
    readJsonFields(json, screen, fields);
    return screen;
}

ScreenRegistryDTO ScreenRegistryDTO::fromJson(const Json& json) {
    // No owner is passed, so a missing "app_code" stays empty here.
    ScreenRegistryDTO screen = placeFromJson(json);
    // The current value is passed as the fallback, which keeps the default audience.
    screen.supportedAudiences = strictTextList(json, "supported_audiences", screen.supportedAudiences);
    screen.requiredCapabilities = strictTextList(json, "required_capabilities");
    screen.actionCapabilities = strictTextList(json, "action_capabilities");
    screen.displayOrder = strictInt(json, "display_order");
    return screen;
}

RoleUIAccessRuleDTO RoleUIAccessRuleDTO::fromJson(const Json& json) {
    using R = RoleUIAccessRuleDTO;
    // The role id is optional, so a rule without one stays distinct from a rule with an empty id.
    static constexpr auto fields =
        jsonFields(jsonField("security_role_id", &R::securityRoleId, optionalTextField), jsonField("screen", &R::screen, text),
                   jsonField("screen_code", &R::screenCode, text), jsonField("rule_type", &R::ruleType, text));
    return readJsonRecord(json, fields);
}

UserUIAccessOverrideDTO UserUIAccessOverrideDTO::fromJson(const Json& json) {
    using U = UserUIAccessOverrideDTO;
    static constexpr auto fields =
        jsonFields(jsonField("id", &U::id, text), jsonField("person_id", &U::personId, text),
                   jsonField("facility", &U::facility, optionalTextField), jsonField("screen", &U::screen, text),
                   jsonField("screen_code", &U::screenCode, text), jsonField("override_type", &U::overrideType, text),
                   jsonField("reason", &U::reason, optionalTextField));
    return readJsonRecord(json, fields);
}

}  // namespace nuvra
