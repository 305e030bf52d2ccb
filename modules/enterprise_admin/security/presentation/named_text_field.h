#pragma once

#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QLineEdit>
#include <QString>

namespace nuvra::security_form {

// A text field of `label` and `hint`; its line edit, named `name`, is put in `input`.
inline design::NuvraTextField* namedTextField(const QString& label, const QString& hint, const char* name, QLineEdit*& input) {
    design::NuvraTextFieldParams params;
    params.label = label;
    params.hint = hint;
    auto* made = new design::NuvraTextField(params);
    input = made->lineEdit();
    input->setObjectName(QString::fromLatin1(name));
    return made;
}

}  // namespace nuvra::security_form
