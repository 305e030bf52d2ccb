/*
 * Builds the dialog that confirms the consumption of a sample, and returns the input or nothing.
 * The constructor lays out the description, the override box if allowed, the notes and the action
 * button. The button runs confirm(), which gathers the fields into result_ and accepts, while
 * showSampleConsumeDialog passes a new dialog to the shared helper for the answer.
 */
#include "modules/laboratory/presentation/samples/sample_consume_dialog.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace nuvra::lab {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent, bool bold = false) {
    auto* label = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    if (bold) {
        // Changes a copy of the label's own font, so family and size stay as they were.
        QFont font = label->font();
        font.setWeight(QFont::Bold);
        label->setFont(font);
    }
    return label;
}

}  // namespace

SampleConsumeDialog::SampleConsumeDialog(bool canAuthorizeDestructive, QWidget* parent)
    : LabSampleDialogFrame(labSampleText("btn_consume_sample"), QStringLiteral("local_fire_department"),
                           design::controlThemeFor(parent).warning, parent) {
    setObjectName(QStringLiteral("lab.sample_consume_dialog"));
    content()->addWidget(plainLabel(labSampleText("confirm_consume_sample_desc"), this));
    if (canAuthorizeDestructive) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("lab.sample_consume_dialog.override"));
        // The dots in the name are escaped because a style sheet would read them as class
        // selectors. Selecting by name also keeps the border off the widgets inside the frame.
        frame->setStyleSheet(
            QStringLiteral("#lab\\.sample_consume_dialog\\.override { border: 1px solid %1; border-radius: 8px; }")
                .arg(design::controlThemeFor(parent).warning.name()));
        auto* row = new QHBoxLayout(frame);
        authorization_ = new QCheckBox(frame);
        row->addWidget(authorization_, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->addWidget(plainLabel(labSampleText("lbl_destructive_override"), frame, true));
        texts->addWidget(plainLabel(labSampleText("desc_destructive_override"), frame));
        row->addLayout(texts, 1);
        content()->addWidget(frame);
    }
    notes_ = addOptionalNotes();
    confirm_ = addAction({labSampleText("btn_consume_sample"), [this] { confirm(); }, design::NuvraButtonVariant::primary});
}

void SampleConsumeDialog::confirm() {
    // The box is null when the override was not offered, which counts as not authorised.
    const bool authorized = authorization_ && authorization_->checkState() == Qt::Checked;
    // Stored before accept() closes the dialog, so the result is there for whoever reads it on
    // closing.
    result_ = SampleConsumeInput{authorized, labTrimmedOrNone(notes_->text())};
    accept();
}

QCoro::Task<std::optional<SampleConsumeInput>> showSampleConsumeDialog(QWidget* context, bool canAuthorizeDestructive) {
    return labSampleDialogAnswer(new SampleConsumeDialog(canAuthorizeDestructive, context));
}

}  // namespace nuvra::lab
