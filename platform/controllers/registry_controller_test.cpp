/*
 * Drives a RegistryController with a scripted loader, a logging bulk handler, recorded telemetry
 * and a manual clock. Time moves just when a test calls advance(), which fixes the moment a search
 * fires or a load answers; settle() then runs the queued events. make() builds the controller over
 * the fixture's members, and the tests read loader.calls, bulkLog and the telemetry events to see
 * what it asked for.
 */
#include "platform/controllers/registry_controller.h"

#include "testing/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra {
namespace {

using namespace std::chrono_literals;

struct Row {
    QString id;
    QString name;
};

struct RowFilter : BaseRegistryFilter {
    QString status;
};

// Copies everything, then replaces the values that are present. search is assigned as an optional,
// so an empty text arrives as a value and not as nullopt.
RowFilter copyFilter(const RowFilter& filter, const RegistryFilterChange& change) {
    RowFilter copy = filter;
    if (change.page) copy.page = *change.page;
    if (change.search) copy.search = change.search;
    if (change.ordering) copy.ordering = change.ordering;
    return copy;
}

// Flattens each report into one colon-joined string, such as "bulk:Test Registry:DEACTIVATE:2", so
// order and content can be compared as a plain list.
class RecordingTelemetry final : public TelemetryProvider {
public:
    QStringList events;
    void trackScreen(const QString& name) override { events << "screen:" + name; }
    void trackSearch(const QString& scope, const QString& query) override { events << "search:" + scope + ":" + query; }
    void trackBulkAction(const QString& scope, const QString& action, int count) override {
        events << QStringLiteral("bulk:%1:%2:%3").arg(scope, action).arg(count);
    }
    void trackExport(const QString& scope, const QString& format, int count) override {
        events << QStringLiteral("export:%1:%2:%3").arg(scope, format).arg(count);
    }
};

// A scripted loader: records each filter, answers after the given wait on
// the manual clock, or fails with the given text.
struct FakeLoader {
    ManualClock* clock = nullptr;
    std::vector<RowFilter> calls;
    std::vector<std::chrono::milliseconds> waits;  // per call; none: at once
    // Read when the loader is called, so changing it does not affect a load under way.
    std::optional<QString> failWith;
    std::vector<Row> rows{{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}};
};

// Takes its filter, wait and failure by value because they must live on across the sleep. A wait
// of 0 does not suspend.
QCoro::Task<RegistryResult<Row>> answer(FakeLoader* loader, RowFilter filter, std::chrono::milliseconds wait,
                                        std::optional<QString> failure) {
    if (wait.count() > 0) co_await loader->clock->sleep(wait);
    if (failure) throw GenericError(*failure);
    RegistryResult<Row> page;
    page.items = loader->rows;
    // The extra row echoes the filter, which makes a page four rows: three scripted and this one.
    page.items.push_back(Row{QStringLiteral("p%1").arg(filter.page), filter.search.value_or(QString())});
    page.totalCount = qint64(page.items.size());
    page.page = filter.page;
    co_return page;
}

struct BulkLog {
    std::vector<std::pair<QString, QStringList>> calls;
    bool fail = false;
};

QCoro::Task<> bulk(BulkLog* log, QString action, QStringList ids) {
    // Logged before the failure, so a refused call counts as well.
    log->calls.emplace_back(action, ids);
    if (log->fail) throw GenericError(QStringLiteral("refused"));
    co_return;
}

// Lets a test watch a task without blocking on it: the flag turns true at the end and stays false
// if the task throws.
QCoro::Task<> finish(QCoro::Task<> task, bool* done) {
    co_await std::move(task);
    *done = true;
}

class RegistryControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The service is one instance for the process, hence the reset on both sides of each test.
        TelemetryService::instance().resetForTesting();
        TelemetryService::instance().addProvider(telemetry);
        loader.clock = &clock;
    }
    void TearDown() override { TelemetryService::instance().resetForTesting(); }

    std::unique_ptr<RegistryController<Row, RowFilter>> make() {
        RowFilter initial;
        initial.pageSize = 10;
        initial.status = QStringLiteral("ACTIVE");
        // The lambdas keep pointers to fixture members, which outlive a controller made inside a
        // test body.
        FakeLoader* l = &loader;
        BulkLog* b = &bulkLog;
        return std::make_unique<RegistryController<Row, RowFilter>>(
            [b](QString action, QStringList ids) { return bulk(b, std::move(action), std::move(ids)); }, initial, copyFilter,
            [l](RowFilter filter) {
                // The index before the append: the first call takes waits[0], and calls past the
                // end of waits answer at once.
                const std::size_t n = l->calls.size();
                l->calls.push_back(filter);
                const auto wait = n < l->waits.size() ? l->waits[n] : 0ms;
                return answer(l, std::move(filter), wait, l->failWith);
            },
            QStringLiteral("Test Registry"), &clock);
    }

    void settle() {
        // Several passes, because handling one event may queue another.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    ManualClock clock;
    std::shared_ptr<RecordingTelemetry> telemetry = std::make_shared<RecordingTelemetry>();
    FakeLoader loader;
    BulkLog bulkLog;
};

TEST_F(RegistryControllerTest, StartsLoadingWithAnEmptyResultAndReportsTheScreen) {
    auto controller = make();
    EXPECT_TRUE(controller->isLoading());
    EXPECT_TRUE(controller->isEmpty());
    EXPECT_EQ(controller->result().page, 1);
    EXPECT_FALSE(controller->result().hasNext);
    EXPECT_FALSE(controller->result().hasPrevious);
    EXPECT_TRUE(loader.calls.empty());
    EXPECT_EQ(telemetry->events, QStringList{"screen:Test Registry"});

    QSignalSpy changed(controller.get(), &RegistryControllerBase::changed);
    testing::runTask(controller->load());
    EXPECT_FALSE(controller->isLoading());
    EXPECT_EQ(controller->result().items.size(), 4u);
    // One signal when the load starts and one when it ends.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(RegistryControllerTest, ThreeQuickKeysGiveOneSearchAndOneLoadOnPageOne) {
    auto controller = make();
    controller->changePage(4);
    settle();
    // Forgets the load of page 4, so the search below is counted from zero and must bring the page
    // back to 1.
    loader.calls.clear();
    controller->onSearchChanged("a");
    clock.advance(100ms);
    controller->onSearchChanged("ab");
    clock.advance(399ms);
    // Keys fall at 0, 100 and 499 ms, and each restarts the 400 ms delay. The last one is due at
    // 899 ms: nothing at 898, the load one millisecond later.
    controller->onSearchChanged("abc");
    clock.advance(399ms);
    EXPECT_TRUE(loader.calls.empty());
    clock.advance(1ms);
    settle();
    ASSERT_EQ(loader.calls.size(), 1u);
    EXPECT_EQ(loader.calls[0].search, QStringLiteral("abc"));
    EXPECT_EQ(loader.calls[0].page, 1);
    EXPECT_EQ(telemetry->events.filter("search:"), QStringList{"search:Test Registry:abc"});

    // Clearing the box is a search for empty text, which has to replace "abc" rather than leave
    // it.
    controller->onSearchChanged("");
    clock.advance(400ms);
    settle();
    ASSERT_EQ(loader.calls.size(), 2u);
    EXPECT_EQ(loader.calls[1].search, QString());
    EXPECT_TRUE(loader.calls[1].search.has_value());
}

TEST_F(RegistryControllerTest, OrderingResetsThePageAndPagingKeepsTheRest) {
    auto controller = make();
    controller->onSearchChanged(" x ");
    clock.advance(400ms);
    controller->applyOrdering(QStringLiteral("-name"));
    controller->changePage(3);
    settle();
    // Call 0 is the search, 1 the ordering, 2 the paging. The search text keeps its spaces.
    ASSERT_EQ(loader.calls.size(), 3u);
    EXPECT_EQ(loader.calls[1].ordering, QStringLiteral("-name"));
    EXPECT_EQ(loader.calls[1].page, 1);
    EXPECT_EQ(loader.calls[2].page, 3);
    EXPECT_EQ(loader.calls[2].search, QStringLiteral(" x "));
    EXPECT_EQ(loader.calls[2].ordering, QStringLiteral("-name"));
    EXPECT_EQ(loader.calls[2].status, QStringLiteral("ACTIVE"));

    controller->applyOrdering(std::nullopt);
    settle();
    EXPECT_EQ(loader.calls.back().ordering, QString());
    EXPECT_EQ(loader.calls.back().page, 1);

    RowFilter own = controller->filter();
    own.status = QStringLiteral("PENDING");
    own.page = 1;
    controller->updateFilter(own);
    settle();
    EXPECT_EQ(loader.calls.back().status, QStringLiteral("PENDING"));
}

TEST_F(RegistryControllerTest, AFailureKeepsThePageAndDropsTheExceptionPrefix) {
    auto controller = make();
    testing::runTask(controller->load());
    loader.failWith = QStringLiteral("Exception: server down");
    testing::runTask(controller->load());
    EXPECT_TRUE(controller->hasError());
    EXPECT_FALSE(controller->isLoading());
    EXPECT_EQ(controller->errorMessage(), QStringLiteral("server down"));
    EXPECT_EQ(controller->result().items.size(), 4u);

    loader.failWith.reset();
    // Two loads have run, so the next one is the third and takes the 50 ms entry.
    loader.waits = {0ms, 0ms, 50ms};
    bool done = false;
    auto loading = controller->load();
    auto again = finish(std::move(loading), &done);
    EXPECT_FALSE(controller->hasError());
    EXPECT_TRUE(controller->isLoading());
    // The old message stays until another failure replaces it; hasError() tells whether it
    // applies.
    EXPECT_EQ(controller->errorMessage(), QStringLiteral("server down"));
    clock.advance(50ms);
    settle();
    EXPECT_TRUE(done);
    EXPECT_FALSE(controller->hasError());
}

TEST_F(RegistryControllerTest, OnlyTheNewestOverlappingLoadApplies) {
    auto controller = make();
    // Page 2 would answer at 200 ms and page 5 at 50 ms. Page 5 is applied, and the late page 2
    // finds a newer generation and is dropped.
    loader.waits = {200ms, 50ms};
    controller->changePage(2);
    controller->changePage(5);
    clock.advance(50ms);
    settle();
    EXPECT_EQ(controller->result().page, 5);
    EXPECT_FALSE(controller->isLoading());
    clock.advance(150ms);
    settle();
    EXPECT_EQ(controller->result().page, 5);
}

TEST_F(RegistryControllerTest, BulkActionsSendTheSelectionClearItAndReload) {
    auto controller = make();
    testing::runTask(controller->performBulkAction("DEACTIVATE"));
    EXPECT_TRUE(bulkLog.calls.empty());
    EXPECT_TRUE(loader.calls.empty());

    controller->selection().toggle("b");
    controller->selection().setSelected("a", true);
    // Repeating a selection adds nothing, so the count stays at 2.
    controller->selection().setSelected("a", true);
    EXPECT_EQ(controller->selectedCount(), 2);

    bulkLog.fail = true;
    EXPECT_THROW(testing::runTask(controller->performBulkAction("DEACTIVATE")), GenericError);
    // Ids keep the order they were chosen in, and the refused action leaves them selected.
    EXPECT_EQ(controller->selection().selectedItems(), (QStringList{"b", "a"}));
    EXPECT_TRUE(loader.calls.empty());

    bulkLog.fail = false;
    QSignalSpy changed(controller.get(), &RegistryControllerBase::changed);
    testing::runTask(controller->performBulkAction("DEACTIVATE"));
    // The refused call is the first entry, the accepted one the second.
    ASSERT_EQ(bulkLog.calls.size(), 2u);
    EXPECT_EQ(bulkLog.calls[1].second, (QStringList{"b", "a"}));
    EXPECT_EQ(controller->selectedCount(), 0);
    EXPECT_EQ(loader.calls.size(), 1u);
    EXPECT_EQ(changed.count(), 3);  // the clear, and the load's start and end
    EXPECT_TRUE(telemetry->events.contains("bulk:Test Registry:DEACTIVATE:2"));
}

TEST_F(RegistryControllerTest, SelectionNotifiesOnlyOnChange) {
    SelectionController selection;
    QSignalSpy changed(&selection, &SelectionController::changed);
    selection.clear();
    EXPECT_EQ(changed.count(), 0);
    selection.toggle("x");
    selection.toggle("y");
    QStringList snapshot = selection.selectedItems();
    selection.toggle("x");
    EXPECT_EQ(snapshot, (QStringList{"x", "y"}));
    // Three toggles that changed something; the clear of an empty selection above was silent.
    EXPECT_EQ(changed.count(), 3);
    selection.clear();
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(RegistryControllerTest, ExportsTheSelectedRowsOfThePageInOrder) {
    auto controller = make();
    const auto idOf = [](const Row& row) { return row.id; };
    const auto toJson = [](const Row& row) { return Json{{"name", toStdString(row.name)}, {"id", toStdString(row.id)}}; };
    EXPECT_EQ(controller->exportSelectedJson(idOf, toJson), QStringLiteral("[]"));
    EXPECT_TRUE(telemetry->events.contains("export:Test Registry:JSON:0"));

    testing::runTask(controller->load());
    // Chosen c before a, yet the output follows the page; an id that is not on it is left out.
    controller->selection().toggle("c");
    controller->selection().toggle("a");
    controller->selection().toggle("elsewhere");
    const QString expected = QStringLiteral(
        "[\n"
        "  {\n"
        "    \"name\": \"Alpha\",\n"
        "    \"id\": \"a\"\n"
        "  },\n"
        "  {\n"
        "    \"name\": \"Gamma\",\n"
        "    \"id\": \"c\"\n"
        "  }\n"
        "]");
    EXPECT_EQ(controller->exportSelectedJson(idOf, toJson), expected);
}

TEST_F(RegistryControllerTest, DisposalDropsAWaitingSearch) {
    auto controller = make();
    controller->onSearchChanged("abc");
    EXPECT_TRUE(controller->isSearchPending());
    controller->dispose();
    // Well past the 400 ms delay, so a search still waiting would have fired.
    clock.advance(1s);
    settle();
    EXPECT_TRUE(loader.calls.empty());
    QSignalSpy changed(controller.get(), &RegistryControllerBase::changed);
    // The selection still works after dispose(), but its changes are no longer passed on.
    controller->selection().toggle("a");
    EXPECT_EQ(changed.count(), 0);
}

}  // namespace
}  // namespace nuvra
