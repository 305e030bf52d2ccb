/*
 * Turns raw JSON into a canonical document or throws at the first broken rule. Control enters at
 * validateJson, which works from the outside in: total size, fixed identity fields, the shape of
 * each section, then the bindings one by one through validatedBinding and validatedMappings. A set
 * of binding ids is shared across that loop; it catches repeats on the way and is then compared
 * with the controls found in editor.value, so that comparison must come last. A throw ends the
 * whole run, so no partly checked document is returned, and the order of the checks decides which
 * code a caller sees.
 */
#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"

#include "nuvra_documents/src/contracts/canvas_control_collection.h"
#include "nuvra_documents/src/contracts/document_studio_binding_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "nuvra_documents/src/contracts/json_text_form.h"

#include <QSet>

namespace nuvra::documents {

namespace {

// The checks below dereference pointers right after testing them for null, which works only
// because this call does not return. If the throw became a logged warning, execution would run on
// into a null dereference.
[[noreturn]] void refuseDocument(const char* code, const QString& message) {
    throw DocumentStudioValidationException(QString::fromLatin1(code), message);
}

QString quoted(const QString& text) { return QStringLiteral("'") + text + QStringLiteral("'"); }

// The compact JSON text with characters beyond ASCII written as themselves.
qsizetype compactUtf8Size(const Json& document) {
    return qsizetype(document.dump(-1, ' ', false, Json::error_handler_t::replace).size());
}

// The count is tested before the loop, so an oversized list is refused without looking at its
// entries. An empty list passes here and gives an empty result.
QList<FieldMapping> validatedMappings(const Json& binding, const QString& label) {
    const Json* mappings = findMember(binding, "fieldMappings");
    if (mappings == nullptr || !mappings->is_array())
        refuseDocument("INVALID_FIELD_MAPPINGS_TYPE", label + QStringLiteral(" fieldMappings must be a list."));
    if (qsizetype(mappings->size()) > DocumentStudioBindingValidator::kMaxFieldMappings)
        refuseDocument("TOO_MANY_FIELD_MAPPINGS", label + QStringLiteral(" exceeds maximum field mappings limit of 100."));
    QList<FieldMapping> result;
    for (qsizetype index = 0; index < qsizetype(mappings->size()); ++index) {
        const Json& entry = (*mappings)[std::size_t(index)];
        if (!entry.is_object())
            refuseDocument("INVALID_FIELD_MAPPING_ENTRY", label + QStringLiteral(" fieldMapping at index ") +
                                                              QString::number(index) + QStringLiteral(" must be an object."));
        // The number 7 reads as "7" and passes, while null, an absent key and blanks all end up
        // empty and are refused. Source is checked before role because the role message names the
        // source.
        const QString source = memberTextForm(entry, "sourceField").trimmed();
        if (source.isEmpty())
            refuseDocument("EMPTY_SOURCE_FIELD", label + QStringLiteral(" field mapping at index ") + QString::number(index) +
                                                     QStringLiteral(" has empty sourceField."));
        const QString role = memberTextForm(entry, "targetRole").trimmed();
        if (role.isEmpty())
            refuseDocument("EMPTY_TARGET_ROLE", label + QStringLiteral(" field mapping for ") + quoted(source) +
                                                    QStringLiteral(" has empty targetRole."));
        // The trimmed texts are stored, so " total " in the input becomes "total" in the binding.
        result.append({source, role});
    }
    return result;
}

// Checks one entry of the bindings list and builds its object. Until the id is known to be
// non-empty, messages name the entry by index; after that they use the label. On success the id
// has been added to seenIds, which the caller needs once its loop is done.
DocumentStudioReportBinding validatedBinding(const Json& entry, qsizetype index, QSet<QString>& seenIds,
                                             const std::optional<QuerySchemaCatalogue>& catalogue) {
    if (!entry.is_object())
        refuseDocument("INVALID_BINDING_ITEM",
                       QStringLiteral("Binding at index ") + QString::number(index) + QStringLiteral(" must be an object."));
    // Trimming comes before the duplicate test and the comparison with canvasControlId, so "a" and
    // " a " collide as ids, and a padded canvasControlId still equals an unpadded id.
    const QString id = memberTextForm(entry, "id").trimmed();
    const QString controlId = memberTextForm(entry, "canvasControlId").trimmed();
    const QString ref = memberTextForm(entry, "savedQueryRef").trimmed();
    const QString label = QStringLiteral("Binding ") + quoted(id);
    if (id.isEmpty())
        refuseDocument("MISSING_BINDING_ID", QStringLiteral("Binding at index ") + QString::number(index) +
                                                 QStringLiteral(" is missing required non-empty string ID."));
    if (seenIds.contains(id))
        refuseDocument("DUPLICATE_BINDING_ID", QStringLiteral("Duplicate binding ID rejected: ") + quoted(id) + ".");
    // Inserting ahead of the remaining checks leaves no stale id behind, since a later refusal
    // abandons the set together with the document.
    seenIds.insert(id);
    if (controlId != id)
        refuseDocument("CANVAS_CONTROL_ID_MISMATCH", label + QStringLiteral(" violates contract: canvasControlId ('") +
                                                         controlId + QStringLiteral("') must equal binding id ('") + id +
                                                         QStringLiteral("')."));
    if (!DocumentStudioBindingValidator::isQueryUuid(ref))
        refuseDocument("INVALID_QUERY_UUID", label + QStringLiteral(" has invalid savedQueryRef: ") + quoted(ref) +
                                                 QStringLiteral(". Must be valid UUID."));
    if (DocumentStudioBindingValidator::isAllZeroUuid(ref))
        refuseDocument("FORBIDDEN_ALL_ZERO_UUID", label + QStringLiteral(" references forbidden all-zero UUID in production."));
    // Upper-cased but not trimmed: " table" is no kind.
    const QString kindText = memberTextForm(entry, "kind");
    // The upper-cased copy decides and goes on to the binding, while the raw text goes into the
    // message: "table" is accepted as TABLE, "tabel" is quoted back as it was written.
    const QString kind = kindText.toUpper();
    if (kind != QLatin1String("SCALAR") && kind != QLatin1String("TABLE") && kind != QLatin1String("CHART"))
        refuseDocument("UNSUPPORTED_BINDING_KIND", label + QStringLiteral(" has unsupported kind: ") + quoted(kindText) +
                                                       QStringLiteral(". Must be SCALAR, TABLE, or CHART."));
    const QString cardinalityText = memberTextForm(entry, "cardinality");
    const QString cardinality = cardinalityText.toUpper();
    if (cardinality != QLatin1String("ONE") && cardinality != QLatin1String("MANY"))
        refuseDocument("UNSUPPORTED_CARDINALITY", label + QStringLiteral(" has unsupported cardinality: ") +
                                                      quoted(cardinalityText) + QStringLiteral(". Must be ONE or MANY."));
    // Three pairs survive these two tests: SCALAR with ONE, TABLE with MANY and CHART with MANY.
    // Kind and cardinality must already be known values, because the second test treats whatever
    // is not SCALAR as a container.
    if (kind == QLatin1String("SCALAR") && cardinality == QLatin1String("MANY"))
        refuseDocument("INVALID_SCALAR_CARDINALITY", label + QStringLiteral(" of kind SCALAR requires cardinality ONE."));
    if (kind != QLatin1String("SCALAR") && cardinality == QLatin1String("ONE"))
        refuseDocument("INVALID_CONTAINER_CARDINALITY",
                       label + QStringLiteral(" of kind ") + kind + QStringLiteral(" requires cardinality MANY."));
    QList<FieldMapping> mappings = validatedMappings(entry, label);
    Json displayConfig = Json::object();
    // An absent key means an empty object, but an explicit null is a present value of the wrong
    // type and is refused.
    if (const auto found = entry.find("displayConfig"); found != entry.end()) {
        if (!found->is_object())
            refuseDocument("INVALID_DISPLAY_CONFIG_TYPE", label + QStringLiteral(" displayConfig must be an object."));
        displayConfig = *found;
    }
    if (!DocumentStudioBindingValidator::displayConfigWithinDepth(displayConfig))
        refuseDocument("DISPLAY_CONFIG_TOO_DEEP", label + QStringLiteral(" displayConfig exceeds maximum nesting depth of 5."));
    // Stays null when no catalogue was given, and validateBinding then gets no schema.
    const CompiledOutputSchema* schema = nullptr;
    if (catalogue) {
        // The trimmed reference must match a key exactly, letter case included. The schema pointer
        // taken from the result points into the caller's catalogue, so it must not be kept beyond
        // this call.
        const auto found = catalogue->constFind(ref);
        if (found == catalogue->constEnd())
            refuseDocument("QUERY_VERSION_SCHEMA_NOT_FOUND",
                           label + QStringLiteral(" references savedQueryRef ") + quoted(ref) +
                               QStringLiteral(" which was not found in the supplied query catalogue."));
        schema = &found.value();
    }
    const Json* bindingSpec = findMember(entry, "bindingSpec");
    if (bindingSpec == nullptr)
        refuseDocument("MISSING_BINDING_SPEC", label + QStringLiteral(" is missing required bindingSpec."));
    if (!bindingSpec->is_object())
        refuseDocument("INVALID_BINDING_SPEC_TYPE", label + QStringLiteral(" bindingSpec must be an object."));
    // The third copy of the same identity, after id and canvasControlId. Trimming applies to this
    // comparison alone; the binding receives bindingSpec as it was written.
    const QString objectId = memberTextForm(*bindingSpec, "objectId").trimmed();
    if (objectId.isEmpty())
        refuseDocument("MISSING_BINDING_SPEC_OBJECT_ID", label + QStringLiteral(" bindingSpec.objectId is required."));
    if (objectId != id)
        refuseDocument("BINDING_SPEC_OBJECT_ID_MISMATCH", label + QStringLiteral(" bindingSpec.objectId must match binding id."));
    // Comparing text forms lets both the string "1.0" and the number 1.0 through, while the
    // integer 1 gives "1" and is refused. Nothing is trimmed, so "1.0 " fails too.
    if (memberTextForm(*bindingSpec, "specVersion") != QLatin1String("1.0"))
        refuseDocument("UNSUPPORTED_BINDING_SPEC_VERSION", label + QStringLiteral(" has unsupported bindingSpec version."));

    // The mappings and displayConfig are moved from here and must not be read further down. Both
    // converters receive upper-cased texts from the closed sets tested above.
    DocumentStudioReportBinding binding(id, controlId, ref, reportObjectKindFromString(kind),
                                        bindingCardinalityFromString(cardinality), std::move(mappings), std::move(displayConfig),
                                        *bindingSpec);
    DocumentStudioBindingValidator::validateBinding(binding, false, schema);
    return binding;
}

// Makes sure controls and bindings pair up one to one; bindingIds must hold the ids of the given
// bindings. The first loop has to finish before the second, which relies on a complete set of seen
// controls. With controls a and b but bindings a and c, the refusal names binding c, because
// orphan bindings are looked for before orphan controls.
void refuseDuplicatesAndOrphans(const QStringList& occurrences, const QList<DocumentStudioReportBinding>& bindings,
                                const QSet<QString>& bindingIds) {
    QSet<QString> seen;
    for (const QString& id : occurrences) {
        if (seen.contains(id))
            refuseDocument("DUPLICATE_CANVAS_CONTROL_ID",
                           QStringLiteral("Duplicate Canvas control ID detected: ") + quoted(id) + ".");
        seen.insert(id);
    }
    for (const DocumentStudioReportBinding& binding : bindings) {
        if (!seen.contains(binding.id()))
            refuseDocument("ORPHAN_BINDING", QStringLiteral("Orphan binding detected: binding ") + quoted(binding.id()) +
                                                 QStringLiteral(" has no matching Canvas control in editor.value."));
    }
    for (const QString& id : occurrences) {
        if (!bindingIds.contains(id))
            refuseDocument("ORPHAN_CANVAS_CONTROL", QStringLiteral("Orphan Canvas control detected: control ") + quoted(id) +
                                                        QStringLiteral(" has no matching binding."));
    }
}

}  // namespace

// The catalogue has three states: absent skips the schema lookup, empty makes the first binding
// fail it, and filled must hold each reference used. With the flag set, the first two become one
// early refusal if there are bindings.
DocumentStudioCanonicalDocument DocumentStudioSchemaValidator::validateJson(
    const Json& document, const std::optional<QuerySchemaCatalogue>& querySchemasByQueryRef,
    bool requireQueryCatalogueIfBindingsPresent) {
    // The limit itself passes: 5242880 bytes are accepted, 5242881 are refused. Measuring writes
    // the whole document into a temporary string, so it costs memory in proportion to the input.
    const qsizetype size = compactUtf8Size(document);
    if (size > kMaxDocumentBytes)
        refuseDocument("PAYLOAD_TOO_LARGE", QStringLiteral("Document payload exceeds maximum allowed size of 5 MB (actual: ") +
                                                QString::number(size) + QStringLiteral(" bytes)."));
    // An array, string or null at the top is treated as an empty object, so it falls through to
    // the schemaId refusal instead of needing a code of its own. The reference avoids copying the
    // document.
    static const Json noDocument = Json::object();
    const Json& root = document.is_object() ? document : noDocument;
    // The mere presence of the key is enough, even with a null value. Testing it ahead of schemaId
    // gives such a document this specific code whatever else is wrong with it.
    if (root.contains("canvas"))
        refuseDocument("DUPLICATE_CONTENT_AUTHORITY",
                       QStringLiteral("Legacy or duplicate top-level 'canvas' property is rejected. "
                                      "Canonical content authority is solely editor.value."));
    const QString schemaId = memberTextForm(root, "schemaId");
    if (schemaId != kCanonicalSchemaId)
        refuseDocument("INVALID_SCHEMA_ID", QStringLiteral("Invalid or missing schemaId: ") + quoted(schemaId) +
                                                QStringLiteral(". Expected 'nuvra.document-studio'."));
    const Json* version = findMember(root, "schemaVersion");
    // The type test must come before get. It lets signed and unsigned integers through but not 1.0
    // or "1". An unsigned value beyond the signed range wraps to a negative number, so it still
    // differs from 1.
    if (version == nullptr || !version->is_number_integer() || version->get<qint64>() != 1)
        refuseDocument("UNSUPPORTED_SCHEMA_VERSION", QStringLiteral("Unsupported schemaVersion: ") +
                                                         quoted(memberTextForm(root, "schemaVersion", QStringLiteral("null"))) +
                                                         QStringLiteral(". Expected 1."));
    const Json* editor = findMember(root, "editor");
    if (editor == nullptr || !editor->is_object())
        refuseDocument("INVALID_EDITOR_SECTION", QStringLiteral("Missing or invalid 'editor' section in document."));
    // The fallback text serves the message: an absent engine is reported as 'null' and refused.
    // The defaults that DocumentStudioEditorMetadata::fromJson would fill in therefore do not come
    // into play here.
    const QString engine = memberTextForm(*editor, "engine", QStringLiteral("null"));
    if (engine != kCanvasEditorEngine)
        refuseDocument("INVALID_ENGINE", QStringLiteral("Invalid or missing editor engine ") + quoted(engine) +
                                             QStringLiteral(". Expected '@velmora/canvas-editor'."));
    const QString engineVersion = memberTextForm(*editor, "engineVersion", QStringLiteral("null"));
    if (engineVersion != kCanvasEditorEngineVersion)
        refuseDocument("INVALID_ENGINE_VERSION", QStringLiteral("Unsupported editor engineVersion ") + quoted(engineVersion) +
                                                     QStringLiteral(". Expected '0.9.137'."));
    // Must be refused here, because DocumentStudioEditorMetadata::fromJson turns a value that is
    // not an object into an empty one, and the content would be lost silently.
    const Json* value = findMember(*editor, "value");
    if (value == nullptr || !value->is_object())
        refuseDocument("INVALID_EDITOR_VALUE", QStringLiteral("Missing or invalid 'editor.value' in document."));
    // Layout is optional, but a null layout counts as present and is refused.
    const auto layout = root.find("layout");
    if (layout != root.end() && !layout->is_object())
        refuseDocument("INVALID_LAYOUT_TYPE", QStringLiteral("'layout' section must be an object."));
    const Json* entries = findMember(root, "bindings");
    if (entries == nullptr || !entries->is_array())
        refuseDocument("INVALID_BINDINGS_TYPE", QStringLiteral("'bindings' must be a list."));
    if (qsizetype(entries->size()) > kMaxBindings)
        refuseDocument("TOO_MANY_BINDINGS", QStringLiteral("Document exceeds maximum bindings limit of 200 (actual: ") +
                                                QString::number(entries->size()) + QStringLiteral(")."));
    // An empty catalogue counts as none here. Without the flag it would be refused later, at the
    // first binding, as a schema that was not found. A document without bindings passes either
    // way.
    if (requireQueryCatalogueIfBindingsPresent && !entries->empty() &&
        (!querySchemasByQueryRef || querySchemasByQueryRef->isEmpty()))
        refuseDocument("QUERY_CATALOGUE_REQUIRED",
                       QStringLiteral("Query schema catalogue is required when document contains report bindings."));

    QList<DocumentStudioReportBinding> bindings;
    QSet<QString> bindingIds;
    // Entries keep their input order in the result, and bindingIds fills up as the loop runs.
    for (qsizetype index = 0; index < qsizetype(entries->size()); ++index)
        bindings.append(validatedBinding((*entries)[std::size_t(index)], index, bindingIds, querySchemasByQueryRef));

    // Needs the complete set of binding ids, both for the search through the canvas and for the
    // comparison, so it cannot move into the loop.
    refuseDuplicatesAndOrphans(collectCanvasControls(*value, bindingIds), bindings, bindingIds);
    // Just editor, layout and bindings are carried over, which drops unknown top-level keys. An
    // absent layout becomes an empty object.
    return DocumentStudioCanonicalDocument(DocumentStudioEditorMetadata::fromJson(*editor),
                                           layout != root.end() ? *layout : Json::object(), std::move(bindings));
}

}  // namespace nuvra::documents
