/*
 * Draws caller-built rows of cells in a QTableView, with an optional checkbox column and, for
 * tables with an id and at least two columns, a layout the user can change. setParams() stores the
 * parameters, binds or drops the layout scope and calls render(), which lists the shown column
 * positions in shown_ and passes them to model and header. The model reads rows straight from
 * params_, so it must be given its content again after each change. Widths come from the layout
 * once the user has set any, otherwise from labels and cells.
 */
#include "platform/design_system/components/tables/nuvra_material_data_table.h"

#include "platform/design_system/components/tables/nuvra_table_layout_toolbar.h"
#include "platform/design_system/components/tables/table_frame.h"
#include "platform/design_system/components/tables/table_header.h"
#include "platform/design_system/components/tables/table_layout_scope.h"
#include "platform/design_system/components/tables/table_widths.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace nuvra::design {

namespace {

constexpr int kSelectionWidth = 56;
constexpr int kSelectionCheckSize = 18;

}  // namespace

// Shown positions of the given rows, with a leading selection column.
class MaterialTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Keeps the pointer and copies no rows, so the caller must keep the parameters alive. The
    // reset makes the view drop what it knew about the old rows and columns.
    void setContent(const NuvraMaterialDataTableParams* params, QList<int> shown, bool selection) {
        beginResetModel();
        params_ = params;
        shown_ = std::move(shown);
        selection_ = selection;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent means a child of a cell, and a flat table has none.
        return parent.isValid() || !params_ ? 0 : int(params_->rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(shown_.size()) + (selection_ ? 1 : 0);
    }
    bool isSelectionColumn(int column) const { return selection_ && column == 0; }
    // The column position at a view column; -1 for the selection column.
    int positionAt(int column) const {
        // With a selection column and shown {2, 0}, view column 0 gives -1, column 1 gives 2 and
        // column 2 gives 0.
        const int i = column - (selection_ ? 1 : 0);
        return i >= 0 && i < shown_.size() ? shown_[i] : -1;
    }
    // The theme the delegate paints with, so the font role names the font drawn.
    void setTheme(const ControlTheme& theme) { theme_ = theme; }
    const NuvraMaterialRow& row(int r) const { return params_->rows[r]; }
    // Null for the selection column and for a row with fewer cells than the table has columns, so
    // callers must check the result. The row itself must be in range.
    const NuvraMaterialCell* cell(const QModelIndex& index) const {
        const int position = positionAt(index.column());
        const auto& cells = row(index.row()).cells;
        return position >= 0 && position < cells.size() ? &cells[position] : nullptr;
    }
    // The delegate paints from cell() directly; these roles describe the same text, font and check
    // state to others that query the model.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::CheckStateRole && isSelectionColumn(index.column())) {
            return row(index.row()).selected ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::DisplayRole) {
            const NuvraMaterialCell* c = cell(index);
            return c ? QVariant(c->content.text) : QVariant();
        }
        if (role == Qt::FontRole) {
            const NuvraMaterialCell* c = cell(index);
            return c ? QVariant(tableCellFont(theme_, c->content)) : QVariant();
        }
        return {};
    }

private:
    ControlTheme theme_;
    const NuvraMaterialDataTableParams* params_ = nullptr;
    QList<int> shown_;
    bool selection_ = false;
};

namespace {

// Paints a whole cell itself: row colour, divider, then checkbox or content. Later steps draw over
// earlier ones, so the row colour must come first.
class MaterialTableDelegate : public QStyledItemDelegate {
public:
    // The spacing is passed as a function, so each paint uses the table's current value without
    // the delegate being told of a change.
    MaterialTableDelegate(QTableView* view, std::function<double()> spacing)
        : QStyledItemDelegate(view), view_(view), spacing_(std::move(spacing)) {}
    void setLook(const TableLook& look, const ControlTheme& theme) {
        look_ = look;
        theme_ = theme;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The cast requires that the view shows a MaterialTableModel directly; a proxy model in
        // between would break it.
        const auto* model = static_cast<const MaterialTableModel*>(index.model());
        const NuvraMaterialRow& row = model->row(index.row());
        const NuvraRowStates states{row.selected, bool(option.state & QStyle::State_MouseOver)};
        painter->fillRect(option.rect, materialRowColor(index.row(), states, row.color, look_));
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), look_.divider);
        if (model->isSelectionColumn(index.column())) {
            // In a table with a selection column, a row that can't be selected gets its background
            // but no checkbox.
            if (!row.onSelectChanged) return;
            QStyleOptionViewItem box = option;
            box.rect = QRect(option.rect.center().x() - kSelectionCheckSize / 2,
                             option.rect.center().y() - kSelectionCheckSize / 2, kSelectionCheckSize, kSelectionCheckSize);
            // The state is replaced, not extended, so the cell's hover, focus and selection don't
            // affect how the checkbox looks.
            box.state = QStyle::State_Enabled | (row.selected ? QStyle::State_On : QStyle::State_Off);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, view_);
            return;
        }
        const NuvraMaterialCell* cell = model->cell(index);
        if (!cell) return;
        // Half the spacing goes on each side. applyWidths() adds the full spacing to the content's
        // width: content of 80 with spacing 24 makes a column of 104, and 12 off each side leaves
        // 80 again.
        const double pad = spacing_() / 2;
        const QRectF box = QRectF(option.rect).adjusted(pad, 0, -pad, 0);
        paintTableCell(*painter, box, cell->content, NuvraTableAlignment::start, option.direction, theme_);
    }

private:
    QTableView* view_;
    std::function<double()> spacing_;
    TableLook look_;
    ControlTheme theme_;
};

}  // namespace

NuvraMaterialDataTable::NuvraMaterialDataTable(NuvraMaterialDataTableParams params, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("nuvra_material_data_table"));
    auto* column = design::flushColumn(this, 0);
    toolbar_ = new NuvraTableLayoutToolbar(this);
    column->addWidget(toolbar_);
    frameHost_ = new TableFrameHost(this);
    frameHost_->layout()->setContentsMargins(4, 4, 4, 6);
    column->addWidget(frameHost_, 1);
    const FramedTableView framed = framedTableView(frameHost_, QStringLiteral("nuvra_material_data_table_view"));
    view_ = framed.view;
    header_ = framed.header;
    model_ = new MaterialTableModel(this);
    view_->setModel(model_);
    view_->setItemDelegate(new MaterialTableDelegate(view_, [this] { return columnSpacing(); }));
    header_->onResizeStart = [this](const QString& id) { return startResize(id); };
    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!index.isValid()) return;
        const NuvraMaterialRow& row = model_->row(index.row());
        // A cell's own tap wins over selecting the row, and the return keeps one click from doing
        // both. In the selection column no cell is looked up, so the click goes straight to the
        // row.
        if (!model_->isSelectionColumn(index.column())) {
            if (const NuvraMaterialCell* cell = model_->cell(index); cell && cell->onTap) {
                cell->onTap();
                return;
            }
        }
        // Reports the state being asked for. The checkbox changes only when the owner passes in
        // parameters with the new `selected` value.
        if (row.onSelectChanged) row.onSelectChanged(!row.selected);
    });
    watchRestyle(this, [this] { restyle(); });
    setParams(std::move(params));
}

NuvraMaterialDataTable::~NuvraMaterialDataTable() = default;

NuvraTableLayoutController* NuvraMaterialDataTable::controller() const { return scope_ ? scope_->controller() : nullptr; }

// One selectable row is enough for the column to appear. render() and applyWidths() both ask this,
// and their answers must agree, because the selection section shifts the others by one.
bool NuvraMaterialDataTable::hasSelectionColumn() const {
    if (!params_.showCheckboxColumn) return false;
    return std::any_of(params_.rows.begin(), params_.rows.end(),
                       [](const NuvraMaterialRow& row) { return bool(row.onSelectChanged); });
}

double NuvraMaterialDataTable::columnSpacing() const { return params_.columnSpacing.value_or(kDefaultColumnSpacing); }

void NuvraMaterialDataTable::setParams(NuvraMaterialDataTableParams params) {
    // The parameters are stored first because bindScope() reads the table id and column count from
    // them, and render() then works with the resulting controller.
    params_ = std::move(params);
    bindScope();
    render();
}

void NuvraMaterialDataTable::bindScope() {
    // With a single column there is nothing to reorder or hide, so such a table gets no layout
    // controls even when it has an id.
    const bool withLayout = params_.tableId && params_.columns.size() >= 2;
    if (!withLayout) {
        // The stored layout stays; only the controller goes.
        delete scope_;
        // Clearing the pointer makes controller() return null, and the render() that follows in
        // setParams() passes that null on to header and toolbar.
        scope_ = nullptr;
        return;
    }
    if (!scope_) {
        scope_ = new NuvraTableLayoutScope(*params_.tableId, this);
        connect(scope_, &NuvraTableLayoutScope::changed, this, &NuvraMaterialDataTable::render);
        connect(scope_, &NuvraTableLayoutScope::controllerReplaced, this, &NuvraMaterialDataTable::render);
    } else {
        scope_->setTableId(*params_.tableId);
    }
}

double NuvraMaterialDataTable::headerLabelWidth(int position) const {
    const ControlTheme theme = controlThemeFor(this);
    const auto& column = params_.columns[position];
    // A column without label text has nothing to measure and counts as 18 wide.
    if (!column.labelText) return 18;
    return QFontMetricsF(themeFont(theme, theme.type.labelMedium, 700)).horizontalAdvance(*column.labelText);
}

// Both indices must be in range; since rows may have fewer cells than there are columns, callers
// compare the position with cells.size() first.
double NuvraMaterialDataTable::contentWidth(int position, int row) const {
    return tableCellContentSize(params_.rows[row].cells[position].content, controlThemeFor(this)).width();
}

// Rebuilds shown_, the header sections, the model content and the measurement handles together.
// The layout scope's signals call it as well, so a layout change takes the same path as new
// parameters.
void NuvraMaterialDataTable::render() {
    NuvraTableLayoutController* controller = this->controller();
    const int count = int(params_.columns.size());
    shown_.clear();
    std::vector<TableHeaderSection> sections;
    // Comes first to match the model, where the selection column is view column 0.
    if (hasSelectionColumn()) sections.push_back({.kind = TableHeaderSection::Kind::selection});
    if (controller) {
        QList<NuvraTableColumnInfo> infos;
        for (int i = 0; i < count; ++i) {
            infos.append({materialColumnId(i, params_.columnIds),
                          materialColumnLabel(i, params_.columnLabels, params_.columns[i].labelText), true});
        }
        controller->setColumns(infos);
        for (const QString& id : controller->visibleIds()) {
            for (int i = 0; i < count; ++i) {
                // Translates the controller's ids back to positions in its order: visible ids
                // "c2", "c0" give shown_ = {2, 0}.
                if (infos[i].id == id) shown_.append(i);
            }
        }
    } else {
        // Without a controller, all columns are shown in the order given.
        for (int i = 0; i < count; ++i) shown_.append(i);
    }
    for (int position : shown_) {
        const auto& column = params_.columns[position];
        // The icon is passed only when there is no label text, so a heading never has both.
        sections.push_back({.kind = TableHeaderSection::Kind::column,
                            .id = materialColumnId(position, params_.columnIds),
                            .label = column.labelText.value_or(QString()),
                            .labelIcon = column.labelText ? QString() : column.labelIcon,
                            .paddingX = columnSpacing() / 2});
    }
    // The address of params_ stays the same for the life of the widget, so the model can't tell by
    // itself that the contents have changed and needs this call.
    model_->setContent(&params_, shown_, hasSelectionColumn());
    header_->setController(controller);
    header_->setSections(std::move(sections));
    toolbar_->setController(controller);
    toolbar_->setVisible(controller != nullptr);

    if (controller) {
        // Header labels and the cells of the first rows carry measurement handles.
        QPointer<NuvraMaterialDataTable> self(this);
        for (int position : shown_) {
            const QString id = materialColumnId(position, params_.columnIds);
            // Once the layout has custom widths, the handles report the column's stored width, or
            // the fallback, instead of measuring text. The QPointer makes a call after the table
            // is destroyed return no value.
            auto boxed = [self, id]() -> std::optional<double> {
                if (!self || !self->controller()) return std::nullopt;
                return self->controller()->widthOf(id).value_or(kFallbackColumnWidth);
            };
            controller->headerKey(id).attach([self, position, boxed]() -> std::optional<double> {
                if (!self || !self->isVisible()) return std::nullopt;
                if (self->controller() && self->controller()->hasCustomWidths()) return boxed();
                return self->headerLabelWidth(position);
            });
            // A fixed number of handles is attached even when there are fewer rows; the reader
            // checks row and cell at the time it is called and gives no value for missing ones.
            for (int row = 0; row < NuvraTableLayoutController::kMeasuredRows; ++row) {
                controller->cellKey(id, row).attach([self, position, row, boxed]() -> std::optional<double> {
                    if (!self || !self->isVisible() || row >= self->params_.rows.size()) return std::nullopt;
                    if (position >= self->params_.rows[row].cells.size()) return std::nullopt;
                    if (self->controller() && self->controller()->hasCustomWidths()) return boxed();
                    return self->contentWidth(position, row);
                });
            }
        }
    }
    applyWidths();
}

// Unlike a table that measures its header sections, this one starts from the measured content. The
// selection column is not in the list because its width is fixed.
double NuvraMaterialDataTable::startResize(const QString& id) {
    NuvraTableLayoutController* controller = this->controller();
    if (!controller) return kFallbackColumnWidth;
    return beginColumnResize(*controller, id, controller->visibleIds(),
                             [controller](const QString& key) { return controller->measureContent(key); });
}

// Sections are addressed by index, so this relies on render() having set them in the same order:
// selection first, then shown_.
void NuvraMaterialDataTable::applyWidths() {
    NuvraTableLayoutController* controller = this->controller();
    const bool custom = controller && controller->hasCustomWidths();
    const double spacing = columnSpacing();
    int section = 0;
    if (hasSelectionColumn()) header_->resizeSection(section++, kSelectionWidth);
    for (int position : shown_) {
        double width = 0;
        if (custom) {
            width = controller->widthOf(materialColumnId(position, params_.columnIds)).value_or(kFallbackColumnWidth);
        } else {
            width = headerLabelWidth(position);
            // Measures every row, not just the visible ones, so the column doesn't change width on
            // scrolling. The cost grows with rows times columns on each pass.
            for (int row = 0; row < params_.rows.size(); ++row) {
                if (position < params_.rows[row].cells.size()) width = std::max(width, contentWidth(position, row));
            }
        }
        // Stored and measured widths both exclude the spacing, so it is added in either case.
        // Rounding up keeps the text whole: 80.3 plus 24 gives 104.3, which becomes 105.
        header_->resizeSection(section++, int(std::ceil(width + spacing)));
    }
}

void NuvraMaterialDataTable::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const TableLook look = tableLook(theme);
    frameHost_->frame()->setLook(look.background, look.border, 1, look.radius, look.elevation, withOpacity(look.shadow, 0.2));
    // The cast holds as long as the constructor installs a MaterialTableDelegate on this view.
    static_cast<MaterialTableDelegate*>(view_->itemDelegate())->setLook(look, theme);
    // The model needs the same theme as the delegate, or its font role would name a font other
    // than the one drawn.
    model_->setTheme(theme);
    view_->verticalHeader()->setDefaultSectionSize(int(theme.density.rowHeight));
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Base, look.background);
    palette.setColor(QPalette::Button, look.background);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) palette.setColor(role, look.onSurface);
    view_->setPalette(palette);
    view_->viewport()->update();
    // Comes last because label and cell widths are measured with the theme's fonts, so a new theme
    // can change every column.
    applyWidths();
}

}  // namespace nuvra::design
