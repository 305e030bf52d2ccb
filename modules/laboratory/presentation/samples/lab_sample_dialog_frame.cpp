/*
 * Builds the common body of the sample dialogs and offers helpers for their fields. The
 * constructor lays out title, content and foot, so a derived constructor can at once append fields
 * to the content and buttons to the foot; both appear in call order. Showing the dialog then
 * widens it to fit the foot and places the focus. Cancel rejects the dialog, which
 * labSampleDialogAnswer reports as no answer.
 */
#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"

#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace nuvra::lab {

LabSampleDialogFrame::LabSampleDialogFrame(const QString& title, const QString& icon, std::optional<QColor> iconColour,
                                           QWidget* parent)
    : QDialog(parent) {
    setModal(true);
    setWindowTitle(title);
    setMinimumWidth(420);
    // showEvent reads these side margins back through layout(), so the column has to remain the
    // dialog's own layout.
    auto* column = design::paddedColumn(this, QMargins(24, 20, 24, 16), 16);

    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    if (!icon.isEmpty()) {
        auto* view = new design::IconView(this);
        view->setIcon(icon, 24, iconColour.value_or(palette().color(QPalette::WindowText)));
        head->addWidget(view);
    }
    title_ = design::plainText(new QLabel(title, this), design::TextWrap::words);
    title_->setObjectName(QStringLiteral("lab.sample_dialog.title"));
    QFont font = title_->font();
    font.setPixelSize(20);
    font.setWeight(QFont::DemiBold);
    title_->setFont(font);
    head->addWidget(title_, 1);
    column->addLayout(head);

    content_ = new QVBoxLayout;
    content_->setSpacing(8);
    column->addLayout(content_);

    foot_ = new QHBoxLayout;
    foot_->setSpacing(8);
    // The leading stretch keeps the buttons at the trailing edge, with cancel first and later
    // actions after it.
    foot_->addStretch(1);
    cancel_ =
        new design::NuvraButton({labSampleText("btn_cancel"), [this] { reject(); }, design::NuvraButtonVariant::text}, this);
    cancel_->setObjectName(QStringLiteral("lab.sample_dialog.cancel"));
    foot_->addWidget(cancel_);
    column->addLayout(foot_);
}

void LabSampleDialogFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Wide enough for every action of the foot at its natural size.
    const QMargins margins = layout()->contentsMargins();
    // Measured on show because derived dialogs add their buttons after the base constructor has
    // run. With side margins of 24 each, a foot of 400 gives 448, while a foot of 300 gives 348
    // and the floor of 420 holds.
    setMinimumWidth(std::max(420, foot_->sizeHint().width() + margins.left() + margins.right()));
    if (initialFocus_) initialFocus_->setFocus(Qt::OtherFocusReason);
}

design::NuvraButton* LabSampleDialogFrame::addAction(design::NuvraButtonParams params) {
    auto* button = new design::NuvraButton(std::move(params), this);
    foot_->addWidget(button);
    return button;
}

QLabel* LabSampleDialogFrame::addSectionLabel(const QString& text) {
    auto* label = design::plainText(new QLabel(text, this));
    QFont font = label->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    content_->addWidget(label);
    return label;
}

design::NuvraTextField* LabSampleDialogFrame::addTextField(design::NuvraTextFieldParams params) {
    auto* field = new design::NuvraTextField(std::move(params), this);
    content_->addWidget(field);
    return field;
}

design::NuvraTextField* LabSampleDialogFrame::addOptionalNotes() {
    addSectionLabel(labSampleText("lbl_notes"));
    design::NuvraTextFieldParams notes;
    notes.hint = labSampleText("hint_optional_notes");
    notes.maxLines = 2;
    notes.minLines = 2;
    return addTextField(std::move(notes));
}

QString labSampleText(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

std::optional<QString> labTrimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

void labSetFieldError(design::NuvraTextField* field, std::optional<QString> error) {
    // Comparing first means that typing in a field without an error does not reapply its params.
    if (field->params().errorText == error) return;
    design::NuvraTextFieldParams params = field->params();
    params.errorText = std::move(error);
    // setParams takes a whole set of params, so the text typed so far goes in as the initial
    // value.
    params.initialValue = field->text();
    field->setParams(std::move(params));
}

void labClearErrorOnTyping(design::NuvraTextField* field) {
    const auto clear = [field] { labSetFieldError(field, std::nullopt); };
    // QLineEdit's textEdited fires for user edits alone; QPlainTextEdit offers textChanged, which
    // text set from code fires too. Passing the field as context ends the connection with the
    // field whose pointer the lambda holds.
    if (field->lineEdit()) QObject::connect(field->lineEdit(), &QLineEdit::textEdited, field, clear);
    if (field->textEdit()) QObject::connect(field->textEdit(), &QPlainTextEdit::textChanged, field, clear);
}

}  // namespace nuvra::lab
