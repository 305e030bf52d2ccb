/*
 * Builds the composer's starting data, its built-in screens and the manifest JSON from a
 * Composition held by the caller. Workspaces are kept as JSON entries from the start, so the
 * manifest copies them as they are, while screens stay typed records until manifestPayload()
 * converts them. Two sources of screens matter: screenPool() falls back to the built-in four, but
 * seeding reads the server's list alone.
 */
#include "modules/enterprise_admin/security/presentation/composer/composition.h"

#include <algorithm>

namespace nuvra::composer {

namespace {

std::string s(const QString& text) { return toStdString(text); }

// The names go through fromUtf8() because they hold Arabic, which a Latin-1 reading would turn
// into one wrong character per byte. parentCode stays unset, so these screens get a null parent in
// the manifest.
ScreenRegistryDTO fallbackScreen(const char* id, const char* code, const char* group, const char* nameAr, const char* nameEn,
                                 const char* route, qint64 order) {
    ScreenRegistryDTO screen;
    screen.id = QLatin1String(id);
    screen.appCode = QStringLiteral("laboratory");
    screen.code = QLatin1String(code);
    screen.groupKey = QLatin1String(group);
    screen.nameAr = QString::fromUtf8(nameAr);
    screen.nameEn = QString::fromUtf8(nameEn);
    screen.routePath = QLatin1String(route);
    screen.navigationType = QStringLiteral("SIDEBAR_ITEM");
    screen.supportedAudiences = {QStringLiteral("EMPLOYEE")};
    screen.displayOrder = order;
    screen.status = QStringLiteral("ACTIVE");
    return screen;
}

Json texts(const QStringList& list) {
    // Starts as an array so that an empty list is written as [] and not as null.
    Json out = Json::array();
    for (const QString& item : list) out.push_back(s(item));
    return out;
}

}  // namespace

Json workspaceEntry(const QString& key, const QString& nameAr, const QString& nameEn, const QString& audience, bool isDefault) {
    Json entry = Json::object();
    entry["workspace_key"] = s(key);
    entry["name_ar"] = s(nameAr);
    entry["name_en"] = s(nameEn);
    entry["audience"] = s(audience);
    entry["is_default"] = isDefault;
    // An explicit empty array marks the workspace as not yet seeded and prints as [] in the
    // manifest.
    entry["screen_codes"] = Json::array();
    return entry;
}

std::vector<Json> Composition::initialWorkspaces() {
    return {workspaceEntry(QStringLiteral("employee"), QStringLiteral("بيئة عمل الفنيين"), QStringLiteral("Testing Workbench"),
                           QStringLiteral("EMPLOYEE"), true),
            workspaceEntry(QStringLiteral("customer"), QStringLiteral("بوابة العملاء والمشاريع"),
                           QStringLiteral("Customer Portal"), QStringLiteral("CUSTOMER"), false)};
}

// The selection lives in the composition only; manifestPayload() doesn't read it.
OrderedMap<bool> Composition::initialFacilities() {
    OrderedMap<bool> facilities;
    facilities.set(QStringLiteral("FAC-ENG-01 (مختبر الهندسة المركزي)"), true);
    facilities.set(QStringLiteral("FAC-SITE-02 (مختبر موقع مشروع كركوك)"), false);
    return facilities;
}

std::vector<ScreenRegistryDTO> fallbackScreenPool() {
    return {
        fallbackScreen("sc-1", "laboratory.requests", "requests", "سجل الطلبات", "Test Requests", "/laboratory/requests", 1),
        fallbackScreen("sc-2", "laboratory.samples", "testing", "استلام العينات", "Sample Reception", "/laboratory/samples", 2),
        fallbackScreen("sc-3", "laboratory.results", "testing", "إدخال ومراجعة النتائج", "Results Entry", "/laboratory/results",
                       3),
        fallbackScreen("sc-4", "laboratory.reports", "reports", "تقارير ومؤشرات", "Reports & KPIs", "/laboratory/reports", 4)};
}

std::vector<ScreenRegistryDTO> screenPool(const Composition& composition) {
    return composition.serverScreens.empty() ? fallbackScreenPool() : composition.serverScreens;
}

void seedDefaultWorkspaceScreensIfEmpty(Composition& composition) {
    if (composition.serverScreens.empty()) return;
    for (Json& workspace : composition.workspaces) {
        // Filled workspaces are skipped, so a repeated call adds nothing twice. One that was
        // emptied by hand looks the same as a new one and would be filled again.
        if (!workspace["screen_codes"].empty()) continue;
        // Any audience other than "CUSTOMER" is treated as "EMPLOYEE", so an "EXTERNAL_PARTNER"
        // workspace gets the employee screens.
        const QString audience = workspace["audience"] == "CUSTOMER" ? QStringLiteral("CUSTOMER") : QStringLiteral("EMPLOYEE");
        for (const ScreenRegistryDTO& screen : composition.serverScreens) {
            if (screen.supportedAudiences.contains(audience)) workspace["screen_codes"].push_back(s(screen.code));
        }
    }
}

void setScreenSelected(Json& workspace, const QString& code, bool selected) {
    Json codes = workspace["screen_codes"];
    if (selected) {
        // No check for a code that is already listed: selecting a, b, a gives all three entries,
        // and clearing a then leaves b, a.
        codes.push_back(s(code));
    } else {
        const auto first = std::find(codes.begin(), codes.end(), Json(s(code)));
        // An unknown code leaves the list as it was; erase() needs an iterator to a real element.
        if (first != codes.end()) codes.erase(first);
    }
    workspace["screen_codes"] = std::move(codes);
}

// The order of the assignments is the order of the keys in the text, and a test compares that text
// byte for byte.
Json manifestPayload(const Composition& c) {
    Json manifest = Json::object();
    manifest["code"] = s(c.applicationCode);
    manifest["base_engine"] = s(c.baseEngine);
    manifest["version"] = "1.0.0";
    manifest["category"] = s(c.category);
    manifest["icon"] = s(c.icon);
    manifest["name"] = Json{{"ar", s(c.nameAr)}, {"en", s(c.nameEn)}};
    manifest["default_configuration"] = Json{{"specialization", s(c.specialization)}};
    manifest["workspaces"] = Json(c.workspaces);
    Json screens = Json::array();
    // Takes the whole pool, whether or not a workspace has selected the screen.
    for (const ScreenRegistryDTO& screen : screenPool(c)) {
        Json entry = Json::object();
        entry["code"] = s(screen.code);
        entry["route"] = s(screen.routePath);
        entry["name"] = Json{{"ar", s(screen.nameAr)}, {"en", s(screen.nameEn)}};
        entry["group_key"] = s(screen.groupKey);
        // The parent is named by its code, not by parentScreen; a screen without a parent code
        // gets null.
        entry["parent_screen"] = screen.parentCode ? Json(s(*screen.parentCode)) : Json();
        entry["navigation_type"] = s(screen.navigationType);
        entry["supported_audiences"] = texts(screen.supportedAudiences);
        screens.push_back(std::move(entry));
    }
    manifest["screens"] = std::move(screens);
    return manifest;
}

// dump() leaves Arabic as plain UTF-8 by default, and fromStdString() reads UTF-8 back.
QString manifestText(const Composition& composition) { return QString::fromStdString(manifestPayload(composition).dump(2)); }

}  // namespace nuvra::composer
