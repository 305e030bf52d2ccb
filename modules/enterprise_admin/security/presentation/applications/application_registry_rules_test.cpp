/*
 * Checks the registry's decision functions with small tables of inputs and expected results.
 * Applications, families and definitions are parsed from JSON by ApplicationRegistryDtoMapper, so
 * the expectations also cover how that mapper reads flags, statuses and absent fields. The icon
 * tests go further and hold the glyph names against the design system's icon font.
 */
#include "modules/enterprise_admin/security/presentation/applications/application_registry_rules.h"
#include "modules/enterprise_admin/security/models/application_registry_dto_mapper.h"
#include "modules/enterprise_admin/security/presentation/applications/platform_core_tab.h"
#include "platform/design_system/support/icons.h"

#include <gtest/gtest.h>

namespace nuvra::app_registry {
namespace {

// Each case names only the fields it depends on; the rest take whatever the mapper gives an absent
// field.
ApplicationRegistryDTO app(const char* json) { return ApplicationRegistryDtoMapper::fromJson(Json::parse(json)); }

TEST(ApplicationRegistryIcons, EveryGlyphOfTheTablesIsInTheIconFont) {
    for (const IconRow& row : iconTable()) EXPECT_TRUE(design::isKnownIcon(QLatin1String(row.glyph))) << row.glyph;
    // The fallback glyph is not an entry of the table, so the loop above does not reach it; the
    // empty name does.
    EXPECT_TRUE(design::isKnownIcon(resolveAppIcon(QString())));
    for (const PlatformCoreComponent& component : platformCoreComponents()) {
        EXPECT_TRUE(design::isKnownIcon(QLatin1String(component.icon))) << component.icon;
    }
    // Pins the number of components, so adding or removing one has to be repeated here.
    EXPECT_EQ(platformCoreComponents().size(), 7u);
}

TEST(ApplicationRegistryIcons, NamesAreLookedUpInAnyCase) {
    // Covers capitals, short aliases and full names, then an unlisted and an empty name, which
    // both end at the fallback glyph.
    const std::vector<std::pair<QString, QString>> rows = {
        {"Pharmacy", "medication_liquid_rounded"}, {"LAB", "biotech_rounded"},       {"hr", "badge_outlined"},
        {"receipt_long", "receipt_long_rounded"},  {"unknown", "apps_rounded"},      {"", "apps_rounded"},
        {"Inventory", "inventory_2_outlined"},     {"crm", "support_agent_rounded"},
    };
    for (const auto& [name, glyph] : rows) EXPECT_EQ(resolveAppIcon(name), glyph) << name.toStdString();
}

TEST(ApplicationRegistryPaging, TotalsAndGuards) {
    struct Row {
        qint64 total, size, pages;
    };
    // Covers a partly filled last page, a page larger than the total, an exact multiple, and the
    // zero and negative inputs that must still give one page.
    for (const Row& row : {Row{25, 10, 3}, Row{25, 100, 1}, Row{0, 10, 1}, Row{20, 10, 2}, Row{5, 0, 1}, Row{-3, 10, 1}}) {
        EXPECT_EQ(totalPagesFor(row.total, row.size), row.pages) << row.total << "/" << row.size;
    }
    struct Move {
        qint64 page, current, pages;
        bool allowed;
    };
    // In order: below the range, above it, the current page, a plain move, and a move back into
    // range from page 5 of 3.
    for (const Move& m :
         {Move{0, 1, 3, false}, Move{4, 1, 3, false}, Move{1, 1, 3, false}, Move{3, 1, 3, true}, Move{2, 5, 3, true}}) {
        EXPECT_EQ(pageChangeAllowed(m.page, m.current, m.pages), m.allowed) << m.page << " from " << m.current;
    }
}

TEST(ApplicationRegistryMenu, OnlyTheFlagsDecideTheLifecycleEntries) {
    using A = MenuAction;
    struct Row {
        const char* json;
        std::vector<MenuAction> actions;
    };
    // Status alone adds no entry: ACTIVE without flags gets just the three fixed ones, while
    // INACTIVE with can_suspend still offers suspend. The last row gives the flag as the string
    // "true", which must not count as set.
    const std::vector<Row> rows = {
        {R"({"status":"ACTIVE"})", {A::details, A::assign, A::unregister}},
        {R"({"status":"INACTIVE","capabilities":{"can_suspend":true}})", {A::details, A::suspend, A::assign, A::unregister}},
        {R"({"capabilities":{"can_activate":true,"can_suspend":true,"can_deactivate":true}})",
         {A::details, A::activate, A::suspend, A::deactivate, A::assign, A::unregister}},
        {R"({"capabilities":{"can_activate":"true"}})", {A::details, A::assign, A::unregister}},
    };
    for (const Row& row : rows) EXPECT_EQ(menuActionsFor(app(row.json)), row.actions) << row.json;

    // Three assignments rule the question out, no assignments allow it, and the can_unregister
    // flag allows it in spite of three assignments.
    EXPECT_FALSE(unregisterNeedsConfirmation(app(R"({"facility_assignments_count":3})")));
    EXPECT_TRUE(unregisterNeedsConfirmation(app(R"({"facility_assignments_count":0})")));
    EXPECT_TRUE(unregisterNeedsConfirmation(app(R"({"facility_assignments_count":3,"capabilities":{"can_unregister":true}})")));
    // The status is recognised in any case, and an unknown one takes the inactive label.
    EXPECT_STREQ(statusLabel(app(R"({"status":"active"})")).key, "lblStatusActive");
    EXPECT_STREQ(statusLabel(app(R"({"status":"Suspended"})")).key, "lblStatusSuspended");
    EXPECT_STREQ(statusLabel(app(R"({"status":"ARCHIVED"})")).key, "lblStatusInactive");
}

TEST(ApplicationRegistryCatalogue, SearchKeepsWholeFamiliesAndTheTabLeavesOutTheCore) {
    const auto family = [](const char* json) { return ApplicationRegistryDtoMapper::platformFamilyFromJson(Json::parse(json)); };
    // The first family can be found through a definition's specialization, the second has the
    // exact core type, and the third has the same type in lower case, which must not be treated as
    // core.
    const std::vector<PlatformApplicationFamilyDTO> families = {
        family(
            R"({"family_code":"laboratory","name_en":"Lab","definitions":[{"code":"a","specialization":"engineering"},{"code":"b"}]})"),
        family(
            R"({"family_code":"hr","name_ar":"الموارد","composition_type":"PLATFORM_CORE","definitions":[{"code":"hr.core"}]})"),
        family(R"({"family_code":"x","composition_type":"platform_core"})"),
    };
    const auto codes = [](const std::vector<PlatformApplicationFamilyDTO>& kept) {
        QStringList out;
        for (const auto& f : kept) out << f.familyCode;
        return out;
    };
    // The blanks and capitals in the query check that it is trimmed and lowered before matching.
    EXPECT_EQ(codes(familiesMatching(families, QStringLiteral("  LABOR "))), QStringList{QStringLiteral("laboratory")});
    const auto bySpecialization = familiesMatching(families, QStringLiteral("ENGINEER"));
    ASSERT_EQ(bySpecialization.size(), 1u);
    EXPECT_EQ(bySpecialization[0].definitions.size(), 2u);  // the whole family
    EXPECT_EQ(codes(familiesMatching(families, QStringLiteral("hr.core"))), QStringList{QStringLiteral("hr")});
    EXPECT_EQ(codes(familiesMatching(families, QStringLiteral("   "))).size(), 3);
    EXPECT_TRUE(familiesMatching(families, QStringLiteral("nothing")).empty());
    EXPECT_EQ(codes(tabFamilies(families)), (QStringList{QStringLiteral("laboratory"), QStringLiteral("x")}));

    // Only "b" stands on the page, so "a" counts as installed only when the flag says so.
    const std::vector<ApplicationRegistryDTO> page = {app(R"({"code":"b"})")};
    EXPECT_TRUE(shownAsInstalled(QStringLiteral("b"), false, page));
    EXPECT_TRUE(shownAsInstalled(QStringLiteral("a"), true, page));
    EXPECT_FALSE(shownAsInstalled(QStringLiteral("a"), false, page));
    const auto definition = [](const char* json) {
        return ApplicationRegistryDtoMapper::platformDefinitionFromJson(Json::parse(json));
    };
    // A definition without a status counts as ready, and a status that is neither available nor
    // planned counts as unapproved.
    EXPECT_EQ(availabilityOf(definition("{}")), Availability::ready);
    EXPECT_EQ(availabilityOf(definition(R"({"availability_status":"planned"})")), Availability::planned);
    EXPECT_EQ(availabilityOf(definition(R"({"availability_status":"DEPRECATED"})")), Availability::unapproved);
}

}  // namespace
}  // namespace nuvra::app_registry
