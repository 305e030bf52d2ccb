/*
 * Drives guarded controls through a real RuntimeAccessContext by setting a local notifier to no
 * context, then a superuser context, then none again.
 */
#include "platform/design_system/access_binding/runtime_access_context.h"

#include "platform/design_system/components/actions/access_controlled_action.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

RuntimeContext contextAllowing(bool superuser) {
    RuntimeContext context;
    context.identity.userId = "u1";
    context.identity.isSuperuser = superuser;
    // Keep this equal to the requiredPermission of the action below, so that grant and requirement
    // agree.
    context.authorization.effectivePermissions = {"facilities.delete"};
    ScreenAccessPolicyDTO registry;
    registry.decision = "ALLOW";
    ActionAccessPolicyDTO remove;
    remove.allowed = true;
    remove.requiredPermission = "facilities.delete";
    registry.actions.set("delete_facility", remove);
    context.authorization.uiAccess.screens.set("facilities_registry", registry);
    return context;
}

TEST(RuntimeAccessContext, GuardedControlFollowsTheRuntimeContext) {
    // Declared before the install and still alive at the closing install(nullptr), because the
    // installed object holds a reference to it.
    ValueNotifier<std::optional<RuntimeContext>> current;
    AccessContext::install(std::make_shared<RuntimeAccessContext>(current));
    QWidget host;
    auto* guarded = new AccessControlledAction("facilities_registry", "delete_facility", new QPushButton("Deactivate"), &host);
    auto* screen = AccessControlledAction::forScreen("facility_create", new QPushButton("Create"), &host);
    host.show();
    EXPECT_FALSE(guarded->isVisible());
    EXPECT_FALSE(AccessContext::current().isPlatformSuperuser());

    // No refresh is called by hand; the value change alone must reach the controls. The superuser
    // flag is on, yet the screen form stays hidden, so the flag does not stand in for a missing
    // screen entry.
    current.setValue(contextAllowing(true));
    EXPECT_TRUE(guarded->isVisible());
    EXPECT_FALSE(screen->isVisible());  // no policy entry for the screen
    EXPECT_TRUE(AccessContext::current().isPlatformSuperuser());

    current.setValue(std::nullopt);  // signed out
    EXPECT_FALSE(guarded->isVisible());
    EXPECT_FALSE(AccessContext::current().isPlatformSuperuser());
    AccessContext::install(nullptr);
}

}  // namespace
}  // namespace nuvra::design
