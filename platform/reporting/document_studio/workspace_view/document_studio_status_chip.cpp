/*
 * Shows the document's status as a coloured chip with an optional dot. apply() remembers the last
 * rule and returns early when it is repeated; otherwise it looks up the tone's colours in the
 * theme, then sets text, style sheets and the dot's visibility.
 */
#include "platform/reporting/document_studio/workspace_view/document_studio_status_chip.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvra::reporting {
namespace {

// Background and text colour for one tone, chosen as a pair so that they stay legible together.
struct ChipColours {
    QColor chip;
    QColor text;
};

// The theme carries no secondary or tertiary containers; the nearest roles stand in.
ChipColours coloursFor(StudioChipTone tone, const design::ControlTheme& theme) {
    // Optional theme roles are used when present, otherwise a shade is worked out from a base
    // colour. Draft leaves the switch and shares the final return with any value that matches no
    // case.
    switch (tone) {
    case StudioChipTone::repairRequired:
        return {theme.errorContainer.value_or(theme.error.lighter(170)), theme.onErrorContainer.value_or(theme.error)};
    case StudioChipTone::preview: return {theme.info.lighter(175), theme.info.darker(160)};
    case StudioChipTone::readOnly:
        return {theme.surfaceContainerHighest.value_or(theme.outlineVariant), theme.onSurfaceVariant.value_or(theme.onSurface)};
    case StudioChipTone::draft: break;
    }
    return {theme.primaryContainer.value_or(theme.primary.lighter(180)), theme.primary.darker(140)};
}

}  // namespace

DocumentStudioStatusChip::DocumentStudioStatusChip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("studio-status"));
    auto* row = design::flushRow(this, 4);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("studio-status-chip"));
    mark_ = new QWidget(this);
    mark_->setObjectName(QStringLiteral("studio-unsaved-mark"));
    // An 8 by 8 square; the radius of 4 set in apply() turns it into a circle.
    mark_->setFixedSize(8, 8);
    row->addWidget(label_);
    row->addWidget(mark_);
    mark_->hide();
}

void DocumentStudioStatusChip::apply(const StudioChipRule& rule) {
    // The flag is needed for the first call: a first rule equal to the default-constructed rule_
    // would otherwise be skipped and leave the chip without text or colours.
    if (applied_ && rule == rule_) return;
    applied_ = true;
    rule_ = rule;
    const design::ControlTheme theme = design::controlThemeFor(this);
    const ChipColours colours = coloursFor(rule.tone, theme);
    label_->setText(PlatformDocumentStudioLocalizations::current().text(rule.textKey));
    // Both colours go into a single arg() call. name() writes them as #rrggbb, so an alpha value
    // would be lost.
    label_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px; padding: 2px 10px;"
                                         " font-size: 11px; font-weight: 700; }")
                              .arg(colours.chip.name(), colours.text.name()));
    mark_->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(theme.warning.name()));
    mark_->setVisible(rule.showsUnsavedMark);
}

}  // namespace nuvra::reporting
