/*
 * Turns a stored field definition into editable text and back again. from() fills a draft from a
 * field, the draft is edited, and toField() lays its values over a copy of the original field.
 * Limits pass through ruleText() on the way in and limitValue() on the way out, so a JSON number
 * is edited as plain text.
 */
#include "platform/dynamic_builder/fields_panel/field_editor_draft.h"

#include "platform/dynamic_builder/formula/formula_number_text.h"

#include <cmath>

namespace nuvra::dynamic_builder {
namespace {

QString ruleText(const Json& rules, const char* key) {
    if (!rules.is_object()) return {};
    const auto entry = rules.find(key);
    return entry == rules.end() ? QString() : jsonTextForm(*entry);
}

// `rules` must already be a JSON object, since erasing by key throws on other kinds; toField()
// ensures that. Erasing an absent key does nothing.
void setOrRemove(Json& rules, const char* key, const QString& text, Json value) {
    if (text.isEmpty()) {
        rules.erase(key);
    } else {
        rules[key] = std::move(value);
    }
}

}  // namespace

Json limitValue(const QString& text) {
    const QString trimmed = text.trimmed();
    // Text starting with 0x is kept as text before any number reader sees it.
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) return text.toStdString();
    // JSON has no form for infinity or NaN, so a value that is not finite stays text.
    if (const std::optional<double> number = readDecimalText(trimmed); number && std::isfinite(*number)) {
        if (const std::optional<Json> exact = readNumberText(trimmed)) return *exact;
        return *number;
    }
    // The fallback keeps the text untrimmed, although the number checks used the trimmed form.
    return text.toStdString();
}

FieldEditorDraft FieldEditorDraft::from(const DynamicFieldDefinitionDTO& field) {
    FieldEditorDraft draft;
    draft.code = field.fieldCode;
    draft.nameAr = field.nameAr;
    draft.nameEn = field.nameEn;
    draft.nameKu = field.nameKu;
    draft.nameTr = field.nameTr;
    draft.groupName = field.groupName;
    draft.unit = field.unit;
    draft.formula = field.calculationFormula.value_or(QString());
    draft.minimum = ruleText(field.validationRules, "min");
    draft.maximum = ruleText(field.validationRules, "max");
    draft.pattern = ruleText(field.validationRules, "regex");
    draft.selectedType = field.dataType.toUpper();
    draft.isRequired = field.isRequired;
    draft.isVisible = field.isVisible;
    draft.staticOptions = field.dataSource.staticOptions;
    return draft;
}

bool FieldEditorDraft::addOption(const QString& text) {
    const QString option = text.trimmed();
    // The comparison is case-sensitive, so "Low" can join "low".
    if (option.isEmpty() || staticOptions.contains(option)) return false;
    staticOptions.append(option);
    return true;
}

void FieldEditorDraft::removeOption(qsizetype position) {
    if (position >= 0 && position < staticOptions.size()) staticOptions.removeAt(position);
}

DynamicFieldDefinitionDTO FieldEditorDraft::toField(const DynamicFieldDefinitionDTO& original) const {
    // Starting from the original rules keeps keys the draft does not know; rules that are not an
    // object are replaced by an empty one.
    Json rules = original.validationRules.is_object() ? original.validationRules : Json::object();
    setOrRemove(rules, "min", minimum.trimmed(), limitValue(minimum));
    setOrRemove(rules, "max", maximum.trimmed(), limitValue(maximum));
    // The pattern is not trimmed because spaces count in a regex, so one made only of blanks is
    // stored.
    setOrRemove(rules, "regex", pattern, pattern.toStdString());

    DynamicDataSourceDescriptor source = original.dataSource;
    source.staticOptions = staticOptions;
    source.parameters = Json::object();

    DynamicFieldDefinitionDTO field = original;
    field.fieldCode = code.trimmed();
    field.nameAr = nameAr.trimmed();
    field.nameEn = nameEn.trimmed();
    field.nameKu = nameKu.trimmed();
    field.nameTr = nameTr.trimmed();
    field.groupName = groupName.trimmed();
    field.unit = unit.trimmed();
    field.dataType = selectedType;
    field.isRequired = isRequired;
    field.isVisible = isVisible;
    field.validationRules = std::move(rules);
    field.dataSource = std::move(source);
    const QString trimmedFormula = formula.trimmed();
    // A blank formula becomes an absent value, which from() reads back as an empty string.
    if (trimmedFormula.isEmpty()) {
        field.calculationFormula.reset();
    } else {
        field.calculationFormula = trimmedFormula;
    }
    return field;
}

}  // namespace nuvra::dynamic_builder
