/*
 * Builds two notice widgets, each an icon beside wrapping text on a tinted background. The
 * constructors create the children and register restyle(), which reads the theme, sets margins,
 * icon and label styles, and stores the colours that paintEvent later draws behind the children.
 * Text can be replaced at any time after construction.
 */
#include "platform/design_system/components/cards/nuvra_banners.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::design {

NuvraOfflineStateBanner::NuvraOfflineStateBanner(const QString& message, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    // Made without a parent; adding it to the row hands it to the banner, which then owns it.
    icon_ = new IconView;
    message_ = makePlainLabel(message);
    message_->setWordWrap(true);
    message_->setObjectName(QStringLiteral("nuvra_offline_banner_message"));
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addWidget(message_, 1);
    // The strip takes the width on offer, while a layout does not stretch it above the height its
    // text needs.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

void NuvraOfflineStateBanner::setMessage(const QString& message) { message_->setText(message); }

void NuvraOfflineStateBanner::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const int md = int(theme.spacing.md);
    const int sm = int(theme.spacing.sm);
    layout()->setContentsMargins(md, sm, md, sm);
    layout()->setSpacing(sm);
    // Mostly transparent, so whatever lies behind the banner shows through the tint.
    fill_ = withAlpha(theme.warning, 30);
    icon_->setIcon(QStringLiteral("wifi_off"), 18, theme.warning);
    applyLabelStyle(message_, themeFont(theme, theme.type.labelSmall), theme.warning);
    update();
}

void NuvraOfflineStateBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
}

NuvraGovernanceBanner::NuvraGovernanceBanner(const QString& title, const QString& subtitle, const QString& icon, QWidget* parent)
    : QWidget(parent), iconName_(icon) {
    auto* row = new QHBoxLayout(this);
    icon_ = new IconView;
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    title_ = makePlainLabel({});
    subtitle_ = makePlainLabel({});
    title_->setWordWrap(true);
    subtitle_->setWordWrap(true);
    title_->setObjectName(QStringLiteral("nuvra_governance_banner_title"));
    subtitle_->setObjectName(QStringLiteral("nuvra_governance_banner_subtitle"));
    column->addWidget(title_);
    column->addWidget(subtitle_);
    // Top alignment keeps the icon level with the title when the subtitle wraps over several
    // lines.
    row->addWidget(icon_, 0, Qt::AlignTop);
    // This makes the banner the parent of both labels. It has to come before setTexts, because
    // making a parentless subtitle visible would open it as a window of its own.
    row->addLayout(column, 1);
    watchRestyle(this, [this] { restyle(); });
    // Comes last because it fills the empty labels and runs the first restyle(), which needs the
    // layout, the icon and both labels in place.
    setTexts(title, subtitle);
}

void NuvraGovernanceBanner::setTexts(const QString& title, const QString& subtitle) {
    title_->setText(title);
    subtitle_->setText(subtitle);
    // A hidden label takes no room in the column, so the gap of 4 above it goes too.
    subtitle_->setVisible(!subtitle.isEmpty());
    restyle();
}

// isHidden() reads the label's own flag; isVisible() would be false until the banner itself is on
// screen.
bool NuvraGovernanceBanner::showsSubtitle() const { return !subtitle_->isHidden(); }

void NuvraGovernanceBanner::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const int md = int(theme.spacing.md);
    layout()->setContentsMargins(md, md, md, md);
    layout()->setSpacing(md);
    // Themes without a primaryContainer get their primary colour at the same alpha.
    fill_ = withAlpha(theme.primaryContainer.value_or(theme.primary), 40);
    outline_ = withAlpha(theme.primary, 80);
    radius_ = theme.radius.md;
    icon_->setIcon(iconName_, 24, theme.primary);
    applyLabelStyle(title_, themeFont(theme, theme.type.titleSmall, 700), theme.onSurface);
    applyLabelStyle(subtitle_, themeFont(theme, theme.type.bodySmall), theme.onSurfaceVariant.value_or(theme.onSurface));
    update();
}

void NuvraGovernanceBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline_, 1));
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

}  // namespace nuvra::design
