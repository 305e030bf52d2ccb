#pragma once

#include "modules/enterprise_admin/security/models/access_rule_records.h"
#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QString>

#include <vector>

// The application composer's composition, kept in memory only, and what is
// built from it.
namespace nuvra::composer {

struct Composition {
    QString applicationCode = QStringLiteral("laboratory.engineering");
    QString baseEngine = QStringLiteral("laboratory");
    QString nameAr = QStringLiteral("مختبر الهندسة الإنشائية");
    QString nameEn = QStringLiteral("Civil & Materials Laboratory");
    QString category = QStringLiteral("ENGINEERING");
    QString specialization = QStringLiteral("engineering");
    QString icon = QStringLiteral("construction");
    // Each: "workspace_key", "name_ar", "name_en", "audience", "is_default", "screen_codes".
    std::vector<Json> workspaces = initialWorkspaces();
    std::vector<ScreenRegistryDTO> serverScreens;
    OrderedMap<bool> facilities = initialFacilities();

    static std::vector<Json> initialWorkspaces();
    static OrderedMap<bool> initialFacilities();
};

// A workspace entry with the six keys in their order.
Json workspaceEntry(const QString& key, const QString& nameAr, const QString& nameEn, const QString& audience, bool isDefault);

// The four built-in screens, made afresh for each use.
std::vector<ScreenRegistryDTO> fallbackScreenPool();
// The server's screens when there is at least one, else the fallback pool.
std::vector<ScreenRegistryDTO> screenPool(const Composition& composition);

// Fills each workspace whose "screen_codes" is empty: customers get the
// screens offered to "CUSTOMER", every other audience those offered to
// "EMPLOYEE", in the server's order. Nothing without server screens.
void seedDefaultWorkspaceScreensIfEmpty(Composition& composition);

// Adds the code at the end when selected, else removes its first occurrence.
void setScreenSelected(Json& workspace, const QString& code, bool selected);

// The manifest: code, base_engine, version, category, icon, name,
// default_configuration, workspaces, screens (the whole pool), in this order.
Json manifestPayload(const Composition& composition);
// The manifest as shown: two-space indented JSON.
QString manifestText(const Composition& composition);

}  // namespace nuvra::composer
