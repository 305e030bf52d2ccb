#pragma once

#include "platform/common/json.h"
#include "platform/metadata/builder/builder_field.h"

#include <QString>
#include <QStringList>

// How the field builder's inspector reads its inputs into a field and fills
// them from one; pure, so a refill can never count as an edit.
namespace nuvra::metadata::builder {

// The inspector's text inputs, in the order they are shown.
enum class FieldInput { code, arabicName, englishName, category, defaultValue, minimum, maximum, layoutWidth, options };

inline constexpr FieldInput kAllFieldInputs[] = {
    FieldInput::code,    FieldInput::arabicName, FieldInput::englishName, FieldInput::category, FieldInput::defaultValue,
    FieldInput::minimum, FieldInput::maximum,    FieldInput::layoutWidth, FieldInput::options,
};

// Stores what was typed into `input` in the field.
void applyInputText(BuilderField& field, FieldInput input, const QString& text);
// What `input` shows for the field when it is filled from it.
QString inputText(const BuilderField& field, FieldInput input);

// A bound as typed: the number it reads as (whole or decimal), else the text.
Json boundValue(const QString& text);
// The whole number the text reads as, else 12.
qint64 layoutSpan(const QString& text);
// Lines trimmed, empty ones dropped, in order.
QStringList optionLines(const QString& text);
// The choices under "options" when that is a list of texts; anything else
// reads as no choices.
QStringList optionTexts(const Json& configuration);
// The select kinds, the only ones whose choices are edited.
bool hasOptions(DynamicFieldType type);

}  // namespace nuvra::metadata::builder
