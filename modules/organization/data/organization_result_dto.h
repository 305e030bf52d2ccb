#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra {

// An organization as listed and as read by id; read tolerantly.
struct OrganizationResultDTO {
    QString id;
    QString organizationCode;
    QString name;
    std::optional<QString> legalName;
    QString organizationType = QStringLiteral("CORPORATION");
    QString organizationCategory = QStringLiteral("GENERAL");
    QString status = QStringLiteral("ACTIVE");
    std::optional<QString> parentId;
    std::optional<QString> ownerPersonId;
    Json identifiers = Json::object();
    Json settings = Json::object();
    Json brandingConfig = Json::object();
    Json workingCalendar = Json::object();
    bool isActive = false;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    // A boolean "is_active" decides; only without one does a raw "status"
    // of exactly "ACTIVE" make it active.
    static OrganizationResultDTO fromJson(const Json& json);
    // All sixteen keys, nulls included, dates as ISO-8601 text.
    Json toJson() const;
};

}  // namespace nuvra
