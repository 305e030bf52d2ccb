// The assignment journey against the stand-in back end as its own process:
// the administrator gives the laboratory technician the security auditor role
// at the organization from the role page in the frame; the technician's next
// context shows the security group and the audit log answers; after the
// administrator revokes it, the group is gone and the audit log refuses.

#include "core/config/nuvra_app_config.h"
#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assigned_users_dialog.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/user_security_roles_page.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/identity/lookups/user_account_lookup_item.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/network/http_exception.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/demo_seed.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::kTechnicianEmail;
using enterprise_reach::kTechnicianId;
using testing::runTask;
using testing::waitUntil;

const QString& kAdminId = nuvra::testing::demo_ids::users::administrator;
const QString& kPlatformAdminId = nuvra::testing::demo_ids::users::platformAdministrator;

// Holds the steps both journeys share. The helpers report failure through their return values,
// since Google Test's fatal assertions work only in functions returning void; the tests assert on
// the results.
class AssignmentJourney : public enterprise_reach::StandInProcessTest {
protected:
    // Whether the frame's sidebar shows the security group.
    static bool showsSecurityGroup(EnterpriseAdminShell& frame) {
        // True comes back as soon as a button is visible, but false costs the full three seconds.
        // The check after the revocation therefore shows that the group stayed away for that long,
        // not just at one moment.
        return waitUntil(
            [&] {
                // Looks at every button of this name, because one that exists but is hidden must
                // not count.
                for (auto* button :
                     frame.findChildren<QAbstractButton*>(QStringLiteral("enterpriseNavGroup:enterprise.security"))) {
                    if (button->isVisible()) return true;
                }
                return false;
            },
            std::chrono::seconds(3));
    }

    // The audit log's status for the signed-in program: 200 or the refusal.
    static int auditStatus() {
        // Turns each outcome into one number. A refusal with status 403 gives 403, an HTTP error
        // without a status gives -1 and another standard exception -2, so a broken connection can
        // pass neither as 200 nor as 403.
        try {
            auto reading = EnterpriseAdminFacade::instance().security().getAuditLogs();
            runTask(std::move(reading));
            return 200;
        } catch (const HttpException& error) {
            return error.statusCode().value_or(-1);
        } catch (const std::exception&) {
            return -2;
        }
    }

    // The administrator's role page for the technician, in the frame.
    UserSecurityRolesPage* openTechnicianRoles(EnterpriseAdminShell& frame) {
        frame.resize(1400, 900);
        frame.show();
        // Navigation starts only in a ready frame; if that takes over ten seconds, the caller gets
        // a null page.
        if (!waitUntil([&] { return frame.status() == EnterpriseShellContextStatus::ready; }, std::chrono::seconds(10))) {
            return nullptr;
        }
        EnterpriseAdminFacade::instance().navigation().navigateTo(
            QStringLiteral("enterprise.security.user_roles"),
            QVariant(QVariantMap{{QStringLiteral("userId"), kTechnicianId},
                                 {QStringLiteral("userDisplayName"), QStringLiteral("Laboratory Technician")},
                                 {QStringLiteral("defaultFacilityId"), sandbox::demo::laboratoryFacilityId}}));
        UserSecurityRolesPage* page = nullptr;
        const bool loaded = waitUntil(
            [&] {
                // Searched for anew at each poll, since the page may appear only after
                // navigateTo() has returned. Assignments and roles are checked separately because
                // the tests read both lists.
                page = frame.findChild<UserSecurityRolesPage*>();
                return page && page->state().loadStatus() == RoleAssignmentsState::LoadStatus::loaded &&
                       !page->state().isRolesLoading();
            },
            std::chrono::seconds(10));
        // On a timeout `page` may already point to a page still loading, so `loaded` decides and
        // not the pointer.
        return loaded ? page : nullptr;
    }

    // Returns a copy, which stays valid when a reload replaces the state's list. The first auditor
    // holding counts, whatever its scope.
    static std::optional<UserRoleAssignmentDTO> auditorHolding(const RoleAssignmentsState& state) {
        for (const UserRoleAssignmentDTO& a : state.assignments()) {
            if (a.roleCode == QLatin1String("SECURITY_AUDITOR")) return a;
        }
        return std::nullopt;
    }
};

// The four sign-ins build on each other and must keep their order. Each has its own block, so the
// frame of one account is destroyed before the next signs in and a new frame has to load that
// account's context.
TEST_F(AssignmentJourney, AnOrganizationAuditorRoleOpensTheSecurityGroupUntilRevoked) {
    signInProgram(sandbox::demo::adminEmail, kAdminId);
    {
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        UserSecurityRolesPage* page = openTechnicianRoles(frame);
        ASSERT_NE(page, nullptr);
        // The technician must start without the role; otherwise the wait after the confirmation
        // would succeed even if nothing had been granted.
        ASSERT_FALSE(auditorHolding(page->state()));
        page->findChild<design::NuvraButton*>(QStringLiteral("userRolesToggle"))->click();
        auto* scope = page->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("userRolesScopeChooser"));
        // Finds the option by its value, so the test does not depend on the order, and emits the
        // chooser's own signal with that position.
        for (int i = 0; i < int(scope->shownOptions().size()); ++i) {
            if (scope->shownOptions()[size_t(i)].value == QLatin1String("ORGANIZATION")) emit scope->indexChosen(i);
        }
        // The state selects by id, which the test does not know in advance, so it looks the role
        // up by its code.
        for (const EnterpriseRoleDTO& role : page->state().roles()) {
            if (role.code == QLatin1String("SECURITY_AUDITOR")) page->state().selectRole(role.id);
        }
        page->findChild<design::NuvraButton*>(QStringLiteral("userRolesConfirm"))->click();
        // The click returns before the grant has gone through, so the test waits for the holding
        // to turn up in the state.
        ASSERT_TRUE(waitUntil([&] { return auditorHolding(page->state()).has_value(); }, std::chrono::seconds(10)));
        // The test picked the level but never an organization, so this also checks that the form
        // supplied the right one by itself.
        EXPECT_EQ(auditorHolding(page->state())->scopeId, sandbox::demo::organizationId);
    }

    signInProgram(kTechnicianEmail, kTechnicianId);
    {
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        frame.resize(1400, 900);
        frame.show();
        ASSERT_TRUE(waitUntil([&] { return frame.status() == EnterpriseShellContextStatus::ready; }, std::chrono::seconds(10)));
        // The sidebar and the back end are checked apart: a visible group does not prove that the
        // audit log answers, nor the other way round.
        EXPECT_TRUE(showsSecurityGroup(frame));
        EXPECT_EQ(auditStatus(), 200);
    }

    signInProgram(sandbox::demo::adminEmail, kAdminId);
    {
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        UserSecurityRolesPage* page = openTechnicianRoles(frame);
        ASSERT_NE(page, nullptr);
        const std::optional<UserRoleAssignmentDTO> held = auditorHolding(page->state());
        ASSERT_TRUE(held.has_value());
        // Revokes exactly the record found above, by its id and straight through the state instead
        // of the row's button.
        auto revoking = page->state().revokeIds({held->id});
        runTask(std::move(revoking));
        // Both conditions are needed: a list that is empty during a reload would also lack the
        // holding, so only a loaded list without it counts.
        ASSERT_TRUE(waitUntil(
            [&] {
                return page->state().loadStatus() == RoleAssignmentsState::LoadStatus::loaded && !auditorHolding(page->state());
            },
            std::chrono::seconds(10)));
    }

    signInProgram(kTechnicianEmail, kTechnicianId);
    {
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        frame.resize(1400, 900);
        frame.show();
        // Accepts any status but loading, because the test does not fix which one a technician
        // without the role ends in.
        waitUntil([&] { return frame.status() != EnterpriseShellContextStatus::loading; }, std::chrono::seconds(10));
        EXPECT_FALSE(showsSecurityGroup(frame));
        EXPECT_EQ(auditStatus(), 403);
    }
}

// Runs the same steps for two accounts. Both check the offered levels; only the platform
// administrator goes on to grant the role and take the pictures.
TEST_F(AssignmentJourney, OnlyThePlatformAdministratorIsOfferedThePlatformScopeAndItLands) {
    struct Account {
        QString email;
        QString id;
        // Says whether this account should be offered the platform level, and so which branch it
        // runs.
        bool platform;
    };
    const std::vector<Account> accounts{{sandbox::demo::adminEmail, kAdminId, false},
                                        {QStringLiteral("platform.admin@demo.nuvra.local"), kPlatformAdminId, true}};
    for (const Account& account : accounts) {
        SCOPED_TRACE(account.email.toStdString());
        signInProgram(account.email, account.id);
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        UserSecurityRolesPage* page = openTechnicianRoles(frame);
        ASSERT_NE(page, nullptr);
        // The role page is opened here only for its role list: the dialog needs the back end's id,
        // found by the role's code.
        QString auditor;
        for (const EnterpriseRoleDTO& role : page->state().roles()) {
            if (role.code == QLatin1String("SECURITY_AUDITOR")) auditor = role.id;
        }
        ASSERT_FALSE(auditor.isEmpty());
        // The frame owns the dialog. close() only hides it, and it is deleted with the frame at
        // the end of this round.
        auto* dialog =
            new RoleAssignedUsersDialog(auditor, QStringLiteral("SECURITY_AUDITOR"), QStringLiteral("Security Auditor"), &frame);
        // Unlike exec(), open() returns at once. Showing the dialog starts its loading, which the
        // next step waits for.
        dialog->open();
        ASSERT_TRUE(waitUntil([&] { return dialog->state().loadStatus() == RoleAssignmentsState::LoadStatus::loaded; },
                              std::chrono::seconds(10)));
        QStringList offered{"FACILITY", "ORGANIZATION", "UNIT"};
        if (account.platform) offered << "PLATFORM";
        // The comparison covers the order too: three levels for the administrator, and the same
        // three followed by PLATFORM for the platform administrator.
        EXPECT_EQ(dialog->offeredScopeTypes(), offered);
        if (account.platform) {
            // The stand-in takes the platform holding and the list shows it.
            dialog->state().changeScopeType(QStringLiteral("PLATFORM"));
            // Filled in by hand instead of through the search field. With no person name set, the
            // chip shows the username.
            UserAccountLookupItem technician;
            technician.uuid = kTechnicianId;
            technician.username = QStringLiteral("lab.technician");
            dialog->state().addAccount(technician);
            runTask(dialog->state().bulkAssign());
            // Waits for the list itself, since the end of bulkAssign() alone does not show that
            // the new holding is displayed. The scope is compared as well, so a holding of the
            // technician at another level cannot satisfy the wait.
            ASSERT_TRUE(waitUntil(
                [&] {
                    for (const UserRoleAssignmentDTO& a : dialog->state().assignments()) {
                        if (a.userId == kTechnicianId && a.scopeType == QStringLiteral("PLATFORM")) return true;
                    }
                    return false;
                },
                std::chrono::seconds(10)));
            // The dialog as the platform administrator sees it, in both languages and both themes.
            for (const bool dark : {false, true}) {
                const design::ControlTheme theme =
                    dark ? design::ControlTheme::builtInDark() : design::ControlTheme::builtInLight();
                // Captures the theme by value, because the source stays installed after this
                // round's local variable is gone.
                design::setControlThemeSource([theme](const QWidget*) { return theme; });
                testing::ScreenshotLook look;
                for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
                    runTask(PlatformLocalizationEngine::setLanguage(language));
                    QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
                    testing::ScreenshotLook::useFontFor(language);
                    // A new dialog for each look, since texts and theme colours are written into
                    // its widgets while they are built.
                    auto* shown = new RoleAssignedUsersDialog(auditor, QStringLiteral("SECURITY_AUDITOR"),
                                                              QStringLiteral("Security Auditor"), &frame);
                    shown->open();
                    ASSERT_TRUE(waitUntil([&] { return shown->state().loadStatus() == RoleAssignmentsState::LoadStatus::loaded; },
                                          std::chrono::seconds(10)));
                    shown->state().setFormOpen(true);
                    shown->state().changeScopeType(QStringLiteral("PLATFORM"));
                    // Lets the queued refill of the scope chooser run. Without it the picture
                    // could still show the level from before the change to PLATFORM.
                    QCoreApplication::processEvents();
                    testing::saveScreenshot(shown, QStringLiteral("enterprise"),
                                            QStringLiteral("role_holders_dialog_platform_%1_%2")
                                                .arg(language, dark ? QStringLiteral("dark") : QStringLiteral("light")));
                    shown->close();
                }
            }
            // The theme source and the layout direction hold for the whole process, so they are
            // set back before other tests run. The language needs no step here, as the inner loop
            // ends with English.
            design::setControlThemeSource({});
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        }
        dialog->close();
    }
}

}  // namespace
}  // namespace nuvra
