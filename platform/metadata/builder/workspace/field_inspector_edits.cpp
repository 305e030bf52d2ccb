/*
 * Converts between the text in the inspector's inputs and a BuilderField, one input at a time.
 * applyInputText parses text into the field and inputText formats it back, so an input added to
 * the enum needs a case in both. Bounds, width and choices sit under keys of three JSON maps, and
 * an edit changes just its own key there.
 */
#include "platform/metadata/builder/workspace/field_inspector_edits.h"

#include "platform/common/numbers.h"

namespace nuvra::metadata::builder {

namespace {

constexpr qint64 kFullSpan = 12;

// Whatever isn't an object, such as null, is first replaced by an empty object, because erasing by
// key throws on other kinds of Json.
void setOrRemove(Json& map, const char* key, const QString& text) {
    if (!map.is_object()) map = Json::object();
    if (text.isEmpty()) {
        map.erase(key);
    } else {
        map[key] = boundValue(text);
    }
}

QString valueText(const Json& value) {
    if (value.is_string()) return toQString(value.get<std::string>());
    // Must come before is_number, which is true for integers too; 7 then shows as "7" without
    // passing through a double.
    if (value.is_number_integer()) return QString::number(value.get<qint64>());
    if (value.is_number()) return shortestNumberTextWithPoint(value.get<double>());
    return toQString(value.dump());
}

// A key that holds null shows the same text as a missing key.
QString memberText(const Json& map, const char* key, const QString& absent) {
    const Json* value = findMember(map, key);
    return value && !value->is_null() ? valueText(*value) : absent;
}

}  // namespace

Json boundValue(const QString& text) {
    // Whole numbers are tried first, so "5" is stored as the integer 5. "2.5" falls to the decimal
    // line, and "abc" or "nan" stays text.
    if (const auto whole = parseStrictInteger(text)) return Json(*whole);
    if (const auto decimal = parseFiniteDecimal(text)) return Json(*decimal);
    return Json(toStdString(text));
}

qint64 layoutSpan(const QString& text) { return parseStrictInteger(text).value_or(kFullSpan); }

QStringList optionLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) lines << trimmed;
    }
    return lines;
}

QStringList optionTexts(const Json& configuration) {
    const Json* options = findMember(configuration, "options");
    if (!options || !options->is_array()) return {};
    QStringList texts;
    for (const Json& option : *options) {
        // One entry that isn't text voids the whole list: ["a", 1] gives no choices, not just "a".
        if (!option.is_string()) return {};
        texts << toQString(option.get<std::string>());
    }
    return texts;
}

bool hasOptions(DynamicFieldType type) { return type == DynamicFieldType::select || type == DynamicFieldType::multiSelect; }

void applyInputText(BuilderField& field, FieldInput input, const QString& text) {
    switch (input) {
    case FieldInput::code: field.attributeCode = text.trimmed().toUpper(); return;
    case FieldInput::arabicName: field.displayNameAr = text; return;
    case FieldInput::englishName: field.displayNameEn = text; return;
    case FieldInput::category: field.category = text.trimmed().toUpper(); return;
    // Clearing the input stores no default at all instead of an empty text. Spaces are kept, so "
    // x " stays " x ".
    case FieldInput::defaultValue: field.defaultValue = text.isEmpty() ? std::nullopt : std::optional<QString>(text); return;
    case FieldInput::minimum: setOrRemove(field.validation, "min", text); return;
    case FieldInput::maximum: setOrRemove(field.validation, "max", text); return;
    // Unlike a bound, an emptied width keeps its key and stores 12.
    case FieldInput::layoutWidth:
        if (!field.layout.is_object()) field.layout = Json::object();
        field.layout["span"] = layoutSpan(text);
        return;
    // Empty text stores an empty list under "options" and doesn't remove the key. The other
    // configuration keys stay.
    case FieldInput::options: {
        if (!field.configuration.is_object()) field.configuration = Json::object();
        Json list = Json::array();
        for (const QString& line : optionLines(text)) list.push_back(toStdString(line));
        field.configuration["options"] = std::move(list);
        return;
    }
    }
}

QString inputText(const BuilderField& field, FieldInput input) {
    switch (input) {
    case FieldInput::code: return field.attributeCode;
    case FieldInput::arabicName: return field.displayNameAr;
    case FieldInput::englishName: return field.displayNameEn;
    case FieldInput::category: return field.category;
    case FieldInput::defaultValue: return field.defaultValue.value_or(QString());
    case FieldInput::minimum: return memberText(field.validation, "min", {});
    case FieldInput::maximum: return memberText(field.validation, "max", {});
    // A field with no stored span shows 12, the same number layoutSpan gives for text it can't
    // read.
    case FieldInput::layoutWidth: return memberText(field.layout, "span", QString::number(kFullSpan));
    case FieldInput::options: return optionTexts(field.configuration).join(u'\n');
    }
    return {};
}

}  // namespace nuvra::metadata::builder
