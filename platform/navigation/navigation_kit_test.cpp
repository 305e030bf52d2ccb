/*
 * Checks the page hierarchy, the immersive flag and the unsaved-work flag through their shared
 * instances. Because that state outlives a single test, the first two tests reset it at both ends
 * and the last one lowers its flag again. The signal test counts emissions as well as reading the
 * value.
 */
#include "platform/navigation/immersive_mode.h"
#include "platform/navigation/leave_guard.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(NuvraNavigationHierarchyRegistryTest, SeededParentsAndRegisteredOverrides) {
    NuvraNavigationHierarchyRegistry::resetForTesting();
    auto& registry = NuvraNavigationHierarchyRegistry::instance();
    // Covers children of both areas as well as the two top pages, for which no parent is expected.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"lab.requests.detail", "lab.requests"},
        {"lab.requests", "lab.command_center"},
        {"lab.my_tasks", "lab.command_center"},
        {"enterprise.facilities.portal_studio", "enterprise.facilities.registry"},
        {"enterprise.facilities.registry", "enterprise.dashboard"},
        {"enterprise.security.overrides", "enterprise.security.roles"},
        {"enterprise.studios.apps", "enterprise.assets.applications"},
        {"enterprise.notifications.management", "enterprise.dashboard"},
        {"lab.dynamic_report_builder", "lab.statistical_reports"},
        {"enterprise.dashboard", std::nullopt},
        {"lab.command_center", std::nullopt},
    };
    for (const auto& [page, parent] : cases) EXPECT_EQ(registry.parentOf(page), parent) << page.toStdString();

    // One pair replaces a seeded parent and the other adds an unknown page; the
    // lab.requests.create check below shows that other seeded pages keep theirs.
    registry.registerParents({{"lab.requests.detail", "lab.my_tasks"}, {"x.child", "x"}});
    EXPECT_EQ(registry.parentOf("lab.requests.detail"), QStringLiteral("lab.my_tasks"));
    EXPECT_EQ(registry.parentOf("x.child"), QStringLiteral("x"));
    EXPECT_EQ(registry.parentOf("lab.requests.create"), QStringLiteral("lab.requests"));
    NuvraNavigationHierarchyRegistry::resetForTesting();
}

TEST(ImmersiveModeTest, NotifiesOnlyOnRealChanges) {
    ImmersiveMode::resetForTesting();
    auto& mode = ImmersiveMode::instance();
    // The spy is tied to this instance, so it has to be made after the reset.
    QSignalSpy changed(&mode, &ImmersiveMode::immersiveChanged);

    // The flag starts off, so leaving is no change and must stay silent.
    mode.exit();
    EXPECT_EQ(changed.count(), 0);
    mode.enter();
    mode.enter();
    EXPECT_TRUE(mode.isImmersive());
    EXPECT_EQ(changed.count(), 1);
    mode.toggle();
    EXPECT_FALSE(mode.isImmersive());
    mode.toggle();
    mode.toggle();
    EXPECT_FALSE(mode.isImmersive());
    // One signal from the first enter() and one from each of the three toggles; the repeated
    // enter() adds none.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.last().at(0).toBool(), false);
    ImmersiveMode::resetForTesting();
}

TEST(LeaveGuardTest, SetActiveSetsTheSharedFlag) {
    EXPECT_FALSE(LeaveGuard::instance().isDirty);
    LeaveGuard::instance().setActive(true);
    EXPECT_TRUE(LeaveGuard::instance().isDirty);
    // The guard has no reset, so the flag is lowered here for whatever runs next in the process.
    LeaveGuard::instance().setActive(false);
    EXPECT_FALSE(LeaveGuard::instance().isDirty);
}

}  // namespace
}  // namespace nuvra
