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
        std::optional<QString> fieldCode = std::nullopt;
        std::optional<QString> dataType = std::nullopt;
        std::optional<QString> nameAr = std::nullopt;
        std::optional<QString> nameEn = std::nullopt;
        std::optional<QString> nameKu = std::nullopt;
        std::optional<QString> nameTr = std::nullopt;
        std::optional<bool> isRequired = std::nullopt;
        std::optional<bool> isVisible = std::nullopt;
        std::optional<bool> isReadOnly = std::nullopt;
        std::optional<qint64> displayOrder = std::nullopt;
        std::optional<QString> groupName = std::nullopt;
        std::optional<QString> unit = std::nullopt;
        std::optional<QString> calculationFormula = std::nullopt;
        std::optional<Json> validationRules = std::nullopt;
        std::optional<DynamicDataSourceDescriptor> dataSource = std::nullopt;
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
