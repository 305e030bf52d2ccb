/*
 * Draws the floating list of a lookup field and turns mouse input on it into signals. setContent
 * takes a full snapshot of what to show, hands the tiles to the model and shows or hides the
 * stacked parts; follow then sizes and places the panel from that state, so it belongs after
 * setContent. The delegate paints and measures each row from the look the model returns, and
 * contentHeight adds up the same row heights. The event filter reports clicks by row number and
 * leaves their meaning to the listener.
 */
#include "platform/design_system/components/lookup/autocomplete_panel.h"

#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {
// Carries the whole LookupTileLook of a row, so the delegate needs one lookup for both painting
// and measuring.
constexpr int kTileRole = Qt::UserRole + 1;

class LookupTileDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // A copy, because hover belongs to the view's current paint pass and is not written back
        // to the model.
        auto look = index.data(kTileRole).value<LookupTileLook>();
        look.hovered = option.state & QStyle::State_MouseOver;
        // The direction goes along so that a right-to-left layout can mirror the tile.
        paintLookupTile(*painter, option.rect, look, controlThemeFor(option.widget), option.direction);
    }
    // Height depends on the tile's own content, which is why the view has uniform item sizes
    // turned off. It must agree with contentHeight, which calls lookupTileHeight on the same rows;
    // a different height here would leave a gap or a needless scroll range.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return {200, lookupTileHeight(index.data(kTileRole).value<LookupTileLook>())};
    }
};
}  // namespace

// Answers from the row's stored look. An invalid index or a row past the end gives an empty
// QVariant, and so does a role not handled here.
QVariant LookupTileModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const auto& tile = rowAt(index.row());
    if (role == kTileRole) return QVariant::fromValue(tile);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return tile.title;
    // A stable name built from the position, not from the entity: row 0 gives "lookup_tile_0",
    // whichever item is there.
    if (role == Qt::UserRole) return QStringLiteral("lookup_tile_%1").arg(index.row());
    return {};
}

AutocompletePanel::AutocompletePanel(QWidget* window) : QFrame(window) {
    setObjectName(QStringLiteral("autocomplete_panel"));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    // The margin of 1 on each side leaves room for the border drawn by the style sheet;
    // contentHeight counts the top and bottom ones as its initial 2.
    auto* column = design::paddedColumn(this, QMargins(1, 1, 1, 1), 0);
    progress_ = new NuvraProgressBar(this);
    progress_->setFixedHeight(3);
    column->addWidget(progress_);

    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("autocomplete_recent_header"));
    auto* headerRow = design::paddedRow(header_, QMargins(12, 8, 12, 4));
    headerIcon_ = new IconView(header_);
    headerText_ = makePlainLabel(QString(), header_);
    headerRow->addWidget(headerIcon_);
    headerRow->addWidget(headerText_, 1);
    column->addWidget(header_);

    message_ = makePlainLabel(QString(), this);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setContentsMargins(12, 12, 12, 12);
    column->addWidget(message_);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("autocomplete_list"));
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFrameShape(QFrame::NoFrame);
    // Without tracking, move events arrive only while a button is held, and neither hover nor the
    // cursor shape would follow the pointer.
    list_->setMouseTracking(true);
    list_->setUniformItemSizes(false);
    // The keyboard highlight travels inside each tile's look, so the view's own selection stays
    // off and cannot show a second marked row.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    model_ = new LookupTileModel(list_);
    list_->setModel(model_);
    // A view does not take ownership of its delegate; the list as parent is what deletes it.
    list_->setItemDelegate(new LookupTileDelegate(list_));
    // Item views receive mouse events on their viewport, so a filter on the list itself would miss
    // the clicks.
    list_->viewport()->installEventFilter(this);
    column->addWidget(list_);

    divider_ = new QFrame(this);
    divider_->setFrameShape(QFrame::HLine);
    column->addWidget(divider_);
    create_ = makePlainLabel(QString(), this);
    create_->setObjectName(QStringLiteral("autocomplete_create_tile"));
    create_->setContentsMargins(12, 12, 12, 12);
    create_->setCursor(Qt::PointingHandCursor);
    create_->setAutoFillBackground(true);
    create_->installEventFilter(this);
    column->addWidget(create_);
    // An explicit hide keeps the panel from appearing together with its window when that is first
    // shown.
    hide();
}

// Watches the list's viewport and the create entry. It only observes: each event goes on to the
// base filter, so scrolling and hover in the view keep working.
bool AutocompletePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QModelIndex index = list_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // Over blank space the index is invalid and the test stops before rowAt, giving the
            // arrow cursor.
            const bool enabled = index.isValid() && model_->rowAt(index.row()).enabled;
            list_->viewport()->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = list_->indexAt(mouse->position().toPoint());
            // Disabled rows are reported too; the typed field refuses them when it selects. The
            // number is a position in the rows shown now.
            if (mouse->button() == Qt::LeftButton && index.isValid()) emit tilePressed(index.row());
        }
    } else if (watched == create_ && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) emit createPressed();
    }
    return QFrame::eventFilter(watched, event);
}

// Applies everything from one snapshot, with nothing carried over from the previous one: a part
// absent from the content is hidden. Colours and fonts are read again each time, so a theme change
// takes effect with the next call.
void AutocompletePanel::setContent(const AutocompletePanelContent& content) {
    const ControlTheme theme = controlThemeFor(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.surface);
    palette.setColor(QPalette::Base, theme.surface);
    setPalette(palette);
    // The selector names the panel's object, since a bare border rule would also reach the child
    // widgets.
    setStyleSheet(QStringLiteral("#autocomplete_panel { border: 1px solid %1; border-radius: %2px; }")
                      .arg(theme.outlineVariant.name(QColor::HexArgb))
                      .arg(theme.radius.md));

    progress_->setVisible(content.busy);
    progress_->setValue(std::nullopt);
    header_->setVisible(content.recentHeader);
    headerIcon_->setIcon(QStringLiteral("history"), 16, theme.muted);
    headerText_->setText(nuvra::tr("autocomplete_recently_used"));
    applyLabelStyle(headerText_, themeFont(theme, theme.type.labelMedium), theme.muted);

    // One label serves both messages, and a failure wins if both are set. The object name changes
    // with the case, so the two can be told apart.
    if (content.failure) {
        message_->setObjectName(QStringLiteral("autocomplete_load_failed"));
        message_->setText(*content.failure);
        applyLabelStyle(message_, themeFont(theme, theme.type.bodyMedium), theme.error);
    } else if (content.noResults) {
        message_->setObjectName(QStringLiteral("autocomplete_no_results"));
        message_->setText(*content.noResults);
        applyLabelStyle(message_, themeFont(theme, theme.type.bodyMedium), theme.muted);
    }
    message_->setVisible(content.failure || content.noResults);

    model_->setRows(content.tiles);
    list_->setVisible(!content.tiles.empty());

    divider_->setVisible(content.createText.has_value());
    create_->setVisible(content.createText.has_value());
    if (content.createText) {
        create_->setText(*content.createText);
        applyLabelStyle(create_, themeFont(theme, theme.type.bodyMedium, 700), theme.primary);
        QPalette createPalette = create_->palette();
        QColor tint = theme.primary;
        // The highlight is a 14 percent tint of the primary colour; at 0 the entry shows the
        // panel's surface.
        tint.setAlphaF(content.createHighlighted ? 0.14 : 0.0);
        createPalette.setColor(QPalette::Window, tint);
        create_->setPalette(createPalette);
        create_->setAccessibleName(*content.createText);
    }
    createHighlighted_ = content.createHighlighted;
}

// Sums the parts that are shown and caps the result at kMaxHeight, beyond which the list scrolls.
// Six tiles of 56 alone make 2 + 336 = 338, so the panel becomes 280 high. The tests use isHidden
// because isVisible would be false for every part while the panel itself is hidden, which is the
// case before each first showing.
int AutocompletePanel::contentHeight() const {
    int height = 2;
    if (!progress_->isHidden()) height += progress_->height();
    if (!header_->isHidden()) height += header_->sizeHint().height();
    // Wrapped text needs the panel's width to know its height, with 100 as the floor for a panel
    // not yet sized.
    if (!message_->isHidden()) height += message_->heightForWidth(std::max(width(), 100));
    if (!list_->isHidden()) {
        for (int row = 0; row < model_->rowCount(); ++row) height += lookupTileHeight(model_->rowAt(row));
    }
    // The extra 1 is the divider, which is shown exactly when the create entry is.
    if (!create_->isHidden()) height += create_->sizeHint().height() + 1;
    return std::min(height, kMaxHeight);
}

// Needs a window that is an ancestor of the anchor, because mapTo converts only towards a parent.
// Without a window or an anchor it does nothing.
void AutocompletePanel::follow(const QWidget* anchor) {
    QWidget* window = parentWidget();
    if (!window || !anchor) return;
    const QSize size = anchor->size().isEmpty() ? QSize(300, 48) : anchor->size();
    const QPoint bottomLeft = anchor->mapTo(window, QPoint(0, size.height() + 4));
    // The width must be set before contentHeight runs, because the message's height is measured
    // against the current width.
    resize(size.width(), height());
    setGeometry(bottomLeft.x(), bottomLeft.y(), size.width(), contentHeight());
    // The panel is an ordinary child widget, so siblings created later would otherwise cover it.
    raise();
}

}  // namespace nuvra::design
