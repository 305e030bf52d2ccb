#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::metadata {

// One dynamic attribute's definition: the members the form schema reads.
struct DynamicAttributeDefinitionDTO {
    QString attributeCode;
    QString displayName;
    QString category = QStringLiteral("GENERAL");
    QString dataType = QStringLiteral("STRING");
    Json configurationJson = Json::object();
};

}  // namespace nuvra::metadata
