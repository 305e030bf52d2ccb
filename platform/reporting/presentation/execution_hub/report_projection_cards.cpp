/*
 * Turns preview data into Qt widgets, choosing the layout by the projection's kind text, and
 * compares two previews by value. A table's cells are looked up by column code through jsonText,
 * so the columns decide what a row shows and in which order. Object names contain the binding id,
 * which tells cards and tables of different projections apart.
 */
#include "platform/reporting/presentation/execution_hub/report_projection_cards.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_rules.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace nuvra::reporting {

namespace {

// Gives an empty text for a non-object, a missing key or a null. Strings come without quotes and
// other values as JSON, so 7 gives "7" and true gives "true". A table cell without a value is
// therefore blank, where a scalar card shows "-".
QString jsonText(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (found->is_string()) return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

QWidget* projectionTable(const ReportPreviewProjection& projection, QWidget* parent) {
    design::NuvraMaterialDataTableParams params;
    params.showCheckboxColumn = false;
    params.tableId = QStringLiteral("reporting.hub.") + projection.bindingId;
    // Filled in the same loop as the columns, so one index means the same column in all three
    // lists.
    QStringList ids;
    QStringList labels;
    for (const Json& column : projection.columns) {
        const QString title = jsonText(column, "title");
        params.columns << design::NuvraMaterialColumn{.labelText = title};
        ids << jsonText(column, "code");
        labels << title;
    }
    params.columnIds = ids;
    params.columnLabels = labels;
    // 50 rows give 20 and 3 rows give 3.
    const qsizetype shown = qMin<qsizetype>(projection.rows.size(), ReportExecutionHubRules::kProjectionRowLimit);
    for (qsizetype i = 0; i < shown; ++i) {
        design::NuvraMaterialRow row;
        // Walks the columns, not the row's own keys: a key without a column is left out, and a
        // column the row lacks still gets a blank cell, which keeps later cells under their
        // headings.
        for (const Json& column : projection.columns) {
            const std::string code = jsonText(column, "code").toStdString();
            row.cells << design::NuvraMaterialCell{.content =
                                                       design::NuvraTableCell::plain(jsonText(projection.rows[i], code.c_str()))};
        }
        params.rows << row;
    }
    // The parameters are moved away here; later lines take what they need from the projection.
    auto* table = new design::NuvraMaterialDataTable(std::move(params));
    table->setObjectName(QStringLiteral("report-hub-projection-table-") + projection.bindingId);
    auto* scroll = new QScrollArea(parent);
    // The scroll area takes ownership of the table.
    scroll->setWidget(table);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every shown row stays in view; only the width scrolls.
    table->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical header's length is the sum of the row heights, so it can be read only once the
    // table has its rows.
    const int rowsHeight = table->view()->verticalHeader()->length() + table->view()->horizontalHeader()->height();
    table->setMinimumHeight(table->sizeHint().height() + rowsHeight);
    // Leaves room for the horizontal scroll bar plus 4 pixels. With vertical scrolling off, rows
    // hidden behind the bar could not be scrolled into view.
    scroll->setMinimumHeight(table->minimumHeight() + scroll->horizontalScrollBar()->sizeHint().height() + 4);
    return scroll;
}

}  // namespace

// A kind that is neither SCALAR nor TABLE, matched with case, takes the last branch. An unknown
// kind thus still yields a card, with its binding id and the size of its series, which may be 0.
QWidget* makeProjectionCard(const ReportPreviewProjection& projection, QWidget* parent) {
    auto* content = new QWidget;
    auto* column = design::flushColumn(content);
    if (projection.kind == QLatin1String("SCALAR")) {
        QLabel* line = design::makePlainLabel(
            projection.bindingId + QStringLiteral(": ") + ReportExecutionHubRules::projectionValueText(projection.value),
            content);
        line->setObjectName(QStringLiteral("report-hub-projection-value"));
        // The edge follows the parent passed in, not the content widget, which has no parent at
        // this point.
        design::alignToStartEdge(line, parent);
        column->addWidget(line);
    } else if (projection.kind == QLatin1String("TABLE")) {
        QLabel* title = makeBoldLabel(projection.bindingId, content);
        design::alignToStartEdge(title, parent);
        column->addWidget(title);
        column->addWidget(projectionTable(projection, content));
    } else {
        column->addWidget(design::makePlainLabel(projection.bindingId, content));
        const QString points = nuvra::tr(u"report_hub_chart_points", {}, u"platform.reporting.query_management");
        QLabel* count =
            design::makePlainLabel(points + QStringLiteral(": ") + QString::number(projection.series.size()), content);
        count->setObjectName(QStringLiteral("report-hub-projection-points"));
        column->addWidget(count);
    }
    auto* card = new design::NuvraCard(content, {.style = {.variant = design::NuvraCardVariant::raised}}, parent);
    card->setObjectName(QStringLiteral("report-hub-projection-") + projection.bindingId);
    return card;
}

// Order counts: the same projections in another sequence are different.
bool sameProjections(const ReportPreviewResult& a, const ReportPreviewResult& b) {
    // Comparing sizes first also keeps the index into b within range below.
    if (a.projections.size() != b.projections.size()) return false;
    for (qsizetype i = 0; i < a.projections.size(); ++i) {
        const ReportPreviewProjection& x = a.projections[i];
        const ReportPreviewProjection& y = b.projections[i];
        if (x.bindingId != y.bindingId || x.kind != y.kind || x.value != y.value || x.columns != y.columns || x.rows != y.rows ||
            x.series != y.series)
            return false;
    }
    return true;
}

}  // namespace nuvra::reporting
