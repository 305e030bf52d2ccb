// One evidence append (sign with the device key, encrypt the whole log,
// replace the file atomically) on a log that already holds 1,000 events.
// Counter append_ms: the mean time of one append (goal: under 50 ms).
// Counter flush_ratio: keeping the verdicts of one 200-event sync answer on
// that log (one write), against one append in the same run (goal: at most 3).
// Counter sort_ratio: the roster order of 1,000 Arabic names against a plain
// sort of the same names (goal: at most 4).

#include "bench/run_benchmarks.h"
#include "modules/education/attendance/data/evidence_builder.h"
#include "modules/education/attendance/data/evidence_test_support.h"
#include "modules/education/attendance/domain/roster_ordering.h"
#include "platform/attendance_crypto/device_key.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using namespace nuvra::attendance;

void appendToAThousandEventLog(benchmark::State& state) {
    testing::EvidenceFixture fx;
    testing::FixedSigner quickSigner(
        QByteArray::fromHex("3046022100efd48b2aacb6a8fd1140dd9cd45e81d69d2c877b56aaf991c34d0ea84eaf3716"
                            "022100f7cb1c942d657c41d436c7a1b6e29f65f3e900dbb9aff4064dc4ab2f843acda8"));
    EvidenceBuilder filler(QStringLiteral("dev-1"), quickSigner, *fx.store);
    for (int i = 0; i < 1000; ++i) {
        nuvra::testing::runTask(filler.record({{QStringLiteral("code"), QStringLiteral("123456")}}, QStringLiteral("code"),
                                              QStringLiteral("session-1"), 113333333 + i));
    }
    SoftwareDeviceKeyService keys(fx.secrets);
    nuvra::testing::runTask(keys.ensureKey());
    EvidenceBuilder builder(QStringLiteral("dev-1"), keys, *fx.store);

    double totalMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto envelope =
            nuvra::testing::runTask(builder.record({{QStringLiteral("nonce"), QStringLiteral("AAECAwQFBgcICQoLDA0ODw==")}},
                                                   QStringLiteral("qr"), QStringLiteral("session-1"), 113334333));
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(envelope);
    }
    state.counters["append_ms"] = totalMs / double(state.iterations());
    state.counters["events"] = double(fx.store->items().size());

    // The verdicts of one sync answer on the oldest 200 pending events.
    QList<std::pair<QString, Json>> verdicts;
    const auto pending = fx.store->pending();
    for (int i = 0; i < 200; ++i) {
        verdicts.append({pending[i].eventUuid(), Json{{"event_uuid", pending[i].eventUuid().toStdString()},
                                                      {"outcome", "ACCEPTED"},
                                                      {"record_status", "PRESENT"},
                                                      {"reasons", Json::array()}}});
    }
    QElapsedTimer flushTimer;
    flushTimer.start();
    nuvra::testing::runTask(fx.store->markSyncedAll(std::move(verdicts)));
    const double flushMs = double(flushTimer.nsecsElapsed()) / 1e6;
    state.counters["flush_ms"] = flushMs;
    state.counters["flush_ratio"] = flushMs / (totalMs / double(state.iterations()));
}

BENCHMARK(appendToAThousandEventLog)->Iterations(50)->Unit(benchmark::kMillisecond);

void sortAThousandArabicNames(benchmark::State& state) {
    const QStringList given{"محمد", "أحمد", "إبراهيم", "فاطمة", "عائشة", "يوسف", "آمنة", "مريم", "علي", "حسن"};
    const QStringList family{"العبيدي", "الجبوري", "الحسيني", "التميمي", "الدليمي", "الربيعي", "الزبيدي", "الكبيسي"};
    QStringList names;
    for (int i = 0; i < 1000; ++i)
        names << given[(i * 7) % given.size()] + u' ' + family[(i * 3) % family.size()] + u' ' + QString::number(i);
    const std::function<double(const QString&)> absence = [](const QString&) { return 0.0; };
    const std::function<QString(const QString&)> name = [](const QString& n) { return n; };
    double rosterNs = 0;
    double plainNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const auto sorted =
            nuvra::attendance::sortRosterItems(names, absence, nuvra::attendance::RosterSortMode::alphabetical, name, name);
        rosterNs += double(timer.nsecsElapsed());
        benchmark::DoNotOptimize(sorted);
        QStringList plain = names;
        timer.restart();
        std::sort(plain.begin(), plain.end(), [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
        plainNs += double(timer.nsecsElapsed());
        benchmark::DoNotOptimize(plain);
    }
    state.counters["sort_ratio"] = rosterNs / plainNs;
}

BENCHMARK(sortAThousandArabicNames)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
