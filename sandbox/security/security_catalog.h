#pragma once

#include "platform/common/json.h"

#include <QString>

#include <vector>

namespace nuvra::sandbox::security {

// One action of a screen and the right it needs ("" : none).
struct ScreenAction {
    QString name;
    QString requiredPermission;
};

struct CatalogScreen {
    QString applicationCode;
    QString code;
    QString nameAr;
    QString nameEn;
    QString routePath;
    QString visibilityPermission;  // "" : every signed-in member
    std::vector<ScreenAction> actions;
    bool uiRulesSupported = true;
};

// The platform's static security catalog: applications with their
// protected resources, permissions and screens.
const Json& catalogJson();
const std::vector<CatalogScreen>& catalogScreens();
bool isCatalogPermission(const QString& code);
// The screen named by its code or route path, or nullptr.
const CatalogScreen* findScreen(const QString& codeOrRoute);

}  // namespace nuvra::sandbox::security
