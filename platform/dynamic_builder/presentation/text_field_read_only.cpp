/*
 * Brings the field's parameters, then the editor widget inside it, to the same read-only state,
 * skipping whichever already agrees.
 */
#include "platform/dynamic_builder/presentation/text_field_read_only.h"

#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace nuvra::dynamic_builder {

void setTextFieldReadOnly(design::NuvraTextField* field, bool readOnly) {
    if (field->params().readOnly != readOnly) {
        auto params = field->params();
        params.readOnly = readOnly;
        field->setParams(std::move(params));
    }
    // Checked apart from the parameters, since the editor's own flag can differ while they match;
    // either editor may be null.
    if (QLineEdit* line = field->lineEdit(); line && line->isReadOnly() != readOnly) line->setReadOnly(readOnly);
    if (QPlainTextEdit* multi = field->textEdit(); multi && multi->isReadOnly() != readOnly) multi->setReadOnly(readOnly);
}

}  // namespace nuvra::dynamic_builder
