// The role page and the role holders dialog against the in-process stand-in,
// signed in as the demo administrator.

#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_view_parts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assigned_users_dialog.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/scope_row.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/user_security_roles_page.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/facilities/contracts/ui/lookup/nuvra_facility_autocomplete.h"
#include "modules/identity/lookups/nuvra_user_account_autocomplete.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/localization/catalog_store.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/memberships/membership_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/demo_account_ids.h"
#include "testing/label_ink.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;

// The user whose roles most of the page tests open.
const QString& kTechnician = nuvra::testing::demo_ids::users::technician;

// Searches the whole subtree below `root` by object name. The result is null when no child has the
// name or when the child with the name is not a T, so a renamed widget shows up here as a null
// pointer.
template <typename T>
T* named(const QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

// Callers use the result at once without a check, so the view has to have built the button before
// this is called.
design::NuvraButton* button(const QWidget* root, const char* name) { return named<design::NuvraButton>(root, name); }

// The demo laboratory reviewer, as the account lookup offers them.
UserAccountLookupItem demoReviewer() {
    // The uuid is the one the holders dialog test picks as "lab reviewer"; accounts are told apart
    // by uuid alone, so the two names only serve the display.
    UserAccountLookupItem reviewer;
    reviewer.uuid = QStringLiteral("6f1c2a10-0000-4000-8000-000000001007");
    reviewer.username = QStringLiteral("lab.reviewer");
    reviewer.personName = QStringLiteral("Laboratory Reviewer");
    return reviewer;
}

// Needs both parts because loadData starts the roles request without waiting for it, so either
// answer may come first. A failed assignment load never counts as settled, and the waits below
// then run into their time limit. A roles request that failed does count, since it ends the
// loading too.
bool settled(const RoleAssignmentsState& state) {
    return state.loadStatus() == RoleAssignmentsState::LoadStatus::loaded && !state.isRolesLoading();
}

// Chooses the option with `value` in a dropdown of texts.
void choose(design::NuvraDropdown<QString>* dropdown, const QString& value) {
    // Goes by the index among the shown options and emits the signal the dropdown itself would
    // send, so the view's own handler runs. When no shown option has the value nothing is emitted
    // and the earlier choice stands; the checks after the call have to notice that.
    const auto& options = dropdown->shownOptions();
    for (int i = 0; i < int(options.size()); ++i) {
        if (options[size_t(i)].value == value) emit dropdown->indexChosen(i);
    }
}

class RoleAssignmentViews : public ::testing::Test {
protected:
    // Empty stands for no toast: no host set by the test, a host already deleted with its window,
    // or a host with nothing showing at the moment.
    QString toastText() const {
        const design::NuvraToast* toast = toasts ? toasts->current() : nullptr;
        return toast ? toast->message() : QString();
    }

    // Gives an empty id for an unknown code. Tests name roles by code because the code is what
    // they can know beforehand, while the id comes with the loaded roles.
    QString roleIdOf(const RoleAssignmentsState& state, const QString& code) const {
        for (const EnterpriseRoleDTO& role : state.roles()) {
            if (role.code == code) return role.id;
        }
        return {};
    }
    // The id of the role `code` as the technician's roles page reads it; empty
    // when the page does not settle.
    QString roleIdSeenByTheTechnician(const QString& code) const {
        // A page about a user is used because loadData fetches the roles for that subject only;
        // the holders dialog never loads them. The probe dies on return, and the state's
        // coroutines check for that before they touch it.
        UserSecurityRolesPage probe(kTechnician, QString(), std::nullopt);
        probe.show();
        if (!waitUntil([&] { return settled(probe.state()); }, std::chrono::seconds(10))) return {};
        return roleIdOf(probe.state(), code);
    }
    // The technician's roles page in `window`, both 700 by 800, once it has
    // settled; null when it does not.
    static UserSecurityRolesPage* showTechnicianPage(QWidget& window) {
        // `window` is the parent and deletes the page, so the pointer is good for as long as the
        // caller's window lives. Window and page are sized one by one, since no layout here ties
        // the page to the window.
        auto* page = new UserSecurityRolesPage(kTechnician, QStringLiteral("Laboratory Technician"), std::nullopt, &window);
        window.resize(700, 800);
        page->resize(700, 800);
        window.show();
        return waitUntil([&] { return settled(page->state()); }, std::chrono::seconds(10)) ? page : nullptr;
    }
    // Waits until the holders of `dialog`'s role have loaded.
    static bool holdersLoad(RoleAssignedUsersDialog* dialog) {
        // Asks for the load status alone, not settled(): a dialog's subject is a role, for which
        // no roles request is started.
        return waitUntil([&] { return dialog->state().loadStatus() == RoleAssignmentsState::LoadStatus::loaded; },
                         std::chrono::seconds(10));
    }

    // A fixture member, so it is built anew before each test body and outlives the windows that
    // the body keeps on its stack. Requests sent by those windows therefore still have something
    // to answer them while they close.
    enterprise_reach::SignedInFrameStandIn standIn{{sandbox::registerIdentityEndpoints, sandbox::registerHomeEndpoints,
                                                    sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints,
                                                    sandbox::registerFacilityEndpoints, sandbox::registerAccountLookupEndpoints,
                                                    sandbox::registerMembershipEndpoints}};
    // The QPointer turns null when the host is destroyed, which keeps toastText() usable after the
    // window has gone.
    QPointer<design::NuvraToastHost> toasts;  // owned by its window
};

// Walks the whole way through the real frame: wait until it is ready, visit the memberships page,
// open the roles page through the facade, assign at the organization and step back.
TEST_F(RoleAssignmentViews, TheAdministratorOpensThePageInTheFrameAndAssignsAtTheOrganization) {
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    // Made by the test so that toastText() has a host to read.
    toasts = new design::NuvraToastHost(&frame);
    frame.resize(1400, 900);
    frame.show();
    // Navigation comes after the ready status, as the pages depend on the organization context
    // that the frame loads first.
    ASSERT_TRUE(waitUntil([&] { return frame.status() == EnterpriseShellContextStatus::ready; }, std::chrono::seconds(10)));
    // Visited first to put an entry in the history; the Back step at the end of the test has to
    // land here.
    frame.state().navigateTo(QStringLiteral("enterprise.people.users_memberships"));
    // The call the memberships registry makes.
    EnterpriseAdminFacade::instance().navigation().navigateTo(
        QStringLiteral("enterprise.security.user_roles"),
        QVariant(QVariantMap{{QStringLiteral("userId"), kTechnician},
                             {QStringLiteral("userDisplayName"), QStringLiteral("Laboratory Technician")},
                             {QStringLiteral("defaultFacilityId"), sandbox::demo::laboratoryFacilityId}}));
    UserSecurityRolesPage* page = nullptr;
    // The page is built some time after the navigation call, so the wait looks it up again on each
    // try and leaves the pointer in `page` as a side effect.
    ASSERT_TRUE(waitUntil([&] { return (page = frame.findChild<UserSecurityRolesPage*>()) && page->isVisible(); }));
    EXPECT_EQ(frame.state().activePageId(), QStringLiteral("enterprise.security.user_roles"));
    ASSERT_TRUE(waitUntil([&] { return settled(page->state()); }, std::chrono::seconds(10)));
    EXPECT_EQ(page->userId(), kTechnician);
    // The starting point for the count of two further down. It has to be an ASSERT, because
    // front() on an empty vector is undefined.
    ASSERT_EQ(page->state().assignments().size(), 1u);
    EXPECT_EQ(page->state().assignments().front().roleCode, QStringLiteral("LAB_TECHNICIAN"));

    // The preset facility shows by its name, resolved through the lookup.
    button(page, "userRolesToggle")->click();
    // The cast checks nothing: the object name alone vouches for the type. A missing widget stays
    // null through the cast, so the next line still catches it.
    auto* facility = static_cast<NuvraFacilityAutocomplete*>(named<QWidget>(page, "facility_autocomplete"));
    ASSERT_NE(facility, nullptr);
    EXPECT_TRUE(waitUntil([&] { return facility->input()->text() == QStringLiteral("Central Laboratory"); }));
    EXPECT_EQ(page->state().scopeId(), sandbox::demo::laboratoryFacilityId);
    // At this frame size the row gets at least the 560 pixels from which it stands side by side.
    EXPECT_TRUE(page->scopeRow()->isSideBySide());

    // The organization is the frame's own, locked, and the assignment lands.
    auto* scope = named<design::NuvraDropdown<QString>>(page, "userRolesScopeChooser");
    // For a user, changeScopeType fills in the current organization by itself, which is why the
    // scope id below is set without any pick.
    choose(scope, QStringLiteral("ORGANIZATION"));
    auto* box = named<QWidget>(page, "userRolesOrganizationBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->toolTip(), QStringLiteral("نطاق الإسناد مقيد بالمؤسسة الفعالة الحالية ولا يمكن تغييره"));
    // On an Arabic screen the organization reads by its Arabic name.
    EXPECT_EQ(named<QLabel>(page, "userRolesOrganizationName")->text(), QStringLiteral("مؤسسة نوفرا التجريبية"));
    EXPECT_EQ(page->state().scopeId(), sandbox::demo::organizationId);
    // Replaces the preselected role; loadRoles picks the first role when none was chosen. The role
    // is set on the state directly, as the role chooser is not what this test is about.
    page->state().selectRole(roleIdOf(page->state(), QStringLiteral("SECURITY_AUDITOR")));
    button(page, "userRolesConfirm")->click();
    // The list grows only when the reload after the assignment has answered, so a count of two
    // shows that the service stored the assignment. settled() alone would not do, since it still
    // holds from the first load right after the click.
    ASSERT_TRUE(
        waitUntil([&] { return page->state().assignments().size() == 2u && settled(page->state()); }, std::chrono::seconds(10)));
    EXPECT_EQ(toastText(), QStringLiteral("تم إسناد الدور الأمني بنجاح"));
    EXPECT_FALSE(page->state().isFormOpen());
    // Counts visible rows only, so a row that was hidden but not yet deleted during a redraw is
    // not taken for a second one.
    const auto shownRows = [&] {
        int rows = 0;
        for (QWidget* row : page->findChildren<QWidget*>(QStringLiteral("assignmentRow"))) rows += row->isVisible() ? 1 : 0;
        return rows;
    };
    EXPECT_TRUE(waitUntil([&] { return shownRows() == 2; }));

    // Back steps back in the frame's history.
    named<QAbstractButton>(page, "userRolesBack")->click();
    // The history holds the memberships page from the start of the test, so one step back leads
    // there.
    ASSERT_TRUE(waitUntil([&] { return frame.state().activePageId() == QStringLiteral("enterprise.people.users_memberships"); }));
}

// A Latin role or person name keeps to the row's start edge, beside its
// icon, in either direction.
TEST(AssignmentRowText, ALatinTitleSitsAtTheStartEdgeInBothDirections) {
    // Both directions run the same text through the same row, so only the layout direction can
    // make the difference.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "rtl" : "ltr");
        QWidget list;
        // Set on the parent before the row exists; children without a direction of their own
        // inherit it.
        list.setLayoutDirection(direction);
        role_assignments::AssignmentRowParams params;
        params.leading = role_assignments::avatar(QStringLiteral("D"), {}, &list);
        // Latin text reads left to right by itself, so in the right-to-left pass the text and the
        // layout disagree. That is the case in which a title could end up at the wrong edge.
        params.title = QStringLiteral("Demo Reviewer");
        params.scopeText = QStringLiteral("Facility");
        QWidget* row = role_assignments::assignmentRow(std::move(params), &list);
        // The list has no layout, so the row is given its width by hand.
        row->resize(600, 80);
        list.resize(600, 80);
        list.show();
        // Lets the pending layout work run before widths and pixels are read.
        QApplication::processEvents();
        auto* title = row->findChild<QLabel*>(QStringLiteral("assignmentTitle"));
        ASSERT_NE(title, nullptr);
        // A label that merely hugged its text would have ink across its middle and make the half
        // test below meaningless. Above 300 pixels the label is clearly wider than this short
        // title.
        ASSERT_GT(title->width(), 300);
        const auto [first, last] = testing::inkedColumns(title);
        ASSERT_GE(last, first) << "the title is painted";
        // The ink has to stay in the start half. In a label 400 wide, left to right must end
        // before column 200 and right to left must begin after it.
        if (direction == Qt::RightToLeft) {
            EXPECT_GT(first, title->width() / 2) << first;
        } else {
            EXPECT_LT(last, title->width() / 2) << last;
        }
    }
}

TEST(ScopeRowLayout, StacksBelow560AndStandsSideBySideFrom560) {
    auto* chooserWidget = new QWidget;
    auto* targetWidget = new QWidget;
    role_assignments::ScopeRow row(chooserWidget, targetWidget);  // takes both
    // The row owns both widgets from here on; these references only read their geometry and hold
    // while `row` lives.
    const QWidget& chooser = *chooserWidget;
    const QWidget& target = *targetWidget;
    row.show();
    struct Case {
        int width;
        bool sideBySide;
    };
    // 559 and 560 pin the limit to the pixel. 400 comes last to show that the row also goes back
    // to stacked after it stood side by side.
    for (const Case& c : {Case{559, false}, Case{560, true}, Case{400, false}}) {
        row.resize(c.width, 200);
        // A resize only marks the layout for work; the positions are current after the events have
        // run.
        QCoreApplication::processEvents();
        EXPECT_EQ(row.isSideBySide(), c.sideBySide) << c.width;
        if (c.sideBySide) {
            EXPECT_EQ(chooser.y(), target.y()) << c.width;
            // The target gets about twice the chooser's width. With a chooser of 180, a target
            // from 346 to 374 passes.
            EXPECT_NEAR(target.width(), 2 * chooser.width(), 14) << c.width;
        } else {
            EXPECT_LT(chooser.y(), target.y()) << c.width;
        }
    }
}

// Closing the form by Cancel throws nothing away: role, level and unit are there when it opens
// again. Just a successful assignment clears the scope id, in sendAssignment.
TEST_F(RoleAssignmentViews, TheFormKeepsItsChoices) {
    QWidget window;
    toasts = new design::NuvraToastHost(&window);
    UserSecurityRolesPage* page = showTechnicianPage(window);
    ASSERT_NE(page, nullptr);
    // The same button opens and closes the form, so its label tells which of the two a click would
    // do.
    auto* toggle = button(page, "userRolesToggle");
    EXPECT_EQ(toggle->params().label, QStringLiteral("إسناد دور أمني جديد"));
    toggle->click();
    EXPECT_EQ(toggle->params().label, QStringLiteral("إلغاء الإسناد"));

    // A facility scope without a facility warns and sends nothing.
    button(page, "userRolesConfirm")->click();
    // The page was made without a default facility, so the facility level starts with no id.
    // assignRole warns and returns before it sends, and the form stays open for the steps below.
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    EXPECT_EQ(toastText(), QStringLiteral("يرجى تحديد المنشأة المستهدفة"));

    // The second role, because the first one is preselected and choosing it would prove nothing.
    const QString second = page->state().roles().at(1).id;
    choose(named<design::NuvraDropdown<QString>>(page, "userRolesRoleChooser"), second);
    // Changing to the unit level empties the scope id, so what is read below can only come from
    // the typing.
    choose(named<design::NuvraDropdown<QString>>(page, "userRolesScopeChooser"), QStringLiteral("UNIT"));
    // The name may sit on the line edit itself or on a widget around it; both ways lead to the
    // line edit that takes the keys.
    auto* unit = named<QLineEdit>(page, "userRolesUnitField")
                     ? named<QLineEdit>(page, "userRolesUnitField")
                     : page->findChild<QWidget*>(QStringLiteral("userRolesUnitField"))->findChild<QLineEdit*>();
    ASSERT_NE(unit, nullptr);
    // Typed with blanks on both sides to show that the state receives the code trimmed.
    QTest::keyClicks(unit, QStringLiteral("  LAB-01-HEM  "));
    EXPECT_EQ(page->state().scopeId(), QStringLiteral("LAB-01-HEM"));
    button(page, "userRolesCancel")->click();
    EXPECT_FALSE(page->state().isFormOpen());
    toggle->click();
    // These three were set before Cancel and must be unchanged after the form was closed and
    // opened.
    EXPECT_EQ(page->state().selectedRoleId(), second);
    EXPECT_EQ(page->state().scopeType(), QStringLiteral("UNIT"));
    EXPECT_EQ(page->state().scopeId(), QStringLiteral("LAB-01-HEM"));

    // The unit resolves by its code on the stand-in.
    button(page, "userRolesConfirm")->click();
    // One assignment from the demo data and the new one make two.
    ASSERT_TRUE(
        waitUntil([&] { return page->state().assignments().size() == 2u && settled(page->state()); }, std::chrono::seconds(10)));
    EXPECT_EQ(page->state().assignments().back().scopeCode, QStringLiteral("LAB-01-HEM"));
}

TEST_F(RoleAssignmentViews, ALanguageChangeRetranslatesTheOpenPageInPlace) {
    // Fixes the starting language, so that the first pass, to English, is a real change.
    sandbox::testsupport::SignedInStandIn::useLanguage(QStringLiteral("ar"));
    QWidget window;
    UserSecurityRolesPage* page = showTechnicianPage(window);
    ASSERT_NE(page, nullptr);
    auto* toggle = button(page, "userRolesToggle");
    toggle->click();
    const QString second = page->state().roles().at(1).id;
    choose(named<design::NuvraDropdown<QString>>(page, "userRolesRoleChooser"), second);
    auto* title = page->findChild<QLabel*>(QStringLiteral("userRolesTitle"));
    auto* scope = named<design::NuvraDropdown<QString>>(page, "userRolesScopeChooser");
    ASSERT_NE(title, nullptr);
    // No language follows itself, since each pass expects a title different from the one before.
    // Ending on Arabic puts the starting language back.
    for (const char* language : {"en", "tr", "ar"}) {
        SCOPED_TRACE(language);
        const QString titleBefore = title->text();
        sandbox::testsupport::SignedInStandIn::useLanguage(QString::fromLatin1(language));
        QEvent change(QEvent::LanguageChange);  // what the program sends every window
        // sendEvent delivers before it returns, so the texts can be checked at once. The event
        // goes to the window and not to the page, because QWidget hands a language change on to
        // its children.
        QCoreApplication::sendEvent(&window, &change);
        EXPECT_NE(title->text(), titleBefore);
        // This check alone would pass if neither side had changed language; the one above rules
        // that out.
        EXPECT_EQ(title->text(), role_assignments::texts::pageTitle());
        // The toggle has to show its closing label here, because the form is open during all
        // passes.
        EXPECT_EQ(toggle->params().label, role_assignments::texts::closeAssign());
        EXPECT_EQ(button(page, "userRolesCancel")->params().label, role_assignments::texts::cancel());
        EXPECT_EQ(button(page, "userRolesConfirm")->params().label, role_assignments::texts::confirm());
        EXPECT_EQ(scope->viewParams().label, role_assignments::texts::scopeLevel());
        // The open form keeps its choices.
        EXPECT_TRUE(page->state().isFormOpen());
        EXPECT_EQ(page->state().selectedRoleId(), second);
    }
}

TEST_F(RoleAssignmentViews, PushedThePageClosesItselfOnBack) {
    // On the heap and without a parent, because a pushed page deletes itself when it closes. The
    // QPointer turning null is the sign that it did.
    QPointer<UserSecurityRolesPage> page = new UserSecurityRolesPage(kTechnician, QStringLiteral("T"), std::nullopt);
    page->markPushed();
    page->show();
    ASSERT_TRUE(waitUntil([&] { return settled(page->state()); }, std::chrono::seconds(10)));
    named<QAbstractButton>(page, "userRolesBack")->click();
    EXPECT_TRUE(waitUntil([&] { return page.isNull(); }));

    // Not pushed and outside the frame there is nothing to close.
    UserSecurityRolesPage alone(kTechnician, QStringLiteral("T"), std::nullopt);
    alone.close();
    QCoreApplication::processEvents();
    // The condition never holds, so this simply runs the event loop for 100 ms and gives a delayed
    // deletion the time to show.
    EXPECT_FALSE(waitUntil([&] { return false; }, std::chrono::milliseconds(100)));
}

// Follows one bulk assignment from picking accounts to the reloaded list, with the refusals on the
// way.
TEST_F(RoleAssignmentViews, TheHoldersDialogChoosesAccountsOnceAndClearsTheScopeOnAChange) {
    QWidget window;
    window.resize(1000, 800);
    window.show();
    toasts = new design::NuvraToastHost(&window);
    // The dialog is opened by role id, and the id is known only from loaded roles.
    const QString auditor = roleIdSeenByTheTechnician(QStringLiteral("SECURITY_AUDITOR"));
    ASSERT_FALSE(auditor.isEmpty());

    auto* dialog =
        new RoleAssignedUsersDialog(auditor, QStringLiteral("SECURITY_AUDITOR"), QStringLiteral("Security Auditor"), &window);
    // The dialog's messages are read from this host of its own, not from the one on the window
    // behind it.
    auto* dialogToasts = new design::NuvraToastHost(dialog);
    dialog->open();
    ASSERT_TRUE(holdersLoad(dialog));
    // The comparison covers the order of the levels as well as their number.
    EXPECT_EQ(dialog->offeredScopeTypes(), (QStringList{"FACILITY", "ORGANIZATION", "UNIT"}));
    EXPECT_NE(named<QWidget>(dialog, "assignmentExpired"), nullptr);  // the teacher's lapsed holding
    EXPECT_EQ(named<QLabel>(dialog, "roleHoldersTitle")->text(), QStringLiteral("المستخدمون المسند لهم الدور: Security Auditor"));

    button(dialog, "roleHoldersToggle")->click();
    // The lookup fields have no meta-object of their own: found by name.
    auto* users = static_cast<NuvraUserAccountAutocomplete*>(named<QWidget>(dialog, "roleHoldersUserField"));
    ASSERT_NE(users, nullptr);
    // Goes through the lookup field's own selectValue, as a user's choice would, so the dialog has
    // to pass the account on to its state itself. Running the events afterwards lets the form
    // catch up before the next pick.
    const auto pick = [&](const QString& id, const char* name) {
        UserAccountLookupItem item;
        item.uuid = id;
        item.username = QString::fromLatin1(name);
        item.personName = QString::fromLatin1(name);
        users->selectValue(
            design::NuvraAutocompleteValue<UserAccountLookupItem>(design::NuvraSelectedEntity<UserAccountLookupItem>{item}));
        QCoreApplication::processEvents();
    };
    pick(kTechnician, "lab technician");
    pick(QStringLiteral("6f1c2a10-0000-4000-8000-000000001007"), "lab reviewer");
    // The technician a second time: addAccount drops a uuid it already has, so four picks leave
    // three accounts, with the technician still in front.
    pick(kTechnician, "lab technician");
    pick(nuvra::testing::demo_ids::users::labViewer, "lab viewer");
    ASSERT_EQ(dialog->state().selectedAccounts().size(), 3u);
    EXPECT_EQ(dialog->state().selectedAccounts().front().uuid, kTechnician);
    EXPECT_EQ(button(dialog, "roleHoldersAssign")->params().label, QStringLiteral("إسناد إلى (3) مستخدم"));
    // Leaves out chips that are hidden but still children of the dialog.
    const auto chips = [&] {
        QList<design::NuvraChip*> shown;
        for (auto* chip : dialog->findChildren<design::NuvraChip*>(QStringLiteral("selectedAccountChip"))) {
            if (chip->isVisible()) shown << chip;
        }
        return shown;
    };
    EXPECT_EQ(chips().size(), 3);

    // Stands for a click on the delete mark of the second chip. The state and the count in the
    // button's label must both go from three to two.
    emit chips().at(1)->deleteRequested();
    ASSERT_EQ(dialog->state().selectedAccounts().size(), 2u);
    EXPECT_EQ(button(dialog, "roleHoldersAssign")->params().label, QStringLiteral("إسناد إلى (2) مستخدم"));

    // A chosen facility goes when the level changes.
    FacilityLookupItem laboratory;
    laboratory.uuid = sandbox::demo::laboratoryFacilityId;
    laboratory.name = QStringLiteral("Central Laboratory");
    static_cast<NuvraFacilityAutocomplete*>(named<QWidget>(dialog, "facility_autocomplete"))
        ->selectValue(
            design::NuvraAutocompleteValue<FacilityLookupItem>(design::NuvraSelectedEntity<FacilityLookupItem>{laboratory}));
    EXPECT_EQ(dialog->state().scopeId(), sandbox::demo::laboratoryFacilityId);
    choose(named<design::NuvraDropdown<QString>>(dialog, "roleHoldersScopeChooser"), QStringLiteral("ORGANIZATION"));
    // In the dialog a change of level always clears the id, even to the organization level, which
    // the user page fills in by itself.
    EXPECT_FALSE(dialog->state().scopeId().has_value());
    // The chooser keeps showing the level chosen, also after the form redraws.
    auto* levels = named<design::NuvraDropdown<QString>>(dialog, "roleHoldersScopeChooser")->findChild<QComboBox*>();
    EXPECT_TRUE(waitUntil([&] { return levels->currentText() == role_assignments::texts::scopeOrganization(); }));
    // Closing and opening forces the form to be drawn again.
    button(dialog, "roleHoldersToggle")->click();
    button(dialog, "roleHoldersToggle")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(levels->currentText(), role_assignments::texts::scopeOrganization());
    button(dialog, "roleHoldersAssign")->click();
    // No toast has been shown on this host so far, so the first one to appear belongs to this
    // click.
    ASSERT_TRUE(waitUntil([&] { return dialogToasts->current() != nullptr; }));
    EXPECT_EQ(dialogToasts->current()->message(), QStringLiteral("يرجى تحديد المؤسسة المستهدفة"));

    // The organization chosen, both accounts get the role.
    dialog->state().setScopeId(sandbox::demo::organizationId);
    // Taken before the click, because the reload replaces the whole list. The check is on the
    // growth by two, so it does not depend on how many holders the demo data has.
    const size_t before = dialog->state().assignments().size();
    button(dialog, "roleHoldersAssign")->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            return dialog->state().loadStatus() == RoleAssignmentsState::LoadStatus::loaded &&
                   dialog->state().assignments().size() == before + 2;
        },
        std::chrono::seconds(10)));
    EXPECT_EQ(dialogToasts->current()->message(), QStringLiteral("تم إسناد الدور للمستخدمين المحددين بنجاح"));
    // The selection is cleared on success only, so that a failed attempt can be repeated with the
    // same accounts.
    EXPECT_TRUE(dialog->state().selectedAccounts().empty());
    dialog->accept();
}

// With the assignment form open above it the holders' list keeps its rows
// whole and apart: the dialog scrolls instead of squeezing the list.
TEST_F(RoleAssignmentViews, TheHoldersListKeepsItsRowsWhileTheFormIsOpen) {
    QWidget window;
    window.resize(1000, 800);
    window.show();
    const QString auditor = roleIdSeenByTheTechnician(QStringLiteral("SECURITY_AUDITOR"));
    ASSERT_FALSE(auditor.isEmpty());
    auto* dialog =
        new RoleAssignedUsersDialog(auditor, QStringLiteral("SECURITY_AUDITOR"), QStringLiteral("Security Auditor"), &window);
    dialog->open();
    ASSERT_TRUE(holdersLoad(dialog));
    // With an account chosen the form has its chip to show as well, so the list is tested against
    // a fuller form.
    dialog->state().addAccount(demoReviewer());
    button(dialog, "roleHoldersToggle")->click();
    // The condition never holds: a plain pause of 300 ms in which events run and the layout comes
    // to rest.
    waitUntil([] { return false; }, std::chrono::milliseconds(300));
    ASSERT_TRUE(named<QWidget>(dialog, "roleHoldersForm")->isVisible());
    // The dialog scrolled to its end, where the list sits under the form.
    auto* page = dialog->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(page, nullptr);
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    testing::saveScreenshot(dialog, QStringLiteral("enterprise"), QStringLiteral("role_holders_form_open"));

    auto* area = named<QScrollArea>(dialog, "roleHoldersListArea");
    ASSERT_NE(area, nullptr);
    QList<QWidget*> rows;
    for (QWidget* row : area->findChildren<QWidget*>(QStringLiteral("assignmentRow"))) {
        if (row->isVisible()) rows << row;
    }
    ASSERT_FALSE(rows.isEmpty());
    int total = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A row lower than its minimum size hint would cut off its content, which is how squeezing
        // shows.
        EXPECT_GE(rows[i]->height(), rows[i]->minimumSizeHint().height()) << "row " << i << " is squeezed";
        total += rows[i]->height();
        // Starting at i + 1 compares each pair once and no row with itself.
        for (qsizetype j = i + 1; j < rows.size(); ++j)
            EXPECT_FALSE(rows[i]->geometry().intersects(rows[j]->geometry())) << "rows " << i << " and " << j << " overlap";
    }
    // Rows that fit under the list's cap show whole, without a scroll of their own.
    if (total < RoleAssignedUsersDialog::kListMaxHeight) {
        EXPECT_GE(area->viewport()->height(), total);
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    }
    dialog->accept();
}

// Closes the dialog while a revocation is still on its way. The late answer must neither bring the
// dialog back nor raise a toast on the window.
TEST_F(RoleAssignmentViews, AnAnswerAfterTheDialogClosedShowsNothing) {
    QWidget window;
    window.resize(1000, 800);
    window.show();
    toasts = new design::NuvraToastHost(&window);
    // The task is kept and not awaited yet, because it finishes only after the dialog has closed.
    auto showing = RoleAssignedUsersDialog::show(&window, QStringLiteral("LAB_TECHNICIAN"), QStringLiteral("no-such-role"),
                                                 QStringLiteral("Technician"));
    RoleAssignedUsersDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window.findChild<RoleAssignedUsersDialog*>()) != nullptr; }));
    // An id that does not exist, so the answer is a failure, which an open dialog would report.
    // revokeIds finds its state gone after the wait and returns before the toast.
    auto revoking = dialog->state().revokeIds({QStringLiteral("no-such-assignment")});
    dialog->reject();
    // Both tasks are run to their end, so the checks below come after the late answer and not
    // before it.
    runTask(std::move(showing));
    runTask(std::move(revoking));
    // Leaves time for a deferred deletion or a late toast to happen before their absence is
    // checked.
    waitUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(window.findChild<RoleAssignedUsersDialog*>(), nullptr);
    EXPECT_TRUE(toastText().isEmpty());
}

TEST_F(RoleAssignmentViews, ChoosersOfferOnlyTheRolesTheAdministratorMayGiveAndSayWhy) {
    QWidget window;
    window.resize(1000, 800);
    window.show();
    toasts = new design::NuvraToastHost(&window);
    auto* page = new UserSecurityRolesPage(kTechnician, QStringLiteral("Laboratory Technician"), std::nullopt, &window);
    page->resize(700, 800);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return settled(page->state()); }, std::chrono::seconds(10)));
    button(page, "userRolesToggle")->click();
    // The options carry role ids as values, hence the lookups by code below. The state keeps roles
    // that may not be granted and marks them with grantRefusal; the chooser leaves them out.
    QStringList offered;
    for (const auto& option : named<design::NuvraDropdown<QString>>(page, "userRolesRoleChooser")->shownOptions())
        offered.append(option.value);
    EXPECT_FALSE(offered.contains(roleIdOf(page->state(), QStringLiteral("PLATFORM_ADMIN"))));
    EXPECT_FALSE(offered.contains(roleIdOf(page->state(), QStringLiteral("ORG_ADMIN"))));
    EXPECT_TRUE(offered.contains(roleIdOf(page->state(), QStringLiteral("LAB_VIEWER"))));
    auto* withheld = named<QLabel>(page, "userRolesWithheldRoles");
    ASSERT_NE(withheld, nullptr);
    EXPECT_TRUE(withheld->isVisible());
    EXPECT_EQ(withheld->text(), QStringLiteral("أدوار النظام يمنحها مدير المنصة فقط، لذا لا تظهر هنا."));

    // The holders dialog of a role the administrator may not give has no form.
    QString refusal;
    for (const EnterpriseRoleDTO& role : page->state().roles()) {
        if (role.code == QLatin1String("PLATFORM_ADMIN")) refusal = role.grantRefusal;
    }
    EXPECT_EQ(refusal, QStringLiteral("SYSTEM_ROLE_PLATFORM_ADMINISTRATOR_ONLY"));
    auto* dialog =
        new RoleAssignedUsersDialog(roleIdOf(page->state(), QStringLiteral("PLATFORM_ADMIN")), QStringLiteral("PLATFORM_ADMIN"),
                                    QStringLiteral("Platform administrator"), &window);
    // Handed over before the dialog opens: it does not load the roles itself, so it cannot find
    // the reason on its own.
    dialog->refuseGrants(refusal);
    dialog->open();
    ASSERT_TRUE(holdersLoad(dialog));
    EXPECT_FALSE(button(dialog, "roleHoldersToggle")->isVisible());
    EXPECT_FALSE(named<QWidget>(dialog, "roleHoldersForm")->isVisible());
    // isVisible() is also false for a widget in a hidden dialog. This label being visible shows
    // that the two checks above did not pass for that reason.
    EXPECT_TRUE(named<QLabel>(dialog, "roleHoldersGrantRefusal")->isVisible());
    dialog->accept();
}

// The packaged catalog of `language`, read from the source tree.
void installPackagedCatalog(const QString& language) {
    // NUVRA_SOURCE_DIR names the source tree; without it the test has to be started from the
    // tree's root.
    QFile file(QDir(qEnvironmentVariable("NUVRA_SOURCE_DIR", QDir::currentPath())).filePath(CatalogStore::assetPath(language)));
    // An ASSERT leaves only the function it stands in, so the calling test goes on with the
    // failure recorded.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    CatalogStore::instance().install(QString::fromUtf8(file.readAll()));
}

TEST_F(RoleAssignmentViews, ScreenshotsInArabicAndEnglish) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        // Catalog and language are set before the frame is built, so its texts are right from the
        // first paint. Each pass builds a frame of its own.
        installPackagedCatalog(language);
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        frame.resize(1400, 900);
        frame.show();
        ASSERT_TRUE(waitUntil([&] { return frame.status() == EnterpriseShellContextStatus::ready; }, std::chrono::seconds(10)));
        EnterpriseAdminFacade::instance().navigation().navigateTo(
            QStringLiteral("enterprise.security.user_roles"),
            QVariant(QVariantMap{{QStringLiteral("userId"), QStringLiteral("6f1c2a10-0000-4000-8000-000000001005")},
                                 {QStringLiteral("userDisplayName"), QStringLiteral("Demo Teacher")},
                                 {QStringLiteral("defaultFacilityId"), sandbox::demo::educationFacilityId}}));
        UserSecurityRolesPage* page = nullptr;
        // Looks for the page and for its loaded data in one wait; the && keeps the state from
        // being read while the page is still missing.
        ASSERT_TRUE(waitUntil([&] { return (page = frame.findChild<UserSecurityRolesPage*>()) && settled(page->state()); },
                              std::chrono::seconds(10)));
        button(page, "userRolesToggle")->click();
        // A pause with the events running, so the picture shows the form at rest.
        waitUntil([] { return false; }, std::chrono::milliseconds(400));
        testing::saveScreenshot(&frame, QStringLiteral("enterprise"), QStringLiteral("user_roles_page_") + language);
        choose(named<design::NuvraDropdown<QString>>(page, "userRolesScopeChooser"), QStringLiteral("ORGANIZATION"));
        // 540 is below the 560 at which the scope row stands side by side, so this picture shows
        // it stacked.
        page->resize(540, page->height());
        waitUntil([] { return false; }, std::chrono::milliseconds(200));
        testing::saveScreenshot(page, QStringLiteral("enterprise"), QStringLiteral("user_roles_narrow_") + language);

        auto* dialog =
            new RoleAssignedUsersDialog(roleIdOf(page->state(), QStringLiteral("SECURITY_AUDITOR")),
                                        QStringLiteral("SECURITY_AUDITOR"), QStringLiteral("Security Auditor"), &frame);
        dialog->open();
        ASSERT_TRUE(holdersLoad(dialog));
        dialog->state().addAccount(demoReviewer());
        // Opened through the state instead of the toggle; the dialog follows the state's change
        // signal either way.
        dialog->state().setFormOpen(true);
        waitUntil([] { return false; }, std::chrono::milliseconds(400));
        testing::saveScreenshot(dialog, QStringLiteral("enterprise"), QStringLiteral("role_holders_dialog_") + language);
        // One account was added, so the count reads 1 in both languages.
        EXPECT_EQ(button(dialog, "roleHoldersAssign")->params().label, language == QLatin1String("ar")
                                                                           ? QStringLiteral("إسناد إلى (1) مستخدم")
                                                                           : QStringLiteral("Assign to (1) users"));
        dialog->accept();
    }
}

}  // namespace
}  // namespace nuvra
