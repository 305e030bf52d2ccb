// Drives the registry screen and its dialogs against the in-process stand-in
// back end and saves screenshots in Arabic and English.

#include "modules/work_groups/presentation/screens/work_groups_registry_screen.h"

#include "modules/person/lookup/nuvra_person_autocomplete.h"
#include "modules/work_groups/presentation/dialogs/work_group_form_dialog.h"
#include "modules/work_groups/presentation/dialogs/work_group_members_dialog.h"
#include "modules/work_groups/presentation/screens/work_groups_cards_view.h"
#include "modules/work_groups/presentation/screens/work_groups_table_view.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/demo_seed.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_screen_fixture.h"
#include "sandbox/work_groups/work_group_demo_data.h"
#include "sandbox/work_groups/work_group_endpoints.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <optional>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;
using Body = WorkGroupsRegistryScreen::Body;

// Finds a visible T among the top-level windows and everything below them, or returns null.
// Dialogs open asynchronously, so callers poll this through waitUntil. The first match wins, which
// means a test should close one dialog before it looks for another of the same type.
template <typename T>
T* openDialog() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<T*>(top); dialog && dialog->isVisible()) return dialog;
        for (T* dialog : top->findChildren<T*>()) {
            // A closed dialog can still exist as a hidden object, so existence alone does not
            // count as open.
            if (dialog->isVisible()) return dialog;
        }
    }
    return nullptr;
}

// Pending events run first so that layout and painting are up to date in the picture. Name and
// language are joined, so "table" and "ar" give "table_ar". A failed picture is reported but does
// not stop the test.
void shoot(QWidget* widget, const QString& name, const QString& language) {
    QCoreApplication::processEvents();
    const QImage image = testing::saveScreenshot(widget, QStringLiteral("work_groups"), name + u'_' + language);
    EXPECT_FALSE(image.isNull()) << name.toStdString();
}

class WorkGroupsScreen : public sandbox::testsupport::SignedInScreenFixture {
protected:
    WorkGroupsScreen()
        : SignedInScreenFixture({sandbox::registerIdentityEndpoints, sandbox::registerFacilityEndpoints,
                                 sandbox::registerAccountLookupEndpoints, sandbox::registerPeopleEndpoints,
                                 sandbox::registerWorkGroupEndpoints}) {}

    // Both loading flags are also false before the screen has started, hence hasStarted(). Right
    // after an action this may still be true from the previous load, so the waits below pair it
    // with the expected change, such as a new group count.
    static bool settled(const WorkGroupsRegistryScreen& screen) {
        return screen.hasStarted() && !screen.isLoadingFacilities() && !screen.isLoadingGroups();
    }

    static void confirm() {
        design::NuvraConfirmationDialog* dialog = nullptr;
        // The lambda stores the dialog as it polls, so the pointer is set once the wait succeeds.
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(waitUntil([&] { return (dialog = openDialog<design::NuvraConfirmationDialog>()) != nullptr; }));
        dialog->confirmButton()->click();
    }
};

TEST_F(WorkGroupsScreen, TableCardsEmptyAndMembersInBothLanguages) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        // Adds the language to each failure message, since both rounds run the same checks.
        SCOPED_TRACE(language.toStdString());
        // Set before the screen is constructed, so that its texts are built in this language.
        useLanguage(language);
        WorkGroupsRegistryScreen screen(sandbox::demo::laboratoryFacilityId);
        screen.resize(1280, 760);
        screen.show();
        ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
        EXPECT_EQ(screen.facilityContext().facilityId, sandbox::demo::laboratoryFacilityId);
        EXPECT_EQ(screen.facilityContext().tenantId, sandbox::demo::organizationId);
        EXPECT_GE(screen.facilities().size(), 2u);
        ASSERT_EQ(screen.body(), Body::table);
        // Sorted by name ascending at first.
        QStringList names;
        // Reads the rows from the table rather than from groups(), so the order checked is the one
        // displayed.
        for (const auto& group : screen.table()->rows()) names << group.name;
        EXPECT_EQ(names, (QStringList{"Night Shift", "Quality Committee", "Sample Collection Team"}));
        EXPECT_FALSE(screen.isHeaderNarrow());
        shoot(&screen, QStringLiteral("table"), language);

        screen.setViewMode(NuvraWorkbenchViewMode::cards);
        // No wait is needed: changing the view mode swaps the page at once, over groups that are
        // already loaded.
        ASSERT_EQ(screen.body(), Body::cards);
        EXPECT_EQ(screen.cards()->cardCount(), 3);
        shoot(&screen, QStringLiteral("cards"), language);

        // The automatic view and the narrow header and toolbar of a small window.
        screen.setViewMode(NuvraWorkbenchViewMode::automatic);
        screen.resize(660, 760);
        // Lets the resize and the layout work it causes finish before the narrow flags are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(screen.body(), Body::cards);
        EXPECT_TRUE(screen.isHeaderNarrow());
        EXPECT_TRUE(screen.isToolbarNarrow());
        shoot(&screen, QStringLiteral("narrow"), language);
        // Back to the wide size, so the pictures that follow use the full layout.
        screen.resize(1280, 760);

        screen.setSearchQuery(QStringLiteral("no such group"));
        EXPECT_EQ(screen.body(), Body::empty);
        shoot(&screen, QStringLiteral("empty"), language);
        screen.setSearchQuery(QStringLiteral(" COLLECT "));
        // With blanks trimmed and case ignored, " COLLECT " becomes "collect", which occurs in
        // "Sample Collection Team" and in neither of the other two names.
        ASSERT_EQ(screen.displayedGroups().size(), 1u);
        // displayedGroups() returns a temporary vector, so its first element must be copied and
        // not held by reference.
        const WorkGroupDTO team = screen.displayedGroups().front();

        // The members dialog: the leader chip, the add form; closing reloads the list.
        fireAndForget(screen.runAction(team, QStringLiteral("MEMBERS")));
        // The action goes on past the dialog's closing, when it reloads the list, so it is started
        // without waiting for its end.
        WorkGroupMembersDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = openDialog<WorkGroupMembersDialog>()) != nullptr; }));
        // The dialog fetches its members itself after it opens, so being visible is not enough.
        ASSERT_TRUE(waitUntil([&] { return !dialog->isLoading(); }));
        ASSERT_EQ(dialog->members().size(), 4u);
        // Cards are found by object name, "member_card_" followed by the membership id; changing
        // that pattern in the dialog breaks this lookup.
        auto* leaderCard =
            dialog->findChild<QWidget*>(QStringLiteral("member_card_") + sandbox::workgroupdemo::technicianMembershipId);
        ASSERT_NE(leaderCard, nullptr);
        EXPECT_NE(leaderCard->findChild<QLabel*>(QStringLiteral("member_leader_chip")), nullptr);
        dialog->setAddFormShown(true);
        shoot(dialog, QStringLiteral("members_dialog"), language);
        // Holds the number of groups, not of loads; the reload after closing must bring back the
        // same number.
        const int loadsBefore = int(screen.groups().size());
        dialog->reject();
        // Waits for both the dialog to go and the reload to end, as either may come last.
        ASSERT_TRUE(waitUntil([&] { return !screen.isLoadingGroups() && openDialog<WorkGroupMembersDialog>() == nullptr; }));
        EXPECT_EQ(int(screen.groups().size()), loadsBefore);
        screen.setSearchQuery(QString());

        // The create dialog as it opens.
        fireAndForget(screen.openCreateDialog());
        WorkGroupFormDialog* form = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (form = openDialog<WorkGroupFormDialog>()) != nullptr; }));
        shoot(form, QStringLiteral("create_dialog"), language);
        form->reject();
        // The form must be gone before the next round, or openDialog would find this one instead
        // of the new one.
        ASSERT_TRUE(waitUntil([&] { return openDialog<WorkGroupFormDialog>() == nullptr; }));
    }
}

// The steps build on each other, so their order matters. The facility starts with three groups,
// the new one makes four, and suspending it gives the status filter two suspended groups to find.
// Adding or removing a step shifts the later counts.
TEST_F(WorkGroupsScreen, CreateActivatesAndStatusChangesReload) {
    useLanguage(QStringLiteral("en"));
    WorkGroupsRegistryScreen screen(sandbox::demo::laboratoryFacilityId);
    screen.resize(1280, 760);
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return settled(screen); }));

    fireAndForget(screen.openCreateDialog());
    WorkGroupFormDialog* form = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (form = openDialog<WorkGroupFormDialog>()) != nullptr; }));
    // A blank name is refused without a request.
    form->nameField()->lineEdit()->setText(QStringLiteral("   "));
    // Three blanks count as an empty name. submit() can be run to its end here because it returns
    // with the form still open and no result.
    runTask(form->submit());
    EXPECT_FALSE(form->isSubmitting());
    EXPECT_FALSE(form->result());
    // The typed text follows the three blanks already in the field, giving five leading blanks and
    // one trailing; the saved name must still be "Courier Team".
    QTest::keyClicks(form->nameField()->lineEdit(), QStringLiteral("  Courier Team "));
    form->createButton()->click();
    ASSERT_TRUE(waitUntil([&] { return openDialog<WorkGroupFormDialog>() == nullptr; }));
    // Three groups plus the new one make four. The count is part of the condition because the
    // screen can look settled before the reload begins.
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && screen.groups().size() == 4; }));
    const auto created = std::find_if(screen.groups().begin(), screen.groups().end(),
                                      [](const WorkGroupDTO& g) { return g.name == QLatin1String("Courier Team"); });
    ASSERT_NE(created, screen.groups().end());
    // A new group ends up active without a separate ACTIVATE action.
    EXPECT_EQ(created->status, WorkGroupStatus::active);
    EXPECT_TRUE(created->code.startsWith(QLatin1String("WG-")));
    // Three characters for "WG-" and eight more after it.
    EXPECT_EQ(created->code.size(), 11);

    // Suspend after a confirmation; a cancelled one sends nothing.
    const WorkGroupDTO group = *created;
    // Works on the copy: the reload after the action changes the list, so the created iterator
    // must not be used from here on.
    fireAndForget(screen.runAction(group, QStringLiteral("SUSPEND")));
    confirm();
    ASSERT_TRUE(waitUntil([&] {
        // Looks the group up by uuid, since a reload gives no promise about its position.
        return settled(screen) && std::any_of(screen.groups().begin(), screen.groups().end(), [&](const WorkGroupDTO& g) {
                   return g.uuid == group.uuid && g.status == WorkGroupStatus::suspended;
               });
    }));
    fireAndForget(screen.runAction(group, QStringLiteral("DELETE")));
    design::NuvraConfirmationDialog* ask = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (ask = openDialog<design::NuvraConfirmationDialog>()) != nullptr; }));
    // The question must name the group, so the user can see what would be deleted.
    EXPECT_TRUE(ask->findChild<QLabel*>(QStringLiteral("nuvra_confirmation_message"))->text().contains("Courier Team"));
    ask->cancelButton()->click();
    // Nothing observable marks a request that was not sent, so a short fixed wait gives an
    // unwanted deletion time to show up in the count.
    QTest::qWait(100);
    EXPECT_EQ(screen.groups().size(), 4u);

    // The status filter goes to the server.
    screen.setStatusFilter(QStringLiteral("SUSPENDED"));
    // The group just suspended and one that was suspended from the start.
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && screen.groups().size() == 2; }));
    screen.setStatusFilter(QStringLiteral("ALL"));
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && screen.groups().size() == 4; }));

    // A facility outside the caller's shows the error card with a retry.
    screen.chooseFacility(QStringLiteral("6f1c2a10-0000-4000-8000-999999999999"));
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && screen.errorText(); }));
    EXPECT_EQ(screen.body(), Body::error);
    shoot(&screen, QStringLiteral("error"), QStringLiteral("en"));
    // Moving to a facility the user may see must clear the error and load that facility's single
    // group.
    screen.chooseFacility(sandbox::demo::educationFacilityId);
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && !screen.errorText() && screen.groups().size() == 1; }));
}

// Runs the members dialog on its own, without the registry screen, and takes one new member from
// adding through leading, suspension and reactivation to the end. Each move depends on the state
// the previous one left.
TEST_F(WorkGroupsScreen, MembersDialogAddsLeadsSuspendsAndEnds) {
    useLanguage(QStringLiteral("en"));
    WorkGroupDTO team;
    // The uuid has to be that of a seeded group, because the dialog loads its members from the
    // back end.
    team.uuid = sandbox::workgroupdemo::collectionTeamId;
    team.name = QStringLiteral("Sample Collection Team");
    team.code = QStringLiteral("WG-COLLECT");
    WorkGroupMembersDialog dialog(team, sandbox::demo::organizationId);
    dialog.show();
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading(); }));
    ASSERT_EQ(dialog.members().size(), 4u);

    // The person must be chosen from the suggestions.
    dialog.setAddFormShown(true);
    // With no person chosen the call ends without adding anyone, so the count stays at four.
    runTask(dialog.addMember());
    EXPECT_EQ(dialog.members().size(), 4u);
    PersonLookupItem person;
    person.uuid = sandbox::workgroupdemo::freePersonId;
    person.displayName = QStringLiteral("Basim Lateef");
    // Hands over a selected entity, as picking a suggestion would, rather than plain typed text.
    dialog.personField()->selectValue(
        design::NuvraAutocompleteValue<PersonLookupItem>(design::NuvraSelectedEntity<PersonLookupItem>{person}));
    dialog.notesInput()->setText(QStringLiteral("  Driver  "));
    runTask(dialog.addMember());
    // Four members plus the new one; a successful add also closes the form, checked next.
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading() && dialog.members().size() == 5; }));
    EXPECT_FALSE(dialog.isAddFormShown());
    const auto added = std::find_if(dialog.members().begin(), dialog.members().end(),
                                    [&](const WorkGroupMembershipDTO& m) { return m.personId == person.uuid; });
    ASSERT_NE(added, dialog.members().end());
    EXPECT_EQ(added->notes, "Driver");
    // This person is added without a user, so the optional id stays empty.
    EXPECT_FALSE(added->userId);

    // Searches the list again on each call and returns a copy, because every successful move
    // changes the list. The member must be present, which the check above has established; an
    // ended member stays listed too.
    const auto member = [&]() {
        return *std::find_if(dialog.members().begin(), dialog.members().end(),
                             [&](const WorkGroupMembershipDTO& m) { return m.personId == person.uuid; });
    };
    // The same entry switches leadership on here and off again further down.
    runTask(dialog.runMenuEntry(member(), QStringLiteral("toggle_leader")));
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading() && member().isLeader(); }));
    runTask(dialog.runMenuEntry(member(), QStringLiteral("suspend")));
    ASSERT_TRUE(waitUntil([&] { return member().membershipStatus == WorkGroupMembershipStatus::suspended; }));
    // A refused move keeps the list and leaves the dialog open.
    runTask(dialog.runMenuEntry(member(), QStringLiteral("suspend")));
    EXPECT_EQ(member().membershipStatus, WorkGroupMembershipStatus::suspended);
    // Reactivating is accepted from the suspended state, which the refused second suspend left
    // untouched.
    runTask(dialog.runMenuEntry(member(), QStringLiteral("reactivate")));
    ASSERT_TRUE(waitUntil([&] { return member().membershipStatus == WorkGroupMembershipStatus::active; }));
    runTask(dialog.runMenuEntry(member(), QStringLiteral("toggle_leader")));
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading() && !member().isLeader(); }));
    runTask(dialog.runMenuEntry(member(), QStringLiteral("end")));
    ASSERT_TRUE(waitUntil([&] { return member().membershipStatus == WorkGroupMembershipStatus::ended; }));
    // Fetched only after the membership has ended, so the menu belongs to the final state. The
    // button's name uses the membership's uuid, not the person's.
    auto* menu = dialog.findChild<QToolButton*>(QStringLiteral("member_menu_") + member().uuid);
    ASSERT_NE(menu, nullptr);
    // An ended membership allows no further move, so its menu exists but has no entries.
    EXPECT_TRUE(menu->menu()->actions().isEmpty());
}

}  // namespace
}  // namespace nuvra
