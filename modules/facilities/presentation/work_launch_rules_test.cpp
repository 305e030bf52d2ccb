/*
 * Checks the page's layout limits, icon names and list filter as plain function calls, with no
 * widgets or event loop. Each test runs a table of inputs and expected results, and most failures
 * print the row's input, so a new case is usually one more line.
 */
#include "modules/facilities/presentation/work_launch_rules.h"

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

// Fills only the three texts that the search reads; everything else keeps its default.
FacilityAvailableApplicationDTO application(const char* code, const char* nameEn, const char* nameAr) {
    FacilityAvailableApplicationDTO app;
    app.code = QString::fromUtf8(code);
    app.nameEn = QString::fromUtf8(nameEn);
    app.nameAr = QString::fromUtf8(nameAr);
    return app;
}

// Comparing code lists checks the order as well as the choice, since string lists are equal only
// item by item.
QStringList codesOf(const std::vector<FacilityAvailableApplicationDTO>& apps) {
    QStringList codes;
    for (const auto& app : apps) codes << app.code;
    return codes;
}

TEST(WorkLaunchRules, GridColumnsAndKeyFigureRowsByWidth) {
    // Each limit is tried on both sides, so a `<` turned into `<=` fails here.
    const std::pair<int, int> columns[] = {{649, 1}, {650, 2}, {1049, 2}, {1050, 3}};
    for (const auto& [width, count] : columns) EXPECT_EQ(workLaunchGridColumns(width), count) << width;
    EXPECT_EQ(workLaunchCardWidth(649, 16), 649);
    EXPECT_EQ(workLaunchCardWidth(650, 16), (650 - 16) / 2);
    // Three columns have two gaps of 16: 1018 / 3 rounds down to 339.
    EXPECT_EQ(workLaunchCardWidth(1050, 16), (1050 - 32) / 3);
    EXPECT_FALSE(workLaunchKeyFiguresInRow(699));
    EXPECT_TRUE(workLaunchKeyFiguresInRow(700));
}

TEST(WorkLaunchRules, IconsByNameInLowerCase) {
    // Mixed and upper case names must find their lower-case keys; the last two rows, one unknown
    // and one empty, must get the fallback.
    const std::pair<const char*, const char*> icons[] = {
        {"Pharmacy", "medication_liquid"}, {"science", "biotech"},       {"LAB", "biotech"},
        {"radiology", "scanner"},          {"health", "local_hospital"}, {"hr", "people_outline"},
        {"finance", "account_balance"},    {"inventory", "inventory_2"}, {"warehouse", "warehouse"},
        {"billing", "description"},        {"facilities", "domain"},     {"construction", "engineering"},
        {"settings", "settings"},          {"rocket", "apps"},           {"", "apps"},
    };
    for (const auto& [name, icon] : icons) EXPECT_EQ(resolveAppIcon(QString::fromLatin1(name)), icon) << name;
}

TEST(WorkLaunchRules, TabsAndSearchPickTheListedApplications) {
    const std::vector<FacilityAvailableApplicationDTO> apps = {application("laboratory", "Laboratory", "المختبر"),
                                                               application("pharmacy", "Pharmacy", "الصيدلية"),
                                                               application("radiology", "Radiology", "الأشعة")};
    QHash<QString, FacilityApplicationAssignmentDTO> assignments;
    FacilityApplicationAssignmentDTO enabled;
    enabled.applicationCode = QStringLiteral("laboratory");
    enabled.isEnabled = true;
    // isEnabled is left at its default, and the disabled tab's case relies on that being false.
    FacilityApplicationAssignmentDTO disabled;
    disabled.applicationCode = QStringLiteral("pharmacy");
    // The key must be the application's code, as the filter looks assignments up by it. Radiology
    // gets no entry and so counts as unassigned.
    assignments.insert(enabled.applicationCode, enabled);
    assignments.insert(disabled.applicationCode, disabled);
    struct Case {
        AppFilterTab tab;
        const char* query;
        QStringList codes;
    };
    // The query rows cover upper case ("LAB"), the middle of a word ("macy") and an Arabic name.
    // In the last row the search finds the laboratory but the tab rejects it as assigned, so the
    // list is empty: both conditions must hold.
    const Case cases[] = {
        {AppFilterTab::all, "", {"laboratory", "pharmacy", "radiology"}},
        {AppFilterTab::assigned, "", {"laboratory", "pharmacy"}},
        {AppFilterTab::enabled, "", {"laboratory"}},
        {AppFilterTab::disabled, "", {"pharmacy"}},
        {AppFilterTab::unassigned, "", {"radiology"}},
        {AppFilterTab::all, "LAB", {"laboratory"}},
        {AppFilterTab::all, "macy", {"pharmacy"}},
        {AppFilterTab::all, "الأشعة", {"radiology"}},
        {AppFilterTab::unassigned, "LAB", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codesOf(listedApplications(apps, assignments, c.tab, QString::fromUtf8(c.query))), c.codes)
            << int(c.tab) << ' ' << c.query;
    }
}

}  // namespace
}  // namespace nuvra::facilities
