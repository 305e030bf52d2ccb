#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/change_log_entry_dto.h"
#include "platform/dynamic_builder/models/definition_enums.h"
#include "platform/dynamic_builder/models/dynamic_field_definition_dto.h"
#include "platform/dynamic_builder/models/dynamic_rule_definition_dto.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

namespace nuvra::dynamic_builder {

// A versioned, multilingual description of a data-entry object designed at
// run time. An immutable value: change it with copyWith. Lists are implicitly
// shared between copies.
struct DynamicDefinitionDTO {
    QString id;
    QString definitionCode;
    qint64 definitionVersion = 1;
    QString schemaVersion = QStringLiteral("1.0");
    QString definitionType = QStringLiteral("GENERIC");
    QString scope = QStringLiteral("FACILITY");
    QString nameAr;
    QString nameEn;
    QString nameKu;
    QString nameTr;
    QString category = QStringLiteral("GENERAL");
    QString description;
    DefinitionLifecycleStatus status = DefinitionLifecycleStatus::draft;
    QList<DynamicFieldDefinitionDTO> fields;
    QList<DynamicRuleDefinitionDTO> rules;
    QList<ChangeLogEntryDTO> changeLog;      // newest first
    Json capabilitiesData = Json::object();  // one entry per capability key
    Json metadata = Json::object();
    QDateTime createdAt;
    QDateTime updatedAt;

    // Arguments of copyWith; an argument left empty keeps the current value.
    struct Changes {
        std::optional<QString> id = std::nullopt;
        std::optional<QString> definitionCode = std::nullopt;
        std::optional<qint64> definitionVersion = std::nullopt;
        std::optional<QString> scope = std::nullopt;
        std::optional<QString> nameAr = std::nullopt;
        std::optional<QString> nameEn = std::nullopt;
        std::optional<QString> nameKu = std::nullopt;
        std::optional<QString> nameTr = std::nullopt;
        std::optional<QString> category = std::nullopt;
        std::optional<QString> description = std::nullopt;
        std::optional<DefinitionLifecycleStatus> status = std::nullopt;
        std::optional<QList<DynamicFieldDefinitionDTO>> fields = std::nullopt;
        std::optional<QList<ChangeLogEntryDTO>> changeLog = std::nullopt;
        std::optional<Json> capabilitiesData = std::nullopt;
        std::optional<Json> metadata = std::nullopt;
        std::optional<QDateTime> updatedAt = std::nullopt;
    };

    // Throws JsonTypeError for a present value of the wrong kind. Absent or
    // unparsable times read as `now`.
    static DynamicDefinitionDTO fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());
    // The 20 keys in field order.
    Json toJson() const;

    DynamicDefinitionDTO copyWith(const Changes& changes) const;

    bool hasAnyName() const;
    // True for published, active and deprecated definitions (shown read-only).
    bool isImmutable() const;
    QString getLocalizedName(const QString& languageCode) const;

    // Equality over all fields in order; times compare as instants.
    bool operator==(const DynamicDefinitionDTO& other) const;
};

std::size_t qHash(const DynamicDefinitionDTO& value, std::size_t seed = 0);

// Localized name shared by definitions and fields: "ar", "ku", "tr" and any
// other code, tested on the names as held (blanks count as set).
QString localizedName(const QString& languageCode, const QString& nameAr, const QString& nameEn, const QString& nameKu,
                      const QString& nameTr);

}  // namespace nuvra::dynamic_builder
