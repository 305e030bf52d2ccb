// The demo administrator opens the roles registry from the frame's sidebar,
// creates a role through the wizard, grants it in its matrix and gives it to
// the laboratory technician at the organization in the role's holders dialog;
// the technician's next context opens the security group. A deny override on
// the audit screen (seen in the per-person preview) and the revoked right
// then close the group to the technician. Against the stand-in back end as
// its own process.

#include "core/config/nuvra_app_config.h"
#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/security/presentation/create_security_role_wizard.h"
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_matrix_page.h"
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_review_dialog.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assigned_users_dialog.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"
#include "modules/enterprise_admin/security/presentation/roles_list_page.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_preview_rules.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_test_support.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_overrides_page.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_cards.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_preview_page.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/identity/lookups/nuvra_user_account_autocomplete.h"
#include "modules/organization/lookup/nuvra_organization_autocomplete.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/demo_seed.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::kTechnicianEmail;
using enterprise_reach::kTechnicianId;

using enterprise_reach::frameReady;
using enterprise_reach::visibleButton;
using enterprise_test::useLanguage;
using testing::runTask;
using testing::waitUntil;

const QString& kAdminId = nuvra::testing::demo_ids::users::administrator;
// A screen code, not a page id: the same value fills in the override, picks the preview card and
// finds the policy in the technician's context, while the sidebar uses the key in kAuditEntry.
const QString kAuditScreen = QStringLiteral("security_audit");
const QString kRolesEntry = QStringLiteral("enterpriseNav:enterprise.security.roles");
const QString kAuditEntry = QStringLiteral("enterpriseNav:enterprise.security.audit");
const QString kSecurityGroup = QStringLiteral("enterpriseNavGroup:enterprise.security");

// Dialogs are windows of their own and are therefore searched among the application's top-level
// widgets. Hidden ones are skipped, as a closed dialog may still exist for a while. Null thus also
// serves as the sign that a dialog has closed.
template <typename T>
T* shownTopLevel() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(top); found && found->isVisible()) return found;
    }
    return nullptr;
}

// The lookup fields have no meta-object of their own.
template <typename T>
T* fieldIn(const QWidget* root) {
    // Lists plain widgets and tests each with dynamic_cast, which needs no meta-object. The first
    // match wins, so `root` should hold one field of the wanted type; the result is null when it
    // holds none.
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (auto* field = dynamic_cast<T*>(child)) return field;
    }
    return nullptr;
}

// The status of GET security-roles for the signed-in program: 200 or the refusal's.
int rolesReadStatus() {
    try {
        // A refusal comes out as an exception, so both the call and its run stand inside the try.
        auto reading = EnterpriseAdminFacade::instance().security().getRoles();
        runTask(std::move(reading));
        return 200;
    } catch (const NuvraApiException& error) {
        return error.error().statusCode;
    } catch (const std::exception& error) {
        // Any other error is recorded as a failure at once, and -1 matches neither of the statuses
        // the test expects.
        ADD_FAILURE() << error.what();
        return -1;
    }
}

// The helpers report failure through null, an empty optional or false, because GoogleTest's ASSERT
// macros work only in functions that return void. The test body turns those results into
// assertions.
class RolesRegistryJourney : public enterprise_reach::FullPageStandInProcessTest {
protected:
    static void shoot(QWidget* widget, const QString& name) {
        // The predicate never holds, so this always waits the full 200 ms and lets pending layout
        // finish before the picture.
        waitUntil([] { return false; }, std::chrono::milliseconds(200));
        const QImage image =
            testing::saveScreenshot(widget, QStringLiteral("enterprise_security"), QStringLiteral("roles_reach_") + name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }

    // Opens the sidebar's security group (when the frame shows it) and reports
    // whether the entry stands in it.
    static bool showsEntry(EnterpriseAdminShell& frame, const QString& entry) {
        // Used for entries that should be there and for entries that should not; in the second
        // case it takes up to three seconds to answer false.
        return enterprise_reach::sidebarShows(frame, kSecurityGroup, entry, std::chrono::seconds(3));
    }

    // Can be called from any page of the frame, since it goes through the sidebar each time. The
    // journey uses it to come back from the matrix and from the overrides page.
    static RolesListPage* openRoles(EnterpriseAdminShell& frame) {
        if (!showsEntry(frame, kRolesEntry)) return nullptr;
        visibleButton(&frame, kRolesEntry)->click();
        RolesListPage* page = nullptr;
        const bool loaded = waitUntil(
            [&] {
                // Cleared on each poll, so a page seen earlier and hidden since is not returned.
                page = nullptr;
                // The frame may hold more than one registry page after several visits; only a
                // visible one counts.
                for (RolesListPage* shown : frame.findChildren<RolesListPage*>()) {
                    if (shown->isVisible()) page = shown;
                }
                return page && page->state() == RolesListPage::State::registry;
            },
            std::chrono::seconds(10));
        return loaded ? page : nullptr;
    }

    // The registry narrowed to the role with `code`, its drawer open.
    static std::optional<EnterpriseRoleDTO> openDrawerOf(RolesListPage& page, const QString& code) {
        // The search is by code, and the code has to be unique for the wait below to succeed.
        page.controller().setSearchQuery(code);
        // Right after the query is set the old list can still be in place. With 26 roles listed
        // the size check fails, and a single row with another code fails the second check, so only
        // the narrowed list passes.
        if (!waitUntil([&] { return page.controller().roles().size() == 1 && page.controller().roles()[0].code == code; },
                       std::chrono::seconds(10))) {
            return std::nullopt;
        }
        // A copy, so the caller can keep it after the registry has been reloaded or the frame is
        // gone.
        const EnterpriseRoleDTO role = page.controller().roles()[0];
        runTask(page.controller().openDrawer(role));
        // Callers go on to use drawer() without a check of their own and rely on this one.
        if (!page.drawerHost()->drawer()) return std::nullopt;
        return role;
    }

    // The role's matrix opened from its drawer, loaded and editable.
    static permissions::RolePermissionsMatrixPage* openMatrixFromDrawer(EnterpriseAdminShell& frame, RolesListPage& page) {
        // Needs the drawer to be open, so openDrawerOf must have succeeded before.
        page.drawerHost()->drawer()->findChild<design::NuvraButton*>(QStringLiteral("roleDrawerMatrix"))->click();
        permissions::RolePermissionsMatrixPage* matrix = nullptr;
        const bool loaded = waitUntil(
            [&] {
                matrix = frame.findChild<permissions::RolePermissionsMatrixPage*>();
                return matrix && matrix->isVisible() &&
                       matrix->matrixState() == permissions::RolePermissionsMatrixPage::MatrixState::loaded;
            },
            std::chrono::seconds(10));
        // A matrix can load and still be read-only; that counts as a failure here, because every
        // caller goes on to change it.
        return loaded && matrix->isEditable() ? matrix : nullptr;
    }

    // Reviews the matrix's changes and confirms; true once saved.
    static bool reviewAndSave(permissions::RolePermissionsMatrixPage& matrix, const QString& shotName = {}) {
        // The steps below run while the review is open, so this relies on click() returning before
        // the dialog is closed.
        matrix.reviewButton()->click();
        permissions::RolePermissionsReviewDialog* review = nullptr;
        if (!waitUntil([&] { return (review = shownTopLevel<permissions::RolePermissionsReviewDialog>()) != nullptr; })) {
            return false;
        }
        if (!shotName.isEmpty()) shoot(review, shotName);
        review->confirmButton()->click();
        // The end of the save alone is not enough: changes still counted as unsaved keep the wait
        // going until it runs out.
        return waitUntil([&] { return !matrix.isSaving() && matrix.unsavedCount() == 0; }, std::chrono::seconds(10));
    }

    // The codes the back end holds as granted to the role.
    static QStringList grantedOnServer(const QString& roleId) {
        // Asks the service afresh instead of reading the page, so the result does not rest on what
        // the matrix shows after saving.
        auto reading = EnterpriseAdminFacade::instance().security().getPermissionsMatrix(roleId);
        QStringList granted;
        for (const PermissionModuleDTO& module : runTask(std::move(reading))) {
            for (const PermissionItemDTO& item : module.permissions) {
                if (item.isGranted) granted << item.permissionCode;
            }
        }
        // Sorted so the order of the modules does not matter. The lists compared with it must be
        // in the same order, "enterprise_admin.access" before "security.view".
        granted.sort();
        return granted;
    }

    // Creates a role through the registry's wizard and grants it the two
    // rights in its matrix; the role as the registry lists it.
    std::optional<EnterpriseRoleDTO> createAndGrant(EnterpriseAdminShell& frame, const QString& language) {
        // Leads from the registry through the wizard, the new role's drawer and the matrix to a
        // read from the back end. An empty result means that a step did not get through; wrong
        // values along the way are recorded without stopping.
        RolesListPage* page = openRoles(frame);
        if (!page) return std::nullopt;
        // The Arabic round created one role already.
        EXPECT_EQ(page->controller().totalCount(), language == QLatin1String("ar") ? 25 : 26);
        shoot(&frame, QStringLiteral("registry_") + language);

        page->findChild<design::NuvraButton*>(QStringLiteral("rolesCreate"))->click();
        CreateSecurityRoleWizard* wizard = nullptr;
        if (!waitUntil([&] { return (wizard = shownTopLevel<CreateSecurityRoleWizard>()) != nullptr; })) return std::nullopt;
        // The language makes the code differ per round: "ar" gives LAB_SECURITY_DESK_AR and "en"
        // gives LAB_SECURITY_DESK_EN, so each search finds one role.
        const QString code = QStringLiteral("LAB_SECURITY_DESK_") + language.toUpper();
        wizard->codeInput()->setText(code);
        wizard->nameInput()->setText(QStringLiteral("Security desk"));
        // Code and name are filled in before this click and the description after it, following
        // the order of the wizard's steps.
        wizard->frame()->nextButton()->click();
        wizard->descriptionInput()->setText(QStringLiteral("Reads the security registry."));
        wizard->frame()->submitButton()->click();
        // The wizard leaving the screen is taken as the sign of success; if it stays open, the
        // wait runs out and the round ends here.
        if (!waitUntil([&] { return shownTopLevel<CreateSecurityRoleWizard>() == nullptr; })) return std::nullopt;
        // The reload after creation keeps the registry on screen; then find the new role.
        EXPECT_EQ(page->state(), RolesListPage::State::registry);
        // Reads the role back from the registry; its id, which the test did not choose, is needed
        // for the matrix and for the later checks.
        const std::optional<EnterpriseRoleDTO> created = openDrawerOf(*page, code);
        if (!created) return std::nullopt;
        EXPECT_EQ(created->description, QStringLiteral("Reads the security registry."));
        EXPECT_FALSE(created->isSystemRole);
        shoot(&frame, QStringLiteral("drawer_") + language);

        permissions::RolePermissionsMatrixPage* matrix = openMatrixFromDrawer(frame, *page);
        if (!matrix) return std::nullopt;
        EXPECT_EQ(matrix->selectedRoleId(), created->id);
        // togglePermission flips the present value, so this grants only because a new role starts
        // with nothing granted. A right already held would be taken away and would be missing from
        // the list read from the back end below.
        matrix->togglePermission(QStringLiteral("enterprise_admin.access"));
        matrix->togglePermission(QStringLiteral("security.view"));
        EXPECT_EQ(matrix->unsavedCount(), 2);
        shoot(&frame, QStringLiteral("matrix_") + language);
        if (!reviewAndSave(*matrix, QStringLiteral("review_") + language)) return std::nullopt;
        EXPECT_EQ(grantedOnServer(created->id), (QStringList{"enterprise_admin.access", "security.view"}));
        return created;
    }

    // Chooses the technician at the demo organization in the holders dialog
    // of the role's drawer and, when `confirm`, gives the role.
    static bool assignToTechnician(EnterpriseAdminShell& frame, const EnterpriseRoleDTO& role, const QString& language,
                                   bool confirm) {
        // The function returns only a bool, so each early exit records which step it stopped at.
        const auto failed = [](const char* step) {
            ADD_FAILURE() << step;
            return false;
        };
        // After createAndGrant the frame still shows the matrix, so the registry is opened again
        // from the sidebar.
        RolesListPage* page = openRoles(frame);
        if (!page) return failed("no registry");
        if (!openDrawerOf(*page, role.code)) return failed("no drawer");
        page->drawerHost()->drawer()->findChild<design::NuvraButton*>(QStringLiteral("roleDrawerHolders"))->click();
        RoleAssignedUsersDialog* holders = nullptr;
        if (!waitUntil([&] { return (holders = shownTopLevel<RoleAssignedUsersDialog>()) != nullptr; }))
            return failed("no dialog");
        // Asks the dialog's state on each call, so the same check serves the first load and the
        // list after the assignment.
        const auto settled = [&] { return holders->state().loadStatus() == RoleAssignmentsState::LoadStatus::loaded; };
        if (!waitUntil(settled, std::chrono::seconds(10))) return failed("not loaded");
        // True in both rounds, because each round works on the role it has just created.
        EXPECT_TRUE(holders->state().assignments().empty());
        holders->findChild<design::NuvraButton*>(QStringLiteral("roleHoldersToggle"))->click();
        // The level picked in the dropdown's list, as a user does.
        auto* scope = holders->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("roleHoldersScopeChooser"));
        auto* levels = scope->findChild<QComboBox*>();
        // The combo box index is taken to match the position in shownOptions. If no option is
        // ORGANIZATION nothing is chosen, and the scope check further down fails.
        for (int i = 0; i < int(scope->shownOptions().size()); ++i) {
            if (scope->shownOptions()[size_t(i)].value != QLatin1String("ORGANIZATION")) continue;
            levels->setCurrentIndex(i);
            // Sent by hand because setCurrentIndex does not emit activated, the signal Qt keeps
            // for a choice made by the user.
            emit levels->activated(i);
        }
        // The lookup value is built here instead of being searched for. The uuid has to be the
        // seeded one, as it becomes the scope id checked below.
        OrganizationLookupItem organization;
        organization.uuid = sandbox::demo::organizationId;
        organization.name = QStringLiteral("Demo organization");
        organization.isActive = true;
        // The results of fieldIn are used unchecked here and for the account, so the opened form
        // must already contain both fields.
        fieldIn<NuvraOrganizationAutocomplete>(holders)->selectValue(design::NuvraAutocompleteValue<OrganizationLookupItem>(
            design::NuvraSelectedEntity<OrganizationLookupItem>{organization}));
        UserAccountLookupItem technician;
        technician.uuid = kTechnicianId;
        technician.username = QStringLiteral("lab.technician");
        technician.personName = QStringLiteral("Laboratory Technician");
        fieldIn<NuvraUserAccountAutocomplete>(holders)->selectValue(design::NuvraAutocompleteValue<UserAccountLookupItem>(
            design::NuvraSelectedEntity<UserAccountLookupItem>{technician}));
        // Lets queued updates reach the dialog's state before it is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(holders->state().scopeId(), sandbox::demo::organizationId);
        EXPECT_EQ(holders->state().selectedAccounts().size(), 1u);
        shoot(holders, QStringLiteral("holders_") + language);
        // The form is filled in even when nothing is to be given, so both languages get a picture
        // of the completed dialog while the back end stays unchanged in the first round.
        if (!confirm) {
            holders->reject();
            QCoreApplication::processEvents();
            return true;
        }
        holders->findChild<design::NuvraButton*>(QStringLiteral("roleHoldersAssign"))->click();
        // Person and scope must both match, so a holding of the same person elsewhere would not
        // count. A list that is still loading is passed over until it has settled.
        const bool held = waitUntil(
            [&] {
                if (!settled()) return false;
                for (const UserRoleAssignmentDTO& a : holders->state().assignments()) {
                    if (a.userId == kTechnicianId && a.scopeId == sandbox::demo::organizationId) return true;
                }
                return false;
            },
            std::chrono::seconds(10));
        // Closed whether or not the assignment showed up, so no dialog is left above the frame
        // after a failure.
        holders->reject();
        QCoreApplication::processEvents();
        return held;
    }

    // Adds a DENY override for the technician on the audit screen from the
    // overrides page, then shows the technician in the page's preview.
    ui_access::UserUIAccessPreviewPage* denyAuditToTechnician(EnterpriseAdminShell& frame) {
        const QString entry = QStringLiteral("enterpriseNav:enterprise.security.overrides");
        if (!showsEntry(frame, entry)) return nullptr;
        visibleButton(&frame, entry)->click();
        ui_access::UserOverridesPage* page = nullptr;
        // Besides answering, this sets `page`, which the steps after the wait use.
        const auto listed = [&] {
            page = frame.findChild<ui_access::UserOverridesPage*>();
            return page && page->isVisible() && page->state() == ui_access::UserOverridesPage::State::listed;
        };
        if (!waitUntil(listed, std::chrono::seconds(10))) return nullptr;
        // Taken before the dialog opens, so the check needs one more row than before and not a
        // fixed number.
        const size_t before = page->overrides().size();
        page->findChild<design::NuvraButton*>(QStringLiteral("overridesAdd"))->click();
        ui_access::AddOverrideDialog* dialog = nullptr;
        if (!waitUntil([&] { return (dialog = shownTopLevel<ui_access::AddOverrideDialog>()) != nullptr; })) return nullptr;
        // The person is entered by account id here, while the preview further down is given the
        // e-mail address.
        dialog->personInput()->setText(kTechnicianId);
        dialog->screenInput()->setText(kAuditScreen);
        dialog->chooseType(QStringLiteral("DENY"));
        dialog->reasonInput()->setText(QStringLiteral("Audit review"));
        dialog->saveButton()->click();
        // Waits for both signs, since the dialog may close before the list has been read again.
        if (!waitUntil(
                [&] {
                    return shownTopLevel<ui_access::AddOverrideDialog>() == nullptr && page->overrides().size() == before + 1;
                },
                std::chrono::seconds(10))) {
            return nullptr;
        }
        page->findChild<design::NuvraButton*>(QStringLiteral("overridesPreview"))->click();
        // Read without a wait, so the click must have put the preview page into `pushed` by the
        // time it returns. Another page, or none, ends the step.
        auto* preview = qobject_cast<ui_access::UserUIAccessPreviewPage*>(pushed.data());
        if (!preview) return nullptr;
        const bool shown =
            ui_access::test_support::showPerson(*preview, sandbox::demo::laboratoryFacilityId, kTechnicianEmail, kAuditScreen);
        return shown ? preview : nullptr;
    }

    // A member, so it lives from before the test body until after it and covers each picture taken
    // in between.
    testing::ScreenshotLook look;
};

// The blocks build on one another through what the back end keeps: the role given in the first is
// what opens the group in the second, and the third adds the override and takes the right away
// before the last one looks again.
TEST_F(RolesRegistryJourney, CreateGrantAssignThenOverrideAndRevoke) {
    signInProgram(sandbox::demo::adminEmail, kAdminId);
    // Declared outside the loop because the third block needs it. After the loop it holds the
    // English round's role, the one the technician was given.
    std::optional<EnterpriseRoleDTO> role;
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        // Adds the language to the message of any failure in this round.
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        // Built after the language is set and destroyed at the end of the round, so each language
        // gets a frame of its own.
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        ASSERT_TRUE(frameReady(frame));
        role = createAndGrant(frame, language);
        ASSERT_TRUE(role);
        // Only the last round's role is given; the technician holds one role.
        ASSERT_TRUE(assignToTechnician(frame, *role, language, language == QLatin1String("en")));
    }

    // The technician's next context opens the security group and the registry.
    signInProgram(kTechnicianEmail, kTechnicianId);
    {
        // The enclosing block destroys this frame before the next sign-in replaces the account.
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        ASSERT_TRUE(frameReady(frame));
        EXPECT_TRUE(showsEntry(frame, kAuditEntry));
        EXPECT_NE(openRoles(frame), nullptr);
        // The sidebar and the back end are checked separately: an entry on screen does not prove
        // that the request behind it is allowed.
        EXPECT_EQ(rolesReadStatus(), 200);
    }

    signInProgram(sandbox::demo::adminEmail, kAdminId);
    {
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        ASSERT_TRUE(frameReady(frame));
        // The override is added and previewed while the role still carries security.view, so the
        // denial on the card comes from the override and not from a missing right.
        ui_access::UserUIAccessPreviewPage* preview = denyAuditToTechnician(frame);
        ASSERT_NE(preview, nullptr);
        const ui_access::UserUIAccessScreenCard* card = preview->screenCard(kAuditScreen);
        EXPECT_FALSE(card->showsAllowed());
        // Compared with the text made from the same reason code, so the check does not depend on
        // the wording or on the language in use.
        EXPECT_EQ(card->reasonShown(), ui_access::reasonText(QStringLiteral("DENY_UI_OVERRIDE")));
        shoot(preview, QStringLiteral("override_preview_en"));
        // Closes the full page before the journey goes on in the frame. `preview` and `card` must
        // not be used after this.
        delete pushed.data();

        // The technician's holding loses the right with the role.
        RolesListPage* page = openRoles(frame);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(openDrawerOf(*page, role->code));
        permissions::RolePermissionsMatrixPage* matrix = openMatrixFromDrawer(frame, *page);
        ASSERT_NE(matrix, nullptr);
        // The right is held at this point, so the same call that granted it now removes it, and
        // one change is counted.
        matrix->togglePermission(QStringLiteral("security.view"));
        EXPECT_EQ(matrix->unsavedCount(), 1);
        ASSERT_TRUE(reviewAndSave(*matrix));
        // enterprise_admin.access is left in place on purpose of the last block, where the
        // technician's frame must still open for the missing entries to mean anything.
        EXPECT_EQ(grantedOnServer(role->id), (QStringList{"enterprise_admin.access"}));
    }

    signInProgram(kTechnicianEmail, kTechnicianId);
    {
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        ASSERT_TRUE(frameReady(frame));
        // Both the override and the lost right stand against the audit entry, while the roles
        // entry has no override and is closed by the lost right alone.
        EXPECT_FALSE(showsEntry(frame, kAuditEntry));
        EXPECT_FALSE(showsEntry(frame, kRolesEntry));
        // The back end refuses the read as well, where the same call gave 200 before the right was
        // revoked.
        EXPECT_EQ(rolesReadStatus(), 403);
        const auto& context = PlatformIdentityRuntime::instance().currentContext();
        // The context can be empty, and the next line reads through it.
        ASSERT_TRUE(context);
        // Null would mean that the context has no policy for the screen at all; the test wants a
        // policy that is present and denies.
        const ScreenAccessPolicyDTO* audit = context->authorization.uiAccess.screens.find(kAuditScreen);
        ASSERT_NE(audit, nullptr);
        // Two causes apply by now, the override and the missing right; the reason reported has to
        // be the override.
        EXPECT_EQ(audit->reason, QStringLiteral("DENY_UI_OVERRIDE"));
    }
}

}  // namespace
}  // namespace nuvra
