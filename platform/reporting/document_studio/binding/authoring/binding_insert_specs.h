#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::reporting {

struct ScalarBindingInsert;
class ScalarFormatterConfig;

// The maps an insert sends to the canvas and stores in the binding, keys in
// the order the canvas and the stored document expect.
struct BindingInsertMaps {
    Json bindingSpec;
    Json displayConfig;
    Json fieldMappings;  // wire form: [{"sourceField", "targetRole"}]
};

// A fresh object id: a version 4 UUID in its 36-character form.
QString newReportObjectId();

BindingInsertMaps scalarInsertMaps(const QString& objectId, const ScalarBindingInsert& request, bool kpi);

// One field group member; `formatter` may be null.
struct FieldGroupMember {
    QString objectId;
    QString groupId;
    QString fieldKey;
    QString label;
    const ScalarFormatterConfig* formatter = nullptr;
};
BindingInsertMaps fieldGroupMemberMaps(const FieldGroupMember& member, const QString& sourceAlias, bool showLabels,
                                       const QString& labelPosition, const QString& groupLabel);

}  // namespace nuvra::reporting
