/*
 * Builds the spec, display and mapping JSON for scalar values and for field group members. Both
 * builders begin with scalarSpecStart and then append their own keys, so the shared keys come
 * first in either spec. Optional settings are left out when unset, not written as null.
 */
#include "platform/reporting/document_studio/binding/authoring/binding_insert_specs.h"

#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/models/scalar_binding_form.h"

#include <QUuid>

namespace nuvra::reporting {

namespace {

// The field key goes in twice, as "fieldKey" and as "field"; the two must stay equal.
Json scalarSpecStart(const QString& objectId, const QString& sourceAlias, const QString& fieldKey) {
    Json spec = Json::object();
    spec["specVersion"] = "1.0";
    spec["type"] = "scalar";
    spec["bindingType"] = "SCALAR";
    spec["objectId"] = objectId.toStdString();
    spec["sourceAlias"] = sourceAlias.toStdString();
    spec["fieldKey"] = fieldKey.toStdString();
    spec["field"] = fieldKey.toStdString();
    return spec;
}

}  // namespace

// Each call makes a new id, so a caller has to keep the result to use the same id in the spec and
// elsewhere.
QString newReportObjectId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

BindingInsertMaps scalarInsertMaps(const QString& objectId, const ScalarBindingInsert& request, bool kpi) {
    Json spec = scalarSpecStart(objectId, request.sourceAlias, request.fieldKey);
    Json display = Json::object();
    display["label"] = request.label.toStdString();
    if (kpi) {
        // A KPI is fixed to one exact row: request.cardinalityPolicy is ignored here and read only
        // in the other branch.
        spec["cardinalityPolicy"] = "SINGLE_EXACT";
        spec["label"] = request.label.toStdString();
        display["presentation"] = "CARD";
    } else {
        spec["cardinalityPolicy"] = wireText(request.cardinalityPolicy).toStdString();
    }
    if (request.formatter) spec["formatter"] = *request.formatter;
    if (request.fallback) spec["fallback"] = *request.fallback;
    return {std::move(spec), std::move(display), scalarValueMapping(request.fieldKey)};
}

BindingInsertMaps fieldGroupMemberMaps(const FieldGroupMember& member, const QString& sourceAlias, bool showLabels,
                                       const QString& labelPosition, const QString& groupLabel) {
    Json spec = scalarSpecStart(member.objectId, sourceAlias, member.fieldKey);
    spec["cardinalityPolicy"] = "SINGLE_EXACT";
    spec["label"] = member.label.toStdString();
    // A member's formatter is stored under "formatterConfig", while scalarInsertMaps uses
    // "formatter". The pointer is read only during this call.
    if (member.formatter) spec["formatterConfig"] = member.formatter->toJson();
    Json display = Json::object();
    display["label"] = member.label.toStdString();
    display["presentation"] = "FIELD_GROUP";
    display["groupId"] = member.groupId.toStdString();
    display["labelVisible"] = showLabels;
    if (showLabels) display["labelPosition"] = labelPosition.toStdString();
    // Stored trimmed: " Results " becomes "Results", and a label of spaces adds no key.
    if (!groupLabel.trimmed().isEmpty()) display["groupLabel"] = groupLabel.trimmed().toStdString();
    return {std::move(spec), std::move(display), scalarValueMapping(member.fieldKey)};
}

}  // namespace nuvra::reporting
