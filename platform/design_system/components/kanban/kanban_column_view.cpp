/*
 * Builds one board column and shows how it responds while a card is dragged. The constructor lays
 * out the header and then either the empty text or a scrolling card list, and addCard() fills that
 * list. setState() takes the drag state, switches the header icons and fades the column when
 * blocking starts or ends, while paintEvent() draws hover and allowed states from the same stored
 * value. The fade runs through setOpacity(), which adds and removes the opacity effect as needed.
 */
#include "platform/design_system/components/kanban/kanban_column_view.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra::design {

namespace {

constexpr double kBlockedOpacity = 0.55;
// Every animated fade lasts this long, even one that starts partway.
constexpr int kFadeMs = 150;

}  // namespace

KanbanColumnView::KanbanColumnView(KanbanColumnLook look, QWidget* parent) : QFrame(parent), look_(std::move(look)) {
    setObjectName(QStringLiteral("kanban_column_") + look_.id);
    const ControlTheme theme = controlThemeFor(parent);
    // The 2 px margin keeps the children clear of the border, which paintEvent() draws at most 1.5
    // px wide.
    auto* column = design::paddedColumn(this, QMargins(2, 2, 2, 2), 0);

    auto* header = design::paddedRow(
        nullptr, QMargins(int(theme.spacing.md), int(theme.spacing.sm), int(theme.spacing.md), int(theme.spacing.sm)),
        int(theme.spacing.xs));
    auto* icon = new IconView(this);
    icon->setIcon(look_.icon, 18, look_.color);
    header->addWidget(icon);
    QLabel* title = makePlainLabel(look_.title, this);
    applyLabelStyle(title, themeFont(theme, theme.type.titleSmall, 700), theme.textPrimary);
    // An ignored width hint lets a long title be cut short instead of forcing the column wider;
    // the stretch gives it the room left by the icons and the count.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title->setObjectName(QStringLiteral("kanban_column_title_") + look_.id);
    header->addWidget(title, 1);
    lock_ = new IconView(this);
    lock_->setObjectName(QStringLiteral("kanban_column_disabled_") + look_.id);
    lock_->setIcon(QStringLiteral("lock_outline"), 16, theme.textSecondary);
    lock_->setToolTip(look_.notAllowedText);
    // Both state icons start hidden, matching a column without drag state, until setState() shows
    // one of them.
    lock_->hide();
    header->addWidget(lock_);
    allowedIcon_ = new IconView(this);
    allowedIcon_->setObjectName(QStringLiteral("kanban_column_allowed_") + look_.id);
    allowedIcon_->setIcon(QStringLiteral("move_to_inbox_outlined"), 16, theme.primary);
    allowedIcon_->hide();
    header->addWidget(allowedIcon_);
    // The number is look_.itemCount as given, so adding cards does not change it.
    QLabel* count = makePlainLabel(QString::number(look_.itemCount), this);
    count->setObjectName(QStringLiteral("kanban_column_count_") + look_.id);
    applyLabelStyle(count, themeFont(theme, theme.type.labelSmall, 700), look_.color);
    // The 14% tint needs its alpha channel in the style sheet, hence HexArgb; the plain colour
    // name would drop it and give a solid pill.
    count->setStyleSheet(QStringLiteral("QLabel{background:%1;border-radius:9px;padding:2px 8px;}")
                             .arg(withOpacity(look_.color, 0.14).name(QColor::HexArgb)));
    header->addWidget(count);
    column->addLayout(header);

    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1;").arg(theme.border.name(QColor::HexArgb)));
    column->addWidget(divider);

    // In this branch cards_ stays null, which addCard() takes as the sign that there is no list to
    // fill.
    if (look_.itemCount == 0) {
        QLabel* empty = makePlainLabel(look_.emptyText, this);
        empty->setObjectName(QStringLiteral("kanban_column_empty_") + look_.id);
        applyLabelStyle(empty, themeFont(theme, theme.type.bodySmall), theme.textSecondary);
        empty->setAlignment(Qt::AlignCenter);
        empty->setWordWrap(true);
        empty->setContentsMargins(int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md));
        column->addWidget(empty, 1);
    } else {
        auto* scroll = design::makeFlatScrollArea(this);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        auto* list = new QWidget;
        list->setAutoFillBackground(false);
        cards_ = new QVBoxLayout(list);
        const int sm = int(theme.spacing.sm);
        cards_->setContentsMargins(sm, sm, sm, sm);
        cards_->setSpacing(sm);
        // The trailing stretch pushes the cards to the top when they do not fill the height.
        cards_->addStretch(1);
        // The list already has its layout here, as QScrollArea expects of a widget handed to it.
        scroll->setWidget(list);
        column->addWidget(scroll, 1);
    }

    fadeAnimation_ = new QVariantAnimation(this);
    // Each animation step goes through setOpacity(), so a fade that reaches 1.0 also removes the
    // effect.
    connect(fadeAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setOpacity(v.toDouble()); });
}

// Does nothing for a null card or a column built with itemCount 0; in that second case the card's
// parent is left unchanged.
void KanbanColumnView::addCard(QWidget* card) {
    if (!cards_ || !card) return;
    card->setParent(cards_->parentWidget());
    // Inserts just before the trailing stretch. With two cards the layout counts three items, so
    // the new card goes to index 2 and cards keep the order in which they are added.
    cards_->insertWidget(cards_->count() - 1, card);
}

double KanbanColumnView::opacity() const { return fade_ ? fade_->opacity() : 1.0; }

void KanbanColumnView::setOpacity(double opacity) {
    // The effect exists only while the column is faded: effects do not nest
    // well with the dragged card's own fade and with grabbing a card.
    if (opacity >= 1.0) {
        // Removing the effect makes Qt delete it, so fade_ has to be cleared as well.
        if (fade_) setGraphicsEffect(nullptr);
        fade_ = nullptr;
        return;
    }
    if (!fade_) {
        fade_ = new QGraphicsOpacityEffect(this);
        // The widget takes ownership of the effect.
        setGraphicsEffect(fade_);
    }
    fade_->setOpacity(opacity);
}

void KanbanColumnView::setState(const kanban::ColumnState& state) {
    // Compared before state_ is overwritten. Repeated calls with the same blocked value then leave
    // a running fade alone instead of restarting it.
    const bool blockedChanged = state.blocked != state_.blocked;
    state_ = state;
    lock_->setVisible(state.blocked);
    // Blocked wins over allowed, so at most one of the two icons shows.
    allowedIcon_->setVisible(!state.blocked && state.allowed);
    if (blockedChanged) {
        const double target = state.blocked ? kBlockedOpacity : 1.0;
        // Stops a fade still under way, which would otherwise go on overwriting the opacity set
        // below.
        fadeAnimation_->stop();
        // A hidden column, or a theme with reduced animations, jumps straight to the target.
        if (controlThemeFor(this).reduceAnimations || !isVisible()) {
            setOpacity(target);
        } else {
            fadeAnimation_->setDuration(kFadeMs);
            // Starts from the current opacity, so unblocking at 0.8 on the way down rises from 0.8
            // to 1.0 without a jump.
            fadeAnimation_->setStartValue(opacity());
            fadeAnimation_->setEndValue(target);
            fadeAnimation_->start();
        }
    }
    update();
}

void KanbanColumnView::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    const bool strong = state_.hovered || state_.allowed;
    const double pen = strong ? 1.5 : 1;
    // Hover comes before allowed, and allowed before the plain border.
    const QColor border = state_.hovered ? theme.primary : state_.allowed ? withOpacity(theme.primary, 0.65) : theme.border;
    const QColor fill = state_.hovered ? withOpacity(theme.primary, 0.06) : theme.cardBackground;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border, pen));
    // The hover tint is only 6% opaque, so the solid card background goes down first and the tint
    // is laid over it in a second pass without a pen.
    p.setBrush(state_.hovered ? QBrush(theme.cardBackground) : QBrush(fill));
    const QRectF box = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    p.drawRoundedRect(box, theme.radius.md, theme.radius.md);
    if (state_.hovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(box, theme.radius.md, theme.radius.md);
    }
}

}  // namespace nuvra::design
