/*
 * Drives the results hub's controller and page against a scripted HTTP backend and a clock that
 * moves only when a test advances it. Controller tests judge caching, overlapping loads, filters
 * and the search delay by the rows held and the requests that reached the backend; page tests add
 * the face shown, scanning and the report actions. A test scripts its replies before starting a
 * load, and scripting the same route again changes what later loads get. Tasks run to their end
 * through `runTask`, or are left running and awaited with `waitUntil` where loads must overlap.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/presentation/hubs/lab_hub_test_backend.h"
#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results_hub/lab_results_hub_controller.h"
#include "modules/laboratory/presentation/results_hub/lab_results_hub_page.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/common/async.h"
#include "platform/common/external_opener.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/external/platform_file_environment.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;

const QString kResults = QStringLiteral("/api/v1/laboratory/results/");

Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

// A null `createdAt` leaves the key out altogether, which gives an undated row. The status is
// APPROVED whichever tab asked, so tests of a tab look at the request's `status` and not at the
// rows.
Json row(const char* id, const char* createdAt = "2026-03-10T09:00:00") {
    Json r{{"id", id}, {"work_item_id", std::string("w-") + id}, {"status", "APPROVED"}, {"request_number", "REQ-1"}};
    if (createdAt) r["created_at"] = createdAt;
    return r;
}

// The totals are given apart from the rows, so a reply can claim 60 results on 3 pages while
// carrying only three rows.
Json page(const Json& rows, int count, int totalPages) {
    return envelope(Json{{"results", rows}, {"count", count}, {"total_pages", totalPages}});
}

// Its clock holds a local time.
struct HubFixture : test::LabHubTestBackend {
    // Noon on 10 March 2026 is the same day as the default `createdAt` of a row, so such a row
    // counts as today's.
    HubFixture() : LabHubTestBackend(QDateTime(QDate(2026, 3, 10), QTime(12, 0))) {}

    // Each call builds a new repository, but all of them talk to the same backend and share the
    // fixture's preferences and clock. The clock goes out as a plain pointer, so the fixture must
    // outlive every controller and page built from it.
    LabResultsHubServices services() {
        return {std::make_shared<ApiLabResultRepository>(testing::clientOn(backend.baseUrl())), preferences, &clock};
    }
    // Building the controller sends no request; a test starts the first load itself or through a
    // filter, tab or page change.
    std::unique_ptr<LabResultsHubController> hub(std::optional<LabResultStatus::Value> status = std::nullopt) {
        return std::make_unique<LabResultsHubController>("ten-1", "fac-1", status, services());
    }
};

QStringList idsOf(const QList<LabResultSetDTO>& rows) {
    QStringList ids;
    for (const LabResultSetDTO& r : rows) ids.append(r.id);
    return ids;
}

// The second controller is a new object with the same tenant, facility and status, so the rows it
// shows at once can only come from a cache that outlives the first controller.
TEST(LabResultsHub, FirstLoadSpinsThenACachedPageShowsAtOnceWhileItReloads) {
    HubFixture f;
    f.backend.on("GET", kResults).reply(200, page(Json::array({row("rs-1"), row("rs-2")}), 2, 1));
    auto first = f.hub(LabResultStatus::readyForReview);
    EXPECT_EQ(first->tab(), 2);
    // The call runs up to its first suspension, so the loading state can be seen here before
    // `runTask` brings the task to its end.
    auto loading = first->loadResults();
    EXPECT_TRUE(first->isLoading());
    testing::runTask(std::move(loading));
    EXPECT_EQ(idsOf(first->items()), (QStringList{"rs-1", "rs-2"}));
    const auto request = f.backend.requestsTo("GET", kResults).at(0);
    EXPECT_EQ(request.queryValue("status"), std::optional<QString>("READY_FOR_REVIEW"));
    EXPECT_EQ(request.queryValue("facility_id"), std::optional<QString>("fac-1"));
    EXPECT_EQ(request.queryValue("page_size"), std::optional<QString>("25"));
    EXPECT_EQ(request.queryValue("search"), std::nullopt);
    EXPECT_EQ(request.header("x-tenant-id"), "ten-1");

    f.backend.on("GET", kResults).reply(500, Json{{"detail", "down"}});
    auto second = f.hub(LabResultStatus::readyForReview);
    auto again = second->loadResults();
    // Already false although the reload is unanswered, because the cached page has taken the
    // spinner's place.
    EXPECT_FALSE(second->isLoading());
    EXPECT_EQ(idsOf(second->items()), (QStringList{"rs-1", "rs-2"}));
    testing::runTask(std::move(again));
    // The failed reload keeps the cached rows and shows no error.
    EXPECT_EQ(second->errorText(), std::nullopt);
    EXPECT_EQ(idsOf(second->items()), (QStringList{"rs-1", "rs-2"}));

    // No status means a different cache entry, which is empty, so the same 500 now has nothing to
    // fall back on and becomes an error.
    auto other = f.hub();
    testing::runTask(other->loadResults());
    EXPECT_TRUE(other->errorText().has_value());
    EXPECT_FALSE(other->isLoading());
}

TEST(LabResultsHub, OnlyTheNewestLoadChangesTheRowsButEveryAnswerIsCached) {
    HubFixture f;
    f.backend.on("GET", kResults)
        .replySequence({[] {
                            auto slow = testing::ScriptedResponse::json(200, page(Json::array({row("old")}), 1, 1));
                            // The first answer comes 400 ms late, so the second load, which is
                            // answered without delay, overtakes it.
                            slow.delayMs = 400;
                            return slow;
                        }(),
                        testing::ScriptedResponse::json(200, page(Json::array({row("new")}), 1, 1))});
    auto hub = f.hub();
    // Taken before the tab changes, so it is the key of the unfiltered page that the slow answer
    // belongs to.
    const QString allKey = hub->cacheKey();
    fireAndForget(hub->loadResults());
    // The first request must have arrived before the tab changes, or the second load could take
    // the slow reply and the order would be reversed.
    ASSERT_TRUE(f.backend.waitForRequestsTo("GET", kResults, 1));
    hub->onTabChanged(4);
    ASSERT_TRUE(testing::waitUntil([&] { return idsOf(hub->items()) == QStringList{"new"} && !hub->isLoading(); }));
    // The condition is never true, so this just lets 600 ms of real time pass with events running.
    // That is beyond the 400 ms delay, so the old answer has arrived and had its chance to replace
    // the rows.
    testing::waitUntil([] { return false; }, 600ms);
    EXPECT_EQ(idsOf(hub->items()), QStringList{"new"});
    EXPECT_EQ(f.backend.requestsTo("GET", kResults).at(1).queryValue("status"), std::optional<QString>("APPROVED"));
    // The older answer still fills its own cache entry.
    auto revisit = f.hub();
    ASSERT_EQ(revisit->cacheKey(), allKey);
    // With the server silent, the "old" row below can only have come from the cache.
    f.backend.on("GET", kResults).neverAnswer();
    fireAndForget(revisit->loadResults());
    EXPECT_EQ(idsOf(revisit->items()), QStringList{"old"});
    EXPECT_FALSE(revisit->isLoading());
    // Its load is still unanswered, so the controller is disposed of before it is destroyed.
    revisit->dispose();
}

TEST(LabResultsHub, PeriodFilterHidesUndatedRowsAndKeepsTheServerTotals) {
    HubFixture f;
    f.backend.on("GET", kResults)
        .reply(200, page(Json::array({row("today"), row("undated", nullptr), row("older", "2026-01-02T08:00:00")}), 60, 3));
    auto hub = f.hub();
    hub->onDatePeriodChanged(LabHubDatePeriod::today);
    // An idle controller is not loading either, so the wait also asks for rows; otherwise it could
    // end before the load has begun.
    ASSERT_TRUE(testing::waitUntil([&] { return !hub->isLoading() && !hub->items().isEmpty(); }));
    EXPECT_EQ(idsOf(hub->filteredItems()), QStringList{"today"});
    EXPECT_EQ(hub->totalCount(), 60);
    EXPECT_EQ(hub->totalPages(), 3);
    EXPECT_EQ(hub->activeFilterCount(), 1);
    const auto request = f.backend.requestsTo("GET", kResults).back();
    // The day's bounds come from the fixture's clock: midnight at the start, and the last
    // microsecond at the end.
    EXPECT_EQ(request.queryValue("date_from"), std::optional<QString>("2026-03-10T00:00:00.000"));
    EXPECT_EQ(request.queryValue("date_to"), std::optional<QString>("2026-03-10T23:59:59.999999"));

    // A page-size change keeps the page; clearing filters keeps the search.
    hub->onPageChanged(3);
    hub->onPageSizeChanged(50);
    // The period, the page and the page size have each caused one request, so the third is the one
    // carrying both page 3 and size 50.
    ASSERT_TRUE(f.backend.waitForRequestsTo("GET", kResults, 3));
    EXPECT_EQ(f.backend.requestsTo("GET", kResults).back().queryValue("page"), std::optional<QString>("3"));
    EXPECT_EQ(f.backend.requestsTo("GET", kResults).back().queryValue("page_size"), std::optional<QString>("50"));
    hub->onSearchChanged(QStringLiteral("  REQ+1 "));
    hub->onStageChanged(QStringLiteral("FINAL"));
    // The period and the stage make two; the search text is not counted as a filter.
    EXPECT_EQ(hub->activeFilterCount(), 2);
    hub->clearFilters();
    EXPECT_EQ(hub->activeFilterCount(), 0);
    EXPECT_EQ(hub->searchText(), "REQ+1");
    EXPECT_EQ(hub->page(), 1);
}

TEST(LabResultsHub, SearchIsTrimmedAndDebouncedToOneLoadOnPageOne) {
    HubFixture f;
    f.backend.on("GET", kResults).reply(200, page(Json::array(), 0, 1));
    auto hub = f.hub();
    // Starting from page 2 makes the return to page 1 visible once the search loads.
    hub->onPageChanged(2);
    ASSERT_TRUE(f.backend.waitForRequestsTo("GET", kResults, 1));
    // The texts arrive at 0, 200 and 400 ms, and the clock then stands at 600 ms. A delay counted
    // from the first text would have ended by then, so the single request below shows that each
    // text starts the wait again.
    for (const char* text : {"R", "RE", " REQ "}) {
        hub->onSearchChanged(QString::fromLatin1(text));
        f.clock.advance(200ms);
    }
    EXPECT_EQ(f.backend.requestsTo("GET", kResults).size(), 1u);
    // 200 ms have passed since the last text; these 150 bring it to 350, when the one load goes
    // out.
    f.clock.advance(150ms);
    ASSERT_TRUE(f.backend.waitForRequestsTo("GET", kResults, 2));
    const auto request = f.backend.requestsTo("GET", kResults).back();
    EXPECT_EQ(request.queryValue("search"), std::optional<QString>("REQ"));
    EXPECT_EQ(request.queryValue("page"), std::optional<QString>("1"));
    // Leaves 100 ms of real time for a surplus request to turn up before the final count.
    testing::waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(f.backend.requestsTo("GET", kResults).size(), 2u);
}

TEST(LabResultsHubPageLook, AutoLookIsCardsBelow900AndAnEmptyPageShowsTheEmptyState) {
    HubFixture f;
    f.backend.on("GET", kResults).reply(200, page(Json::array({row("rs-1")}), 1, 1));
    QWidget window;
    window.resize(1200, 800);
    auto* hub = new LabResultsHubPage({"ten-1", "user-1", "fac-1", std::nullopt, f.services()}, &window);
    // The page itself is made 899 wide inside a window of 1200, so it is the page's own width that
    // picks the look.
    hub->resize(899, 700);
    window.show();
    ASSERT_TRUE(testing::waitUntil([&] { return hub->face() != LabResultsHubPage::Face::loading; }));
    EXPECT_EQ(hub->face(), LabResultsHubPage::Face::cards);
    hub->resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(hub->face(), LabResultsHubPage::Face::table);
    ASSERT_EQ(hub->table()->rows().size(), 1);

    f.backend.on("GET", kResults).reply(200, page(Json::array(), 0, 1));
    testing::runTask(hub->controller().loadResults());
    // An empty result keeps the table face; only the table inside it is hidden, in favour of the
    // empty state.
    EXPECT_EQ(hub->face(), LabResultsHubPage::Face::table);
    EXPECT_FALSE(hub->table()->isVisible());

    f.backend.on("GET", kResults).reply(503, Json{{"success", false}});
    // This tab has not been loaded before, so no cached rows can stand in for the failed answer
    // and the error face appears.
    hub->controller().onTabChanged(3);
    ASSERT_TRUE(testing::waitUntil([&] { return hub->face() == LabResultsHubPage::Face::error; }));
    EXPECT_EQ(hub->controller().errorText(), std::optional<QString>(resultText("msg_results_load_failed")));
    delete hub;
}

TEST(LabResultsHubPageScan, AScannedCodeFillsTheSearchAndLoadsAfterTheDebounceAndNothingDoesNothing) {
    HubFixture f;
    f.backend.on("GET", kResults).reply(200, page(Json::array(), 0, 1));
    QWidget window;
    auto* hub = new LabResultsHubPage({"ten-1", "user-1", "fac-1", std::nullopt, f.services()}, &window);
    window.show();
    // The page loads by itself; waiting for that request makes the later counts start from one.
    ASSERT_TRUE(f.backend.waitForRequestsTo("GET", kResults, 1));
    ASSERT_NE(hub->searchBox()->scanButton(), nullptr);

    auto scanner = std::make_shared<RecordingLabScanner>(std::nullopt);
    LabRecordScanner::setCurrent(scanner);
    testing::runTask(hub->scanIntoSearch());  // dismissed
    scanner->setAnswer(QString());
    testing::runTask(hub->scanIntoSearch());  // empty
    // 400 ms is longer than the 350 ms search delay, so a search wrongly started by either
    // fruitless scan would show up in the request count below.
    f.clock.advance(400ms);
    EXPECT_TRUE(hub->searchBox()->lineEdit()->text().isEmpty());

    scanner->setAnswer(QStringLiteral("RS-2026-0042"));
    testing::runTask(hub->scanIntoSearch());
    EXPECT_EQ(hub->searchBox()->lineEdit()->text(), QStringLiteral("RS-2026-0042"));
    EXPECT_EQ(f.backend.requestsTo("GET", kResults).size(), 1u);
    f.clock.advance(350ms);
    ASSERT_TRUE(f.backend.waitForRequestsTo("GET", kResults, 2));
    EXPECT_EQ(f.backend.requestsTo("GET", kResults).back().queryValue("search"), std::optional<QString>("RS-2026-0042"));
    // The scanner is set for the whole process, so it is taken out again before other tests run.
    LabRecordScanner::setCurrent(nullptr);
    delete hub;
}

// Gives the report tests a loaded page whose save dialog, file opener and folders are replaced by
// recording or temporary ones. The environment is replaced before the page is built and reset
// after the page is gone.
class LabResultsHubReports : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        dialog = std::make_shared<ScriptedFileDialogService>();
        opener = std::make_shared<RecordingExternalOpener>();
        PlatformFileEnvironment environment;
        environment.saveDialog = dialog;
        environment.opener = opener;
        environment.downloadsFolder = [this] { return root.filePath("Downloads"); };
        environment.documentsFolder = [this] { return root.filePath("Documents"); };
        environment.privateFolder = [this] { return root.filePath("private"); };
        QDir().mkpath(root.filePath("private"));
        PlatformFileEnvironment::setCurrent(environment);
        f.backend.on("GET", kResults).reply(200, page(Json::array({row("rs-1")}), 1, 1));
        window.resize(1200, 800);
        toasts = std::make_unique<design::NuvraToastHost>(&window, &f.clock);
        LabResultsHubPageInputs inputs{"ten-1", "user-1", "fac-1", std::nullopt, f.services()};
        hub = new LabResultsHubPage(std::move(inputs), &window);
        window.show();
        ASSERT_TRUE(testing::waitUntil([&] { return !hub->controller().isLoading(); }));
    }
    void TearDown() override {
        delete hub;
        toasts.reset();
        // The folder functions capture this fixture, so the environment must not keep them after
        // it is destroyed.
        PlatformFileEnvironment::resetForTesting();
    }
    // Empty when no toast is showing, so comparing texts needs no null check.
    QString toast() const { return toasts->current() ? toasts->current()->message() : QString(); }

    // Declared first and so destroyed last, because the toast host and the page's services point
    // at its clock.
    HubFixture f;
    QTemporaryDir root;
    std::shared_ptr<ScriptedFileDialogService> dialog;
    std::shared_ptr<RecordingExternalOpener> opener;
    QWidget window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    LabResultsHubPage* hub = nullptr;
};

TEST_F(LabResultsHubReports, PdfAndWordAreNamedAfterTheDocumentCodeOrReport) {
    const QString pdf = QStringLiteral("/api/v1/document_management/documents/doc-1/pdf/");
    const QString docx = QStringLiteral("/api/v1/document_management/documents/doc-1/docx/");
    f.backend.on("GET", pdf).replyRaw(200, "%PDF-1.4 one page", "application/pdf");
    f.backend.on("GET", docx).replyRaw(200, "PK word", "application/octet-stream");
    LabResultSetDTO set;
    set.id = QStringLiteral("rs-1");
    // Without a document id neither action asks the backend, opens a file or shows the save
    // dialog.
    testing::runTask(hub->handleViewReport(set));
    testing::runTask(hub->handleDownloadWord(set));
    EXPECT_TRUE(f.backend.requestsTo("GET", pdf).empty());
    EXPECT_TRUE(opener->openedFiles.empty());
    EXPECT_TRUE(dialog->saveRequests.empty());

    set.documentUuid = QStringLiteral("doc-1");
    // There is an id but no document code yet, so the file falls back to the name `report.pdf`.
    testing::runTask(hub->handleViewReport(set));
    ASSERT_EQ(opener->openedFiles.size(), 1u);
    EXPECT_TRUE(opener->openedFiles[0].endsWith(QStringLiteral("/report.pdf"))) << opener->openedFiles[0].toStdString();
    EXPECT_EQ(f.backend.requestsTo("GET", pdf).at(0).header("x-tenant-id"), "ten-1");

    set.documentCode = QStringLiteral("RPT-2026-0007");
    const QString target = root.filePath("RPT-2026-0007.docx");
    dialog->saveAnswers.push_back(target);
    testing::runTask(hub->handleDownloadWord(set));
    ASSERT_EQ(dialog->saveRequests.size(), 1u);
    EXPECT_EQ(dialog->saveRequests[0].suggestedName, "RPT-2026-0007.docx");
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "PK word");
    EXPECT_EQ(toast(), resultText("msg_report_docx_download_success"));

    // A cancelled save shows no success toast.
    dialog->saveAnswers.push_back(std::nullopt);
    testing::runTask(hub->handleDownloadWord(set));
    // This holds only if the toast of the earlier successful save is gone as well.
    EXPECT_NE(toast(), resultText("msg_report_docx_download_success"));
}

TEST_F(LabResultsHubReports, GeneratingShowsTheDocumentNumberAndReloads) {
    const QString generate = kResults + QStringLiteral("rs-1/generate-report/");
    f.backend.on("POST", generate).reply(200, envelope(Json{{"document_number", "RPT-2026-0009"}}));
    // Counted here and compared afterwards: a generated report adds exactly one load of the list,
    // and a refused one adds none.
    const size_t loadsBefore = f.backend.requestsTo("GET", kResults).size();
    LabResultSetDTO set;
    set.id = QStringLiteral("rs-1");
    testing::runTask(hub->handleCreateReport(set));
    EXPECT_EQ(f.backend.requestsTo("POST", generate).at(0).header("x-facility-id"), "fac-1");
    EXPECT_EQ(toast(), resultText("msg_report_generated") + QStringLiteral(" RPT-2026-0009"));
    EXPECT_EQ(f.backend.requestsTo("GET", kResults).size(), loadsBefore + 1);

    f.backend.on("POST", generate).reply(409, Json{{"detail", "Reports are issued for approved results."}});
    testing::runTask(hub->handleCreateReport(set));
    // Only the beginning is fixed; what follows the colon depends on the failure.
    EXPECT_TRUE(toast().startsWith(resultText("err_report_generate_failed") + QStringLiteral(": "))) << toast().toStdString();
    EXPECT_EQ(f.backend.requestsTo("GET", kResults).size(), loadsBefore + 1);
}

}  // namespace
}  // namespace nuvra::lab
