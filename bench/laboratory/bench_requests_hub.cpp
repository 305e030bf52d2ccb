// The requests hub over 10,000 loaded requests: every filter at once
// (filter_ms), then the sort of the whole filtered list and the cut to one
// page (sort_page_ms), against a QSortFilterProxyModel with a fixed-string
// filter and a sort over the same rows in the same run. Goal: filter_ratio
// at most 2.

#include "bench/bench_timing.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_controller.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using nuvra::bench::msSince;
using nuvra::bench::reportMeanMs;

using namespace nuvra;
using namespace nuvra::lab;

// Loads a hub controller from an in-memory repository, sets its filters and sort once, and then
// times its filtered list and its page separately in each iteration. A Qt proxy over the same
// request numbers and customer names serves as the yardstick. The setup runs in order before the
// loop: load, filters, search text, then the clock moved past the search debounce. No main is
// defined here, so the benchmark has to be linked with one.
constexpr int kRows = 10000;

// The loaded list as the back end would give it; the hub never calls anything else.
class LoadedRequests final : public ILabRequestRepository {
public:
    // Takes the rows by value and moves them in, so a caller that passes a named list keeps its
    // own; the benchmark still needs that list to fill the Qt model.
    explicit LoadedRequests(std::vector<LaboratoryRequestDTO> rows) : rows_(std::move(rows)) {}
    // Ignores the query and returns every row, which leaves the filtering to the hub. The body
    // awaits nothing, so it needs no event loop to finish.
    QCoro::Task<std::vector<LaboratoryRequestDTO>> fetchProviderWorkbenchRequests(LabWorkbenchQuery, QString) override {
        std::vector<LaboratoryRequestDTO> copy = rows_;  // a member handed to co_return is moved from
        co_return copy;
    }
    // This and the overrides below complete at once with an empty or default value; they are here
    // to satisfy the interface.
    QCoro::Task<std::vector<LaboratoryRequestDTO>> fetchLaboratoryRequests(QString, std::optional<QString>, QString) override {
        co_return {};
    }
    QCoro::Task<std::vector<LaboratoryRequestLookupDTO>> lookupRequests(QString, QString, QString) override { co_return {}; }
    QCoro::Task<LaboratoryRequestDTO> fetchLaboratoryRequestDetail(QString, QString, QString) override { co_return {}; }
    QCoro::Task<std::vector<LaboratoryRequestDTO>> fetchMyRequests(QString) override { co_return {}; }
    QCoro::Task<std::vector<LabExternalPartyDTO>> searchExternalParties(QString, QString, QString) override { co_return {}; }
    QCoro::Task<LaboratoryRequestDTO> createHybridRequest(LabHybridRequestInput, QString) override { co_return {}; }
    QCoro::Task<LaboratoryRequestDTO> updateHybridRequest(QString, LabHybridRequestInput, QString) override { co_return {}; }
    QCoro::Task<std::vector<Json>> persistRequestAttachments(std::vector<Json>, QString, QString) override { co_return {}; }
    QCoro::Task<LaboratoryRequestDTO> providerIntakeDecision(LabIntakeDecisionInput, QString) override { co_return {}; }
    QCoro::Task<void> deleteRequest(QString, QString, QString) override { co_return; }
    QCoro::Task<LabRequestPrintData> fetchPrintData(QString, QString, QString) override { co_return {}; }

private:
    std::vector<LaboratoryRequestDTO> rows_;
};

std::vector<LaboratoryRequestDTO> requests() {
    static const char* const kIntake[] = {"APPROVED", "PENDING_APPROVAL", "REJECTED", "DRAFT"};
    static const char* const kProcessing[] = {"NOT_RECEIVED", "IN_PROGRESS", "RECEIVED", "REPORT_ISSUED"};
    const QDate today = QDate::currentDate();
    std::vector<LaboratoryRequestDTO> rows;
    for (int i = 0; i < kRows; ++i) {
        LaboratoryRequestDTO r;
        r.id = QStringLiteral("req-%1").arg(i);
        // Zero padding makes text order match number order: 00042 sorts before 00100, where 42
        // would sort after 100.
        r.requestNumber = QStringLiteral("LAB-2026-%1").arg(i, 5, 10, QLatin1Char('0'));
        r.intakeStatus = QString::fromLatin1(kIntake[i % 4]);
        // Dividing by 4 first changes the processing status once per round of intake statuses, so
        // 16 rows cover all 16 pairs: row 5 is PENDING_APPROVAL with IN_PROGRESS. With i % 4
        // alone, an intake status would meet the same processing status each time.
        r.processingStatus = QString::fromLatin1(kProcessing[(i / 4) % 4]);
        // Two rows in three are CUSTOMER_DELIVERY. Together with APPROVED on every fourth row,
        // that leaves 1,666 of the 10,000 with both.
        r.sampleDeliveryMode = i % 3 ? QStringLiteral("CUSTOMER_DELIVERY") : QStringLiteral("FIELD_COLLECTION");
        r.customerOrganizationName = QStringLiteral("Customer %1").arg(i % 97);
        r.projectName = QStringLiteral("Project %1").arg(i % 31);
        // Dates run from today back to 19 days ago, counted from the day of the run, so the rows
        // do not grow old against the clock.
        r.createdAt = today.addDays(-(i % 20)).toString(Qt::ISODate) + QStringLiteral("T09:00:00");
        LabRequestItemDTO item;
        item.testNameEn = QStringLiteral("Compressive strength");
        item.laboratoryTestCode = QStringLiteral("LT-%1").arg(i % 7);
        r.items = {item, item};
        rows.push_back(std::move(r));
    }
    return rows;
}

void BM_RequestsHubFilters(benchmark::State& state) {
    const std::vector<LaboratoryRequestDTO> rows = requests();
    LabRequestsHubServices services;
    services.repository = std::make_shared<LoadedRequests>(rows);
    services.preferences = nullptr;
    ManualClock clock(QDateTime::currentDateTimeUtc());
    // Only the address is handed over, so the clock must outlive the hub; being declared first, it
    // is destroyed after it.
    services.clock = &clock;
    LabRequestsHubController hub(QStringLiteral("fac-1"), LabRequestStatusFilter::approved, QStringLiteral("ten-1"),
                                 QStringLiteral("user-1"), services);
    auto load = hub.loadRequests();
    Q_UNUSED(load);
    hub.onDeliveryModeFilterChanged(LabDeliveryModeFilter::customerDelivery);
    hub.onDatePeriodChanged(LabHubDatePeriod::month);
    hub.onSearchChanged(QStringLiteral("lab-2026"));
    // Moves the manual clock on by the debounce once the search text is set, so the setup has no
    // real wait.
    clock.advance(std::chrono::milliseconds(LabRequestsHubController::kSearchDebounceMs));
    QStandardItemModel model(kRows, 2);
    for (int i = 0; i < kRows; ++i) {
        // setItem hands the new item to the model, which owns and deletes it.
        model.setItem(i, 0, new QStandardItem(rows[size_t(i)].requestNumber));
        model.setItem(i, 1, new QStandardItem(rows[size_t(i)].customerOrganizationName));
    }
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // Column -1 searches every column. The search text is the prefix of all request numbers, so
    // the proxy accepts all 10,000 rows.
    proxy.setFilterKeyColumn(-1);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    hub.onSortChanged(design::NuvraTableSort{QStringLiteral("request_number"), design::NuvraSortDirection::descending});

    double filterMs = 0, sortPageMs = 0, proxyMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const auto filtered = hub.filteredRequests();
        benchmark::DoNotOptimize(filtered.size());
        filterMs += msSince(start);
        // Keeps an empty list from being timed, as when the load brought no rows or the filters
        // exclude them all.
        if (filtered.isEmpty()) {
            state.SkipWithError("the filters kept nothing");
            return;
        }
        start = std::chrono::steady_clock::now();
        const auto page = hub.paginatedRequests();
        benchmark::DoNotOptimize(page.size());
        sortPageMs += msSince(start);

        start = std::chrono::steady_clock::now();
        // Going through the empty string makes each iteration change the filter text instead of
        // setting the one already there.
        proxy.setFilterFixedString(QString());
        proxy.setFilterFixedString(QStringLiteral("lab-2026"));
        proxy.sort(0, Qt::DescendingOrder);
        benchmark::DoNotOptimize(proxy.rowCount());
        proxyMs += msSince(start);
    }
    reportMeanMs(state, {{"filter_ms", filterMs}, {"sort_page_ms", sortPageMs}});
    // Only the hub's filtering enters the ratio; sortPageMs is reported on its own.
    state.counters["filter_ratio"] = filterMs / proxyMs;
}
BENCHMARK(BM_RequestsHubFilters)->Unit(benchmark::kMillisecond);

}  // namespace
