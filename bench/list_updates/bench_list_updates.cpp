// One row's change in a shown list, rendered again and laid out (update_us),
// against QStandardItemModel::setData on the cells of one row of a shown
// table of as many rows, laid out the same way, in the same run
// (update_ratio, goal at most 3). rows_created: rows built per change (goal
// at most 1). The lists: a 500-sample register (25 requests of 20, table
// rows) where one sample's status changes (handed over alone, as the hub
// does, and within the whole page), and a task's 200-entry activity log
// where one entry's summary changes. baseline_paints: paints of the
// yardstick's changed row per change (0 while that row is out of sight).

#include "bench/run_benchmarks.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouped_view.h"
#include "platform/tasks/screens/task_detail/task_detail_activity.h"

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

// The yardstick: a shown table of `rows` by `cells` whose one row's cells change.
class Baseline {
public:
    Baseline(int rows, int cells) : model_(rows, cells) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cells; ++c) model_.setItem(r, c, new QStandardItem(QStringLiteral("cell %1").arg(c)));
        }
        table_.setModel(&model_);
        table_.resize(1200, 800);
        table_.show();
        QApplication::processEvents();
        table_.viewport()->installEventFilter(&paints);
    }
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++count;
            return false;
        }
    } paints;
    double changeUs(int row, bool flip) {
        const auto start = std::chrono::steady_clock::now();
        for (int c = 0; c < model_.columnCount(); ++c)
            model_.setData(model_.index(row, c), flip ? QStringLiteral("one") : QStringLiteral("other"));
        QApplication::processEvents();
        return usSince(start);
    }

private:
    QStandardItemModel model_;
    QTableView table_;
};

void report(benchmark::State& state, double updateUs, double baselineUs, int rowsCreated, int changes) {
    if (changes == 0) return;
    state.counters["update_us"] = updateUs / changes;
    state.counters["baseline_us"] = baselineUs / changes;
    state.counters["update_ratio"] = baselineUs > 0 ? updateUs / baselineUs : 0;
    state.counters["rows_created"] = double(rowsCreated) / changes;
}

// How the register is told of the change: the hub hands it the changed
// sample alone, or (a new page) the whole page.
enum class RegisterPath { changedSample, wholePage };

void samplesRegisterOneStatusChange(benchmark::State& state, RegisterPath path) {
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

    Baseline baseline(kSamples, kCellsPerRow);
    double updateUs = 0;
    double baselineUs = 0;
    const int builtBefore = view->rowsBuilt();
    int changes = 0;
    int renders = 0;
    constexpr int kChanged = kSamples / 2;
    for (auto _ : state) {
        const bool accepted = page[kChanged].status == LabSampleStatus::accepted;
        page[kChanged].status = accepted ? LabSampleStatus::received : LabSampleStatus::accepted;
        const auto start = std::chrono::steady_clock::now();
        if (path == RegisterPath::wholePage || !view->showChanges({page[kChanged]}, {})) {
            view->render({page, capabilities, {}, false, true, NuvraWorkbenchViewMode::table}, {});
            ++renders;
        }
        QApplication::processEvents();
        updateUs += usSince(start);
        baselineUs += baseline.changeUs(kChanged, accepted);
        ++changes;
    }
    report(state, updateUs, baselineUs, view->rowsBuilt() - builtBefore, changes);
    state.counters["baseline_paints"] = double(baseline.paints.count) / changes;
    state.counters["whole_renders"] = double(renders) / changes;
}

void BM_SamplesRegisterOneStatusChange(benchmark::State& state) {
    samplesRegisterOneStatusChange(state, RegisterPath::changedSample);
}
BENCHMARK(BM_SamplesRegisterOneStatusChange)->Unit(benchmark::kMicrosecond);

void BM_SamplesRegisterOneStatusChangeInAWholePage(benchmark::State& state) {
    samplesRegisterOneStatusChange(state, RegisterPath::wholePage);
}
BENCHMARK(BM_SamplesRegisterOneStatusChangeInAWholePage)->Unit(benchmark::kMicrosecond);

void BM_TaskActivityOneEntryChange(benchmark::State& state) {
    constexpr int kEntries = 200;
    constexpr int kChanged = kEntries / 2;
    PlatformTaskModel task;
    for (int i = 0; i < kEntries; ++i) {
        task.activity.push_back(TaskActivityModel{
            QStringLiteral("COMMENT"), QStringLiteral("commented"), QStringLiteral("user-%1").arg(i % 7),
            QStringLiteral("note %1").arg(i), QDateTime(QDate(2026, 12, 1), QTime(8, 0)).addSecs(60 * i).toString(Qt::ISODate)});
    }
    QWidget host;
    host.resize(900, 800);
    auto* tab = new TaskDetailActivity(&host);
    tab->resize(host.size());
    host.show();
    tab->setTask(task, QStringLiteral("viewer"));
    QApplication::processEvents();

    Baseline baseline(kEntries, 3);  // icon and action, summary, date
    double updateUs = 0;
    double baselineUs = 0;
    const int builtBefore = tab->rowsBuilt();
    int changes = 0;
    for (auto _ : state) {
        const bool flip = changes % 2 == 0;
        task.activity[kChanged].summary = flip ? QStringLiteral("edited") : QStringLiteral("note");
        const auto start = std::chrono::steady_clock::now();
        tab->setTask(task, QStringLiteral("viewer"));
        QApplication::processEvents();
        updateUs += usSince(start);
        baselineUs += baseline.changeUs(kChanged, flip);
        ++changes;
    }
    report(state, updateUs, baselineUs, tab->rowsBuilt() - builtBefore, changes);
}
BENCHMARK(BM_TaskActivityOneEntryChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    return nuvra::bench::runBenchmarks<QApplication>(argc, argv);
}
