/*
 * Builds the common parts of a form dialog: a bold heading, a scrolling column of captioned fields
 * and a row of two buttons. dialogFrame comes first and returns plain pointers that the field and
 * action functions then fill. Fields go into the scrolling column and the buttons into the outer
 * layout below it, so the buttons stay in view while the fields scroll. The dialog owns the
 * widgets through Qt parents, so a frame must not be used once its dialog is gone.
 */
#include "platform/tasks/admin/presentation/task_routing_form_parts.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/contracts/task_form_scroll.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::routing_form {

DialogFrame dialogFrame(QDialog* dialog, const QString& title, int width) {
    DialogFrame frame;
    frame.outer = new QVBoxLayout(dialog);
    auto* heading = plainLabel(title, dialog);
    QFont bold = heading->font();
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    bold.setWeight(QFont::Bold);
    heading->setFont(bold);
    frame.outer->addWidget(heading);
    QScrollArea* scroll = taskFormScroll(dialog);
    frame.content = new QWidget(scroll);
    frame.content->setFixedWidth(width);
    frame.fields = design::flushColumn(frame.content, 10);
    scroll->setWidget(frame.content);
    // The margins nest around the fixed column: a width of 620 gives a scroll area of at least 644
    // and a dialog of at least 676.
    scroll->setMinimumWidth(width + 24);
    dialog->setMinimumWidth(width + 56);
    frame.outer->addWidget(scroll, 1);
    return frame;
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    return label;
}

namespace {
void addCaptioned(const DialogFrame& frame, const QString& label, QWidget* input) {
    auto* box = new QWidget(frame.content);
    auto* column = design::flushColumn(box, 4);
    column->addWidget(plainLabel(label, box));
    input->setParent(box);
    // The caption is a separate label with no buddy link, so the input carries the same text for
    // screen readers.
    input->setAccessibleName(label);
    column->addWidget(input);
    frame.fields->addWidget(box);
}
}  // namespace

QLineEdit* lineField(const DialogFrame& frame, const char* objectName, const QString& label) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(objectName));
    addCaptioned(frame, label, edit);
    return edit;
}

QPlainTextEdit* descriptionField(const DialogFrame& frame, const char* objectName, const QString& label) {
    auto* edit = new QPlainTextEdit;
    edit->setObjectName(QLatin1String(objectName));
    const int line = edit->fontMetrics().lineSpacing();
    // With a line spacing of 17 the field is between 50 and 84 pixels high.
    edit->setMinimumHeight(line * 2 + 16);
    edit->setMaximumHeight(line * 4 + 16);
    // Tab moves on to the next field instead of inserting a tab character.
    edit->setTabChangesFocus(true);
    addCaptioned(frame, label, edit);
    return edit;
}

void addActions(const DialogFrame& frame, QDialog* dialog, const QString& cancel, const QString& create, const char* prefix,
                std::function<void()> onCreate) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* cancelButton = new design::NuvraButton(
        {.label = cancel, .onPressed = [dialog] { dialog->reject(); }, .variant = design::NuvraButtonVariant::text}, dialog);
    cancelButton->setObjectName(QLatin1String(prefix) + QStringLiteral("_cancel"));
    row->addWidget(cancelButton);
    // Unlike cancel, this button does not close the dialog; that is left to the callback.
    auto* createButton = new design::NuvraButton({.label = create, .onPressed = std::move(onCreate)}, dialog);
    createButton->setObjectName(QLatin1String(prefix) + QStringLiteral("_create"));
    row->addWidget(createButton);
    frame.outer->addLayout(row);
}

}  // namespace nuvra::routing_form
