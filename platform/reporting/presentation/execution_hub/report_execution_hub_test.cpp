/*
 * Exercises the rules, the state's copying and the controller, the last against a scripted HTTP
 * backend. A controller test scripts its routes first, then calls make(), whose controller loads
 * the report list on its own and so takes the first scripted list reply. After that it runs the
 * controller's tasks and compares both the resulting state and the requests the backend recorded.
 * Delayed replies and reply sequences put answers in a chosen order, which the tests on
 * overlapping requests depend on.
 */
#include "platform/reporting/presentation/execution_hub/report_execution_hub_controller.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_rules.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_state.h"

#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace nuvra::reporting {
namespace {

namespace rules = ReportExecutionHubRules;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::TestBackend;

const char kList[] = "/api/v1/reporting/reports/";
// Preview and generate routes are formed by appending to this path, so it has to keep its trailing
// slash.
const QString kDetailA = "/api/v1/reporting/reports/ra/";
const QString kDetailB = "/api/v1/reporting/reports/rb/";
const QString kAssetA = "/api/v1/reporting/document-studio/ra/";

// Name carries two languages and description just English. A report made without a description
// still has an "en" entry, holding an empty text.
Json reportJson(const char* uuid, const char* code, const char* en, const char* ar, const char* description = "") {
    Json report = Json::object();
    report["reportUuid"] = uuid;
    report["code"] = code;
    report["name"] = Json{{"en", en}, {"ar", ar}};
    report["description"] = Json{{"en", description}};
    return report;
}

// Both codes start with "LAB-", so a search for "lab" finds the pair while "lab-cu" finds one. The
// uuids "ra" and "rb" are the ones in the detail paths above.
const Json kReports = Json::array({reportJson("ra", "LAB-MONTHLY", "Monthly tests", "الاختبارات الشهرية", "Counts per month"),
                                   reportJson("rb", "LAB-CUBES", "Cube strength", "مقاومة المكعبات")});

RunnableReportSummary summary(const Json& json) { return RunnableReportSummary::fromJson(json); }

// Comparing lists of codes checks the order of the reports as well as which ones are there.
QStringList codes(const QList<RunnableReportSummary>& reports) {
    QStringList out;
    for (const auto& report : reports) out << report.code;
    return out;
}

TEST(ReportExecutionHubRules, SearchMatchesTrimmedAndCaseFreeInCodeNamesAndDescriptions) {
    QList<RunnableReportSummary> reports;
    for (const auto& json : kReports) reports << summary(json);
    // Has a name in "ku" alone and no description, so it is found by name only if the search looks
    // beyond English and Arabic and copes with a missing description.
    reports << summary(Json{{"reportUuid", "rk"}, {"code", "K-1"}, {"name", Json{{"ku", "ڕاپۆرت"}}}});
    const struct {
        QString search;
        QStringList expected;
    } cases[] = {
        {"", {"LAB-MONTHLY", "LAB-CUBES", "K-1"}},
        {"   ", {"LAB-MONTHLY", "LAB-CUBES", "K-1"}},
        {"  lab-cu ", {"LAB-CUBES"}},
        {"MONTHLY TESTS", {"LAB-MONTHLY"}},
        {"per month", {"LAB-MONTHLY"}},
        {"المكعبات", {"LAB-CUBES"}},
        {"ڕاپۆرت", {"K-1"}},
        {"lab", {"LAB-MONTHLY", "LAB-CUBES"}},
        {"nothing", {}},
    };
    // The search text is printed on failure, as the loop would otherwise not tell which case
    // broke.
    for (const auto& c : cases) EXPECT_EQ(codes(rules::visibleReports(reports, c.search)), c.expected) << c.search.toStdString();
}

TEST(ReportExecutionHubRules, TwoPanesCountsAndBodies) {
    // The breakpoint itself already counts as wide: 1199 stays single and 1200 splits. With a
    // breakpoint of 1400, a width of 1300 stays single although it exceeds the default.
    const struct {
        int width;
        int widest;
        bool twoPanes;
    } widths[] = {{1199, 1200, false}, {1200, 1200, true}, {1600, 1200, true}, {1300, 1400, false}, {1400, 1400, true}};
    for (const auto& c : widths) EXPECT_EQ(rules::showsTwoPanes(c.width, c.widest), c.twoPanes) << c.width << " " << c.widest;

    // Missing and zero must stay apart: a missing count becomes 1, while a real 0 stays 0 and
    // later makes the subtitle drop its row count.
    EXPECT_EQ(rules::boundQueryCount(std::nullopt), 1);
    EXPECT_EQ(rules::boundQueryCount(0), 0);
    EXPECT_EQ(rules::boundQueryCount(3), 3);

    // Three hours ahead of UTC, so midnight on 1 February is 21:00 on 31 January. Adding 86399
    // seconds reaches 23:59:59 of the same local day, which is 20:59:59 UTC. The expected texts
    // also fix the three millisecond digits.
    const QDateTime localMidnight(QDate(2025, 2, 1), QTime(0, 0), QTimeZone(3 * 3600));
    EXPECT_EQ(rules::periodParameters(localMidnight, localMidnight.addSecs(86399)),
              (Json{{"date_from", "2025-01-31T21:00:00.000Z"}, {"date_to", "2025-02-01T20:59:59.000Z"}}));

    EXPECT_TRUE(rules::inAllLanguages("").isEmpty());
    EXPECT_EQ(rules::inAllLanguages("New"), (LabelMap{{"ar", "New"}, {"en", "New"}, {"ku", "New"}, {"tr", "New"}}));
}

TEST(ReportExecutionHubRules, PickerDaysLocalBoundsLanguagesAndTexts) {
    // Both ends come from the local-day helpers instead of UTC instants, so the expected calendar
    // days do not shift with the UTC offset of the machine running the test.
    const QDateTime from = rules::startOfLocalDay(QDate(2025, 3, 2));
    const QDateTime to = rules::endOfLocalDay(QDate(2025, 3, 20));
    EXPECT_EQ(from.toLocalTime().time(), QTime(0, 0, 0));
    EXPECT_EQ(to.toLocalTime().time(), QTime(23, 59, 59));
    EXPECT_EQ(rules::startPickerDays(from, to), (rules::PickerDays{QDate(2000, 1, 1), QDate(2025, 3, 2), QDate(2025, 3, 20)}));
    // The last day of March, so that the extra day allowed after now has to roll over into 1
    // April.
    const QDateTime now = rules::endOfLocalDay(QDate(2025, 3, 31));
    EXPECT_EQ(rules::endPickerDays(from, to, now), (rules::PickerDays{QDate(2025, 3, 2), QDate(2025, 3, 20), QDate(2025, 4, 1)}));
    // A year below 1000 shows that the year is padded to four digits.
    EXPECT_EQ(rules::localDateText(rules::startOfLocalDay(QDate(987, 1, 5))), "0987-01-05");

    // An unsupported current language goes to the front and the supported ones keep their order:
    // "tr" before "ar", "en". With nothing supported, the current one is the sole entry.
    const struct {
        QStringList supported;
        QString current;
        QStringList expected;
    } languages[] = {
        {{"ar", "en"}, "ar", {"ar", "en"}},
        {{"ar", "en"}, "tr", {"tr", "ar", "en"}},
        {{}, "ar", {"ar"}},
    };
    for (const auto& c : languages)
        EXPECT_EQ(rules::languageChoices(c.supported, c.current), c.expected) << c.current.toStdString();

    EXPECT_EQ(rules::generatedSubtitle(2, 4, 120, "rows"), QString::fromUtf8("4 rows · 120 ms"));
    // Same rows and duration as the line before; zero bound queries alone remove the "4 rows"
    // part.
    EXPECT_EQ(rules::generatedSubtitle(0, 4, 120, "rows"), "120 ms");
    EXPECT_EQ(rules::projectionValueText(std::nullopt), "-");
    // A JSON null reads like an absent value. The string below comes out without the quotes that
    // its JSON form would have.
    EXPECT_EQ(rules::projectionValueText(Json(nullptr)), "-");
    EXPECT_EQ(rules::projectionValueText(Json("x")), "x");
    EXPECT_EQ(rules::projectionValueText(Json(7)), "7");
}

TEST(ReportExecutionHubState, CopyWithKeepsWhatIsNotGivenAndClearsOnlyWhenAsked) {
    const QDateTime now(QDate(2025, 3, 31), QTime(10, 0), QTimeZone::utc());
    const auto initial = ReportExecutionHubState::initial(now);
    EXPECT_EQ(initial.dateTo, now);
    // 30 days of 86400 seconds each.
    EXPECT_EQ(initial.dateFrom.secsTo(initial.dateTo), 2592000);
    EXPECT_TRUE(initial.loading);
    EXPECT_EQ(initial.language, "ar");

    // The fields not named here stay empty on the outside and are therefore kept. The inner
    // optional is spelled out so that each clearable field receives a given value that itself
    // holds something.
    const auto set = initial.copyWith({.detail = std::optional<RunnableReportDetail>(RunnableReportDetail{}),
                                       .errorCode = std::optional<QString>("report_hub_load_failed")});
    const auto kept = set.copyWith({.loading = false});
    EXPECT_TRUE(kept.detail.has_value());
    EXPECT_EQ(kept.errorCode, "report_hub_load_failed");
    EXPECT_FALSE(kept.loading);
    // Clearing one field must not touch another, so the detail is checked again after the error
    // has gone.
    const auto clearedError = kept.copyWith({.errorCode = cleared<QString>()});
    EXPECT_FALSE(clearedError.errorCode.has_value());
    EXPECT_TRUE(clearedError.detail.has_value());
    // The detail is cleared on a temporary copy; clearedError still has its own.
    EXPECT_FALSE(clearedError.copyWith({.detail = cleared<RunnableReportDetail>()}).detail.has_value());
}

// Holds the backend and the clock for one test. The controller is a local of the test body, so it
// is destroyed before either of them.
class ReportExecutionHubControllerTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }
    // Hands out a controller whose first load has ended, successfully or not. The list route must
    // be scripted before the call. If the load takes longer than five seconds the expectation
    // fails, but the test goes on.
    std::unique_ptr<ReportExecutionHubController> make() {
        auto controller = std::make_unique<ReportExecutionHubController>(
            "tenant-1", "fac-1", std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl())),
            clock);
        // qWaitFor keeps the event loop running while it polls, so asynchronous work can finish in
        // the meantime.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !controller->state().loading; }, 5000));
        return controller;
    }
    // Only the answer for A can be delayed, in milliseconds, which lets a later request for B
    // overtake it. B reports zero bound queries and names no supported languages.
    void scriptDetails(int delayA = 0) {
        backend.on("GET", kDetailA)
            .reply(
                ScriptedResponse::json(
                    200, Json{{"reportUuid", "ra"}, {"code", "LAB-MONTHLY"}, {"supportedLanguages", Json::array({"ar", "en"})}})
                    .withDelay(delayA));
        backend.on("GET", kDetailB).reply(200, Json{{"reportUuid", "rb"}, {"code", "LAB-CUBES"}, {"boundQueryCount", 0}});
    }
    QList<RunnableReportSummary> listed(const ReportExecutionHubController& controller) { return controller.state().reports; }

    TestBackend backend;
    // Set to a fixed instant that no test here moves, so the default period can be compared to the
    // second.
    ManualClock clock{QDateTime(QDate(2025, 3, 31), QTime(10, 0), QTimeZone::utc())};
};

// The two artifacts have different file ids, so a download that picked the wrong format would ask
// for another path.
const Json kGenerated{{"executionUuid", "e1"},
                      {"artifacts", {{"pdf", {{"fileUuid", "f-pdf"}}}, {"docx", {{"fileUuid", "f-docx"}}}}},
                      {"rowCount", 4},
                      {"durationMs", 120}};

TEST_F(ReportExecutionHubControllerTest, TheNewestLoadAndTheStillSelectedDetailWin) {
    // The first reply serves make(), the second the older load and the third the newer one. The
    // 300 ms delay makes the "OLD" list arrive after the newer list.
    backend.on(QStringLiteral("GET"), kList)
        .replySequence({ScriptedResponse::json(200, kReports),
                        ScriptedResponse::json(200, Json::array({reportJson("rx", "OLD", "Old", "قديم")})).withDelay(300),
                        ScriptedResponse::json(200, kReports)});
    scriptDetails(300);
    auto controller = make();
    EXPECT_EQ(backend.requests().front().rawQuery, "applicationCode=laboratory.construction");
    EXPECT_EQ(backend.requests().front().header("x-facility-id"), "fac-1");
    EXPECT_EQ(controller->state().dateFrom, clock.now().addSecs(-2592000));

    // Started but not yet awaited, so that it is the one to take the delayed reply. The newer load
    // finishes first; the older is then run to its end, and its single "OLD" report must not
    // replace the two already listed.
    auto older = controller->load();
    runTask(controller->load());
    runTask(std::move(older));
    EXPECT_EQ(codes(listed(*controller)), (QStringList{"LAB-MONTHLY", "LAB-CUBES"}));

    // A slow detail of a report no longer selected is dropped.
    const auto reports = listed(*controller);
    auto slow = controller->selectReport(reports[0]);
    runTask(controller->selectReport(reports[1]));
    runTask(std::move(slow));
    // An assertion instead of an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(controller->state().detail.has_value());
    EXPECT_EQ(controller->state().detail->summary.code, "LAB-CUBES");
    // Dropping the late answer for A must not leave the state marked as still loading.
    EXPECT_FALSE(controller->state().loadingDetail);

    // The selection is cleared while the request is still under way. Its late answer must not
    // bring the detail back, and the loading flag must be down although no other report was
    // chosen.
    auto pending = controller->selectReport(reports[0]);
    controller->clearSelection();
    runTask(std::move(pending));
    EXPECT_FALSE(controller->state().detail.has_value());
    EXPECT_FALSE(controller->state().loadingDetail);
}

TEST_F(ReportExecutionHubControllerTest, PreviewGenerateAndDownloadSendThePeriodLanguageAndHeaders) {
    backend.on("GET", kList).reply(200, kReports);
    scriptDetails();
    backend.on("POST", kDetailA + "preview/")
        .reply(200, Json{{"projections", Json::array({{{"bindingId", "total"}, {"kind", "SCALAR"}, {"value", 7}}})}});
    backend.on("POST", kDetailA + "generate/").reply(200, kGenerated);
    backend.on("GET", "/api/v1/files/attachments/f-docx/download/").replyRaw(200, "DOCX", "application/octet-stream");
    auto controller = make();
    runTask(controller->preview());  // nothing selected: unsent
    EXPECT_EQ(backend.requestsTo("POST", kDetailA + "preview/").size(), 0u);

    runTask(controller->selectReport(listed(*controller)[0]));
    // One whole local day at UTC+3, given in that offset on purpose: the state has to convert it
    // before it reaches a request body.
    const QDateTime from(QDate(2025, 2, 1), QTime(0, 0), QTimeZone(3 * 3600));
    controller->setPeriod(from, from.addSecs(86399));
    // Checked through the time spec, since two QDateTime values compare equal when they are the
    // same instant, whatever their offset.
    EXPECT_EQ(controller->state().dateFrom.timeSpec(), Qt::UTC);
    controller->setLanguage("en");
    runTask(controller->preview());
    runTask(controller->generate());
    const Json period{{"date_from", "2025-01-31T21:00:00.000Z"}, {"date_to", "2025-02-01T20:59:59.000Z"}};
    // Preview sends the period without a language; generate below sends both. Comparing whole
    // bodies also catches an extra key.
    EXPECT_EQ(backend.requestsTo("POST", kDetailA + "preview/").at(0).json(), (Json{{"parameters", period}}));
    const auto generation = backend.requestsTo("POST", kDetailA + "generate/").at(0);
    EXPECT_EQ(generation.json(), (Json{{"parameters", period}, {"language", "en"}}));
    EXPECT_EQ(generation.header("x-tenant-id"), "tenant-1");
    EXPECT_EQ(generation.header("x-facility-id"), "fac-1");

    controller->setLanguage("ar");  // keeps both results
    ASSERT_TRUE(controller->state().preview.has_value());
    EXPECT_EQ(controller->state().preview->projections.at(0).bindingId, "total");
    ASSERT_TRUE(controller->state().generation.has_value());
    EXPECT_EQ(controller->state().generation->rowCount, 4);

    EXPECT_EQ(runTask(controller->downloadGenerated("docx")), QByteArray("DOCX"));
    // Has to be read right after the download, before another request becomes the last one. The
    // file route gets the tenant header but, unlike the generate route, no facility header.
    const auto download = backend.lastRequest();
    EXPECT_EQ(download.header("x-tenant-id"), "tenant-1");
    EXPECT_FALSE(download.hasHeader("x-facility-id"));

    // The end moves from 1 to 3 February local time. Both results were made for the earlier period
    // and would no longer match the dates in the state.
    controller->setPeriod(from, from.addDays(2));  // clears both results
    EXPECT_FALSE(controller->state().preview.has_value());
    EXPECT_FALSE(controller->state().generation.has_value());
}

TEST_F(ReportExecutionHubControllerTest, EachFailureSetsItsCodeAndTheStartingOperationsClearIt) {
    // The first reply serves make(), the second makes the next load fail and the third lets the
    // one after it recover.
    backend.on("GET", kList)
        .replySequence({ScriptedResponse::json(200, kReports), ScriptedResponse::json(500, Json::object()),
                        ScriptedResponse::json(200, kReports)});
    // The same report is selected twice: the first attempt fails and the second succeeds, which
    // also shows that a new attempt removes the earlier error.
    backend.on("GET", kDetailA)
        .replySequence({ScriptedResponse::json(500, Json::object()),
                        ScriptedResponse::json(200, Json{{"reportUuid", "ra"}, {"code", "LAB-MONTHLY"}})});
    backend.on("POST", kDetailA + "preview/").reply(500, Json::object());
    // A 200 status is not enough: this answer lacks the execution id, the row count and the
    // duration, and the test expects it to count as a failed generation.
    backend.on("POST", kDetailA + "generate/").reply(200, Json{{"artifacts", {{"pdf", {{"fileUuid", "f-pdf"}}}}}});
    auto controller = make();
    const auto first = listed(*controller).at(0);

    runTask(controller->load());
    EXPECT_EQ(controller->state().errorCode, "report_hub_load_failed");
    EXPECT_EQ(listed(*controller).size(), 2);  // the old list stays
    controller->setSearch("x");                // leaves the banner
    EXPECT_EQ(controller->state().errorCode, "report_hub_load_failed");
    runTask(controller->load());
    EXPECT_FALSE(controller->state().errorCode.has_value());

    runTask(controller->selectReport(first));
    EXPECT_EQ(controller->state().errorCode, "report_hub_detail_failed");
    EXPECT_FALSE(controller->state().detail.has_value());
    runTask(controller->selectReport(first));
    EXPECT_FALSE(controller->state().errorCode.has_value());

    // Run in this order on one controller, with the report still selected, so each code must
    // replace the one left by the case before. The download comes last: no generation has
    // succeeded, so it returns no value, yet it must still set its code.
    const struct {
        std::function<void()> run;
        const char* code;
    } failures[] = {
        {[&] { runTask(controller->preview()); }, "report_hub_preview_failed"},
        {[&] { runTask(controller->generate()); }, "report_hub_generate_failed"},
        {[&] { EXPECT_FALSE(runTask(controller->downloadGenerated("pdf")).has_value()); }, "report_hub_download_failed"},
    };
    for (const auto& failure : failures) {
        failure.run();
        EXPECT_EQ(controller->state().errorCode, failure.code);
        // A failed operation has to lower its flag too, or the state would keep reporting work
        // under way.
        EXPECT_FALSE(controller->state().previewing || controller->state().generating);
    }
    controller->clearSelection();
    EXPECT_FALSE(controller->state().errorCode.has_value());
}

TEST_F(ReportExecutionHubControllerTest, RenameReadsThenWritesAndRefetchesTheSelectedDetail) {
    // The second list, with the new name for "ra", answers the reload that follows the rename.
    backend.on("GET", kList)
        .replySequence(
            {ScriptedResponse::json(200, kReports),
             ScriptedResponse::json(200, Json::array({reportJson("ra", "LAB-MONTHLY", "Renamed", "Renamed"), kReports[1]}))});
    backend.on("GET", kDetailA)
        .replySequence({ScriptedResponse::json(200, Json{{"reportUuid", "ra"}, {"code", "LAB-MONTHLY"}}),
                        ScriptedResponse::json(
                            200, Json{{"reportUuid", "ra"}, {"code", "LAB-MONTHLY"}, {"name", Json{{"en", "Renamed"}}}})});
    // Revision 6 and hash "h6" are what the write must send back. The write itself answers with
    // revision 7, so a mix-up of the two would show.
    backend.on("GET", kAssetA).reply(200, Json{{"reportUuid", "ra"}, {"revision", 6}, {"definitionHash", "h6"}});
    backend.on("PATCH", kAssetA).reply(200, Json{{"revision", 7}, {"definitionHash", "h6"}});
    backend.on("POST", kDetailA + "generate/").reply(200, kGenerated);
    auto controller = make();
    runTask(controller->selectReport(listed(*controller)[0]));
    runTask(controller->generate());

    // The blank description is deliberate; the body checked below must then carry an empty object
    // for it, not four empty texts.
    EXPECT_TRUE(runTask(controller->renameReport(listed(*controller)[0], "Renamed", "")));
    const auto& requests = backend.requests();
    const auto patch = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "PATCH"; });
    ASSERT_NE(patch, requests.end());
    // The asset must be read directly before the write, with no other request between them, so
    // that the expected revision comes from that read and not from the list or the detail.
    EXPECT_EQ(std::prev(patch)->method, "GET");
    EXPECT_EQ(std::prev(patch)->path, kAssetA);
    const Json body = patch->json();
    EXPECT_EQ(body["expectedRevision"], 6);
    EXPECT_EQ(body["expectedDefinitionHash"], "h6");
    EXPECT_EQ(body["name"], (Json{{"ar", "Renamed"}, {"en", "Renamed"}, {"ku", "Renamed"}, {"tr", "Renamed"}}));
    EXPECT_EQ(body["description"], Json::object());
    // The new name has to appear in both places, as the list and the selected detail come from
    // separate requests.
    EXPECT_EQ(listed(*controller)[0].localizedName("en"), "Renamed");
    ASSERT_TRUE(controller->state().detail.has_value());
    EXPECT_EQ(controller->state().detail->summary.localizedName("en"), "Renamed");
    // The result generated before the rename does not survive it.
    EXPECT_FALSE(controller->state().generation.has_value());
}

TEST_F(ReportExecutionHubControllerTest, DeleteAndConflicts) {
    backend.on("GET", kList).reply(200, kReports);
    scriptDetails();
    backend.on("GET", kAssetA).reply(200, Json{{"reportUuid", "ra"}, {"revision", 3}, {"definitionHash", "h3"}});
    auto& deletion = backend.on("DELETE", kAssetA);
    // The first attempt to delete is refused as changed and the second goes through, so one report
    // serves both cases.
    deletion.replySequence(
        {ScriptedResponse::json(409, Json{{"code", "REPORT_CHANGED"}}), ScriptedResponse::json(200, Json::object())});
    // Both refusals have status 409 and differ only in the code in the body. "REPORT_CHANGED" must
    // lead to the changed message, while "REPORT_DEACTIVATED" falls to the general rename failure.
    backend.on("PATCH", kAssetA)
        .replySequence({ScriptedResponse::json(409, Json{{"code", "REPORT_CHANGED"}}),
                        ScriptedResponse::json(409, Json{{"code", "REPORT_DEACTIVATED"}})});
    auto controller = make();
    const auto report = listed(*controller)[0];
    runTask(controller->selectReport(report));

    // The two renames are the same call; the order of the scripted replies gives them different
    // outcomes, so the rows must not be swapped.
    const struct {
        std::function<bool()> run;
        const char* code;
    } refusals[] = {
        {[&] { return runTask(controller->deleteReport(report)); }, "report_hub_changed"},
        {[&] { return runTask(controller->renameReport(report, "N", "D")); }, "report_hub_changed"},
        {[&] { return runTask(controller->renameReport(report, "N", "D")); }, "report_hub_rename_failed"},
    };
    for (const auto& refusal : refusals) {
        EXPECT_FALSE(refusal.run());
        EXPECT_EQ(controller->state().errorCode, refusal.code);
        // A refused change leaves the selection in place, so the user can try again on the same
        // report.
        EXPECT_TRUE(controller->state().detail.has_value());
    }
    EXPECT_EQ(backend.requestsTo("DELETE", kAssetA).at(0).json(),
              (Json{{"expectedRevision", 3}, {"expectedDefinitionHash", "h3"}}));

    // Counted beforehand because make() has already fetched the list. A successful deletion must
    // add exactly one more fetch.
    const int listsBefore = int(backend.requestsTo("GET", kList).size());
    EXPECT_TRUE(runTask(controller->deleteReport(report)));
    EXPECT_FALSE(controller->state().detail.has_value());
    EXPECT_FALSE(controller->state().errorCode.has_value());
    EXPECT_EQ(int(backend.requestsTo("GET", kList).size()), listsBefore + 1);
}

TEST_F(ReportExecutionHubControllerTest, NothingChangesAfterDispose) {
    backend.on("GET", kList).reply(200, kReports);
    // The 200 ms delay keeps the request under way while the controller is disposed.
    backend.on("GET", kDetailA).reply(ScriptedResponse::json(200, Json{{"reportUuid", "ra"}}).withDelay(200));
    auto controller = make();
    int changes = 0;
    // Connected after make(), so the signals of the first load are not counted.
    QObject::connect(controller.get(), &ReportExecutionHubController::changed, [&] { ++changes; });
    auto selecting = controller->selectReport(listed(*controller)[0]);
    controller->dispose();
    // Taken after dispose(), so whatever was signalled up to here is allowed and just the late
    // answer is tested.
    const int before = changes;
    runTask(std::move(selecting));
    EXPECT_EQ(changes, before);
    // Selecting raised this flag before the answer came. It stays up because the late answer may
    // neither signal nor write to the state, not even to lower a flag.
    EXPECT_TRUE(controller->state().loadingDetail);
}

}  // namespace
}  // namespace nuvra::reporting
