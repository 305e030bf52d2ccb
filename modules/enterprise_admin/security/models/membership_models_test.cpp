/*
 * Checks the membership readers and display rules by feeding small JSON texts through the real
 * fromJson methods and comparing the results with fixed texts or with the role catalogue's answer.
 * Tables of rows cover the order of the fallback stages, so a change in that order shows up as a
 * failed row, named by its JSON or status. The last test also covers the shared audit event
 * reader.
 */
#include "modules/enterprise_admin/security/models/membership_models.h"

#include "platform/localization/platform_localization_engine.h"
#include "platform/localization/role_names.h"
#include "testing/ui_language.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

MembershipRoleItemDTO role(const char* json) { return MembershipRoleItemDTO::fromJson(Json::parse(json)); }

TEST(MembershipRoleItem, ReadsTheThreeShapes) {
    const MembershipRoleItemDTO bare = role(R"("FACILITY_ADMIN")");
    EXPECT_EQ(bare.code, QStringLiteral("FACILITY_ADMIN"));
    EXPECT_EQ(bare.name, QStringLiteral("FACILITY_ADMIN"));
    EXPECT_FALSE(bare.nameAr);
    EXPECT_EQ(bare.category, QStringLiteral("SECURITY"));

    // Both code keys are sent to show that `role_code` wins. With no `name` or `name_ar`, the name
    // comes from `name_en`.
    const MembershipRoleItemDTO object = role(R"({"code":"X","role_code":"LAB_TECH","name_en":"Technician","category":"JOB"})");
    EXPECT_EQ(object.code, QStringLiteral("LAB_TECH"));
    EXPECT_EQ(object.name, QStringLiteral("Technician"));
    EXPECT_EQ(object.nameEn, QStringLiteral("Technician"));
    EXPECT_EQ(object.category, QStringLiteral("JOB"));
    EXPECT_EQ(role(R"({"code":"C"})").name, QStringLiteral("C"));
    // With both languages sent and no `name`, the Arabic text is taken.
    EXPECT_EQ(role(R"({"name_ar":"فني","name_en":"Tech"})").name, QStringLiteral("فني"));

    // A number is neither a text nor an object, so the defaults remain, category included.
    const MembershipRoleItemDTO other = role("42");
    EXPECT_TRUE(other.code.isEmpty());
    EXPECT_TRUE(other.name.isEmpty());
    EXPECT_EQ(other.category, QStringLiteral("SECURITY"));
}

TEST(MembershipRoleItem, LocalizedNameStages) {
    struct Row {
        const char* json;
        bool arabic;
        QString expected;
    };
    // The third row asks for English but has just an Arabic name, which fromJson copied into
    // `name`. In the fourth the blank Arabic name is passed over for `name`. The last three have
    // an underscore in `name`, so the code decides: "lab_tech" is not in the fixed table and gets
    // the catalogue's words, while "viewer" and "tenant_auditor" match after upper-casing. The
    // last row's English name is not used because Arabic was asked for.
    const std::vector<Row> rows = {
        {R"("FACILITY_ADMIN")", false, QStringLiteral("Facility Administrator")},
        {R"("FACILITY_ADMIN")", true, QStringLiteral("مدير المنشأة")},
        {R"({"name_ar":"فني المختبر"})", false, QStringLiteral("فني المختبر")},
        {R"({"name_ar":"  ","name":"Reader","code":"R"})", true, QStringLiteral("Reader")},
        {R"({"name":"LAB_TECH","code":"lab_tech"})", false, QStringLiteral("Lab tech")},
        {R"({"name":"x_y","code":"viewer"})", true, QStringLiteral("مستعرض")},
        {R"({"name_en":"Auditor","name":"A_B","code":"tenant_auditor"})", true, QStringLiteral("مدقق الامتثال والأمان")},
    };
    for (const Row& row : rows) EXPECT_EQ(role(row.json).localizedName(row.arabic), row.expected) << row.json;
    EXPECT_EQ(MembershipRoleItemDTO::translateRoleCode(QStringLiteral("Owner"), false), QStringLiteral("Owner"));
    EXPECT_EQ(MembershipRoleItemDTO::translateRoleCode(QStringLiteral("staff"), true), QStringLiteral("عضو كادر"));
    EXPECT_EQ(MembershipRoleItemDTO::translateRoleCode(QStringLiteral("Custom_Code"), true), localizedRoleName("Custom_Code"));
    // Without this check the line above would also pass if both sides just returned the code.
    EXPECT_NE(localizedRoleName("Custom_Code"), QStringLiteral("Custom_Code"));
}

// A membership without role items names its role code in words, as the role catalogue does.
TEST(FacilityMembership, ARoleCodeWithoutRoleItemsReadsAsTheCataloguesName) {
    for (const char* language : {"en", "ar"}) {
        // The lookup below takes no language argument, so the UI language is set to match the flag
        // later passed to getDisplayRoleNames.
        testing::useUiLanguage(QString::fromLatin1(language));
        for (const char* code : {"DEPARTMENT_HEAD", "TEACHER", "STUDENT"}) {
            const auto named = PlatformLocalizationEngine::findTranslation(QStringLiteral("role_") + QString::fromLatin1(code));
            // Ends the test on a missing entry, before `named` is dereferenced.
            ASSERT_TRUE(named) << language << " " << code;
            FacilityMembershipDTO membership;
            membership.roleCode = QString::fromLatin1(code);
            EXPECT_EQ(membership.getDisplayRoleNames(language == std::string("ar")), QStringList{*named})
                << language << " " << code;
        }
    }
}

// Reads the roles through fromJson, so the display tests depend on its defaults, such as the
// SECURITY category of a bare text.
FacilityMembershipDTO withRoles(const char* rolesJson, const char* roleCode = "STAFF") {
    FacilityMembershipDTO membership;
    membership.roleCode = QString::fromLatin1(roleCode);
    for (const Json& element : Json::parse(rolesJson)) membership.roles.push_back(MembershipRoleItemDTO::fromJson(element));
    return membership;
}

TEST(FacilityMembership, DisplayRoleNamesFallThroughTheirStages) {
    struct Row {
        const char* roles;
        const char* roleCode;
        QStringList expected;
    };
    // In the second row no role is a security one, so both jobs show. In the third both items lack
    // code and name and are skipped, leaving the membership's role code. In the last, "OWNER"
    // stays as sent because its name has no underscore, while "FACILITY_ADMIN" is translated.
    const std::vector<Row> rows = {
        // Equal display texts give one entry; non-security roles are skipped while a security one exists.
        {R"([{"code":"A","name_en":"Lead"},{"code":"B","name_en":"Lead"},{"code":"J","name":"Chef","category":"JOB"}])",
         "STAFF",
         {QStringLiteral("Lead")}},
        {R"([{"code":"J","name":"Chef","category":"JOB"},{"code":"K","name":"Cook","category":"job"}])",
         "STAFF",
         {QStringLiteral("Chef"), QStringLiteral("Cook")}},
        {R"([{"category":"SECURITY"}, 7])", "ADMIN", {QStringLiteral("Administrator")}},
        {"[]", "CUSTOM_ROLE", {QStringLiteral("Custom role")}},
        {R"(["FACILITY_ADMIN","OWNER"])", "STAFF", {QStringLiteral("Facility Administrator"), QStringLiteral("OWNER")}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(withRoles(row.roles, row.roleCode).getDisplayRoleNames(false), row.expected) << row.roles;
    }
    EXPECT_EQ(withRoles("[]", "VIEWER").getDisplayRoleNames(true), QStringList{QStringLiteral("مستعرض")});
}

TEST(FacilityMembership, AllowedActionsFollowTheStatus) {
    struct Row {
        const char* status;
        QStringList expected;
    };
    // The lower-case row shows that case is ignored; a status outside the three known ones gives
    // an empty list.
    const std::vector<Row> rows = {
        {"ACTIVE", {QStringLiteral("SUSPENDED"), QStringLiteral("REVOKED"), QStringLiteral("INACTIVE")}},
        {"suspended", {QStringLiteral("ACTIVE"), QStringLiteral("REVOKED")}},
        {"INACTIVE", {QStringLiteral("ACTIVE"), QStringLiteral("REVOKED")}},
        {"REVOKED", {}},
        {"PENDING", {}},
    };
    for (const Row& row : rows) {
        FacilityMembershipDTO membership;
        membership.status = QString::fromLatin1(row.status);
        EXPECT_EQ(membership.allowedActions(), row.expected) << row.status;
    }
}

TEST(FacilityMembership, CurrentlyActiveNeedsStatusAndFlag) {
    FacilityMembershipDTO membership;
    // The default status is ACTIVE, but the flag defaults to false.
    EXPECT_FALSE(membership.isCurrentlyActive());
    membership.isActive = true;
    EXPECT_TRUE(membership.isCurrentlyActive());
    membership.status = QStringLiteral("active");
    EXPECT_TRUE(membership.isCurrentlyActive());
    membership.status = QStringLiteral("SUSPENDED");
    EXPECT_FALSE(membership.isCurrentlyActive());
}

TEST(MembershipRecords, SummaryAndAuditReaders) {
    // `inactive` is missing and stays 0; `revoked` has no counter and is ignored.
    const MembershipSummaryDTO summary =
        MembershipSummaryDTO::fromJson(Json::parse(R"({"total":5,"active":3,"suspended":1,"revoked":9})"));
    EXPECT_EQ(summary, (MembershipSummaryDTO{5, 3, 1, 0}));
    EXPECT_THROW(MembershipSummaryDTO::fromJson(Json::parse(R"({"total":"5"})")), std::exception);
    EXPECT_THROW(MembershipSummaryDTO::fromJson(Json::parse(R"({"active":1.5})")), std::exception);

    // A payload that is a list is replaced by an empty object, and the missing type keeps its
    // default.
    const MembershipAuditEventDTO bare = MembershipAuditEventDTO::fromJson(Json::parse(R"({"payload":[1,2]})"));
    EXPECT_EQ(bare.eventType, QStringLiteral("EVENT"));
    EXPECT_TRUE(bare.payload.is_object() && bare.payload.empty());
    const MembershipAuditEventDTO full = MembershipAuditEventDTO::fromJson(
        Json::parse(R"({"id":3,"event_type":"STATUS_CHANGED","created_at":"2026-01-02T03:04:05Z","payload":{"to":"ACTIVE"}})"));
    EXPECT_EQ(full.id, QStringLiteral("3"));
    EXPECT_EQ(full.payload.value("to", ""), "ACTIVE");
}

}  // namespace
}  // namespace nuvra
