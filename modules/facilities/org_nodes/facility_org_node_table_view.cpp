/*
 * Shows the service's units in a stack of three pages: a spinner, a note that there are none, and
 * a table. render() takes the service's items, sorts a copy by sort_, hands rows, columns and
 * callbacks to the table and then picks the page. The texts are painted by closures that carry
 * their own copies, while the row buttons are real widgets that placeRowActions() sets once the
 * model has reset. A header click stores the new sort and renders again. Nothing here listens to
 * the service, so new items or a changed selection show after the next render().
 */
#include "modules/facilities/org_nodes/facility_org_node_table_view.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/org_nodes/org_node_types.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/tables/data_table_model.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QTableView>

#include <algorithm>

namespace nuvra {

using design::NuvraColumnWidth;
using design::NuvraTableCell;
using design::NuvraTableColumn;
using facilities::facTr;

namespace {

// Has to equal the id render() gives the last column, since placeRowActions() finds the buttons'
// column by it.
const QString kActionsColumn = QStringLiteral("actions");

int alignStart(const QPainter& painter) {
    return Qt::AlignVCenter | (painter.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

// The closure keeps its own copy of the code because it runs at paint time, when the record it was
// built from may be gone.
NuvraTableCell codeCell(const FacilityOrgNodeDTO& node) {
    return NuvraTableCell::painted(
        [text = node.code](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            painter.setPen(theme.primary);
            // The font is set before the text is shortened: fontMetrics() measures with the
            // painter's current font, so the other order would cut at the wrong width.
            painter.setFont(design::themeFont(theme, theme.type.bodyMedium, 700));
            painter.drawText(rect, alignStart(painter),
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width())));
        },
        QSizeF(90, 24));
}

// The name in semi-bold over one line of description.
NuvraTableCell nameCell(const FacilityOrgNodeDTO& node) {
    return NuvraTableCell::painted(
        [name = node.name, note = node.description.value_or(QString())](QPainter& painter, const QRectF& rect,
                                                                        const design::ControlTheme& theme) {
            const QFont nameFont = design::themeFont(theme, theme.type.bodyMedium, 600);
            const QFont noteFont = design::themeFont(theme, theme.type.bodySmall);
            // Both heights are taken from the fonts rather than the painter, since the first line
            // can't be placed before the height of the second is known.
            const qreal nameHeight = QFontMetricsF(nameFont).height();
            const qreal noteHeight = note.isEmpty() ? 0 : QFontMetricsF(noteFont).height();
            // Centres the two lines as one block. In a cell with its centre at 20, a name of 18
            // and a note of 14 give a top of 4, so the name runs from 4 to 22 and the note from 22
            // to 36. Without a note the top is 11 and the name sits in the middle alone.
            const qreal top = rect.center().y() - (nameHeight + noteHeight) / 2;
            painter.setPen(theme.onSurface);
            painter.setFont(nameFont);
            painter.drawText(QRectF(rect.left(), top, rect.width(), nameHeight), alignStart(painter),
                             painter.fontMetrics().elidedText(name, Qt::ElideRight, int(rect.width())));
            if (note.isEmpty()) return;
            painter.setPen(theme.onSurfaceVariant.value_or(theme.onSurface));
            painter.setFont(noteFont);
            painter.drawText(QRectF(rect.left(), top + nameHeight, rect.width(), noteHeight), alignStart(painter),
                             painter.fontMetrics().elidedText(note, Qt::ElideRight, int(rect.width())));
        },
        QSizeF(160, 40));
}

// The label is looked up when the cell is built, not when it is painted, so a change of language
// reaches it with the next render().
NuvraTableCell typeCell(const FacilityOrgNodeDTO& node) {
    return NuvraTableCell::painted(
        [label = orgNodeTypeLabel(node.nodeType)](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            painter.setFont(design::themeFont(theme, theme.type.labelSmall, 600));
            // The label's width plus 16, but no wider than the cell. A label of 50 in a cell of
            // 120 gets a chip of 66; in a cell of 60 the chip is 60 and the label is shortened to
            // fit 52.
            const qreal width = std::min<qreal>(rect.width(), painter.fontMetrics().horizontalAdvance(label) + 16);
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            // The chip hugs the edge where reading starts. In a cell from 0 to 120, a chip of 66
            // starts at 0, or at 54 from right to left.
            const QRectF chip(rtl ? rect.right() - width : rect.left(), rect.center().y() - 11, width, 22);
            QColor fill = theme.primaryContainer.value_or(theme.surface);
            fill.setAlphaF(0.7);
            QColor border = theme.primary;
            border.setAlphaF(0.2);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(border, 1));
            painter.setBrush(fill);
            painter.drawRoundedRect(chip, 4, 4);
            painter.setPen(theme.onSurface);
            painter.drawText(chip, Qt::AlignCenter,
                             painter.fontMetrics().elidedText(label, Qt::ElideRight, int(chip.width() - 8)));
        },
        QSizeF(90, 24));
}

// A parent name that is present wins even when it is empty. Without one the parent's id stands in,
// in the quieter colour, and a unit with neither shows a dash.
NuvraTableCell parentCell(const FacilityOrgNodeDTO& node) {
    if (node.parentName) return NuvraTableCell::plain(*node.parentName);
    return NuvraTableCell::painted(
        [text = node.parentId.value_or(QStringLiteral("-"))](QPainter& painter, const QRectF& rect,
                                                             const design::ControlTheme& theme) {
            painter.setPen(theme.onSurfaceVariant.value_or(theme.onSurface));
            painter.setFont(design::themeFont(theme, theme.type.bodyMedium));
            painter.drawText(rect, alignStart(painter),
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width())));
        },
        QSizeF(90, 24));
}

// The flag and its label are captured together, so icon, colour and text come from the same state
// of the unit.
NuvraTableCell statusCell(const FacilityOrgNodeDTO& node) {
    const bool active = node.isActive;
    return NuvraTableCell::painted(
        [active, label = facTr(active ? QStringLiteral("status_active") : QStringLiteral("status_inactive"))](
            QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            const QColor color = active ? theme.success : theme.muted;
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            const QRectF icon(rtl ? rect.right() - 16 : rect.left(), rect.center().y() - 8, 16, 16);
            design::paintIcon(painter, icon,
                              active ? QStringLiteral("check_circle_outline") : QStringLiteral("pause_circle_outline"), color);
            painter.setPen(color);
            painter.setFont(design::themeFont(theme, theme.type.bodySmall, 600));
            // The 22 is the icon's 16 plus a gap of 6, taken off the side where the icon was
            // drawn. The label is not shortened with an ellipsis as the other painted texts are.
            const QRectF text = rtl ? rect.adjusted(0, 0, -22, 0) : rect.adjusted(22, 0, 0, 0);
            painter.drawText(text, alignStart(painter), label);
        },
        QSizeF(100, 24));
}

// The builder is a plain function pointer, so a cell function can't capture anything and has to
// draw on the record alone. The heading is translated on each call, which lets it follow the
// language from one render() to the next.
NuvraTableColumn<FacilityOrgNodeDTO> column(const char* id, const char* key, double flex, bool sortable,
                                            NuvraTableCell (*cell)(const FacilityOrgNodeDTO&)) {
    NuvraTableColumn<FacilityOrgNodeDTO> c{QLatin1String(id), facTr(QLatin1String(key)), NuvraColumnWidth::flex(flex)};
    c.sortable = sortable;
    c.cellBuilder = cell;
    return c;
}

// The room the row buttons take, so the column keeps space for their widgets.
NuvraTableCell actionsCell(const FacilityOrgNodeDTO&) {
    // Three buttons of at least 32 take 96, which leaves 12 of the 108 for the gaps. A further
    // button in rowActions() needs a larger width here.
    return NuvraTableCell::painted([](QPainter&, const QRectF&, const design::ControlTheme&) {}, QSizeF(108, 32));
}

}  // namespace

FacilityOrgNodeTableView::FacilityOrgNodeTableView(FacilityOrgNodeRegistryUiService* service, Actions actions, QWidget* parent)
    : QWidget(parent), service_(service), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("facility_node_table_view"));
    stack_ = new QStackedLayout(this);
    auto* progress = new QWidget(this);
    auto* progressLayout = new QVBoxLayout(progress);
    progressLayout->addWidget(new design::NuvraSpinner(32, progress), 0, Qt::AlignCenter);
    auto* empty = new QWidget(this);
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch(1);
    auto* emptyIcon = new design::IconView(empty);
    emptyIcon->setIcon(QStringLiteral("account_tree"), 48, design::controlThemeFor(this).outline);
    emptyLayout->addWidget(emptyIcon, 0, Qt::AlignHCenter);
    emptyLayout->addSpacing(12);
    emptyText_ = new QLabel(empty);
    emptyText_->setObjectName(QStringLiteral("facility_node_no_records"));
    QFont emptyFont = emptyText_->font();
    emptyFont.setPointSizeF(emptyFont.pointSizeF() + 2);
    emptyFont.setWeight(QFont::Medium);
    emptyText_->setFont(emptyFont);
    emptyLayout->addWidget(emptyText_, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);
    table_ = new Table({}, this);
    table_->setObjectName(QStringLiteral("facility_node_data_table"));
    // The order of these three calls fixes the page numbers 0, 1 and 2 that render() sets and
    // shownPage() reports.
    stack_->addWidget(progress);
    stack_->addWidget(empty);
    stack_->addWidget(table_);
    // The table rebuilds its model on every layout change; the buttons follow
    // once the view has taken the new rows.
    connect(table_->view()->model(), &QAbstractItemModel::modelReset, this,
            [this] { QMetaObject::invokeMethod(this, &FacilityOrgNodeTableView::placeRowActions, Qt::QueuedConnection); });
    // Comes last because it uses the label, the table and the stack, and because the first rows
    // get their buttons through the connection above. Without a service it returns at once and the
    // spinner, the first page added, stays up.
    render();
}

std::vector<FacilityOrgNodeDTO> FacilityOrgNodeTableView::sortItems(const std::vector<FacilityOrgNodeDTO>& items,
                                                                    const std::optional<design::NuvraTableSort>& sort) {
    std::vector<FacilityOrgNodeDTO> sorted = items;
    if (!sort) return sorted;
    const QString& by = sort->columnId;
    // Answers below zero, zero or above zero, as QString::compare does, so one rule serves both
    // directions.
    auto compare = [&by](const FacilityOrgNodeDTO& a, const FacilityOrgNodeDTO& b) {
        // For an active a and an inactive b this is 0 - 1 = -1, which puts the active unit first
        // when ascending.
        if (by == QLatin1String("status")) return int(b.isActive) - int(a.isActive);
        if (by == QLatin1String("name")) return QString::compare(a.name, b.name, Qt::CaseSensitive);
        // Compares the stored type code, not the translated label in the cell, so the order can
        // differ from the alphabetical order of what is shown.
        if (by == QLatin1String("type")) return QString::compare(a.nodeType, b.nodeType, Qt::CaseSensitive);
        return QString::compare(a.code, b.code, Qt::CaseSensitive);
    };
    const bool descending = sort->direction == design::NuvraSortDirection::descending;
    // Descending flips the comparison instead of reversing the result, so units that compare equal
    // keep their given order both ways. Both tests are strict, as std::stable_sort requires: with
    // >= equal units would each count as before the other.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const FacilityOrgNodeDTO& a, const FacilityOrgNodeDTO& b) {
        const int result = compare(a, b);
        return descending ? result > 0 : result < 0;
    });
    return sorted;
}

int FacilityOrgNodeTableView::shownPage() const { return stack_->currentIndex(); }

// Can be called as often as needed: each call builds the rows and columns afresh from the service
// and sort_. If the service has been deleted, the view keeps what it last showed.
void FacilityOrgNodeTableView::render() {
    if (!service_) return;
    const auto& items = service_->registry().items;
    // Loading matters just while there are no items. During a reload with items still present the
    // table stays up instead of giving way to the spinner.
    if (items.empty()) {
        emptyText_->setText(facTr(QStringLiteral("facility_node_no_records")));
        stack_->setCurrentIndex(service_->isLoading() ? 0 : 1);
        return;
    }
    design::NuvraDataTableParams<FacilityOrgNodeDTO> params;
    params.tableId = QStringLiteral("facilities.org_nodes");
    const std::vector<FacilityOrgNodeDTO> sorted = sortItems(items, sort_);
    params.rows = QList<FacilityOrgNodeDTO>(sorted.begin(), sorted.end());
    params.sort = sort_;
    // The rows are already in order here, so a click on a heading is left to the callback below.
    params.sortMode = design::NuvraTableSortMode::server;
    // The sort can come back as none; sortItems() then leaves the rows in the service's order.
    params.onSortChanged = [this](std::optional<design::NuvraTableSort> sort) {
        sort_ = std::move(sort);
        render();
    };
    // Captures a copy of the QPointer, which turns null when the service is deleted, so a later
    // tap does nothing.
    params.onRowTap = [service = service_](const FacilityOrgNodeDTO& node) {
        if (service) service->selectNode(node);
    };
    // Compares ids because the rows are copies: the selected unit and its row are different
    // objects.
    params.isRowHighlighted = [service = service_](const FacilityOrgNodeDTO& node) {
        return service && service->selectedNode() && service->selectedNode()->id == node.id;
    };
    NuvraTableColumn<FacilityOrgNodeDTO> actions = column("actions", "col_actions", 2.0, false, &actionsCell);
    actions.alignment = design::NuvraTableAlignment::end;
    actions.hideable = false;
    // The ids of the sortable columns are the ones sortItems() tests for. One renamed here alone
    // would sort by code, and so would "parent", which has no branch there and is therefore not
    // sortable.
    params.columns = {
        column("code", "col_code", 1.4, true, &codeCell),       column("name", "col_name", 2.6, true, &nameCell),
        column("type", "col_type", 1.5, true, &typeCell),       column("parent", "col_parent", 1.8, false, &parentCell),
        column("status", "col_status", 1.6, true, &statusCell), actions};
    table_->setParams(std::move(params));
    stack_->setCurrentIndex(2);
}

// Runs from the event loop after a model reset, so it reads the columns and rows as they are by
// then. Calling it again is harmless to the layout, as each cell's widget is replaced.
void FacilityOrgNodeTableView::placeRowActions() {
    const auto* model = dynamic_cast<const design::DataTableModel*>(table_->view()->model());
    if (!model) return;
    // Stays -1 when the model has no actions column.
    int actionsColumn = -1;
    for (int c = 0; c < model->columnCount(); ++c) {
        const auto* at = model->columnAt(c);
        if (at && at->id == kActionsColumn) actionsColumn = c;
    }
    // The view has let go of the previous buttons and deletes them later;
    // hidden now, none lingers over the new rows.
    for (QWidget* box : table_->view()->viewport()->findChildren<QWidget*>(QStringLiteral("facility_node_row_actions"),
                                                                           Qt::FindDirectChildrenOnly)) {
        box->hide();
    }
    // Tested after the old buttons are hidden, so they disappear even when the column itself is
    // gone.
    if (actionsColumn < 0) return;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Row numbers in the model and positions in rows() can differ; without sourceRow() a
        // button could act on another unit than the one in its row.
        const FacilityOrgNodeDTO& node = table_->rows()[model->sourceRow(row)];
        // The view takes ownership of the box and drops the widget the cell had before, so nothing
        // needs deleting here.
        table_->view()->setIndexWidget(model->index(row, actionsColumn), rowActions(node));
    }
}

// The box is made without a parent, since setIndexWidget() adopts it; a caller that doesn't pass
// it on would have to delete it.
QWidget* FacilityOrgNodeTableView::rowActions(const FacilityOrgNodeDTO& node) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("facility_node_row_actions"));
    auto* row = design::flushRow(box, 2);
    row->addStretch(1);
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor quiet = theme.onSurfaceVariant.value_or(theme.onSurface);
    auto add = [&](const QString& id, const QString& icon, const QString& tooltipKey, const QColor& color,
                   const NodeAction& run) {
        // An action that was not supplied gets no button at all. Pressing one bound to an empty
        // std::function would throw.
        if (!run) return;
        // The press handler copies both the action and the unit, because the button outlives this
        // call and the row list may be replaced meanwhile.
        auto* button = new design::NuvraIconButton(
            {.icon = icon, .tooltip = facTr(tooltipKey), .onPressed = [run, node] { run(node); }, .color = color}, box);
        // The unit's id makes the name distinct per row: for a unit "u7" the edit button is
        // "edit_node_btn_u7".
        button->setObjectName(id + node.id);
        button->setMinimumSize(32, 32);
        row->addWidget(button);
    };
    add(QStringLiteral("edit_node_btn_"), QStringLiteral("edit"), QStringLiteral("btnEdit"), quiet, actions_.edit);
    add(QStringLiteral("move_node_btn_"), QStringLiteral("drive_file_move"), QStringLiteral("move_node_title"), quiet,
        actions_.move);
    // The permanent delete, named as one; inactive units have none.
    if (node.isActive) {
        add(QStringLiteral("deactivate_node_btn_"), QStringLiteral("delete_outline"), QStringLiteral("btn_delete"), theme.danger,
            actions_.remove);
    }
    return box;
}

}  // namespace nuvra
