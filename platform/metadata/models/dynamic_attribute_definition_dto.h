#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::metadata {

// One dynamic attribute's definition as the back end holds it.
struct DynamicAttributeDefinitionDTO {
    QString attributeCode;
    QString displayName;
    QString category = QStringLiteral("GENERAL");
    QString dataType = QStringLiteral("STRING");  // upper case
    Json configurationJson = Json::object();
    QString uuid;
    QString targetEntityType;
    bool isRequired = false;
    bool isSearchable = true;
    bool isFilterable = true;
    std::optional<QString> defaultValue;
    QString scopeType = QStringLiteral("GLOBAL");
    std::optional<QString> scopeId;
    QString status = QStringLiteral("ACTIVE");
    qint64 version = 1;
    Json validationRulesJson = Json::object();
    Json layoutRulesJson = Json::object();
    QString displayNameAr;
    QString displayNameEn;

    // Missing or null members take their defaults; a present member of the
    // wrong kind throws, failing the whole read.
    static DynamicAttributeDefinitionDTO fromJson(const Json& json);
    // All nineteen keys in wire order; absent values as null.
    Json toJson() const;

    friend bool operator==(const DynamicAttributeDefinitionDTO&, const DynamicAttributeDefinitionDTO&) = default;
};

size_t qHash(const DynamicAttributeDefinitionDTO& definition, size_t seed = 0);

}  // namespace nuvra::metadata
