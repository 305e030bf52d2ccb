/*
 * Pins down how the management records behave at the JSON boundary: which defaults stand in for
 * missing values, which odd inputs are converted and which are refused. Key order is checked as
 * well as content, because the records are written in table order. The tests share only a small
 * parsing helper and build their own data, so they can run in any order.
 */
#include "modules/enterprise_admin/management/models/enterprise_records.h"
#include "modules/enterprise_admin/management/models/profile_update_body.h"
#include "modules/enterprise_admin/security/models/record_reading.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Malformed text throws here, so a typo in a literal fails its test instead of passing as empty
// input.
Json j(const char* text) { return Json::parse(text); }

TEST(EnterpriseProfile, DefaultsYearAndLists) {
    // An empty object is valid input and shows the struct's own defaults.
    const EnterpriseProfileDTO empty = EnterpriseProfileDTO::fromJson(Json::object());
    EXPECT_TRUE(empty.id.isEmpty());
    EXPECT_EQ(empty.status, QStringLiteral("ACTIVE"));
    EXPECT_EQ(empty.establishedYear, 2026);
    EXPECT_EQ(empty.enterpriseSize, QStringLiteral("مؤسسة كبرى (+500 موظف)"));
    struct Row {
        const char* json;
        qint64 year;
    };
    // The fraction is cut towards zero: -3.9 gives -3, where rounding down would give -4. Null
    // counts as missing and leaves 2026.
    for (const Row& row : std::vector<Row>{{R"({"established_year":1999.7})", 1999},
                                           {R"({"established_year":-3.9})", -3},
                                           {R"({"established_year":2001})", 2001},
                                           {R"({"established_year":null})", 2026}}) {
        EXPECT_EQ(EnterpriseProfileDTO::fromJson(j(row.json)).establishedYear, row.year) << row.json;
    }
    // A year in quotes is refused even though its text is a valid number.
    EXPECT_THROW(EnterpriseProfileDTO::fromJson(j(R"({"established_year":"1999"})")), RecordFormatError);
    const EnterpriseProfileDTO lists = EnterpriseProfileDTO::fromJson(
        j(R"({"core_competencies":[" a ","",3,null],"target_market":"x","cr_number":42,"website":true})"));
    // " a " is trimmed, the empty text and the null are dropped, and the number 3 becomes "3".
    EXPECT_EQ(lists.coreCompetencies, (QStringList{QStringLiteral("a"), QStringLiteral("3")}));
    // A plain text where a list belongs gives an empty list and not an error.
    EXPECT_TRUE(lists.targetMarket.isEmpty());
    // Text fields are lenient: a number or a boolean is turned into its text.
    EXPECT_EQ(lists.crNumber, QStringLiteral("42"));
    EXPECT_EQ(lists.website, QStringLiteral("true"));
}

TEST(EnterpriseProfile, TheCacheFormHasTheTwentyEightKeysInOrderAndReadsBack) {
    EnterpriseProfileDTO profile;
    profile.id = QStringLiteral("o1");
    profile.coreCompetencies = {QStringLiteral("x")};
    profile.establishedYear = 1990;
    const Json json = profile.toJson();
    std::vector<std::string> keys;
    // Keys are gathered in iteration order, so moving a table entry breaks the comparison below
    // even if no key is lost.
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    const std::vector<std::string> expected = {"id",
                                               "code",
                                               "name",
                                               "description",
                                               "cr_number",
                                               "tax_number",
                                               "legal_entity",
                                               "primary_email",
                                               "primary_phone",
                                               "support_phone",
                                               "website",
                                               "address",
                                               "sector",
                                               "enterprise_size",
                                               "established_year",
                                               "status",
                                               "sub_sector",
                                               "isic_code",
                                               "business_type",
                                               "geographical_scope",
                                               "workforce_size",
                                               "business_model",
                                               "core_competencies",
                                               "key_offerings",
                                               "target_market",
                                               "vendor_grade",
                                               "investment_sector",
                                               "project_budget_range"};
    EXPECT_EQ(keys, expected);
    // The year has to be stored as a whole number, not as 1990.0.
    EXPECT_TRUE(json["established_year"].is_number_integer());
    // Equality covers every member, including nameAr, which toJson does not write. It holds here
    // because nameAr was left empty.
    EXPECT_EQ(EnterpriseProfileDTO::fromJson(json), profile);
}

// Gives most fields short, distinct values, so a value that lands under the wrong key shows up.
TEST(EnterpriseProfile, TheUpdateBodyMapsNamesAndRepeatsTheIdentifiers) {
    EnterpriseProfileDTO p;
    p.id = QStringLiteral("o1");
    p.code = QStringLiteral("C");
    p.name = QStringLiteral("N");
    p.description = QStringLiteral("D");
    p.legalEntity = QStringLiteral("LLC");
    p.sector = QStringLiteral("S");
    p.crNumber = QStringLiteral("cr");
    p.primaryEmail = QStringLiteral("e");
    p.primaryPhone = QStringLiteral("ph");
    p.targetMarket = {QStringLiteral("t")};
    const Json body = profileUpdateBody(p);
    std::vector<std::string> top;
    for (const auto& [key, value] : body.items()) top.push_back(key);
    EXPECT_EQ(top, (std::vector<std::string>{"name", "organization_code", "legal_name", "organization_type",
                                             "organization_category", "identifiers"}));
    // The body's names do not follow the struct's: legal_name carries the description, and
    // organization_type carries legalEntity.
    EXPECT_EQ(body["legal_name"], "D");
    EXPECT_EQ(body["organization_type"], "LLC");
    const Json& ids = body["identifiers"];
    // The register number and the email each appear under two keys, and both must hold the same
    // value.
    EXPECT_EQ(ids["commercial_register"], "cr");
    EXPECT_EQ(ids["cr_number"], "cr");
    EXPECT_EQ(ids["email"], "e");
    EXPECT_EQ(ids["primary_email"], "e");
    EXPECT_EQ(ids["phone"], "ph");
    // Eleven leading keys, with business_info as the last of them, are followed by the 14 business
    // fields repeated at this level, which makes 25.
    EXPECT_EQ(ids.size(), 11u + 14u);
    EXPECT_EQ(ids["business_info"].size(), 14u);
    // The list is sent as an array both inside business_info and in the repeated copy.
    EXPECT_EQ(ids["business_info"]["target_market"], Json::array({"t"}));
    EXPECT_EQ(ids["target_market"], Json::array({"t"}));
    EXPECT_EQ(ids["established_year"], 2026);
    // Neither the status nor the id may travel in the body, and the id may not slip in among the
    // identifiers either.
    EXPECT_FALSE(body.contains("status"));
    EXPECT_FALSE(body.contains("id"));
    EXPECT_FALSE(ids.contains("id"));
    std::vector<std::string> idKeys;
    for (const auto& [key, value] : ids.items()) idKeys.push_back(key);
    // Index 10 closes the first eleven keys, and index 11 starts the repeated fields.
    EXPECT_EQ(idKeys[10], "business_info");
    EXPECT_EQ(idKeys[11], "sub_sector");
}

TEST(DashboardStats, CountsMustBeNumbersAndItemsObjects) {
    // The first activity carries an "id" that the record has no field for; it is ignored. The
    // second leaves out its type.
    const EnterpriseDashboardStatsDTO stats = EnterpriseDashboardStatsDTO::fromJson(j(R"({
        "total_users_count":7.9,"active_facilities_count":2,
        "recent_activities":[{"id":"x","title":"T","type":"CREATE"},{"timestamp":"now"}]})"));
    EXPECT_EQ(stats.totalUsersCount, 7);
    EXPECT_EQ(stats.activeFacilitiesCount, 2);
    EXPECT_EQ(stats.activeWorkflowsCount, 0);
    // There is no "profile" in the input, so the nested record shows its defaults.
    EXPECT_EQ(stats.profile.establishedYear, 2026);
    // Stops the test on a wrong size, because the lines below index into the list.
    ASSERT_EQ(stats.recentActivities.size(), 2u);
    EXPECT_EQ(stats.recentActivities[0].type, QStringLiteral("CREATE"));
    EXPECT_EQ(stats.recentActivities[1].type, QStringLiteral("UPDATE"));
    // One case for each way to fail: a count given as text, a profile that is a list, an activity
    // that is a number, and a bad year inside the nested profile.
    for (const char* bad : {R"({"total_users_count":"3"})", R"({"profile":[]})", R"({"recent_activities":[1]})",
                            R"({"profile":{"established_year":"x"}})"}) {
        EXPECT_THROW(EnterpriseDashboardStatsDTO::fromJson(j(bad)), RecordFormatError) << bad;
    }
}

TEST(Settings, StoredFlagsAreOnOnlyWhenTrue) {
    const EnterpriseSettingsDTO defaults;
    EXPECT_TRUE(defaults.emailAlerts && defaults.systemAlerts);
    // Covers both ways an alert goes off: email_alerts is missing and system_alerts is the text
    // "true" instead of the boolean.
    const EnterpriseSettingsDTO stored = EnterpriseSettingsDTO::fromStored(j(R"({"currency":"USD","system_alerts":"true"})"));
    EXPECT_EQ(stored.currency, QStringLiteral("USD"));
    EXPECT_EQ(stored.language, QStringLiteral("ar"));
    EXPECT_FALSE(stored.emailAlerts);
    EXPECT_FALSE(stored.systemAlerts);
    // Comparing the whole dump fixes key order, default values and the alerts being written as
    // booleans in one check.
    EXPECT_EQ(
        defaults.toJson().dump(),
        R"json({"language":"ar","timezone":"Asia/Baghdad (UTC+3)","currency":"IQD","date_format":"YYYY-MM-DD","number_format":"1,234.56","theme":"SYSTEM","email_alerts":true,"system_alerts":true})json");
}

TEST(Branding, SevenTextsInOrder) {
    // A null and a missing text both read as empty, so only the favicon is set.
    const EnterpriseBrandingDTO branding = EnterpriseBrandingDTO::fromJson(j(R"({"favicon_url":"f","logo_url":null})"));
    EXPECT_EQ(branding.faviconUrl, QStringLiteral("f"));
    EXPECT_TRUE(branding.logoUrl.isEmpty());
    std::vector<std::string> keys;
    const Json json = branding.toJson();
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // All seven keys are written, even the ones whose text is empty.
    EXPECT_EQ(keys, (std::vector<std::string>{"logo_url", "dark_logo_url", "favicon_url", "login_image_url",
                                              "report_header_logo_url", "email_header_html", "email_footer_html"}));
}

}  // namespace
}  // namespace nuvra
