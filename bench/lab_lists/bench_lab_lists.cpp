// The laboratory lists over 10,000 samples of 2,000 requests: grouping by
// request with each group's acceptable samples and check state for a
// selection of 1,000 ids (group_ms), the client period filter of the lab
// lists over every row (filter_ms), against a plain stable sort of the same
// rows by barcode in the same run (sort_ms). Goal: ratio, the larger of the
// two over sort_ms, at most 3.

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouping.h"
#include "platform/common/clock.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using nuvra::bench::msSince;
using nuvra::bench::reportMeanMs;

using namespace nuvra;
using namespace nuvra::lab;

constexpr int kSamples = 10000;
constexpr int kRequests = 2000;

QList<LabSampleDTO> samples() {
    static const LabSampleStatus::Value kStatuses[] = {LabSampleStatus::received, LabSampleStatus::collected,
                                                       LabSampleStatus::accepted, LabSampleStatus::received};
    const QDateTime now = QDateTime::currentDateTime();
    QList<LabSampleDTO> rows;
    rows.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        LabSampleDTO s;
        s.uuid = QStringLiteral("s-%1").arg(i);
        // Barcodes out of order, so the sort has work to do.
        s.barcode = QStringLiteral("LAB-%1").arg((i * 7919) % kSamples, 5, 10, QLatin1Char('0'));
        s.requestUuid = QStringLiteral("r-%1").arg(i % kRequests);
        s.requestNumber = QStringLiteral("LAB-2026-%1").arg(i % kRequests);
        s.status = kStatuses[i % 4];
        s.receivedAt = now.addSecs(-3600 * (i % 900)).toString(Qt::ISODate);
        rows.push_back(std::move(s));
    }
    return rows;
}

void BM_LabListsGroupAndFilter(benchmark::State& state) {
    const QList<LabSampleDTO> rows = samples();
    const QSet<QString> capabilities{QStringLiteral("laboratory.sample.accept"), QStringLiteral("laboratory.sample.view")};
    QSet<QString> selection;
    for (int i = 0; i < 1000; ++i) selection.insert(QStringLiteral("s-%1").arg(i * 10));
    ManualClock clock(QDateTime::currentDateTimeUtc());
    double groupMs = 0, filterMs = 0, sortMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const QList<LabSampleRequestGroup> groups = labGroupSamplesByRequest(rows);
        int checked = 0;
        for (const LabSampleRequestGroup& group : groups) {
            const QList<LabSampleDTO> acceptable = labAcceptableSamples(group.samples, capabilities);
            checked += labGroupCheckState(acceptable, selection) != Qt::Unchecked ? 1 : 0;
        }
        benchmark::DoNotOptimize(checked);
        groupMs += msSince(start);
        if (groups.size() != kRequests) {
            state.SkipWithError("the grouping lost requests");
            return;
        }

        start = std::chrono::steady_clock::now();
        int kept = 0;
        for (const LabSampleDTO& s : rows)
            kept += PlatformDateRangeResolver::isWithinPeriod(s.receivedAt, LabHubDatePeriod::week, clock);
        benchmark::DoNotOptimize(kept);
        filterMs += msSince(start);

        QList<LabSampleDTO> sorted = rows;
        start = std::chrono::steady_clock::now();
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const LabSampleDTO& a, const LabSampleDTO& b) { return a.barcode < b.barcode; });
        benchmark::DoNotOptimize(sorted.front().barcode);
        sortMs += msSince(start);
    }
    reportMeanMs(state, {{"group_ms", groupMs}, {"filter_ms", filterMs}, {"sort_ms", sortMs}});
    state.counters["ratio"] = std::max(groupMs, filterMs) / sortMs;
}
BENCHMARK(BM_LabListsGroupAndFilter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
