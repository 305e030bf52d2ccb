/*
 * Builds the widgets for one ledger entry: its row in the list, and the status chip that also
 * serves as the larger badge. buildLedgerRow looks up the theme for the parent and hands over to
 * ledgerRow, which lays out a number box, a column of title and details, and the information
 * button. Texts and status colours come from the ledger rules, so wording is changed there and
 * layout here. The colours and texts are fixed when a row is built; a changed entry needs a new
 * row.
 */
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_views.h"

#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_views.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra {

namespace {

// Appends one icon and text pair. The 12 at the end sets the next pair further off than the 4
// between icon and text. Both widgets belong to the parent, since the layout does not own them.
void addDetail(QHBoxLayout* line, const QString& icon, const QString& text, const QString& objectName,
               const design::ControlTheme& theme, QWidget* parent) {
    auto* glyph = new design::IconView(parent);
    glyph->setIcon(icon, 14, theme.textSecondary);
    line->addWidget(glyph);
    auto* label = design::makePlainLabel(text, parent);
    label->setObjectName(objectName);
    design::applyLabelStyle(label, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    line->addWidget(label);
    line->addSpacing(12);
}

QWidget* ledgerRow(const OfficialDocumentRegistryEntryDTO& entry,
                   const std::function<void(const OfficialDocumentRegistryEntryDTO&)>& onDetails,
                   const design::ControlTheme& theme, QWidget* parent) {
    auto* row = new QWidget(parent);
    // The id makes the name specific to the entry, such as ledger_row_1, while the labels inside
    // share the same names across rows.
    row->setObjectName(QStringLiteral("ledger_row_") + entry.id);
    auto* line = design::paddedRow(row, QMargins(16, 12, 16, 12), 12);

    // The theme may have no container colour; the primary colour then takes its place.
    const QColor container = theme.primaryContainer.value_or(theme.primary);
    auto* number = design::makePlainLabel(entry.officialNumber, row);
    number->setObjectName(QStringLiteral("ledger_number"));
    // One call fills all four places by number, so %4, though first in the text, gets the font
    // family, the last argument. Replacing them together also keeps a percent sign in one value
    // from being read as a place for another.
    number->setStyleSheet(QStringLiteral("QLabel { font-family: \"%4\"; font-weight: 700; color: %1; background: %2;"
                                         " border: 1px solid %3; border-radius: 4px; padding: 4px 8px; }")
                              .arg(theme.primary.name(), registryTint(container, registryAlpha(30)),
                                   registryTint(theme.primary, registryAlpha(30)), design::fixedPitchFamily()));
    line->addWidget(number, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* titleLine = new QHBoxLayout;
    auto* title = design::makePlainLabel(ledgerTitle(entry), row);
    title->setObjectName(QStringLiteral("ledger_title"));
    design::applyLabelStyle(title, design::themeFont(theme, theme.type.titleSmall, 600), theme.onSurface);
    // Ignored drops the title's own width from the layout, so a long title is cut off instead of
    // widening the row. The minimum of 40 keeps some of it visible, and the stretch gives it what
    // the chip leaves over.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title->setMinimumWidth(40);
    titleLine->addWidget(title, 1);
    titleLine->addWidget(makeLedgerStatusChip(entry.status, false, theme, row));
    texts->addLayout(titleLine);

    auto* details = new QHBoxLayout;
    details->setSpacing(4);
    addDetail(details, QStringLiteral("calendar_today"), ledgerDateText(entry.officialDate), QStringLiteral("ledger_date"), theme,
              row);
    // Tests whether the issuer is set, so an empty one still gets its icon and a blank label,
    // whereas ledgerMetadataRows leaves it out.
    if (entry.issuerDisplayName) {
        addDetail(details, QStringLiteral("business"), *entry.issuerDisplayName, QStringLiteral("ledger_issuer"), theme, row);
    }
    if (entry.recipient) {
        addDetail(details, QStringLiteral("person"), QStringLiteral("To: ") + *entry.recipient,
                  QStringLiteral("ledger_recipient"), theme, row);
    }
    // Takes up the spare width so the details stay together at the start of the line.
    details->addStretch(1);
    texts->addLayout(details);
    line->addLayout(texts, 1);

    design::NuvraIconButtonParams info;
    info.icon = QStringLiteral("info_outline");
    info.tooltip = registryText("lbl_entry_details");
    // Copies the callback and the entry, because both are references that may be gone when the
    // button is pressed. The details are therefore those the row was built from.
    info.onPressed = [onDetails, entry] { onDetails(entry); };
    auto* button = new design::NuvraIconButton(info, row);
    button->setObjectName(QStringLiteral("ledger_details"));
    line->addWidget(button, 0, Qt::AlignVCenter);
    return row;
}

}  // namespace

QLabel* makeLedgerStatusChip(OfficialRegistryStatus status, bool large, const design::ControlTheme& theme, QWidget* parent) {
    const QColor tone = ledgerStatusColour(status, theme);
    // Makes a difference for reserved alone, where the badge has dark amber text on a tint of the
    // lighter amber; a row's chip tints its own text colour.
    const QColor background = large ? ledgerBadgeBackground(status, theme) : tone;
    auto* chip = makeRegistryChip(registryText(ledgerStatusKey(status)), tone, registryTint(background, registryAlpha(15)),
                                  large ? int(theme.radius.sm) : 4, large ? 13 : 10, parent);
    // Separate names let a search by object name tell the badge from the chips in rows.
    chip->setObjectName(large ? QStringLiteral("ledger_status_badge") : QStringLiteral("ledger_status_chip"));
    return chip;
}

QWidget* buildLedgerRow(const OfficialDocumentRegistryEntryDTO& entry,
                        const std::function<void(const OfficialDocumentRegistryEntryDTO&)>& onDetails, QWidget* parent) {
    return ledgerRow(entry, onDetails, design::controlThemeFor(parent), parent);
}

}  // namespace nuvra
