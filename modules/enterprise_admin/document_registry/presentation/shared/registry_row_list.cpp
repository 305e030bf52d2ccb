/*
 * Shows each model row as a real widget by keeping a persistent editor open for it. The caller's
 * builder makes the row's content, which is built again when the revision noted on its cell
 * differs from the model's or when the theme colours change. The delegate asks the view for row
 * heights and card sizes, and the view measures the built widgets, so sizes are estimates until
 * the rows are open. Model changes end in refit, which ties the view's minimum height to its size
 * hint while it is shrink-wrapped.
 */
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_row_list.h"

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_views.h"
#include "platform/design_system/components/views/card_grid_layout.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace nuvra {

namespace {

constexpr int kDivider = 1;
constexpr char kShownRevision[] = "registryRowRevision";

// Shows each row as the widget its builder makes, kept as the row's
// persistent editor; paints only the selection and the line under the row.
class RegistryRowDelegate : public QStyledItemDelegate {
public:
    RegistryRowDelegate(RegistryRowList::BuildRow buildRow, RegistryRowList* view)
        : QStyledItemDelegate(view), buildRow_(std::move(buildRow)), view_(view) {}

    // The cell is a lasting shell around the built widget: a rebuild replaces only its content, so
    // the editor need not be closed and opened again. The shell needs its layout before fill,
    // which adds to it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* cell = new QWidget(parent);
        cell->setObjectName(QStringLiteral("registry_row_cell"));
        design::flushColumn(cell);
        fill(cell, index);
        return cell;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Qt also calls this right after createEditor; the revisions then match and the row is not
        // built twice.
        if (editor->property(kShownRevision) != index.data(kRegistryRowRevisionRole)) fill(editor, index);
    }

    // Rows show; they write nothing back.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!view_ || !view_->cards()) {
            // Leaves the lowest pixel line free for the divider that paint draws and sizeHint
            // adds.
            editor->setGeometry(option.rect.adjusted(0, 0, 0, -kDivider));
            return;
        }
        // The gaps go between the cards only, so the outer cards meet the edges.
        const int columns = view_->cardColumns();
        const int column = index.row() % columns;
        const int gap = view_->cardGap();
        // One card's trail and the next one's lead always add up to the gap. With 3 columns and a
        // gap of 16 the leads are 0, 5, 10 and the trails 11, 6, 0, so both gaps are 11 + 5 = 16
        // and 6 + 10 = 16, and the cards' widths differ by at most a pixel.
        int lead = column * gap / columns;
        int trail = gap - (column + 1) * gap / columns;
        // Right to left, column 0 sits at the right edge, so its side without a gap must be the
        // right one.
        if (view_->isRightToLeft()) std::swap(lead, trail);
        editor->setGeometry(option.rect.adjusted(lead, 0, -trail, -gap));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (view_ && view_->cards()) return view_->cardCell();
        return {option.rect.width(), (view_ ? view_->rowHeight(index.row()) : 64) + kDivider};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Cards draw themselves.
        if (!view_ || view_->cards()) return;
        const design::ControlTheme theme = design::controlThemeFor(view_);
        if (option.state & QStyle::State_Selected) {
            QColor tint = theme.primary;
            tint.setAlpha(registryAlpha(8));
            painter->fillRect(option.rect, tint);
        }
        // The last row has no line below it, where the view's own border follows.
        if (index.row() + 1 < index.model()->rowCount()) {
            QColor line = theme.outlineVariant;
            line.setAlpha(registryAlpha(30));
            painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), kDivider), line);
        }
    }

private:
    // A row built again gives the focus back to its control of the same name.
    void fill(QWidget* cell, const QModelIndex& index) const {
        // The name is noted before the old content is cleared, as the focused widget may be gone
        // afterwards. A control without an object name does not get the focus back.
        QWidget* focused = QApplication::focusWidget();
        const QString focusedName = focused && cell->isAncestorOf(focused) ? focused->objectName() : QString();
        design::clearLayout(cell->layout());
        cell->layout()->addWidget(buildRow_(index.row(), cell));
        cell->setProperty(kShownRevision, index.data(kRegistryRowRevisionRole));
        if (focusedName.isEmpty()) return;
        if (auto* again = cell->findChild<QWidget*>(focusedName)) again->setFocus();
    }

    RegistryRowList::BuildRow buildRow_;
    QPointer<RegistryRowList> view_;
};

}  // namespace

RegistryRowList::RegistryRowList(const QString& objectName, QAbstractItemModel* model, BuildRow buildRow, QWidget* parent,
                                 std::optional<RegistryCardLayout> cards)
    : QListView(parent), cards_(cards) {
    setObjectName(objectName);
    if (cards_) {
        // Cards fill a line, then the next.
        setFlow(QListView::LeftToRight);
        setWrapping(true);
    }
    // Must be in place before openRows, which creates the cells through this delegate.
    setItemDelegate(new RegistryRowDelegate(std::move(buildRow), this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows fit the width; only the height scrolls.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setModel(model);
    // Connected after setModel, so the view's own handlers for these signals run first and the
    // slots here find its state up to date.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        openRows(first, last);
        refit();
    });
    // A reset drops all persistent editors, so each row is opened again. An empty model gives a
    // last row of -1 and opens nothing.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        openRows(0, this->model()->rowCount() - 1);
        refit();
    });
    // Removed and moved rows need no opening: editors are tied to persistent indexes and follow
    // their row.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { refit(); });
    connect(model, &QAbstractItemModel::rowsMoved, this, [this] { refit(); });
    // A row built again may be of another height.
    connect(model, &QAbstractItemModel::dataChanged, this, [this] {
        scheduleDelayedItemsLayout();
        refit();
    });
    // Rows already in the model send no rowsInserted; RegistryRows::present fills the model before
    // it makes the view.
    openRows(0, model->rowCount() - 1);
    design::watchRestyle(this, [this] { restyle(); });
    restyle();
}

void RegistryRowList::openRows(int first, int last) {
    for (int row = first; row <= last; ++row) openPersistentEditor(model()->index(row, 0));
}

// Returns the builder's widget inside the cell, not the cell itself.
QWidget* RegistryRowList::rowWidget(int row) const {
    QWidget* cell = indexWidget(model()->index(row, 0));
    return cell && cell->layout() && cell->layout()->count() > 0 ? cell->layout()->itemAt(0)->widget() : nullptr;
}

int RegistryRowList::rowHeight(int row) const {
    // Until it is built, a row is taken as high as a two-line row.
    const QWidget* shown = rowWidget(row);
    return shown ? shown->sizeHint().height() : 64;
}

int RegistryRowList::lineWidth() const {
    // A wrapping line is laid out as if the scroll bar showed, so that it does not blink.
    const bool barRoom = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                         !style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, verticalScrollBar());
    // maximumViewportSize leaves scroll bars out of account, so the bar's width is taken off here.
    // Nothing is taken off when shrink-wrapped, where the bar is always off, or when the style
    // draws the bar over the content.
    return maximumViewportSize().width() -
           (barRoom ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()) : 0);
}

int RegistryRowList::cardGap() const { return int(design::controlThemeFor(this).spacing.md); }

// Callers divide by this, so it must stay at least 1, also for plain rows.
int RegistryRowList::cardColumns() const {
    if (!cards_) return 1;
    return design::cardgrid::resolveColumns(cards_->maxColumns, lineWidth(), cards_->minWidth, cardGap());
}

// One size for all cards, gap included; updateEditorGeometry takes the gap off again. For 3
// columns on a line of 999 the width is 998 / 3 = 332; a plain 999 / 3 = 333 would fill the line
// exactly and push the third card to the next one.
QSize RegistryRowList::cardCell() const {
    if (!cards_) return {};
    int height = cards_->minHeight;
    for (int row = 0; row < model()->rowCount(); ++row) {
        if (const QWidget* cell = indexWidget(model()->index(row, 0))) height = std::max(height, cell->sizeHint().height());
    }
    // The view starts a new line once a cell would reach the edge.
    return {std::max(1, (lineWidth() - 1) / cardColumns()), height + cardGap()};
}

void RegistryRowList::setShrinkWrap(bool shrinkWrap) {
    shrinkWrap_ = shrinkWrap;
    // Set before refit, because lineWidth reads the policy and may then fit another number of
    // columns.
    setVerticalScrollBarPolicy(shrinkWrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    refit();
}

QSize RegistryRowList::sizeHint() const {
    if (!shrinkWrap_) return QListView::sizeHint();
    int height = 2 * frameWidth();
    if (cards_) {
        const int columns = cardColumns();
        // Lines are rounded up: 7 cards in 3 columns take (7 + 2) / 3 = 3 lines. The last line
        // counts its gap too.
        height += (model()->rowCount() + columns - 1) / columns * cardCell().height();
    } else {
        for (int row = 0; row < model()->rowCount(); ++row) height += rowHeight(row) + kDivider;
    }
    return {QListView::sizeHint().width(), height};
}

// Only a change of width refits. refit itself alters the height, so reacting to height would make
// the view answer its own resize.
void RegistryRowList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Another width may hold another number of cards a line.
    if (cards_ && event->size().width() != event->oldSize().width()) refit();
}

void RegistryRowList::refit() {
    // A minimum of 0 lets the layout size the view, which then scrolls by itself.
    setMinimumHeight(shrinkWrap_ ? sizeHint().height() : 0);
    updateGeometry();
}

void RegistryRowList::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The hook also runs on every show: rows are built again only for other colours.
    const QString look = QStringList{theme.primary.name(), theme.onSurface.name(), theme.textSecondary.name(),
                                     theme.outlineVariant.name(), theme.success.name()}
                             .join(u',');
    // Only the colours joined above are compared: a row builder that uses another theme colour
    // keeps the old one unless it is added there.
    if (look == look_) return;
    // On the first call the open rows were built just before with these colours, so only the
    // frame's style is set.
    const bool rebuild = !look_.isEmpty();
    look_ = look;
    setStyleSheet(cards_ ? QStringLiteral("QListView#%1 { border: none; background: transparent; }").arg(objectName())
                         : QStringLiteral("QListView#%1 { border: 1px solid %2; border-radius: 12px; background: transparent; }")
                               .arg(objectName(), theme.outlineVariant.name()));
    if (!rebuild) return;
    // The rows took their colours when they were built.
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        if (QWidget* cell = indexWidget(index)) {
            // An invalid value never equals a revision, so setEditorData builds the row again
            // although its item is unchanged.
            cell->setProperty(kShownRevision, QVariant());
            itemDelegate()->setEditorData(cell, index);
        }
    }
}

}  // namespace nuvra
