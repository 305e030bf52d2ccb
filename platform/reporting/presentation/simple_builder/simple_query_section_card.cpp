/*
 * Builds a framed card with a header row above the caller's content. The constructor creates and
 * lays out the widgets, then calls restyle(), which needs the icon view and the title to exist
 * already.
 */
#include "platform/reporting/presentation/simple_builder/simple_query_section_card.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra::reporting {

SimpleQuerySectionCard::SimpleQuerySectionCard(const QString& title, const QString& icon, QWidget* content, QWidget* action,
                                               QWidget* parent)
    : QFrame(parent), icon_(icon), iconView_(new design::IconView(this)), content_(content) {
    // The style sheet in restyle() selects on this property. Without it the card would get no
    // background or border, and a selector on QFrame alone would also frame nested labels, since
    // QLabel is a QFrame.
    setProperty("sectionCard", true);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::paddedColumn(
        this, QMargins(int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md)),
        int(theme.spacing.md));
    auto* header = new QHBoxLayout;
    header->setSpacing(int(theme.spacing.sm));
    header->addWidget(iconView_);
    title_ = design::makePlainLabel(title, this);
    title_->setObjectName(QStringLiteral("section-title"));
    header->addWidget(title_, 1);
    if (action) header->addWidget(action);
    column->addLayout(header);
    // Adding the content to the layout makes it a child of this card, which then deletes it.
    column->addWidget(content_);
    restyle();
}

void SimpleQuerySectionCard::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    iconView_->setIcon(icon_, 20, theme.primary);
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleMedium, 700), theme.textPrimary);
    setStyleSheet(QStringLiteral("QFrame[sectionCard=\"true\"] { background: %1; border: 1px solid %2; border-radius: %3px; }")
                      .arg(theme.cardBackground.name(), theme.border.name())
                      .arg(theme.radius.lg));
}

}  // namespace nuvra::reporting
