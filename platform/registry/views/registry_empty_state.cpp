/*
 * Builds a card with an icon above a word-wrapped message, all in the constructor. The theme is
 * read once there, and its spacing, font and outline colour are applied directly to the widgets.
 */
#include "platform/registry/views/registry_empty_state.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

using namespace design;

RegistryEmptyState::RegistryEmptyState(const QString& message, const QString& icon, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("registryEmptyState"));
    const ControlTheme theme = controlThemeFor(this);
    // Made without a parent: the body goes into the card, and the card becomes a child of this
    // widget through the outer layout.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    const int xl = int(theme.spacing.xl);
    column->setContentsMargins(xl, xl, xl, xl);
    column->setSpacing(int(theme.spacing.md));
    auto* glyph = new IconView;
    glyph->setIcon(icon, 48, theme.outline);
    column->addWidget(glyph, 0, Qt::AlignHCenter);
    message_ = design::plainText(new QLabel(message));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setFont(themeFont(theme, theme.type.titleSmall));
    // QLabel draws plain text in the WindowText colour, so that role alone is changed. palette()
    // gives no live access, so the altered copy has to be set again.
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, theme.outline);
    message_->setPalette(palette);
    column->addWidget(message_);
    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    auto* outer = design::flushColumn(this);
    outer->addWidget(new NuvraCard(body, card));
}

}  // namespace nuvra
