/*
 * Pins the registry's breakpoints, display texts and audit entries with plain values, without
 * building a page. It also covers the width rules of registry_kit and the step check of the role
 * wizard, which the registry's own rules stand beside. Expected texts are the English or Arabic
 * fallbacks written in the rules, so these tests count on eaTr() handing back the fallback.
 */
#include "modules/enterprise_admin/security/presentation/roles_registry_rules.h"
#include "modules/enterprise_admin/security/presentation/create_security_role_wizard.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace roles_registry;

TEST(RolesRegistryRules, WidthRulesOnBothSidesOfEachBreakpoint) {
    // One width with the expected answer of each rule; overlayDrawer is the expected drawer width
    // in pixels.
    struct Case {
        int width;
        bool headerStacked, viewModeOwnRow, compact, autoTable, drawerBeside;
        int overlayDrawer;
    };
    // Widths come in pairs around a change: 649/650 for the header, 749/750 for the view choice,
    // 767/768 for compact, 899/900 for the automatic table and 1099/1100 for the drawer beside the
    // list. At 500 the overlay drawer takes the full width, from 501 on it is 420.
    const Case cases[] = {
        {500, true, true, true, false, false, 500},    {501, true, true, true, false, false, 420},
        {649, true, true, true, false, false, 420},    {650, false, true, true, false, false, 420},
        {749, false, true, true, false, false, 420},   {750, false, false, true, false, false, 420},
        {767, false, false, true, false, false, 420},  {768, false, false, false, false, false, 420},
        {899, false, false, false, false, false, 420}, {900, false, false, false, true, false, 420},
        {1099, false, false, false, true, false, 420}, {1100, false, false, false, true, true, 420},
    };
    for (const Case& c : cases) {
        // Names the width in a failure message, since all rows share the same expectations.
        SCOPED_TRACE(c.width);
        EXPECT_EQ(headerStacks(c.width), c.headerStacked);
        EXPECT_EQ(viewModeOnOwnRow(c.width), c.viewModeOwnRow);
        EXPECT_EQ(registry_kit::pageIsCompact(c.width), c.compact);
        EXPECT_EQ(registry_kit::showsTable(NuvraWorkbenchViewMode::automatic, c.width), c.autoTable);
        // An explicit choice of table or cards wins at each width; only automatic depends on it.
        EXPECT_TRUE(registry_kit::showsTable(NuvraWorkbenchViewMode::table, c.width));
        EXPECT_FALSE(registry_kit::showsTable(NuvraWorkbenchViewMode::cards, c.width));
        EXPECT_EQ(registry_kit::drawerBeside(c.width), c.drawerBeside);
        EXPECT_EQ(registry_kit::overlayDrawerWidth(c.width), c.overlayDrawer);
    }
}

TEST(RolesRegistryRules, KpiCardsShareTheRowOnlyAboveAThousand) {
    EXPECT_EQ(kpiCardWidth(800, 12), 200);
    EXPECT_EQ(kpiCardWidth(1000, 12), 200);
    // The first width that shares the row: 953 / 5 is 190 after integer division, while 1000 still
    // gives the fixed 200.
    EXPECT_EQ(kpiCardWidth(1001, 12), (1001 - 48) / 5);
    EXPECT_EQ(kpiCardWidth(1248, 12), 240);
}

TEST(RolesRegistryRules, RangeTextCountsRowsFromOneAndZeroWhenEmpty) {
    EXPECT_EQ(rangeText(1, 10, 25), QStringLiteral("Showing 1–10 of 25 security roles"));
    // The last page is partly filled, so its end is the total 25 and not 3 * 10 = 30.
    EXPECT_EQ(rangeText(3, 10, 25), QStringLiteral("Showing 21–25 of 25 security roles"));
    EXPECT_EQ(rangeText(1, 10, 0), QStringLiteral("Showing 0–0 of 0 security roles"));
    EXPECT_EQ(rangeText(2, 20, 25), QStringLiteral("Showing 21–25 of 25 security roles"));
}

// Covers both role types, and a creation time that is present as well as one that is missing.
TEST(RolesRegistryRules, TextsByTypeStatusAndCreation) {
    EXPECT_EQ(descriptionPlaceholder(true), QStringLiteral("دور نظام محمي للبنية التحتية"));
    EXPECT_EQ(descriptionPlaceholder(false), QStringLiteral("دور مخصص لمنشآت ومؤسسات المنصة"));
    EXPECT_EQ(typeBadge(true), QStringLiteral("SYSTEM"));
    EXPECT_EQ(typeBadge(false), QStringLiteral("CUSTOM"));
    EXPECT_EQ(statusBadge(false), QStringLiteral("INACTIVE"));
    EXPECT_EQ(createdDate(QStringLiteral("2025-03-02T09:00:00Z")), QStringLiteral("2025-03-02"));
    EXPECT_EQ(createdDate(std::nullopt), QStringLiteral("—"));
    EXPECT_EQ(holdersTooltip(3), QStringLiteral("المستخدمون المعيّنون لهذا الدور (3)"));
    EXPECT_EQ(deleteQuestion(QStringLiteral("Courier"), QStringLiteral("LAB_COURIER")),
              QStringLiteral("Are you sure you want to delete custom security role \"Courier\" (LAB_COURIER)? "
                             "This action cannot be undone."));
}

TEST(RolesRegistryRules, AuditEventBecomesATimelineEntry) {
    RoleAuditEventDTO event;
    event.eventType = QStringLiteral("PERMISSIONS_UPDATED_BY_ADMIN");
    event.createdAt = QStringLiteral("2026-01-10T08:15:30Z");
    // The expected description lists granted before code, so the payload's fields must keep the
    // order they were given in and lose their quotes.
    event.payload = Json{{"granted", 2}, {"code", "LAB"}};
    AuditEntry entry = auditEntry(event);
    EXPECT_EQ(entry.title, QStringLiteral("PERMISSIONS UPDATED BY ADMIN"));
    EXPECT_EQ(entry.time, QStringLiteral("2026-01-10"));
    EXPECT_EQ(entry.description, QStringLiteral("{granted: 2, code: LAB}"));
    // A time without a 'T' has no date part to cut off and is shown unchanged, and an empty
    // payload still gives a pair of braces.
    event.createdAt = QStringLiteral("yesterday");
    event.payload = Json::object();
    entry = auditEntry(event);
    EXPECT_EQ(entry.time, QStringLiteral("yesterday"));
    EXPECT_EQ(entry.description, QStringLiteral("{}"));
}

// Step 0 needs both fields to hold more than spaces or tabs, while blanks around real text do no
// harm. Step 1 passes with both empty, so the fields are checked on the first step and not again
// there.
TEST(RolesRegistryRules, WizardGoesOnOnlyWithACodeAndANameBeyondBlanks) {
    EXPECT_FALSE(canGoNextInRoleWizard(0, QString(), QString()));
    EXPECT_FALSE(canGoNextInRoleWizard(0, QStringLiteral("   "), QStringLiteral("Name")));
    EXPECT_FALSE(canGoNextInRoleWizard(0, QStringLiteral("CODE"), QStringLiteral(" \t ")));
    EXPECT_TRUE(canGoNextInRoleWizard(0, QStringLiteral(" CODE "), QStringLiteral(" Name ")));
    EXPECT_TRUE(canGoNextInRoleWizard(1, QString(), QString()));
}

}  // namespace
}  // namespace nuvra
