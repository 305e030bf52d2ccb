#include "modules/enterprise_admin/security/models/access_rule_records.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

ScreenRegistryDTO ScreenRegistryDTO::placeFromJson(const Json& json, const QString& ownerCode) {
    ScreenRegistryDTO screen;
    screen.id = text(json, "id");
    screen.appCode = text(json, "app_code", ownerCode);
    screen.parentScreen = optionalText(json, "parent_screen");
    screen.parentCode = optionalText(json, "parent_code");
    screen.groupKey = text(json, "group_key", screen.groupKey);
    screen.code = text(json, "code");
    screen.nameAr = text(json, "name_ar");
    screen.nameEn = text(json, "name_en");
    screen.routePath = text(json, "route_path");
    screen.navigationType = text(json, "navigation_type", screen.navigationType);
    screen.status = text(json, "status", screen.status);
    return screen;
}

ScreenRegistryDTO ScreenRegistryDTO::fromJson(const Json& json) {
    ScreenRegistryDTO screen = placeFromJson(json);
    screen.supportedAudiences = strictTextList(json, "supported_audiences", screen.supportedAudiences);
    screen.requiredCapabilities = strictTextList(json, "required_capabilities");
    screen.actionCapabilities = strictTextList(json, "action_capabilities");
    screen.displayOrder = strictInt(json, "display_order");
    return screen;
}

RoleUIAccessRuleDTO RoleUIAccessRuleDTO::fromJson(const Json& json) {
    RoleUIAccessRuleDTO rule;
    rule.securityRoleId = optionalText(json, "security_role_id");
    rule.screen = text(json, "screen");
    rule.screenCode = text(json, "screen_code");
    rule.ruleType = text(json, "rule_type", rule.ruleType);
    return rule;
}

UserUIAccessOverrideDTO UserUIAccessOverrideDTO::fromJson(const Json& json) {
    UserUIAccessOverrideDTO entry;
    entry.personId = text(json, "person_id");
    entry.facility = optionalText(json, "facility");
    entry.screen = text(json, "screen");
    entry.screenCode = text(json, "screen_code");
    entry.overrideType = text(json, "override_type", entry.overrideType);
    entry.reason = optionalText(json, "reason");
    return entry;
}

}  // namespace nuvra
