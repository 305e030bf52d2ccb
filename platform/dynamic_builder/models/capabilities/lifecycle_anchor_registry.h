#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/dynamic_field_definition_dto.h"

#include <QList>
#include <QString>

namespace nuvra::dynamic_builder {

// A point a milestone can count from.
struct LifecycleAnchor {
    QString code;  // stored in anchor_code
    QString nameAr;
    QString nameEn;
    QString type;  // "EVENT" or "CUSTOM_FIELD": the anchor type choosing it implies

    bool operator==(const LifecycleAnchor&) const = default;
};

// The anchors a definition offers: the five system events, then one per
// date or date-time field, in field order, duplicates kept.
class LifecycleAnchorRegistry {
public:
    static QList<LifecycleAnchor> resolveAnchors(const QList<DynamicFieldDefinitionDTO>& fields);
    // Fields as JSON maps (snake_case keys, camelCase as fallbacks).
    static QList<LifecycleAnchor> resolveAnchors(const Json& fields);
};

}  // namespace nuvra::dynamic_builder
