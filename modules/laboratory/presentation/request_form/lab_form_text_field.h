#pragma once

#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <functional>

namespace nuvra::lab {

// A form text field whose user edits go to `onEdited` and which follows the
// state through `show` without reporting back.
class LabFormTextField final : public design::NuvraTextField {
    Q_OBJECT
public:
    LabFormTextField(const QString& labelKey, const QString& hint, const QString& icon,
                     std::function<void(const QString&)> onEdited, int lines = 1, QWidget* parent = nullptr);
    // Sets the text when it differs (a state reset), never while it matches.
    void showText(const QString& text);
};

}  // namespace nuvra::lab
