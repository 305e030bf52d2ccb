/*
 * Checks a document studio definition before it is accepted and throws a 400 at the first rule it
 * breaks, with a code and the path of the field at fault. The top-level sections are checked
 * first, then each binding in turn, with one set of ids carried through the whole list. Nothing is
 * changed or filled in: a definition that passes is the one the caller sent.
 */
#include "sandbox/reporting/document_definition_check.h"

#include "sandbox/api_error.h"

#include <QRegularExpression>
#include <QSet>

namespace nuvra::sandbox::reporting {
namespace {

// The limits are inclusive: exactly 200 bindings or 100 mappings pass. The refusal texts spell the
// numbers out, so a changed limit needs its text changed as well.
constexpr std::size_t kMaxDefinitionJsonBytes = 5 * 1024 * 1024;
constexpr std::size_t kMaxDefinitionBindings = 200;
constexpr std::size_t kMaxBindingFieldMappings = 100;

// Never returns, which is what lets the callers follow a pointer right after the null check that
// calls this. The path goes into both the message and the details, for example
// "definition.bindings[0].id is used twice." with the field "definition.bindings[0].id".
[[noreturn]] void refuseDefinition(const char* code, const QString& field, const QString& rule) {
    throw ApiError::badRequest(QString::fromLatin1(code), field + QStringLiteral(" ") + rule,
                               Json{{"field", toStdString(field)}});
}

// A scalar's text form; none for an absent key or null.
QString definitionTextForm(const Json& object, const char* key) {
    // Values that are not strings come back as their JSON text: 7 gives "7" and true gives "true".
    // An id may thus be sent as a number, and an absent key looks the same as an empty string to
    // the callers.
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (found->is_string()) return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

void checkDefinitionBinding(const Json& binding, std::size_t index, QSet<QString>& ids) {
    const QString field = QStringLiteral("definition.bindings[%1]").arg(index);
    if (!binding.is_object()) refuseDefinition("INVALID_BINDING_ITEM", field, QStringLiteral("must be an object."));
    // Ids are compared without surrounding spaces, so "a" and " a " in two bindings count as a
    // duplicate.
    const QString id = definitionTextForm(binding, "id").trimmed();
    if (id.isEmpty())
        refuseDefinition("MISSING_BINDING_ID", field + QStringLiteral(".id"), QStringLiteral("must be a non-empty text."));
    if (ids.contains(id))
        refuseDefinition("DUPLICATE_BINDING_ID", field + QStringLiteral(".id"), QStringLiteral("is used twice."));
    ids.insert(id);
    if (definitionTextForm(binding, "canvasControlId").trimmed() != id)
        refuseDefinition("CANVAS_CONTROL_ID_MISMATCH", field + QStringLiteral(".canvasControlId"),
                         QStringLiteral("must equal the id."));
    // Static, so the pattern is compiled once and not for each binding.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    const QString ref = definitionTextForm(binding, "savedQueryRef").trimmed();
    // The all-zero id has the right form and would pass the pattern, so it is refused by name.
    if (!uuid.match(ref).hasMatch() || ref == QLatin1String("00000000-0000-0000-0000-000000000000"))
        refuseDefinition("INVALID_QUERY_UUID", field + QStringLiteral(".savedQueryRef"),
                         QStringLiteral("must be a saved query's id."));
    // Case doesn't matter but spaces do: "table" passes and " TABLE" is refused.
    const QString kind = definitionTextForm(binding, "kind").toUpper();
    if (kind != QLatin1String("SCALAR") && kind != QLatin1String("TABLE") && kind != QLatin1String("CHART"))
        refuseDefinition("UNSUPPORTED_BINDING_KIND", field + QStringLiteral(".kind"),
                         QStringLiteral("must be SCALAR, TABLE or CHART."));
    const QString cardinality = definitionTextForm(binding, "cardinality").toUpper();
    // The kind settles the cardinality: SCALAR goes with ONE, TABLE and CHART with MANY. A CHART
    // sent with ONE is refused, although ONE is a known value.
    const QString wanted = kind == QLatin1String("SCALAR") ? QStringLiteral("ONE") : QStringLiteral("MANY");
    if (cardinality != wanted)
        refuseDefinition("UNSUPPORTED_CARDINALITY", field + QStringLiteral(".cardinality"),
                         QStringLiteral("must be %1 for %2.").arg(wanted, kind));
    // The list must be present, but it may be empty.
    const Json* mappings = findMember(binding, "fieldMappings");
    if (mappings == nullptr || !mappings->is_array())
        refuseDefinition("INVALID_FIELD_MAPPINGS_TYPE", field + QStringLiteral(".fieldMappings"),
                         QStringLiteral("must be a list."));
    if (mappings->size() > kMaxBindingFieldMappings)
        refuseDefinition("TOO_MANY_FIELD_MAPPINGS", field + QStringLiteral(".fieldMappings"),
                         QStringLiteral("holds more than 100."));
    for (std::size_t j = 0; j < mappings->size(); ++j) {
        const Json& mapping = (*mappings)[j];
        // Both indexes count from 0, so the first mapping of the third binding is reported as
        // definition.bindings[2].fieldMappings[0].
        const QString at = field + QStringLiteral(".fieldMappings[%1]").arg(j);
        if (!mapping.is_object()) refuseDefinition("INVALID_FIELD_MAPPING_ENTRY", at, QStringLiteral("must be an object."));
        if (definitionTextForm(mapping, "sourceField").trimmed().isEmpty())
            refuseDefinition("EMPTY_SOURCE_FIELD", at + QStringLiteral(".sourceField"), QStringLiteral("must not be empty."));
        if (definitionTextForm(mapping, "targetRole").trimmed().isEmpty())
            refuseDefinition("EMPTY_TARGET_ROLE", at + QStringLiteral(".targetRole"), QStringLiteral("must not be empty."));
    }
    // The key may be left out, but a null under it is refused, since null is not an object.
    if (binding.contains("displayConfig") && !binding.at("displayConfig").is_object())
        refuseDefinition("INVALID_DISPLAY_CONFIG_TYPE", field + QStringLiteral(".displayConfig"),
                         QStringLiteral("must be an object."));
    const Json* spec = findMember(binding, "bindingSpec");
    if (spec == nullptr || !spec->is_object())
        refuseDefinition("INVALID_BINDING_SPEC_TYPE", field + QStringLiteral(".bindingSpec"),
                         QStringLiteral("must be an object."));
    // The id stands in three places, as id, canvasControlId and bindingSpec.objectId, and all
    // three must agree once trimmed.
    if (definitionTextForm(*spec, "objectId").trimmed() != id)
        refuseDefinition("BINDING_SPEC_OBJECT_ID_MISMATCH", field + QStringLiteral(".bindingSpec.objectId"),
                         QStringLiteral("must equal the id."));
    // Compared as text, so "1.0" passes and the integer 1, which reads "1", does not.
    if (definitionTextForm(*spec, "specVersion") != QLatin1String("1.0"))
        refuseDefinition("UNSUPPORTED_BINDING_SPEC_VERSION", field + QStringLiteral(".bindingSpec.specVersion"),
                         QStringLiteral("must be 1.0."));
}

}  // namespace

void requireCanonicalDefinition(const Json& definition) {
    const QString field = QStringLiteral("definition");
    if (!definition.is_object()) refuseDefinition("VALIDATION_ERROR", field, QStringLiteral("must be an object."));
    // Measures the compact form that dump writes, so line breaks and indentation in the text the
    // client sent don't count.
    if (definition.dump().size() > kMaxDefinitionJsonBytes)
        refuseDefinition("PAYLOAD_TOO_LARGE", field, QStringLiteral("is larger than 5 MB."));
    // The key alone is enough to be refused, even with null under it, so that the content has a
    // single home.
    if (definition.contains("canvas"))
        refuseDefinition("DUPLICATE_CONTENT_AUTHORITY", field + QStringLiteral(".canvas"),
                         QStringLiteral("is not allowed: the content is editor.value."));
    if (definitionTextForm(definition, "schemaId") != QLatin1String("nuvra.document-studio"))
        refuseDefinition("INVALID_SCHEMA_ID", field + QStringLiteral(".schemaId"),
                         QStringLiteral("must be nuvra.document-studio."));
    const Json* version = findMember(definition, "schemaVersion");
    // Stricter than the text comparisons around it: the string "1" and the decimal 1.0 are both
    // refused. The type is tested before get reads the number.
    if (version == nullptr || !version->is_number_integer() || version->get<qint64>() != 1)
        refuseDefinition("UNSUPPORTED_SCHEMA_VERSION", field + QStringLiteral(".schemaVersion"),
                         QStringLiteral("must be the integer 1."));
    const Json* editor = findMember(definition, "editor");
    if (editor == nullptr || !editor->is_object())
        refuseDefinition("INVALID_EDITOR_SECTION", field + QStringLiteral(".editor"), QStringLiteral("must be an object."));
    if (definitionTextForm(*editor, "engine") != QLatin1String("@velmora/canvas-editor"))
        refuseDefinition("INVALID_ENGINE", field + QStringLiteral(".editor.engine"),
                         QStringLiteral("must be @velmora/canvas-editor."));
    if (definitionTextForm(*editor, "engineVersion") != QLatin1String("0.9.137"))
        refuseDefinition("INVALID_ENGINE_VERSION", field + QStringLiteral(".editor.engineVersion"),
                         QStringLiteral("must be 0.9.137."));
    // Only the presence of an object is required; what it holds is not looked at here.
    const Json* value = findMember(*editor, "value");
    if (value == nullptr || !value->is_object())
        refuseDefinition("INVALID_EDITOR_VALUE", field + QStringLiteral(".editor.value"), QStringLiteral("must be an object."));
    if (definition.contains("layout") && !definition.at("layout").is_object())
        refuseDefinition("INVALID_LAYOUT_TYPE", field + QStringLiteral(".layout"), QStringLiteral("must be an object."));
    const Json* bindings = findMember(definition, "bindings");
    if (bindings == nullptr || !bindings->is_array())
        refuseDefinition("INVALID_BINDINGS_TYPE", field + QStringLiteral(".bindings"), QStringLiteral("must be a list."));
    // Tested before the loop, so an overlong list is refused without checking its bindings one by
    // one.
    if (bindings->size() > kMaxDefinitionBindings)
        refuseDefinition("TOO_MANY_BINDINGS", field + QStringLiteral(".bindings"), QStringLiteral("holds more than 200."));
    // One set for the whole list, because an id must be unique across all bindings and not just
    // within one.
    QSet<QString> ids;
    for (std::size_t i = 0; i < bindings->size(); ++i) checkDefinitionBinding((*bindings)[i], i, ids);
}

}  // namespace nuvra::sandbox::reporting
