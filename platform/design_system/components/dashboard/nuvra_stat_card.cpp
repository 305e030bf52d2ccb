/*
 * Shows a label with an icon badge beside it and a large value below, inside a raised card. The
 * constructor builds the layout once and then runs setParams, which fills in the texts and calls
 * restyle. The restyle hook calls restyle on its own, so everything that depends on the theme
 * there is derived from params_ and the current theme.
 */
#include "platform/design_system/components/dashboard/nuvra_stat_card.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dashboard/icon_badge.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fit_label.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>

namespace nuvra::design {

NuvraStatCard::NuvraStatCard(NuvraStatCardParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* outer = design::flushColumn(this);
    auto* body = new QWidget;
    const ControlTheme theme = controlThemeFor(parent);
    auto* column = design::flushColumn(body, int(theme.spacing.xs));
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    label_ = new LineLimitedLabel(body);
    label_->setMaxLines(1);
    badge_ = new IconBadge(body);
    // The label takes all the spare width, which keeps the badge at the row's end; when the badge
    // is hidden, the layout gives its room to the label.
    row->addWidget(label_, 1);
    row->addWidget(badge_);
    column->addLayout(row);
    value_ = new FitLabel(body);
    value_->setMinimumPixelSize(1);  // shrinks as a whole instead of being cut
    value_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addWidget(value_);
    // Takes up spare height, so the value stays right under the label in a tall tile.
    column->addStretch(1);
    card_ = new NuvraCard(body, {}, this);
    outer->addWidget(card_);
    watchRestyle(this, [this] { restyle(); });
    // Runs last, since setParams and restyle use the label, value, badge and card without null
    // checks.
    setParams(std::move(params_));
}

void NuvraStatCard::setParams(NuvraStatCardParams params) {
    params_ = std::move(params);
    label_->setText(params_.label);
    value_->setText(params_.value);
    value_->setAccessibleName(params_.value);
    restyle();
}

void NuvraStatCard::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const int md = int(theme.spacing.md);
    NuvraCardParams card;
    card.padding = QMargins(md, md, md, md);
    card.style.variant = NuvraCardVariant::raised;
    card_->setParams(std::move(card));
    label_->setFont(themeFont(theme, theme.type.bodySmall));
    label_->setColor(theme.muted);
    // An 18 px icon with padding 6 makes a 30 px square. The badge keeps its own copy of the
    // colour and radius, so it has to be set again on each restyle.
    badge_->setBadge(params_.icon, 18, params_.color, 6, theme.radius.sm);
    badge_->setVisible(params_.showIcon);
    value_->setFont(themeFont(theme, theme.type.headlineMedium, 700));
    QPalette palette = value_->palette();
    palette.setColor(QPalette::WindowText, theme.onSurface);
    value_->setPalette(palette);
}

}  // namespace nuvra::design
