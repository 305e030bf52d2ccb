/*
 * Builds a small form dialog whose buttons decide what it returns. Subclasses add fields, then
 * actions whose rules run on a press; the resulting commands wait in chosen_ for the caller once
 * the dialog is accepted.
 */
#include "nuvra_documents/src/ribbon/tabs/studio_command_dialog.h"
#include "platform/design_system/support/label_style.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvra::documents {

StudioCommandDialog::StudioCommandDialog(QWidget* parent) : QDialog(parent) {
    auto* column = new QVBoxLayout(this);
    fields_ = new QFormLayout;
    actions_ = new QHBoxLayout;
    actions_->addStretch(1);
    column->addLayout(fields_);
    column->addLayout(actions_);
    setMinimumWidth(360);
}

QLineEdit* StudioCommandDialog::addField(const QString& objectName, const QString& label, const QString& text,
                                         Qt::InputMethodHints hints) {
    auto* field = new QLineEdit(text, this);
    field->setObjectName(objectName);
    field->setInputMethodHints(hints);
    auto* caption = design::makePlainLabel(label, this);
    fields_->addRow(caption, field);
    return field;
}

void StudioCommandDialog::addAction(const QString& objectName, const QString& text, Rule rule, const QString& style) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter in a text field would
    // press one of them.
    button->setAutoDefault(false);
    if (!style.isEmpty()) button->setStyleSheet(style);
    actions_->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, rule = std::move(rule)] {
        if (!rule) {
            reject();
            return;
        }
        chosen_ = rule();
        // An empty result leaves the dialog open with its fields as typed, so the person can
        // correct them and press again.
        if (!chosen_.isEmpty()) accept();
    });
}

QList<StudioSemanticCommand> onlyIfAny(std::optional<StudioSemanticCommand> command) {
    if (!command) return {};
    return {std::move(*command)};
}

}  // namespace nuvra::documents
