/*
 * Builds the widgets that the organization pages share. Each call makes new widgets and returns
 * the outermost one for the caller to place in its own layout. Colours and fonts are read from the
 * theme of the given parent while building. The object names are the handles by which tests find
 * the parts, so they must stay in step with them.
 */
#include "modules/organization/pages/org_page_parts.h"

#include "modules/organization/pages/organization_localization.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::organization::OrgPageParts {

namespace {

// Makes the wrapping labels for titles, details and chips, so that they all get the same text
// treatment. Without a name the label keeps an empty object name.
QLabel* plain(const QString& text, QWidget* parent, const QString& name = {}) {
    auto* label = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

}  // namespace

QString subtitle(const QString& code, const QString& second) { return code + QStringLiteral(" • ") + second; }

QLabel* headline(const QString& text, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    QLabel* label = plain(text, parent, QStringLiteral("orgPageTitle"));
    label->setFont(design::themeFont(theme, theme.type.headlineSmall));
    return label;
}

QWidget* raisedCard(QWidget* content, QWidget* parent) {
    // Only the variant is set; the other parameters keep the card's defaults.
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    return new design::NuvraCard(content, params, parent);
}

QWidget* loading(QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("orgPageLoading"));
    auto* column = new QVBoxLayout(view);
    // Equal stretches above and below hold the spinner at mid-height, while the alignment centres
    // it across.
    column->addStretch(1);
    column->addWidget(new design::NuvraSpinner(32, view), 0, Qt::AlignCenter);
    column->addStretch(1);
    return view;
}

// onRetry is kept by the button, so whatever it captures must live as long as this view. The pages
// capture themselves, which holds because the view is their descendant.
QWidget* failure(const QString& detail, std::function<void()> onRetry, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("orgPageFailure"));
    auto* column = new QVBoxLayout(view);
    QLabel* title = plain(orgTr(QStringLiteral("lblError")), view, QStringLiteral("lblError"));
    title->setAlignment(Qt::AlignCenter);
    // name() gives the colour as "#rrggbb", which a style sheet accepts; an alpha value is not
    // carried over.
    title->setStyleSheet(QStringLiteral("color:%1;").arg(theme.error.name()));
    column->addWidget(title);
    // With an empty detail the view shows just the title and the retry button.
    if (!detail.isEmpty()) {
        QLabel* text = plain(detail, view, QStringLiteral("orgPageFailureDetail"));
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
    }
    auto* retry = new design::NuvraButton(
        {orgTr(QStringLiteral("btnRetry")), std::move(onRetry), design::NuvraButtonVariant::outlined, QStringLiteral("refresh")},
        view);
    retry->setObjectName(QStringLiteral("btnRetry"));
    column->addWidget(retry, 0, Qt::AlignCenter);
    return view;
}

// Lays out the glyph, then the two text lines, then the chip. The layout follows the widget's
// direction, so in a right-to-left row the glyph is on the right.
QWidget* row(const QString& icon, const QString& title, const QString& subtitleText, const QString& chip, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("orgStructureRow"));
    auto* line = design::paddedRow(view, QMargins(8, 8, 8, 8), 12);
    auto* glyph = new QLabel(view);
    glyph->setPixmap(design::iconPixmap(icon, 24, theme.primary));
    // The same 24 as the pixmap, so the texts of all rows start at the same distance from the
    // edge.
    glyph->setFixedSize(24, 24);
    line->addWidget(glyph);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* titleLabel = plain(title, view, QStringLiteral("orgRowTitle"));
    titleLabel->setFont(design::themeFont(theme, theme.type.titleSmall));
    texts->addWidget(titleLabel);
    QLabel* subtitleLabel = plain(subtitleText, view, QStringLiteral("orgRowSubtitle"));
    subtitleLabel->setStyleSheet(QStringLiteral("color:%1;").arg(theme.textSecondary.name()));
    texts->addWidget(subtitleLabel);
    // A Latin unit name sits beside its icon in a right-to-left row too.
    for (QLabel* label : {titleLabel, subtitleLabel}) design::alignToStartEdge(label, view);
    // Stretch 1 gives the texts all the spare width, which pushes a chip to the end edge.
    line->addLayout(texts, 1);
    if (!chip.isEmpty()) {
        QLabel* chipLabel = plain(chip, view, QStringLiteral("orgRowChip"));
        // plain() turns wrapping on; a chip must stay on one line to keep its pill shape.
        chipLabel->setWordWrap(false);
        // lighter(185) raises the brightness of the primary colour by 85 percent for the
        // background, so the text in the primary colour itself stands out.
        chipLabel->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:10px;padding:2px 10px;")
                                     .arg(theme.primary.lighter(185).name(), theme.primary.name()));
        line->addWidget(chipLabel, 0, Qt::AlignVCenter);
    }
    return view;
}

}  // namespace nuvra::organization::OrgPageParts
