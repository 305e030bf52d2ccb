#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace nuvra {

// The facility record the whole system reads. A value: screens replace it
// with a copy and never change it in place.
struct FacilityDTO {
    QString id;
    QString code;
    QString shortCode;
    QString name;
    QString nameAr;  // shown on Arabic screens beside `name`; never sent back
    QString type;
    QString typeCode;
    QString typeName;
    QString category;
    QString owner;
    QString status = QStringLiteral("ACTIVE");
    qint64 activeAppsCount = 0;
    qint64 usersCount = 0;
    QString healthStatus = QStringLiteral("HEALTHY");
    QString createdAt;
    QString lastActivity;
    QString location;
    QStringList applications;
    std::optional<QString> organizationId;
    QString phone;
    QString email;
    QString address;
    QString city;
    QString governorate;
    QString country;
    QString logoUrl;
    QString logoBase64;
    QString iconName = QStringLiteral("business");
    QString faviconUrl;

    // The identifier map as the back end sent it (an object), so an update
    // keeps keys this record does not know.
    Json identifierMap = Json::object();
    // The record as read, for telling which fields an edit changed; none for
    // a record that was never read.
    std::shared_ptr<const FacilityDTO> asRead;

    // Tolerant: every scalar becomes text; never fails on content.
    static FacilityDTO fromJson(const Json& json);
    Json toJson() const;
    // The name to show: the Arabic name on Arabic screens when there is one.
    QString shownName() const;

    struct Changes {
        std::optional<QString> name, type, typeCode, status, location, phone, email, address, city, governorate, country, logoUrl,
            faviconUrl;
    };
    FacilityDTO copyWith(const Changes& changes) const;
};

// The PATCH body of an edited record: only the editable fields that differ
// from the record as read (all of them for a record never read), with the
// changed identifier keys merged into the identifier map that was read.
// Empty when nothing changed.
Json facilityUpdateBody(const FacilityDTO& facility);

}  // namespace nuvra
