// The advanced assignment panel against a loopback back end.

#include "platform/tasks/widgets/task_advanced_assignment_panel.h"

#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using tasks_test::envelope;
using tasks_test::settle;

using testing::runTask;
using testing::waitUntil;

// The tests register replies on this path for task t1, then read or count the requests that
// reached it.
const QString kPolicy = QStringLiteral("/api/v1/assignments/tasks/t1/assignment-policy/");

// Two users at stages 1 and 2, then an optional queue at stage 3. The user rows give neither a
// type nor a required flag; the save test expects u2 to go out as USER_ACCOUNT and required, so it
// covers those defaults too.
PlatformTaskModel sequentialTask() {
    return PlatformTaskModel::fromJson(Json{
        {"uuid", "t1"},
        {"title", "Review then sign the report"},
        {"advanced_assignment_enabled", true},
        {"assignment_mode", "SEQUENTIAL"},
        {"participants",
         Json::array({Json{{"assignee_uuid", "u1"}, {"assignee_display_name", "Laboratory Technician"}, {"sequence_order", 1}},
                      Json{{"assignee_uuid", "u2"}, {"assignee_display_name", "Laboratory Administrator"}, {"sequence_order", 2}},
                      Json{{"assignee_type", "QUEUE"},
                           {"assignee_uuid", "q1"},
                           {"assignee_display_name", "Result review"},
                           {"sequence_order", 3},
                           {"is_required", false}}})}});
}

// Drives a panel through its public methods against a loopback server, with a real task service in
// between. What the panel reports back is collected in saved and closed.
class TaskAdvancedPanel : public ::testing::Test {
protected:
    // The back end starts before the service is made, because its base URL goes into the client.
    // The queue list is registered before a panel can open and ask for it.
    void SetUp() override {
        tasks_test::startLocalization(QStringLiteral("en"));
        backend.start();
        tasks_test::resetTaskWorld("ten-1", "fac-1");
        backend.on("GET", "/api/v1/assignments/queues/")
            .reply(200, envelope(Json::array({Json{{"uuid", "q7"}, {"name", "Sample reception"}}})));
        service = std::make_shared<PlatformTaskService>(
            PlatformTaskService::Options{tasks_test::clientOn(backend.baseUrl()), [] { return false; }});
    }
    // The panel goes first: its callbacks write to saved, which is declared after it and would
    // otherwise be destroyed before it. The layout direction belongs to the whole application, so
    // it is put back for later tests.
    void TearDown() override {
        panel.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        tasks_test::resetTaskWorld(nullptr);
    }
    // Shows a new panel at 900 by 720. The old panel is destroyed once the new one exists, so a
    // reference from an earlier call dangles. In the save callback the parameter hides the member,
    // hence this->saved.
    TaskAdvancedAssignmentPanel& open(PlatformTaskModel task) {
        panel = std::make_unique<TaskAdvancedAssignmentPanel>(TaskAdvancedAssignmentPanelParams{
            std::move(task), service, [this](PlatformTaskModel saved) { this->saved.push_back(saved); }, [this] { ++closed; }});
        panel->resize(900, 720);
        panel->show();
        return *panel;
    }

    testing::TestBackend backend;
    std::shared_ptr<PlatformTaskService> service;
    std::unique_ptr<TaskAdvancedAssignmentPanel> panel;
    // Grows by one for each call of the save callback, so its size tells a test when a save has
    // come back.
    std::vector<PlatformTaskModel> saved;
    int closed = 0;
};

TEST_F(TaskAdvancedPanel, SavesTheWholeConfigurationInListOrder) {
    backend.on("POST", kPolicy).reply(200, envelope(Json{{"uuid", "t1"}, {"revision", 3}}));
    TaskAdvancedAssignmentPanel& p = open(sequentialTask());
    // Queues arrive asynchronously, and the name expected for q7 below comes from that list.
    ASSERT_TRUE(waitUntil([&] { return !p.draft().queues.empty(); }));
    p.setAddType(QStringLiteral("QUEUE"));
    p.selectAssignee(QStringLiteral("q7"));
    p.setSequenceText(QStringLiteral("4"));
    p.addParticipant();
    ASSERT_EQ(p.draft().entries.size(), 4u);
    EXPECT_EQ(p.draft().entries.back().displayName, QStringLiteral("Sample reception"));
    // Stage 4 was just used, so the field moves on to 4 + 1 = 5.
    EXPECT_EQ(p.sequenceField()->text(), QStringLiteral("5"));
    // Drops u1. The others keep stages 2, 3 and 4 and are not renumbered, as the request body
    // shows.
    p.removeParticipant(0);
    fireAndForget(p.save());
    ASSERT_TRUE(waitUntil([&] { return saved.size() == 1u; }));
    // A successful save leaves the panel marked as saving, and the close callback has not run
    // either.
    EXPECT_TRUE(p.isSaving());
    const Json body = backend.requestsTo("POST", kPolicy).front().json();
    EXPECT_EQ(body["mode"], "SEQUENTIAL");
    ASSERT_EQ(body["participants"].size(), 3u);
    EXPECT_EQ(body["participants"][0],
              (Json{{"assignee_type", "USER_ACCOUNT"}, {"assignee_uuid", "u2"}, {"sequence_order", 2}, {"is_required", true}}));
    EXPECT_EQ(body["participants"][2]["assignee_uuid"], "q7");
    EXPECT_EQ(body["participants"][2]["sequence_order"], 4);
    EXPECT_EQ(closed, 0);
}

TEST_F(TaskAdvancedPanel, AFailedSaveKeepsTheEntriesAndAnEmptyListIsNeverSent) {
    backend.on("POST", kPolicy).reply(400, Json{{"code", "INVALID"}, {"detail", "Unknown mode."}});
    TaskAdvancedAssignmentPanel& p = open(sequentialTask());
    fireAndForget(p.save());
    // After a failure the panel leaves its saving state again, so the user can retry with the same
    // entries.
    ASSERT_TRUE(waitUntil([&] { return !p.isSaving() && !p.errorText().isEmpty(); }));
    EXPECT_TRUE(p.errorText().contains(QStringLiteral("Unknown mode."))) << p.errorText().toStdString();
    EXPECT_EQ(p.draft().entries.size(), 3u);

    // Index 0 each time, because the list moves up after a removal.
    for (int i = 0; i < 3; ++i) p.removeParticipant(0);
    // The failed save above already sent a request, so the count is compared with this value and
    // not with zero.
    const std::size_t sent = backend.requestsTo("POST", kPolicy).size();
    fireAndForget(p.save());
    // No wait is needed: the empty list is refused before the save first suspends, so the error is
    // set when fireAndForget returns.
    EXPECT_EQ(p.errorText(), PlatformLocalizationEngine::translate(u"taskAdvancedNoParticipants"));
    EXPECT_EQ(backend.requestsTo("POST", kPolicy).size(), sent);
}

TEST_F(TaskAdvancedPanel, AllFixesTheRequiredSwitchAndAStageBelowOneIsRefused) {
    TaskAdvancedAssignmentPanel& p = open(sequentialTask());
    // 0 is a whole number, so it is not replaced by 1 and reaches the stage check. An assignee is
    // chosen as well, since a missing one would be refused first.
    p.setSequenceText(QStringLiteral("0"));
    p.selectAssignee(QStringLiteral("u9"));
    p.addParticipant();
    EXPECT_EQ(p.sequenceError(), PlatformLocalizationEngine::translate(u"taskAdvancedSequenceInvalid"));
    EXPECT_EQ(p.draft().entries.size(), 3u);
    // A mode change clears the stage error together with the field it belongs to.
    p.changeMode(QStringLiteral("ALL"));
    EXPECT_TRUE(p.requiredSwitch()->isChecked());
    EXPECT_FALSE(p.requiredSwitch()->isEnabled());
    // Asks whether the field would show if the panel did, so the answer does not depend on the
    // panel's own window.
    EXPECT_FALSE(p.sequenceField()->isVisibleTo(&p));
    EXPECT_EQ(p.sequenceError(), QString());
}

TEST_F(TaskAdvancedPanel, NarrowAndWideScreenshots) {
    testing::ScreenshotLook look;
    for (const char* language : {"en", "ar"}) {
        const QString lang = QString::fromLatin1(language);
        // The language is switched before the panel is built, so its texts are created in that
        // language.
        tasks_test::speakForScreenshots(lang);
        TaskAdvancedAssignmentPanel& p = open(sequentialTask());
        settle();
        EXPECT_FALSE(p.isNarrow());
        testing::saveScreenshot(&p, QStringLiteral("tasks"), QStringLiteral("advanced_panel_wide_") + lang);
        // The same panel is resized, so the pass also covers the change from wide to narrow;
        // settle runs before isNarrow is read.
        p.resize(480, 820);
        settle();
        EXPECT_TRUE(p.isNarrow());
        testing::saveScreenshot(&p, QStringLiteral("tasks"), QStringLiteral("advanced_panel_narrow_") + lang);
    }
}

}  // namespace
}  // namespace nuvra
