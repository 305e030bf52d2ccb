/*
 * Fills the shared data table with work groups: a code, a two-line name, a status chip and a
 * member count per row, plus a delete action and a menu that depends on the group's status. show()
 * builds a complete set of parameters on each call and hands it to the base table in one step. The
 * painted cells hold their own copies of the texts they draw, so painting does not reach back to
 * the group. Both kinds of row action end in the one handler given to the constructor, told apart
 * by a string, while header clicks go to the sort handler.
 */
#include "modules/work_groups/presentation/screens/work_groups_table_view.h"

#include "modules/work_groups/presentation/common/work_groups_ui.h"
#include "modules/work_groups/presentation/screens/work_groups_registry_rules.h"
#include "platform/design_system/support/control_theme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace nuvra {

using namespace work_groups_ui;
using design::NuvraColumnWidth;
using design::NuvraTableCell;
using design::NuvraTableColumn;

namespace {

// The name in semi-bold over the description's one line.
NuvraTableCell nameCell(const WorkGroupDTO& group) {
    const QString name = group.name;
    const QString description = group.description;
    // The lambda copies the two strings instead of holding the group reference, because it is
    // called for painting after this function has returned.
    return NuvraTableCell::painted(
        [name, description](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            const int align = Qt::AlignVCenter | (painter.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
            const QFont nameFont = design::themeFont(theme, theme.type.bodyMedium, 600);
            const QFont noteFont = design::themeFont(theme, theme.type.bodySmall);
            const qreal nameHeight = QFontMetricsF(nameFont).height();
            // Without a description the second line has no height, so the name alone is centred in
            // the cell.
            const qreal noteHeight = description.isEmpty() ? 0 : QFontMetricsF(noteFont).height();
            // Centres both lines as one block. With a centre at y = 20, a name 20 high and a note
            // 16 high, top is 20 - 18 = 2, so the name starts at 2 and the note at 22; without a
            // note, top is 10.
            const qreal top = rect.center().y() - (nameHeight + noteHeight) / 2;
            painter.setPen(theme.onSurface);
            painter.setFont(nameFont);
            // The elision measures with the painter's current font, so setFont must come before
            // it; the second line repeats the same order with its own font.
            painter.drawText(QRectF(rect.left(), top, rect.width(), nameHeight), align,
                             painter.fontMetrics().elidedText(name, Qt::ElideRight, int(rect.width())));
            if (description.isEmpty()) return;
            painter.setPen(theme.muted);
            painter.setFont(noteFont);
            painter.drawText(QRectF(rect.left(), top + nameHeight, rect.width(), noteHeight), align,
                             painter.fontMetrics().elidedText(description, Qt::ElideRight, int(rect.width())));
        },
        QSizeF(160, 40));
}

NuvraTableCell statusCell(const WorkGroupDTO& group) {
    // The label is translated when the cell is built, whereas the colour is looked up at each
    // paint from the theme passed in.
    const QString label = wgTr(statusLabelKey(group.status));
    const WorkGroupStatus status = group.status;
    return NuvraTableCell::painted(
        [label, status](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            const QColor color = statusColor(status, theme);
            painter.setFont(design::themeFont(theme, theme.type.labelMedium, 700));
            // The chip is as wide as its text plus 10 on each side: a label 45 wide gives a chip
            // of 65. The font has to be set first, since the metrics come from the painter.
            const qreal width = painter.fontMetrics().horizontalAdvance(label) + 20;
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            // The chip hugs the leading edge. In a right-to-left layout with the right edge at 200
            // and a width of 65 it starts at 135. The corner radius of 12 used below is half the
            // height of 24, which makes the ends fully round.
            const QRectF chip(rtl ? rect.right() - width : rect.left(), rect.center().y() - 12, width, 24);
            painter.setRenderHint(QPainter::Antialiasing);
            // One status colour serves the whole chip: faint for the fill, stronger for the border
            // and unchanged for the text.
            painter.setPen(QPen(withAlpha(color, 0.30), 1));
            painter.setBrush(withAlpha(color, 0.15));
            painter.drawRoundedRect(chip, 12, 12);
            painter.setPen(color);
            painter.drawText(chip, Qt::AlignCenter, label);
        },
        QSizeF(100, 24));
}

}  // namespace

// The base starts with empty parameters, so the columns, rows and table id arrive with the first
// show(). The action handler must be callable, as the row actions invoke it without a check.
WorkGroupsTableView::WorkGroupsTableView(GroupActionHandler onAction,
                                         std::function<void(std::optional<design::NuvraTableSort>)> onSort, QWidget* parent)
    : design::NuvraDataTable<WorkGroupDTO>({}, parent), onAction_(std::move(onAction)), onSort_(std::move(onSort)) {
    setObjectName(QStringLiteral("work_groups_table"));
}

void WorkGroupsTableView::show(const std::vector<WorkGroupDTO>& groups, const std::optional<design::NuvraTableSort>& sort) {
    design::NuvraDataTableParams<WorkGroupDTO> params;
    params.tableId = QLatin1String(kTableId);
    // The rows are a copy, so the caller's vector need not outlive this call. They must already be
    // in the order that `sort` states.
    params.rows = QList<WorkGroupDTO>(groups.begin(), groups.end());
    params.sort = sort;
    params.sortMode = design::NuvraTableSortMode::server;
    params.onSortChanged = onSort_;
    params.minTableWidth = 700;
    // The flex weights, this one included, add up to 7.5, of which the name column has 2.5, a
    // third.
    params.actionsColumnWidth = NuvraColumnWidth::flex(1.6);
    NuvraTableColumn<WorkGroupDTO> code{QStringLiteral("code"), wgTr("lbl_group_code"), NuvraColumnWidth::flex(1.2)};
    code.sortable = true;
    code.cellBuilder = [](const WorkGroupDTO& group) {
        return NuvraTableCell::painted(
            [text = group.code](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
                painter.setPen(theme.primary);
                painter.setFont(design::themeFont(theme, theme.type.bodyMedium, 700));
                const int align =
                    Qt::AlignVCenter | (painter.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
                painter.drawText(rect, align, painter.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width())));
            },
            QSizeF(90, 24));
    };
    NuvraTableColumn<WorkGroupDTO> name{QStringLiteral("name"), wgTr("lbl_group_name"), NuvraColumnWidth::flex(2.5)};
    name.sortable = true;
    name.cellBuilder = &nameCell;
    NuvraTableColumn<WorkGroupDTO> status{QStringLiteral("status"), wgTr("lbl_filter_status"), NuvraColumnWidth::flex(1.2)};
    status.sortable = true;
    status.cellBuilder = &statusCell;
    // The one column that does not set `sortable`; the other three do.
    NuvraTableColumn<WorkGroupDTO> members{QStringLiteral("members"), wgTr("lbl_active_members_count"),
                                           NuvraColumnWidth::flex(1.0)};
    members.cellBuilder = [](const WorkGroupDTO& group) {
        return NuvraTableCell::iconText(QStringLiteral("person"), QString::number(group.activeMembersCount));
    };
    params.columns = {code, name, status, members};
    params.primaryActionBuilder = [this](const WorkGroupDTO& group) -> std::optional<design::NuvraRowAction> {
        // The shared table has no icon-only row action: a text button in the danger sense.
        design::NuvraRowAction remove{QStringLiteral("DELETE"), wgTr("btn_delete"), QStringLiteral("delete"),
                                      design::NuvraButtonVariant::text};
        remove.destructive = true;
        // The group is captured by value because the builder's reference need not last until the
        // click. `this` is captured too, so the action must not be run after the table is
        // destroyed.
        remove.onSelected = [this, group] { onAction_(group, QStringLiteral("DELETE")); };
        return remove;
    };
    params.overflowActionsBuilder = [this](const WorkGroupDTO& group) -> std::optional<QList<design::NuvraRowAction>> {
        QList<design::NuvraRowAction> actions;
        // The menu is chosen by status, so a group whose status has changed needs a new show()
        // with the updated row.
        for (const auto& entry : work_groups_registry::groupMenu(group.status)) {
            design::NuvraRowAction action{entry.value, wgTr(entry.labelKey), entry.icon};
            action.destructive = entry.color == work_groups_registry::MenuColor::danger;
            // The entry's value is both the action's identifier and the string the handler
            // receives. It is copied because `entry` ends with its loop pass.
            action.onSelected = [this, group, value = entry.value] { onAction_(group, value); };
            actions.push_back(std::move(action));
        }
        return actions;
    };
    setParams(std::move(params));
}

}  // namespace nuvra
