/*
 * Shows the report template of a test version, or the form for uploading one. render throws the
 * old content away and builds it anew from its inputs, so the card itself holds no upload state.
 * Without a template it shows a notice and the upload form; with one it shows the template's
 * details, and the form only while replacing. Edits and presses leave through the action
 * callbacks, and the caller is expected to render again when the inputs change. A validation
 * result is part of the upload form and appears only together with it.
 */
#include "modules/laboratory/presentation/report_builder/dynamic_report_template_card.h"

#include "modules/laboratory/presentation/report_builder/report_builder_rules.h"
#include "modules/laboratory/presentation/report_builder/report_builder_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/files/nuvra_attachment_picker.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra::lab::report_builder {
namespace {

using design::NuvraButton;
using design::NuvraButtonParams;
using design::NuvraButtonVariant;

// A plain frame line is drawn in the widget's foreground colour, which is why the style sheet sets
// color and not a background.
QWidget* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color:%1;").arg(design::controlThemeFor(parent).outlineVariant.name()));
    return line;
}

QLabel* plainLabel(const QString& text, QWidget* parent, const QString& objectName = {}) {
    auto* label = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    if (!objectName.isEmpty()) label->setObjectName(objectName);
    return label;
}

// Tokens read left to right inside a line of either direction.
QString isolatedTokens(const QStringList& tokens) { return QChar(0x2066) + tokens.join(QStringLiteral(", ")) + QChar(0x2069); }

// Wrapping, which plainLabel turns on, is switched off again so that the rounded border encloses a
// single line.
QLabel* pill(const QString& text, const QColor& color, QWidget* parent, const QString& objectName) {
    auto* label = plainLabel(text, parent, objectName);
    label->setWordWrap(false);
    QColor fill = color;
    fill.setAlphaF(0.1);
    // The fill is written with its alpha channel, because the default form of QColor::name would
    // drop it and make the pill opaque.
    label->setStyleSheet(QStringLiteral("QLabel{color:%1;background:%2;border:1px solid %1;border-radius:8px;padding:1px 8px;}")
                             .arg(color.name(), fill.name(QColor::HexArgb)));
    return label;
}

}  // namespace

// Creates only the outer column; the card stays empty until the first render.
DynamicReportTemplateCard::DynamicReportTemplateCard(DynamicReportTemplateCardActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("reportBuilderTemplateCard"));
    body_ = design::flushColumn(this);
}

// Only "PUBLISHED" has a translated label. Any other status is shown as received.
QString DynamicReportTemplateCard::statusText(const QString& status) {
    return status == QLatin1String("PUBLISHED") ? lab("lbl_template_status_published") : status;
}

void DynamicReportTemplateCard::render(const DynamicReportTemplateCardInputs& inputs) { rebuild(inputs); }

// Each call makes a new name field, so cursor, selection and focus do not carry over. The field
// already shows what the user types, so an edit by itself needs no new render.
void DynamicReportTemplateCard::rebuild(const DynamicReportTemplateCardInputs& inputs) {
    if (content_) {
        // The picker may be inside its own change handler: let it return first.
        content_->hide();
        // Until the deletion happens the old content is still in the column, but a layout gives
        // hidden widgets no room, so it does not push the new content down.
        content_->deleteLater();
    }
    // The old field goes away with the old content. It stays null when a template is shown without
    // replacing it, since only uploadSection creates one.
    nameField_ = nullptr;
    // Has to be set before the section helpers run, because they use content_ as the parent of
    // what they create.
    content_ = new QWidget(this);
    auto* layout = design::flushColumn(content_, 12);
    // Three outcomes: no template gives notice and form, a template alone gives its details, and a
    // template being replaced gives details and form. isReplacing is not looked at here when there
    // is no template.
    if (inputs.existingTemplate) {
        layout->addWidget(existingSection(*inputs.existingTemplate, inputs));
        if (inputs.isReplacing) {
            layout->addWidget(divider(content_));
            layout->addWidget(uploadSection(inputs));
        }
    } else {
        layout->addWidget(emptySection());
        layout->addWidget(divider(content_));
        layout->addWidget(uploadSection(inputs));
    }
    body_->addWidget(content_);
}

QWidget* DynamicReportTemplateCard::emptySection() {
    const auto theme = design::controlThemeFor(this);
    auto* row = new QWidget(content_);
    row->setObjectName(QStringLiteral("reportBuilderNoTemplate"));
    auto* layout = design::flushRow(row);
    auto* icon = new design::IconView(row);
    icon->setIcon(QStringLiteral("info"), 20, theme.primary);
    icon->setDisc(theme.primaryContainer.value_or(theme.muted), 8);
    auto* text = plainLabel(lab("lbl_no_template_yet"), row);
    text->setFont(design::themeFont(theme, theme.type.titleSmall, 700));
    layout->addWidget(icon);
    layout->addWidget(text, 1);
    return row;
}

// Builds the name, version, status, file line and two buttons for a template that exists. The
// values are copied into labels, so existing need not outlive the call.
QWidget* DynamicReportTemplateCard::existingSection(const LabExistingReportTemplateDTO& existing,
                                                    const DynamicReportTemplateCardInputs& inputs) {
    const auto theme = design::controlThemeFor(this);
    auto* section = new QWidget(content_);
    section->setObjectName(QStringLiteral("reportBuilderExistingTemplate"));
    auto* layout = design::flushColumn(section);
    auto* head = new QHBoxLayout;
    auto* icon = new design::IconView(section);
    icon->setIcon(QStringLiteral("description"), 24, theme.primary);
    icon->setDisc(theme.primaryContainer.value_or(theme.muted), 10);
    auto* texts = new QVBoxLayout;
    auto* flowHost = new QWidget(section);
    // The flow layout lets the version and status pills move to the next line when a long name
    // leaves no room beside it.
    auto* flow = new design::FlowLayout(flowHost, 8, 6);
    auto* name = plainLabel(existing.templateName, flowHost, QStringLiteral("reportBuilderTemplateName"));
    // The name is kept on one line so that the flow layout moves whole items instead of breaking
    // the text.
    name->setWordWrap(false);
    name->setFont(design::themeFont(theme, theme.type.titleSmall, 700));
    flow->addWidget(name);
    // Version number 3 is shown as "v3".
    flow->addWidget(pill(QStringLiteral("v") + QString::number(existing.versionNumber), theme.primary, flowHost,
                         QStringLiteral("reportBuilderTemplateVersion")));
    flow->addWidget(pill(statusText(existing.status), theme.success, flowHost, QStringLiteral("reportBuilderTemplateStatus")));
    texts->addWidget(flowHost);
    texts->addWidget(plainLabel(existing.fileName + QStringLiteral(" • ") + templateSizeText(existing.fileSize), section,
                                QStringLiteral("reportBuilderTemplateFile")));
    head->addWidget(icon, 0, Qt::AlignTop);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    layout->addWidget(divider(section));

    auto* buttons = new QHBoxLayout;
    NuvraButtonParams download;
    download.label = lab("btn_download_template");
    download.icon = QStringLiteral("download");
    download.variant = NuvraButtonVariant::secondary;
    download.isLoading = inputs.isDownloading;
    // While a download runs the button has no handler, so another press cannot start a second one.
    if (!inputs.isDownloading) download.onPressed = actions_.onDownload;
    auto* downloadButton = new NuvraButton(download, section);
    downloadButton->setObjectName(QStringLiteral("reportBuilderDownload"));
    NuvraButtonParams replace;
    // One button both starts and cancels the replacing. Its label and icon follow isReplacing,
    // while the callback is the same in both states, so the caller has to flip the flag and render
    // again.
    replace.label = lab(inputs.isReplacing ? "btn_cancel_replace" : "btn_replace_template");
    replace.icon = inputs.isReplacing ? QStringLiteral("close") : QStringLiteral("swap_horiz");
    replace.variant = NuvraButtonVariant::outlined;
    replace.onPressed = actions_.onToggleReplace;
    auto* replaceButton = new NuvraButton(replace, section);
    replaceButton->setObjectName(QStringLiteral("reportBuilderToggleReplace"));
    buttons->addWidget(downloadButton);
    buttons->addWidget(replaceButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return section;
}

// Serves both the first upload and a replacement; isReplacing changes the title and adds a cancel
// button. The parts follow the order of the work: name, file, upload, result.
QWidget* DynamicReportTemplateCard::uploadSection(const DynamicReportTemplateCardInputs& inputs) {
    const auto theme = design::controlThemeFor(this);
    auto* section = new QWidget(content_);
    section->setObjectName(QStringLiteral("reportBuilderUploadSection"));
    auto* layout = design::flushColumn(section, 10);
    auto* title = plainLabel(lab(inputs.isReplacing ? "btn_replace_template" : "lbl_template_name"), section);
    title->setFont(design::themeFont(theme, theme.type.titleSmall, 700));
    layout->addWidget(title);

    nameField_ = new QLineEdit(inputs.templateName, section);
    nameField_->setObjectName(QStringLiteral("reportBuilderTemplateNameField"));
    nameField_->setPlaceholderText(lab("lbl_template_name"));
    nameField_->setAccessibleName(lab("lbl_template_name"));
    nameField_->addAction(design::themedIcon(QStringLiteral("edit_note"), 18, theme.textSecondary), QLineEdit::LeadingPosition);
    nameField_->setMinimumHeight(40);
    // textEdited fires for the user's changes only, so text set from code is not reported back as
    // an edit.
    QObject::connect(nameField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (actions_.onTemplateNameEdited) actions_.onTemplateNameEdited(text);
    });
    layout->addWidget(nameField_);

    design::NuvraAttachmentPickerParams picker;
    // The picker starts from the caller's files and reports changes through onFilesChanged; it
    // takes a single file with the docx extension.
    picker.attachments = inputs.files;
    picker.onChanged = actions_.onFilesChanged;
    picker.hint = lab("hint_upload_docx_template");
    picker.allowMultiple = false;
    picker.allowedExtensions = {QStringLiteral("docx")};
    auto* attachments = new design::NuvraAttachmentPicker(std::move(picker), section);
    attachments->setObjectName(QStringLiteral("reportBuilderPicker"));
    layout->addWidget(attachments);

    auto* buttons = new QHBoxLayout;
    NuvraButtonParams upload;
    upload.label = lab("btn_validate_publish_template");
    upload.icon = QStringLiteral("checklist");
    upload.isLoading = inputs.isUploading;
    upload.isExpanded = true;
    // The files are a JSON value, so its type is checked first: anything but an array, null
    // included, counts as no file, and so does an empty array.
    const bool hasFiles = inputs.files.is_array() && !inputs.files.empty();
    // The handler is attached only when a file is there and no upload is running. Otherwise the
    // button is shown without an action.
    if (!inputs.isUploading && hasFiles) upload.onPressed = actions_.onUpload;
    auto* uploadButton = new NuvraButton(upload, section);
    uploadButton->setObjectName(QStringLiteral("reportBuilderUpload"));
    buttons->addWidget(uploadButton, 1);
    // A first upload has nothing to go back to, so cancel appears only while replacing. It has its
    // own callback, separate from the toggle in the existing template's section.
    if (inputs.isReplacing) {
        NuvraButtonParams cancel;
        cancel.label = lab("btn_cancel_replace");
        cancel.icon = QStringLiteral("close");
        cancel.variant = NuvraButtonVariant::outlined;
        cancel.onPressed = actions_.onCancelReplace;
        auto* cancelButton = new NuvraButton(cancel, section);
        cancelButton->setObjectName(QStringLiteral("reportBuilderCancelReplace"));
        buttons->addWidget(cancelButton);
    }
    layout->addLayout(buttons);
    if (inputs.validation) layout->addWidget(validationNote(*inputs.validation));
    return section;
}

// Shows whether the template can be published and which placeholders were found. canPublish alone
// decides the colour, the icon and the message; invalid placeholders are listed but do not change
// them here.
QWidget* DynamicReportTemplateCard::validationNote(const LabReportTemplateValidationDTO& validation) {
    const auto theme = design::controlThemeFor(this);
    auto* note = new QWidget(content_);
    note->setObjectName(QStringLiteral("reportBuilderValidation"));
    // A plain QWidget does not paint a style sheet's border or background without this attribute.
    note->setAttribute(Qt::WA_StyledBackground);
    // The rule is bound to the object name, so the labels inside do not inherit the border.
    // Renaming the object means changing the selector too.
    note->setStyleSheet(
        QStringLiteral("#reportBuilderValidation{border:1px solid %1;border-radius:8px;}").arg(theme.outlineVariant.name()));
    auto* layout = new QVBoxLayout(note);
    const QColor color = validation.canPublish ? theme.success : theme.error;
    auto* status = new QHBoxLayout;
    auto* icon = new design::IconView(note);
    icon->setIcon(validation.canPublish ? QStringLiteral("check_circle") : QStringLiteral("error"), 20, color);
    auto* text = plainLabel(lab(validation.canPublish ? "msg_template_published" : "err_template_invalid"), note,
                            QStringLiteral("reportBuilderValidationStatus"));
    text->setFont(design::themeFont(theme, theme.type.titleSmall, 700));
    text->setStyleSheet(QStringLiteral("color:%1;").arg(color.name()));
    status->addWidget(icon);
    status->addWidget(text, 1);
    layout->addLayout(status);
    // Each list gets its line only if it has entries. The tokens are wrapped in directional
    // isolates, so the commas and braces keep their order even when the label before them is
    // written from right to left.
    if (!validation.detectedPlaceholders.isEmpty()) {
        layout->addWidget(
            plainLabel(lab("lbl_detected_placeholders") + QStringLiteral(": ") + isolatedTokens(validation.detectedPlaceholders),
                       note, QStringLiteral("reportBuilderDetected")));
    }
    if (!validation.invalidPlaceholders.isEmpty()) {
        layout->addWidget(
            plainLabel(lab("lbl_invalid_placeholders") + QStringLiteral(": ") + isolatedTokens(validation.invalidPlaceholders),
                       note, QStringLiteral("reportBuilderInvalid")));
    }
    return note;
}

}  // namespace nuvra::lab::report_builder
