// The data table over 100,000 rows x 10 columns: first paint, one page of
// scrolling and the client sort, with the first paint set against a bare
// QTableView over the same data in the same run (counter paint_ratio).

#include "bench/run_benchmarks.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/design_system/components/tables/table_layout_store.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>

#include <memory>

namespace {

using namespace nuvra::design;

// Times three things on the styled table, namely building and painting it, scrolling by a page and
// applying a sort, and then builds and paints a plain table view on the same rows. Both tables
// read one shared list that is generated once, and both format numbers alike, so the ratio shows
// the cost of the design and not of the data. Each iteration overwrites the figures, and the
// counters therefore hold those of the last one.
constexpr int kRows = 100000;
constexpr int kColumns = 10;

struct BenchRow {
    int id;
    double values[kColumns];
};

// Fills the list on first use and returns the same one ever after. The seed is fixed, so the
// values and the work of sorting them are the same in every run.
const QList<BenchRow>& benchRows() {
    static const QList<BenchRow> rows = [] {
        QList<BenchRow> out;
        out.reserve(kRows);
        quint32 seed = 12345;
        for (int i = 0; i < kRows; ++i) {
            BenchRow row{i, {}};
            for (double& v : row.values) {
                // Unsigned arithmetic wraps at 32 bits by definition. The first step gives
                // 87628868, whose last five digits make the value 2886.8; all values lie between
                // 0.0 and 9999.9.
                seed = seed * 1664525u + 1013904223u;
                v = double(seed % 100000) / 10.0;
            }
            out.append(row);
        }
        return out;
    }();
    return rows;
}

QList<NuvraTableColumn<BenchRow>> benchColumns() {
    QList<NuvraTableColumn<BenchRow>> columns;
    for (int c = 0; c < kColumns; ++c) {
        // The lambdas take the column number by copy, because they outlive this loop.
        columns.append(
            {.id = QStringLiteral("c%1").arg(c),
             .label = QStringLiteral("Column %1").arg(c),
             .sortable = true,
             .sortValue = [c](const BenchRow& r) -> std::optional<NuvraSortValue> { return r.values[c]; },
             .cellBuilder = [c](const BenchRow& r) { return NuvraTableCell::plain(QString::number(r.values[c], 'f', 1)); }});
    }
    return columns;
}

// The same data with no design at all.
class BareModel : public QAbstractTableModel {
public:
    // Keeps a reference and no copy, so the list must outlive the model; the static list of
    // benchRows does.
    explicit BareModel(const QList<BenchRow>& rows) : rows_(rows) {}
    int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return kColumns; }
    QVariant data(const QModelIndex& index, int role) const override {
        // Other roles get an empty value, which leaves fonts, colours and alignment to the view's
        // defaults.
        if (role != Qt::DisplayRole) return {};
        return QString::number(rows_[index.row()].values[index.column()], 'f', 1);
    }

private:
    const QList<BenchRow>& rows_;
};

// Grabbing renders the widget into a pixmap, so the painting has happened by the time this
// returns, even if the platform has not drawn the window.
void paintNow(QWidget* widget) {
    widget->show();
    QApplication::processEvents();
    (void)widget->grab();
}

// The clock covers construction, model and painting, like the first paint of the styled table. The
// result is computed before the view is destroyed.
double bareFirstPaintMs() {
    QElapsedTimer timer;
    timer.start();
    BareModel model(benchRows());
    QTableView view;
    view.resize(1200, 800);
    view.setModel(&model);
    paintNow(&view);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_DataTable(benchmark::State& state) {
    nuvra::design::SharedPrefsTableLayoutStore::setPreferenceStore(std::make_shared<nuvra::MemoryPreferenceStore>());
    // Fetched ahead of the loop, so that generating a million values does not fall into the first
    // paint.
    const auto& rows = benchRows();
    double firstPaint = 0, scroll = 0, sort = 0, bare = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        NuvraDataTable<BenchRow> table({.tableId = "bench.table", .rows = rows, .columns = benchColumns()});
        table.resize(1200, 800);
        paintNow(&table);
        firstPaint = double(timer.nsecsElapsed()) / 1e6;

        timer.restart();
        QScrollBar* bar = table.view()->verticalScrollBar();
        // Moves down by what one screen shows; the grab that follows forces the new rows to be
        // painted.
        bar->setValue(bar->value() + bar->pageStep());
        (void)table.grab();
        scroll = double(timer.nsecsElapsed()) / 1e6;

        timer.restart();
        // The time includes building the columns anew, but no painting is forced here.
        table.setParams({.tableId = "bench.table",
                         .rows = rows,
                         .columns = benchColumns(),
                         .sort = NuvraTableSort{"c3", NuvraSortDirection::descending}});
        sort = double(timer.nsecsElapsed()) / 1e6;

        bare = bareFirstPaintMs();
    }
    state.counters["first_paint_ms"] = firstPaint;
    state.counters["scroll_ms"] = scroll;
    state.counters["sort_ms"] = sort;
    state.counters["paint_ratio"] = bare > 0 ? firstPaint / bare : 0;
}
BENCHMARK(BM_DataTable)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
