/*
 * Builds the catalog records from JSON, one member at a time, through the tolerant readers. Text
 * and flag reads fall back to a default, while a label map or list of the wrong kind throws out of
 * `fromJson`, so the caller gets a complete record or none. Option values are turned into text on
 * request, from the JSON kept in the member.
 */
#include "platform/reporting/models/statistical_semantic_records.h"

#include "platform/reporting/models/tolerant_record_reading.h"

namespace nuvra::reporting {

using namespace tolerant;

StatisticalSemanticEntity StatisticalSemanticEntity::fromJson(const Json& json) {
    StatisticalSemanticEntity entity;
    entity.code = text(json, "code");
    entity.labels = labelMap(json, "labels");
    entity.description = labelMap(json, "description");
    // Anything but the boolean false reads as true here, so 0 or the text "false" leaves the
    // entity discoverable.
    entity.discoverable = defaultTrueFlag(json, "discoverable");
    entity.rootable = defaultTrueFlag(json, "rootable");
    return entity;
}

StatisticalSemanticRelation StatisticalSemanticRelation::fromJson(const Json& json) {
    StatisticalSemanticRelation relation;
    relation.sourceEntity = text(json, "sourceEntity");
    relation.targetEntity = text(json, "targetEntity");
    relation.cardinality = text(json, "cardinality");
    // The field is its own fallback, which keeps the default in the struct's initializer: without
    // the key, "REFERENCE" stays.
    relation.relationKind = text(json, "relationKind", relation.relationKind);
    relation.traversalDirection = text(json, "traversalDirection", relation.traversalDirection);
    // Join details stay on the server; only their kind is checked.
    list(json, "allowedJoinModes");
    return relation;
}

StatisticalSemanticMember StatisticalSemanticMember::fromJson(const Json& json) {
    StatisticalSemanticMember member;
    member.code = text(json, "code");
    member.kind = text(json, "kind");
    member.dataType = text(json, "dataType");
    member.entityCode = text(json, "entityCode");
    member.labels = labelMap(json, "labels");
    member.description = labelMap(json, "description");
    member.selectable = defaultTrueFlag(json, "selectable");
    // The opposite default to `selectable`: 1 or the text "true" still gives false.
    member.filterable = defaultFalseFlag(json, "filterable");
    member.sortable = defaultFalseFlag(json, "sortable");
    member.aggregationSemantics = text(json, "aggregationSemantics");
    member.allowedOperators = textList(json, "allowedOperators");
    // An `optionSource` that is no object is dropped without an error, unlike `labels`, which
    // throws.
    if (const Json* source = findMember(json, "optionSource"); source != nullptr && source->is_object())
        member.optionSource = *source;
    return member;
}

// An empty `values` list gives an empty list, not none. [5, null] gives "5" and "null", so
// positions match the source list.
std::optional<QStringList> StatisticalSemanticMember::optionValues() const {
    if (!optionSource) return std::nullopt;
    const Json* values = findMember(*optionSource, "values");
    if (values == nullptr || !values->is_array()) return std::nullopt;
    QStringList texts;
    for (const Json& value : *values) texts << elementText(value);
    return texts;
}

StatisticalQueryTemplate StatisticalQueryTemplate::fromJson(const Json& json) {
    StatisticalQueryTemplate queryTemplate;
    queryTemplate.code = text(json, "code");
    queryTemplate.labels = labelMap(json, "labels");
    if (const Json* binding = findMember(json, "queryBinding"); binding != nullptr && binding->is_object())
        queryTemplate.queryBinding = *binding;
    // Called for its check alone: a description that is no object throws, and the map is
    // discarded.
    labelMap(json, "description");
    return queryTemplate;
}

}  // namespace nuvra::reporting
