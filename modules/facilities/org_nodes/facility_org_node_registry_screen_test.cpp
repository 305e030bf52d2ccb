// Drives the units screen against the in-process stand-in back end and
// saves its chart in Arabic and English.

#include "modules/facilities/org_nodes/facility_org_node_registry_screen.h"

#include "modules/facilities/org_chart/interactive_org_chart_view.h"
#include "sandbox/demo_seed.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/facilities/facility_node_demo_data.h"
#include "sandbox/facilities/facility_node_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;

class OrgNodeScreen : public ::testing::Test {
protected:
    OrgNodeScreen() : server(sandbox::testsupport::quickSettings()) {
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerFacilityEndpoints(server);
        sandbox::registerFacilityNodeEndpoints(server);
        session.emplace(server);
    }

    static void useLanguage(const QString& language) {
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
    }

    static bool settled(const FacilityOrgNodeRegistryScreen& screen) {
        return !screen.isLoadingFacilities() && !screen.facilities().empty() && !screen.service()->isLoading() &&
               !screen.service()->treeNodes().empty();
    }

    sandbox::SandboxServer server;
    std::optional<sandbox::testsupport::SignedInStandIn> session;
    testing::ScreenshotLook look;
};

TEST_F(OrgNodeScreen, ShowsTheLaboratoryChartPansZoomsAndSelectsByTap) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        FacilityOrgNodeRegistryScreen screen(sandbox::demo::laboratoryFacilityId, QString());
        screen.resize(1400, 760);
        screen.show();
        ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
        // The name the screen was not given comes from the facility list.
        EXPECT_EQ(screen.selection().name, "Central Laboratory");
        auto* selector = screen.findChild<QComboBox*>(QStringLiteral("orgNodeFacilitySelector"));
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->count(), int(screen.facilities().size()));
        EXPECT_EQ(selector->currentData().toString(), sandbox::demo::laboratoryFacilityId);

        InteractiveOrgChartView* chart = screen.chart();
        chart->ensureLayout();
        EXPECT_EQ(chart->graph().nodeKeys.size(), 16u);
        EXPECT_EQ(chart->graph().records.value(kFacilityRootId).name, "Central Laboratory");
        const QRectF root = chart->cardRect(kFacilityRootId);
        const QRectF quality = chart->cardRect(sandbox::unitdemo::qualityDivisionId);
        ASSERT_FALSE(root.isNull());
        ASSERT_FALSE(quality.isNull());
        EXPECT_LT(root.bottom(), quality.top());
        // The first top-level unit (by code, Administration) sits at the reading start.
        const QRectF administration = chart->cardRect(QStringLiteral("6f1c2a10-0000-4000-8000-000000007114"));
        if (language == QLatin1String("ar"))
            EXPECT_GT(administration.left(), quality.left());
        else
            EXPECT_LT(administration.left(), quality.left());

        // Zoom stays within its limits; a drag pans.
        chart->resetView();
        chart->zoomBy(1.5);
        EXPECT_DOUBLE_EQ(chart->zoom(), 1.5);
        chart->zoomBy(100);
        EXPECT_DOUBLE_EQ(chart->zoom(), InteractiveOrgChartView::kMaxZoom);
        chart->zoomBy(0.0001);
        EXPECT_DOUBLE_EQ(chart->zoom(), InteractiveOrgChartView::kMinZoom);
        chart->resetView();
        chart->zoomBy(1.6);
        const int scrolled = chart->horizontalScrollBar()->value();
        const QPoint start = chart->viewport()->rect().center() + QPoint(0, 200);
        QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(-150, 0)), chart->viewport()->mapToGlobal(QPointF(start)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart->viewport(), &move);
        QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, start + QPoint(-150, 0));
        EXPECT_NE(chart->horizontalScrollBar()->value(), scrolled);
        EXPECT_FALSE(screen.service()->selectedNode());

        // A tap on a unit selects it; the rebuilt chart keeps the same graph.
        chart->resetView();
        QCoreApplication::processEvents();
        const QPoint tap = chart->mapFromScene(chart->cardRect(sandbox::unitdemo::qualityDivisionId).center());
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, tap);
        ASSERT_TRUE(screen.service()->selectedNode());
        EXPECT_EQ(screen.service()->selectedNode()->id, sandbox::unitdemo::qualityDivisionId);
        EXPECT_EQ(chart->graph().nodeKeys.size(), 16u);
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->mapFromScene(chart->cardRect(kFacilityRootId).center()));
        EXPECT_EQ(screen.service()->selectedNode()->id, sandbox::unitdemo::qualityDivisionId);

        QCoreApplication::processEvents();
        EXPECT_FALSE(
            testing::saveScreenshot(&screen, QStringLiteral("facilities"), QStringLiteral("org_chart_") + language).isNull());
    }
}

TEST_F(OrgNodeScreen, WithoutAFacilityTheFirstOneIsChosenAndAnotherCanBePicked) {
    useLanguage(QStringLiteral("en"));
    FacilityOrgNodeRegistryScreen screen{QString(), QString()};
    ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
    // The runtime context's facility, else the first of the list.
    const QString contextFacility = PlatformIdentityRuntime::instance().currentContext()->execution.facilityId;
    const QString expected = contextFacility.isEmpty() ? sandbox::demo::educationFacilityId : contextFacility;
    EXPECT_EQ(screen.selection().id, expected);
    screen.setArguments(sandbox::demo::educationFacilityId, QString());
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && screen.service()->treeNodes().size() == 2; }));
    screen.setArguments(sandbox::demo::laboratoryFacilityId, QStringLiteral("Lab"));
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && screen.service()->treeNodes().size() == 15; }));
    EXPECT_EQ(screen.chart()->graph().records.value(kFacilityRootId).name, "Lab");
}

}  // namespace
}  // namespace nuvra
