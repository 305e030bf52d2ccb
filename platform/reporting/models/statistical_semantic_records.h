#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"

#include <QString>
#include <QStringList>

#include <optional>

// The parts of a semantic catalog. Readers are tolerant (missing or null
// values take their defaults, unknown keys are ignored) and throw
// ReportingTypeError only for a present value of the wrong kind.
namespace nuvra::reporting {

struct StatisticalSemanticEntity {
    QString code;
    LabelMap labels;
    LabelMap description;
    bool discoverable = true;
    bool rootable = true;

    static StatisticalSemanticEntity fromJson(const Json& json);
};

struct StatisticalSemanticRelation {
    QString sourceEntity;
    QString targetEntity;
    QString cardinality;
    QString relationKind = QStringLiteral("REFERENCE");
    // "FORWARD", "REVERSE" or "BOTH"; anything else cannot be traversed.
    QString traversalDirection = QStringLiteral("FORWARD");

    static StatisticalSemanticRelation fromJson(const Json& json);
};

// A field, dimension or measure.
struct StatisticalSemanticMember {
    QString code;
    QString kind;  // "FIELD", "DIMENSION", "MEASURE"; empty counts as "FIELD"
    QString dataType;
    QString entityCode;  // empty for a member of no entity
    LabelMap labels;
    LabelMap description;
    bool selectable = true;
    bool filterable = false;
    bool sortable = false;
    QString aggregationSemantics;
    QStringList allowedOperators;  // empty: any operator
    std::optional<Json> optionSource;

    static StatisticalSemanticMember fromJson(const Json& json);
    // The text forms of optionSource's `values` list, or none when it has none.
    std::optional<QStringList> optionValues() const;
};

// A ready-made query of a catalog.
struct StatisticalQueryTemplate {
    QString code;
    LabelMap labels;
    Json queryBinding = Json::object();  // a query binding object, not validated here

    static StatisticalQueryTemplate fromJson(const Json& json);
};

}  // namespace nuvra::reporting
