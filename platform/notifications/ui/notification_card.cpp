/*
 * Builds the card's widgets once and redraws them from one stored item. The constructor creates
 * the widget tree and wires the tap; setItem, a restyle and a language change all end in render(),
 * which recomputes texts, colours, fonts and visibility from item_ and the current theme. Nothing
 * is patched piece by piece, so a new visual state belongs in render(). User actions leave as
 * signals that carry item_; the card itself changes no read state.
 */
#include "platform/notifications/ui/notification_card.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/notifications/notification_inbox_rules.h"
#include "platform/notifications/ui/notification_chip.h"
#include "platform/notifications/ui/notification_ui_text.h"
#include "platform/notifications/ui/notification_unread_dot.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

// The primary tone leaves the switch by break and shares the final return, so a tone added later
// without a case would also get the primary colour.
QColor notificationPriorityColor(const design::ControlTheme& theme, const QString& priority) {
    switch (NotificationInboxRules::priorityTone(priority)) {
    case NotificationInboxRules::PriorityTone::danger: return theme.danger;
    case NotificationInboxRules::PriorityTone::warning: return theme.warning;
    case NotificationInboxRules::PriorityTone::info: return theme.info;
    case NotificationInboxRules::PriorityTone::primary: break;
    }
    return theme.primary;
}

NotificationCard::NotificationCard(QWidget* parent) : QWidget(parent) {
    auto* content = new QWidget;
    auto* row = design::flushRow(content);
    tile_ = new design::IconView;
    row->addWidget(tile_, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    title_ = design::makePlainLabel({});
    title_->setWordWrap(true);
    dot_ = new NotificationUnreadDot;
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(dot_, 0, Qt::AlignVCenter);
    // Takes the width that the title may not use once render() has capped it, so the dot is not
    // pushed to the far edge.
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    body_ = new design::LineLimitedLabel;
    body_->setMaxLines(3);
    column->addWidget(body_);
    auto* meta = new design::FlowLayout(nullptr, 8, 6);
    category_ = new NotificationChip;
    priority_ = new NotificationChip;
    auto* when = new QWidget;
    auto* whenRow = design::flushRow(when, 4);
    clock_ = new design::IconView;
    time_ = design::makePlainLabel({});
    whenRow->addWidget(clock_);
    whenRow->addWidget(time_);
    meta->addWidget(category_);
    meta->addWidget(priority_);
    meta->addWidget(when);
    column->addLayout(meta);
    row->addLayout(column, 1);

    dismiss_ = new design::NuvraIconButton;
    row->addWidget(dismiss_, 0, Qt::AlignTop);

    design::NuvraCardParams card;
    // Reads item_ at the time of the tap, so after setItem the signal carries the newer copy.
    card.onTap = [this] { emit openRequested(item_); };
    surface_ = new design::NuvraCard(content, card);
    auto* outer = design::flushColumn(this);
    outer->addWidget(surface_);
    design::watchRestyle(this, [this] { render(); });
    // Has to stay last: render() uses the child widgets created above. It runs here with an empty
    // item, so the card is styled before the first setItem.
    render();
}

// The object names contain the uuid and are set again on each call, because a card can be handed
// another item. Two cards for the same uuid share their names.
void NotificationCard::setItem(const NotificationItem& item) {
    item_ = item;
    setObjectName(QStringLiteral("notification_card_") + item.uuid);
    dismiss_->setObjectName(QStringLiteral("btn_dismiss_") + item.uuid);
    render();
}

void NotificationCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Chip labels and the dismiss text are looked up while rendering, so a language change needs a
    // full render.
    if (event->type() == QEvent::LanguageChange) render();
}

void NotificationCard::render() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = notificationUiLanguage();
    const bool unread = !item_.isRead;
    const int sm = int(theme.spacing.sm);

    // Starts from a copy of the current params, so the onTap handler set in the constructor
    // survives; a fresh NuvraCardParams here would drop it.
    design::NuvraCardParams card = surface_->params();
    card.style.variant = unread ? design::NuvraCardVariant::raised : design::NuvraCardVariant::flat;
    surface_->setParams(std::move(card));

    if (unread) {
        tile_->setIcon(QStringLiteral("notifications_active"), 22, theme.primary);
        tile_->setDisc(design::withOpacity(theme.primary, 0.10), sm);
    } else {
        tile_->setIcon(QStringLiteral("notifications"), 22, theme.textSecondary);
        tile_->setDisc(design::withOpacity(theme.border, 0.30), sm);
    }

    title_->setText(item_.title);
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleSmall, unread ? 700 : 500), theme.textPrimary);
    // No wider than the text on one line, so the dot follows it; narrower, it wraps.
    title_->setMaximumWidth(QFontMetrics(title_->font()).horizontalAdvance(item_.title) + 2);
    dot_->setColor(theme.primary);
    dot_->setVisible(unread);

    body_->setText(item_.body);
    body_->setFont(design::themeFont(theme, theme.type.bodyMedium));
    body_->setColor(theme.textSecondary);
    // A hidden widget takes no room in the column, so a notification without a body leaves no gap
    // between title and chips.
    body_->setVisible(!item_.body.isEmpty());

    const QFont small = design::themeFont(theme, theme.type.labelSmall);
    category_->setChip(NotificationInboxRules::categoryLabel(language, item_.category),
                       {theme.textSecondary, theme.cardBackground, theme.border, small});
    // One tone colours the whole chip: full strength first, then at 10% and at 30% opacity. A new
    // priority colour therefore needs a change only in notificationPriorityColor.
    const QColor tone = notificationPriorityColor(theme, item_.priority);
    priority_->setChip(NotificationInboxRules::priorityLabel(language, item_.priority),
                       {tone, design::withOpacity(tone, 0.10), design::withOpacity(tone, 0.30),
                        design::themeFont(theme, theme.type.labelSmall, 700)});
    clock_->setIcon(QStringLiteral("schedule"), 14, theme.textSecondary);
    time_->setText(NotificationInboxRules::shortDate(item_.createdAt));
    design::applyLabelStyle(time_, small, theme.textSecondary);

    design::NuvraIconButtonParams close;
    close.icon = QStringLiteral("close");
    close.tooltip = notificationText(u"dismiss");
    // Like the tap handler it looks at item_ when pressed, not at the item present while
    // rendering.
    close.onPressed = [this] { emit dismissRequested(item_); };
    close.color = theme.textSecondary;
    dismiss_->setIconParams(std::move(close));
    dismiss_->setAccessibleName(notificationText(u"dismiss"));
}

}  // namespace nuvra
