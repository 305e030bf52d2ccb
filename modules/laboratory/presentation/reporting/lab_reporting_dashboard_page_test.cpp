/*
 * Drives the dashboard page against a scripted backend and checks both the requests it sends and
 * the widgets it draws. The fixture fixes the time zone, the clock, the window size and the range
 * picker, so that dates and layout come out the same on each run. A test scripts the backend
 * first, opens the page, which queries without being told to, and then waits on the page's state
 * before it looks at any widget. The request count put into an answer serves as its mark where a
 * test has to know which answer is on screen.
 */
#include "modules/laboratory/presentation/reporting/lab_reporting_dashboard_page.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_reporting_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/reporting/lab_analytics_cards.h"
#include "modules/laboratory/presentation/reporting/lab_dashboard_config_dialog.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/charts/nuvra_analytics_charts.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/localization_extension.h"
#include "platform/network/client_test_support.h"
#include "platform/routing/service/platform_routing_service.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/time_zone_guard.h"

#include <QCoro/QCoroTimer>

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using design::NuvraKpiCard;

const QString kAnalyticsPath = QStringLiteral("/api/v1/laboratory/reports/analytics-query/");
const QString kOrganizationPath = QStringLiteral("/api/v1/organizations/organizations/org-1/");

// Builds a full analytics answer in the backend's envelope. The number in requests appears both in
// the summary and in the first point of the series. The summary has no p90_tat_hours on purpose,
// so one tile has no figure, and the twelve tests exceed the eight that the cards draw.
Json answer(int requests, Json comparison = Json::object()) {
    Json tests = Json::array();
    for (int i = 0; i < 12; ++i) {
        tests.push_back({{"code", "T" + std::to_string(i)},
                         {"name_en", i == 0 ? "" : "Test " + std::to_string(i)},
                         {"completed_count", 20 - i},
                         {"median_tat_hours", 1.5}});
    }
    return Json{{"success", true},
                {"data",
                 {{"as_of", "2025-03-31T10:05:00Z"},
                  {"summary",
                   {{"request_count", requests},
                    {"completed_test_count", 9},
                    {"median_tat_hours", 12.5},
                    {"sla_compliance_rate", 96.5},
                    {"sample_rejection_rate", 0}}},
                  {"comparison_percent", comparison},
                  {"series", Json::array({{{"period", "2025-03-03T00:00:00"}, {"requests", requests}},
                                          {{"period", "2025-03-10T00:00:00"}, {"requests", 1}}})},
                  {"status_distribution", Json::array({{{"status", "in_progress"}, {"count", 3}}})},
                  {"test_performance", tests}}}};
}

// Answers with what the test tells it, never showing a dialog.
class ScriptedRangePicker final : public LabDateRangePicker {
public:
    // An empty value stands for a pick the user cancelled.
    std::optional<std::pair<QDate, QDate>> next;
    // Keeps the request the page made, so a test can check the limits it offered; empty as long as
    // no pick was asked for.
    std::optional<LabDateRangeRequest> asked;
    QCoro::Task<std::optional<std::pair<QDate, QDate>>> pick(QWidget*, LabDateRangeRequest request) override {
        asked = request;
        co_return next;
    }
};

class LabReportingDashboardTest : public test::LabBackendTest {
protected:
    // The pusher is static and outlives a test. The full screen test installs a lambda that holds
    // a reference to one of its local variables, so it must be gone before another test runs.
    void TearDown() override { PlatformRoutingService::setFullPagePusher({}); }

    // Opens the page as a child of the fixture's window. The caller's pointer goes out of scope
    // before the window does, so the page is deleted once and has left its parent by then. The
    // width of 1200 matters to the layout checks, because cards share rows at that size and stop
    // doing so at 900.
    std::unique_ptr<LabReportingDashboardPage> open(std::optional<QString> organization = std::nullopt,
                                                    std::optional<LabDashboardConfig> config = std::nullopt) {
        LabReportingDashboardInputs inputs;
        inputs.repository = std::make_shared<ApiLabReportingRepository>(testing::clientOn(backend.baseUrl()));
        inputs.tenantId = "ten-1";
        inputs.facilityId = "fac-1";
        inputs.organizationId = std::move(organization);
        inputs.initialConfig = std::move(config);
        inputs.services.configService =
            std::make_shared<LabOrganizationDashboardConfigService>(testing::clientOn(backend.baseUrl()));
        inputs.services.rangePicker = picker;
        inputs.services.clock = &clock;
        auto page = std::make_unique<LabReportingDashboardPage>(std::move(inputs), &window);
        page->resize(1200, 900);
        window.resize(1200, 900);
        window.show();
        page->show();
        return page;
    }

    // Needs at least one analytics request to have arrived, since back() on an empty list is
    // undefined.
    Json lastBody() { return backend.requestsTo("POST", kAnalyticsPath).back().json(); }

    // Day boundaries are local midnights sent as UTC, so the expected strings hold only in this
    // zone. Berlin moves from UTC+1 to UTC+2 on 30 March 2025, one day before the clock's date,
    // which lets the tests cover both offsets.
    testing::TimeZoneGuard zone{"Europe/Berlin"};
    ManualClock clock{QDateTime(QDate(2025, 3, 31), QTime(10, 0), Qt::UTC)};
    // Shared with the page, so a test can set the next answer after the page has been opened.
    std::shared_ptr<ScriptedRangePicker> picker = std::make_shared<ScriptedRangePicker>();
    QWidget window;
    // Has to follow window: it is built on it and must be destroyed before it.
    design::NuvraToastHost toasts{&window};
};

TEST_F(LabReportingDashboardTest, PeriodsPresetsAndTheCustomRange) {
    backend.on("POST", kAnalyticsPath).reply(200, answer(5));
    auto page = open();
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    // The default period is 30 days counting both ends: 2 March to 31 March, the day the clock
    // gives.
    EXPECT_EQ(page->findChild<design::NuvraButton*>("analytics_period_button")->params().label, "2025-03-02 — 2025-03-31");
    Json body = lastBody();
    // Local midnight of 2 March at UTC+1 is 23:00 UTC on 1 March.
    EXPECT_EQ(body.at("date_from"), "2025-03-01T23:00:00.000Z");
    // The end is exclusive, the midnight after the last day. 1 April 00:00 at UTC+2 is 22:00 UTC
    // on 31 March, an hour off from what the start's offset would give.
    EXPECT_EQ(body.at("date_to"), "2025-03-31T22:00:00.000Z");
    EXPECT_EQ(body.at("granularity"), "DAY");
    EXPECT_EQ(body.at("dataset"), "laboratory.overview");
    EXPECT_EQ(backend.requestsTo("POST", kAnalyticsPath).back().header("x-tenant-id"), "ten-1");
    const auto* line = dynamic_cast<design::NuvraLineChart*>(page->cards().volumeChart());
    ASSERT_NE(line, nullptr);
    // The axis title carries the number of days in the period, here 30.
    EXPECT_TRUE(line->params().xAxisTitle.contains(" (30 ")) << line->params().xAxisTitle.toStdString();
    // At DAY granularity the label is month and day, taken from the first series point,
    // 2025-03-03.
    EXPECT_EQ(line->params().xLabels->front(), "03-03");

    page->preset(90);
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    EXPECT_EQ(lastBody().at("granularity"), "WEEK");
    EXPECT_EQ(page->period().dayCount(), 90);

    // Two days around the clock change. They start at 23:00 UTC on 28 March and end at 22:00 UTC
    // on 30 March, which is 47 hours, so adding 48 hours to the start would miss the expected end.
    picker->next = std::make_pair(QDate(2025, 3, 29), QDate(2025, 3, 30));
    testing::runTask(page->pickRange());
    ASSERT_TRUE(picker->asked.has_value());
    EXPECT_EQ(picker->asked->first, QDate(2020, 1, 1));
    // The picker may go one day past the clock's today, 31 March.
    EXPECT_EQ(picker->asked->last, QDate(2025, 4, 1));
    // The range on offer ends on the last day included, not on the exclusive bound that is sent to
    // the backend.
    EXPECT_EQ(picker->asked->initialEnd, QDate(2025, 3, 31));
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    body = lastBody();
    EXPECT_EQ(body.at("granularity"), "WEEK") << "a custom period keeps the granularity";
    EXPECT_EQ(body.at("date_from"), "2025-03-28T23:00:00.000Z");
    EXPECT_EQ(body.at("date_to"), "2025-03-30T22:00:00.000Z");

    // The count is taken before the cancelled pick, because the two loads and the custom range
    // have already sent requests.
    const qsizetype sent = backend.requestsTo("POST", kAnalyticsPath).size();
    picker->next.reset();
    testing::runTask(page->pickRange());
    EXPECT_EQ(backend.requestsTo("POST", kAnalyticsPath).size(), sent) << "a cancelled pick changes nothing";
}

TEST_F(LabReportingDashboardTest, TilesCardsAndTheirFigures) {
    // One change of exactly zero, one negative, and none for the other metrics, to tell "no
    // change" from "not known".
    backend.on("POST", kAnalyticsPath).reply(200, answer(5, Json{{"request_count", 0.0}, {"sample_rejection_rate", -2.5}}));
    auto page = open();
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    const auto tile = [&](const char* metric) {
        return page->findChild<NuvraKpiCard*>(QStringLiteral("analytics_tile_") + metric);
    };
    EXPECT_EQ(tile("request_count")->params().value, "5");
    EXPECT_EQ(tile("median_tat_hours")->params().value, "12.5h");
    // The answer has no such figure, so the tile shows a dash and not a zero.
    EXPECT_EQ(tile("p90_tat_hours")->params().value, "—");
    EXPECT_EQ(tile("sla_compliance_rate")->params().value, "96.5%");
    const auto badge = [&](const char* metric) {
        // A null label means the tile has no badge at all; the empty string returned then stands
        // for that in the checks below.
        auto* label = tile(metric)->findChild<QLabel*>("analytics_change_badge");
        return label ? label->text() : QString();
    };
    // A zero change is a known result and still gets a badge, with a plus sign.
    EXPECT_EQ(badge("request_count"), "+0.0%");
    EXPECT_EQ(badge("sample_rejection_rate"), "-2.5%");
    EXPECT_EQ(badge("p90_tat_hours"), "");
    EXPECT_EQ(tile("sample_rejection_rate")->params().accent, design::NuvraKpiAccent::warning);
    // Compares only the last 16 characters, which leaves any wording in front of the time out of
    // the check.
    EXPECT_EQ(page->findChild<QLabel*>("analytics_as_of")->text().right(16), labAsOfText("2025-03-31T10:05:00Z"));
    // Twelve tests came in; this chart and the list of top tests both stop at eight.
    EXPECT_EQ(page->cards().throughputChart()->params().data->size(), 8);
    EXPECT_EQ(page->cards().statusChart()->params().data->front().color.name(), "#1d4ed8");
    EXPECT_EQ(page->cards().topTestsBody()->findChildren<QWidget*>(QRegularExpression("^analytics_top_test_")).size(), 8);
    // The row of T0 is labelled with its code, while the other tests carry names of the form "Test
    // 1".
    EXPECT_EQ(page->findChild<QWidget*>("analytics_top_test_T0")->findChild<QLabel*>("name")->text(), "T0");
    // At a width of 1200 the five cards fill three slots: the tiles alone, then two pairs.
    EXPECT_EQ(
        page->rowSlots(),
        (std::vector<QStringList>{{"kpis_summary"}, {"volume_trend", "status_distribution"}, {"test_throughput", "top_tests"}}));

    // Calls the button's stored callback directly, so no mouse event or focus is needed.
    page->findChild<design::NuvraIconButton*>("btn_chart_mode_grouped_bar")->iconParams().onPressed();
    EXPECT_NE(dynamic_cast<design::NuvraGroupedBarChart*>(page->cards().volumeChart()), nullptr);
    EXPECT_EQ(page->cards().volumeChart()->objectName(), "analytics_volume_bar_chart");
    // The button of the current mode has no callback, so pressing it again cannot do anything. It
    // is looked up again by name, so the check does not depend on the earlier widget still being
    // there.
    EXPECT_FALSE(page->findChild<design::NuvraIconButton*>("btn_chart_mode_grouped_bar")->iconParams().onPressed);
    EXPECT_EQ(backend.requestsTo("POST", kAnalyticsPath).size(), 1u) << "a mode change asks nothing";

    // At 900 the pairs split and each of the five cards gets a slot of its own. The new layout is
    // waited for, not expected at once.
    page->resize(900, 900);
    ASSERT_TRUE(testing::waitUntil([&] { return page->rowSlots().size() == 5; }));
}

// The texts drawn and shown inside a card's body.
QStringList shownTexts(QWidget* body) {
    // isVisibleTo asks whether a label would show if the body did, so the result does not depend
    // on whether the body's own parents are visible.
    QStringList texts;
    for (QLabel* label : body->findChildren<QLabel*>())
        if (label->isVisibleTo(body) && !label->text().isEmpty()) texts << label->text();
    return texts;
}

TEST_F(LabReportingDashboardTest, CardsWithNothingToDrawSayWhy) {
    // Looks the texts up by key, so the checks hold whatever the wording or language is.
    const auto laboratoryText = [](const char* key) { return nuvra::tr(QString::fromLatin1(key), {}, u"laboratory"); };
    // No statuses at all, and statuses that count nothing.
    for (const Json& statuses : {Json::array(), Json::array({{{"status", "in_progress"}, {"count", 0}}})}) {
        SCOPED_TRACE(statuses.dump());
        Json empty = answer(0);
        empty["data"]["status_distribution"] = statuses;
        // The throughput chart and the top tests are both fed from this list, which is why one
        // empty array leaves both cards with the same text below.
        empty["data"]["test_performance"] = Json::array();
        backend.on("POST", kAnalyticsPath).reply(200, empty);
        // A new page for each pass, so nothing drawn for the first case can satisfy the checks of
        // the second.
        auto page = open();
        ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
        EXPECT_FALSE(page->cards().statusChart()->isVisibleTo(page->cards().statusBody()));
        const QStringList status = shownTexts(page->cards().statusBody());
        EXPECT_TRUE(status.contains(laboratoryText("analytics_no_data"))) << status.join(u'|').toStdString();
        EXPECT_TRUE(status.contains(laboratoryText("analytics_no_status_data"))) << status.join(u'|').toStdString();
        for (QWidget* body : {page->cards().topTestsBody(), page->cards().throughputBody()}) {
            const QStringList tests = shownTexts(body);
            EXPECT_TRUE(tests.contains(laboratoryText("analytics_no_top_tests"))) << tests.join(u'|').toStdString();
        }
        EXPECT_FALSE(page->cards().throughputChart()->isVisibleTo(page->cards().throughputBody()));
        // The number of statuses, 0 or 1, goes into the name so that the second picture does not
        // overwrite the first.
        testing::saveScreenshot(page.get(), QStringLiteral("laboratory/reporting"),
                                QStringLiteral("analytics_nothing_to_draw_%1").arg(statuses.size()));

        // An answer with statuses draws the donut again, without the empty text.
        backend.on("POST", kAnalyticsPath).reply(200, answer(5));
        // Changing the preset is what makes the same page query again, now against the reply just
        // scripted.
        page->preset(90);
        ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
        EXPECT_TRUE(page->cards().statusChart()->isVisibleTo(page->cards().statusBody()));
        EXPECT_FALSE(shownTexts(page->cards().statusBody()).contains(laboratoryText("analytics_no_status_data")));
    }
}

TEST_F(LabReportingDashboardTest, AFailedReloadKeepsTheOldAnswerWithItsOwnPeriodAndSaysSo) {
    backend.on("POST", kAnalyticsPath)
        .replySequence(
            {testing::ScriptedResponse::json(200, answer(5)), testing::ScriptedResponse::json(500, Json{{"detail", "down"}})});
    auto page = open();
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    page->preset(90);
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    ASSERT_TRUE(page->snapshot().has_value());
    EXPECT_EQ(page->snapshot()->summary.requestCount, 5);
    // The choice stays at WEEK although its query failed; only what is drawn belongs to the older
    // answer.
    EXPECT_EQ(page->granularity(), "WEEK");
    const auto* line = dynamic_cast<design::NuvraLineChart*>(page->cards().volumeChart());
    // The title still says 30 days, since the figures on screen were counted over that period and
    // not over the 90 now chosen.
    EXPECT_TRUE(line->params().xAxisTitle.contains(" (30 ")) << line->params().xAxisTitle.toStdString();
    // With old content still on screen, the toast is what tells the user that the reload failed.
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::error);
    EXPECT_EQ(toasts.current()->message(), *page->errorText());
}

TEST_F(LabReportingDashboardTest, AFirstFailureShowsTheErrorStateAndRetries) {
    backend.on("POST", kAnalyticsPath)
        .replySequence(
            {testing::ScriptedResponse::json(500, Json{{"detail", "down"}}), testing::ScriptedResponse::json(200, answer(5))});
    auto page = open();
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    EXPECT_EQ(page->body()->objectName(), "analytics_error_state");
    // The error state already fills the page, so no toast is added to it.
    EXPECT_EQ(toasts.current(), nullptr);
    page->load();
    ASSERT_TRUE(testing::waitUntil([&] { return page->snapshot().has_value(); }));
    EXPECT_EQ(page->body()->objectName(), "analytics_content");
}

TEST_F(LabReportingDashboardTest, AnOlderAnswerArrivingLastIsDropped) {
    // The first query, by DAY, is answered 300 ms late with a count of 1. The second, by MONTH,
    // gets a count of 2 at once, so the answers arrive in the opposite order to the requests.
    backend.on("POST", kAnalyticsPath).handle([](const testing::RecordedRequest& request) {
        const bool slow = request.json().at("granularity") == "DAY";
        auto reply = testing::ScriptedResponse::json(200, answer(slow ? 1 : 2));
        if (slow) reply.withDelay(300);
        return reply;
    });
    auto page = open();
    // Attached after the page has opened, which is early enough because the first answer is held
    // back.
    QSignalSpy finished(page.get(), &LabReportingDashboardPage::loadFinished);
    // The DAY request must have reached the backend before the granularity changes; otherwise
    // there might not be two queries under way.
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kAnalyticsPath, 1));
    page->setGranularity("MONTH");
    ASSERT_TRUE(testing::waitUntil([&] { return finished.size() == 2; }));
    // The last query to finish is the DAY one. It still reports its end, but with false because
    // its answer was not applied.
    EXPECT_FALSE(finished.at(1).at(0).toBool());
    EXPECT_EQ(page->snapshot()->summary.requestCount, 2);
    const auto* line = dynamic_cast<design::NuvraLineChart*>(page->cards().volumeChart());
    // The same point, 2025-03-03, is labelled by month alone at MONTH granularity.
    EXPECT_EQ(line->params().xLabels->front(), "2025-03");
}

TEST_F(LabReportingDashboardTest, TheOrganizationsConfigurationOrdersTheCards) {
    backend.on("POST", kAnalyticsPath).reply(200, answer(5));
    backend.on("GET", kOrganizationPath)
        .reply(
            200,
            Json{{"success", true},
                 {"data",
                  {{"settings",
                    {{"lab_dashboard_config", {{"card_visibility", {{"kpis_summary", false}}}, {"palette_id", "marine"}}}}}}}});
    auto page = open(QStringLiteral("org-1"));
    // The configuration and the analytics come from two separate requests, so the test waits for
    // both and assumes no order between them.
    ASSERT_TRUE(testing::waitUntil([&] { return page->config().paletteId == "marine" && page->snapshot().has_value(); }));
    // The hidden tiles leave no empty slot behind, and the cards that are not named in
    // card_visibility stay shown.
    EXPECT_EQ(page->rowSlots(),
              (std::vector<QStringList>{{"volume_trend", "status_distribution"}, {"test_throughput", "top_tests"}}));
    EXPECT_EQ(page->cards().throughputChart()->params().data->front().color.name(), "#4338ca");

    // The first page has already asked for the configuration, so its requests must go before those
    // of the second page are counted.
    backend.clearRequests();
    auto given = open(QStringLiteral("org-1"), LabDashboardConfig::defaultConfig());
    ASSERT_TRUE(testing::waitUntil([&] { return !given->isLoading(); }));
    EXPECT_EQ(backend.requestsTo("GET", kOrganizationPath).size(), 0u) << "a given configuration is not loaded again";
}

TEST_F(LabReportingDashboardTest, ASavedCustomizationReplacesTheConfigurationAndACancelledOneChangesNothing) {
    backend.on("POST", kAnalyticsPath).reply(200, answer(5));
    // An organization without settings leaves the default configuration in place, which is why
    // high_contrast is expected after the cancel.
    backend.on("GET", kOrganizationPath).reply(200, Json{{"success", true}, {"data", Json::object()}});
    backend.on("PATCH", kOrganizationPath).reply(200, Json{{"success", true}, {"data", Json::object()}});
    auto page = open(QStringLiteral("org-1"));
    ASSERT_TRUE(testing::waitUntil([&] { return page->snapshot().has_value(); }));
    // The task lasts as long as the dialog is open, so it is started without waiting for it.
    // EXPECT is used because ASSERT returns no value and would not compile in a lambda that
    // returns the dialog; each caller asserts on the pointer instead.
    const auto openDialog = [&] {
        fireAndForget(page->openCustomizeDialog());
        LabDashboardConfigDialog* dialog = nullptr;
        EXPECT_TRUE(testing::waitUntil([&] { return (dialog = page->findChild<LabDashboardConfigDialog*>()) != nullptr; }));
        return dialog;
    };
    LabDashboardConfigDialog* cancelled = openDialog();
    ASSERT_NE(cancelled, nullptr);
    cancelled->selectPalette("semantic");
    cancelled->reject();
    // The cancelled dialog must be gone before another is opened, or the search by type could
    // return the old one.
    ASSERT_TRUE(testing::waitUntil([&] { return page->findChild<LabDashboardConfigDialog*>() == nullptr; }));
    EXPECT_EQ(page->config().paletteId, "high_contrast");

    LabDashboardConfigDialog* saving = openDialog();
    ASSERT_NE(saving, nullptr);
    saving->selectPalette("marine");
    saving->saveForOrganization();
    ASSERT_TRUE(testing::waitUntil([&] { return page->config().paletteId == "marine"; }));
    // The colours of the chart already drawn change too, without a reload.
    EXPECT_EQ(page->cards().throughputChart()->params().data->front().color.name(), "#4338ca");
    EXPECT_EQ(backend.requestsTo("POST", kAnalyticsPath).size(), 1u) << "a new configuration asks nothing";
}

TEST_F(LabReportingDashboardTest, FullScreenPushesACopyAndItsEndClearsTheFlag) {
    backend.on("POST", kAnalyticsPath).reply(200, answer(5));
    // Turns null when the pushed page is deleted, which is how the test sees that full screen has
    // ended.
    QPointer<QWidget> pushed;
    // Stands in for the router: the task ends only once the pushed page has been destroyed,
    // checked every 5 ms. After the first wait the loop uses only its own local pointer, so it no
    // longer depends on what the lambda captured.
    PlatformRoutingService::setFullPagePusher([&pushed](QWidget*, QWidget* page) -> QCoro::Task<> {
        pushed = page;
        page->show();
        const QPointer<QWidget> watched(page);
        while (watched) co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    });
    // A palette other than the default, so that finding it in the copy proves the configuration
    // was handed over.
    auto config = LabDashboardConfig::defaultConfig().copyWith(std::nullopt, std::nullopt, QStringLiteral("vibrant"));
    auto page = open(std::nullopt, config);
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    page->findChild<design::NuvraIconButton*>("analytics_fullscreen")->iconParams().onPressed();
    ASSERT_TRUE(testing::waitUntil([&] { return pushed != nullptr; }));
    EXPECT_TRUE(page->isFullScreen());
    // The pushed widget is not the dashboard itself but holds it, hence the search among its
    // children.
    auto* copy = pushed->findChild<LabReportingDashboardPage*>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isFullScreen());
    EXPECT_EQ(copy->config().paletteId, "vibrant");
    EXPECT_EQ(copy->findChild<design::NuvraIconButton*>("analytics_fullscreen")->iconParams().icon, "fullscreen_exit");
    pushed->resize(1280, 860);
    // The copy fills its own snapshot, so it has to be waited for even though the first page is
    // already loaded.
    ASSERT_TRUE(testing::waitUntil([&] { return copy->snapshot().has_value(); }));
    EXPECT_FALSE(testing::saveScreenshot(pushed, QStringLiteral("laboratory"), QStringLiteral("dashboard_full_screen")).isNull());
    // In the copy the same button leaves full screen: it closes the pushed page and opens no
    // further one.
    copy->findChild<design::NuvraIconButton*>("analytics_fullscreen")->iconParams().onPressed();
    ASSERT_TRUE(testing::waitUntil([&] { return pushed.isNull(); }));
    // A second wait, because the flag clears only after the pusher's task has noticed the
    // deletion, which can be one 5 ms step later.
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isFullScreen(); }));
}

}  // namespace
}  // namespace nuvra::lab
