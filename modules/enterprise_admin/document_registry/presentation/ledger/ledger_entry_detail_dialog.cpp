/*
 * Shows one ledger entry for reading: its official number and status in a tinted panel, two headed
 * groups of label and value rows, and a close button. The constructor builds everything once from
 * the stored entry. ledgerMetadataRows() and ledgerAuditRows() decide which rows appear and flag
 * them as monospace or as errors, and infoRow() turns those flags into fonts and colours. Nothing
 * here updates the widgets afterwards, so a changed entry needs a new dialog.
 */
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_entry_detail_dialog.h"

#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_views.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_dialog_frame.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_views.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace nuvra {

namespace {

// Lets the text be selected by mouse or keyboard, so a number or hash can be copied from the
// dialog.
QLabel* selectable(const QString& text, QWidget* parent) {
    auto* label = design::makePlainLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    return label;
}

QWidget* infoRow(const LedgerInfoRow& row, const design::ControlTheme& theme, QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("ledger_info_row"));
    auto* layout = design::paddedRow(line, QMargins(0, 4, 0, 4));
    auto* label = design::makePlainLabel(row.label, line);
    label->setObjectName(QStringLiteral("ledger_info_label"));
    // The same width on each row makes the values line up in one column.
    label->setFixedWidth(180);
    label->setWordWrap(true);
    design::applyLabelStyle(label, design::themeFont(theme, theme.type.bodySmall, 600), theme.textSecondary);
    layout->addWidget(label, 0, Qt::AlignTop);
    auto* value = selectable(row.value, line);
    value->setObjectName(QStringLiteral("ledger_info_value"));
    // The value takes the width left; a hash has no breaks, so it is set smaller to fit.
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    value->setMinimumWidth(0);
    // Values sit next to their label whatever the script of the value.
    value->setAlignment(Qt::AlignAbsolute | Qt::AlignTop |
                        (line->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    QFont font = design::themeFont(theme, theme.type.bodySmall, 700);
    if (row.monospace) {
        font = nuvra::design::fixedPitchFont(font);
        // Caps the size without ever enlarging it: 13 pixels become 11, while 10 stays 10.
        font.setPixelSize(std::min(font.pixelSize(), 11));
    }
    // The error colour goes on the value alone; the label keeps its secondary colour.
    design::applyLabelStyle(value, font, row.error ? theme.error : theme.onSurface);
    layout->addWidget(value, 1, Qt::AlignTop);
    return line;
}

QLabel* heading(const QString& text, const design::ControlTheme& theme, QWidget* parent) {
    auto* label = design::makePlainLabel(text, parent);
    design::applyLabelStyle(label, design::themeFont(theme, theme.type.titleSmall, 700), theme.onSurface);
    return label;
}

}  // namespace

// The entry is moved into entry_, so the body must read entry_ and not the emptied parameter.
LedgerEntryDetailDialog::LedgerEntryDetailDialog(OfficialDocumentRegistryEntryDTO entry, QWidget* parent)
    : QDialog(parent), entry_(std::move(entry)) {
    setObjectName(QStringLiteral("ledger_entry_detail_dialog"));
    setModal(true);
    setMaximumWidth(680);
    resize(680, 720);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    const RegistryDialogBody frame = buildRegistryDialogBody(this, QStringLiteral("menu_book"), registryText("lbl_entry_details"),
                                                             QStringLiteral("ledger_detail_close"));
    QWidget* body = frame.body;
    QVBoxLayout* column = frame.column;

    auto* numberPanel = new QFrame(body);
    numberPanel->setObjectName(QStringLiteral("ledger_number_panel"));
    // A theme may have no container colour; the primary colour then serves as the base of the
    // tint.
    const QColor container = theme.primaryContainer.value_or(theme.primary);
    // The selector names this one frame. QLabel is also a QFrame, so a bare QFrame rule would draw
    // the border and background around the labels inside as well.
    numberPanel->setStyleSheet(
        QStringLiteral("QFrame#ledger_number_panel { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(registryTint(container, registryAlpha(20)), registryTint(theme.primary, registryAlpha(30))));
    auto* panelLine = design::paddedRow(numberPanel, QMargins(16, 12, 16, 12));
    auto* numberTexts = new QVBoxLayout;
    auto* caption = design::makePlainLabel(registryText("lbl_official_number"), numberPanel);
    design::applyLabelStyle(caption, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    numberTexts->addWidget(caption);
    auto* number = selectable(entry_.officialNumber, numberPanel);
    number->setObjectName(QStringLiteral("ledger_detail_number"));
    QFont numberFont = design::themeFont(theme, theme.type.titleLarge, 700);
    // The fixed-pitch font is derived from the theme font, so the size and weight have to be set
    // first.
    numberFont = nuvra::design::fixedPitchFont(numberFont);
    design::applyLabelStyle(number, numberFont, theme.primary);
    numberTexts->addWidget(number);
    // The stretch gives the texts the spare width and leaves the status chip at its own size.
    // Adding the layout here also hands its ownership to the panel.
    panelLine->addLayout(numberTexts, 1);
    panelLine->addWidget(makeLedgerStatusChip(entry_.status, true, theme, numberPanel), 0, Qt::AlignVCenter);
    column->addWidget(numberPanel);

    column->addWidget(heading(QStringLiteral("1. بيانات القيد الرسمي (Official Document Metadata)"), theme, body));
    // Rows appear in the order the helper returns them, so reordering or adding a field is done
    // there.
    for (const LedgerInfoRow& row : ledgerMetadataRows(entry_)) column->addWidget(infoRow(row, theme, body));
    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    column->addWidget(heading(QStringLiteral("2. التدقيق الفني والتشفير (Audit & Cryptographic Digest)"), theme, body));
    for (const LedgerInfoRow& row : ledgerAuditRows(entry_)) column->addWidget(infoRow(row, theme, body));

    auto* actions = new QHBoxLayout;
    // The leading stretch pushes the button to the end of the row.
    actions->addStretch(1);
    // accept() closes the dialog with the Accepted result; there is nothing to save.
    auto* close = new design::NuvraButton({.label = registryText("btn_close"), .onPressed = [this] { accept(); }}, body);
    close->setObjectName(QStringLiteral("ledger_detail_done"));
    actions->addWidget(close);
    column->addLayout(actions);
    // Takes up the height left over when the rows are short, so they stay packed at the top
    // instead of spreading apart.
    column->addStretch(1);
}

}  // namespace nuvra
