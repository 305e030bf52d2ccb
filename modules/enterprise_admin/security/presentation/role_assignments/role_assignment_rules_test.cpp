/*
 * Table-driven tests pin down the labels, expiry, grouping, request bodies, organization names and
 * role choices produced by the role assignment rules. Assignments are mostly built from JSON
 * through read, so those cases also depend on how the record maps its keys and defaults. Request
 * bodies are compared as complete JSON after toJson. Each test builds its own data and shares no
 * state with the others, and the tables print the row's name or text when a row fails.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_rules.h"

#include <gtest/gtest.h>

namespace nuvra::role_assignments {
namespace {

// Keys left out of the JSON take the record's defaults. The tests rely on that: without
// "scope_type" the scope is absent, and without "is_valid" the assignment counts as valid.
UserRoleAssignmentDTO read(const Json& json) { return UserRoleAssignmentDTO::fromJson(json); }

TEST(ScopeLabel, KindThenNameThenCodeThenGenericText) {
    struct Row {
        const char* name;
        Json json;
        QString expected;
    };
    // The expected labels are the Arabic wording that scopeLabel gets from the texts namespace, so
    // rewording a scope text there means changing these rows too. The rows walk down the choices:
    // name, then code, then generic text, and last the platform for an absent or unknown kind,
    // even when a display name is present.
    const std::vector<Row> rows = {
        {"facility by name", Json{{"scope_type", "FACILITY"}, {"scope_display_name", "Lab"}, {"scope_code", "L1"}},
         QStringLiteral("المنشأة: Lab")},
        {"lower-case facility with a code only", Json{{"scope_type", "facility"}, {"scope_code", "EDU-01"}},
         QStringLiteral("المنشأة: EDU-01")},
        {"empty name falls to the code", Json{{"scope_type", "UNIT"}, {"scope_display_name", ""}, {"scope_code", "U-7"}},
         QStringLiteral("الوحدة: U-7")},
        {"facility without a label", Json{{"scope_type", "FACILITY"}}, QStringLiteral("نطاق: منشأة")},
        {"organization by name", Json{{"scope_type", "Organization"}, {"scope_display_name", "Demo"}},
         QStringLiteral("المؤسسة: Demo")},
        {"organization without a label", Json{{"scope_type", "ORGANIZATION"}}, QStringLiteral("نطاق: مؤسسة")},
        {"unit without a label", Json{{"scope_type", "UNIT"}}, QStringLiteral("نطاق: وحدة تشغيلية")},
        {"no scope type is the platform", Json{{"scope_display_name", "Lab"}}, QStringLiteral("مستوى المنصة")},
        {"unknown kind is the platform", Json{{"scope_type", "GALAXY"}}, QStringLiteral("مستوى المنصة")},
    };
    for (const Row& row : rows) EXPECT_EQ(scopeLabel(read(row.json)), row.expected) << row.name;
}

TEST(Expiry, OnlyAParsedPastTimeExpires) {
    // `now` is fixed and in UTC like the "Z" times below, so the result depends on neither the
    // clock nor the time zone of the machine.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    struct Row {
        const char* name;
        Json validUntil;
        bool expired;
    };
    // The second row lies half a second before `now` and has to parse with its fraction to count
    // as expired. "soon" does not parse, and such an assignment stays unexpired.
    const std::vector<Row> rows = {
        {"yesterday", "2026-03-09T12:00:00Z", true},
        {"with milliseconds", "2026-03-10T11:59:59.500Z", true},
        {"tomorrow", "2026-03-11T00:00:00Z", false},
        {"unparsable", "soon", false},
        {"absent", nullptr, false},
    };
    for (const Row& row : rows) {
        Json json{{"uuid", "a"}};
        // A null in the table means the key is left out altogether, so the last row tests a
        // missing "valid_until" and not a JSON null.
        if (!row.validUntil.is_null()) json["valid_until"] = row.validUntil;
        EXPECT_EQ(isExpired(read(json), now), row.expired) << row.name;
    }
}

TEST(Grouping, SameRoleAtSameScopeIsOneRowWithIdsInAnswerOrder) {
    // Records 1, 3 and 7 share the key "AUD_FACILITY_f1". Record 5 has that key too but is
    // invalid, so its id must not appear. Record 2 differs by role and 4 by scope id, while 6 and
    // 8 have no scope and meet under "AUD__". That leaves four groups, ordered by their first
    // records 1, 2, 4 and 6.
    const std::vector<UserRoleAssignmentDTO> answer = {
        read(Json{{"uuid", "1"}, {"role_code", "AUD"}, {"scope_type", "FACILITY"}, {"scope_id", "f1"}}),
        read(Json{{"uuid", "2"}, {"role_code", "TECH"}, {"scope_type", "FACILITY"}, {"scope_id", "f1"}}),
        read(Json{{"uuid", "3"}, {"role_code", "AUD"}, {"scope_type", "FACILITY"}, {"scope_id", "f1"}}),
        read(Json{{"uuid", "4"}, {"role_code", "AUD"}, {"scope_type", "FACILITY"}, {"scope_id", "f2"}}),
        read(Json{{"uuid", "5"}, {"role_code", "AUD"}, {"scope_type", "FACILITY"}, {"scope_id", "f1"}, {"is_valid", false}}),
        read(Json{{"uuid", "6"}, {"role_code", "AUD"}}),
        read(Json{{"uuid", "7"}, {"role_code", "AUD"}, {"scope_type", "FACILITY"}, {"scope_id", "f1"}}),
        read(Json{{"uuid", "8"}, {"role_code", "AUD"}}),
    };
    const std::vector<AssignmentGroup> groups = groupAssignments(answer);
    // ASSERT stops the test here on a wrong count, since the lines below index up to groups[3].
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].ids, (QStringList{"1", "3", "7"}));
    EXPECT_EQ(groups[0].first.id, QStringLiteral("1"));
    EXPECT_EQ(groups[1].ids, (QStringList{"2"}));
    EXPECT_EQ(groups[2].ids, (QStringList{"4"}));
    EXPECT_EQ(groups[3].ids, (QStringList{"6", "8"}));
    // An answer with nothing valid in it gives no group at all, not a group with empty ids.
    EXPECT_TRUE(groupAssignments({read(Json{{"uuid", "x"}, {"is_valid", false}})}).empty());
}

// Comparing the whole JSON object makes an extra key fail just as a missing one does.
TEST(RequestBodies, AssignmentAndBulkCarryExactlyTheirKeys) {
    const EnterpriseRoleDTO role{QStringLiteral("r1"), QStringLiteral("AUD"), QStringLiteral("Auditor")};
    const Json single = assignmentFor(QStringLiteral("u1"), role, kUnit, QStringLiteral("HEM")).toJson();
    // assignmentFor also fills the role's code and name and the valid flag, yet none of them may
    // show up in the body that is sent.
    EXPECT_EQ(single, (Json{{"user_id", "u1"},
                            {"role_id", "r1"},
                            {"scope_type", "UNIT"},
                            {"scope_id", "HEM"},
                            {"valid_from", nullptr},
                            {"valid_until", nullptr},
                            {"is_active", true}}));

    struct Row {
        const char* name;
        QString scopeType;
        std::optional<QString> scopeId;
        Json expectedScopeId;
    };
    // A missing scope id is sent as null, not left out. The last row passes an id together with
    // the platform scope and expects null, because bulkRequestFor drops it.
    const std::vector<Row> rows = {
        {"facility", kFacility, QStringLiteral("f1"), "f1"},
        {"unit", kUnit, QStringLiteral("HEM"), "HEM"},
        {"unit without id", kUnit, std::nullopt, nullptr},
        {"platform drops the id", kPlatform, QStringLiteral("stale"), nullptr},
    };
    for (const Row& row : rows) {
        // The repeated "b" and "a" check in every row that each user is sent once, at the place of
        // the first mention.
        const Json bulk = bulkRequestFor({"b", "a", "b", "c", "a"}, QStringLiteral("r1"), row.scopeType, row.scopeId).toJson();
        EXPECT_EQ(bulk, (Json{{"user_ids", Json::array({"b", "a", "c"})},
                              {"role_id", "r1"},
                              {"scope_type", row.scopeType.toStdString()},
                              {"scope_id", row.expectedScopeId},
                              {"valid_from", nullptr},
                              {"valid_until", nullptr}}))
            << row.name;
    }
}

TEST(OrganizationName, CanonicalUuidsOfVersionsOneToFiveAreNotShown) {
    struct Row {
        const char* text;
        bool safe;
    };
    // The first digit of the third group is the version and that of the fourth is the variant.
    // Versions 4 and 1 with variants 8, B or a are refused in either letter case; versions 6 and 0
    // and variant c pass as names. So do the forms with braces, without hyphens or with a leading
    // space, as the pattern has to match the entire text.
    const std::vector<Row> rows = {
        {"Demo Organization", true},
        {"", false},
        {"6f1c2a10-0000-4000-8000-000000000010", false},
        {"6F1C2A10-0000-4ABC-BDEF-00000000001A", false},
        {"6f1c2a10-0000-1000-a000-000000000010", false},
        {"6f1c2a10-0000-6000-8000-000000000010", true},
        {"6f1c2a10-0000-0000-8000-000000000010", true},
        {"6f1c2a10-0000-4000-c000-000000000010", true},
        {"{6f1c2a10-0000-4000-8000-000000000010}", true},
        {"6f1c2a1000004000800000000000001a", true},
        {" 6f1c2a10-0000-4000-8000-000000000010", true},
    };
    for (const Row& row : rows) EXPECT_EQ(isSafeOrganizationDisplayName(QString::fromLatin1(row.text)), row.safe) << row.text;
}

TEST(OrganizationName, ActiveThenFirstAvailableEachTrimmedAndSafe) {
    const QString uuid = QStringLiteral("6f1c2a10-0000-4000-8000-000000000010");
    struct Row {
        const char* name;
        QString active;
        std::vector<OrgContextEntry> available;
        QString expected;
    };
    // The upper-cased UUID checks that letter case does not let an id through as the active name.
    // When both candidates are UUIDs the result is empty, so the raw id is never the fallback.
    const std::vector<Row> rows = {
        {"trimmed active name", QStringLiteral("  Demo Org  "), {{uuid, QStringLiteral("Other")}}, QStringLiteral("Demo Org")},
        {"uuid current name, readable first",
         uuid.toUpper(),
         {{QStringLiteral("o1"), QStringLiteral(" First ")}},
         QStringLiteral("First")},
        {"uuid everywhere", uuid, {{uuid, uuid}}, QString()},
        {"no current organization", QString(), {{QStringLiteral("o1"), QStringLiteral("First")}}, QStringLiteral("First")},
        {"nothing known", QString(), {}, QString()},
        {"32 hex digits count as a name",
         QStringLiteral("6f1c2a1000004000800000000000001a"),
         {},
         QStringLiteral("6f1c2a1000004000800000000000001a")},
    };
    for (const Row& row : rows) EXPECT_EQ(effectiveOrganizationName(row.active, row.available), row.expected) << row.name;
}

TEST(RoleChoice, AStaleChoiceMatchesNothingAndPlatformNeedsItsRightByName) {
    const std::vector<EnterpriseRoleDTO> roles = {{QStringLiteral("r1"), QStringLiteral("A"), QStringLiteral("Alpha")},
                                                  {QStringLiteral("r2"), QStringLiteral("B"), QStringLiteral("Beta")}};
    // The result is dereferenced without a check, so "r2" has to be in the list above.
    EXPECT_EQ(roleWithId(roles, QStringLiteral("r2"))->code, QStringLiteral("B"));
    EXPECT_FALSE(roleWithId(roles, QStringLiteral("gone")).has_value());
    EXPECT_EQ(roleChoiceText(roles[0]), QStringLiteral("Alpha (A)"));
    // Sets just the two fields that mayAssignPlatformScope reads. Of the calls below, only the one
    // with both the role "PLATFORM_ADMIN" and the right "*" may succeed; either one alone is
    // refused.
    const auto platformScope = [](const char* role, QStringList rights) {
        AuthorizationContextDTO authorization;
        authorization.activeRoleId = QString::fromLatin1(role);
        authorization.effectivePermissions = std::move(rights);
        return mayAssignPlatformScope(authorization);
    };
    EXPECT_TRUE(platformScope("PLATFORM_ADMIN", {"*"}));
    EXPECT_FALSE(platformScope("ORG_ADMIN", {"*"}));
    EXPECT_FALSE(platformScope("PLATFORM_ADMIN", {"security.view"}));
    EXPECT_FALSE(platformScope("SECURITY_AUDITOR", {"security.view", "platform.admin"}));
    EXPECT_FALSE(platformScope("", {"*"}));
    EXPECT_EQ(avatarLetter(QStringLiteral("sara"), QStringLiteral("U")), QStringLiteral("S"));
    EXPECT_EQ(avatarLetter(QString(), QStringLiteral("?")), QStringLiteral("?"));
}

}  // namespace
}  // namespace nuvra::role_assignments
