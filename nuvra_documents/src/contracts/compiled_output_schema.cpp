/*
 * Converts the output schema between JSON and its structs, and looks up fields and their labels.
 * Reading is lenient about single entries, while writing leaves out an absent format and an empty
 * unit.
 */
#include "nuvra_documents/src/contracts/compiled_output_schema.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/error_kinds.h"

namespace nuvra::documents {

CompiledOutputField CompiledOutputField::fromJson(const Json& json) {
    CompiledOutputField field;
    field.code = memberTextForm(json, "code");
    field.dataType = memberTextForm(json, "dataType");
    field.role = memberTextForm(json, "role");
    field.labels = readObject(json, "labels");
    // A format of another JSON type is treated as absent.
    if (const Json* format = findMember(json, "format"); format && format->is_object()) field.format = *format;
    field.unit = memberTextForm(json, "unit").trimmed();
    return field;
}

Json CompiledOutputField::toJson() const {
    Json json = {
        {"code", toStdString(code)}, {"dataType", toStdString(dataType)}, {"role", toStdString(role)}, {"labels", labels}};
    if (format) json["format"] = *format;
    if (!unit.isEmpty()) json["unit"] = toStdString(unit);
    return json;
}

QString CompiledOutputField::getLocalizedLabel(const QString& languageCode, const QString& fallback) const {
    if (!labels.is_object() || labels.empty()) return fallback;
    // The first label is the last resort; the check above guarantees that there is one.
    const Json* chosen = &labels.begin().value();
    // With labels "en" and "ar" and the language "fr", the search misses "fr" and stops at "ar".
    for (const std::string& key : {toStdString(languageCode), std::string("ar"), std::string("en")}) {
        const auto found = labels.find(key);
        if (found != labels.end()) {
            chosen = &*found;
            break;
        }
    }
    // A null label under the chosen key leads straight to the fallback; the remaining languages
    // are not tried.
    return jsonTextForm(*chosen).value_or(fallback);
}

CompiledOutputSchema CompiledOutputSchema::fromJson(const Json& json) {
    CompiledOutputSchema schema;
    schema.version = readInt(json, "version", 1);
    schema.outputShape = memberTextForm(json, "outputShape");
    if (const Json* fields = findMember(json, "fields")) {
        if (!fields->is_array()) throw FormatError(QStringLiteral("CompiledOutputSchema fields must be a list."));
        for (const Json& entry : *fields) {
            // Entries that are not objects are dropped, so positions may differ from those in the
            // JSON.
            if (entry.is_object()) schema.fields.append(CompiledOutputField::fromJson(entry));
        }
    }
    return schema;
}

Json CompiledOutputSchema::toJson() const {
    Json list = Json::array();
    for (const CompiledOutputField& field : fields) list.push_back(field.toJson());
    return {{"version", version}, {"outputShape", toStdString(outputShape)}, {"fields", std::move(list)}};
}

const CompiledOutputField* CompiledOutputSchema::findField(const QString& code) const {
    for (const CompiledOutputField& field : fields) {
        // The pointer refers into this schema's list, so it must not outlive the schema or a
        // change to its fields.
        if (field.code == code) return &field;
    }
    return nullptr;
}

}  // namespace nuvra::documents
