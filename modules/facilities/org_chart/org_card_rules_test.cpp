/*
 * Checks the card rules on small records from one helper, mostly where rules overlap: names
 * carrying another type's keyword, types without a rule, and the depth fallback. The expected
 * values pin the precedence, so reordering the label rows, the icon lookups or the palette's
 * conditions can fail a test here.
 */
#include "modules/facilities/org_chart/org_card_rules.h"

#include "platform/design_system/support/control_theme.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The defaults describe an ordinary nested unit: with a parent and depth 2 it is neither top level
// nor caught by the depth 1 colour. Pass depth 0 and no parent for a top-level one.
FacilityOrgNodeDTO cardUnit(const char* type, const QString& name, int depth = 2, bool parent = true) {
    FacilityOrgNodeDTO node;
    node.id = QStringLiteral("u");
    node.nodeType = QString::fromLatin1(type);
    node.name = name;
    node.depth = depth;
    if (parent) node.parentId = QStringLiteral("p");
    return node;
}

TEST(OrgCardRules, LabelsTryEachRuleTypeThenNameInOrder) {
    struct Case {
        const char* type;
        QString name;
        const char* rtl;
        const char* ltr;
    };
    // The lower case types check that codes match in any case, and LAB, which has no rule, that
    // the code itself comes back.
    const std::vector<Case> cases = {
        {"facility_root", "x", "المنشأة", "Facility"},
        {"UNIT", QStringLiteral("إدارة المختبر"), "إدارة", "Department"},  // an earlier keyword wins
        {"UNIT", QStringLiteral("فريق الجودة"), "وحدة", "Unit"},           // UNIT before the team keyword
        {"TEAM", "Night", "فريق عمل", "Team"},
        {"office", "Front", "مكتب", "Office"},
        {"LAB", "IT Support", "LAB", "LAB"},
    };
    // The failure message names only the type, and two cases are UNIT, so tell those apart by the
    // printed labels.
    for (const Case& c : cases) {
        EXPECT_EQ(orgCardTypeLabel(c.type, c.name, true), QString::fromUtf8(c.rtl)) << c.type;
        EXPECT_EQ(orgCardTypeLabel(c.type, c.name, false), QString::fromUtf8(c.ltr)) << c.type;
    }
}

TEST(OrgCardRules, IconsTestEveryTypeBeforeAnyKeyword) {
    // The name also fits the "it" keyword; testing keywords first would give account_tree.
    EXPECT_EQ(orgCardIcon("DEPARTMENT", "IT"), "domain");
    EXPECT_EQ(orgCardIcon("LAB", "IT Support"), "account_tree");
    EXPECT_EQ(orgCardIcon("LAB", "Finance"), "attach_money");
    EXPECT_EQ(orgCardIcon("LAB", "Digital Sales"), "account_tree");  // "it" inside "Digital"
    EXPECT_EQ(orgCardIcon("LAB", "R&D"), "science");
    EXPECT_EQ(orgCardIcon("LAB", "Stores"), "work_outline");
}

TEST(OrgCardRules, PalettesPutTopLevelFirstAndTeamsBeforeUnits) {
    const design::ControlTheme theme = design::ControlTheme::builtInLight();
    // DEPARTMENT has a colour of its own, so the dark background below shows that topLevel
    // overrides the type.
    const FacilityOrgNodeDTO topDepartment = cardUnit("DEPARTMENT", "Quality", 0, false);
    EXPECT_TRUE(isTopLevelCard(topDepartment));
    EXPECT_EQ(orgCardPalette(topDepartment, true, theme).background, QColor("#0F2642"));
    EXPECT_EQ(orgCardPalette(cardUnit("DEPARTMENT", "Quality"), false, theme).background, QColor("#1565C0"));
    // A UNIT named with the team keyword: labelled Unit, coloured as a team.
    const FacilityOrgNodeDTO teamNamedUnit = cardUnit("UNIT", QStringLiteral("فريق الابتكار"));
    EXPECT_EQ(orgCardPalette(teamNamedUnit, false, theme).background, QColor("#D84315"));
    // Type and name are the same in this check and the next, and no rule fits them, so depth alone
    // selects between the fixed blue and the theme's surface.
    EXPECT_EQ(orgCardPalette(cardUnit("LAB", "IT Support", 1), false, theme).background, QColor("#1976D2"));
    EXPECT_EQ(orgCardPalette(cardUnit("LAB", "IT Support", 2), false, theme).background,
              theme.surfaceContainer.value_or(theme.surface));
    const OrgCardPalette division = orgCardPalette(cardUnit("DIVISION", "Ops"), false, theme);
    EXPECT_EQ(division.badgeText, QColor("#E0F7FA"));
    // QColor stores alpha as an integer, so the fraction is compared with a tolerance.
    EXPECT_NEAR(division.badgeBackground.alphaF(), 0.2, 0.01);
}

TEST(OrgCardRules, ChildrenCountAndSubtitle) {
    EXPECT_EQ(orgCardChildrenText(0, false), "");
    EXPECT_EQ(orgCardChildrenText(3, false), "3 subs");
    EXPECT_EQ(orgCardChildrenText(3, true), QStringLiteral("3 فروع"));
    FacilityOrgNodeDTO node = cardUnit("UNIT", "x");
    node.code = QString();
    EXPECT_EQ(orgCardSubtitle(node), "");
    node.code = QStringLiteral("C1");
    EXPECT_EQ(orgCardSubtitle(node), "C1");
    // The optional now holds a value, though an empty one, and the code must still win.
    node.description = QStringLiteral("");
    EXPECT_EQ(orgCardSubtitle(node), "C1");
    node.description = QStringLiteral("Notes");
    EXPECT_EQ(orgCardSubtitle(node), "Notes");
}

}  // namespace
}  // namespace nuvra
