/*
 * Describes the requests table for the controller's current page: its columns, cell painting,
 * paging, sorting and row actions. labRequestsTableParams takes the page's rows, builds columns
 * whose widths are partly measured from those same rows, and ties table events back to the
 * controller and the caller's actions. Painted cells capture their text by value and state a
 * wanted size up front, since measuring happens before any painter exists. The parameters are a
 * snapshot, so they must be built again when the page changes.
 */
#include "modules/laboratory/presentation/requests_hub/lab_requests_table.h"
#include "modules/laboratory/presentation/hubs/lab_hub_frame.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/hubs/lab_table_column.h"
#include "modules/laboratory/presentation/request_status/request_status_badge.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_controller.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_texts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>

namespace nuvra::lab {

namespace {

using Cell = design::NuvraTableCell;
using Column = design::NuvraTableColumn<LaboratoryRequestDTO>;
using design::NuvraTableAlignment;

// Leaves its font and pen set on the painter, so callers wrap it in save and restore. Text wider
// than the box ends in an ellipsis instead of running into the next cell.
void drawLine(QPainter& painter, const QRectF& box, const QString& text, const QColor& color, int weight) {
    QFont font = painter.font();
    font.setWeight(QFont::Weight(weight));
    painter.setFont(font);
    painter.setPen(color);
    const Qt::Alignment side = painter.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(box, side | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
}

// The room a line of text asks for at a weight.
double advanceOf(const QString& text, int weight) {
    // Measured on the default font, because no painter is at hand yet. The 4 added to the advance
    // leaves a little slack, so that text given exactly this width is not elided.
    QFont font;
    font.setWeight(QFont::Weight(weight));
    return QFontMetricsF(font).horizontalAdvance(text) + 4;
}

// Paints a strong first line over a muted second one. With an empty second text the first line
// takes the whole cell and the wanted height drops from 36 to 18.
Cell twoLines(QString first, QString second) {
    const bool both = !second.isEmpty();
    Cell cell = Cell::painted(
        [first, second, both](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            painter.save();
            // Each line gets half of the cell: in a rectangle 36 high, the first has the top 18
            // and the second the bottom 18.
            const QRectF top = both ? rect.adjusted(0, 0, 0, -rect.height() / 2) : rect;
            drawLine(painter, top, first, theme.textPrimary, 600);
            if (both) drawLine(painter, rect.adjusted(0, rect.height() / 2, 0, 0), second, theme.textSecondary, 400);
            painter.restore();
        },
        QSizeF(std::max(advanceOf(first, 600), advanceOf(second, 400)), both ? 36 : 18));
    // Either line may be elided in a narrow column, so the tooltip carries both in full.
    cell.toolTip = both ? first + QLatin1Char('\n') + second : first;
    return cell;
}

Cell muted(QString text) {
    return Cell::painted(
        [text](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            painter.save();
            painter.setPen(theme.textSecondary);
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
            painter.restore();
        },
        QSizeF(advanceOf(text, 400), 18));
}

// The look is worked out twice. The size is needed before painting and uses the theme for no
// particular widget, while the colours come from the theme handed in at paint time.
Cell statusPill(const QString& status) {
    return Cell::painted(
        [status](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            paintLabStatusPill(painter, rect, requestStatusPillLook(status, theme), painter.font());
        },
        labStatusPillSize(requestStatusPillLook(status, design::controlThemeFor(nullptr)), QFont()));
}

// Sortable columns get labRequestSortValue as their source of sort values; the requested tests
// column is the one made without it.
Column column(const char* id, const char* headerKey, double weight, NuvraTableAlignment alignment, bool sortable,
              std::function<Cell(const LaboratoryRequestDTO&)> cell) {
    Column c = labTableColumn<LaboratoryRequestDTO>(id, hubText(headerKey), weight, alignment, std::move(cell));
    if (sortable) sortByColumnKey<LaboratoryRequestDTO>(c, labRequestSortValue);
    return c;
}

// Cells people scan for (the number, the tests, the status) keep the room
// their widest content on the page needs, header included; the rest share
// what is left.
constexpr double kCellPadding = 2 * 8 + 8;

// Takes the widest of the minimum, the header at its bold weight and the measured rows, then adds
// the padding of 24. With a minimum of 0, a header of 60 and rows of 80 and 95, the result is 95 +
// 24 = 119. With no rows, the header or the minimum decides.
double fittedWidth(const QString& header, const QList<LaboratoryRequestDTO>& rows,
                   const std::function<double(const LaboratoryRequestDTO&)>& measure, double least) {
    double widest = std::max(least, advanceOf(header, 600));
    for (const LaboratoryRequestDTO& row : rows) widest = std::max(widest, measure(row));
    return widest + kCellPadding;
}

void fitToContent(Column& c, const QList<LaboratoryRequestDTO>& rows,
                  const std::function<double(const LaboratoryRequestDTO&)>& measure, double least) {
    // The fixed width replaces the one the column was made with. The requester and delivery mode
    // columns are not fitted and keep theirs.
    c.width = design::NuvraColumnWidth::fixed(fittedWidth(c.label, rows, measure, least));
}

QList<Column> columns(const QList<LaboratoryRequestDTO>& rows) {
    QList<Column> all = {
        column("request_number", "th_request_number", 1.8, NuvraTableAlignment::start, true,
               [](const LaboratoryRequestDTO& r) {
                   // The number is copied into the painter function, so the cell does not depend
                   // on the row staying alive.
                   return Cell::painted(
                       [number = r.requestNumber](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
                           painter.save();
                           drawLine(painter, rect, number, theme.primary, 700);
                           painter.restore();
                       },
                       QSizeF(advanceOf(r.requestNumber, 700), 18));
               }),
        column("requester_context", "th_requester_context", 4.2, NuvraTableAlignment::start, true,
               [](const LaboratoryRequestDTO& r) { return twoLines(labRequestCustomerName(r), labRequestContextLine(r)); }),
        column("requested_tests", "th_requested_tests", 1.8, NuvraTableAlignment::center, false,
               [](const LaboratoryRequestDTO& r) { return Cell::plain(labRequestTestsText(r)); }),
        column("delivery_mode", "th_delivery_mode", 2.2, NuvraTableAlignment::start, true,
               [](const LaboratoryRequestDTO& r) {
                   return Cell::plain(LabRequestStatusPresentationMapper::getLocalizedDeliveryMode(r.sampleDeliveryMode));
               }),
        column("status", "th_status", 1.5, NuvraTableAlignment::center, true,
               [](const LaboratoryRequestDTO& r) { return statusPill(LabRequestStatusPresentationMapper::displayStatus(r)); }),
        column("date", "th_date", 1.5, NuvraTableAlignment::center, true,
               [](const LaboratoryRequestDTO& r) { return muted(r.createdAt.section(QLatin1Char('T'), 0, 0)); }),
    };
    // From here on columns are addressed by their position in the list above: 0 number, 2 tests, 3
    // delivery mode, 4 status, 5 date. Inserting or moving a column means changing these indexes
    // too.
    all[3].whole = true;
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    // The sample number sets a floor, so a page of short numbers, or an empty one, does not shrink
    // the column. It is measured at weight 700, the weight the cell paints with.
    fitToContent(
        all[0], rows, [](const LaboratoryRequestDTO& r) { return advanceOf(r.requestNumber, 700); },
        advanceOf(QStringLiteral("LAB-0000-0000"), 700));
    fitToContent(
        all[2], rows, [](const LaboratoryRequestDTO& r) { return advanceOf(labRequestTestsText(r), 400); }, 0);
    // Capturing the theme by reference works because fitToContent calls the function before it
    // returns and does not store it.
    fitToContent(
        all[4], rows,
        [&theme](const LaboratoryRequestDTO& r) {
            return labStatusPillSize(requestStatusPillLook(LabRequestStatusPresentationMapper::displayStatus(r), theme), QFont())
                .width();
        },
        0);
    // Measures the same cut of the timestamp that the cell shows: "2026-03-10T09:00:00" becomes
    // "2026-03-10", and a text without a T stays whole.
    fitToContent(
        all[5], rows, [](const LaboratoryRequestDTO& r) { return advanceOf(r.createdAt.section(QLatin1Char('T'), 0, 0), 400); },
        advanceOf(QStringLiteral("0000-00-00"), 400));
    return all;
}

}  // namespace

design::NuvraDataTableParams<LaboratoryRequestDTO> labRequestsTableParams(LabRequestsHubController& controller,
                                                                          const LabRequestsHubActions& actions) {
    // The table may keep its callbacks longer than the controller lives. The guarded pointer turns
    // null when the controller is destroyed, and a sort change then does nothing.
    QPointer<LabRequestsHubController> hub(&controller);
    design::NuvraDataTableParams<LaboratoryRequestDTO> params;
    params.tableId = QStringLiteral("lab.requests");
    params.rows = controller.paginatedRequests();
    // Built from the rows just stored, so the fitted widths belong to the page being shown.
    params.columns = columns(params.rows);
    params.sort = controller.sort();
    // Sorting is left to the controller: a new sort goes out through onSortChanged, and the table
    // does not reorder the rows itself.
    params.sortMode = design::NuvraTableSortMode::server;
    params.onSortChanged = [hub](std::optional<design::NuvraTableSort> sort) {
        if (hub) hub->onSortChanged(std::move(sort));
    };
    params.onRowTap = actions.openDetail;
    // Without an assign action no builder is set, so rows offer no assign button.
    if (actions.assignTask) {
        // The action and the row are both copied into the button's callback, which therefore
        // passes on the request as it was when the button was built.
        params.primaryActionBuilder = [assign = actions.assignTask](const LaboratoryRequestDTO& r) {
            return std::optional<design::NuvraRowAction>(design::NuvraRowAction{
                QStringLiteral("assign_task"), hubText("btn_assign_task"), QStringLiteral("assignment_ind_outlined"),
                design::NuvraButtonVariant::primary, false, [assign, r] { assign(r); }});
        };
    }
    setLabHubTablePaging(params, &controller, controller.currentPage(), controller.pageSize(), controller.totalFilteredCount());
    params.minTableWidth = 900;
    params.actionsColumnWidth = design::NuvraColumnWidth::flex(2.0);
    return params;
}

}  // namespace nuvra::lab
