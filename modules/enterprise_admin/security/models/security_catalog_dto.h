/*
 * Carries the security catalog as plain value records: an entry owns its application, its
 * resources with their actions, and its screens. Each record is built from JSON by its own static
 * fromJson, and the member initialisers are the values of a record built without JSON.
 */
#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QString>

#include <vector>

namespace nuvra {

struct SecurityCatalogApplicationDTO {
    QString code;
    QString nameAr;
    QString nameEn;
    QString version = QStringLiteral("1.0.0");

    static SecurityCatalogApplicationDTO fromJson(const Json& json);
};

// One permission of a protected resource.
struct SecurityCatalogActionDTO {
    QString permissionCode;
    QString nameAr;
    QString nameEn;
    QString auditLevel = QStringLiteral("BUSINESS");
    // Takes a JSON true to be set: the text "yes" reads as false.
    bool isAdministrative = false;

    static SecurityCatalogActionDTO fromJson(const Json& json);
};

struct SecurityCatalogResourceDTO {
    QString key;
    QString nameAr;
    QString nameEn;
    std::vector<SecurityCatalogActionDTO> actions;

    static SecurityCatalogResourceDTO fromJson(const Json& json);
};

struct SecurityCatalogScreenDTO {
    QString screenCode;
    QString nameAr;
    QString nameEn;
    QString routePath;
    QString visibilityPermission;
    // A JSON list here reads as no actions, and a value that is not text is kept in its text form,
    // so 3 becomes "3".
    OrderedMap<QString> actions;  // in the answer's order
    bool uiRulesSupported = true;

    static SecurityCatalogScreenDTO fromJson(const Json& json);
};

// One application of the security catalog.
struct SecurityCatalogEntryDTO {
    SecurityCatalogApplicationDTO application;
    std::vector<SecurityCatalogResourceDTO> resources;
    std::vector<SecurityCatalogScreenDTO> screens;

    static SecurityCatalogEntryDTO fromJson(const Json& json);
};

}  // namespace nuvra
