/*
 * Builds the top strip of a screen in one of two looks, fixed at construction. The look decides
 * which optional parts are made, so the back button and the tile may be null and later code tests
 * for that. Texts and actions are added afterwards by the owner, while restyle and paintEvent take
 * sizes and colours from the theme.
 */
#include "platform/notifications/ui/notification_page_header.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra {

NotificationPageHeader::NotificationPageHeader(Look look, QWidget* parent) : QWidget(parent), look_(look) {
    setObjectName(look == Look::band ? QStringLiteral("notification_header_band") : QStringLiteral("notification_title_bar"));
    auto* row = new QHBoxLayout(this);
    // Decided once: a goBack set after construction does not bring a button.
    if (look_ == Look::titleBar && design::designServices().goBack) {
        back_ = new design::NuvraIconButton({.icon = QStringLiteral("arrow_back"), .onPressed = [this] {
                                                 // Looked up again at each press, because the service
                                                 // may have been replaced or cleared since the button
                                                 // was made.
                                                 if (const auto& goBack = design::designServices().goBack) goBack(this);
                                             }});
        back_->setObjectName(QStringLiteral("notificationBackButton"));
        row->addWidget(back_, 0, Qt::AlignVCenter);
    }
    if (look_ == Look::band) {
        tile_ = new design::IconView;
        row->addWidget(tile_, 0, Qt::AlignVCenter);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = design::makePlainLabel({});
    title_->setObjectName(QStringLiteral("notification_page_title"));
    subtitle_ = design::makePlainLabel({});
    subtitle_->setObjectName(QStringLiteral("notification_page_subtitle"));
    subtitle_->setWordWrap(true);
    subtitle_->setVisible(false);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    // The stretch gives the texts all spare width, which pushes the actions to the end edge.
    row->addLayout(texts, 1);
    actions_ = new QHBoxLayout;
    actions_->setSpacing(4);
    row->addLayout(actions_);
    design::watchRestyle(this, [this] { restyle(); });
    restyle();
}

void NotificationPageHeader::setTexts(const QString& title, const QString& subtitle) {
    title_->setText(title);
    subtitle_->setText(subtitle);
    // A title bar still stores the subtitle in its label but keeps it hidden.
    subtitle_->setVisible(look_ == Look::band && !subtitle.isEmpty());
}

void NotificationPageHeader::addAction(QWidget* action) { actions_->addWidget(action); }

void NotificationPageHeader::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const int md = int(theme.spacing.md);
    const int sm = int(theme.spacing.sm);
    layout()->setContentsMargins(md, look_ == Look::band ? md : sm, md, look_ == Look::band ? md : sm);
    static_cast<QHBoxLayout*>(layout())->setSpacing(int(theme.spacing.md) - 4);
    if (tile_ != nullptr) {
        tile_->setIcon(QStringLiteral("notifications"), 24, theme.primary);
        tile_->setDisc(design::withOpacity(theme.primary, 0.10), sm);
    }
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleLarge, 700), theme.textPrimary);
    design::applyLabelStyle(subtitle_, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    // The title bar is at least 56 high, however small its font; the band's height follows from
    // its content and margins.
    setMinimumHeight(look_ == Look::band ? 0 : 56);
    if (back_ != nullptr) back_->setToolTip(design::translatePlatform(QStringLiteral("tooltip_navigate_back")));
    update();
}

void NotificationPageHeader::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The tooltip holds text already translated, so it is fetched again here. The title and
    // subtitle come from the caller, who has to pass them again through setTexts.
    if (event->type() == QEvent::LanguageChange && back_ != nullptr)
        back_->setToolTip(design::translatePlatform(QStringLiteral("tooltip_navigate_back")));
}

void NotificationPageHeader::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.fillRect(rect(), theme.cardBackground);
    // Drawn after the background, which would otherwise cover it. In a band 60 high the line fills
    // the pixel row at y = 59.
    if (look_ == Look::band) painter.fillRect(QRect(0, height() - 1, width(), 1), theme.border);
}

}  // namespace nuvra
