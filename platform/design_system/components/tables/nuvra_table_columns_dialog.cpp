/*
 * Shows a table's columns as a list in which a row can be toggled or dragged by its handle, with
 * buttons to reset the layout or show everything. Input never edits the list directly: ColumnsList
 * reports row numbers through callbacks, the dialog passes them to the controller, and the
 * controller's changed signal leads to refresh, which rebuilds the rows and button states. Row
 * numbers thus equal positions in the controller's ordered ids. The delegate paints the handle and
 * check box from the same strip functions that the list uses for its areas.
 */
#include "platform/design_system/components/tables/nuvra_table_columns_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/tables/columns_dialog_rules.h"
#include "platform/design_system/components/tables/table_layout_controller.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

// refresh multiplies this by the number of columns to size the list, so the delegate must keep
// reporting it as the row height.
constexpr int kRowHeight = 40;
constexpr int kHandleBox = 36;  // a 20 icon padded 8
constexpr int kStartPad = 8;
constexpr int kEndPad = 12;
constexpr int kColumnCheckSize = 18;

// Places a full-height strip at the side where reading starts. For a row covering x 0 to 379,
// width 36 and pad 8 give 8 to 43 left to right, and 336 to 371 right to left, which leaves 8
// pixels free on either side. The 1 is needed because QRect::right() is the last pixel inside.
QRect startStrip(const QRect& row, int width, Qt::LayoutDirection direction, int pad) {
    return direction == Qt::RightToLeft ? QRect(row.right() - pad - width + 1, row.top(), width, row.height())
                                        : QRect(row.left() + pad, row.top(), width, row.height());
}

// The mirror image of startStrip: with the same row, width 18 and pad 12 give 350 to 367 left to
// right.
QRect endStrip(const QRect& row, int width, Qt::LayoutDirection direction, int pad) {
    return direction == Qt::RightToLeft ? QRect(row.left() + pad, row.top(), width, row.height())
                                        : QRect(row.right() - pad - width + 1, row.top(), width, row.height());
}

class ColumnItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width() + kHandleBox + kColumnCheckSize + 24, kRowHeight};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QWidget*>(option.widget);
        const ControlTheme theme = controlThemeFor(view);
        const Qt::LayoutDirection direction = option.direction;
        const bool enabled = index.flags() & Qt::ItemIsEnabled;
        painter->save();
        if (option.state & QStyle::State_MouseOver) painter->fillRect(option.rect, withOpacity(theme.primary, 0.06));
        const QRect handle = startStrip(option.rect, kHandleBox, direction, kStartPad);
        // QRect::center() rounds down for an even size, and the 1 makes up for it. A handle from 8
        // to 43 has its centre at 25, so the icon starts at 16 and ends 8 pixels short of the
        // handle's far edge.
        paintIcon(*painter, QRectF(handle.center().x() - 10 + 1, handle.center().y() - 10 + 1, 20, 20),
                  QStringLiteral("drag_indicator_rounded"), theme.muted);
        const QRect check = endStrip(option.rect, kColumnCheckSize, direction, kEndPad);
        QStyleOptionViewItem box = option;
        box.rect = QRect(check.left(), check.center().y() - kColumnCheckSize / 2, kColumnCheckSize, kColumnCheckSize);
        // The copied option still carries the row's state, such as hover. Clearing it lets the box
        // depend on the enabled and checked state alone.
        box.state = QStyle::State_None;
        if (enabled) box.state |= QStyle::State_Enabled;
        box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
        // The label takes what is left between handle and check box, which swap sides with the
        // direction. With a 380 wide row read left to right it runs from 47 to 342.
        QRect label = option.rect;
        if (direction == Qt::RightToLeft) {
            label.setRight(handle.left() - 4);
            label.setLeft(check.right() + 8);
        } else {
            label.setLeft(handle.right() + 4);
            label.setRight(check.left() - 8);
        }
        painter->setPen(enabled ? theme.onSurface : withOpacity(theme.onSurface, 0.45));
        // The font has to be set before fontMetrics() is read below, or the text would be elided
        // by the measures of another font.
        painter->setFont(themeFont(theme, theme.type.bodyMedium));
        painter->drawText(label, int(Qt::AlignVCenter | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft)),
                          painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, label.width()));
        painter->restore();
    }
};

}  // namespace

// Reordered only by the handles, which start the drag at once; a tap on
// the rest of a row toggles it.
class ColumnsList : public QListWidget {
public:
    // Both callbacks may be left empty. They run last in the decision on a release, and either may
    // rebuild the list, so no item pointer should be kept across them.
    std::function<void(int from, int to)> onReorder;
    std::function<void(int row)> onToggle;

    explicit ColumnsList(QWidget* parent) : QListWidget(parent) {
        setItemDelegate(new ColumnItemDelegate(this));
        setSelectionMode(QAbstractItemView::NoSelection);
        setFrameShape(QFrame::NoFrame);
        setMouseTracking(true);
        viewport()->setAttribute(Qt::WA_Hover);
    }
    QRect handleRect(int row) const { return startStrip(visualItemRect(item(row)), kHandleBox, layoutDirection(), kStartPad); }
    QRect checkRect(int row) const { return endStrip(visualItemRect(item(row)), kColumnCheckSize, layoutDirection(), kEndPad); }
    std::optional<int> draggedRow() const { return dragged_; }

protected:
    // The base class is not called, so its own press handling stays out of the way. A press on a
    // handle starts a drag whether or not the row is enabled; a press beside the rows gives row -1
    // and can't lead to a toggle.
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint pos = event->position().toPoint();
        const int row = indexAt(pos).row();
        pressed_ = row;
        if (row >= 0 && handleRect(row).contains(pos)) {
            dragged_ = row;
            dropRow_ = row;
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (dragged_) {
            const int over = indexAt(event->position().toPoint()).row();
            // Off the rows, a pointer above the viewport aims at the first row and any other
            // position at the last, so a drag past either end still has a target.
            const int target = over >= 0 ? over : (event->position().y() < 0 ? 0 : count() - 1);
            if (target != dropRow_) {
                dropRow_ = target;
                viewport()->update();
            }
            return;
        }
        QListWidget::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const int row = indexAt(event->position().toPoint()).row();
        if (dragged_) {
            // Both rows are copied and the drag is ended before the callback, which can change the
            // controller and so refill the list. A drop on the starting row reports nothing, and
            // the return keeps a drag from also counting as a tap.
            const int from = *dragged_, to = dropRow_;
            dragged_.reset();
            viewport()->update();
            if (from != to && onReorder) onReorder(from, to);
            return;
        }
        // A tap counts only when press and release hit the same enabled row, so sliding off a row
        // before letting go cancels it.
        if (row >= 0 && row == pressed_ && (item(row)->flags() & Qt::ItemIsEnabled) && onToggle) onToggle(row);
        pressed_ = -1;
    }
    // Qt sends this in place of the second press of a double click. Handling it as a press makes
    // two quick taps toggle twice rather than once.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void paintEvent(QPaintEvent* event) override {
        QListWidget::paintEvent(event);
        // The row count can change under a running drag when the controller changes, so the target
        // is checked again before its item is used.
        if (!dragged_ || dropRow_ < 0 || dropRow_ >= count()) return;
        QPainter p(viewport());
        const QRect target = visualItemRect(item(dropRow_));
        // The line marks where the row will land: dragging row 1 to row 3 draws it below row 3,
        // dragging row 3 to row 1 draws it above row 1.
        const int y = dropRow_ > *dragged_ ? target.bottom() : target.top();
        p.fillRect(QRect(0, y - 1, viewport()->width(), 2), controlThemeFor(this).primary);
    }

private:
    std::optional<int> dragged_;
    int dropRow_ = -1;
    int pressed_ = -1;
};

// As a Qt::Popup the dialog also receives presses outside its area, which mousePressEvent relies
// on to close it. A null controller is accepted: the list then stays empty and the first two
// buttons keep no handler.
NuvraTableColumnsDialog::NuvraTableColumnsDialog(NuvraTableLayoutController* controller, QWidget* parent)
    : QDialog(parent, Qt::Popup), controller_(controller) {
    setObjectName(QStringLiteral("nuvra_table_columns_dialog"));
    setModal(true);
    setMaximumSize(kMaxWidth, kMaxHeight);
    auto* column = design::flushColumn(this, 0);
    title_ = makePlainLabel(translatePlatform(QStringLiteral("table_columns_title")), this);
    title_->setContentsMargins(20, 16, 20, 4);
    hint_ = makePlainLabel(translatePlatform(QStringLiteral("table_columns_hint")), this);
    hint_->setWordWrap(true);
    hint_->setContentsMargins(20, 0, 20, 0);
    column->addWidget(title_);
    column->addWidget(hint_);
    column->addSpacing(8);
    list_ = new ColumnsList(this);
    column->addWidget(list_, 1);
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("nuvra_table_columns_divider"));
    divider->setFixedHeight(1);
    column->addWidget(divider);

    auto* buttons = new QWidget(this);
    auto* flow = new FlowLayout(buttons);
    flow->setContentsMargins(8, 8, 8, 8);
    auto textButton = [&](const char* key, const char* name, std::function<void()> press) {
        auto* button = new NuvraButton({.label = translatePlatform(QString::fromLatin1(key)),
                                        .onPressed = std::move(press),
                                        .variant = NuvraButtonVariant::text},
                                       buttons);
        button->setObjectName(QString::fromLatin1(name));
        flow->addWidget(button);
        return button;
    };
    // These two begin without a handler and get one from refresh, depending on the controller's
    // state. The close button needs no controller and has its handler from the start.
    reset_ = textButton("table_columns_reset", "nuvra_table_columns_reset", {});
    showAll_ = textButton("table_columns_show_all", "nuvra_table_columns_show_all", {});
    close_ = textButton("close", "nuvra_table_columns_close", [this] { reject(); });
    column->addWidget(buttons);

    list_->onReorder = [this](int from, int to) {
        // controller_ is a QPointer and turns null when the controller is destroyed, so each
        // callback tests it at the time of use.
        if (controller_) controller_->reorder(from, to);
    };
    list_->onToggle = [this](int row) {
        if (!controller_) return;
        // The id is taken as a copy because setHidden can lead to refresh, which deletes this
        // item.
        const QString id = list_->item(row)->data(kIdRole).toString();
        controller_->setHidden(id, !controller_->isHidden(id));
    };
    if (controller_) connect(controller_, &NuvraTableLayoutController::changed, this, &NuvraTableColumnsDialog::refresh);
    watchRestyle(this, [this] { restyle(); });
    setFixedWidth(kMaxWidth);
    // Has to come after the list and buttons are made, since it fills and updates them. It also
    // gives the dialog its first height, so a caller can read the size right after construction.
    refresh();
}

QListWidget* NuvraTableColumnsDialog::list() const { return list_; }

// Returns null for an unknown id. The pointer holds only until the next refresh, which deletes all
// items and makes new ones.
QListWidgetItem* NuvraTableColumnsDialog::itemFor(const QString& columnId) const {
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->data(kIdRole).toString() == columnId) return list_->item(row);
    }
    return nullptr;
}

// The row must exist, from 0 to one less than the list's count.
QRect NuvraTableColumnsDialog::handleRect(int row) const { return list_->handleRect(row); }
QRect NuvraTableColumnsDialog::checkRect(int row) const { return list_->checkRect(row); }

void NuvraTableColumnsDialog::refresh() {
    if (!controller_) return;
    const NuvraTableLayoutController& c = *controller_;
    const QStringList ids = c.orderedIds();
    list_->clear();
    for (const QString& id : ids) {
        // Passing the list as parent appends the item and gives the list ownership. A column
        // without a label shows its id.
        auto* item = new QListWidgetItem(c.labelOf(id).value_or(id), list_);
        item->setData(kIdRole, id);
        item->setData(kKeyRole, QStringLiteral("nuvra_table_column_") + id);
        item->setCheckState(c.isHidden(id) ? Qt::Unchecked : Qt::Checked);
        // Without flags the delegate dims the row and a tap is ignored. Dragging doesn't look at
        // the flags, so such a column can still be moved.
        item->setFlags(columnToggleEnabled(c, id) ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    }
    // Five columns give 5 * 40 + 2 = 202. The cap is 560 - 160 = 400, reached at ten columns, and
    // from there the list scrolls.
    list_->setFixedHeight(std::min(ids.size() * kRowHeight + 2, qsizetype(kMaxHeight - 160)));
    // The buttons wrap, so the height follows the width.
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(kMaxWidth) : sizeHint().height();
    resize(kMaxWidth, std::min(kMaxHeight, height));
    // A disabled button is one without a press handler.
    auto when = [](bool enabled, std::function<void()> press) { return enabled ? press : std::function<void()>(); };
    reset_->setParams(reset_->params().copyWith({.onPressed = when(columnsResetEnabled(c), [this] {
                                                     if (controller_) controller_->reset();
                                                 })}));
    showAll_->setParams(showAll_->params().copyWith({.onPressed = when(columnsShowAllEnabled(c), [this] {
                                                         if (controller_) controller_->showAll();
                                                     })}));
}

void NuvraTableColumnsDialog::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    applyLabelStyle(title_, themeFont(theme, theme.type.titleMedium), theme.onSurface);
    applyLabelStyle(hint_, themeFont(theme, theme.type.bodySmall), theme.onSurfaceVariant.value_or(theme.muted));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.surface);
    palette.setColor(QPalette::Base, theme.surface);
    palette.setColor(QPalette::Button, theme.surface);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) palette.setColor(role, theme.onSurface);
    setPalette(palette);
    list_->setPalette(palette);
    // Makes the dialog paint its palette's window colour, set above to the theme's surface, behind
    // its children.
    setAutoFillBackground(true);
    // The divider has no member, so it is found by the object name given in the constructor; the
    // two strings must stay equal. QColor::name() yields no alpha, so the line is drawn opaque.
    if (auto* divider = findChild<QFrame*>(QStringLiteral("nuvra_table_columns_divider"))) {
        divider->setStyleSheet(QStringLiteral("background:%1;").arg(theme.outlineVariant.name()));
    }
}

void NuvraTableColumnsDialog::mousePressEvent(QMouseEvent* event) {
    // A press outside the dialog closes it.
    if (!rect().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

}  // namespace nuvra::design
