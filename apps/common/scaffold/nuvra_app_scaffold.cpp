/*
 * Keeps the application's root widget on the one screen that fits the current session, route and
 * context. Resolving, navigating, launching, signing out and going back change the state
 * (context_, targetRoute_, loading_, isAuthenticating_) and call scheduleRebuild; rebuild derives
 * a screen and a key from that state and replaces the widget only when the key differs. The
 * asynchronous steps are coroutines that can outlive the widget, so they hold a QPointer to it and
 * test it after a wait before using members. The constructor also installs process-wide hooks,
 * such as the theme scope and the page pusher, which the destructor clears.
 */
#include "apps/common/scaffold/nuvra_app_scaffold.h"

#include "apps/common/scaffold/offline_banner.h"
#include "apps/common/scaffold/scaffold_colors.h"
#include "apps/common/scaffold/scaffold_texts.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/access_binding/runtime_access_context.h"
#include "platform/design_system/components/dialogs/leave_confirmation.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/back_keys.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/design_system/theme_binding/control_theme_binding.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/navigation/leave_guard.h"
#include "platform/network/platform_api_client.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/tasks/my_work/my_work_application_context.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/provider/default_theme_factory.h"
#include "platform/theme/provider/theme_preference_service.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"
#include "platform/theme/provider/theme_transition.h"
#include "platform/theme/repository/api_theme_repository.h"
#include "platform/ui/services/platform_notification_service.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// A key that is present with an empty value gives an empty string, not nullopt, so a caller that
// minds the difference tests for it, as the language parameter does.
std::optional<QString> queryValue(const QMap<QString, QString>& query, const char* key) {
    const auto it = query.constFind(QString::fromLatin1(key));
    if (it == query.constEnd()) return std::nullopt;
    return *it;
}

// Used when params_.makeThemeProvider is empty. The constructor calls whichever of the two it
// picked with the same arguments, so a change to this parameter list has to be made to that field
// as well.
std::unique_ptr<theme::ThemeProvider> makeDefaultProvider(theme::Brightness brightness, std::optional<QString> fontFamily,
                                                          std::optional<theme::UserAppearancePreference> preference,
                                                          double fontScale) {
    auto repository = std::make_shared<theme::ApiThemeRepository>(PlatformApiClient());
    return theme::DefaultThemeFactory::createDefaultProvider(brightness, std::move(fontFamily), std::move(repository),
                                                             std::move(preference), fontScale);
}

// Serves the log line only: a missing key or a value that is not an array counts as 0 instead of
// throwing.
int facilityCount(const Json& context) {
    const auto it = context.find("available_facilities");
    return it != context.end() && it->is_array() ? int(it->size()) : 0;
}

// dump() keeps the JSON form, so a boolean logs as true or false and a string keeps its quotes. A
// missing key and an explicit null both log as null.
QString launcherRequired(const Json& context) {
    const auto it = context.find("launcher_required");
    if (it == context.end() || it->is_null()) return QStringLiteral("null");
    return QString::fromStdString(it->dump());
}

// Made locally without a request, so that a logout and a session ended by the server can replace
// context_ at once instead of waiting for an answer.
Json signedOutContext(const QString& defaultRoute) {
    return Json{{"status", "UNAUTHENTICATED"}, {"person_completed", false}, {"default_route", defaultRoute.toStdString()}};
}

// The page pusher and the launch callback have to return a task without being coroutines
// themselves; this gives them one that finishes at once when the scaffold is gone.
QCoro::Task<> nothingToDo() { co_return; }

// The type is tested before get<std::string>(), which would throw on a number or null. Absent,
// null, non-string and empty values all come out as nullopt.
std::optional<QString> activeApplicationCode(const std::optional<Json>& context) {
    if (!context || !context->is_object()) return std::nullopt;
    const auto it = context->find("active_application_code");
    if (it == context->end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// Defined by exclusion: a new ScaffoldScreen value counts as signed in unless it is added here,
// and keepsScreenWhileResolving would then keep it up during a refresh.
bool isSignedInScreen(ScaffoldScreen screen) {
    return screen != ScaffoldScreen::loading && screen != ScaffoldScreen::signIn && screen != ScaffoldScreen::explicitSignIn;
}

}  // namespace

// The theme, its scope and the design services are set up before the first rebuild, because the
// first screen may already read colours and texts from them. Resolving the route starts last, so
// there is a screen to look at while the context is fetched.
NuvraAppScaffold::NuvraAppScaffold(NuvraAppScaffoldParams params, QWidget* parent)
    : QWidget(parent),
      params_(std::move(params)),
      themeCrossFade_(new ThemeCrossFade(this)),
      pageHost_(new PageHost(this)),
      contextFeed_(new PlatformContextFeed(this)) {
    setObjectName(QStringLiteral("nuvra_app_scaffold"));
    setWindowTitle(params_.appTitle);
    auto* layout = design::flushColumn(this, 0);
    layout->addWidget(pageHost_, 1);

    // Start parameters (normally absent on the desktop).
    queryParams_ = PlatformRoutingService::effectiveQueryParameters();
    // These start values are used beyond the start: each resolution hands them to
    // resolveScaffoldRoute again. Of the three, requestedApplicationCode_ changes later, replaced
    // by a launch and cleared by a logout.
    requestedScreen_ = queryValue(queryParams_, "screen");
    requestedApplicationCode_ = queryValue(queryParams_, "app");
    requestedRoute_ = queryValue(queryParams_, "route");
    // The inbox and notification calls name the application they run in: the
    // one launched last, else the one the start asked for.
    MyWorkApplicationContext::resolver = [launched = launchedApplicationCode_,
                                          startRoute =
                                              requestedRoute_.value_or(params_.defaultRoute)]() -> std::optional<QString> {
        // The lambda holds a copy of the pointer, not of the code, so a launch or a logout takes
        // effect at the next call without installing the resolver again.
        if (*launched) return *launched;
        // With a start route of /inbox?app=abc the query is app=abc and the answer is abc. Only a
        // start route without an app item lets the effective query parameters decide, and those
        // are read at the time of the call.
        const QUrlQuery startQuery(QUrl(startRoute).query());
        if (startQuery.hasQueryItem(QStringLiteral("app"))) return startQuery.queryItemValue(QStringLiteral("app"));
        const QMap<QString, QString> current = PlatformRoutingService::effectiveQueryParameters();
        if (const auto it = current.constFind(QStringLiteral("app")); it != current.constEnd()) return *it;
        return std::nullopt;
    };
    isAuthenticating_ =
        requestedScreen_ && (*requestedScreen_ == QLatin1String("login") || *requestedScreen_ == QLatin1String("register"));
    // An empty optional never equals a string, so a start without a screen parameter gives false
    // here.
    showRegistrationInitially_ = requestedScreen_ == QStringLiteral("register");

    if (const auto lang = queryValue(queryParams_, "lang"); lang && !lang->isEmpty()) {
        fireAndForget(PlatformLocalizationEngine::setLanguage(*lang), QStringLiteral("start language"));
    }

    theme::Brightness brightness = params_.initialBrightness.value_or(theme::Brightness::light);
    // The parameter wins over initialBrightness. A value that is neither dark nor light matches no
    // test and leaves the brightness as it was.
    if (const auto mode = queryValue(queryParams_, "theme")) {
        if (*mode == QLatin1String("dark")) brightness = theme::Brightness::dark;
        if (*mode == QLatin1String("light")) brightness = theme::Brightness::light;
    }
    const double fontScale = params_.initialFontScale.value_or(1.0);
    auto make = params_.makeThemeProvider ? params_.makeThemeProvider : makeDefaultProvider;
    themeProvider_ = make(brightness, params_.initialFontFamily, params_.initialUserPreference, fontScale);
    themeRuntime_ = std::make_unique<theme::ThemeRuntimeService>(*themeProvider_);
    // The scope gets plain pointers while this object keeps ownership of both, so the destructor
    // has to empty the scope before the members go away.
    theme::ThemeProviderScope::install(themeProvider_.get(), themeRuntime_.get());
    if (params_.initialUserPreference && params_.initialUserPreference->themeFamilyId) {
        fireAndForget(themeProvider_->prepareThemeFamily(*params_.initialUserPreference->themeFamilyId),
                      QStringLiteral("prepare theme family"));
    }
    // Empty hooks are filled in here, before the first use just below, so that restyle and
    // handleSystemBack can call them without a check.
    if (!params_.applyTheme)
        params_.applyTheme = [](const theme::VisualTheme& visual) { theme::VisualThemeApplier::applyToApplication(visual); };
    if (!params_.exitApplication) params_.exitApplication = [] { QCoreApplication::quit(); };
    params_.applyTheme(themeProvider_->theme());
    followLanguage();

    installDesignServices();
    makeCallbacks();
    listen();
    setGoHomeCallback([self = QPointer<NuvraAppScaffold>(this)] {
        if (self) self->goHome();
    });
    // Pages opened anywhere (openPage, record openers, route handlers) go over the live screen.
    PlatformRoutingService::setFullPagePusher([self = QPointer<NuvraAppScaffold>(this)](QWidget*, QWidget* page) {
        // With the scaffold gone there is no page host to take the page, so it is deleted here
        // rather than left without an owner.
        if (!self) {
            delete page;
            return nothingToDo();
        }
        return self->pageHost_->push(page);
    });
    // A filter on the application object sees an event before the widget it is meant for, which is
    // what lets eventFilter claim a back key ahead of ordinary controls.
    qApp->installEventFilter(this);
    rebuild();
    fireAndForget(resolvePlatformRoute(), QStringLiteral("resolve platform route"));
}

// The hooks are withdrawn while the members behind them still exist. The theme scope is emptied
// before the provider is disposed, so it never hands out a disposed one.
NuvraAppScaffold::~NuvraAppScaffold() {
    qApp->removeEventFilter(this);
    setGoHomeCallback({});
    PlatformRoutingService::setFullPagePusher({});
    if (authenticationRequired_) authenticationRequired_->disconnect(this);
    theme::ThemeProviderScope::install(nullptr, nullptr);
    design::resetDesignServices();
    design::AccessContext::install(nullptr);
    themeProvider_->dispose();
}

// What the design system's controls reach outside themselves while this view lives.
void NuvraAppScaffold::installDesignServices() {
    // Controls take their colours and fonts from the theme this view applies.
    design::installAppliedThemeSource();
    // Guarded actions decide by the signed-in person's current context.
    design::RuntimeAccessContext::installForIdentityRuntime();
    auto& services = design::designServices();
    services.translate = [](const QString& key) { return PlatformLocalizationEngine::translate(key); };
    services.translateIn = [](const QString& ns, const QString& key) { return PlatformLocalizationEngine::translate(key, ns); };
    services.currentLanguage = [] { return PlatformLocalizationEngine::currentLanguage(); };
    services.setLanguage = [](const QString& code) {
        fireAndForget(PlatformLocalizationEngine::setLanguage(code), QStringLiteral("change language"));
    };
    // Looks the provider up in the scope at the time of the call instead of capturing it; with
    // nothing installed the toggle does nothing.
    services.toggleLightDark = [](QWidget*) {
        if (theme::ThemeProviderScope::of()) theme::ThemeProviderScope::runtimeOf().toggleLightDark();
    };
    // A back control takes the same path as Escape and the mouse's back button, so the question
    // about unsaved work and the goingBack_ guard apply to it too.
    services.goBack = [self = QPointer<NuvraAppScaffold>(this)](QWidget*) {
        if (self) fireAndForget(self->handleSystemBack(), QStringLiteral("back control"));
    };
}

void NuvraAppScaffold::makeCallbacks() {
    // Screens and unfinished tasks may call back late, so the callbacks capture a QPointer instead
    // of this and do nothing once the scaffold is gone.
    const QPointer<NuvraAppScaffold> self(this);
    callbacks_.onAuthenticated = [self](const QString& userId) {
        if (!self) return;
        // An empty id has to become nullopt: keepsScreenWhileResolving reads nullopt as no change
        // of person, whereas an empty string would be compared with the active id as if it were
        // somebody else's.
        fireAndForget(self->resolvePlatformRoute(userId.isEmpty() ? std::nullopt : std::optional<QString>(userId)),
                      QStringLiteral("resolve after sign-in"));
    };
    callbacks_.onNavigate = [self](const QString& route) {
        if (self) self->navigateToRoute(route);
    };
    // Not a coroutine itself: the member task owns its arguments.
    callbacks_.onApplicationLaunched = [self](QString route, QString organizationId, QString facilityId,
                                              std::optional<QString> code) -> QCoro::Task<> {
        if (!self) return nothingToDo();
        return self->handleApplicationLaunched(std::move(route), std::move(organizationId), std::move(facilityId),
                                               std::move(code));
    };
    callbacks_.onRefreshContext = [self] {
        if (self) self->fireRefresh();
    };
    callbacks_.onLogout = [self] {
        if (self) self->fireLogout();
    };
    callbacks_.onFacilityActivated = [self] {
        if (self) fireAndForget(self->handleFacilityActivated(), QStringLiteral("facility activated"));
    };
    callbacks_.contextFeed = contextFeed_;
}

// The host belongs to window(), not to this view. The lookup makes repeated calls harmless, so it
// can be called before each toast without adding a second host.
void NuvraAppScaffold::ensureToastHost() {
    if (!design::NuvraToastHost::of(this)) new design::NuvraToastHost(window());
}

// Until the view is placed in a parent, window() is the view itself. By the show event it sits in
// the window it will be seen in, so the toast host is looked for again there.
void NuvraAppScaffold::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ensureToastHost();
}

void NuvraAppScaffold::fireRefresh() { fireAndForget(resolvePlatformRoute(), QStringLiteral("refresh context")); }

void NuvraAppScaffold::fireLogout() { fireAndForget(handleLogout(), QStringLiteral("logout")); }

void NuvraAppScaffold::listen() {
    auto& runtime = PlatformIdentityRuntime::instance();
    authenticationRequired_ = &runtime.authenticationRequiredNotifier;
    connect(&runtime.authenticationRequiredNotifier, &NotifierSignal::changed, this, [this] {
        auto* runtimeNow = &PlatformIdentityRuntime::instance();
        // The signal fires on changes in both directions; only a change to true means that the
        // session was lost.
        if (runtimeNow->authenticationRequiredNotifier.value()) handleAuthenticationRequired();
    });
    // None of these makes the screen again: it restyles and retranslates in place.
    connect(&PlatformIdentityRuntime::offlineModeNotifier(), &NotifierSignal::changed, this, &NuvraAppScaffold::updateBanner);
    connect(&runtime, &PlatformIdentityRuntime::sessionNotKept, this, [this] {
        ensureToastHost();
        PlatformNotificationService::showError(this, nuvra::tr("sessionNotKeptAfterRestart", {}, "platform.identity"));
        if (auto* host = design::NuvraToastHost::of(this)) sessionNotKeptToast_ = host->current();
    });
    auto* localization = PlatformLocalizationEngine::notifier();
    connect(localization, &LocalizationNotifier::currentLanguageChanged, this, [this] {
        // The locale and direction are set first, so that widgets reading their texts again
        // already lay out for the new language. A new catalog revision changes texts alone and
        // goes straight to retranslate.
        followLanguage();
        retranslate();
    });
    connect(localization, &LocalizationNotifier::catalogRevisionChanged, this, &NuvraAppScaffold::retranslate);
    connect(themeProvider_.get(), &theme::ThemeProvider::changed, this, &NuvraAppScaffold::restyle);
}

// The cross-fade shows the old look over the live screen while it restyles.
void NuvraAppScaffold::restyle() {
    // This has to come before applyTheme, since the old look can no longer be captured once the
    // new theme is in place. Controls are notified last, so that they read a theme that is already
    // applied.
    themeCrossFade_->beginChange(theme::ThemeTransition::animates(*themeProvider_));
    params_.applyTheme(themeProvider_->theme());
    design::notifyControlThemeChanged();
}

// Every window's widgets read their texts again (new language or new catalog texts).
void NuvraAppScaffold::retranslate() {
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and does not take ownership, so a single event on the stack can
    // serve the windows one after another; postEvent would need one on the heap for each.
    for (QWidget* window : QApplication::topLevelWidgets()) QCoreApplication::sendEvent(window, &change);
    // A toast still shown says it again in the new language.
    if (sessionNotKeptToast_)
        sessionNotKeptToast_->messageLabel()->setText(nuvra::tr("sessionNotKeptAfterRestart", {}, "platform.identity"));
}

void NuvraAppScaffold::updateBanner() {
    const bool offline = PlatformIdentityRuntime::offlineModeNotifier().value();
    if (!showsOfflineBanner(offline, context_)) {
        // Deletion is deferred because the banner's own refresh action can be what led here. The
        // pointer is cleared at once, so a later call can make a new banner without waiting for
        // the old one to go.
        if (banner_) banner_->deleteLater();
        banner_ = nullptr;
        return;
    }
    if (banner_) return;
    banner_ = new OfflineBanner(
        PlatformLocalizationEngine::currentLanguage(), [this] { fireRefresh(); }, this);
    // The cast relies on the column layout set in the constructor. Index 0 puts the banner above
    // pageHost_, which keeps its stretch and gives up only the banner's height.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, banner_);
}

// Every page reads and lays out in the current language (right to left for ar and ku).
void NuvraAppScaffold::followLanguage() {
    QLocale::setDefault(PlatformLocalizationEngine::currentLocale());
    QGuiApplication::setLayoutDirection(PlatformLocalizationEngine::currentTextDirection());
}

// Screens call back from their own handlers: the old screen goes away only
// after they have returned.
void NuvraAppScaffold::scheduleRebuild() {
    // Several changes made in one handler lead to a single rebuild, and it reads the state as it
    // is when the timer fires, not as it was at the first request.
    if (rebuildPending_) return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before rebuild runs, so that a change made while a screen is being built
        // schedules another pass instead of being lost.
        rebuildPending_ = false;
        rebuild();
    });
}

// Which screen, for which route and person: the screen is made again only
// when this changes. A route's core screen counts too (the facility switcher
// gives way to the launcher once a facility is chosen).
QString NuvraAppScaffold::screenKey(ScaffoldScreen screen) const {
    // The active person is part of the key, so a change of person on the same route makes a new
    // screen and does not leave the previous person's widget up.
    QStringList parts{QString::number(int(screen)), PlatformRoutingService::activeUserId().value_or(QString())};
    if (screen == ScaffoldScreen::routed) {
        const RouteParts route = splitRoute(targetRoute_, queryParams_);
        // The whole route goes in, query included: /a?x=1 and /a?x=2 share a path but give two
        // keys, so moving between them makes the screen again. The separator is a control
        // character, which keeps ordinary route text from running into the next part.
        parts.append({targetRoute_, QString::number(int(coreScreenForPath(route.path, context_)))});
    }
    return parts.join(QChar(0x1f));
}

void NuvraAppScaffold::rebuild() {
    updateBanner();
    ScaffoldScreen screen =
        chooseScaffoldScreen({requestedScreen_, isAuthenticating_, loading_, context_, PlatformRoutingService::activeUserId()});
    const QString key = screenKey(screen);
    // With an unchanged key the live widget stays, with whatever the person has typed or opened in
    // it, and learns of the new context through the feed alone.
    if (pageHost_->screen() && key == shownKey_) {
        if (context_) emit contextFeed_->changed(*context_);
        return;
    }
    shownKey_ = key;
    // makeScreen takes the value by reference and may replace routed with the core screen it falls
    // back to, and currentScreen_ then records that one. shownKey_ keeps the key computed from
    // routed, since the next rebuild starts from routed again and would otherwise find a
    // difference each time.
    QWidget* view = makeScreen(screen);
    currentScreen_ = screen;
    pageHost_->setScreen(view, targetRoute_);
    emit screenShown(screen);
}

// A refresh for the person already at work keeps their screen; the loading
// view only covers a change of person or the first context.
bool NuvraAppScaffold::keepsScreenWhileResolving(const std::optional<QString>& userId) const {
    // A refresh passes no id and keeps a signed-in screen up. A sign-in starts from a form, which
    // isSignedInScreen rejects, and so gets the loading view; an id other than the active person's
    // gets it as well.
    if (!pageHost_->screen() || !isSignedInScreen(currentScreen_) || !isSuccessContext(context_)) return false;
    return !userId || userId == PlatformRoutingService::activeUserId();
}

QWidget* NuvraAppScaffold::makeScreen(ScaffoldScreen& screen) {
    const QPointer<NuvraAppScaffold> self(this);
    switch (screen) {
    case ScaffoldScreen::explicitSignIn:
    case ScaffoldScreen::signIn:
        if (params_.screens.signIn) {
            // The explicit sign-in screen leaves through returnToQuillonHome, whereas the ordinary
            // one resolves the route inside this view. The cast gives both branches of the
            // conditional one type.
            auto onAuthenticated = screen == ScaffoldScreen::explicitSignIn
                                       ? std::function<void(const QString&)>([](const QString&) { returnToQuillonHome(); })
                                       : callbacks_.onAuthenticated;
            return params_.screens.signIn(pageHost_, showRegistrationInitially_, std::move(onAuthenticated));
        }
        break;
    case ScaffoldScreen::loading: return makeLoadingView();
    case ScaffoldScreen::routed: {
        const RouteParts parts = splitRoute(targetRoute_, queryParams_);
        if (params_.routeBuilder) {
            ScaffoldRouteRequest request;
            request.parent = this;
            request.path = parts.path;
            request.query = parts.query;
            // A pointer to the runtime's live notifier, so a workspace can follow later changes;
            // platformContext beside it is filled from context_ as it stands now.
            request.context = &PlatformIdentityRuntime::instance().currentContextNotifier;
            request.platformContext = context_;
            request.activeApplicationCode = activeApplicationCode(context_);
            request.refresh = [self] {
                if (self) self->fireRefresh();
            };
            request.logout = [self] {
                if (self) self->fireLogout();
            };
            // A null result means that no workspace answers the route, and control falls through
            // to the core screens.
            if (QWidget* view = params_.routeBuilder(request)) return view;
        }
        screen = coreScreenForPath(parts.path, context_);
        // A route no workspace answers lands on home; say why rather than fall back silently.
        if (!isCoreScreenPath(parts.path)) {
            ensureToastHost();
            PlatformNotificationService::showError(this, nuvra::tr("workspaceNotAvailable", {}, "platform.identity"));
        }
        return makeCoreScreen(screen);
    }
    default: return makeCoreScreen(screen);
    }
    // No sign-in screen in this build: say so rather than show nothing.
    auto* missing = new QLabel(QStringLiteral("Sign-in is not available in this build."));
    missing->setObjectName(QStringLiteral("nuvra_screen_unavailable"));
    missing->setAlignment(Qt::AlignCenter);
    return missing;
}

// A requested screen without a factory breaks out of the switch and ends at the home launcher, and
// a missing launcher ends at a label. Before a first context has arrived, the factories receive an
// empty JSON object.
QWidget* NuvraAppScaffold::makeCoreScreen(ScaffoldScreen screen) {
    const Json context = context_.value_or(Json::object());
    const auto& screens = params_.screens;
    switch (screen) {
    case ScaffoldScreen::facilitySwitcher:
        if (screens.facilitySwitcher) return screens.facilitySwitcher(context, callbacks_.onFacilityActivated);
        break;
    case ScaffoldScreen::invitationCenter:
        if (screens.invitationCenter) return screens.invitationCenter(context);
        break;
    case ScaffoldScreen::profile:
        if (screens.profile) return screens.profile(context);
        break;
    case ScaffoldScreen::notifications:
        if (screens.notifications) return screens.notifications();
        break;
    case ScaffoldScreen::notificationSettings:
        if (screens.notificationSettings) return screens.notificationSettings();
        break;
    default: break;
    }
    currentScreen_ = ScaffoldScreen::homeLauncher;
    if (screens.homeLauncher) return screens.homeLauncher(pageHost_, context, callbacks_);
    auto* missing = new QLabel(QStringLiteral("The home launcher is not available in this build."));
    missing->setObjectName(QStringLiteral("nuvra_screen_unavailable"));
    missing->setAlignment(Qt::AlignCenter);
    return missing;
}

QWidget* NuvraAppScaffold::makeLoadingView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("nuvra_scaffold_loading"));
    auto* layout = new QVBoxLayout(view);
    layout->addStretch(1);
    auto* progress = new QProgressBar(view);
    // An equal minimum and maximum make Qt draw a busy indicator, which suits a fetch whose length
    // is not known.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedSize(160, 4);
    layout->addWidget(progress, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    auto* label = design::plainText(new QLabel(PlatformLocalizationEngine::translate(u"authenticating"), view));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, scaffoldColors(this).outline);
    label->setPalette(palette);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return view;
}

std::optional<QString> NuvraAppScaffold::themeUserId(const Json& context) const {
    // The active person wins; the id in the context is used only when there is none. Empty ids are
    // treated as absent on both paths, so a returned value is never empty.
    if (auto active = PlatformRoutingService::activeUserId(); active && !active->isEmpty()) return active;
    const QString fromContext = contextUserId(context);
    if (fromContext.isEmpty()) return std::nullopt;
    return fromContext;
}

// The context is taken by value because appearance is an iterator into it and has to stay valid
// across the wait. Failures are logged and not passed on, so a theme that cannot be applied does
// not stop the caller from showing its screen.
QCoro::Task<> NuvraAppScaffold::applyContextTheme(Json context) {
    const auto userId = themeUserId(context);
    const auto appearance = context.find("appearance");
    if (contextStatus(context) != QLatin1String("SUCCESS") || !userId || appearance == context.end() ||
        !appearance->is_object()) {
        co_return;
    }
    const QPointer<NuvraAppScaffold> self(this);
    try {
        auto updating = themeProvider_->updateFromAppearanceContext(*appearance, userId);
        co_await std::move(updating);
    } catch (...) {
        // The scaffold may have gone during the wait, so params_ is read only while self still
        // holds.
        NuvraLogger::warning(QStringLiteral("[ROUTING_ENGINE] [%1] Appearance could not be applied; keeping the "
                                            "previous theme: %2")
                                 .arg(self ? params_.applicationCode : QString(), errorText(std::current_exception())));
    }
}

QCoro::Task<> NuvraAppScaffold::resetToNeutralTheme() {
    const QPointer<NuvraAppScaffold> self(this);
    // Copied before the wait, so the warning can name the application even if the scaffold no
    // longer exists. If clearing the pointer throws, the reset below is skipped and the current
    // theme stays.
    const QString code = params_.applicationCode;
    try {
        auto clearing = theme::ThemePreferenceService::clearActiveSessionPointer();
        co_await std::move(clearing);
        if (self) themeProvider_->resetToNeutralPlatformTheme();
    } catch (...) {
        NuvraLogger::warning(QStringLiteral("[ROUTING_ENGINE] [%1] Neutral theme could not be applied; keeping the "
                                            "previous theme: %2")
                                 .arg(code, errorText(std::current_exception())));
    }
}

QCoro::Task<> NuvraAppScaffold::resolvePlatformRoute(std::optional<QString> userId) {
    const QPointer<NuvraAppScaffold> self(this);
    // Overlapping resolutions: the last one started decides.
    const quint64 generation = ++resolution_;
    const QString code = params_.applicationCode;
    if (!keepsScreenWhileResolving(userId)) {
        loading_ = true;
        scheduleRebuild();
    }
    const auto logUser = userId ? userId : PlatformRoutingService::activeUserId();
    NuvraLogger::info(QStringLiteral("[ROUTING_ENGINE] [%1] Fetching platform context from backend... (userId: %2)")
                          .arg(code, logUser.value_or(QStringLiteral("none"))));

    auto fetching =
        PlatformRoutingService::fetchPlatformContext(queryOrganizationId(queryParams_), userId, queryFacilityId(queryParams_));
    Json context = co_await std::move(fetching);
    // The order of the two tests matters: resolution_ is a member and may be read only once self
    // is known to hold.
    if (!self || generation != resolution_) co_return;

    const RouteRequest request{requestedScreen_, requestedApplicationCode_, requestedRoute_};
    const QString route = resolveScaffoldRoute(context, PlatformRoutingService::resolveInitialRoute(context), request);
    NuvraLogger::info(QStringLiteral("[ROUTING_ENGINE] [%1] Context resolved → route=%2 | facilities=%3 | "
                                     "launcher_required=%4")
                          .arg(code, route)
                          .arg(facilityCount(context))
                          .arg(launcherRequired(context)));
    const bool forceSignIn = deepLinkForcesSignIn(context, request);

    // A failed status, or a context with nobody to theme for, goes back to the neutral theme, so a
    // sign-in screen does not keep the look of the last person.
    if (contextStatus(context) == QLatin1String("SUCCESS") && themeUserId(context)) {
        auto theming = applyContextTheme(context);
        co_await std::move(theming);
    } else {
        auto resetting = resetToNeutralTheme();
        co_await std::move(resetting);
    }
    // The theme step waits as well, so the check is repeated. Context and route are still locals
    // at this point, and a resolution overtaken here leaves the shown state as it was.
    if (!self || generation != resolution_) co_return;

    context_ = std::move(context);
    targetRoute_ = route;
    loading_ = false;
    // A resolution can raise this flag but not lower it, so a sign-in asked for at the start
    // survives a refresh; handleLogout is what clears it.
    isAuthenticating_ = isAuthenticating_ || forceSignIn;
    showRegistrationInitially_ = requestedScreen_ == QStringLiteral("register");
    scheduleRebuild();
}

void NuvraAppScaffold::navigateToRoute(const QString& route) {
    if (route == targetRoute_) return;
    // history_ holds the routes left behind, newest last. Going from /a to /b to /c leaves /a and
    // /b in it, and back takes /b. The early return above keeps a repeated route out, which would
    // make a back step that seems to do nothing.
    history_.append(targetRoute_);
    targetRoute_ = route;
    scheduleRebuild();
}

void NuvraAppScaffold::goHome() {
    // With the history empty, a back action on the home screen leads to the question about
    // closing, not to an older route.
    history_.clear();
    // Home may be the screen already, with pages over it: the rebuild would keep them.
    pageHost_->closePages();
    targetRoute_ = QString::fromLatin1(kHomeRoute);
    scheduleRebuild();
}

QCoro::Task<> NuvraAppScaffold::handleApplicationLaunched(QString route, QString organizationId, QString facilityId,
                                                          std::optional<QString> applicationCode) {
    const QPointer<NuvraAppScaffold> self(this);
    if (applicationCode && !applicationCode->trimmed().isEmpty()) {
        // Set before the first wait, so that inbox and notification calls made while the context
        // loads already name the new application. A missing or blank code leaves the previous one
        // in place.
        requestedApplicationCode_ = applicationCode->trimmed();
        *launchedApplicationCode_ = requestedApplicationCode_;
    }
    auto storing = PlatformRoutingService::setActiveFacilityId(facilityId);
    co_await std::move(storing);
    // self is not tested before this call because it uses only the coroutine's own arguments;
    // members are touched again only after the check that follows the fetch.
    auto fetching = PlatformRoutingService::fetchPlatformContext(organizationId, std::nullopt, facilityId);
    Json context = co_await std::move(fetching);
    if (!self) co_return;
    auto theming = applyContextTheme(context);
    co_await std::move(theming);
    if (!self) co_return;
    history_.clear();
    // Only a successful answer replaces the context in use, while the route moves on in either
    // case.
    if (contextStatus(context) == QLatin1String("SUCCESS")) context_ = std::move(context);
    targetRoute_ = route;
    scheduleRebuild();
}

QCoro::Task<> NuvraAppScaffold::handleLogout() {
    const QPointer<NuvraAppScaffold> self(this);
    NuvraLogger::info(QStringLiteral("[ROUTING_ENGINE] [%1] Logout triggered — clearing session").arg(params_.applicationCode));
    const QString defaultRoute = params_.defaultRoute;
    const auto& identity = PlatformIdentityRuntime::instance();
    // Read before the first wait, to tell the departing session from a later one. If it is 4 here
    // and an active person is found under another number afterwards, somebody signed in meanwhile;
    // a changed number without an active person does not count.
    const quint64 departingSession = identity.sessionGeneration();
    auto clearing = PlatformRoutingService::clearSession();
    co_await std::move(clearing);
    if (!self) co_return;
    // The application launched last was the departed person's.
    requestedApplicationCode_.reset();
    launchedApplicationCode_->reset();
    // A session begun while this one was being ended (a person signing in on a sign-in screen
    // already shown) is theirs: it keeps its screen and is not ended again.
    const auto someoneSignedIn = [&] {
        return PlatformRoutingService::activeUserId() && identity.sessionGeneration() != departingSession;
    };
    if (someoneSignedIn()) co_return;
    // clearSession has already ended the session; a second logout would only repeat the call.
    if (PlatformRoutingService::activeUserId()) PlatformRoutingService::setActiveUserId(std::nullopt);
    auto resetting = resetToNeutralTheme();
    co_await std::move(resetting);
    // Resetting the theme is a second wait in which somebody may sign in, so the question is asked
    // again before the signed-out state is written.
    if (!self || someoneSignedIn()) co_return;
    history_.clear();
    ++resolution_;  // a resolution still under way must not sign the person back in
    context_ = signedOutContext(defaultRoute);
    targetRoute_ = QString::fromLatin1(kHomeRoute);
    loading_ = false;
    isAuthenticating_ = false;
    scheduleRebuild();
    returnToQuillonHome();
}

QCoro::Task<> NuvraAppScaffold::handleFacilityActivated() {
    const QPointer<NuvraAppScaffold> self(this);
    history_.clear();
    auto fetching = PlatformRoutingService::fetchPlatformContext();
    Json context = co_await std::move(fetching);
    if (!self) co_return;
    auto theming = applyContextTheme(context);
    co_await std::move(theming);
    if (!self) co_return;
    // The target becomes home whether or not the fetch succeeded. When it was home already, the
    // new context is what can change the screen key and bring up another core screen.
    if (contextStatus(context) == QLatin1String("SUCCESS")) context_ = std::move(context);
    targetRoute_ = QString::fromLatin1(kHomeRoute);
    scheduleRebuild();
}

void NuvraAppScaffold::handleAuthenticationRequired() {
    NuvraLogger::warning(
        QStringLiteral("[ROUTING_ENGINE] [%1] Session ended by the server; sign-in required").arg(params_.applicationCode));
    history_.clear();
    // Drops a resolution still under way, whose answer would otherwise overwrite the signed-out
    // context set below.
    ++resolution_;
    context_ = signedOutContext(QStringLiteral("/auth"));
    targetRoute_ = QStringLiteral("/auth");
    loading_ = false;
    isAuthenticating_ = true;
    showRegistrationInitially_ = false;
    scheduleRebuild();
}

// Where a back action starts: the focused widget when it sits in what is
// shown, else what is shown (the top page or the screen).
QWidget* NuvraAppScaffold::backOrigin() const {
    QWidget* shown = pageHost_->currentWidget();
    QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for the widget itself; when the shown widget has the focus, the last
    // return gives that same widget.
    if (focus && shown && shown->isAncestorOf(focus)) return focus;
    return shown;
}

// Takes one step per call, the first that applies: back inside the active module shell, the top
// page, the last route in history_, the home route, and at the end the question about closing the
// application.
QCoro::Task<> NuvraAppScaffold::handleSystemBack() {
    // A second back action while the question about unsaved work is open is dropped, so the
    // dialogs do not stack. The flag is released as soon as the answer is there, before any step
    // is taken.
    if (goingBack_) co_return;
    goingBack_ = true;
    const QPointer<NuvraAppScaffold> self(this);
    // Taken before the dialog opens, because the dialog moves the focus. The QPointer covers a
    // widget that is destroyed while the person is deciding.
    const QPointer<QWidget> origin = backOrigin();
    // Every way back leaves what is shown: unsaved work is asked about once,
    // before the shell, the page or the route moves.
    auto asking = design::confirmLeavingUnsavedWork(this);
    const bool leave = co_await std::move(asking);
    if (!self) co_return;
    goingBack_ = false;
    if (!leave) co_return;
    LeaveGuard::instance().setActive(false);

    if (origin && ModuleRouteRegistry::navigateBackInActiveShell(origin)) co_return;
    if (pageHost_->topPage()) {
        fireAndForget(pageHost_->back(), QStringLiteral("page back"));
        co_return;
    }
    if (!history_.isEmpty()) {
        targetRoute_ = history_.takeLast();
        scheduleRebuild();
        co_return;
    }
    // While signing in there is no home to fall back to, so back goes straight on to the question
    // about closing.
    if (targetRoute_ != QLatin1String(kHomeRoute) && !isAuthenticating_) {
        targetRoute_ = QString::fromLatin1(kHomeRoute);
        scheduleRebuild();
        co_return;
    }
    // goingBack_ has been released by now, so a flag of its own keeps further back actions from
    // opening a second closing dialog.
    if (askingToClose_) co_return;
    askingToClose_ = true;
    const CloseApplicationTexts texts = closeApplicationTexts(PlatformLocalizationEngine::currentLanguage());
    auto closing = design::NuvraConfirmationDialog::show(this, texts.title, texts.text, texts.close, texts.cancel);
    const std::optional<bool> answer = co_await std::move(closing);
    if (!self) co_return;
    askingToClose_ = false;
    // A dialog that ends without an answer gives nullopt, which counts as staying.
    if (answer.value_or(false)) params_.exitApplication();
}

// Escape goes to the focused widget first and travels up its parents; only
// when none of them took it (and no focused editor, popup or modal dialog
// holds it) does it reach this view or its window and go back. Alt+Left and
// the mouse's back button are for going back only: ordinary controls would
// take them as arrows and clicks, so they go back from wherever they land.
// Either way an open overlay (the notification panel) closes first.
bool NuvraAppScaffold::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress;
    const bool mouse = event->type() == QEvent::MouseButtonRelease;
    // The filter runs for the application's events of every kind, so the cheap test on the type
    // comes first. Keys act on press and the mouse button on release.
    if (!key && !mouse) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Receivers that are not widgets are passed over, and so are widgets of other windows, whose
    // back keys are their own business.
    if (!widget || widget->window() != window()) return false;
    const bool back =
        key ? design::isBackKey(static_cast<QKeyEvent*>(event)) : design::isBackButton(static_cast<QMouseEvent*>(event));
    if (!back) return false;
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr) return false;
    const bool escape = key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (escape && ((widget != this && widget != window()) || PageHost::escapeIsTaken())) return false;
    event->accept();
    if (!design::dismissTopBackOverlay(window())) fireAndForget(handleSystemBack(), QStringLiteral("system back"));
    // The event is used up even when handleSystemBack returns at once because a back action is
    // already under way; the control under it never sees the key or click.
    return true;
}

}  // namespace nuvra
