/*
 * Turns a list of work items into the columns and cells of a data table, paints the title and
 * action cells, and turns mouse releases on painted buttons into callbacks. Data runs from
 * setItems through rebuild, which hands the table fresh rows and columns; a sort change is stored
 * and goes through rebuild as well. The action buttons are not widgets, so their geometry is
 * computed on demand by placeButtons. Painting, buttonRect and the event filter share that
 * function, and a change to the layout must stay there or clicks will miss what is drawn.
 */
#include "platform/tasks/my_work/ui/my_work_table.h"

#include "platform/design_system/components/tables/data_table_model.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/tasks/models/task_ui_labels.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace nuvra {
namespace {

using design::ControlTheme;
using design::NuvraSortValue;
using design::NuvraTableCell;
using Column = design::NuvraTableColumn<WorkItemModel>;

// One row of the button table: the action code an item must carry, the translation key of the
// label, and the prefix that forms the button's key together with the item id. CLAIM on item "a1"
// gives "btn_claim_a1".
struct ActionButton {
    const char* code;
    const char* label;
    const char* key;
};

// The order here is the order on screen, whatever order the item lists its actions in. A code
// added here also needs an entry in the call map of eventFilter; without one a press is swallowed
// and calls nothing.
constexpr ActionButton kButtons[] = {
    {"CLAIM", "taskHubClaim", "btn_claim_"},
    {"COMPLETE", "taskHubComplete", "btn_complete_"},
    {"RELEASE", "taskHubRelease", "btn_release_"},
    {"OPEN_SOURCE", "myWorkOpenSource", "btn_open_source_"},
    {"WATCH", "taskDetailWatch", "btn_watch_"},
    {"UNWATCH", "taskDetailUnwatch", "btn_unwatch_"},
    {"VIEW_DETAILS", "myWorkViewDetails", "btn_details_"},
};

// A button ready to paint or hit. The rect stays empty until placeButtons fills it, and the label
// may be cut by then, so identify a button by code or key and not by its label.
struct PlacedButton {
    QString code;
    QString key;
    QString label;
    QRectF rect;
};

// The data table pads each cell by 8 across and 10 down and centres the
// painted content; the buttons are laid out in that same box when hit.
constexpr double kCellPadX = 8;
constexpr double kCellPadY = 10;
// The strip reserved for the buttons. Buttons are at most 26 high and centred in it, which leaves
// 2 above and 2 below.
constexpr double kActionsHeight = 30;
// The width the painted title cell asks for. Its painter cuts both text lines to the rect it is
// really given.
constexpr double kWide = 4000;
constexpr double kProgressHeight = 3;
constexpr double kProgressGap = 4;

// The title line, the summary line and, apart from them, the progress track.
double titleCellHeight(const ControlTheme& theme) {
    // Measured with weight 700, the heavier of the two weights the title is painted in, so that a
    // row does not depend on whether its item has unseen changes. With line heights of 20 and 16
    // the result is 20 + 16 + 4 + 3 = 43.
    return QFontMetricsF(design::themeFont(theme, theme.type.bodyMedium, 700)).height() +
           QFontMetricsF(design::themeFont(theme, theme.type.bodySmall)).height() + kProgressGap + kProgressHeight;
}

// Rebuilds from a cell's outer rect the box the painter gets for the buttons. A cell of 200 by 60
// at the origin has the padded box 8, 10, 184 by 40 with its centre at y = 30, so the strip runs
// from y = 15 to 45. The paddings must match those of the data table, or hits drift away from the
// drawn buttons.
QRectF actionsContent(const QRect& cell) {
    const QRectF box = QRectF(cell).adjusted(kCellPadX, kCellPadY, -kCellPadX, -kCellPadY);
    return {box.left(), box.center().y() - kActionsHeight / 2, box.width(), kActionsHeight};
}

// Shared by measuring and painting; a different font in one of them would make the labels overflow
// or be cut too early.
QFont buttonFont(const ControlTheme& t) { return design::themeFont(t, t.type.labelSmall, 600); }

// The buttons an item offers, in the fixed order, with their natural widths.
std::vector<PlacedButton> offeredButtons(const WorkItemModel& item, const MyWorkTranslate& translate, const ControlTheme& t,
                                         std::vector<qreal>& widths) {
    // `widths` is filled in step with the returned list, so index i means the same button in both.
    // The caller passes it in empty.
    std::vector<PlacedButton> offered;
    const QFontMetricsF metrics(buttonFont(t));
    for (const ActionButton& button : kButtons) {
        if (!item.hasAction(QLatin1String(button.code))) continue;
        const QString label = translate(QLatin1String(button.label), {});
        offered.push_back({QLatin1String(button.code), QLatin1String(button.key) + item.id, label, {}});
        // Rounding up and adding 20 leaves more than the 12 that placeButtons subtracts before
        // cutting, so a label at natural width stays whole. A text 41.3 wide gives 42 + 20 = 62,
        // and 50 remain for it.
        widths.push_back(std::ceil(metrics.horizontalAdvance(label)) + 20);
    }
    return offered;
}

// The room the buttons of an item ask for on one line.
qreal buttonsWidth(const WorkItemModel& item, const MyWorkTranslate& translate, const ControlTheme& t) {
    std::vector<qreal> widths;
    const std::size_t count = offeredButtons(item, translate, t, widths).size();
    // Gaps stand between buttons only, and the test for more than one keeps count - 1 from
    // wrapping round at zero because the count is unsigned. Widths 60, 70 and 50 with a gap of 4
    // need 180 + 8 = 188.
    qreal total = count > 1 ? t.spacing.xs * qreal(count - 1) : 0;
    for (qreal width : widths) total += width;
    return total;
}

// The buttons of an item on one line inside `box`; when the line is short
// every button gets an equal share and its label is cut.
std::vector<PlacedButton> placeButtons(const WorkItemModel& item, const QRectF& box, const MyWorkTranslate& translate,
                                       const ControlTheme& t, Qt::LayoutDirection direction) {
    const QFontMetricsF metrics(buttonFont(t));
    const qreal height = std::min<qreal>(26, box.height());
    const qreal gap = t.spacing.xs;
    std::vector<qreal> widths;
    std::vector<PlacedButton> placed = offeredButtons(item, translate, t, widths);
    // Leaving here keeps the division by the button count and the unsigned size() - 1 below away
    // from zero.
    if (placed.empty()) return placed;
    qreal total = 0;
    for (qreal width : widths) total += width;
    const qreal room = box.width() - gap * qreal(placed.size() - 1);
    // The half pixel of slack keeps rounding from squeezing a line that fits. In a box 200 wide
    // with a gap of 4, three buttons of 80 have room for 192 but want 240, so each becomes 64
    // wide.
    const bool squeeze = total > room + 0.5;
    qreal x = 0;
    const qreal y = box.center().y() - height / 2;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const qreal width = squeeze ? room / qreal(placed.size()) : widths[i];
        // x counts from the leading edge. In a right-to-left layout the first button therefore
        // ends at the right edge of the box and the others follow to its left.
        const qreal left = direction == Qt::RightToLeft ? box.right() - x - width : box.left() + x;
        placed[i].rect = QRectF(left, y, width, height);
        // The cut follows the final width, so it has to come after the squeeze decision. It
        // changes the label alone; key and code stay usable for matching.
        placed[i].label = metrics.elidedText(placed[i].label, Qt::ElideRight, width - 12);
        x += width + gap;
    }
    return placed;
}

// Works on its own copy, so the theme's colour keeps its alpha.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

}  // namespace

MyWorkTable::MyWorkTable(MyWorkTranslate translate, MyWorkItemCallbacks callbacks, QWidget* parent)
    : QWidget(parent),
      translate_(std::move(translate)),
      callbacks_(std::move(callbacks)),
      table_(new design::NuvraDataTable<WorkItemModel>({}, this)) {
    setObjectName(QStringLiteral("my_work_table"));
    auto* layout = design::flushColumn(this);
    layout->addWidget(table_);
    // Mouse events of an item view arrive at its viewport, not at the view, so the filter has to
    // sit there to see presses on painted buttons.
    table_->view()->viewport()->installEventFilter(this);
}

// Rebuilds even when just `busy` or `now` differs, because the cell builders hold copies of both
// and would go on showing the old state.
void MyWorkTable::setItems(std::vector<WorkItemModel> items, bool busy, const QDateTime& now) {
    items_ = std::move(items);
    busy_ = busy;
    now_ = now;
    rebuild();
}

void MyWorkTable::rebuild() {
    design::NuvraDataTableParams<WorkItemModel> params;
    params.tableId = QStringLiteral("tasks.my_work");
    params.rows = QList<WorkItemModel>(items_.begin(), items_.end());
    params.columns = columns();
    params.sort = sort_;
    params.sortMode = design::NuvraTableSortMode::client;
    // The picked sort is stored before the rebuild, which passes it back in as params.sort.
    // Keeping it in the widget is what lets it outlast the next setItems; an empty value means the
    // order the items came in.
    params.onSortChanged = [this](std::optional<design::NuvraTableSort> sort) {
        sort_ = std::move(sort);
        rebuild();
    };
    params.minTableWidth = 900;
    table_->setParams(std::move(params));
}

// The builders made here capture values, not `this`, so they show the state at the time of the
// call. Colours taken from `t` are fixed the same way, while the painted cells get their theme
// when they are drawn.
QList<Column> MyWorkTable::columns() const {
    const MyWorkTranslate translate = translate_;
    const auto plainTranslate = [translate](const QString& key) { return translate(key, {}); };
    const ControlTheme t = design::controlThemeFor(this);
    const QDateTime now = now_;
    const auto text = [](QString value) -> std::optional<NuvraSortValue> { return NuvraSortValue(std::move(value)); };
    QList<Column> list;
    // The returned reference points into the list and may dangle after the next append. Finish
    // setting up one column before adding another.
    const auto add = [&](const char* id, const char* header, double share) -> Column& {
        Column column;
        column.id = QLatin1String(id);
        column.label = translate(QLatin1String(header), {});
        column.width = design::NuvraColumnWidth::flex(share);
        list.append(column);
        return list.back();
    };
    Column& code = add("code", "myWorkColCode", 1.3);
    code.sortable = true;
    code.whole = true;
    code.sortValue = [text](const WorkItemModel& item) { return text(MyWorkItemPresentation::code(item)); };
    code.cellBuilder = [t](const WorkItemModel& item) {
        return NuvraTableCell::plain(MyWorkItemPresentation::code(item), t.primary);
    };

    Column& title = add("title", "myWorkColTitle", 3.0);
    title.sortable = true;
    title.sortValue = [text](const WorkItemModel& item) { return text(item.title); };
    title.cellBuilder = [translate, t](const WorkItemModel& item) {
        // The painter captures the item by value because it runs later, when the cell is drawn,
        // and must not depend on the reference passed to the builder.
        NuvraTableCell cell = NuvraTableCell::painted(
            [item, translate](QPainter& painter, const QRectF& rect, const ControlTheme& theme) {
                // Two lines in the row's height: the title, then the summary
                // and the relation badges; the progress under them.
                qreal x = rect.left();
                painter.setFont(design::themeFont(theme, theme.type.bodyMedium, item.hasUnseenChanges ? 700 : 600));
                const QFontMetricsF metrics(painter.font());
                if (item.hasUnseenChanges) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(theme.primary);
                    // The dot is 8 across and centred on the title line. It pushes only the title
                    // aside: with the cell starting at 0 and a gap of 4 the title begins at 12,
                    // while the second line still begins at 0.
                    painter.drawEllipse(QRectF(x, rect.top() + metrics.height() / 2 - 4, 8, 8));
                    x += 8 + theme.spacing.xs;
                }
                painter.setPen(theme.textPrimary);
                painter.drawText(QRectF(x, rect.top(), rect.right() - x, metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                                 metrics.elidedText(item.title, Qt::ElideRight, rect.right() - x));
                QStringList second;
                if (!item.summary.isEmpty()) second << item.summary;
                // Being the assigner oneself takes precedence over the assigner's name, so the
                // line never carries both notes. An assigner with an empty name adds nothing.
                if (item.isAssignedByMe()) {
                    second << translate(QStringLiteral("myWorkBadgeAssignedByMe"), {});
                } else if (item.assignedBy && !item.assignedBy->displayName.isEmpty()) {
                    second << translate(QStringLiteral("myWorkAssignedByName"),
                                        {{QStringLiteral("name"), item.assignedBy->displayName}});
                }
                if (item.isWatched()) second << translate(QStringLiteral("myWorkBadgeWatching"), {});
                if (item.hasUnseenChanges) second << translate(QStringLiteral("myWorkBadgeUnseen"), {});
                painter.setFont(design::themeFont(theme, theme.type.bodySmall));
                painter.setPen(theme.textSecondary);
                const QFontMetricsF small(painter.font());
                const qreal y = rect.top() + metrics.height();
                painter.drawText(QRectF(rect.left(), y, rect.width(), small.height()), Qt::AlignLeft | Qt::AlignTop,
                                 small.elidedText(second.join(QStringLiteral(" • ")), Qt::ElideRight, rect.width()));
                if (item.progress) {
                    // The track hangs from the bottom of the rect and not from the text, so the
                    // height asked for in titleCellHeight is what keeps the two apart. Progress 0
                    // still draws the empty track; progress 40 on a track 200 wide fills 80.
                    const QRectF track(rect.left(), rect.bottom() - kProgressHeight, rect.width(), kProgressHeight);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(theme.border);
                    painter.drawRoundedRect(track, 1.5, 1.5);
                    painter.setBrush(theme.primary);
                    painter.drawRoundedRect(
                        QRectF(track.left(), track.top(), track.width() * *item.progress / 100.0, kProgressHeight), 1.5, 1.5);
                }
            },
            QSizeF(kWide, titleCellHeight(t)));
        // The painted title may be cut, so the tooltip carries the full text.
        cell.toolTip = item.title;
        return cell;
    };

    Column& source = add("source", "myWorkColSource", 1.4);
    source.sortable = true;
    source.whole = true;
    // Sorts by the translated label, the same text the chip shows, so the order can differ from
    // one language to another.
    source.sortValue = [text, translate](const WorkItemModel& item) {
        return text(MyWorkItemPresentation::providerLabel(translate, item.provider));
    };
    source.cellBuilder = [translate](const WorkItemModel& item) {
        return NuvraTableCell::chip(MyWorkItemPresentation::providerLabel(translate, item.provider));
    };

    Column& priority = add("priority", "myWorkColPriority", 1.1);
    priority.sortable = true;
    priority.whole = true;
    // Sorts by rank, since the alphabet would put HIGH before LOW and LOW before URGENT.
    priority.sortValue = [](const WorkItemModel& item) -> std::optional<NuvraSortValue> {
        return NuvraSortValue(double(MyWorkItemPresentation::priorityRank(item.priority)));
    };
    priority.cellBuilder = [plainTranslate](const WorkItemModel& item) {
        return NuvraTableCell::badge(TaskUiLabels::priority(plainTranslate, item.priority), design::NuvraBadgeVariant::info);
    };

    Column& status = add("status", "myWorkColStatus", 1.2);
    status.sortable = true;
    status.whole = true;
    // Sorts by the raw status code, while the cell shows its translated label.
    status.sortValue = [text](const WorkItemModel& item) { return text(item.status); };
    status.cellBuilder = [plainTranslate](const WorkItemModel& item) {
        return NuvraTableCell::chip(TaskUiLabels::status(plainTranslate, item.status));
    };

    Column& due = add("due", "myWorkColDue", 1.3);
    due.sortable = true;
    due.whole = true;
    // The sort value is the date string as it came, not the short date in the cell. An item
    // without a due date gives an empty string.
    due.sortValue = [text](const WorkItemModel& item) { return text(item.dueAt.value_or(QString())); };
    due.cellBuilder = [t, now](const WorkItemModel& item) {
        if (!item.dueAt) return NuvraTableCell::plain({});
        const QString date = MyWorkItemPresentation::shortDate(item.dueAt);
        // Overdue is judged against the time handed to setItems, so a row turns red at the next
        // setItems and not by itself as time passes.
        if (MyWorkItemPresentation::isOverdue(item, now))
            return NuvraTableCell::iconText(QStringLiteral("warning_amber"), date, t.danger);
        return NuvraTableCell::iconText(QStringLiteral("calendar_today"), date);
    };

    Column& assignee = add("assignee", "myWorkColAssignee", 1.4);
    assignee.sortable = true;
    assignee.sortValue = [text](const WorkItemModel& item) {
        return text(item.assignedTo ? item.assignedTo->displayName : QString());
    };
    assignee.cellBuilder = [](const WorkItemModel& item) {
        return NuvraTableCell::plain(item.assignedTo ? item.assignedTo->displayName : QString());
    };

    Column& activity = add("activity", "myWorkColActivity", 1.3);
    activity.sortable = true;
    activity.whole = true;
    activity.sortValue = [text](const WorkItemModel& item) { return text(item.lastActivityAt.value_or(QString())); };
    activity.cellBuilder = [translate, now, t](const WorkItemModel& item) {
        const QString shown = MyWorkItemPresentation::relativeActivity(item, translate, now).value_or(QString());
        // The comment icon needs a text beside it; without a readable activity time the cell stays
        // blank.
        if (item.lastActivityIsComment() && !shown.isEmpty())
            return NuvraTableCell::iconText(QStringLiteral("forum"), shown, t.textSecondary);
        return NuvraTableCell::plain(shown, t.textSecondary);
    };

    // Asks for the chips that contextChips returns, not for raw context entries. One item with
    // such a chip is enough to add the column for the whole table, and the position of the actions
    // column then shifts by one.
    const bool anyChip = std::any_of(items_.begin(), items_.end(), [](const WorkItemModel& item) {
        return !MyWorkItemPresentation::contextChips(item).empty();
    });
    if (anyChip) {
        Column& context = add("context", "myWorkColContext", 1.8);
        context.cellBuilder = [translate](const WorkItemModel& item) {
            QStringList parts;
            for (const WorkItemContextChip& chip : MyWorkItemPresentation::contextChips(item))
                parts << translate(chip.labelKey, {}) + QStringLiteral(": ") + chip.value;
            return NuvraTableCell::plain(parts.join(QStringLiteral(" • ")));
        };
    }

    Column& actions = add("actions", "myWorkColActions", 2.6);
    // The buttons have no other place in this table, and buttonRect finds nothing without this
    // column.
    actions.hideable = false;
    actions.whole = true;
    const bool busy = busy_;
    const Qt::LayoutDirection direction = layoutDirection();
    actions.cellBuilder = [translate, busy, direction, t](const WorkItemModel& item) {
        return NuvraTableCell::painted(
            [item, translate, busy, direction](QPainter& painter, const QRectF& rect, const ControlTheme& theme) {
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setFont(buttonFont(theme));
                for (const PlacedButton& button : placeButtons(item, rect, translate, theme, direction)) {
                    // COMPLETE is the one button with a solid fill; the others get a faint tint of
                    // the same colour.
                    const bool filled = button.code == QLatin1String("COMPLETE");
                    QPainterPath shape;
                    shape.addRoundedRect(button.rect, button.rect.height() / 2, button.rect.height() / 2);
                    painter.fillPath(shape, filled ? theme.primary : withAlpha(theme.primary, 0.12));
                    QColor ink = filled ? theme.onPrimary : theme.primary;
                    // Busy greys the label alone. That presses do nothing meanwhile is ensured
                    // separately in eventFilter.
                    if (busy) ink = theme.textSecondary;
                    painter.setPen(ink);
                    painter.drawText(button.rect, Qt::AlignCenter, button.label);
                }
            },
            QSizeF(buttonsWidth(item, translate, t), kActionsHeight));
    };
    return list;
}

QStringList MyWorkTable::columnIds() const {
    QStringList ids;
    // Reads the model of the view, so the result reflects what the table shows and not what
    // columns() offered. The cast relies on the data table using a DataTableModel.
    const auto* model = static_cast<const design::DataTableModel*>(table_->view()->model());
    for (int column = 0; column < model->columnCount(); ++column) {
        if (const design::DataTableColumn* c = model->columnAt(column)) ids << c->id;
    }
    return ids;
}

std::optional<QRect> MyWorkTable::buttonRect(const QString& key) const {
    const auto* model = static_cast<const design::DataTableModel*>(table_->view()->model());
    // Looked up by id because the index depends on whether the context column is present.
    const int actionsColumn = int(columnIds().indexOf(QStringLiteral("actions")));
    if (actionsColumn < 0) return std::nullopt;
    const ControlTheme t = design::controlThemeFor(this);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Rows on screen follow the sort while rows() does not, so the row has to be mapped before
        // the item is read.
        const WorkItemModel& item = table_->rows()[model->sourceRow(row)];
        const QRect cell = table_->view()->visualRect(model->index(row, actionsColumn));
        for (const PlacedButton& button : placeButtons(item, actionsContent(cell), translate_, t, layoutDirection())) {
            if (button.key == key) return button.rect.toRect();
        }
    }
    return std::nullopt;
}

// Works out which painted button lies under the release by laying out that cell's buttons again.
// Returning false passes the event on to the view, as happens for other columns, gaps between
// buttons and empty space; returning true keeps it from the view.
bool MyWorkTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_->view()->viewport() || event->type() != QEvent::MouseButtonRelease) return false;
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    const QModelIndex index = table_->view()->indexAt(pos);
    const auto* model = static_cast<const design::DataTableModel*>(table_->view()->model());
    if (!index.isValid()) return false;
    const design::DataTableColumn* column = model->columnAt(index.column());
    if (column == nullptr || column->id != QLatin1String("actions")) return false;
    // A copy on purpose: a callback that leads back to setItems replaces the rows, and a reference
    // into them would dangle during the call.
    const WorkItemModel item = table_->rows()[model->sourceRow(index.row())];
    const ControlTheme t = design::controlThemeFor(this);
    const QRect cell = table_->view()->visualRect(index);
    for (const PlacedButton& button : placeButtons(item, actionsContent(cell), translate_, t, layoutDirection())) {
        if (!button.rect.contains(pos)) continue;
        // A press on a button is consumed while busy, so it neither starts a second action nor
        // reaches the view as a click on the row.
        if (busy_) return true;
        const std::map<QString, MyWorkItemCallbacks::Call> calls{{QStringLiteral("CLAIM"), callbacks_.onClaim},
                                                                 {QStringLiteral("COMPLETE"), callbacks_.onComplete},
                                                                 {QStringLiteral("RELEASE"), callbacks_.onRelease},
                                                                 {QStringLiteral("OPEN_SOURCE"), callbacks_.onOpenSource},
                                                                 {QStringLiteral("WATCH"), callbacks_.onWatch},
                                                                 {QStringLiteral("UNWATCH"), callbacks_.onUnwatch},
                                                                 {QStringLiteral("VIEW_DETAILS"), callbacks_.onOpenDetails}};
        // A callback that was not set is skipped, since calling an empty std::function throws. The
        // press still counts as handled.
        if (const auto call = calls.find(button.code); call != calls.end() && call->second) call->second(item);
        return true;
    }
    return false;
}

}  // namespace nuvra
