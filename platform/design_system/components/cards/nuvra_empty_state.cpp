/*
 * Builds a vertically centred column of icon, title and message, plus an action button that is
 * made only when first needed. Content enters through setParams, which stores the params, fills
 * the labels and ends in restyle. Since restyle reads the icon name from the stored params, the
 * restyle hook can run it again without new params.
 */
#include "platform/design_system/components/cards/nuvra_empty_state.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::design {

NuvraEmptyState::NuvraEmptyState(NuvraEmptyStateParams params, QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    column_ = new QVBoxLayout;
    column_->setSpacing(0);
    outer->addLayout(column_);
    outer->addStretch();
    icon_ = new IconView;
    title_ = makePlainLabel({});
    message_ = makePlainLabel({});
    title_->setAlignment(Qt::AlignCenter);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    title_->setObjectName(QStringLiteral("nuvra_empty_state_title"));
    message_->setObjectName(QStringLiteral("nuvra_empty_state_message"));
    column_->addWidget(icon_, 0, Qt::AlignHCenter);
    column_->addSpacing(16);
    column_->addWidget(title_);
    column_->addSpacing(4);
    column_->addWidget(message_);
    // The callback touches icon_, title_ and message_, so it is registered only once they exist;
    // setParams below needs them too.
    watchRestyle(this, [this] { restyle(); });
    setParams(std::move(params));
}

void NuvraEmptyState::setParams(NuvraEmptyStateParams params) {
    params_ = std::move(params);
    title_->setText(params_.title);
    message_->setText(params_.message);
    // Both parts are required: a label without a callback, or a callback without a label, gives no
    // button.
    const bool wantsButton = params_.actionLabel && params_.onAction;
    // Once made, the button is kept and only hidden, so switching the action off and on adds
    // neither a second button nor a second gap.
    if (wantsButton && !button_) {
        column_->addSpacing(16);
        button_ = new NuvraButton(NuvraButtonParams{});
        button_->setObjectName(QStringLiteral("nuvra_empty_state_action"));
        column_->addWidget(button_, 0, Qt::AlignHCenter);
    }
    if (button_) {
        button_->setVisible(wantsButton);
        // Dereferencing actionLabel relies on wantsButton having checked it.
        if (wantsButton) button_->setParams({.label = *params_.actionLabel, .onPressed = params_.onAction});
    }
    restyle();
}

void NuvraEmptyState::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const int xl = int(theme.spacing.xl);
    layout()->setContentsMargins(xl, xl, xl, xl);
    icon_->setIcon(params_.icon, 48, theme.subtle);
    icon_->setDisc(theme.canvas, 20);
    applyLabelStyle(title_, themeFont(theme, theme.type.titleMedium), theme.onSurface);
    applyLabelStyle(message_, themeFont(theme, theme.type.bodySmall), theme.muted);
}

}  // namespace nuvra::design
