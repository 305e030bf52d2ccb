/*
 * Builds the two presentations of a numbering scheme: a wide row with a status chip and, if there
 * is a draft, a publish button, and a compact card without either. The public builders look up the
 * theme once from the parent and hand it to the file-local functions, which create the widgets and
 * read their texts through scheme_rules. The code chip and version label are shared by both forms.
 * Data flows one way, from the record into the labels, and the only way back is the onPublish
 * callback.
 */
#include "modules/enterprise_admin/document_registry/presentation/schemes/scheme_views.h"

#include "modules/enterprise_admin/document_registry/presentation/schemes/scheme_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_views.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

namespace nuvra {

namespace {

QLabel* codeChip(const QString& code, const design::ControlTheme& theme, QWidget* parent) {
    auto* chip = design::makePlainLabel(code, parent);
    chip->setObjectName(QStringLiteral("scheme_code_chip"));
    chip->setStyleSheet(QStringLiteral("QLabel { font-family: \"%3\"; font-size: 11px; color: %1; background: %2;"
                                       " border-radius: 6px; padding: 2px 6px; }")
                            .arg(theme.primary.name(), registryTint(theme.primary, 30), design::fixedPitchFamily()));
    return chip;
}

// The number comes from activeVersionNumber and does not depend on activeVersion, so the label is
// also there when the pattern beside it is the default one.
QLabel* versionLabel(const DocumentNumberingSchemeDTO& scheme, const design::ControlTheme& theme, QWidget* parent) {
    auto* label = design::makePlainLabel(QStringLiteral("v") + QString::number(scheme.activeVersionNumber), parent);
    label->setObjectName(QStringLiteral("scheme_version"));
    design::applyLabelStyle(label, design::themeFont(theme, theme.type.labelLarge, 700), theme.success);
    return label;
}

QWidget* schemeRow(const DocumentNumberingSchemeDTO& scheme,
                   const std::function<void(const DocumentNumberingSchemeDTO&)>& onPublish, const design::ControlTheme& theme,
                   QWidget* parent) {
    auto* row = new QWidget(parent);
    // The id makes the row's name specific to its scheme. The names of the children repeat from
    // row to row, so look them up within one row.
    row->setObjectName(QStringLiteral("scheme_row_") + scheme.id);
    auto* line = design::paddedRow(row, QMargins(16, 12, 16, 12), 12);
    auto* badge = new design::IconView(row);
    badge->setIcon(QStringLiteral("format_list_numbered"), 20, theme.primary);
    badge->setDisc(theme.primary.lighter(185), 8);
    line->addWidget(badge, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* titleLine = new QHBoxLayout;
    auto* name = design::makePlainLabel(scheme.name, row);
    name->setObjectName(QStringLiteral("scheme_name"));
    design::applyLabelStyle(name, design::themeFont(theme, theme.type.titleSmall, 700), theme.onSurface);
    titleLine->addWidget(name);
    titleLine->addWidget(codeChip(scheme.code, theme, row));
    titleLine->addStretch(1);
    texts->addLayout(titleLine);

    auto* subtitle = new QHBoxLayout;
    subtitle->setSpacing(4);
    const QFont small = design::themeFont(theme, theme.type.bodySmall);
    auto* patternCaption = design::makePlainLabel(registryText("lbl_pattern") + QStringLiteral(": "), row);
    design::applyLabelStyle(patternCaption, small, theme.textSecondary);
    auto* pattern = design::makePlainLabel(shownSchemePattern(scheme), row);
    pattern->setObjectName(QStringLiteral("scheme_pattern"));
    // Starts from the same small font as the captions around it, so the subtitle line keeps one
    // text size.
    QFont mono = small;
    mono = nuvra::design::fixedPitchFont(mono);
    design::applyLabelStyle(pattern, mono, theme.onSurface);
    auto* policy = design::makePlainLabel(QStringLiteral("• ") + registryText("lbl_reset_policy") + QStringLiteral(": ") +
                                              resetPolicyLabel(scheme.resetPolicy) + QStringLiteral(" •"),
                                          row);
    design::applyLabelStyle(policy, small, theme.textSecondary);
    // The casts give the braced list a single element type; three different pointer types would
    // not form one list.
    for (QWidget* part : {static_cast<QWidget*>(patternCaption), static_cast<QWidget*>(pattern), static_cast<QWidget*>(policy)})
        subtitle->addWidget(part);
    subtitle->addWidget(versionLabel(scheme, theme, row));
    subtitle->addStretch(1);
    texts->addLayout(subtitle);
    // The text column takes all spare width, which pushes the publish button and the status chip
    // to the right edge.
    line->addLayout(texts, 1);

    // Only the presence of a draft matters here. The callback receives the whole scheme, so its
    // receiver has to find the draft version itself.
    if (firstDraftVersion(scheme)) {
        design::NuvraButtonParams publish;
        publish.label = registryText("lbl_publish_version");
        publish.icon = QStringLiteral("publish");
        publish.variant = design::NuvraButtonVariant::text;
        // Both are captured by value because the parameters are references that may be gone by the
        // time the button is pressed. onPublish must be callable whenever the scheme has a draft,
        // as it is called without a check.
        publish.onPressed = [onPublish, scheme] { onPublish(scheme); };
        auto* button = new design::NuvraButton(publish, row);
        button->setObjectName(QStringLiteral("scheme_publish"));
        line->addWidget(button, 0, Qt::AlignVCenter);
    }
    const bool active = scheme.status == SchemeStatus::active;
    // One tone colours both the text and the tinted background. Every status other than active
    // gets the outline colour, in line with the "INACTIVE" text.
    const QColor tone = active ? theme.success : theme.outline;
    auto* status = design::makePlainLabel(schemeStatusChipText(scheme.status), row);
    status->setObjectName(QStringLiteral("scheme_status"));
    status->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 10px; padding: 2px 10px;"
                                         " font-size: 11px; font-weight: 600; }")
                              .arg(tone.name(), registryTint(tone, 35)));
    line->addWidget(status, 0, Qt::AlignVCenter);
    return row;
}

QWidget* schemeCard(const DocumentNumberingSchemeDTO& scheme, const design::ControlTheme& theme, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("scheme_card"));
    // Selecting by object name confines the border and background to the card. A bare QFrame rule
    // would also reach the labels inside, because QLabel derives from QFrame.
    card->setStyleSheet(QStringLiteral("QFrame#scheme_card { border: 1px solid %1; border-radius: 12px; background: %2; }")
                            .arg(theme.outlineVariant.name(), theme.cardBackground.name()));
    auto* column = design::paddedColumn(card, QMargins(16, 16, 16, 16), 12);
    auto* top = new QHBoxLayout;
    auto* name = design::makePlainLabel(scheme.name, card);
    name->setObjectName(QStringLiteral("scheme_name"));
    design::applyLabelStyle(name, design::themeFont(theme, theme.type.titleSmall, 700), theme.onSurface);
    name->setMinimumWidth(0);
    // With the Ignored policy the name's own text width no longer counts, so a long name cannot
    // force the card wider. It gets what the code chip leaves over and is cut off beyond that.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(name, 1);
    top->addWidget(codeChip(scheme.code, theme, card));
    column->addLayout(top);

    // Shows the same pattern as the row does, including the fallback to the default pattern, but
    // in a block of its own with a larger role and the primary colour passed to the label style.
    auto* pattern = design::makePlainLabel(shownSchemePattern(scheme), card);
    pattern->setObjectName(QStringLiteral("scheme_pattern"));
    QFont mono = design::themeFont(theme, theme.type.bodyMedium, 700);
    mono = nuvra::design::fixedPitchFont(mono);
    design::applyLabelStyle(pattern, mono, theme.primary);
    pattern->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 10px; }").arg(registryTint(theme.primary, 20)));
    column->addWidget(pattern);

    auto* bottom = new QHBoxLayout;
    auto* policy = design::makePlainLabel(
        registryText("lbl_reset_policy") + QStringLiteral(": ") + resetPolicyLabel(scheme.resetPolicy), card);
    design::applyLabelStyle(policy, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    // The stretch gives the policy text the spare width and so keeps the version label at the
    // right edge.
    bottom->addWidget(policy, 1);
    bottom->addWidget(versionLabel(scheme, theme, card));
    column->addLayout(bottom);
    return card;
}

}  // namespace

// The theme is read from the parent because the row does not exist yet. It is passed down by
// reference and used only during the build.
QWidget* buildSchemeRow(const DocumentNumberingSchemeDTO& scheme,
                        const std::function<void(const DocumentNumberingSchemeDTO&)>& onPublish, QWidget* parent) {
    return schemeRow(scheme, onPublish, design::controlThemeFor(parent), parent);
}

// Takes no publish callback, so a draft version leaves no trace on the card.
QWidget* buildSchemeCard(const DocumentNumberingSchemeDTO& scheme, QWidget* parent) {
    return schemeCard(scheme, design::controlThemeFor(parent), parent);
}

}  // namespace nuvra
