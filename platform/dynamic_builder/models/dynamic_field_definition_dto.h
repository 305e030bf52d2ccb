#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/dynamic_data_source_descriptor.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace nuvra::dynamic_builder {

// One field of a dynamic definition. An immutable value: change it with copyWith.
struct DynamicFieldDefinitionDTO {
    QString fieldCode;
    QString dataType = QStringLiteral("TEXT");  // upper case, see DynamicFieldTypeRegistry
    QString nameAr;
    QString nameEn;
    QString nameKu;
    QString nameTr;
    QString description;
    QString category = QStringLiteral("GENERAL");
    bool isRequired = false;
    bool isVisible = true;
    bool isReadOnly = false;
    Json defaultValue;  // any JSON value, null by default
    qint64 displayOrder = 0;
    QString groupName;
    QString unit;
    std::optional<QString> calculationFormula;
    Json validationRules = Json::object();
    Json referenceRange = Json::object();
    DynamicDataSourceDescriptor dataSource;
    Json customProperties = Json::object();

    // Arguments of copyWith; an argument left empty keeps the current value.
    struct Changes {
        std::optional<QString> fieldCode;
        std::optional<QString> dataType;
        std::optional<QString> nameAr;
        std::optional<QString> nameEn;
        std::optional<QString> nameKu;
        std::optional<QString> nameTr;
        std::optional<bool> isRequired;
        std::optional<bool> isVisible;
        std::optional<bool> isReadOnly;
        std::optional<qint64> displayOrder;
        std::optional<QString> groupName;
        std::optional<QString> unit;
        std::optional<QString> calculationFormula;
        std::optional<Json> validationRules;
        std::optional<DynamicDataSourceDescriptor> dataSource;
    };

    // Throws JsonTypeError for a present value of the wrong kind.
    static DynamicFieldDefinitionDTO fromJson(const Json& json);
    Json toJson() const;

    DynamicFieldDefinitionDTO copyWith(const Changes& changes) const;
    QString getLocalizedName(const QString& languageCode) const;

    bool operator==(const DynamicFieldDefinitionDTO& other) const;
};

std::size_t qHash(const DynamicFieldDefinitionDTO& value, std::size_t seed = 0);

}  // namespace nuvra::dynamic_builder
