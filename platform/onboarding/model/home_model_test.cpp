/*
 * Checks the functions behind the home launcher, from JSON or plain text in to derived values out:
 * summary, search, card layout, labels, icons, image sources and launch answers. Small builders
 * nest applications in facilities and facilities in organizations, and sampleOrganizations() joins
 * them into the fixture that summary and search tests share. Many tests walk a table and stream
 * the row's name or input into the failure message, so a failing row can be told from its
 * neighbours. The role and unit labels need a localization fixture, because their expected texts
 * are looked up in the current language.
 */
#include "platform/onboarding/model/home_formatters.h"
#include "platform/onboarding/model/home_launch.h"
#include "platform/onboarding/model/home_layout.h"
#include "platform/onboarding/model/home_search.h"
#include "platform/onboarding/model/home_summary.h"

#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/localization_test_support.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra {
namespace {

// The code is built from the id, so "org-a" gets "org-a-code"; the search row "org-b-code" relies
// on this. With `manage` left at false the organization stays out of manageableOrganizations.
Json organization(const char* id, const char* name, Json facilities, bool manage = false) {
    return Json{{"id", id},
                {"display_name", name},
                {"code", std::string(id) + "-code"},
                {"capabilities", {{"can_manage", manage}}},
                {"facilities", std::move(facilities)}};
}

// The unit type is searchable text as well as a label, so changing it in a fixture can change
// which search rows match.
Json facility(const char* id, const char* name, const char* unitType, Json applications) {
    return Json{{"id", id}, {"display_name", name}, {"unit_type", unitType}, {"applications", std::move(applications)}};
}

// The assignment id is not among the fields the search reads; the search test collects it to tell
// which applications survived.
Json app(const char* id, const char* code, const char* name) {
    return Json{{"assignment_id", id}, {"application_code", code}, {"display_name", name}};
}

// Holds three entries, three facilities and four applications, which are the fallback counts 3, 3
// and 4 expected below. The trailing string counts as an entry of the list but has no facilities,
// and a search drops it. Changing this fixture means updating the count and search tables too.
Json sampleOrganizations() {
    return Json::array(
        {organization(
             "org-a", "Alpha Group",
             Json::array({facility("f1", "North Lab", "LABORATORY",
                                   Json::array({app("a1", "laboratory", "Lab Engine"), app("a2", "hr_payroll", "Payroll")})),
                          facility("f2", "City School", "SCHOOL", Json::array({app("a3", "education.teacher", "Teaching")}))}),
             true),
         organization(
             "org-b", "Beta Trust",
             Json::array({facility("f3", "Head Office", "OFFICE", Json::array({app("a4", "crm_sales", "Sales Desk")}))})),
         Json("not an organization")});
}

// Keeps the order of the list, so comparing the result checks the order as well as the content.
QStringList idsOf(const Json& list, const char* key) {
    QStringList out;
    for (const Json& entry : list) out.append(readText(entry, key));
    return out;
}

// Counts come from the projection's summary only when they are integers.
TEST(HomeSummaryTest, CountsFromIntegersOnlyElseFromTheLists) {
    const Json organizations = sampleOrganizations();
    struct Row {
        const char* name;
        Json summary;
        qint64 orgs, facilities, assignments;
    };
    // Each count falls back on its own. In "mixed" the 0 is a real integer and wins over the three
    // listed entries, while the null and the absent key give the counted 3 and 4. In "reals" even
    // 7.0 is refused, because its JSON type is not integer, and true is no count either.
    const std::vector<Row> rows = {
        {"integers", {{"organization_count", 7}, {"facility_count", 8}, {"assignment_count", 9}}, 7, 8, 9},
        {"strings", {{"organization_count", "7"}, {"facility_count", "8"}, {"assignment_count", "9"}}, 3, 3, 4},
        {"reals", {{"organization_count", 7.0}, {"facility_count", 8.5}, {"assignment_count", true}}, 3, 3, 4},
        {"mixed", {{"organization_count", 0}, {"facility_count", nullptr}}, 0, 3, 4},
        {"no summary", nullptr, 3, 3, 4},
    };
    for (const Row& row : rows) {
        Json projection{{"organizations", organizations}};
        // A null row leaves the key out instead of storing a null, so "no summary" covers a
        // projection without that member.
        if (!row.summary.is_null()) projection["summary"] = row.summary;
        const HomeSummary s = deriveHomeSummary(&projection, nullptr, std::nullopt);
        EXPECT_EQ(s.organizationCount, row.orgs) << row.name;
        EXPECT_EQ(s.facilityCount, row.facilities) << row.name;
        EXPECT_EQ(s.assignmentCount, row.assignments) << row.name;
    }
}

TEST(HomeSummaryTest, ListsFallBackToThePlatformContext) {
    const Json context{{"organizations", sampleOrganizations()},
                       {"pending_invitations", Json::array({Json{{"id", "i1"}}, Json{{"id", "i2"}}})},
                       {"current_facility", {{"id", "f2"}}}};
    // Both members exist but are not lists, so each falls back to the context. Note that the keys
    // differ: "invitations" here, "pending_invitations" in the context.
    const Json projection{{"organizations", "not a list"}, {"invitations", {{"id", "x"}}}};
    const HomeSummary s = deriveHomeSummary(&projection, &context, QStringLiteral("stored"));
    EXPECT_EQ(s.organizations.size(), 3u);
    EXPECT_EQ(s.invitations.size(), 2u);
    // Of the three entries only org-a was built with `manage` true; org-b took the default and the
    // string has no capabilities to read.
    ASSERT_EQ(s.manageableOrganizations.size(), 1u);
    EXPECT_EQ(readText(s.manageableOrganizations[0], "id"), "org-a");
    // The context's current facility takes precedence over the stored id.
    EXPECT_EQ(s.activeFacilityId, QStringLiteral("f2"));

    // An empty list is still a list. It wins over the filled one in the context, so the fallback
    // depends on type and not on size.
    const Json withList{{"organizations", Json::array()}, {"invitations", Json::array()}};
    const HomeSummary fromProjection = deriveHomeSummary(&withList, &context, QStringLiteral("stored"));
    EXPECT_TRUE(fromProjection.organizations.empty());
    EXPECT_TRUE(fromProjection.invitations.empty());

    // With both sources null the stored facility id is what remains, and the empty display name
    // yields the placeholder initial.
    const HomeSummary none = deriveHomeSummary(nullptr, nullptr, QStringLiteral("stored"));
    EXPECT_EQ(none.activeFacilityId, QStringLiteral("stored"));
    EXPECT_EQ(none.userInitials, "U");
}

TEST(HomeSummaryTest, CanManageOnlyWhenExactlyTrue) {
    // Values that other languages would treat as true, such as 1 and "true", do not count as
    // permission.
    for (const auto& [value, expected] :
         std::vector<std::pair<Json, bool>>{{true, true}, {"true", false}, {1, false}, {false, false}, {nullptr, false}}) {
        EXPECT_EQ(canManageOrganization(Json{{"capabilities", {{"can_manage", value}}}}), expected) << value.dump();
    }
    // Capabilities of the wrong type give false instead of an exception.
    EXPECT_FALSE(canManageOrganization(Json{{"capabilities", "x"}}));
}

TEST(HomeSummaryTest, InitialsFromTheName) {
    // "abc def ghi" gives "AD": the second word counts, not the last one. The emoji takes two
    // UTF-16 units in a QString, so its row fails if initials are cut by QChar instead of by whole
    // character. The last row separates its words with U+2003, a space outside ASCII, and the
    // Arabic row shows letters without case passing through unchanged.
    const std::vector<std::pair<QString, QString>> rows = {{"", "U"},
                                                           {"   ", "U"},
                                                           {"x", "X"},
                                                           {"abc", "AB"},
                                                           {"abc def ghi", "AD"},
                                                           {"  sara \t ali ", "SA"},
                                                           {QStringLiteral("سارة علي"), QStringLiteral("سع")},
                                                           {QStringLiteral("\U0001F600ali"), QStringLiteral("\U0001F600A")},
                                                           {QStringLiteral("sara\u2003ali"), QStringLiteral("SA")}};
    for (const auto& [name, initials] : rows) EXPECT_EQ(initialsFromName(name), initials) << name.toStdString();
}

TEST(HomeSummaryTest, UserFieldsPreferTheProjection) {
    // Person and user carry different full names, so the second half of the test can tell which
    // one was used.
    const Json context{{"user", {{"email", "d@x.iq"}, {"full_name", "User Full"}, {"username", "dana"}}},
                       {"person", {{"full_name", "Person Full"}, {"avatar_url", "  /media/p.png "}}}};
    // The projection spells its keys in camel case and the context in snake case. A key moved from
    // one to the other would simply not be found.
    const Json projection{{"user",
                           {{"displayName", "Dana Ali"},
                            {"emailMasked", "d***@x.iq"},
                            {"avatarPresentation", {{"url", " https://cdn/x.png "}, {"value", "DA"}}}}}};
    HomeSummary s = deriveHomeSummary(&projection, &context, std::nullopt);
    EXPECT_EQ(s.displayName, "Dana Ali");
    EXPECT_EQ(s.emailMasked, "d***@x.iq");
    EXPECT_EQ(s.avatarUrl, QStringLiteral("https://cdn/x.png"));
    EXPECT_EQ(s.userInitials, "DA");

    // Without a projection each field comes from the context: the person's name before the user's,
    // the plain email, the trimmed avatar path, and initials "PF" worked out from "Person Full".
    s = deriveHomeSummary(nullptr, &context, std::nullopt);
    EXPECT_EQ(s.displayName, "Person Full");
    EXPECT_EQ(s.emailMasked, "d@x.iq");
    EXPECT_EQ(s.avatarUrl, QStringLiteral("/media/p.png"));
    EXPECT_EQ(s.userInitials, "PF");

    // An empty text counts as present in the fallback chain.
    const Json emptyPerson{{"person", {{"full_name", ""}}}, {"user", {{"full_name", "User Full"}}}};
    EXPECT_EQ(deriveHomeSummary(nullptr, &emptyPerson, std::nullopt).displayName, "");
    // The username is the last resort, reached when neither the person nor the user has a full
    // name.
    const Json usernameOnly{{"user", {{"username", "dana"}}}};
    EXPECT_EQ(deriveHomeSummary(nullptr, &usernameOnly, std::nullopt).displayName, "dana");
}

TEST(HomeSummaryTest, SearchBoxNeedsSeveralOrganizationsOrMoreThanTwoAssignments) {
    // Builds a context with one organization and one facility holding `apps` equal applications.
    // Equal ids do no harm, because assignments are counted by list size and not by distinct id.
    auto oneOrg = [](int apps) {
        Json list = Json::array();
        for (int i = 0; i < apps; ++i) list.push_back(app("a", "x", "X"));
        return Json{{"organizations", Json::array({organization("o", "O", Json::array({facility("f", "F", "", list)}))})}};
    };
    // With a single organization the limit lies between two and three assignments: 2 hides the box
    // and 3 shows it.
    const Json two_apps = oneOrg(2);
    EXPECT_FALSE(showsHomeSearch(deriveHomeSummary(nullptr, &two_apps, std::nullopt)));
    const Json three = oneOrg(3);
    EXPECT_TRUE(showsHomeSearch(deriveHomeSummary(nullptr, &three, std::nullopt)));
    // Two empty objects are enough, since entries are counted whatever they contain; the
    // assignment count here is 0.
    const Json two{{"organizations", Json::array({Json::object(), Json::object()})}};
    EXPECT_TRUE(showsHomeSearch(deriveHomeSummary(nullptr, &two, std::nullopt)));
}

TEST(HomeSearchTest, PrunesFacilitiesAndApplications) {
    const Json input = sampleOrganizations();
    // Compared with the input after all queries have run, to show that filtering leaves its
    // argument unchanged.
    const Json before = input;
    // The expected ids are flattened over the whole result, so a row pins what was kept and in
    // which order, but not which parent holds it.
    struct Row {
        const char* query;
        QStringList organizations;
        QStringList facilities;    // of all kept organizations, in order
        QStringList applications;  // of all kept facilities, in order
    };
    // "hr_pay" occurs only in the code of a2, so f1 stays with that single application. "school"
    // matches f2 itself, which keeps its list, while f1 has no match and goes. "e" keeps
    // everything because both organization codes end in "-code", so neither organization is
    // pruned.
    const std::vector<Row> rows = {
        {"", {"org-a", "org-b"}, {"f1", "f2", "f3"}, {"a1", "a2", "a3", "a4"}},
        {"   ", {"org-a", "org-b"}, {"f1", "f2", "f3"}, {"a1", "a2", "a3", "a4"}},
        {" ALPHA ", {"org-a"}, {"f1", "f2"}, {"a1", "a2", "a3"}},
        {"org-b-code", {"org-b"}, {"f3"}, {"a4"}},
        {"school", {"org-a"}, {"f2"}, {"a3"}},
        {"laboratory", {"org-a"}, {"f1"}, {"a1", "a2"}},  // the unit type keeps the facility whole
        {"hr_pay", {"org-a"}, {"f1"}, {"a2"}},
        {"sales", {"org-b"}, {"f3"}, {"a4"}},
        {"e", {"org-a", "org-b"}, {"f1", "f2", "f3"}, {"a1", "a2", "a3", "a4"}},
        {"nothing-matches", {}, {}, {}},
    };
    for (const Row& row : rows) {
        // The query goes in raw, with its spaces and capitals, because the filter does the
        // normalizing.
        const Json out = filterHomeOrganizations(input, QString::fromUtf8(row.query));
        QStringList facilities, applications;
        for (const Json& org : out) {
            for (const Json& f : org["facilities"]) {
                facilities.append(readText(f, "id"));
                for (const Json& a : f["applications"]) applications.append(readText(a, "assignment_id"));
            }
        }
        EXPECT_EQ(idsOf(out, "id"), row.organizations) << row.query;
        EXPECT_EQ(facilities, row.facilities) << row.query;
        EXPECT_EQ(applications, row.applications) << row.query;
    }
    EXPECT_EQ(input, before);
    // Input that is not a list gives an empty list instead of an error.
    EXPECT_TRUE(filterHomeOrganizations(Json("x"), "a").empty());
}

TEST(HomeLayoutTest, ColumnsByWidth) {
    // The limits belong to the wider layout: exactly 600 gives two columns and exactly 960 gives
    // three. The 599.9 row shows that a fractional width is not rounded up to the next step.
    const std::vector<std::pair<double, int>> rows = {{0, 1}, {599, 1}, {599.9, 1}, {600, 2}, {959, 2}, {960, 3}, {1400, 3}};
    for (const auto& [width, columns] : rows) EXPECT_EQ(homeApplicationColumns(width), columns) << width;
    // There is one gap fewer than there are columns. Three columns lose 2 * 8 = 16 before the
    // division, two lose 8, so (700 - 8) / 2 = 346, and a single column loses nothing.
    EXPECT_DOUBLE_EQ(homeApplicationCardWidth(960, 3, 8), (960 - 16) / 3.0);
    EXPECT_DOUBLE_EQ(homeApplicationCardWidth(700, 2, 8), 346);
    EXPECT_DOUBLE_EQ(homeApplicationCardWidth(500, 1, 8), 500);
}

// Adds nothing to its base; it gives the test suite its own name on top of the localization setup.
class HomeFormatterTest : public testsupport::LocalizationTest {};

TEST_F(HomeFormatterTest, RolesAndUnitTypes) {
    // Must run before the tables are built, because t() translates at the moment it is called and
    // the last check expects English text.
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    const auto t = [](const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key)); };
    // Expected texts are looked up, so rewording a translation does not break the rows. Case and
    // outer spaces are ignored when a role is recognized; an unknown role comes back trimmed but
    // in its own case, so "  Chief  " gives "Chief" and blanks give an empty text.
    const std::vector<std::pair<QString, QString>> roles = {{"org_admin", t("homeRoleAdmin")},
                                                            {" Admin ", t("homeRoleAdmin")},
                                                            {"OWNER", t("homeRoleOwner")},
                                                            {"manager", t("homeRoleManager")},
                                                            {"Staff", t("homeRoleStaff")},
                                                            {"member", t("homeRoleMember")},
                                                            {"Director", "Director"},
                                                            {"  Chief  ", "Chief"},
                                                            {"   ", ""},
                                                            // Codes of the security store read as their packaged names.
                                                            {"FACILITY_ADMIN", t("role_FACILITY_ADMIN")},
                                                            {"department_head", t("role_DEPARTMENT_HEAD")}};
    for (const auto& [role, text] : roles) EXPECT_EQ(nuvraHomeLocalizeRole(role), text) << role.toStdString();

    // Several unit types share one label, such as "clinic" and "hospital". An unknown one is only
    // trimmed, as " warehouse " shows.
    const std::vector<std::pair<QString, QString>> units = {
        {"lab", t("unitTypeLaboratory")},       {"LABORATORY", t("unitTypeLaboratory")},
        {"clinic", t("unitTypeHealthcare")},    {"hospital", t("unitTypeHealthcare")},
        {"department", t("unitTypeEducation")}, {"university", t("unitTypeEducation")},
        {"office", t("unitTypeBranch")},        {"branch", t("unitTypeBranch")},
        {"general", t("unitTypeOther")},        {"other", t("unitTypeOther")},
        {" warehouse ", "warehouse"},           {"", ""}};
    for (const auto& [unit, text] : units) EXPECT_EQ(nuvraHomeLocalizeUnitType(unit), text) << unit.toStdString();
    // The tables compare one lookup with another, so they could agree on texts that were never
    // translated. These two checks compare against fixed texts instead.
    EXPECT_NE(t("homeRoleAdmin"), QString("org_admin"));
    EXPECT_EQ(t("role_FACILITY_ADMIN"), QString("Facility administrator"));
}

TEST(HomeFormatterIconTest, IconsByCode) {
    // A code matches as a whole or up to a "_" or "." separator, in either case:
    // "laboratory_field" and "Laboratory.construction" get the laboratory icon. "administration"
    // merely begins with "admin" and gets the default icon, as does an empty code.
    const std::vector<std::pair<QString, QString>> rows = {{"laboratory", "science_outlined"},
                                                           {"laboratory_field", "science_outlined"},
                                                           {"Laboratory.construction", "science_outlined"},
                                                           {"enterprise_admin", "admin_panel_settings_outlined"},
                                                           {"admin", "admin_panel_settings_outlined"},
                                                           {"administration", "apps_rounded"},
                                                           {"education.teacher", "school_outlined"},
                                                           {"healthcare_er", "local_hospital_outlined"},
                                                           {"hr_payroll", "groups_outlined"},
                                                           {"crm", "handshake_outlined"},
                                                           {"", "apps_rounded"}};
    for (const auto& [code, icon] : rows) EXPECT_EQ(nuvraHomeIconForApplication(code), icon) << code.toStdString();
}

TEST(HomeFormatterImageTest, ImageSources) {
    const QString api = QStringLiteral("http://127.0.0.1:8765");
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
    // Encoded here from `png`, so the decoded bytes can be compared with the very array they came
    // from.
    const QString dataText = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    auto source = nuvraHomeImageFrom(dataText, api);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->kind, HomeImageSource::Kind::memory);
    EXPECT_EQ(source->bytes, png);

    // A path without a host is trimmed and then resolved against the API origin.
    source = nuvraHomeImageFrom(QStringLiteral(" /media/logo.png "), api);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->kind, HomeImageSource::Kind::network);
    EXPECT_EQ(source->url, QUrl("http://127.0.0.1:8765/media/logo.png"));

    // An absolute address keeps its own host; the API origin plays no part.
    source = nuvraHomeImageFrom(QStringLiteral("https://cdn.example.com/a.png"), api);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->url, QUrl("https://cdn.example.com/a.png"));

    // Covers blank text, a data text without a comma, a payload that is not base64, schemes other
    // than http and https, a data text that is no image, and an address that does not parse. Each
    // must give no source at all, not an empty one.
    for (const char* refused :
         {"", "   ", "data:image/png;base64", "data:image/png;base64,@@@not base64@@@", "file:///etc/passwd",
          "javascript:alert(1)", "ftp://host/x.png", "data:text/html,hi", "http://[bad"}) {
        EXPECT_FALSE(nuvraHomeImageFrom(QString::fromLatin1(refused), api)) << refused;
    }
    const Json number = 42;
    EXPECT_TRUE(nuvraHomeImageFrom(&number, api));  // "42" is a relative path on the API origin
    // The cast selects the overload taking a JSON pointer, for which null means no image.
    EXPECT_FALSE(nuvraHomeImageFrom(static_cast<const Json*>(nullptr), api));
}

TEST(HomeFormatterImageTest, MenuAvatar) {
    // The payload after the comma stays encoded here, whereas nuvraHomeImageFrom() returns decoded
    // bytes.
    MenuAvatar a = menuAvatarFrom(QStringLiteral(" data:image/png;base64,QUJD "));
    EXPECT_EQ(a.base64, QStringLiteral("QUJD"));
    EXPECT_FALSE(a.url);
    // Without a comma there is no payload, and the text is not passed on as an address either, so
    // both fields stay empty.
    a = menuAvatarFrom(QStringLiteral("data:image/png"));
    EXPECT_FALSE(a.base64);
    EXPECT_FALSE(a.url);
    // The path is trimmed but not joined to an API origin; this function is not given one.
    a = menuAvatarFrom(QStringLiteral(" /media/a.png "));
    EXPECT_EQ(a.url, QStringLiteral("/media/a.png"));
    a = menuAvatarFrom(std::nullopt);
    EXPECT_FALSE(a.url);
    EXPECT_FALSE(a.base64);
}

TEST(HomeLaunchTest, AnswerResolution) {
    // Its values differ from those in the first answer, so each check shows whether the answer or
    // the request supplied the field.
    const HomeLaunchRequest request{"org", "fac", "asg", QStringLiteral("/teacher")};
    auto target = resolveLaunchAnswer(200,
                                      Json{{"workspace_route", "/department"},
                                           {"organization_id", "o2"},
                                           {"facility_id", "f2"},
                                           {"application_code", "department"}},
                                      request);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->workspaceRoute, "/department");
    EXPECT_EQ(target->organizationId, "o2");
    EXPECT_EQ(target->facilityId, "f2");
    EXPECT_EQ(target->applicationCode, QStringLiteral("department"));

    // An empty object is a valid answer: route, organization and facility then come from the
    // request. The application code has no such source and stays unset.
    target = resolveLaunchAnswer(200, Json::object(), request);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->workspaceRoute, "/teacher");
    EXPECT_EQ(target->organizationId, "org");
    EXPECT_EQ(target->facilityId, "fac");
    EXPECT_FALSE(target->applicationCode);

    // With no route in the answer or the request, a fixed default route is used.
    target = resolveLaunchAnswer(200, Json::object(), HomeLaunchRequest{"o", "f", "a", std::nullopt});
    ASSERT_TRUE(target);
    EXPECT_EQ(target->workspaceRoute, "/laboratory/my-work");

    // The status must be exactly 200, so 201 is refused even with an object as body, and with 200
    // the body must still be an object.
    EXPECT_FALSE(resolveLaunchAnswer(201, Json::object(), request));
    EXPECT_FALSE(resolveLaunchAnswer(200, Json::array(), request));
    EXPECT_FALSE(resolveLaunchAnswer(200, Json("ok"), request));
}

TEST(HomeLaunchTest, ErrorKeys) {
    // Makes the exception pointer without throwing. Code and detail are the same for each status,
    // so differing keys can only come from the status.
    auto api = [](int status) {
        ApiError error;
        error.code = QStringLiteral("X");
        error.detail = QStringLiteral("d");
        error.statusCode = status;
        return std::make_exception_ptr(NuvraApiException(error));
    };
    // 400, 401 and 403 have their own keys, and the other API statuses tried, 0 included, share
    // the network key. Failures that are not API exceptions get the generic key, even a thrown
    // int, which does not derive from std::exception.
    const std::vector<std::pair<std::exception_ptr, QString>> rows = {
        {api(400), "errorLaunch400"},
        {api(401), "errorLaunch401"},
        {api(403), "errorLaunch403"},
        {api(404), "errorNetwork"},
        {api(500), "errorNetwork"},
        {api(0), "errorNetwork"},
        {std::make_exception_ptr(std::runtime_error("boom")), "errorLaunchGeneric"},
        {std::make_exception_ptr(42), "errorLaunchGeneric"},
    };
    for (const auto& [failure, key] : rows) EXPECT_EQ(launchErrorKey(failure), key) << key.toStdString();
}

}  // namespace
}  // namespace nuvra
