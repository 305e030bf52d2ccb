// The collection visits hub over 2,000 visits: every derived list of one
// notification with a two-word search (derive_ms), against a
// QSortFilterProxyModel filtering the same rows' search texts by a fixed
// string and sorting them (proxy_ms) in the same run. Goal: ratio, derive_ms
// over proxy_ms, at most 2.

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_hub_controller.h"

#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using nuvra::bench::msSince;
using nuvra::bench::reportMeanMs;

using namespace nuvra;
using namespace nuvra::lab;

// Times deriveCollectionVisits on a generated list and, in the same iteration, a proxy model that
// filters and sorts the search texts of the same rows. The rows, their facts and the model are
// built once before the loop, so only the repeated work is measured. Each snapshot is checked
// before the proxy has its turn, and a wrong one ends the benchmark with an error. The two running
// totals become mean times and a ratio at the end.
constexpr int kVisits = 2000;

// Every value comes from the index and `today`, so a given date yields the same rows on each run.
CollectionVisits visits(const QDate& today) {
    static const char* kStatuses[] = {"SCHEDULED", "REQUESTED", "IN_PROGRESS", "CONFIRMED", "COMPLETED", "CANCELLED"};
    static const char* kProjects[] = {"Ring road bridge", "Airport road widening", "River wall repair", "Zayouna school"};
    CollectionVisits rows;
    rows.reserve(kVisits);
    for (int i = 0; i < kVisits; ++i) {
        // The offset runs from -7 to 7: i = 0 is a week ago, i = 7 is today, i = 14 is a week
        // ahead.
        const QDate day = today.addDays(i % 15 - 7);
        // Hours run from 06 to 20 and are zero-padded for the ISO form: i = 22 gives today at
        // T13:22:00.
        const QString start =
            day.toString(Qt::ISODate) +
            QStringLiteral("T%1:%2:00").arg(6 + i % 15, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        // 7919 shares no factor with 2000, so the visit numbers are all distinct yet out of order:
        // i = 1 gives CV-1919, i = 2 gives CV-1838.
        Json visit{{"uuid", QStringLiteral("v-%1").arg(i).toStdString()},
                   {"visit_number", QStringLiteral("CV-%1").arg((i * 7919) % kVisits).toStdString()},
                   {"status", kStatuses[i % 6]},
                   {"laboratory_request_number", QStringLiteral("LAB-2026-%1").arg(i).toStdString()},
                   {"project_name", kProjects[i % 4]},
                   {"customer_organization_name", QStringLiteral("Customer %1").arg(i % 97).toStdString()},
                   {"site_address", QStringLiteral("Street %1, block %2").arg(i % 50).arg(i % 13).toStdString()},
                   {"created_at", today.addDays(-(i % 80)).toString(Qt::ISODate).toStdString() + "T08:00:00Z"},
                   {"target_tests", {{{"laboratory_test_code", "SLUMP"}, {"expected_samples_count", 2}}}},
                   {"appointments", {{{"scheduled_start", start.toStdString()}, {"status", "CONFIRMED"}}}},
                   {"collection_tasks",
                    {{{"task_number", QStringLiteral("CT-%1").arg(i).toStdString()},
                      {"members", {{{"person_display_name", "Field Collector"}, {"role", "COLLECTOR"}}}}}}}};
        rows.append(CollectionVisitRequestDTO::fromJson(visit));
    }
    return rows;
}

void BM_CollectionVisitsDerive(benchmark::State& state) {
    const QDate today = QDate::currentDate();
    const CollectionVisits rows = visits(today);
    // Worked out once per load, as the controller does.
    std::vector<CollectionVisitFacts> facts;
    // facts[i] belongs to rows[i]; the two are passed on side by side, so their order must stay
    // the same.
    for (const auto& visit : rows) facts.push_back(collectionVisitFacts(visit, {}));
    QStandardItemModel model(int(rows.size()), 1);
    // The model takes ownership of each item.
    for (int i = 0; i < rows.size(); ++i) model.setItem(i, 0, new QStandardItem(facts[size_t(i)].searchText));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    double deriveMs = 0, proxyMs = 0;
    bool flip = false;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // No single generated field holds both words: "road" occurs in two of the four project
        // names, "collector" in the task member.
        const CollectionVisitsSnapshot snapshot =
            deriveCollectionVisits(rows, facts, QStringLiteral("road collector"), QStringLiteral("ALL"), today);
        benchmark::DoNotOptimize(snapshot.visitsNewestFirst.size());
        deriveMs += msSince(start);
        // Checked after the reading, so the check costs derive_ms nothing. SkipWithError does not
        // leave the function by itself, hence the return, which also skips the counters.
        if (snapshot.filteredVisits.isEmpty() || snapshot.hourlyVisitsMap.size() != 11) {
            state.SkipWithError("the derived lists are wrong");
            return;
        }

        // Switching both the string and the sort order gives the proxy real work each time,
        // instead of asking for the state it already holds.
        flip = !flip;
        start = std::chrono::steady_clock::now();
        proxy.setFilterFixedString(flip ? QStringLiteral("road") : QStringLiteral("collector"));
        proxy.sort(0, flip ? Qt::AscendingOrder : Qt::DescendingOrder);
        benchmark::DoNotOptimize(proxy.rowCount());
        proxyMs += msSince(start);
    }
    reportMeanMs(state, {{"derive_ms", deriveMs}, {"proxy_ms", proxyMs}});
    state.counters["ratio"] = deriveMs / proxyMs;
}
// No iteration count is fixed, so the library chooses one.
BENCHMARK(BM_CollectionVisitsDerive)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
