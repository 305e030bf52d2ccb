#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QWidget;

namespace nuvra {

// Makes the enterprise administration module known to the platform: its
// pages, its application and screen contracts, the frame, the frame's
// navigators and its routes. Run once by the bootstrap, first of all modules.
class EnterpriseAdminModule {
public:
    static void registerModule();

    static const QStringList& routes();
    // The frame navigators handed to the module route registry.
    static bool navigateInEnterpriseShell(QWidget* origin, const QString& pageId, const std::optional<QVariantMap>& args,
                                          const std::optional<QString>& entityId);
    static bool navigateBackInEnterpriseShell(QWidget* origin);
};

// The application contract "enterprise_admin" and its 22 screens.
class EnterpriseAdminOnboarding {
public:
    static void registerScreens();
    // The screen codes in registration order.
    static QStringList screenCodes();
};

// The pages of the security and membership area that exist in this build.
class EnterpriseSecurityRegistrar {
public:
    static void registerPages();
};

// How the role-bound pages read the navigation arguments they are opened with.
struct UserRolesArguments {
    QString userId;
    QString userDisplayName;
    std::optional<QString> defaultFacilityId;
    // "user_roles_" + the user id: another user gets a fresh page.
    QString identityKey() const { return QStringLiteral("user_roles_") + userId; }
};
UserRolesArguments readUserRolesArguments(const std::optional<QVariant>& arguments);
// A text as it is, a map's "roleId" as text, else the empty text.
QString readMatrixRoleId(const std::optional<QVariant>& arguments);
// The role of the roles matrix screen: the enclosing route's arguments, then
// the adapter's last arguments.
QString resolveRolesMatrixRoleId(const std::optional<QVariant>& routeArguments, const std::optional<QVariant>& lastArguments);

}  // namespace nuvra
