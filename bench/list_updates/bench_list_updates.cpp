// One sample's status change in a shown 500-sample register (25 requests of
// 20, table rows) rendered again and laid out (update_us), against
// QStandardItemModel::setData on the cells of one row of a shown 500-row
// table, laid out the same way, in the same run (update_ratio, goal at most
// 3). rows_created: sample rows built per change (goal at most 1).

#include "bench/run_benchmarks.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouped_view.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace nuvra;
using namespace nuvra::lab;

constexpr int kSamples = 500;
constexpr int kPerRequest = 20;
constexpr int kCellsPerRow = 6;  // check box, barcode, type, test, received, status

QList<LabSampleDTO> registerPage() {
    QList<LabSampleDTO> rows;
    for (int i = 0; i < kSamples; ++i) {
        LabSampleDTO s;
        s.uuid = QStringLiteral("s-%1").arg(i);
        s.barcode = QStringLiteral("LAB-%1").arg(i, 5, 10, QLatin1Char('0'));
        s.requestUuid = QStringLiteral("r-%1").arg(i / kPerRequest);
        s.requestNumber = QStringLiteral("LAB-2026-%1").arg(i / kPerRequest);
        s.sampleTypeCode = QStringLiteral("BLOOD");
        s.status = LabSampleStatus::received;
        rows.push_back(std::move(s));
    }
    return rows;
}

double usSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void BM_SamplesRegisterOneStatusChange(benchmark::State& state) {
    const QSet<QString> capabilities{QStringLiteral("laboratory.sample.view"), QStringLiteral("laboratory.sample.accept"),
                                     QStringLiteral("laboratory.sample.receive")};
    QList<LabSampleDTO> page = registerPage();
    QWidget host;
    host.resize(1200, 800);
    auto* view = new LabSamplesGroupedByRequestView(&host);
    view->resize(host.size());
    host.show();
    view->render({page, capabilities, {}, false, true, NuvraWorkbenchViewMode::table}, {});
    QApplication::processEvents();

    QStandardItemModel model(kSamples, kCellsPerRow);
    for (int r = 0; r < kSamples; ++r) {
        for (int c = 0; c < kCellsPerRow; ++c) model.setItem(r, c, new QStandardItem(QStringLiteral("cell %1").arg(c)));
    }
    QTableView table;
    table.setModel(&model);
    table.resize(1200, 800);
    table.show();
    QApplication::processEvents();

    double updateUs = 0;
    double baselineUs = 0;
    const int builtBefore = view->rowsBuilt();
    int changes = 0;
    constexpr int kChanged = kSamples / 2;
    for (auto _ : state) {
        const bool accepted = page[kChanged].status == LabSampleStatus::accepted;
        page[kChanged].status = accepted ? LabSampleStatus::received : LabSampleStatus::accepted;
        auto start = std::chrono::steady_clock::now();
        view->render({page, capabilities, {}, false, true, NuvraWorkbenchViewMode::table}, {});
        QApplication::processEvents();
        updateUs += usSince(start);

        start = std::chrono::steady_clock::now();
        for (int c = 0; c < kCellsPerRow; ++c) {
            model.setData(model.index(kChanged, c), accepted ? QStringLiteral("received") : QStringLiteral("accepted"));
        }
        QApplication::processEvents();
        baselineUs += usSince(start);
        ++changes;
    }
    if (changes == 0) return;
    state.counters["update_us"] = updateUs / changes;
    state.counters["baseline_us"] = baselineUs / changes;
    state.counters["update_ratio"] = baselineUs > 0 ? updateUs / baselineUs : 0;
    state.counters["rows_created"] = double(view->rowsBuilt() - builtBefore) / changes;
}
BENCHMARK(BM_SamplesRegisterOneStatusChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    return nuvra::bench::runBenchmarks<QApplication>(argc, argv);
}
