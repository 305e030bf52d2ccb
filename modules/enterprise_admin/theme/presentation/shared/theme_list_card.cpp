#include "modules/enterprise_admin/theme/presentation/shared/theme_list_card.h"
#include "platform/design_system/support/flush_layouts.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra {

design::NuvraCard* makeThemeListCard(const QString& objectName, const QString& title, const QString& subtitle, QWidget* trailing,
                                     QWidget* parent) {
    auto* row = new QWidget;
    auto* line = design::flushRow(row, 12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* titleLabel = design::makePlainLabel(title, row);
    titleLabel->setObjectName(QStringLiteral("theme_list_card_title"));
    QLabel* subtitleLabel = design::makePlainLabel(subtitle, row);
    subtitleLabel->setObjectName(QStringLiteral("theme_list_card_subtitle"));
    subtitleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    line->addLayout(texts, 1);
    if (trailing) line->addWidget(trailing, 0, Qt::AlignVCenter);

    design::NuvraCardParams params;
    params.padding = QMargins(16, 12, 16, 12);
    params.margin = QMargins(0, 0, 0, 8);
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(row, params, parent);
    card->setObjectName(objectName);
    auto restyle = [card, titleLabel, subtitleLabel] {
        const design::ControlTheme theme = design::controlThemeFor(card);
        design::applyLabelStyle(titleLabel, design::themeFont(theme, theme.type.titleSmall), theme.onSurface);
        design::applyLabelStyle(subtitleLabel, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    };
    design::watchRestyle(card, restyle);
    restyle();
    return card;
}

}  // namespace nuvra
