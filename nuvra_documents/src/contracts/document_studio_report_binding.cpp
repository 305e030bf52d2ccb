/*
 * Builds report bindings and turns them to and from JSON. Reading and copying both end in the one
 * public constructor, which holds the identity and version rules, so no path around them exists
 * here. fromJson is lenient about missing or wrongly typed parts, and rules such as the form of
 * the query reference are left to DocumentStudioBindingValidator.
 */
#include "nuvra_documents/src/contracts/document_studio_report_binding.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/error_kinds.h"

#include <stdexcept>

namespace nuvra::documents {

namespace {
[[noreturn]] void refuseBinding(const QString& message) { throw std::invalid_argument(message.toStdString()); }
}  // namespace

DocumentStudioReportBinding::DocumentStudioReportBinding(QString id, QString canvasControlId, QString savedQueryRef,
                                                         ReportObjectKind kind, BindingCardinality cardinality,
                                                         QList<FieldMapping> fieldMappings, Json displayConfig,
                                                         std::optional<Json> bindingSpec)
    : id_(std::move(id)),
      canvasControlId_(std::move(canvasControlId)),
      savedQueryRef_(std::move(savedQueryRef)),
      kind_(kind),
      cardinality_(cardinality),
      fieldMappings_(std::move(fieldMappings)),
      displayConfig_(std::move(displayConfig)),
      bindingSpec_(std::move(bindingSpec)) {
    // The checks read the members, not the parameters, which have been moved from by now.
    if (id_ != canvasControlId_)
        refuseBinding(QStringLiteral("Binding contract violation: binding.id (") + id_ +
                      QStringLiteral(") must equal canvasControlId (") + canvasControlId_ + QStringLiteral(")."));
    if (!bindingSpec_) return;
    // A missing specVersion is read as the supported one, so only a different version is refused.
    const QString version = memberTextForm(*bindingSpec_, "specVersion", QStringLiteral("1.0"));
    if (version != QLatin1String("1.0"))
        refuseBinding(QStringLiteral("Unsupported bindingSpec version '") + version + QStringLiteral("'. Supported: '1.0'"));
    const QString objectId = memberTextForm(*bindingSpec_, "objectId");
    // An absent or empty objectId makes no claim about identity and is let through.
    if (!objectId.isEmpty() && objectId != id_)
        refuseBinding(QStringLiteral("Binding identity violation (RH2-INV-20): binding.id (") + id_ +
                      QStringLiteral(") must equal bindingSpec.objectId (") + objectId + QStringLiteral(")."));
}

DocumentStudioReportBinding DocumentStudioReportBinding::fromJson(const Json& json) {
    const QString id = memberTextForm(json, "id");
    const QString kindText = memberTextForm(json, "kind", QStringLiteral("SCALAR"));
    // The default follows the kind, compared without case: a missing kind or "scalar" gives ONE,
    // "table" gives MANY. A cardinality that is given is kept even if it does not suit the kind.
    const QString cardinalityText = memberTextForm(
        json, "cardinality", kindText.toUpper() == QLatin1String("SCALAR") ? QStringLiteral("ONE") : QStringLiteral("MANY"));
    QList<FieldMapping> mappings;
    // No list means no mappings. Entries that are not objects are dropped without an error, so the
    // result can be shorter than the input.
    if (const Json* list = findMember(json, "fieldMappings")) {
        if (!list->is_array()) throw FormatError(QStringLiteral("Binding fieldMappings must be a list."));
        for (const Json& entry : *list) {
            if (entry.is_object()) mappings.append(FieldMapping::fromJson(entry));
        }
    }
    const Json* displayConfig = findMember(json, "displayConfig");
    const Json* bindingSpec = findMember(json, "bindingSpec");
    // The enum texts are parsed here, and an unknown kind or cardinality throws
    // std::invalid_argument.
    return DocumentStudioReportBinding(
        id, memberTextForm(json, "canvasControlId", id), memberTextForm(json, "savedQueryRef"),
        reportObjectKindFromString(kindText), bindingCardinalityFromString(cardinalityText), std::move(mappings),
        displayConfig && displayConfig->is_object() ? *displayConfig : Json::object(),
        bindingSpec && bindingSpec->is_object() ? std::optional<Json>(*bindingSpec) : std::nullopt);
}

Json DocumentStudioReportBinding::toJson() const {
    Json mappings = Json::array();
    for (const FieldMapping& mapping : fieldMappings_) mappings.push_back(mapping.toJson());
    Json json = {{"id", toStdString(id_)},
                 {"canvasControlId", toStdString(canvasControlId_)},
                 {"savedQueryRef", toStdString(savedQueryRef_)},
                 {"kind", toStdString(wireText(kind_))},
                 {"cardinality", toStdString(wireText(cardinality_))},
                 {"fieldMappings", std::move(mappings)},
                 {"displayConfig", displayConfig_}};
    // Left out when absent instead of being written as null, so reading the result back gives an
    // equal binding.
    if (bindingSpec_) json["bindingSpec"] = *bindingSpec_;
    return json;
}

// Identity, query, kind and cardinality stay the same. All three arguments replace the old values,
// so passing std::nullopt drops the bindingSpec, and the constructor checks the new one again.
DocumentStudioReportBinding DocumentStudioReportBinding::copyWith(std::optional<Json> bindingSpec, Json displayConfig,
                                                                  QList<FieldMapping> fieldMappings) const {
    return DocumentStudioReportBinding(id_, canvasControlId_, savedQueryRef_, kind_, cardinality_, std::move(fieldMappings),
                                       std::move(displayConfig), std::move(bindingSpec));
}

}  // namespace nuvra::documents
