/*
 * Checks replacement, unknown ids, navigation and reset on the process-wide registry. The tests
 * share that one object, so the fixture empties it before and after each of them. Builders made by
 * recording() create no widget and only append a mark to a log, which shows which builder ran.
 */
#include "platform/navigation/page_registry.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

class PageRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { PageRegistry::resetForTesting(); }
    // Also drops builders and handlers that still point at a test's local variables, which are
    // gone by the time this runs.
    void TearDown() override { PageRegistry::resetForTesting(); }
};

ViewBuilder recording(QStringList* log, const QString& mark) {
    return [log, mark](QWidget*) -> QWidget* {
        log->append(mark);
        return nullptr;
    };
}

TEST_F(PageRegistryTest, ASecondRegistrationOfAPageKeepsTheLaterBuilder) {
    QStringList log;
    auto& registry = PageRegistry::instance();
    registry.registerPage(QStringLiteral("platform.support.create"), recording(&log, "first"));
    registry.registerPage(QStringLiteral("enterprise.facilities.registry"), recording(&log, "other"));
    registry.registerPage(QStringLiteral("platform.support.create"), recording(&log, "second"));

    registry.build(QStringLiteral("platform.support.create"), nullptr);
    auto resolved = registry.resolve(QStringLiteral("platform.support.create"));
    ASSERT_TRUE(resolved);
    (*resolved)(nullptr);
    // One "second" comes from build() and the other from the resolved copy; a surviving old
    // builder would have logged "first".
    EXPECT_EQ(log, (QStringList{"second", "second"}));
    // The replaced id keeps its first place, ahead of the page registered between its two
    // registrations.
    EXPECT_EQ(registry.pageIds(), (QStringList{"platform.support.create", "enterprise.facilities.registry"}));
}

TEST_F(PageRegistryTest, UnknownPagesGiveNothing) {
    auto& registry = PageRegistry::instance();
    EXPECT_FALSE(registry.resolve(QStringLiteral("nope")));
    EXPECT_EQ(registry.build(QStringLiteral("nope"), nullptr), nullptr);
}

TEST_F(PageRegistryTest, NavigateGoesToTheHandlerOnlyWhileOneIsSet) {
    auto& registry = PageRegistry::instance();
    registry.navigate(QStringLiteral("enterprise.profile"));  // no handler: nothing happens

    QStringList seen;
    std::optional<QVariantMap> seenArgs;
    registry.navigationHandler = [&](const QString& pageId, const std::optional<QVariantMap>& args) {
        seen << pageId;
        seenArgs = args;
    };
    registry.navigate(QStringLiteral("enterprise.people.detail"), QVariantMap{{"id", "p-1"}});
    EXPECT_EQ(seen, QStringList{"enterprise.people.detail"});
    EXPECT_EQ(seenArgs, (QVariantMap{{"id", "p-1"}}));

    // An empty std::function tests false, so the next navigate() leaves the list at one entry.
    registry.navigationHandler = nullptr;
    registry.navigate(QStringLiteral("enterprise.profile"));
    EXPECT_EQ(seen.size(), 1);
}

TEST_F(PageRegistryTest, IsOneInstanceUntilReset) {
    auto* first = &PageRegistry::instance();
    // Even with an empty builder the id counts as registered, so the empty list after the reset
    // shows that the entry is gone.
    first->registerPage(QStringLiteral("a"), {});
    EXPECT_EQ(first, &PageRegistry::instance());
    PageRegistry::resetForTesting();
    EXPECT_TRUE(PageRegistry::instance().pageIds().isEmpty());
}

}  // namespace
}  // namespace nuvra
