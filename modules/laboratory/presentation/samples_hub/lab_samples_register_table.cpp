/*
 * Shows one request group's samples and turns mouse and key input into open, action and toggle
 * requests. Row content flows from update into the model, and the model's row signals drive
 * fitHeight, which keeps the widget as tall as its rows. A mouse press stores its cell, the
 * release compares against it, and clickAt picks the outcome; the keyboard reaches the same
 * outcomes through runAction and the model's setData. Scrolling belongs to an enclosing scroll
 * area, so wheel events are passed on and key moves ask that area to reveal the current cell.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_register_table.h"

#include "modules/laboratory/presentation/samples_hub/lab_samples_register_delegate.h"
#include "platform/design_system/support/control_theme.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>

namespace nuvra::lab {

using Model = LabSamplesRegisterModel;

LabSamplesRegisterTable::LabSamplesRegisterTable(QWidget* parent) : QTableView(parent), model_(new Model(this)) {
    setModel(model_);
    setItemDelegate(new LabSamplesRegisterDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Two text lines plus 14 pixels, but at least 44: a line spacing of 17 gives 48, while 14
    // would give 42 and is raised to 44. Every row has this one height, which fitHeight relies on.
    verticalHeader()->setDefaultSectionSize(qMax(44, fontMetrics().lineSpacing() * 2 + 14));
    QHeaderView* head = horizontalHeader();
    head->setHighlightSections(false);
    head->setSectionsClickable(false);
    head->setMinimumSectionSize(0);
    const std::pair<int, int> fixed[] = {{Model::checkColumn, 40}, {Model::statusColumn, 130}, {Model::actionColumn, 150}};
    // The header only has sections once the model is set, so this must follow setModel. All
    // columns stretch first, then three become fixed at 40 + 130 + 150 = 320 pixels; at a width of
    // 720 the other four share 400, so 100 each.
    for (int column = 0; column < Model::columns; ++column) head->setSectionResizeMode(column, QHeaderView::Stretch);
    for (const auto& [column, width] : fixed) {
        head->setSectionResizeMode(column, QHeaderView::Fixed);
        head->resizeSection(column, width);
    }
    const design::ControlTheme theme = design::controlThemeFor(this);
    setStyleSheet(QStringLiteral("QTableView{background:transparent;border:none;}"
                                 "QHeaderView::section{background:transparent;border:none;padding:6px;color:%1;"
                                 "font-weight:700;}")
                      .arg(theme.textSecondary.name(QColor::HexArgb)));
    // Only a changed row count alters the height, so moves and data changes are not connected. The
    // reset signal has another signature and cannot join this list.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(model_, signal, this, &LabSamplesRegisterTable::fitHeight);
    }
    connect(model_, &QAbstractItemModel::modelReset, this, &LabSamplesRegisterTable::fitHeight);
    fitHeight();
}

int LabSamplesRegisterTable::update(const QList<LabSampleDTO>& samples, const LabSamplesRegisterContext& context) {
    const bool mayAccept = context.capabilities.contains(QStringLiteral("laboratory.sample.accept"));
    // The two values are equal exactly when the column is in the wrong state: hidden though
    // accepting is allowed, or shown though it is not. Other updates leave the layout alone.
    if (isColumnHidden(Model::checkColumn) == mayAccept) setColumnHidden(Model::checkColumn, !mayAccept);
    return model_->update(samples, context);
}

void LabSamplesRegisterTable::fitHeight() {
    setFixedHeight(horizontalHeader()->sizeHint().height() + model_->rowCount() * verticalHeader()->defaultSectionSize());
}

// Builds the view's own style option so the delegate computes the button's place. A row without a
// label yields an empty rectangle, which contains no point, so clicks there open the sample.
QRect LabSamplesRegisterTable::actionRect(int row) const {
    const QModelIndex index = model_->index(row, Model::actionColumn);
    const QString label = index.data(Qt::DisplayRole).toString();
    if (label.isEmpty()) return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return LabSamplesRegisterDelegate::actionRect(option, label);
}

void LabSamplesRegisterTable::runAction(int row) {
    const QModelIndex cell = model_->index(row, Model::actionColumn);
    // A disabled action ends here without falling back to opening the sample.
    if (cell.data(Model::actionEnabledRole).toBool())
        emit actionRequested(cell.data(Model::uuidRole).toString(), cell.data(Model::actionRole).toString());
}

void LabSamplesRegisterTable::clickAt(const QModelIndex& index, const QPoint& point) {
    // The whole check cell toggles, but a row that is not checkable falls through to opening. In
    // the action column only the button itself runs the action.
    if (index.column() == Model::checkColumn && (index.flags() & Qt::ItemIsUserCheckable)) {
        model_->setData(index, {}, Qt::CheckStateRole);
    } else if (index.column() == Model::actionColumn && actionRect(index.row()).contains(point)) {
        runAction(index.row());
    } else {
        emit openRequested(index.data(Model::uuidRole).toString());
    }
}

void LabSamplesRegisterTable::mousePressEvent(QMouseEvent* event) {
    // Kept as a persistent index, so it follows its row when an update moves it and turns invalid
    // when the row is removed before the release.
    pressed_ = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void LabSamplesRegisterTable::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    const bool click = event->button() == Qt::LeftButton && index.isValid() && index == pressed_;
    pressed_ = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    // The action may render the register again; `index` is not read after it.
    if (click) clickAt(index, point);
}

void LabSamplesRegisterTable::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->modifiers() == Qt::NoModifier) {
        const bool space = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
        if (space && current.column() == Model::checkColumn) {
            model_->setData(current, {}, Qt::CheckStateRole);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (current.column() == Model::actionColumn && !actionRect(current.row()).isEmpty()) {
                runAction(current.row());
            } else {
                emit openRequested(current.data(Model::uuidRole).toString());
            }
            return;
        }
    }
    // The base class moves the current cell first; revealing it earlier would scroll to the old
    // one.
    QTableView::keyPressEvent(event);
    showCurrentInTheRegister();
}

void LabSamplesRegisterTable::showCurrentInTheRegister() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (area == nullptr || area->widget() == nullptr || !area->widget()->isAncestorOf(this)) continue;
        const QRect cell = visualRect(current);
        const QPoint middle = viewport()->mapTo(area->widget(), cell.center());
        // The margins reach out from the cell's middle: a 44 pixel row centred at y 222 asks for
        // 178 to 266, so the row at 200 to 244 shows with half a row of space on both sides.
        area->ensureVisible(middle.x(), middle.y(), cell.width() / 2, cell.height());
        return;
    }
}

void LabSamplesRegisterTable::wheelEvent(QWheelEvent* event) {
    // Nothing to scroll here: the register around it scrolls.
    event->ignore();
}

}  // namespace nuvra::lab
