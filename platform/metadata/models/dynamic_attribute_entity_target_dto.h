#pragma once

#include "platform/common/json.h"

#include <QList>
#include <QString>

namespace nuvra::metadata {

// An entity type that dynamic attributes can be defined for.
struct DynamicAttributeEntityTargetDTO {
    QString code;  // sent as target_entity_type
    QString nameAr;
    QString nameEn;
    QString domain = QStringLiteral("core");
    QString icon = QStringLiteral("widgets");

    // Missing or null members take their defaults; a present member of the
    // wrong kind throws.
    static DynamicAttributeEntityTargetDTO fromJson(const Json& json);
    Json toJson() const;

    // The ten targets offered when the back end gives none.
    static const QList<DynamicAttributeEntityTargetDTO>& builtInTargets();

    friend bool operator==(const DynamicAttributeEntityTargetDTO&, const DynamicAttributeEntityTargetDTO&) = default;
};

size_t qHash(const DynamicAttributeEntityTargetDTO& target, size_t seed = 0);

}  // namespace nuvra::metadata
