/*
 * Builds the dialog that asks why a sample is disposed of, and returns the reason with an optional
 * document reference and notes, or nothing. The chosen code lives in reason_, which choose() keeps
 * in step with the dropdown and with the visibility of the free-text field. confirm() turns it
 * into the returned reason, stores result_ and accepts.
 */
#include "modules/laboratory/presentation/samples/sample_dispose_dialog.h"

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>

namespace nuvra::lab {

namespace {

// Must stay above kReasonCodes, which copies it: such objects in one file are initialised in the
// order of their definitions.
const QString kOther = QStringLiteral("OTHER");

}  // namespace

// A position here is also the dropdown index, so the order is what the user sees, and the first
// code is the default.
const QStringList SampleDisposeDialog::kReasonCodes{QStringLiteral("EXPIRED_RETENTION"), QStringLiteral("SAMPLE_CONTAMINATED"),
                                                    QStringLiteral("CUSTOMER_REQUEST"), QStringLiteral("REGULATORY_COMPLIANCE"),
                                                    kOther};

SampleDisposeDialog::SampleDisposeDialog(QWidget* parent)
    : LabSampleDialogFrame(labSampleText("btn_dispose_sample"), QStringLiteral("delete_forever"),
                           design::controlThemeFor(parent).danger, parent),
      reason_(kReasonCodes.first()) {
    setObjectName(QStringLiteral("lab.sample_dispose_dialog"));
    addSectionLabel(labSampleText("lbl_disposal_reason"));
    reasons_ = new design::DropdownView(this);
    design::DropdownViewParams list;
    // Labels are added in code order to keep the indexes equal; "EXPIRED_RETENTION" looks up
    // "reason_expired_retention".
    for (const QString& code : kReasonCodes)
        list.optionLabels << nuvra::tr(QStringLiteral("reason_") + code.toLower(), {}, u"laboratory");
    list.selectedIndex = 0;
    list.enabled = true;
    list.icon = QStringLiteral("rule_folder");
    reasons_->setViewParams(std::move(list));
    connect(reasons_, &design::DropdownView::indexChosen, this, &SampleDisposeDialog::choose);
    content()->addWidget(reasons_);

    design::NuvraTextFieldParams other;
    other.hint = labSampleText("hint_specify_reason");
    otherReason_ = addTextField(std::move(other));
    otherReason_->setVisible(false);
    labClearErrorOnTyping(otherReason_);

    addSectionLabel(labSampleText("lbl_document_reference"));
    design::NuvraTextFieldParams document;
    document.hint = labSampleText("hint_doc_reference");
    document.prefixIcon = QStringLiteral("description");
    document_ = addTextField(std::move(document));

    notes_ = addOptionalNotes();

    confirm_ = addAction({labSampleText("btn_dispose_sample"), [this] { confirm(); }, design::NuvraButtonVariant::destructive});
}

void SampleDisposeDialog::choose(int index) {
    // An index outside the list, such as -1 for no selection, leaves the current choice alone.
    if (index < 0 || index >= kReasonCodes.size()) return;
    reason_ = kReasonCodes.at(index);
    // Edits a copy of the current parameters, so the labels and icon are kept while the index
    // changes.
    design::DropdownViewParams list = reasons_->viewParams();
    list.selectedIndex = index;
    reasons_->setViewParams(std::move(list));
    // Hiding the field does not clear it, so text typed earlier is there again when the user
    // returns to "OTHER".
    otherReason_->setVisible(reason_ == kOther);
}

void SampleDisposeDialog::confirm() {
    const QString reason = reason_ == kOther ? otherReason_->text().trimmed() : reason_;
    // The fixed codes are never empty, so this happens only for "OTHER", when the field that shows
    // the error is visible.
    if (reason.isEmpty()) {
        labSetFieldError(otherReason_, labSampleText("validation_required"));
        return;
    }
    result_ = SampleDisposeInput{reason, labTrimmedOrNone(document_->text()), labTrimmedOrNone(notes_->text())};
    accept();
}

QCoro::Task<std::optional<SampleDisposeInput>> showSampleDisposeDialog(QWidget* context) {
    return labSampleDialogAnswer(new SampleDisposeDialog(context));
}

}  // namespace nuvra::lab
