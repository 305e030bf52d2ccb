/*
 * Shows an erased table configuration in a QTableView and keeps row order, visible columns and
 * widths in step. setConfig() works out the order of the row indices, compares the row keys with
 * those last shown, binds the layout scope and calls render(), which the scope's signals also
 * trigger. render() takes the visible columns from the controller, refreshes model and header, and
 * ends with measureFloors() and applyWidths(). Header sections, model columns and floors_ are
 * matched by index, so they must keep one order, with the actions column after the visible ones.
 */
#include "platform/design_system/components/tables/nuvra_data_table_base.h"

#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/tables/data_table_delegate.h"
#include "platform/design_system/components/tables/data_table_model.h"
#include "platform/design_system/components/tables/nuvra_table_layout_toolbar.h"
#include "platform/design_system/components/tables/table_frame.h"
#include "platform/design_system/components/tables/table_header.h"
#include "platform/design_system/components/tables/table_layout_scope.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace nuvra::design {

namespace {

constexpr double kFrameBorder = 1.2;

// Re-applies the widths when the view's room changes (a vertical scroll
// bar coming or going, a resize).
class ViewportWatcher : public QObject {
public:
    ViewportWatcher(QObject* parent, std::function<void()> onResize) : QObject(parent), onResize_(std::move(onResize)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) onResize_();
        // Only listens: returning false lets the viewport handle the event as usual.
        return false;
    }

private:
    std::function<void()> onResize_;
};

}  // namespace

// config_ starts as a default configuration, so config() and the handlers below can dereference it
// before the first setConfig().
NuvraDataTableBase::NuvraDataTableBase(QWidget* parent) : QWidget(parent), config_(std::make_shared<DataTableConfig>()) {
    setObjectName(QStringLiteral("nuvra_data_table"));
    auto* column = design::flushColumn(this, 0);
    toolbar_ = new NuvraTableLayoutToolbar(this);
    column->addWidget(toolbar_);
    stack_ = new QStackedWidget(this);
    column->addWidget(stack_, 1);

    frameHost_ = new TableFrameHost(stack_);
    const FramedTableView framed = framedTableView(frameHost_, QStringLiteral("nuvra_data_table_view"));
    view_ = framed.view;
    header_ = framed.header;
    header_->setObjectName(QStringLiteral("nuvra_data_table_header"));
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setWordWrap(false);
    model_ = new DataTableModel(this);
    view_->setModel(model_);
    delegate_ = new DataTableDelegate(view_);
    view_->setItemDelegate(delegate_);
    // The filter sits on the viewport because a scroll bar can change the viewport's width while
    // this widget keeps its size, in which case resizeEvent() is not called.
    view_->viewport()->installEventFilter(new ViewportWatcher(this, [this] { applyWidths(); }));
    stack_->addWidget(frameHost_);

    empty_ = new NuvraEmptyState(
        {.title = QStringLiteral("\u2014"), .message = QStringLiteral("\u2014"), .icon = QStringLiteral("table_rows_outlined")},
        stack_);
    empty_->setObjectName(QStringLiteral("nuvra_data_table_empty"));
    stack_->addWidget(empty_);

    pagination_ = new NuvraPagination({}, this);
    pagination_->setObjectName(QStringLiteral("nuvra_data_table_pagination"));
    column->addWidget(pagination_);

    // A tap only reports the sort to move to. The rows and the header's sort mark change once the
    // owner passes in a configuration that carries the new sort.
    header_->onSortTap = [this](const QString& id) {
        const auto& c = *config_;
        if (!c.onSortChanged) return;
        for (const auto& col : c.columns) {
            if (col.id == id && col.sortable) c.onSortChanged(nextSort(c.sort, id));
        }
    };
    header_->onResizeStart = [this](const QString& id) { return startResize(id); };
    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Clicks in the actions column don't count as row taps, so using a row action doesn't open
        // the row as well.
        if (!index.isValid() || model_->isActionsColumn(index.column()) || !config_->onRowTap) return;
        // The view row is mapped back to the owner's row: with the order {2, 0, 1}, a click on the
        // top row reports 2.
        config_->onRowTap(model_->sourceRow(index.row()));
    });
    watchRestyle(this, [this] { restyle(); });
}

NuvraDataTableBase::~NuvraDataTableBase() = default;

// Null until the first setConfig() has created the scope, so callers in this class check the
// result.
NuvraTableLayoutController* NuvraDataTableBase::controller() const { return scope_ ? scope_->controller() : nullptr; }

int NuvraDataTableBase::sourceRowAt(int viewRow) const { return model_->sourceRow(viewRow); }

// Creates the scope once and afterwards only points it at another table id. The signals are
// therefore connected a single time, and an unchanged id costs nothing.
void NuvraDataTableBase::bindScope() {
    if (scope_ && scope_->tableId() == config_->tableId) return;
    if (!scope_) {
        scope_ = new NuvraTableLayoutScope(config_->tableId, this);
        connect(scope_, &NuvraTableLayoutScope::changed, this, &NuvraDataTableBase::render);
        connect(scope_, &NuvraTableLayoutScope::controllerReplaced, this, &NuvraDataTableBase::render);
    } else {
        scope_->setTableId(config_->tableId);
    }
}

void NuvraDataTableBase::setConfig(DataTableConfig config) {
    // Every call makes a new configuration object. render() relies on this: it compares addresses
    // to tell new data from a mere layout change.
    config_ = std::make_shared<const DataTableConfig>(std::move(config));
    std::vector<NuvraSortColumn> sortColumns;
    sortColumns.reserve(config_->columns.size());
    for (const auto& c : config_->columns) sortColumns.push_back({c.id, c.sortable, c.sortValue});
    // order_ maps view rows to source rows: a client sort, ascending, over the values 30, 10, 20
    // gives {1, 2, 0}.
    order_ = displayedRowOrder(config_->rowCount, config_->sort, config_->sortMode, sortColumns);
    QStringList keys;
    if (config_->rowKey) {
        keys.reserve(qsizetype(order_.size()));
        for (int row : order_) keys.append(config_->rowKey(row));
    }
    // The keys are in display order, so the same rows sorted differently count as changed, as do
    // an empty table and rows without keys. The comparison has to come before shownKeys_ is
    // overwritten below.
    sameRows_ = !keys.isEmpty() && keys == shownKeys_;
    shownKeys_ = std::move(keys);
    // Must precede render(), which returns at once when there is no controller.
    bindScope();
    render();
}

// Runs both for a new configuration and for a layout change on the present one, so it must be
// repeatable with the same config_ and order_.
void NuvraDataTableBase::render() {
    NuvraTableLayoutController* controller = this->controller();
    if (!controller) return;
    const DataTableConfig& c = *config_;
    QList<NuvraTableColumnInfo> infos;
    for (const auto& col : c.columns) infos.append({col.id, col.label, col.hideable && col.id != QLatin1String("actions")});
    // The controller has to know the current columns before it is asked which of them are visible.
    controller->setColumns(infos);
    const QStringList visibleIds = controller->visibleIds();

    const bool empty = c.rowCount == 0;
    stack_->setCurrentWidget(empty ? static_cast<QWidget*>(empty_) : frameHost_);
    toolbar_->setController(controller);
    toolbar_->setVisible(!empty && c.columns.size() > 1);
    // An empty page keeps its pagination bar while other pages hold items: with 0 rows and
    // totalItems 30 the bar stays, and the user can move back to a page with rows.
    const bool showPagination = c.pagination && (!empty || c.pagination->totalItems > 0);
    pagination_->setVisible(showPagination);
    if (c.pagination) {
        const auto& p = *c.pagination;
        pagination_->setParams({.currentPage = p.page,
                                .totalPages = tablePageCount(p.totalItems, p.pageSize),
                                .totalItems = p.totalItems,
                                .pageSize = p.pageSize,
                                .pageSizeOptions = {10, 25, 50, 100},
                                .onPageChanged = c.onPageChanged,
                                .onPageSizeChanged = c.onPageSizeChanged,
                                .rangeLabelBuilder = c.rangeLabelBuilder});
    }

    std::vector<TableHeaderSection> sections;
    std::vector<int> visible;
    // The controller's order decides, not that of the configuration: visible ids {"b", "a"} over
    // columns a, b give `visible` = {1, 0}. An id that no column has is skipped.
    for (const QString& id : visibleIds) {
        for (size_t i = 0; i < c.columns.size(); ++i) {
            const auto& col = c.columns[i];
            if (col.id != id) continue;
            visible.push_back(int(i));
            std::optional<NuvraSortDirection> sorted;
            if (c.sort && c.sort->columnId == col.id) sorted = c.sort->direction;
            sections.push_back({.kind = TableHeaderSection::Kind::column,
                                .id = col.id,
                                .label = col.label,
                                .alignment = col.alignment,
                                .sortable = col.sortable,
                                .sorted = sorted,
                                .minWidth = col.minWidth,
                                .maxWidth = col.maxWidth});
        }
    }
    // The actions section is not among the visible ids, so it is added here, behind the data
    // columns.
    if (c.hasRowActions()) {
        sections.push_back(
            {.kind = TableHeaderSection::Kind::actions, .id = QString::fromLatin1(NuvraTableLayoutController::kActionsColumnId)});
    }
    // The model is rebuilt only when the columns or the rows change, not
    // on every step of a resize.
    const bool sameShape = visibleIds == shownIds_ && model_->rowCount() == int(order_.size()) &&
                           model_->config().hasRowActions() == c.hasRowActions();
    // There are three outcomes. A new configuration with the same columns and row keys updates the
    // content in place; a changed shape, or new rows, sets the content anew; the same
    // configuration in the same shape, as during a resize, leaves the model alone.
    if (sameShape && sameRows_ && &model_->config() != config_.get()) {
        model_->updateContent(config_, order_, visible);
    } else if (!sameShape || &model_->config() != config_.get()) {
        // shownIds_ is stored only on this path, because the in-place update requires that the ids
        // have not changed.
        model_->setContent(config_, order_, visible);
        shownIds_ = visibleIds;
        fitRowHeight();
    }
    header_->setController(controller);
    header_->setSections(std::move(sections));
    // Rows show hover only when a tap on them does something.
    delegate_->setHoverEnabled(bool(c.onRowTap));

    // Measurement readers: a header cell's laid-out width.
    QPointer<NuvraTableHeader> header = header_;
    // Builds a reader that may be called long after this render(). It looks the section up on each
    // call, since columns can move or be hidden, and gives no value when the header is gone or
    // hidden or lacks the section.
    auto reader = [header](QString id, bool actions) {
        return [header, id, actions]() -> std::optional<double> {
            if (!header || !header->isVisible()) return std::nullopt;
            // The actions section is found by its kind instead of an id, hence the start at -1 and
            // the search below.
            int section = actions ? -1 : header->sectionOf(id);
            if (actions) {
                const auto& all = header->sections();
                for (size_t i = 0; i < all.size(); ++i) {
                    if (all[i].kind == TableHeaderSection::Kind::actions) section = int(i);
                }
            }
            if (section < 0) return std::nullopt;
            return double(header->sectionSize(section));
        };
    };
    for (const QString& id : visibleIds) controller->headerKey(id).attach(reader(id, false));
    controller->headerKey(QString::fromLatin1(NuvraTableLayoutController::kActionsColumnId)).attach(reader({}, true));
    // The floors need the new header sections and model content, and applyWidths() needs the
    // floors, so this order matters.
    measureFloors();
    applyWidths();
}

// Without a controller there is no layout to change, so the fallback width is returned and no
// resize begins.
double NuvraDataTableBase::startResize(const QString& id) {
    NuvraTableLayoutController* controller = this->controller();
    if (!controller) return kFallbackColumnWidth;
    QStringList freeze = controller->visibleIds();
    // visibleIds() covers data columns only, so the actions column is added for its width to be
    // handled with the others.
    if (config_->hasRowActions()) freeze.append(QString::fromLatin1(NuvraTableLayoutController::kActionsColumnId));
    return beginColumnResize(*controller, id, freeze,
                             [controller](const QString& key) { return controller->measureHeader(key); });
}

std::vector<double> NuvraDataTableBase::columnWidths() const {
    std::vector<double> widths;
    for (int i = 0; i < header_->count(); ++i) widths.push_back(header_->sectionSize(i));
    return widths;
}

// Row actions and columns kept whole get the room of their widest cell on
// the page, so a date, a code or a button is never cut.
void NuvraDataTableBase::measureFloors() {
    // Resizing to the current column count with zeros also drops floors left from an earlier set
    // of columns.
    floors_.assign(size_t(model_->columnCount()), 0);
    for (int column = 0; column < model_->columnCount(); ++column) {
        const DataTableColumn* described = model_->columnAt(column);
        // Only the actions column and `whole` columns are measured, since the loop below visits
        // every row on the page.
        if (!model_->isActionsColumn(column) && (described == nullptr || !described->whole)) continue;
        // Starting from the label's width keeps the heading whole too, even when there are no
        // rows.
        double widest = header_->labelWidth(column);
        for (int row = 0; row < model_->rowCount(); ++row) {
            widest = std::max(widest, double(delegate_->wholeWidth(model_->index(row, column))));
        }
        // One very long cell can't take over the table: a widest cell of 700 with a maxWidth of
        // 400 gives a floor of 400. A column without a description uses the general maximum.
        floors_[size_t(column)] = std::min(widest, described ? described->maxWidth : kMaxColumnWidth);
    }
}

// Resolves the column widths for the present room and sets them on the header in whole pixels. It
// runs on render, resize and restyle, and does nothing before there is a controller and at least
// one section.
void NuvraDataTableBase::applyWidths() {
    NuvraTableLayoutController* controller = this->controller();
    if (!controller || header_->count() == 0) return;
    const DataTableConfig& c = *config_;
    const ControlTheme theme = controlThemeFor(this);
    std::vector<TableWidthColumn> columns;
    for (const auto& section : header_->sections()) {
        // columns.size() is the index of the section being handled. The bounds check covers a call
        // that arrives after the sections have changed but before the floors are measured again.
        const double floor = columns.size() < floors_.size() ? floors_[columns.size()] : 0;
        if (section.kind == TableHeaderSection::Kind::actions) {
            columns.push_back({c.actionsColumnWidth,
                               controller->widthOf(QString::fromLatin1(NuvraTableLayoutController::kActionsColumnId)),
                               kFallbackActionsWidth, floor});
            continue;
        }
        NuvraColumnWidth declared = NuvraColumnWidth::flex(1);
        for (const auto& col : c.columns) {
            if (col.id == section.id) declared = col.width;
        }
        columns.push_back({declared, controller->widthOf(section.id), kFallbackColumnWidth, floor});
    }
    const double inset = tableInset(theme.spacing.md);
    // The columns' room is the viewport's (a vertical scroll bar takes its
    // share), given as the frame's width the inset is taken from.
    const int room = view_->viewport()->width();
    // The inset is added because it is taken off again when the widths are resolved: a viewport of
    // 1000 with an inset of 24 is offered as 1024. With no viewport width yet, the frame host's
    // width is used.
    const double offered = room > 0 ? room + inset : frameHost_->width();
    const TableWidths widths = resolveTableWidths(columns, controller->hasCustomWidths(), offered, c.minTableWidth, inset);
    tableWidth_ = widths.tableWidth;
    // Sections are whole pixels: rounding and the frame's border go to the
    // last column while the table fits its room.
    // Rounded at the edges, so a whole-pixel floor never loses a pixel to
    // its neighbours' rounding.
    std::vector<int> pixels;
    int sum = 0;
    double edge = 0;
    for (double w : widths.columns) {
        edge += w;
        // Rounds the running edge instead of each width: three columns of 100.4 have edges 100.4,
        // 200.8 and 301.2, which gives 100, 101 and 100 pixels, 301 in all, where separate
        // rounding would give 300. The maximum keeps each column at least one pixel wide.
        const int next = std::max(sum + 1, int(std::lround(edge)));
        pixels.push_back(next - sum);
        sum = next;
    }
    // With room 303 and sum 301, the last column grows by 2 so that no gap shows at the edge. A
    // table wider than its room is left as it is. The 0.5 absorbs floating-point error.
    if (!pixels.empty() && widths.tableWidth <= offered + 0.5 && room > 0) {
        pixels.back() = std::max(1, pixels.back() + room - sum);
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Sections that already have their width are not touched, so a repeated call changes
        // nothing.
        if (header_->sectionSize(int(i)) != pixels[i]) header_->resizeSection(int(i), pixels[i]);
    }
}

void NuvraDataTableBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyWidths();
}

// Has to run again whenever the content is set anew or the delegate gets another look, because the
// height comes from the delegate.
void NuvraDataTableBase::fitRowHeight() {
    // A column's cells share their look: the first row tells how tall rows must be.
    view_->verticalHeader()->setDefaultSectionSize(delegate_->rowHeight(0));
}

// Applies the current theme to frame, delegate and palette. The delegate gets its look first,
// since the row height and the floors are measured with it, and the widths come last because they
// depend on the new floors and spacing.
void NuvraDataTableBase::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const TableLook look = tableLook(theme);
    // These margins change the viewport's room, which is one reason for the width pass at the end.
    frameHost_->layout()->setContentsMargins(int(theme.spacing.md), int(theme.spacing.sm), int(theme.spacing.md),
                                             int(theme.spacing.sm));
    frameHost_->frame()->setLook(look.background, look.border, kFrameBorder, look.radius, look.elevation,
                                 withOpacity(look.shadow, 0.14));
    delegate_->setLook(look, theme);
    fitRowHeight();
    measureFloors();
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Base, look.background);
    view_->setPalette(palette);
    view_->viewport()->setAutoFillBackground(true);
    view_->viewport()->setPalette(palette);
    view_->viewport()->update();
    applyWidths();
}

}  // namespace nuvra::design
