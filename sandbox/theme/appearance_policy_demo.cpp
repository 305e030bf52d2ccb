/*
 * Gives the demo laboratory facility a stored appearance policy once and records that in a
 * database meta flag, so that later calls leave the policy alone.
 */
#include "sandbox/theme/appearance_policy_demo.h"

#include "sandbox/access_guard.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/theme/appearance_store.h"

namespace nuvra::sandbox {

void seedFacilityPolicyDemo(SandboxServer& server) {
    // The flag decides, not the policy itself: a policy patched to a higher revision since then is
    // not put back to revision 1.
    if (server.database().meta(QStringLiteral("appearance.facility_seeded")) == QLatin1String("1")) return;
    // Returns without setting the flag, so a later call can still seed once the facility exists.
    if (!server.resources().find(QLatin1String(facilitiesCollection), demo::laboratoryFacilityId, ResourceScope{})) return;
    // No theme of its own, so the organization's default still shows there until an administrator binds one.
    appearance::setFacilityPolicy(server, demo::laboratoryFacilityId,
                                  Json{{"default_theme_ref", nullptr},
                                       {"default_brightness_mode", "SYSTEM"},
                                       {"allow_user_theme_override", true},
                                       {"allow_user_brightness_override", true},
                                       {"allow_facility_appearance_override", true},
                                       {"allowed_theme_family_ids", nullptr},
                                       {"revision", 1}});
    server.database().setMeta(QStringLiteral("appearance.facility_seeded"), QStringLiteral("1"));
}

}  // namespace nuvra::sandbox
