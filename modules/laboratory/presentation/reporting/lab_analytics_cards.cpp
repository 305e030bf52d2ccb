/*
 * Builds the laboratory analytics cards and fills them from a snapshot: KPI tiles, a volume trend,
 * a status donut, a throughput chart and a list of top tests. The constructor creates the cards
 * once as children of the owner and files them by id; show() then stores the view and redraws
 * their contents. The volume chart is rebuilt on each draw, while the donut and bar chart are kept
 * and given new parameters. Switching the volume mode redraws from the stored view, so no new
 * snapshot is needed.
 */
#include "modules/laboratory/presentation/reporting/lab_analytics_cards.h"

#include "modules/laboratory/presentation/reporting/lab_analytics_layout.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/charts/nuvra_analytics_charts.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra::lab {
namespace {

using namespace nuvra::design;

// Looks the text up at call time, so a caller gets the language current at that moment and has to
// call again after a change.
QString cardText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

// Caps both the throughput chart and the top-test rows, so the two cards cover the same tests.
constexpr int kShownTests = 8;

// metric is both the key into the snapshot's comparison percentages and the suffix of the tile's
// object name; label is a translation key.
struct TileSpec {
    const char* label;
    const char* metric;
    const char* icon;
};

// The position in this table is also the index that tileValue() switches on, so reordering or
// adding a row means changing both. The loops over tiles_ index this table, so tiles_ must not be
// larger.
const std::array<TileSpec, 6> kTileSpecs{{
    {"analytics_requests", "request_count", "assignment"},
    {"analytics_completed_tests", "completed_test_count", "science"},
    {"analytics_median_tat", "median_tat_hours", "timer"},
    {"analytics_p90_tat", "p90_tat_hours", "speed"},
    {"analytics_sla_rate", "sla_compliance_rate", "verified"},
    {"analytics_rejection_rate", "sample_rejection_rate", "block"},
}};

QString tileValue(const LabAnalyticsSummaryDTO& summary, int index) {
    switch (index) {
    case 0: return QString::number(summary.requestCount);
    case 1: return QString::number(summary.completedTestCount);
    case 2: return labHoursText(summary.medianTatHours);
    case 3: return labHoursText(summary.p90TatHours);
    case 4: return labPercentText(summary.slaComplianceRate);
    // Takes index 5 and anything beyond it, so a further tile needs a case of its own.
    default: return labPercentText(summary.sampleRejectionRate);
    }
}

// The change badge: its colour follows the sign alone.
QWidget* changeBadge(const QString& text, bool rising, const QWidget* context) {
    const ControlTheme theme = controlThemeFor(context);
    const QColor color = rising ? theme.success : theme.danger;
    auto* badge = design::plainText(new QLabel(text));
    badge->setObjectName(QStringLiteral("analytics_change_badge"));
    // The background is the text colour at alpha 25 of 255, about a tenth opaque.
    badge->setStyleSheet(QStringLiteral("color:%1;background:rgba(%2,%3,%4,25);font-size:10pt;font-weight:700;"
                                        "border-radius:6px;padding:1px 6px;")
                             .arg(color.name())
                             .arg(color.red())
                             .arg(color.green())
                             .arg(color.blue()));
    return badge;
}

QLabel* boldTitle(const QString& text) {
    auto* title = design::plainText(new QLabel(text));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

}  // namespace

QString toString(LabVolumeChartMode mode) {
    return mode == LabVolumeChartMode::area ? QStringLiteral("LabVolumeChartMode.area")
                                            : QStringLiteral("LabVolumeChartMode.groupedBar");
}

// The tiles show a dash until the first show(). They are created as children here but get their
// grid cells only in arrange().
LabAnalyticsTiles::LabAnalyticsTiles(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("analytics_kpi_tiles"));
    grid_->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < tiles_.size(); ++i) {
        NuvraKpiCardParams params;
        params.label = cardText(QString::fromLatin1(kTileSpecs[i].label));
        params.value = QStringLiteral("—");
        params.icon = QString::fromLatin1(kTileSpecs[i].icon);
        params.compact = true;
        tiles_[i] = new NuvraKpiCard(params, this);
        tiles_[i]->setObjectName(QStringLiteral("analytics_tile_") + QString::fromLatin1(kTileSpecs[i].metric));
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Places the tiles for an assumed width, so they have cells and heights before the first
    // resize event brings the real one.
    arrange(800);
}

// Starts from each tile's current parameters, so the icon and compact style set in the constructor
// survive. The label is looked up again and so follows the current language.
void LabAnalyticsTiles::show(const LabAnalyticsSnapshotDTO& snapshot) {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const QString metric = QString::fromLatin1(kTileSpecs[i].metric);
        // A metric missing from the comparison is treated like one without a change value.
        const std::optional<double> change = snapshot.comparisonPercent.value(metric, std::nullopt);
        NuvraKpiCardParams params = tiles_[i]->params();
        params.label = cardText(QString::fromLatin1(kTileSpecs[i].label));
        params.value = tileValue(snapshot.summary, int(i));
        params.accent = labMetricAccent(metric, change);
        const std::optional<QString> badge = labChangeBadgeText(change);
        // change is dereferenced only when there is a badge, so labChangeBadgeText() must return
        // nothing for an absent change. A change of exactly 0 counts as rising.
        params.trailing = badge ? changeBadge(*badge, *change >= 0, this) : nullptr;
        tiles_[i]->setParams(params);
    }
}

// The row count is rounded up by integer division. If the grid gave 3 columns and a ratio of 2 at
// width 800, the gap is 12, there are (6 + 2) / 3 = 2 rows, a tile is 776 / 3 = 258.67 wide and
// 129.33 high, and the result is 2 * 129.33 + 12, cut to 270.
int LabAnalyticsTiles::heightForWidth(int width) const {
    const LabTileGrid grid = labAnalyticsTileGrid(width);
    const int gap = width >= 650 ? 12 : 8;
    const int rows = (int(tiles_.size()) + grid.columns - 1) / grid.columns;
    const double tileWidth = double(width - gap * (grid.columns - 1)) / grid.columns;
    return int(rows * (tileWidth / grid.ratio) + gap * (rows - 1));
}

void LabAnalyticsTiles::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // arrange() depends on the width alone, so a further resize that changes only the height
    // computes the same values again.
    arrange(event->size().width());
}

// Tiles move only when the column count changes; their height follows the ratio.
void LabAnalyticsTiles::arrange(int width) {
    const LabTileGrid grid = labAnalyticsTileGrid(width);
    // The gap and tile width must be computed as in heightForWidth(), or the minimum height set
    // below would no longer fit the tiles.
    const int gap = width >= 650 ? 12 : 8;
    grid_->setSpacing(gap);
    const double tileWidth = double(width - gap * (grid.columns - 1)) / grid.columns;
    for (NuvraKpiCard* tile : tiles_) tile->setFixedHeight(int(tileWidth / grid.ratio));
    if (grid.columns != columns_) {
        columns_ = grid.columns;
        // All tiles leave the grid before any is added back, so none keeps a cell from the old
        // column count. With 3 columns, tile 4 lands in row 1, column 1.
        for (NuvraKpiCard* tile : tiles_) grid_->removeWidget(tile);
        for (size_t i = 0; i < tiles_.size(); ++i) grid_->addWidget(tiles_[i], int(i) / columns_, int(i) % columns_);
    }
    setMinimumHeight(heightForWidth(width));
}

// Creates the cards but adds none to a layout of the owner; placing them is left to the code that
// uses them.
LabAnalyticsCards::LabAnalyticsCards(QWidget* owner) : QObject(owner), owner_(owner) {
    tiles_ = new LabAnalyticsTiles(owner);
    cards_.insert(QStringLiteral("kpis_summary"), tiles_);

    auto* volume = new QWidget(owner);
    // This column must exist before the drawVolume() call at the end, which adds the chart to it.
    volumeBox_ = design::flushColumn(volume);
    cards_.insert(QStringLiteral("volume_trend"), chartCard("analytics_volume_trend", volume, modeSwitch()));

    NuvraDonutChartParams donut;
    donut.size = 190;
    donut.centerLabel = QStringLiteral("Total");
    donut_ = new NuvraDonutChart(donut, owner);
    donut_->setObjectName(QStringLiteral("analytics_status_chart"));
    // chartBody() also sets statusEmpty_, the place where the no-data message later appears.
    statusBody_ = chartBody(donut_, statusEmpty_);
    cards_.insert(QStringLiteral("status_distribution"), chartCard("analytics_status_distribution", statusBody_));

    bars_ = new NuvraBarChart({}, owner);
    bars_->setObjectName(QStringLiteral("analytics_throughput_chart"));
    throughputBody_ = chartBody(bars_, throughputEmpty_);
    cards_.insert(QStringLiteral("test_throughput"), chartCard("analytics_test_throughput", throughputBody_));

    topTests_ = new QWidget(owner);
    topTests_->setObjectName(QStringLiteral("analytics_top_tests_rows"));
    topRows_ = design::flushColumn(topTests_);
    cards_.insert(QStringLiteral("top_tests"), chartCard("analytics_top_tests", topTests_));
    // Tags each card with its id, so the id can be read back from the widget itself.
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it) it.value()->setProperty("analyticsCard", it.key());
    // There is no view yet, so this draws three empty series and gives the volume card a chart
    // from the start.
    drawVolume();
}

// The inner widget and header start without a parent and are adopted through the layouts and the
// card, which belongs to the owner. The optional action sits at the end of the title row.
QWidget* LabAnalyticsCards::chartCard(const char* titleKey, QWidget* body, QWidget* action) {
    auto* inner = new QWidget();
    auto* column = design::flushColumn(inner);
    auto* header = new QHBoxLayout();
    const QString key = QString::fromLatin1(titleKey);
    // The callback runs long after this call returns, so it captures the key by value.
    header->addWidget(retranslated(boldTitle(cardText(key)), [key](QLabel* label) { label->setText(cardText(key)); }), 1);
    if (action != nullptr) header->addWidget(action);
    column->addLayout(header);
    column->addWidget(body);
    auto* card = new NuvraCard(inner, {}, owner_);
    card->setObjectName(QStringLiteral("analytics_card_") + key);
    return card;
}

QWidget* LabAnalyticsCards::modeSwitch() {
    auto* frame = new QFrame();
    frame->setObjectName(QStringLiteral("analytics_volume_mode_switch"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* row = design::paddedRow(frame, QMargins(2, 2, 2, 2), 0);
    areaButton_ = new NuvraIconButton({}, frame);
    areaButton_->setObjectName(QStringLiteral("btn_chart_mode_area"));
    barButton_ = new NuvraIconButton({}, frame);
    barButton_->setObjectName(QStringLiteral("btn_chart_mode_grouped_bar"));
    row->addWidget(areaButton_);
    row->addWidget(barButton_);
    // Needs both buttons to exist, since it sets the parameters of each.
    restyleModeButtons();
    // The tooltips are translated text, so they are built again whenever the language changes.
    watchRetranslate(frame, [this] { restyleModeButtons(); });
    return frame;
}

// The current mode's button is highlighted and disabled; the other sets its mode.
void LabAnalyticsCards::restyleModeButtons() {
    const QColor primary = controlThemeFor(owner_).primary;
    const auto params = [&](LabVolumeChartMode mode, const char* icon, const char* tip) {
        NuvraIconButtonParams p;
        p.icon = QString::fromLatin1(icon);
        p.tooltip = cardText(QString::fromLatin1(tip));
        if (mode == mode_) {
            p.color = primary;
        } else {
            // mode is a parameter of the enclosing lambda and gone by the time of the click, so it
            // is captured by value.
            p.onPressed = [this, mode] { setVolumeMode(mode); };
        }
        return p;
    };
    const char* areaTip = "chart_mode_area";
    const char* barTip = "chart_mode_grouped_bar";
    areaButton_->setIconParams(params(LabVolumeChartMode::area, "show_chart", areaTip));
    barButton_->setIconParams(params(LabVolumeChartMode::groupedBar, "bar_chart", barTip));
}

void LabAnalyticsCards::setVolumeMode(LabVolumeChartMode mode) {
    // Choosing the current mode again keeps the existing chart instead of rebuilding it.
    if (mode == mode_) return;
    // Set before the two calls below, because both read mode_.
    mode_ = mode;
    restyleModeButtons();
    drawVolume();
}

void LabAnalyticsCards::show(const LabAnalyticsCardsView& view) {
    // Stored first because the drawing methods read view_. drawStatuses() and drawTopTests()
    // dereference it without a check, so they may run only once a view is set.
    view_ = view;
    tiles_->show(view.snapshot);
    drawVolume();
    drawStatuses();
    QList<NuvraBarDatum> throughput;
    // Takes the first tests in the order of the snapshot; nothing is sorted here.
    const auto& tests = view.snapshot.testPerformance;
    for (size_t i = 0; i < tests.size() && i < kShownTests; ++i)
        throughput.append({tests[i].code, double(tests[i].completedCount), view.palette.chartColor(int(i))});
    NuvraBarChartParams bars;
    bars.data = makeChartList(throughput);
    bars.unitLabel = cardText(QStringLiteral("analytics_unit_count"));
    bars.xAxisTitle = cardText(QStringLiteral("analytics_top_tests"));
    bars.title = cardText(QStringLiteral("analytics_test_throughput"));
    bars.height = 240;
    bars_->setParams(bars);
    showNoDataInstead(bars_, throughputEmpty_, throughput.isEmpty(), "analytics_no_top_tests");
    drawTopTests();
}

// A mode change builds a fresh chart under the mode's own name.
void LabAnalyticsCards::drawVolume() {
    // Deleting the chart at once also takes it out of volumeBox_, so the new one does not end up
    // beside it.
    if (volumeChart_) delete volumeChart_;
    // The three series exist even without a view, so the chart gets its legend names with no
    // values.
    QList<NuvraChartSeries> series{{cardText(QStringLiteral("analytics_requests")), {}, {}},
                                   {cardText(QStringLiteral("analytics_samples")), {}, {}},
                                   {cardText(QStringLiteral("analytics_completed_tests")), {}, {}}};
    QStringList shortLabels, fullLabels;
    QString axisTitle;
    if (view_) {
        const LabDashboardPalette& palette = view_->palette;
        // The palette index does not follow the series order: samples take colour 2 and completed
        // tests colour 1. Moving a series means moving its colour along with it.
        series[0].color = palette.chartColor(0);
        series[1].color = palette.chartColor(2);
        series[2].color = palette.chartColor(1);
        // Each point adds one value to every series and one entry to both label lists, so equal
        // positions always describe the same period.
        for (const LabAnalyticsPointDTO& point : view_->snapshot.series) {
            series[0].values.append(double(point.requests));
            series[1].values.append(double(point.receivedSamples));
            series[2].values.append(double(point.completedTests));
            shortLabels.append(labShortPointLabel(point.period, view_->granularity));
            fullLabels.append(labDateText(point.period.date()));
        }
        axisTitle = labAxisTitle(view_->period, cardText(QStringLiteral("analytics_period_from_to")),
                                 cardText(QStringLiteral("analytics_days")));
    }
    const QString unit = cardText(QStringLiteral("analytics_unit_count"));
    const QString title = cardText(QStringLiteral("analytics_volume_trend"));
    // Both chart types take the same values in the same order; a change to one list has to be made
    // in the other.
    if (mode_ == LabVolumeChartMode::area) {
        volumeChart_ = new NuvraLineChart(
            {makeChartList(series), makeChartLabels(shortLabels), makeChartLabels(fullLabels), unit, axisTitle, title, 240, {}});
        volumeChart_->setObjectName(QStringLiteral("analytics_volume_area_chart"));
    } else {
        volumeChart_ = new NuvraGroupedBarChart(
            {makeChartList(series), makeChartLabels(shortLabels), makeChartLabels(fullLabels), unit, axisTitle, title, 240, {}});
        volumeChart_->setObjectName(QStringLiteral("analytics_volume_bar_chart"));
    }
    volumeBox_->addWidget(volumeChart_);
}

QWidget* LabAnalyticsCards::noDataState(const char* messageKey, QWidget* parent) const {
    NuvraEmptyStateParams empty;
    empty.title = cardText(QStringLiteral("analytics_no_data"));
    empty.message = cardText(QString::fromLatin1(messageKey));
    empty.icon = QStringLiteral("query_stats");
    return new NuvraEmptyState(empty, parent);
}

// Requires a stored view. Each slice is named by a key built from the lower-cased status, so
// "DONE" would look up "analytics_status_done".
void LabAnalyticsCards::drawStatuses() {
    QList<NuvraBarDatum> slices;
    double total = 0;
    const auto& statuses = view_->snapshot.statusDistribution;
    for (size_t i = 0; i < statuses.size(); ++i) {
        slices.append({cardText(QStringLiteral("analytics_status_") + statuses[i].status.toLower()), double(statuses[i].count),
                       view_->palette.getStatusColor(statuses[i].status, int(i))});
        // Negative counts add nothing, so counts of -2 and 2 give a total of 2 and cannot cancel
        // out into an empty chart.
        total += double(std::max<qint64>(0, statuses[i].count));
    }
    // Starts from the current parameters to keep the size and centre label given in the
    // constructor.
    NuvraDonutChartParams donut = donut_->params();
    donut.data = makeChartList(slices);
    donut.title = cardText(QStringLiteral("analytics_status_distribution"));
    donut_->setParams(donut);
    // Tests the total and not the number of slices, so statuses that all have a count of 0 also
    // lead to the message.
    showNoDataInstead(donut_, statusEmpty_, total <= 0, "analytics_no_status_data");
}

// Stacks the chart above an initially empty layout and hands that layout back through emptyPlace.
// The body's column owns it, so the caller must not delete it.
QWidget* LabAnalyticsCards::chartBody(QWidget* chart, QVBoxLayout*& emptyPlace) {
    auto* body = new QWidget(owner_);
    auto* column = design::flushColumn(body);
    chart->setParent(body);
    column->addWidget(chart);
    emptyPlace = new QVBoxLayout;
    emptyPlace->setContentsMargins(0, 0, 0, 0);
    column->addLayout(emptyPlace);
    return body;
}

// A chart of nothing draws nothing: its card says so instead.
void LabAnalyticsCards::showNoDataInstead(QWidget* chart, QVBoxLayout* emptyPlace, bool nothing, const char* messageKey) {
    // The chart is only hidden, so it keeps its parameters and can return on the next show().
    chart->setVisible(!nothing);
    // Cleared in both cases: an old message goes away when data arrives, and repeated empty
    // results leave a single message.
    design::clearLayout(emptyPlace);
    if (nothing) emptyPlace->addWidget(noDataState(messageKey, chart->parentWidget()));
}

void LabAnalyticsCards::drawTopTests() {
    // The rows are rebuilt on each call, so a message or rows from the previous snapshot are
    // removed first.
    design::clearLayout(topRows_);
    const auto& tests = view_->snapshot.testPerformance;
    if (tests.empty()) {
        topRows_->addWidget(noDataState("analytics_no_top_tests", topTests_));
        return;
    }
    // Read once per draw, so all names in the list use the same language.
    const QString language = PlatformLocalizationEngine::currentLanguage();
    const QColor muted = controlThemeFor(owner_).muted;
    for (size_t i = 0; i < tests.size() && i < kShownTests; ++i) {
        auto* row = new QWidget(topTests_);
        row->setObjectName(QStringLiteral("analytics_top_test_") + tests[i].code);
        auto* line = design::paddedRow(row, QMargins(0, 4, 0, 4));
        auto* name = design::plainText(new QLabel(labTestDisplayName(tests[i], language), row));
        name->setObjectName(QStringLiteral("name"));
        // The Ignored policy keeps a long name from widening the card. With stretch 1 the name
        // takes whatever width the count and hours leave.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* count = new QLabel(QString::number(tests[i].completedCount), row);
        auto* hours = new QLabel(labHoursText(tests[i].medianTatHours), row);
        hours->setStyleSheet(QStringLiteral("color:%1;").arg(muted.name()));
        line->addWidget(name, 1);
        line->addWidget(count);
        line->addSpacing(12);
        line->addWidget(hours);
        topRows_->addWidget(row);
    }
}

}  // namespace nuvra::lab
