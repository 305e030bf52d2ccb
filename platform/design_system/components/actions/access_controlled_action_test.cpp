/*
 * Checks the access-guarded wrapper against a hand-driven context, once per layout direction. The
 * fixture installs a fresh fake for each test; a test then edits the fake's fields and calls
 * publish(), or installs another context, and reads the result from the controls.
 */
#include "platform/design_system/components/actions/access_controlled_action.h"

#include "platform/design_system/support/access_context.h"

#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// A context the test publishes by hand.
class FakeContext final : public AccessContext {
public:
    // Changing these fields is silent; controls look at them again only after publish() emits
    // changed().
    bool loaded = false;
    QSet<QString> screens;
    QSet<QString> actions;  // "screen/action"
    bool hasContext() const override { return loaded; }
    bool canSeeScreen(const QString& s) const override { return loaded && screens.contains(s); }
    // The key joins screen and action, so the same action code on another screen does not match.
    bool canPerformAction(const QString& s, const QString& a) const override { return loaded && actions.contains(s + "/" + a); }
    bool isPlatformSuperuser() const override { return false; }
    void publish() { emit changed(); }
};

class AccessControlledActionTest : public ::testing::TestWithParam<Qt::LayoutDirection> {
protected:
    void SetUp() override {
        context = std::make_shared<FakeContext>();
        AccessContext::install(context);
        host.setLayoutDirection(GetParam());
        // isVisible() is false for children of a hidden parent, so without this the checks for a
        // shown control could not pass.
        host.show();
    }
    void TearDown() override { AccessContext::install(nullptr); }
    std::shared_ptr<FakeContext> context;
    QWidget host;
};

TEST_P(AccessControlledActionTest, FollowsTheContext) {
    auto* guarded = new AccessControlledAction("facilities_registry", "delete_facility", new QPushButton("Deactivate"), &host);
    auto* screen = AccessControlledAction::forScreen("facility_create", new QPushButton("Create"), &host);
    // Before any context: nothing shows.
    EXPECT_FALSE(guarded->isAllowed());
    EXPECT_FALSE(guarded->isVisible());
    EXPECT_EQ(guarded->size(), QSize(0, 0));
    EXPECT_FALSE(screen->isVisible());

    struct Step {
        bool loaded;
        QSet<QString> screens, actions;
        bool actionShown, screenShown;
    };
    // The rows are published in turn to the same two controls, so they test transitions too: the
    // action form goes hidden, shown, hidden, hidden, and the screen form shown, shown, hidden,
    // hidden. The last row keeps both grants and clears only `loaded`, so the missing context
    // alone must hide them.
    const Step steps[] = {
        {true, {"facility_create"}, {}, false, true},
        {true, {"facility_create"}, {"facilities_registry/delete_facility"}, true, true},
        {true, {}, {"facilities_registry/other"}, false, false},
        {false, {"facility_create"}, {"facilities_registry/delete_facility"}, false, false},  // signed out
    };
    for (const auto& step : steps) {
        context->loaded = step.loaded;
        context->screens = step.screens;
        context->actions = step.actions;
        context->publish();
        EXPECT_EQ(guarded->isAllowed(), step.actionShown);
        EXPECT_EQ(guarded->isVisible(), step.actionShown);
        EXPECT_EQ(guarded->child()->isVisible(), step.actionShown);
        EXPECT_EQ(screen->isVisible(), step.screenShown);
    }
}

TEST_P(AccessControlledActionTest, ANewlyInstalledContextCounts) {
    auto* guarded = AccessControlledAction::forScreen("facility_create", new QPushButton("Create"), &host);
    auto other = std::make_shared<FakeContext>();
    other->loaded = true;
    other->screens = {"facility_create"};
    // The control was built under the fixture's unloaded fake and starts hidden. No publish()
    // follows, so the installation itself has to reach controls that already exist.
    AccessContext::install(other);
    EXPECT_TRUE(guarded->isVisible());
    AccessContext::install(nullptr);
    EXPECT_FALSE(guarded->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Directions, AccessControlledActionTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

}  // namespace
}  // namespace nuvra::design
