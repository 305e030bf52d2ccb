// The units chart of a facility without units, over the scripted test back
// end: progress while the tree loads, then the panel that offers the first
// unit, and the cards once there are units.

#include "modules/facilities/org_chart/org_chart_empty_panel.h"
#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "modules/facilities/org_chart/interactive_org_chart_view.h"
#include "modules/facilities/org_chart/org_chart_overlays.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using facility_test::envelope;
using facility_test::kNodeRegistry;
using testing::waitUntil;

const QString kChartTreeRoute = kNodeRegistry + QStringLiteral("tree/");

Json chartTreeAnswer(Json nodes) { return envelope({{"facility_id", "f1"}, {"nodes", std::move(nodes)}}); }

// Each language runs the whole sequence on a fresh back end, service and chart, so no state
// carries over except the language itself.
TEST(OrgChartEmptyPanel, ShowsProgressThenOffersTheFirstUnitThenGivesWayToTheCards) {
    struct Row {
        Qt::LayoutDirection direction;
        const char* language;
        QString buttonText;
    };
    for (const Row& row : std::vector<Row>{{Qt::LeftToRight, "en", QStringLiteral("Add Root Unit")},
                                           {Qt::RightToLeft, "ar", QStringLiteral("إضافة الوحدة الأولى")}}) {
        SCOPED_TRACE(row.language);
        testing::ScreenshotLook look;
        testing::ScreenshotLook::useFontFor(QString::fromLatin1(row.language));
        // Set before the chart is built, so that the texts it creates are already in this
        // language.
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(row.language)));
        testing::TestBackend backend;
        backend.start();
        backend.on("GET", kNodeRegistry)
            .reply(200, envelope({{"results", Json::array()}, {"count", 0}, {"page", 1}, {"page_size", 20}, {"total_pages", 1}}));
        // Kept as a reference because the same route is released and given another answer further
        // down.
        auto& tree = backend.on("GET", kChartTreeRoute);
        // Holding the answer freezes the load midway, which gives the checks on the spinner a
        // steady state to look at.
        tree.reply(200, chartTreeAnswer(Json::array())).hold();
        FacilityOrgNodeRegistryUiService service(FacilityOrgNodeApiClient(testing::clientOn(backend.baseUrl())),
                                                 QStringLiteral("f1"));
        InteractiveOrgChartView chart(&service, QStringLiteral("Clinic"));
        chart.setLayoutDirection(row.direction);
        QStringList added;
        // Records the parent id of each request to add, so both the number of calls and their
        // argument can be checked.
        chart.setActions({.add = [&](const QString& parentId) { added << parentId; }});
        chart.resize(900, 520);
        chart.show();
        OrgChartEmptyPanel* panel = chart.emptyPanel();

        // The test has not called loadTree() yet, so a held request shows that the tree is loaded
        // without being asked for. Waiting for it also ensures that the load is under way before
        // the loading state is checked.
        ASSERT_TRUE(waitUntil([&] { return tree.heldCount() == 1; }));
        EXPECT_TRUE(service.isLoading());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(panel->isLoading());
        EXPECT_TRUE(panel->spinner()->isVisible());
        EXPECT_FALSE(panel->addRootButton()->isVisible());

        tree.release();
        // Releasing the answer does not finish the load by itself; the client still has to receive
        // it through the event loop.
        ASSERT_TRUE(waitUntil([&] { return !service.isLoading(); }));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(panel->isLoading());
        EXPECT_FALSE(chart.overlays()->toolbar()->isVisible());
        // The panel covers the whole chart, not just the middle of it.
        EXPECT_EQ(panel->geometry(), chart.rect());
        const QString message = panel->message()->text();
        EXPECT_FALSE(message.isEmpty());
        // Guards the next comparison: if translate() merely handed back the key, both sides could
        // be equal with no translation present.
        EXPECT_NE(message, QStringLiteral("facility_node_no_tree"));
        EXPECT_EQ(message, PlatformLocalizationEngine::translate(u"facility_node_no_tree", u"facilities"));
        EXPECT_TRUE(panel->message()->isVisible());
        EXPECT_EQ(panel->addRootButton()->params().label, row.buttonText);
        ASSERT_TRUE(panel->addRootButton()->isVisible());
        EXPECT_FALSE(testing::saveScreenshot(&chart, QStringLiteral("facilities"),
                                             QStringLiteral("org_chart_empty_") + QString::fromLatin1(row.language))
                         .isNull());
        QTest::mouseClick(panel->addRootButton(), Qt::LeftButton);
        // One press gives exactly one call, and its empty parent id stands for the top level.
        EXPECT_EQ(added, (QStringList{QString()}));

        // Without the add action the button cannot be pressed.
        chart.setActions({});
        EXPECT_FALSE(panel->addRootButton()->isEnabled());

        // From here the route answers with one department, and without hold(), so the reload can
        // run to its end.
        tree.reply(200, chartTreeAnswer(
                            Json::array({Json{{"id", "d1"}, {"node_type", "DEPARTMENT"}, {"code", "D1"}, {"name", "Front"}}})));
        // Runs the reload to completion, so the checks below need no waiting.
        testing::runTask(service.loadTree());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(chart.overlays()->toolbar()->isVisible());
        // One unit was sent but the graph has two keys, so the chart adds one of its own beside
        // the units.
        EXPECT_EQ(chart.graph().nodeKeys.size(), 2u);
    }
    // The language is shared by the whole process and the last row left it at Arabic, so it is put
    // back for the tests that follow.
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
}

}  // namespace
}  // namespace nuvra
