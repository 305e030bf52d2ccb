#pragma once

#include "platform/common/json.h"
#include "platform/common/preference_store.h"
#include "platform/navigation/view_builder.h"

#include <QCoro/QCoroTask>

#include <QMap>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace nuvra {

class PlatformApiClient;
class PlatformIdentityRuntime;

// Pushes a page on the navigator of `context`; completes when the page closes.
using FullPagePusher = std::function<QCoro::Task<>(QWidget* origin, QWidget* page)>;
// Builds a page that needs its arguments (the task detail needs its task id).
using RoutedPageBuilder = std::function<QWidget*(QWidget* parent, const QVariantMap& args)>;

// The static facade between the identity runtime and the screens: start-up
// restore, the platform context and first route, the active facility, the
// end of a session and named routes.
class PlatformRoutingService {
public:
    static constexpr char kActiveFacilityKey[] = "nuvra.active_facility_id";

    static QCoro::Task<> initializeStorage();

    static std::optional<QString> activeUserId();
    // Nothing ends the session through the identity runtime's logout, without waiting.
    static void setActiveUserId(const std::optional<QString>& userId);

    static std::optional<QString> activeFacilityId();
    static QCoro::Task<> setActiveFacilityId(std::optional<QString> facilityId);

    static QCoro::Task<> clearSession();
    static QCoro::Task<> clearSessionAndNavigateToLogin(QWidget* origin);

    static QMap<QString, QString> effectiveQueryParameters();

    // Never fails: every outcome is a platform-context map.
    static QCoro::Task<Json> fetchPlatformContext(std::optional<QString> organizationId = std::nullopt,
                                                  std::optional<QString> userId = std::nullopt,
                                                  std::optional<QString> targetFacilityId = std::nullopt);
    static QString resolveInitialRoute(const Json& map);

    static QCoro::Task<> navigateTo(QWidget* origin, QString route);
    // Shows `page` full screen through the installed pusher; completes when it
    // closes. Without a pusher the page is deleted and a warning logged.
    static QCoro::Task<> pushPage(QWidget* origin, QWidget* page);

    // The maps this service makes itself.
    static Json unauthenticatedMap();
    static Json errorMap();

    // Seams installed by the application (and by tests).
    static void setPreferenceStore(std::shared_ptr<PreferenceStore> store);
    static void setFullPagePusher(FullPagePusher pusher);
    static void registerRoutedPage(const QString& pageId, RoutedPageBuilder builder);
    // The process's base address (the working folder's file address on the desktop).
    static void setBaseAddress(const QUrl& address);
    // Tests only: forgets the client, the facility, the seams and the pages.
    static void resetForTesting();

private:
    static PlatformIdentityRuntime& identityRuntime();
    static PlatformApiClient& apiClient();
    static QCoro::Task<> openPage(QWidget* origin, QString pageId, QVariantMap args, std::optional<QString> entityId);
};

}  // namespace nuvra
