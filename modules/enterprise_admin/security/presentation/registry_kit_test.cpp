/*
 * Checks the width rules at their exact limits, the drawer geometry in both layout directions, the
 * plain text of a meta row and the actions offered for each invitation status. The cases are
 * mostly tables of input and expected result, so a new case is one more row.
 */
#include "modules/enterprise_admin/security/presentation/registry_kit.h"

#include "modules/enterprise_admin/security/presentation/invitation_actions.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra::registry_kit {
namespace {

// Each limit is tried at its own value and at the neighbour on the other side, so a >= turned into
// > fails here.
TEST(RegistryKitWidths, BothSidesOfEveryBreakpoint) {
    EXPECT_EQ(kpiColumns(960), 4);
    EXPECT_EQ(kpiColumns(959), 2);
    EXPECT_EQ(kpiColumns(540), 2);
    EXPECT_EQ(kpiColumns(539), 1);
    EXPECT_FALSE(filterBarStacks(720));
    EXPECT_TRUE(filterBarStacks(719));
    EXPECT_TRUE(filterDropdownFullWidth(400));
    EXPECT_FALSE(filterDropdownFullWidth(401));
    EXPECT_FALSE(pageIsCompact(768));
    EXPECT_TRUE(pageIsCompact(767));
    EXPECT_TRUE(showsTable(NuvraWorkbenchViewMode::automatic, 900));
    EXPECT_FALSE(showsTable(NuvraWorkbenchViewMode::automatic, 899));
    // An explicit mode overrides the width: a table even at 300, cards even at 2000.
    EXPECT_TRUE(showsTable(NuvraWorkbenchViewMode::table, 300));
    EXPECT_FALSE(showsTable(NuvraWorkbenchViewMode::cards, 2000));
    EXPECT_TRUE(drawerBeside(1100));
    EXPECT_FALSE(drawerBeside(1099));
    EXPECT_EQ(overlayDrawerWidth(1099), 420);
    EXPECT_EQ(overlayDrawerWidth(501), 420);
    EXPECT_EQ(overlayDrawerWidth(500), 500);
}

TEST(RegistryKitDrawer, BesideOrOverTheContentAtTheEndSide) {
    struct Row {
        int width;
        Qt::LayoutDirection direction;
        QRect content, drawer;
    };
    // At 1100 the content shrinks to 1100 - 420 = 680. One pixel less and it keeps the full 1099,
    // with the drawer laid over it from 1099 - 420 = 679.
    const std::vector<Row> rows = {
        {1100, Qt::LeftToRight, QRect(0, 0, 680, 600), QRect(680, 0, 420, 600)},
        {1100, Qt::RightToLeft, QRect(420, 0, 680, 600), QRect(0, 0, 420, 600)},
        {1099, Qt::LeftToRight, QRect(0, 0, 1099, 600), QRect(679, 0, 420, 600)},
        {1099, Qt::RightToLeft, QRect(0, 0, 1099, 600), QRect(0, 0, 420, 600)},
        {500, Qt::LeftToRight, QRect(0, 0, 500, 600), QRect(0, 0, 500, 600)},
    };
    for (const Row& row : rows) {
        RegistryDrawerHost host(new QWidget);
        // Direction and size come before the drawer, because setDrawer computes the geometry from
        // both at once.
        host.setLayoutDirection(row.direction);
        host.resize(row.width, 600);
        host.setDrawer(new QLabel(QStringLiteral("drawer")));
        EXPECT_EQ(host.content()->geometry(), row.content) << row.width;
        EXPECT_EQ(host.drawer()->geometry(), row.drawer) << row.width;
        host.setDrawer(nullptr);
        EXPECT_EQ(host.content()->geometry(), QRect(0, 0, row.width, 600));
    }
}

TEST(RegistryKitDrawer, MetaRowIsOneWidgetWithPlainTexts) {
    std::unique_ptr<QWidget> row(buildDrawerMetaRow(QStringLiteral("Email"), QStringLiteral("<b>x</b>")));
    const auto labels = row->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    // QLabel detects the format by default and would show the tagged value as a bold x.
    for (const QLabel* label : labels) EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Index 1 is the value because findChildren follows the order in which the labels were
    // created.
    EXPECT_EQ(labels[1]->text(), QStringLiteral("<b>x</b>"));
}

TEST(InvitationActions, TheSixStatuses) {
    struct Row {
        const char* status;
        InvitationActionSet list, drawer;
    };
    // Only PENDING differs between its two explicit sets: four flags in the list, two in the
    // drawer. The other five expect a default set in the drawer.
    const std::vector<Row> rows = {
        {"PENDING", {true, true, true, true}, {true, false, true, false}},
        {"ACCEPTED", {false, false, false, true}, {}},
        {"DECLINED", {false, false, false, true}, {}},
        {"REVOKED", {false, false, false, true}, {}},
        {"EXPIRED", {false, false, false, true}, {}},
        {"ARCHIVED", {}, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(listActionsFor(QString::fromLatin1(row.status)), row.list) << row.status;
        EXPECT_EQ(drawerActionsFor(QString::fromLatin1(row.status)), row.drawer) << row.status;
    }
}

}  // namespace
}  // namespace nuvra::registry_kit
