/*
 * Pins down how the security records read JSON: which key wins when several name the same value,
 * what stands in for a missing or null one, and which malformed input throws RecordFormatError.
 * Several tests run a table whose rows pair a JSON text with the values expected from it, and
 * stream that text into the failure message so the failing row can be told apart. The writers are
 * compared as dumped text, so the order of the keys counts there as well as their values.
 */
#include "modules/enterprise_admin/security/models/access_rule_records.h"
#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/record_reading.h"
#include "modules/enterprise_admin/security/models/role_records.h"
#include "modules/enterprise_admin/security/models/security_audit_log_dto.h"
#include "modules/enterprise_admin/security/models/security_catalog_dto.h"
#include "modules/enterprise_admin/security/models/security_models_test_support.h"
#include "modules/enterprise_admin/security/models/security_policy_dto.h"
#include "modules/enterprise_admin/security/models/user_role_assignment_dto.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using security_models_test::j;

// Feeds the same JSON to both role readers, since they prefer different keys:
// EnterpriseRoleDTO::fromJson takes uuid and role_code first, the catalog mapper id and code.
TEST(RoleReaders, TheTwoReadersTakeTheirOwnKeyOrderAndDefaults) {
    // The create columns are what EnterpriseRoleDTO::fromJson must give, the catalog columns what
    // the mapper must give.
    struct Row {
        const char* json;
        QString createId, createCode, createName;
        QString catalogId, catalogCode, catalogName;
    };
    // The first row holds both spellings of id and code, so it shows which key wins; the second
    // leaves one spelling, which both readers accept. The last row shows that a numeric id becomes
    // the text "7" and that a null code counts as missing. Without a name or code the first reader
    // fills in a default, while the mapper leaves the text empty.
    const std::vector<Row> rows = {
        {R"({"uuid":"u","id":"i","role_code":"rc","code":"c","name":"N"})", "u", "rc", "N", "i", "c", "N"},
        {R"({"uuid":"u","role_code":"rc"})", "u", "rc", QStringLiteral("دور تخصصي"), "u", "rc", ""},
        {R"({})", "", "ROLE-CUSTOM", QStringLiteral("دور تخصصي"), "", "", ""},
        {R"({"id":7,"code":null})", "7", "ROLE-CUSTOM", QStringLiteral("دور تخصصي"), "7", "", ""},
    };
    const SecurityRoleCatalogDtoMapper mapper;
    for (const Row& row : rows) {
        const EnterpriseRoleDTO created = EnterpriseRoleDTO::fromJson(j(row.json));
        EXPECT_EQ(created.id, row.createId) << row.json;
        EXPECT_EQ(created.code, row.createCode) << row.json;
        EXPECT_EQ(created.name, row.createName) << row.json;
        const EnterpriseRoleDTO listed = mapper.fromJson(j(row.json));
        EXPECT_EQ(listed.id, row.catalogId) << row.json;
        EXPECT_EQ(listed.code, row.catalogCode) << row.json;
        EXPECT_EQ(listed.name, row.catalogName) << row.json;
        // No row carries counts, flags or a creation time, so these three must come out as the
        // mapper's defaults whatever the row.
        EXPECT_EQ(listed.permissionsCount, 0);
        EXPECT_TRUE(listed.isActive);
        EXPECT_FALSE(listed.createdAt.has_value());
    }
}

TEST(RoleReaders, FlagsCountsAndStrictIntegers) {
    // Without permissions_count the length of the permissions list is the count, here 3, and
    // is_system is accepted as a key for the system flag.
    const EnterpriseRoleDTO counted = EnterpriseRoleDTO::fromJson(j(R"({"permissions":[1,2,3],"is_system":true})"));
    EXPECT_EQ(counted.permissionsCount, 3);
    EXPECT_TRUE(counted.isSystemRole);
    EXPECT_TRUE(counted.isActive);
    const SecurityRoleCatalogDtoMapper mapper;
    // The two flags lean opposite ways: is_system_role needs a JSON true, so the text "true" stays
    // false, while is_active gives way to a JSON false, so null stays true.
    const EnterpriseRoleDTO listed = mapper.fromJson(j(R"({"is_system_role":"true","is_active":null,"created_at":"2026"})"));
    EXPECT_FALSE(listed.isSystemRole);
    EXPECT_TRUE(listed.isActive);
    EXPECT_EQ(listed.createdAt, QStringLiteral("2026"));
    EXPECT_FALSE(mapper.fromJson(j(R"({"is_active":false})")).isActive);
    // Counts must be JSON integers. 3.0 is refused although it is a whole number, because its JSON
    // type is floating point, and "3" is refused because it is text. A permissions value that is
    // text has no list length to count.
    for (const char* bad :
         {R"({"permissions_count":3.0})", R"({"users_count":3.5})", R"({"users_count":"3"})", R"({"permissions":"abc"})"}) {
        EXPECT_THROW(EnterpriseRoleDTO::fromJson(j(bad)), RecordFormatError) << bad;
    }
    for (const char* bad : {R"({"permissions_count":3.0})", R"({"users_count":"3"})"}) {
        EXPECT_THROW(mapper.fromJson(j(bad)), RecordFormatError) << bad;
    }
    // Shows that well-formed integers pass through the same mapper that threw above.
    EXPECT_EQ(mapper.fromJson(j(R"({"permissions_count":4,"users_count":2})")).usersCount, 2);
}

TEST(SecurityAuditLog, RowsAreDerivedForDisplay) {
    struct Row {
        const char* json;
        QString timestamp, action, target, decision;
    };
    // The rows walk through the fallbacks. A timestamp with a fraction loses everything from the
    // dot on, the Z included, while one without a fraction keeps its Z. The target is
    // permission_code, then resource_key, then "SecurityAudit". A decision given in the details
    // beats the one derived from the action, so AUTHORIZATION_DENIED with "SUCCESS" reads as
    // SUCCESS. Details that do not parse, or parse to something other than an object such as [1],
    // count as no details and do not throw.
    const std::vector<Row> rows = {
        {R"({"created_at":"2026-01-10T08:15:30.123456Z","action_type":"AUTHORIZATION_DENIED","details_json":"{\"permission_code\":\"security.manage\"}"})",
         "2026-01-10T08:15:30", "AUTHORIZATION_DENIED", "security.manage", "DENIED"},
        {R"({"created_at":"2026-01-10T08:15:30Z","action_type":"OUT_OF_SCOPE_DENIAL","details_json":"{\"resource_key\":\"r\"}"})",
         "2026-01-10T08:15:30Z", "OUT_OF_SCOPE_DENIAL", "r", "DENIED"},
        {R"({"action_type":"AUTHORIZATION_DENIED","details_json":"{\"decision\":\"SUCCESS\"}"})", QStringLiteral("الآن"),
         "AUTHORIZATION_DENIED", "SecurityAudit", "SUCCESS"},
        {R"({"action_type":"ROLE_UPDATED","details_json":"{not json"})", QStringLiteral("الآن"), "ROLE_UPDATED", "SecurityAudit",
         "SUCCESS"},
        {R"({"details_json":"[1]"})", QStringLiteral("الآن"), QStringLiteral("إجراء أمني"), "SecurityAudit", "SUCCESS"},
    };
    for (const Row& row : rows) {
        const SecurityAuditLogDTO log = SecurityAuditLogDTO::fromJson(j(row.json));
        EXPECT_EQ(log.timestamp, row.timestamp) << row.json;
        EXPECT_EQ(log.actionType, row.action) << row.json;
        EXPECT_EQ(log.targetResource, row.target) << row.json;
        EXPECT_EQ(log.decision, row.decision) << row.json;
    }
    // An empty object is a readable row: actor and address take their display defaults.
    const SecurityAuditLogDTO empty = SecurityAuditLogDTO::fromJson(j("{}"));
    EXPECT_EQ(empty.actor, QStringLiteral("مستخدم النظام"));
    EXPECT_EQ(empty.ipAddress, QStringLiteral("127.0.0.1"));
}

TEST(SecurityPolicy, ReaderDefaultsDifferFromTheServiceDefault) {
    const SecurityPolicyDTO read = SecurityPolicyDTO::fromJson(j("{}"));
    // An empty answer leaves two-factor off, whereas serviceDefault turns it on, so the two must
    // not be used in place of one another.
    EXPECT_EQ(read, (SecurityPolicyDTO{false, false, true, 30}));
    EXPECT_EQ(SecurityPolicyDTO::serviceDefault(), (SecurityPolicyDTO{true, false, true, 30}));
    // Values of the wrong type fall back to each flag's resting state: "true" does not switch
    // two-factor on, and 0 does not switch auto logout off.
    EXPECT_EQ(SecurityPolicyDTO::fromJson(j(R"({"enforce_2fa":"true","auto_logout_inactive":0})")),
              (SecurityPolicyDTO{false, false, true, 30}));
    EXPECT_THROW(SecurityPolicyDTO::fromJson(j(R"({"session_timeout_minutes":30.0})")), RecordFormatError);
    // Comparing the dumped text fixes the key order too, so reordering the initialiser in toJson
    // would fail here.
    EXPECT_EQ(SecurityPolicyDTO({true, true, false, 45}).toJson().dump(),
              R"({"enforce_2fa":true,"enforce_ip_whitelist":true,"auto_logout_inactive":false,"session_timeout_minutes":45})");
}

TEST(RoleAssignment, IdAndDisplayNameRules) {
    struct Row {
        const char* json;
        QString id, display;
    };
    // For the id, an empty uuid gives way to id. For the display name the first key that is
    // present decides, even when blank: in the third row the empty user_full_name hides
    // person_name "P", and the result is the user name "u". Null counts as missing instead, so the
    // fifth row moves on to display_name "D". The surrounding blanks of a chosen name are trimmed.
    const std::vector<Row> rows = {
        {R"({"uuid":"","id":"i","user_username":"u"})", "i", "u"},
        {R"({"uuid":"x","id":"i","user_full_name":"  Full  ","person_name":"P"})", "x", "Full"},
        {R"({"user_full_name":"","person_name":"P","user_username":"u"})", "", "u"},
        {R"({"person_name":" P ","display_name":"D"})", "", "P"},
        {R"({"user_full_name":null,"display_name":"D"})", "", "D"},
        {R"({"user_full_name":"   ","user_username":"u"})", "", "u"},
    };
    for (const Row& row : rows) {
        const UserRoleAssignmentDTO a = UserRoleAssignmentDTO::fromJson(j(row.json));
        EXPECT_EQ(a.id, row.id) << row.json;
        EXPECT_EQ(a.userDisplayName, row.display) << row.json;
    }
    // Covers the second spelling of the keys (user, role, scope_uuid, scope_name). With no
    // role_name given, the role code serves as the name, and is_valid false leaves isActive
    // untouched.
    const UserRoleAssignmentDTO read = UserRoleAssignmentDTO::fromJson(
        j(R"({"user":"u1","role":"r1","role_code":"RC","scope_uuid":"s","scope_name":"S","is_valid":false})"));
    EXPECT_EQ(read.userId, QStringLiteral("u1"));
    EXPECT_EQ(read.roleName, QStringLiteral("RC"));
    EXPECT_EQ(read.scopeId, QStringLiteral("s"));
    EXPECT_EQ(read.scopeDisplayName, QStringLiteral("S"));
    EXPECT_TRUE(read.isActive);
    EXPECT_FALSE(read.isValid);
}

TEST(RoleAssignment, TheRequestBodyKeepsItsOrderAndNulls) {
    UserRoleAssignmentDTO a;
    a.userId = QStringLiteral("u");
    a.roleId = QStringLiteral("r");
    a.scopeType = QStringLiteral("FACILITY");
    // An unset scope id or date is sent as an explicit null, while an unset scope display name or
    // code is left out of the body altogether.
    EXPECT_EQ(
        a.toJson().dump(),
        R"({"user_id":"u","role_id":"r","scope_type":"FACILITY","scope_id":null,"valid_from":null,"valid_until":null,"is_active":true})");
    // With the optional scope texts set, their keys appear between scope_id and valid_from rather
    // than at the end.
    a.scopeId = QStringLiteral("f");
    a.scopeDisplayName = QStringLiteral("Lab");
    a.scopeCode = QStringLiteral("L1");
    a.validUntil = QStringLiteral("2027-01-01");
    a.isActive = false;
    EXPECT_EQ(
        a.toJson().dump(),
        R"({"user_id":"u","role_id":"r","scope_type":"FACILITY","scope_id":"f","scope_display_name":"Lab","scope_code":"L1","valid_from":null,"valid_until":"2027-01-01","is_active":false})");
}

TEST(CatalogAndScreens, ListsObjectsAndDefaults) {
    // The two screens differ in the shape of their actions: the first sends a list, the second an
    // object whose keys are not in alphabetical order and whose second value is a number.
    const SecurityCatalogEntryDTO entry = SecurityCatalogEntryDTO::fromJson(j(R"({
        "application":{"code":"lab"},
        "resources":[{"key":"r","actions":[{"permission_code":"p","is_administrative":"yes"},{"permission_code":"q","audit_level":"SECURITY_CRITICAL","is_administrative":true}]}],
        "screens":[{"screen_code":"s","actions":["a"]},{"screen_code":"t","actions":{"b":"x","a":3},"ui_rules_supported":false}]})"));
    EXPECT_EQ(entry.application.version, QStringLiteral("1.0.0"));
    ASSERT_EQ(entry.resources.size(), 1u);
    EXPECT_EQ(entry.resources[0].actions[0].auditLevel, QStringLiteral("BUSINESS"));
    EXPECT_FALSE(entry.resources[0].actions[0].isAdministrative);
    EXPECT_TRUE(entry.resources[0].actions[1].isAdministrative);
    ASSERT_EQ(entry.screens.size(), 2u);
    // A list has no keys to map, so it reads as no actions rather than as an error.
    EXPECT_TRUE(entry.screens[0].actions.isEmpty());
    EXPECT_TRUE(entry.screens[0].uiRulesSupported);
    ASSERT_EQ(entry.screens[1].actions.size(), 2u);
    // The entry "b" comes first because it was sent first; a sorted map would put "a" there.
    EXPECT_EQ(entry.screens[1].actions.entries()[0].first, QStringLiteral("b"));
    EXPECT_EQ(*entry.screens[1].actions.find(QStringLiteral("a")), QStringLiteral("3"));
    EXPECT_FALSE(entry.screens[1].uiRulesSupported);
    // The outer structure is strict where the actions of a screen are lenient: an application that
    // is a list, resources that are an object, or a screen that is a number all throw.
    for (const char* bad : {R"({"application":[]})", R"({"resources":{}})", R"({"screens":[1]})"}) {
        EXPECT_THROW(SecurityCatalogEntryDTO::fromJson(j(bad)), RecordFormatError) << bad;
    }

    // The list elements are turned into text, so 2 becomes "2", and a screen without audiences
    // gets the single audience EMPLOYEE.
    const ScreenRegistryDTO screen = ScreenRegistryDTO::fromJson(j(R"({"code":"c","required_capabilities":["a",2]})"));
    EXPECT_EQ(screen.supportedAudiences, QStringList{QStringLiteral("EMPLOYEE")});
    EXPECT_EQ(screen.requiredCapabilities, (QStringList{QStringLiteral("a"), QStringLiteral("2")}));
    EXPECT_EQ(screen.groupKey, QStringLiteral("general"));
    EXPECT_FALSE(screen.parentCode.has_value());
    // A lone text is not taken as a list of one: supported_audiences must be a JSON list when it
    // is given.
    for (const char* bad : {R"({"display_order":1.0})", R"({"supported_audiences":"EMPLOYEE"})"}) {
        EXPECT_THROW(ScreenRegistryDTO::fromJson(j(bad)), RecordFormatError) << bad;
    }
}

TEST(RulesOverridesAndMatrix, TolerantReaders) {
    // The value under "screen" is not taken over as the screen code, so screenCode stays empty,
    // while the numeric role id is accepted as text.
    const RoleUIAccessRuleDTO rule = RoleUIAccessRuleDTO::fromJson(j(R"({"screen":"/route","security_role_id":5})"));
    EXPECT_EQ(rule.ruleType, QStringLiteral("INHERIT"));
    EXPECT_EQ(rule.securityRoleId, QStringLiteral("5"));
    EXPECT_TRUE(rule.screenCode.isEmpty());
    // A null facility and a missing reason both end as an unset optional, not as empty text.
    const UserUIAccessOverrideDTO override = UserUIAccessOverrideDTO::fromJson(j(R"({"person_id":"p","facility":null})"));
    EXPECT_EQ(override.overrideType, QStringLiteral("ALLOW"));
    EXPECT_FALSE(override.facility.has_value());
    EXPECT_FALSE(override.reason.has_value());
    // The first permission has nothing but key, which then serves as its code; the second has
    // both, and permission_code wins. Granting needs a JSON true, so "true" as text grants
    // nothing.
    const PermissionModuleDTO module = PermissionModuleDTO::fromJson(
        j(R"({"permissions":[{"key":"k","is_granted":"true"},{"permission_code":"p","key":"k","is_granted":true}]})"));
    ASSERT_EQ(module.permissions.size(), 2u);
    EXPECT_EQ(module.permissions[0].permissionCode, QStringLiteral("k"));
    EXPECT_FALSE(module.permissions[0].isGranted);
    EXPECT_EQ(module.permissions[1].permissionCode, QStringLiteral("p"));
    EXPECT_TRUE(module.permissions[1].isGranted);
    // A payload that is not an object is dropped and the event is still read.
    const RoleAuditEventDTO event = RoleAuditEventDTO::fromJson(j(R"({"id":3,"payload":[1]})"));
    EXPECT_EQ(event.id, QStringLiteral("3"));
    EXPECT_EQ(event.eventType, QStringLiteral("EVENT"));
    EXPECT_TRUE(event.payload.empty());
    // Counts missing from a summary are 0, but a fractional one throws rather than being rounded.
    EXPECT_EQ(RoleSummaryDTO::fromJson(j(R"({"total":4})")), (RoleSummaryDTO{4, 0, 0, 0, 0}));
    EXPECT_THROW(RoleSummaryDTO::fromJson(j(R"({"active":2.5})")), RecordFormatError);
}

}  // namespace
}  // namespace nuvra
