/*
 * A text field set up from translation keys, with its own text controller. User edits leave
 * through the callback given at construction, and state changes come back in through showText.
 */
#include "modules/laboratory/presentation/request_form/lab_form_text_field.h"

#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "platform/design_system/support/text_controller.h"

namespace nuvra::lab {

namespace {

design::NuvraTextFieldParams fieldParams(const QString& labelKey, const QString& hint, const QString& icon,
                                         std::function<void(const QString&)> onEdited, int lines) {
    design::NuvraTextFieldParams params;
    params.label = labFormText(labelKey);
    if (!hint.isEmpty()) params.hint = hint;
    params.prefixIcon = icon;
    params.maxLines = lines;
    params.controller = std::make_shared<design::NuvraTextController>();
    params.onChanged = std::move(onEdited);
    return params;
}

}  // namespace

LabFormTextField::LabFormTextField(const QString& labelKey, const QString& hint, const QString& icon,
                                   std::function<void(const QString&)> onEdited, int lines, QWidget* parent)
    : NuvraTextField(fieldParams(labelKey, hint, icon, std::move(onEdited), lines), parent) {
    // The name uses the untranslated key, so the field can be found in any language: the key
    // "notes" gives "labField:notes".
    setObjectName(QStringLiteral("labField:") + labelKey);
}

// When the state echoes back what the user just typed, the texts match and the controller is left
// untouched.
void LabFormTextField::showText(const QString& text) {
    if (params().controller->text() != text) params().controller->setText(text);
}

}  // namespace nuvra::lab
