#pragma once

#include "apps/common/scaffold/offline_banner.h"
#include "apps/common/scaffold/page_host.h"
#include "apps/common/scaffold/platform_context_feed.h"
#include "apps/common/scaffold/scaffold_screen_choice.h"
#include "apps/common/scaffold/scaffold_screens.h"
#include "apps/common/scaffold/theme_cross_fade.h"
#include "platform/theme/appearance/user_appearance_preference.h"
#include "platform/theme/runtime/tokens/color_scheme.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

namespace design {
class NuvraToast;
}  // namespace design

namespace theme {
class ThemeProvider;
class ThemeRuntimeService;
struct VisualTheme;
}  // namespace theme

struct NuvraAppScaffoldParams {
    QString applicationCode;
    QString appTitle;
    QString defaultRoute = QString::fromLatin1(kHomeRoute);
    ScaffoldRouteBuilder routeBuilder;
    ScaffoldScreenFactories screens;
    std::optional<QString> initialFontFamily;
    std::optional<double> initialFontScale;
    std::optional<theme::Brightness> initialBrightness;
    std::optional<theme::UserAppearancePreference> initialUserPreference;

    // Production defaults when empty.
    std::function<std::unique_ptr<theme::ThemeProvider>(theme::Brightness, std::optional<QString> fontFamily,
                                                        std::optional<theme::UserAppearancePreference>, double fontScale)>
        makeThemeProvider;
    std::function<void(const theme::VisualTheme&)> applyTheme;
    std::function<void()> exitApplication;
};

// The application's root view: decides between the loading view, the
// sign-in screen, a module workspace and the core screens, and keeps the
// platform context, the shown route and the theme in step. The screen lives
// in the page host (see page_host.h for what screens and pages may expect).
class NuvraAppScaffold final : public QWidget {
    Q_OBJECT
public:
    explicit NuvraAppScaffold(NuvraAppScaffoldParams params, QWidget* parent = nullptr);
    ~NuvraAppScaffold() override;

    ScaffoldScreen currentScreen() const { return currentScreen_; }
    QWidget* activeScreen() const { return pageHost_->screen(); }
    PageHost* pageHost() const { return pageHost_; }
    OfflineBanner* offlineBanner() const { return banner_; }
    const QString& targetRoute() const { return targetRoute_; }
    const QStringList& routeHistory() const { return history_; }
    bool isLoading() const { return loading_; }
    bool isAuthenticating() const { return isAuthenticating_; }
    const std::optional<Json>& platformContext() const { return context_; }
    theme::ThemeProvider& themeProvider() const { return *themeProvider_; }
    const ScaffoldCallbacks& callbacks() const { return callbacks_; }
    ThemeCrossFade& themeCrossFade() const { return *themeCrossFade_; }

    QCoro::Task<> resolvePlatformRoute(std::optional<QString> userId = std::nullopt);
    // Invokable: the end-to-end road drives the running program by route.
    Q_INVOKABLE void navigateToRoute(const QString& route);
    QCoro::Task<> handleApplicationLaunched(QString route, QString organizationId, QString facilityId,
                                            std::optional<QString> applicationCode);
    QCoro::Task<> handleLogout();
    QCoro::Task<> handleFacilityActivated();
    // The leave guard, then the active shell's own back stack, the top page,
    // the route history, home, and on home the question to close.
    QCoro::Task<> handleSystemBack();

signals:
    // After the active screen was made (for a new route or identity).
    void screenShown(nuvra::ScaffoldScreen screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Toasts show only in a window with a host: the scaffold's window gets one.
    void ensureToastHost();
    void installDesignServices();
    void makeCallbacks();
    void listen();
    void followLanguage();
    void retranslate();
    void restyle();
    void updateBanner();
    void scheduleRebuild();
    void rebuild();
    QString screenKey(ScaffoldScreen screen) const;
    bool keepsScreenWhileResolving(const std::optional<QString>& userId) const;
    QWidget* makeScreen(ScaffoldScreen& screen);
    QWidget* makeCoreScreen(ScaffoldScreen screen);
    QWidget* makeLoadingView();
    void goHome();
    void handleAuthenticationRequired();
    // Theme steps never stop a rebuild: a failure keeps the previous theme.
    QCoro::Task<> applyContextTheme(Json context);
    QCoro::Task<> resetToNeutralTheme();
    std::optional<QString> themeUserId(const Json& context) const;
    void fireRefresh();
    void fireLogout();
    QWidget* backOrigin() const;

    NuvraAppScaffoldParams params_;
    QMap<QString, QString> queryParams_;
    std::optional<QString> requestedScreen_;
    std::optional<QString> requestedApplicationCode_;
    // Shared with the application-code resolver, which outlives this view.
    std::shared_ptr<std::optional<QString>> launchedApplicationCode_ = std::make_shared<std::optional<QString>>();
    std::optional<QString> requestedRoute_;
    bool isAuthenticating_ = false;
    bool showRegistrationInitially_ = false;
    bool loading_ = true;
    std::optional<Json> context_;
    QString targetRoute_ = QString::fromLatin1(kHomeRoute);
    QStringList history_;
    quint64 resolution_ = 0;
    bool rebuildPending_ = false;
    bool askingToClose_ = false;
    bool goingBack_ = false;

    std::unique_ptr<theme::ThemeProvider> themeProvider_;
    std::unique_ptr<theme::ThemeRuntimeService> themeRuntime_;
    ThemeCrossFade* themeCrossFade_;
    ScaffoldCallbacks callbacks_;
    ScaffoldScreen currentScreen_ = ScaffoldScreen::loading;
    QString shownKey_;
    PageHost* pageHost_;
    PlatformContextFeed* contextFeed_;
    QPointer<OfflineBanner> banner_;
    QPointer<design::NuvraToast> sessionNotKeptToast_;
    QPointer<QObject> authenticationRequired_;
};

}  // namespace nuvra
