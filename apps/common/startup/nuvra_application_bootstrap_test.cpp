/*
 * Checks the bootstrap's order, its run-once rule and what a failing registration leaves behind.
 * Hooks and registrars are replaced by small recorders that append to a list, so the order of the
 * calls can be compared as plain strings. The flag, the application registry and the hooks are
 * shared by the whole process, which is why the fixture names a reset for all three.
 */
#include "apps/common/startup/nuvra_application_bootstrap.h"

#include "apps/common/startup/startup_hooks.h"

#include "core/workspace/application_runtime_registry.h"
#include "testing/reset_around_test.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra {
namespace {

class Bootstrap : public testing::ResetAroundTest<&NuvraApplicationBootstrap::resetForTesting,
                                                  &ApplicationRuntimeRegistry::resetForTesting, &StartupHooks::resetForTesting> {
};

// Keeps the registry's own order, which the seeding test compares; an empty list means that
// nothing has been seeded yet.
QStringList codes() {
    QStringList list;
    for (const auto& contract : ApplicationRuntimeRegistry::getAllRegisteredApplications()) {
        list << contract.code;
    }
    return list;
}

TEST_F(Bootstrap, SeedsTheSystemApplicationsFirstInTheirOrder) {
    NuvraApplicationBootstrap::bootstrap();
    ASSERT_TRUE(NuvraApplicationBootstrap::hasRun());
    const QStringList registered = codes();
    const QStringList system{"laboratory", "pharmacy", "radiology", "finance", "hr"};
    // Compares just the first five codes, since registrations that follow the seeding may add
    // more. The size is asserted first so that a short registry fails with a clear count.
    ASSERT_GE(registered.size(), system.size());
    EXPECT_EQ(registered.mid(0, system.size()), system);
}

QStringList namesOf(const std::vector<ModuleRegistrar>& list) {
    QStringList names;
    for (const ModuleRegistrar& registration : list) names << registration.name;
    return names;
}

// The names are what the lists can be compared by, as the std::function beside them has no
// equality. This pins the order without running a registration.
TEST_F(Bootstrap, ListsThePlatformRegistrationsThenTheModulesInTheirOrder) {
    EXPECT_EQ(
        namesOf(NuvraApplicationBootstrap::platformRegistrations()),
        (QStringList{"TaskPlatformOnboarding::registerScreen", "NotificationPlatformOnboarding::registerScreens",
                     "NotificationPlatformOnboarding::registerPushTokenSync", "SupportPlatformOnboarding::registerScreens"}));
    EXPECT_EQ(namesOf(NuvraApplicationBootstrap::registrars()),
              (QStringList{"EnterpriseAdminModule::registerModule", "EnterpriseFacilitiesRegistrar::registerPages",
                           "EnterpriseOrganizationRegistrar::registerPages", "EnterprisePeopleRegistrar::registerPages",
                           "WorkGroupsRegistrar::registerPages", "WorkGroupsRegistrar::registerLookups",
                           "IdentityLookupRegistrar::registerLookups", "LaboratoryModuleOnboarding::registerModule",
                           "registerEducationUnifiedAdapter"}));
}

// Fills the 4 platform and 9 module hooks with recorders, which ties each list entry to the hook
// it runs: a name paired with the wrong hook would pass the list check but fail here.
TEST_F(Bootstrap, EachHookRunsInItsPlaceAfterTheSystemApplications) {
    // Filled in an order of their own: the bootstrap decides when each runs.
    const std::pair<const char*, std::function<void()> StartupHooks::*> hooks[] = {
        {"education", &StartupHooks::registerEducationUnifiedAdapter},
        {"laboratory", &StartupHooks::registerLaboratoryModule},
        {"support", &StartupHooks::registerSupportScreens},
        {"identity lookups", &StartupHooks::registerIdentityLookups},
        {"work group lookups", &StartupHooks::registerWorkGroupsLookups},
        {"work group pages", &StartupHooks::registerWorkGroupsPages},
        {"people", &StartupHooks::registerEnterprisePeoplePages},
        {"organization", &StartupHooks::registerEnterpriseOrganizationPages},
        {"facilities", &StartupHooks::registerEnterpriseFacilitiesPages},
        {"enterprise admin", &StartupHooks::registerEnterpriseAdminModule},
        {"push token sync", &StartupHooks::registerPushTokenSync},
        {"notifications", &StartupHooks::registerNotificationScreens},
        {"my work", &StartupHooks::registerMyWorkScreen},
    };
    QStringList calls;
    for (const auto& [name, hook] : hooks) {
        // The name is copied into the recorder because the loop variable is gone when the hook
        // runs. The list is held by reference and must outlive both bootstrap calls.
        StartupHooks::instance().*hook = [&calls, name = QString::fromLatin1(name)] {
            // Looked up while the hook runs, so a hook that came before the seeding would leave a
            // marked name and break the comparison.
            const bool seeded = !codes().isEmpty();
            calls << (seeded ? name : name + QStringLiteral(" before the system applications"));
        };
    }
    NuvraApplicationBootstrap::bootstrap();
    EXPECT_EQ(calls, (QStringList{"my work", "notifications", "push token sync", "support", "enterprise admin", "facilities",
                                  "organization", "people", "work group pages", "work group lookups", "identity lookups",
                                  "laboratory", "education"}));
    EXPECT_TRUE(NuvraApplicationBootstrap::hasRun());

    // The count stays at 13; a second pass would make it 26.
    NuvraApplicationBootstrap::bootstrap();
    EXPECT_EQ(calls.size(), std::size(hooks));
}

TEST_F(Bootstrap, RunsRegistrarsInOrderAndASecondCallRegistersNothing) {
    QStringList calls;
    const std::vector<ModuleRegistrar> list{{"first", [&] { calls << "first"; }}, {"second", [&] { calls << "second"; }}};
    NuvraApplicationBootstrap::bootstrapWith(list);
    const QStringList afterFirst = codes();
    EXPECT_EQ(calls, (QStringList{"first", "second"}));

    // Tries both entry points, as they share one flag: after `bootstrapWith` has completed, a
    // plain `bootstrap` registers nothing either.
    NuvraApplicationBootstrap::bootstrapWith(list);
    NuvraApplicationBootstrap::bootstrap();
    EXPECT_EQ(calls, (QStringList{"first", "second"}));
    EXPECT_EQ(codes(), afterFirst);
}

// The first registrar throws, so the exception must reach the caller, the flag must stay unset and
// the second registrar must not run. The system applications are seeded by then, which the
// fixture's registry reset has to undo.
TEST_F(Bootstrap, ARegistrationErrorLeavesTheBootstrapUnfinished) {
    int later = 0;
    const std::vector<ModuleRegistrar> list{{"broken", [] { throw std::invalid_argument("bad contract"); }},
                                            {"later", [&] { ++later; }}};
    EXPECT_THROW(NuvraApplicationBootstrap::bootstrapWith(list), std::invalid_argument);
    EXPECT_FALSE(NuvraApplicationBootstrap::hasRun());
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace nuvra
