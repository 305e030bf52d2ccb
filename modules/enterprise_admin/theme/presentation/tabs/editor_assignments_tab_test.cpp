/*
 * Drives the assignments controller and its tab against a scripted HTTP back end, and checks two
 * plain functions, the policy chain and the conflict rows, without one. A fixture test scripts the
 * answers first, then opens a controller, which reads the stored policy and records its toasts,
 * and then saves, reloads or switches scope. Results are checked in three places: the controller's
 * state, the toasts and the requests the back end received. The fixture's organization and
 * facility are read through callbacks, so a test changes the context by assigning to them. The
 * last test repeats the conflict path through real widgets and the dialog.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_assignments_tab.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab_test_support.h"
#include "modules/enterprise_admin/theme/presentation/tabs/policy_conflict_dialog.h"
#include "modules/enterprise_admin/theme/services/appearance_policy_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

// The ids in both paths repeat the fixture's default organization and facility. Changing one side
// alone would send requests to a path without a scripted answer.
const QString kOrgPath = QStringLiteral("/api/v1/organizations/organizations/org-1/appearance-policy/");
const QString kFacilityPath = QStringLiteral("/api/v1/organizations/facilities/fac-1/appearance-policy/");

// Successful answers carry the policy under "data"; the tests pass just the inner policy.
Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// An empty optional leaves its key out instead of writing null, so a test can present a conflict
// that lacks the current revision.
Json conflictBody(std::optional<qint64> revision, std::optional<Json> policy) {
    Json details = Json::object();
    if (revision) details["current_revision"] = *revision;
    if (policy) details["policy"] = *policy;
    // As the stand-in answers: the conflict's fields inside "details".
    return Json{{"code", "REVISION_CONFLICT"}, {"detail", "The policy changed."}, {"details", details}};
}

// Holds the back end, the service and the context shared by the tests. The callbacks from
// sources() capture this fixture, so a controller or tab built from them must not outlive the test
// body.
class EditorAssignmentsTest : public ::testing::Test {
protected:
    // The back end starts before its base URL is handed to the client. The service gets a null
    // second argument, so these tests run without a theme provider, as the tab's own writes do.
    void SetUp() override {
        backend.start();
        service = std::make_shared<AppearancePolicyService>(
            std::make_shared<AppearancePolicyRepository>(testing::clientOn(backend.baseUrl())), nullptr);
    }

    // Both callbacks return the member's value at the time of the call, not a copy taken here.
    // Assigning to organization or facility therefore also reaches a controller that already
    // exists.
    EditorAssignmentsController::Sources sources() {
        return {service, [this] { return organization; }, [this] { return facility; }};
    }
    // A controller over the scripted back end, started on the theme "ocean-teal" 1.2.0.
    std::unique_ptr<EditorAssignmentsController> opened() {
        auto controller = std::make_unique<EditorAssignmentsController>(sources());
        // The spy is attached before open() so that a toast raised while loading is counted too.
        // Each call replaces the previous spy, so toasts always refers to the controller opened
        // last.
        toasts = std::make_unique<QSignalSpy>(controller.get(), &EditorAssignmentsController::toastRequested);
        controller->open(QStringLiteral("ocean-teal"), QStringLiteral("1.2.0"));
        // EXPECT instead of ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a timeout the test goes on with a controller that is still
        // loading.
        EXPECT_TRUE(testing::waitUntil([&] { return !controller->state().loading; }));
        return controller;
    }
    // Searches from the newest toast back, so an older one of the same type cannot hide the
    // latest. Argument 0 of the signal is the type and argument 1 the text; without a match the
    // result is an empty string. Needs a prior opened(), which creates the spy.
    QString lastToast(int type) const {
        for (qsizetype i = toasts->size() - 1; i >= 0; --i)
            if ((*toasts)[i][0].toInt() == type) return (*toasts)[i][1].toString();
        return {};
    }

    testing::TestBackend backend;
    std::shared_ptr<AppearancePolicyService> service;
    QString organization = QStringLiteral("org-1");
    QString facility = QStringLiteral("fac-1");
    std::unique_ptr<QSignalSpy> toasts;
};

// Each row is one stored policy and the state it must produce. A field the policy lacks keeps its
// starting value: active mode, pinned version 1.2.0 from open(), revision 1 and the theme override
// allowed.
TEST_F(EditorAssignmentsTest, LoadingTakesTheStoredBinding) {
    struct Row {
        const char* name;
        Json policy;
        bool active;
        QString pinned;
        qint64 revision;
        bool allowTheme;
    };
    // The two malformed rows differ in reach. A revision given as text rejects the whole policy,
    // so the valid false beside it is not taken over either and the flag stays true. A flag of the
    // wrong type is skipped alone, and revision 5 is still taken. In active mode the pinned
    // version stays 1.2.0 and is not overwritten by the word "active".
    const Row rows[] = {
        {"active",
         Json{{"revision", 4},
              {"default_theme_ref", {{"family_id", "x"}, {"version", "active"}}},
              {"allow_user_theme_override", false}},
         true, "1.2.0", 4, false},
        {"ACTIVE_PUBLISHED reads as pinned",
         Json{{"revision", 2}, {"default_theme_ref", {{"family_id", "x"}, {"version", "ACTIVE_PUBLISHED"}}}}, false,
         "ACTIVE_PUBLISHED", 2, true},
        {"no revision gives 1", Json{{"default_theme_ref", {{"family_id", "x"}, {"version", "2.0.0"}}}}, false, "2.0.0", 1, true},
        {"a reference without version follows the active pointer",
         Json{{"revision", 3}, {"default_theme_ref", {{"family_id", "x"}}}}, true, "1.2.0", 3, true},
        {"a revision as text fails: nothing changes", Json{{"revision", "4"}, {"allow_user_theme_override", false}}, true,
         "1.2.0", 1, true},
        {"a flag that is no boolean is ignored", Json{{"revision", 5}, {"allow_user_theme_override", "no"}}, true, "1.2.0", 5,
         true},
    };
    for (const Row& row : rows) {
        backend.on("GET", kOrgPath).reply(200, envelope(row.policy));
        auto controller = opened();
        const PolicyAssignmentState& state = controller->state();
        EXPECT_EQ(state.activeMode, row.active) << row.name;
        EXPECT_EQ(state.pinnedVersion, row.pinned) << row.name;
        EXPECT_EQ(state.expectedRevision, row.revision) << row.name;
        EXPECT_EQ(state.allowUserThemeOverride, row.allowTheme) << row.name;
        EXPECT_FALSE(state.loading) << row.name;
        // Holds for the row that fails to parse as well: a failed load stays silent.
        EXPECT_EQ(toasts->size(), 0) << row.name;
    }
}

// Checks the exact body of a save and the revision kept afterwards, then a failure that is not a
// conflict.
TEST_F(EditorAssignmentsTest, SavingSendsTheBindingWithTheExpectedRevision) {
    struct Row {
        const char* name;
        Json answer;
        qint64 revisionAfter;
    };
    // The stored revision is 3. An answer with a revision sets it, here to 9; an answer without
    // one counts the expected revision up by one, 3 to 4.
    const Row rows[] = {{"answer with revision", Json{{"revision", 9}}, 9}, {"answer without revision", Json::object(), 4}};
    for (const Row& row : rows) {
        backend.on("GET", kOrgPath).reply(200, envelope(Json{{"revision", 3}}));
        backend.on("PATCH", kOrgPath).reply(200, envelope(row.answer));
        auto controller = opened();
        // The scripted policy names no theme, so the controller is still in active mode here.
        // Switching it off makes the save send the pinned 1.2.0.
        controller->setActiveMode(false);
        controller->setAllowUserBrightnessOverride(false);
        runTask(controller->savePolicy());
        const Json sent = backend.requestsTo("PATCH", kOrgPath).back().json();
        // Compares the whole body, so an additional or missing field fails too. The theme override
        // was not touched and must still be sent, as true.
        EXPECT_EQ(sent, (Json{{"policy",
                               {{"default_theme_ref", {{"family_id", "ocean-teal"}, {"version", "1.2.0"}}},
                                {"allow_user_theme_override", true},
                                {"allow_user_brightness_override", false}}},
                              {"expected_revision", 3}}))
            << row.name;
        EXPECT_EQ(controller->state().expectedRevision, row.revisionAfter) << row.name;
        EXPECT_FALSE(controller->state().saving);
        EXPECT_EQ(lastToast(int(design::NuvraSnackBarType::success)),
                  QStringLiteral("Appearance Policy saved successfully for ocean-teal (Scope: organization, Rev: ") +
                      QString::number(row.revisionAfter) + QStringLiteral(")"))
            << row.name;
    }
    // Active mode writes "active"; any other failure keeps the edits with an error toast.
    backend.on("PATCH", kOrgPath).reply(500, Json{{"success", false}, {"error", {{"message", "boom"}}}});
    // The GET script of the last row still answers, so this controller starts at revision 3 again,
    // in active mode. That is why the failed save below must leave 3 in place.
    auto controller = opened();
    runTask(controller->savePolicy());
    EXPECT_EQ(backend.requestsTo("PATCH", kOrgPath).back().json()["policy"]["default_theme_ref"]["version"], "active");
    EXPECT_TRUE(lastToast(int(design::NuvraSnackBarType::error)).startsWith(QStringLiteral("Failed to save policy: ")));
    EXPECT_FALSE(controller->state().conflict);
    EXPECT_EQ(controller->state().expectedRevision, 3);
}

// Follows one edit through two conflicts and an overwrite. The edit and the old expected revision
// must survive until the overwrite succeeds.
TEST_F(EditorAssignmentsTest, AConflictKeepsTheEditsAndOverwriteExpectsTheServersRevision) {
    struct Row {
        const char* name;
        std::optional<qint64> current;
        qint64 shown;
    };
    // Without current_revision the shown revision is -1, although the policy in the same answer
    // carries revision 7: that value does not serve as a substitute.
    for (const Row& row : {Row{"with current_revision", 7, 7}, Row{"without", std::nullopt, -1}}) {
        const Json stored{{"revision", 7}, {"default_theme_ref", {{"family_id", "graphite"}, {"version", "2.0.0"}}}};
        backend.on("GET", kOrgPath).reply(200, envelope(Json{{"revision", 2}}));
        // One answer for each save below, in order: the first save, the plain retry and the
        // overwrite.
        backend.on("PATCH", kOrgPath)
            .replySequence({testing::ScriptedResponse::json(409, conflictBody(row.current, stored)),
                            testing::ScriptedResponse::json(409, conflictBody(row.current, stored)),
                            testing::ScriptedResponse::json(200, envelope(Json{{"revision", 8}}))});
        auto controller = opened();
        controller->setAllowUserThemeOverride(false);
        runTask(controller->savePolicy());
        // A reference into the controller, so the checks after the later saves see the current
        // state without fetching it again.
        const PolicyAssignmentState& state = controller->state();
        ASSERT_TRUE(state.conflict) << row.name;
        EXPECT_EQ(state.conflictRevision, row.shown) << row.name;
        ASSERT_TRUE(state.serverPolicy.has_value()) << row.name;
        EXPECT_EQ((*state.serverPolicy)["default_theme_ref"]["family_id"], "graphite");
        EXPECT_FALSE(state.allowUserThemeOverride) << row.name;
        EXPECT_EQ(state.expectedRevision, 2) << row.name;
        EXPECT_EQ(lastToast(int(design::NuvraSnackBarType::warning)),
                  QStringLiteral("Concurrency Conflict (409): Policy was modified elsewhere. Your edits have been preserved."));
        // A plain save sends the old revision again; overwrite sends the server's.
        runTask(controller->savePolicy());
        EXPECT_EQ(backend.requestsTo("PATCH", kOrgPath).back().json()["expected_revision"], 2) << row.name;
        EXPECT_TRUE(state.conflict);
        runTask(controller->overwriteServer());
        // Overwriting sends the conflict's revision as it is shown: 7 in the first row and -1 in
        // the second. The third answer then sets the expected revision to 8.
        EXPECT_EQ(backend.requestsTo("PATCH", kOrgPath).back().json()["expected_revision"], row.shown) << row.name;
        EXPECT_FALSE(state.conflict) << row.name;
        EXPECT_EQ(state.expectedRevision, 8) << row.name;
        EXPECT_EQ(backend.requestsTo("PATCH", kOrgPath).back().json()["policy"]["allow_user_theme_override"], false);
        // Drops this row's requests so that the next row looks only at its own.
        backend.clearRequests();
    }
}

// Reloading has two sources: the policy that came with the conflict, if there is one, otherwise a
// new read.
TEST_F(EditorAssignmentsTest, ReloadingFromTheConflictTakesTheServersPolicy) {
    const Json stored{{"revision", 6},
                      {"default_theme_ref", {{"family_id", "graphite"}, {"version", "2.0.0"}}},
                      {"allow_user_theme_override", false},
                      {"allow_user_brightness_override", false}};
    backend.on("GET", kOrgPath).reply(200, envelope(Json{{"revision", 2}}));
    backend.on("PATCH", kOrgPath).reply(409, conflictBody(6, stored));
    auto controller = opened();
    runTask(controller->savePolicy());
    ASSERT_TRUE(controller->state().conflict);
    // Counted before the reload. An unchanged count afterwards proves that the values came from
    // the 409 answer and not from another GET.
    const int reads = int(backend.requestsTo("GET", kOrgPath).size());
    runTask(controller->reloadServerPolicyDiscardEdits());
    const PolicyAssignmentState& state = controller->state();
    EXPECT_FALSE(state.conflict);
    EXPECT_EQ(state.expectedRevision, 6);
    // The server's version 2.0.0 is not "active", so the reload also turns the mode to pinned.
    EXPECT_FALSE(state.activeMode);
    EXPECT_EQ(state.pinnedVersion, QStringLiteral("2.0.0"));
    EXPECT_FALSE(state.allowUserThemeOverride);
    EXPECT_FALSE(state.allowUserBrightnessOverride);
    EXPECT_EQ(int(backend.requestsTo("GET", kOrgPath).size()), reads);
    EXPECT_EQ(lastToast(int(design::NuvraSnackBarType::info)), QStringLiteral("Reloaded server policy. Local edits discarded."));
    // Without a policy from a conflict the reload reads afresh.
    runTask(controller->reloadServerPolicyDiscardEdits());
    // The first reload used up the conflict's policy, so this one sends a GET. The script still
    // answers with revision 2, which takes the state from 6 back to 2.
    EXPECT_EQ(int(backend.requestsTo("GET", kOrgPath).size()), reads + 1);
    EXPECT_EQ(state.expectedRevision, 2);
}

// Guards the order of answers: the organization's read starts first but ends last, and must not
// overwrite the facility's values.
TEST_F(EditorAssignmentsTest, TwoQuickScopeChangesKeepTheLast) {
    backend.on("GET", kOrgPath).reply(200, envelope(Json{{"revision", 11}})).delay(300);
    backend.on("GET", kFacilityPath).reply(200, envelope(Json{{"revision", 22}, {"allow_user_theme_override", false}}));
    // Built directly because opened() would wait for the first load to end, and the two scope
    // changes have to overlap. No toast spy exists here, so lastToast() cannot be used.
    auto controller = std::make_unique<EditorAssignmentsController>(sources());
    controller->setScope(PolicyScope::organization);
    controller->setScope(PolicyScope::facility);
    // Makes sure the slow request really went out. Otherwise the test could pass without a late
    // answer ever arriving.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kOrgPath, 1));
    ASSERT_TRUE(testing::waitUntil([&] { return controller->state().expectedRevision == 22; }));
    // The organization's late answer lands after the facility's and is dropped.
    QTest::qWait(450);
    EXPECT_EQ(controller->state().expectedRevision, 22);
    EXPECT_FALSE(controller->state().allowUserThemeOverride);
    // The dropped answer must not leave the loading flag set.
    EXPECT_FALSE(controller->state().loading);
    // Platform reads and writes nothing.
    backend.clearRequests();
    controller->setScope(PolicyScope::platform);
    runTask(controller->savePolicy());
    // Gives a request sent by mistake time to arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(backend.requestCount(), 0);
}

// No answers are scripted, because no request may be sent at all. The count near the end covers
// the whole test, including the loop.
TEST_F(EditorAssignmentsTest, WithoutAnOrganizationNothingIsReadOrWritten) {
    // A null string, the placeholder id and plain spaces must all count as no organization. The
    // facility stays available meanwhile, since each scope is judged by its own id.
    for (const QString& missing : {QString(), QStringLiteral("org-default"), QStringLiteral("  ")}) {
        organization = missing;
        auto controller = opened();
        EXPECT_FALSE(controller->isScopeAvailable(PolicyScope::organization));
        EXPECT_TRUE(controller->isScopeAvailable(PolicyScope::facility));
        runTask(controller->savePolicy());
        EXPECT_EQ(lastToast(int(design::NuvraSnackBarType::info)), QStringLiteral("No organization in the current context."));
    }
    // The organization is still blank from the last pass of the loop, so opening here reads
    // nothing either.
    facility = QStringLiteral("facility-default");
    auto controller = opened();
    controller->setScope(PolicyScope::facility);
    runTask(controller->savePolicy());
    QTest::qWait(50);
    EXPECT_EQ(backend.requestCount(), 0);
    EXPECT_EQ(lastToast(int(design::NuvraSnackBarType::info)), QStringLiteral("No facility in the current context."));
}

// The lists run from platform through organization and facility to user. Tiers below the chosen
// scope inherit. With facility scope the organization tier shows the edited theme as well, but is
// not highlighted. The user tier is highlighted in every row, and its family text depends on
// whether users may override the theme.
TEST(PolicyChain, TiersFollowTheScopeAndTheUserSwitch) {
    struct Row {
        PolicyScope scope;
        bool allowTheme;
        QStringList families;
        QStringList versions;
        std::vector<bool> highlighted;
        std::vector<bool> inherited;
    };
    const Row rows[] = {
        {PolicyScope::platform,
         true,
         {"nuvra-official", "Inherit Platform", "Inherit Organization", "Inherit or User Preference"},
         {"1.0.0", "inherit", "inherit", "Resolved dynamically via Context API"},
         {true, false, false, true},
         {false, true, true, true}},
        {PolicyScope::organization,
         false,
         {"nuvra-official", "teal", "Inherit Organization", "Locked by Organization Policy"},
         {"1.0.0", "2.0.0", "inherit", "Resolved dynamically via Context API"},
         {false, true, false, true},
         {false, false, true, true}},
        {PolicyScope::facility,
         true,
         {"nuvra-official", "teal", "teal", "Inherit or User Preference"},
         {"1.0.0", "2.0.0", "2.0.0", "Resolved dynamically via Context API"},
         {false, false, true, true},
         {false, false, false, true}},
    };
    for (const Row& row : rows) {
        const auto tiers = policyChain(row.scope, "org-1", "fac-1", "teal", "2.0.0", row.allowTheme);
        ASSERT_EQ(tiers.size(), 4u);
        EXPECT_EQ(tiers[1].title, QStringLiteral("Organization Tier (org-1)"));
        EXPECT_EQ(tiers[2].title, QStringLiteral("Facility Tier (fac-1)"));
        for (size_t i = 0; i < 4; ++i) {
            // On failure the scope's number and the tier's index are printed side by side without
            // a separator.
            EXPECT_EQ(tiers[i].family, row.families[i]) << int(row.scope) << i;
            EXPECT_EQ(tiers[i].version, row.versions[i]) << int(row.scope) << i;
            EXPECT_EQ(tiers[i].highlighted, row.highlighted[i]) << int(row.scope) << i;
            EXPECT_EQ(tiers[i].inherited, row.inherited[i]) << int(row.scope) << i;
        }
    }
}

// The rows are, in order, revision, family, version and theme override. The brightness override is
// not part of the comparison.
TEST(PolicyConflictRows, LocalBesideServerWithNAForWhatTheServerLacks) {
    const Json server{{"default_theme_ref", {{"family_id", "graphite"}, {"version", "2.0.0"}}},
                      {"allow_user_theme_override", false}};
    // Expected revision 2 stands against the server's 7. The local side is pinned to 1.1.0 and
    // allows the theme override, so each row differs between the two sides.
    auto rows = policyConflictRows(2, 7, "teal", false, "1.1.0", true, server);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].local, QStringLiteral("2 (expected)"));
    EXPECT_EQ(rows[0].server, QStringLiteral("7 (latest)"));
    EXPECT_EQ(rows[1].server, QStringLiteral("graphite"));
    EXPECT_EQ(rows[2].local, QStringLiteral("Pinned 1.1.0"));
    EXPECT_EQ(rows[2].server, QStringLiteral("2.0.0"));
    EXPECT_EQ(rows[3].local, QStringLiteral("true"));
    EXPECT_EQ(rows[3].server, QStringLiteral("false"));
    // Covers no policy at all and a policy whose theme reference is text instead of an object.
    // Both must give N/A rather than fail, while the revision row still shows the number passed
    // in, here -1.
    for (const std::optional<Json>& none : {std::optional<Json>(), std::optional<Json>(Json{{"default_theme_ref", "x"}})}) {
        rows = policyConflictRows(2, -1, "teal", true, "1.1.0", false, none);
        EXPECT_EQ(rows[0].server, QStringLiteral("-1 (latest)"));
        EXPECT_EQ(rows[1].server, QStringLiteral("N/A"));
        EXPECT_EQ(rows[2].local, QStringLiteral("Active Pointer"));
        EXPECT_EQ(rows[2].server, QStringLiteral("N/A"));
        EXPECT_EQ(rows[3].server, none ? QStringLiteral("N/A") : QStringLiteral("N/A"));
    }
}

// Runs a conflict through the widgets: load, edit, save, compare, overwrite, and finally a context
// without a facility.
TEST_F(EditorAssignmentsTest, TheTabShowsTheConflictAndOverwritesFromTheDialog) {
    const Json stored{{"revision", 5}, {"default_theme_ref", {{"family_id", "graphite"}, {"version", "2.0.0"}}}};
    backend.on("GET", kOrgPath).reply(200, envelope(Json{{"revision", 4}}));
    // The first answer belongs to the save button, the second to the overwrite from the dialog.
    backend.on("PATCH", kOrgPath)
        .replySequence({testing::ScriptedResponse::json(409, conflictBody(5, stored)),
                        testing::ScriptedResponse::json(200, envelope(Json{{"revision", 6}}))});
    QWidget window;
    window.resize(1000, 1200);
    // Declared after the window on purpose: locals are destroyed in reverse order, so the host
    // leaves its parent before the window deletes its remaining children. The tab below is
    // allocated with new and left to the window to delete.
    design::NuvraToastHost host(&window);
    auto draft = std::make_shared<ThemeDraftEditingState>(testing::builtInThemePackage());
    auto* tab = new EditorAssignmentsTab(draft, {}, sources(), &window);
    // The window has no layout, so the tab needs its size set by hand.
    tab->resize(1000, 1200);
    // A widget counts as visible only when its window is shown; without this the checks that the
    // banner and the pinned field are hidden would prove nothing.
    window.show();
    ASSERT_TRUE(testing::waitUntil([&] { return tab->revisionChip()->text() == QStringLiteral("Rev: 4"); }));
    const QString code = draft->header().code;
    EXPECT_EQ(tab->title()->text(), QStringLiteral("Appearance Policy & Assignment (") + code + QStringLiteral(")"));
    EXPECT_FALSE(tab->conflictBanner()->isVisible());
    EXPECT_FALSE(tab->pinnedField()->isVisible());
    EXPECT_TRUE(tab->chainTexts()[1].contains(QStringLiteral("Family: ") + code + QStringLiteral("  \u2022  Version: active")));
    testing::saveScreenshot(&window, QStringLiteral("theme_studio"), QStringLiteral("en_editor_assignments_light"));

    // The switch changes the user tier at once, before any save.
    QTest::mouseClick(tab->themeOverrideSwitch(), Qt::LeftButton);
    EXPECT_TRUE(tab->chainTexts()[3].contains(QStringLiteral("Locked by Organization Policy")));

    tab->saveButton()->click();
    // The save runs asynchronously, so the banner appears some time after the click.
    ASSERT_TRUE(testing::waitUntil([&] { return tab->conflictBanner()->isVisible(); }));
    EXPECT_TRUE(tab->conflictText()->text().startsWith(QStringLiteral("The server policy was updated to revision 5 by another")));
    // Lets pending layout and paint events run, so that the picture includes the banner that has
    // just appeared.
    QApplication::processEvents();
    testing::saveScreenshot(&window, QStringLiteral("theme_studio"), QStringLiteral("en_editor_assignments_conflict"));

    tab->compareButton()->click();
    PolicyConflictDialog* dialog = nullptr;
    // The dialog opens asynchronously as a descendant of the window. The condition stores the
    // pointer as it searches, so dialog is set once the wait succeeds.
    ASSERT_TRUE(testing::waitUntil([&] { return (dialog = window.findChild<PolicyConflictDialog*>()) && dialog->isVisible(); }));
    // The labels are named after their side and row: server.0 is the revision and server.1 the
    // family.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("server.0"))->text(), QStringLiteral("5 (latest)"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("server.1"))->text(), QStringLiteral("graphite"));
    testing::saveScreenshot(dialog, QStringLiteral("theme_studio"), QStringLiteral("en_editor_assignments_conflict_dialog"));
    dialog->overwriteButton()->click();
    ASSERT_TRUE(testing::waitUntil([&] { return tab->revisionChip()->text() == QStringLiteral("Rev: 6"); }));
    EXPECT_FALSE(tab->conflictBanner()->isVisible());
    // The overwrite expects 5, the revision from the conflict, and not the 4 loaded at the start.
    // The next check shows that the switch flipped before the first save survived both the
    // conflict and the dialog.
    EXPECT_EQ(backend.requestsTo("PATCH", kOrgPath).back().json()["expected_revision"], 5);
    EXPECT_EQ(backend.requestsTo("PATCH", kOrgPath).back().json()["policy"]["allow_user_theme_override"], false);

    // Without a facility in the context its item cannot be chosen and a note says why.
    facility.clear();
    // Clearing the string notifies nobody. Changing the theme code makes the tab draw again and
    // read the context anew.
    tab->controller()->setThemeCode(QStringLiteral("other"));
    // Single entries can be disabled only through the item model, so the test reaches for it and
    // stops if the combo box uses another kind. Index 1 is the organization and index 2 the
    // facility.
    auto* items = qobject_cast<QStandardItemModel*>(tab->scopeChoice()->comboBox()->model());
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(items->item(2)->isEnabled());
    EXPECT_TRUE(items->item(1)->isEnabled());
    EXPECT_EQ(items->item(2)->text(), QStringLiteral("Facility (none)"));
}

}  // namespace
}  // namespace nuvra
