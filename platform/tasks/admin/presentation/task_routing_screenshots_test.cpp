// The routing page's two tabs and its two creation dialogs in Arabic (right
// to left) and English (left to right), with the packaged catalogs.

#include "platform/tasks/admin/presentation/task_routing_policy_dialog.h"
#include "platform/tasks/admin/presentation/task_routing_queue_dialog.h"
#include "platform/tasks/admin/presentation/task_routing_test_support.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QTabWidget>

namespace nuvra {
namespace {

using namespace routing_test;

// Joins the routing page fixture with a language code as parameter, so the same steps run once per
// language.
class TaskRoutingScreenshots : public RoutingPageTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        // The language outlives a single test, so English is put back for whatever runs next.
        task_admin_test::useLanguage(QStringLiteral("en"));
        RoutingPageTest::TearDown();
    }
    static void shoot(QWidget* widget, const QString& name) {
        // Handles pending layout and paint events first, so the picture shows the widget's current
        // state.
        QApplication::processEvents();
        testing::saveScreenshot(widget, QStringLiteral("tasks/routing"), name);
    }
};

TEST_P(TaskRoutingScreenshots, TabsAndDialogs) {
    const QString language = QLatin1String(GetParam());
    task_admin_test::useLanguage(language);
    Json lab = queueJson("q1", "LAB-RECEPTION", "FACILITY", "fac-1");
    lab["name"] = "Sample reception";
    Json review = queueJson("q2", "LAB-REVIEW", "FACILITY", "fac-1", false);
    review["name"] = "Result review";
    Json rotation = policyJson("p1", "RESULTS-ROUND-ROBIN", "FACILITY", "fac-1");
    rotation["name"] = "Results in turn";
    rotation["strategy"] = "ROUND_ROBIN";
    rotation["auto_apply"] = true;
    Json user = policyJson("p2", "TESTS-TO-TECHNICIAN", "FACILITY", "fac-1");
    user["name"] = "Tests to the technician";
    user["target_assignee_type"] = "USER_ACCOUNT";
    user["target_assignee_uuid"] = "6f1c2a10-0000-4000-8000-000000001003";
    // An empty display text makes the policy line name an unknown person instead of the id set
    // above.
    user["target_display"] = "";
    // The answers are set before the page is shown, so they are there when it asks for its lists.
    answer(Json::array({lab, review}), Json::array({rotation, user}));
    auto routing = shownPage(platformTaskAdminText());
    EXPECT_EQ(routing->layoutDirection(), language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    for (int i = 0; i < routing->tabs()->count(); ++i) {
        routing->tabs()->setCurrentIndex(i);
        // Catalog texts, not keys.
        EXPECT_FALSE(routing->tabs()->tabText(i).startsWith(QLatin1String("task")));
        shoot(&window, QStringLiteral("routing_%1_%2").arg(i == 0 ? "queues" : "policies", language));
    }

    // The task is kept while its dialog is open; it cannot finish until the dialog closes.
    auto creatingQueue = routing->createQueue();
    auto* queueDialog = openedDialog<TaskRoutingQueueDialog>();
    ASSERT_NE(queueDialog, nullptr);
    type(queueDialog, "routing_queue_code", "LAB-NIGHT");
    // Typed key by key only in ASCII; the Arabic name is set whole.
    queueDialog->findChild<QLineEdit*>(QStringLiteral("routing_queue_name"))
        ->setText(language == QLatin1String("ar") ? QStringLiteral("مكتب الليل") : QStringLiteral("Night desk"));
    shoot(queueDialog, QStringLiteral("routing_queue_dialog_%1").arg(language));
    // Cancelling ends the dialog without creating a queue. The pending task is then run to its end
    // before the second dialog is opened.
    press(queueDialog, "routing_queue_cancel");
    testing::runTask(std::move(creatingQueue));

    auto creatingPolicy = routing->createPolicy();
    auto* policyDialog = openedDialog<TaskRoutingPolicyDialog>();
    ASSERT_NE(policyDialog, nullptr);
    type(policyDialog, "routing_policy_code", "SAMPLES-IN-TURN");
    // Index 1 is ROUND_ROBIN in taskRoutingStrategies(), so reordering that list changes this
    // picture.
    choose(policyDialog, "routing_strategy_dropdown", 1);
    // The name and the target are still missing, so the form is incomplete and the press fills the
    // banner. The dialog stays open with its input, ready for the picture.
    press(policyDialog, "routing_policy_create");
    EXPECT_FALSE(policyDialog->bannerText().isEmpty());
    EXPECT_FALSE(policyDialog->bannerText().startsWith(QLatin1String("task")));
    shoot(policyDialog, QStringLiteral("routing_policy_dialog_%1").arg(language));
    press(policyDialog, "routing_policy_cancel");
    testing::runTask(std::move(creatingPolicy));
}

// The language code also ends each picture's name, so the two runs do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Languages, TaskRoutingScreenshots, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra
