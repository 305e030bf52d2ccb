#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::dynamic_builder {

// One registered test method. Readers are tolerant: a member of the wrong
// kind reads as absent.
struct MethodDefinitionDTO {
    QString code;
    QString nameAr;
    QString nameEn;
    QString nameKu;
    QString nameTr;
    QString standard = QStringLiteral("INTERNAL");
    QString version = QStringLiteral("1.0");
    QString description;
    std::optional<QDateTime> effectiveFrom;
    std::optional<QDateTime> effectiveTo;
    bool isActive = true;
    std::optional<QString> unitOverride;
    std::optional<QString> unitOverrideJustification;

    static MethodDefinitionDTO fromJson(const Json& json);
    // Every key, absent values as null.
    Json toJson() const;
    // "ar": Arabic, else English; "ku": Kurdish, else as "ar"; "tr": Turkish,
    // else English, else Arabic; others: English, else Arabic.
    QString getLocalizedName(const QString& languageCode) const;

    bool operator==(const MethodDefinitionDTO&) const = default;
};

// A method (by code and version) assigned to specimen kinds; kept as read.
struct TestMethodAssignmentDTO {
    QString methodCode;
    QString methodVersion = QStringLiteral("1.0");
    bool isDefault = false;
    std::optional<QDateTime> effectiveFrom;
    std::optional<QDateTime> effectiveTo;
    QStringList applicableSpecimens;

    static TestMethodAssignmentDTO fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const TestMethodAssignmentDTO&) const = default;
};

// The register of test methods under "methodology" in capabilities_data.
struct MethodologyCapabilityDTO {
    static constexpr const char* kCapabilityKey = "methodology";

    QList<MethodDefinitionDTO> methods;
    QList<TestMethodAssignmentDTO> assignments;
    QString defaultMethodCode;

    // Lists that are not lists read as empty; elements that are not objects
    // are skipped.
    static MethodologyCapabilityDTO fromJson(const Json& json);
    // The entry of `capabilitiesData`; empty when it is not an object.
    static MethodologyCapabilityDTO fromCapabilities(const Json& capabilitiesData);
    Json toJson() const;

    bool operator==(const MethodologyCapabilityDTO&) const = default;
};

}  // namespace nuvra::dynamic_builder
