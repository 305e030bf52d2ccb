/*
 * Checks each raw entry of a canvas report before handing it to the typed fromJson. The checks run
 * from shape to identity to spec, since later ones rely on what earlier ones proved. The first bad
 * entry throws and discards the list built so far, so a caller never gets part of a report.
 */
#include "platform/reporting/document_studio/binding/authoring/document_binding_runtime_reconciler.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/error_kinds.h"

#include <QSet>

namespace nuvra::reporting {

namespace {

using documents::memberTextForm;

// Expects `id` and `controlId` already trimmed. Kind and cardinality are compared in upper case,
// so "scalar" passes, but the entry itself is not changed.
bool isCanonical(const Json& entry, const QString& id, const QString& controlId) {
    const QString queryRef = memberTextForm(entry, "savedQueryRef").trimmed();
    const QString kind = memberTextForm(entry, "kind").toUpper();
    const QString cardinality = memberTextForm(entry, "cardinality").toUpper();
    const auto mappings = entry.find("fieldMappings");
    const auto spec = entry.find("bindingSpec");
    return !id.isEmpty() && !controlId.isEmpty() && !queryRef.isEmpty() &&
           (kind == u"SCALAR" || kind == u"TABLE" || kind == u"CHART") && (cardinality == u"ONE" || cardinality == u"MANY") &&
           mappings != entry.end() && mappings->is_array() && spec != entry.end() && spec->is_object();
}

}  // namespace

std::optional<QList<documents::DocumentStudioReportBinding>> DocumentBindingRuntimeReconciler::parse(
    const documents::DocumentStudioBridgeEvent& event) {
    // None means another event; an empty "bindings" array gives an empty list instead, a report of
    // no objects.
    if (event.event != u"reportObjectsChanged") return std::nullopt;
    const auto bindings = event.payload.find("bindings");
    if (bindings == event.payload.end() || !bindings->is_array()) {
        throw FormatError(QStringLiteral("Report object reconciliation bindings must be a list."));
    }
    QList<documents::DocumentStudioReportBinding> parsed;
    QSet<QString> seen;
    for (const Json& entry : *bindings) {
        if (!entry.is_object()) throw FormatError(QStringLiteral("Report object reconciliation binding must be an object."));
        const QString id = memberTextForm(entry, "id").trimmed();
        const QString controlId = memberTextForm(entry, "canvasControlId").trimmed();
        if (!isCanonical(entry, id, controlId)) {
            throw FormatError(QStringLiteral("Report object reconciliation binding is not canonical."));
        }
        // Both are trimmed, so " a " and "a" match while "a" and "b" are refused.
        if (controlId != id) {
            throw FormatError(QStringLiteral("Report object reconciliation identity mismatch: %1.").arg(id));
        }
        // at() cannot throw here, as isCanonical has proved that the key is present and holds an
        // object.
        const Json& spec = entry.at("bindingSpec");
        // The object id is compared trimmed, the version exactly: " 1.0" is refused.
        if (memberTextForm(spec, "objectId").trimmed() != id || memberTextForm(spec, "specVersion") != u"1.0") {
            throw FormatError(QStringLiteral("Report object reconciliation bindingSpec is invalid: %1.").arg(id));
        }
        documents::DocumentStudioReportBinding binding = documents::DocumentStudioReportBinding::fromJson(entry);
        // Duplicates are judged by the id the parsed binding reports, the one its users will see.
        if (seen.contains(binding.id())) {
            throw FormatError(QStringLiteral("Duplicate report object binding id: %1").arg(binding.id()));
        }
        seen.insert(binding.id());
        parsed.append(std::move(binding));
    }
    return parsed;
}

}  // namespace nuvra::reporting
