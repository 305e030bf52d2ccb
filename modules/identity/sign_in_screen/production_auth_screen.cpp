/*
 * Runs sign-in as a set of coroutine steps over one block of member state. A step awaits the
 * service or the identity runtime, writes the answer into members, and the render methods copy
 * those members into the current widgets. rebuild() throws the widget tree away and makes a new
 * one when language or theme changes, while typed inputs, error, providers and diagnostics live on
 * in the members. E-mail and provider sign-in share beginAuthentication and finishAuthentication.
 * The screen may be destroyed during any wait, so each step checks a QPointer before it touches
 * members again.
 */
#include "modules/identity/sign_in_screen/production_auth_screen.h"

#include "core/config/nuvra_app_config.h"
#include "modules/identity/sign_in_screen/auth_view_helpers.h"
#include "modules/identity/sign_in_screen/gradient_action_button.h"
#include "modules/identity/sign_in_screen/sign_in_form_rules.h"
#include "platform/common/logged_attempt.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/nuvra_logger.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

using namespace auth_view;

namespace {

constexpr int kColumnMaxWidth = 540;
// The comparison is strict: a height of 1149 is compact, 1150 is not.
constexpr int kCompactBelowHeight = 1150;

}  // namespace

ProductionAuthScreen::ProductionAuthScreen(Options options, QWidget* parent) : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("production_auth_screen"));
    // Both sounds get a callable here because alert() and click() call them unchecked, and an
    // empty std::function throws when called.
    if (!options_.playAlert) options_.playAlert = [] { QApplication::beep(); };
    if (!options_.playClick) options_.playClick = [] {};
    authService_ = std::make_shared<AuthenticationService>(options_.service);
    // Set before rebuild(), whose renderState() carries tab_ into the tab bar and the form stack.
    tab_ = options_.showRegistrationInitially ? 1 : 0;
    // The outer column has to exist first: rebuild() fetches it through layout() and adds the
    // content to it.
    design::flushColumn(this, 0);
    rebuild();
    connect(PlatformLocalizationEngine::notifier(), &LocalizationNotifier::currentLanguageChanged, this,
            [this](const QString&) { rebuild(); });
    connect(design::ControlThemeNotifier::instance(), &design::ControlThemeNotifier::changed, this, [this] { rebuild(); });

    NuvraLogger::info(QStringLiteral("Initializing ProductionAuthScreen with Central Config: ") +
                      NuvraAppConfig::identityApiBaseUrl());
    // QCoro tasks run as soon as they are called, so each step has already reached its first wait
    // when start() takes it. The widgets must therefore be built before this point.
    start(loadSavedPreferences(), QStringLiteral("loadSavedPreferences"));
    start(fetchProviders(), QStringLiteral("fetchProviders"));
    start(checkActiveSession(), QStringLiteral("checkActiveSession"));
    start(runServerDiagnostics(), QStringLiteral("runServerDiagnostics"));
}

// Cancelled in the destructor body, while the members the steps use still exist.
ProductionAuthScreen::~ProductionAuthScreen() { tasks_.cancel(); }

void ProductionAuthScreen::start(QCoro::Task<> task, const QString& what) {
    tasks_.start(std::move(task), QStringLiteral("[SIGN_IN] ") + what);
}

void ProductionAuthScreen::alert() { options_.playAlert(); }
void ProductionAuthScreen::click() { options_.playClick(); }

// ----- steps -------------------------------------------------------------

QCoro::Task<> ProductionAuthScreen::loadSavedPreferences() {
    // Turns null when the screen is destroyed; after the wait it is the only thing that may be
    // looked at before members are used.
    QPointer<ProductionAuthScreen> self(this);
    const QMap<QString, QString> saved = co_await PlatformIdentityRuntime::instance().loadSavedIdentityPreferences();
    if (!self) co_return;
    const QString identity = saved.value(QStringLiteral("saved_identity"));
    // Preferences arrive after the form is already usable, so a saved identity fills an empty
    // field and never replaces typed text.
    if (!identity.isEmpty() && inputs_.loginEmail.isEmpty()) {
        inputs_.loginEmail = identity;
        if (loginEmail_ && loginEmail_->lineEdit()) loginEmail_->lineEdit()->setText(identity);
    }
    // Two fallbacks lead to keepMeSignedIn: the first for a missing entry, value_or for a stored
    // name that is no known mode.
    sessionMode_ = sessionModeFromName(saved.value(QStringLiteral("session_mode"), QStringLiteral("keepMeSignedIn")))
                       .value_or(SessionMode::keepMeSignedIn);
    if (sessionModeSelector_) {
        // Showing the stored mode is not a user's choice, so the selector stays silent while its
        // index is set.
        const QSignalBlocker block(sessionModeSelector_);
        sessionModeSelector_->setCurrentIndex(sessionModeSelector_->findData(sessionModeName(sessionMode_)));
    }
}

QCoro::Task<> ProductionAuthScreen::fetchProviders() {
    QPointer<ProductionAuthScreen> self(this);
    // The coroutine's own shared_ptr keeps the service alive until the call returns, even if the
    // screen is gone by then.
    auto service = authService_;
    providersLoading_ = true;
    setError(std::nullopt);
    // Rendered once before the wait to show the loading state, and again when the list is in.
    renderProviders();
    const QList<OAuthProviderInfo> list = co_await service->fetchProviders();
    if (!self) co_return;
    providers_ = list;
    providersLoading_ = false;
    renderProviders();
}

QCoro::Task<> ProductionAuthScreen::checkActiveSession() {
    QPointer<ProductionAuthScreen> self(this);
    auto service = authService_;
    const std::optional<QString> userId = PlatformIdentityRuntime::instance().activeUserId();
    // Without a remembered user there is nothing to restore, and no request is sent.
    if (!userId || userId->isEmpty()) co_return;
    NuvraLogger::info(QStringLiteral("Found active user session ID: ") + *userId +
                      QStringLiteral(" — restoring session from backend"));
    const AuthenticationResult result = co_await service->restoreSession();
    if (!self) co_return;
    if (result.isSuccess) {
        // The id reported is the one held before the request, not one read from the answer.
        if (options_.onAuthenticated) options_.onAuthenticated(*userId);
    } else {
        // A failed restore goes to the log alone: the user asked for nothing, so there is no
        // banner and no sound.
        NuvraLogger::warning(QStringLiteral("Active session restoration failed: ") + result.error.value_or(QString()));
    }
}

QCoro::Task<> ProductionAuthScreen::runServerDiagnostics() {
    QPointer<ProductionAuthScreen> self(this);
    auto service = authService_;
    const bool reachable = co_await service->checkConnectivity();
    if (!self) co_return;
    serverStatus_ = reachable ? QStringLiteral("ONLINE") : QStringLiteral("OFFLINE / UNREACHABLE");
    serverReachable_ = reachable;
    // Trace and audit are texts chosen from the one boolean, not copied from the exchange; a
    // change to the health request needs a change here too.
    lastTraceRequest_ = QStringLiteral("GET /health/");
    lastResponseAudit_ = QStringLiteral("Status: ") + (reachable ? QStringLiteral("200 UP") : QStringLiteral("UNREACHABLE"));
    renderDiagnostics();
}

QCoro::Task<> ProductionAuthScreen::authenticateEmail(bool isRegistration) {
    SignInFormInput form;
    form.isRegistration = isRegistration;
    form.email = isRegistration ? inputs_.registerEmail : inputs_.loginEmail;
    form.password = isRegistration ? inputs_.registerPassword : inputs_.loginPassword;
    form.confirmation = inputs_.registerConfirmation;
    form.firstName = inputs_.firstName;
    form.phone = inputs_.phone;
    // Checked before beginAuthentication(), so a rejected form never makes the screen busy and
    // sends nothing. The rules return a translation key, not a text.
    if (const std::optional<QString> key = firstFormError(form)) {
        alert();
        setError(translated(*key));
        co_return;
    }
    // The trimmed copies are what gets sent: " abcd1234 " leaves as "abcd1234".
    const QString email = form.email.trimmed();
    const QString password = form.password.trimmed();
    // Read before the wait, so changing the selector during the request doesn't alter the mode
    // already sent.
    const QString modeName = sessionModeName(sessionMode_);

    QPointer<ProductionAuthScreen> self(this);
    auto service = authService_;
    beginAuthentication();
    // Only the chosen branch of the conditional is evaluated, so one request starts. Optional
    // names and the phone pass through trimmedOrAbsent, which leaves blank ones out of the
    // request.
    auto authenticating = loggedAttempt(
        isRegistration ? service->registerAccount(email, password, inputs_.firstName.trimmed(),
                                                  trimmedOrAbsent(inputs_.secondName), trimmedOrAbsent(inputs_.thirdName),
                                                  trimmedOrAbsent(inputs_.surname), trimmedOrAbsent(inputs_.phone), modeName)
                       : service->login(email, password, modeName),
        QStringLiteral("Email authentication failed"), &NuvraLogger::error);
    const std::optional<AuthenticationResult> result = co_await std::move(authenticating);
    if (!self) co_return;
    // The fallback text is used when there is no result or the result carries no message of its
    // own.
    finishAuthentication(result, translated("unknownError"));
}

QCoro::Task<> ProductionAuthScreen::authenticateOAuth(QString providerCode, QString clientId) {
    NuvraLogger::info(QStringLiteral("Initiating OAuth login flow for provider: ") + providerCode);
    QPointer<ProductionAuthScreen> self(this);
    auto service = authService_;
    const QString modeName = sessionModeName(sessionMode_);
    beginAuthentication();
    auto authenticating = loggedAttempt(service->oauthLogin(providerCode, clientId, modeName),
                                        QStringLiteral("OAuth authentication failed"), &NuvraLogger::error);
    const std::optional<AuthenticationResult> result = co_await std::move(authenticating);
    if (!self) co_return;
    finishAuthentication(result, translated("errOAuthUnavailable"));
}

void ProductionAuthScreen::beginAuthentication() {
    // The flag goes up and the old error goes away before rendering, so the buttons lock and no
    // stale message stands beside the new attempt.
    busy_ = true;
    setError(std::nullopt);
    renderState();
}

void ProductionAuthScreen::finishAuthentication(const std::optional<AuthenticationResult>& result, const QString& fallbackError) {
    // Lowered before either branch renders, so both outcomes unlock the buttons.
    busy_ = false;
    // Three cases count as failure: no result, a refused one, and a success without a user. The
    // last matters because the id is read from the user below.
    if (!result || !result->isSuccess || !result->user) {
        alert();
        setError(result ? result->error.value_or(fallbackError) : fallbackError);
        renderState();
        return;
    }
    // The desktop has no autofill context to finish; a credential manager
    // sees the fields' autofill hints.
    click();
    renderState();
    // Called last, when the screen has already left its busy state.
    if (options_.onAuthenticated) options_.onAuthenticated(result->user->id);
}

void ProductionAuthScreen::setError(std::optional<QString> message) {
    // The parameter is a copy, so renderState() can pass errorMessage_ itself to fill a freshly
    // built banner.
    errorMessage_ = std::move(message);
    if (errorBanner_) {
        errorBanner_->setVisible(errorMessage_.has_value());
        errorText_->setText(errorMessage_.value_or(QString()));
    }
}

// ----- build -------------------------------------------------------------

void ProductionAuthScreen::rebuild() {
    setLayoutDirection(PlatformLocalizationEngine::currentTextDirection());
    // Hidden at once but deleted later: a rebuild can start from a signal of the language selector
    // inside this very tree, and deleting the sender during its own signal would crash.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    // These pointers lead into the old tree and must not outlive it.
    providerButtons_.clear();
    const design::ControlTheme theme = design::controlThemeFor(this);

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("auth_content"));
    content_->setAutoFillBackground(true);
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, theme.canvas.isValid() ? theme.canvas : theme.surface);
    content_->setPalette(palette);
    auto* layout = design::flushColumn(content_, 0);
    layout->addWidget(buildQuillonHeader(content_));

    auto* scroll = design::makeFlatScrollArea(content_, QStringLiteral("auth_scroll"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    scroll->setWidget(page);  // while it is still empty
    auto* centre = new QHBoxLayout(page);
    auto* columnHost = new QWidget(page);
    columnHost->setMaximumWidth(kColumnMaxWidth);
    columnHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column_ = design::flushColumn(columnHost);
    diagnosticsPanel_ = buildDiagnosticsPanel(columnHost);
    column_->addWidget(diagnosticsPanel_);
    column_->addWidget(buildSeparatedAuthView(columnHost));
    column_->addStretch(1);
    centre->addStretch(1);
    // Stretch 100 against 1 and 1 gives the column nearly all the width until it reaches 540;
    // beyond that the sides share the rest, about 370 each in a 1280 wide window.
    centre->addWidget(columnHost, 100);
    centre->addStretch(1);
    layout->addWidget(scroll, 1);
    // The cast relies on the constructor's flushColumn having installed a vertical box.
    static_cast<QVBoxLayout*>(this->layout())->addWidget(content_);
    // A child created under a visible parent starts hidden, and rebuilds happen while the screen
    // is open.
    content_->show();

    renderDiagnostics();
    renderProviders();
    renderState();
    applyGeometry();
}

void ProductionAuthScreen::renderState() {
    if (!forms_) return;
    if (tabBar_->currentIndex() != tab_) {
        // tab_ is already the truth here; a signal from the bar would report the change back as a
        // user's click.
        const QSignalBlocker block(tabBar_);
        tabBar_->setCurrentIndex(tab_);
    }
    forms_->setCurrentIndex(tab_);
    // Only the shown form takes space.
    for (int i = 0; i < forms_->count(); ++i) {
        // A stacked widget sizes itself for its largest page, but a page with an Ignored vertical
        // policy adds no height. On tab 0 the long registration form thus doesn't stretch the
        // sign-in card.
        forms_->widget(i)->setSizePolicy(QSizePolicy::Preferred, i == tab_ ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    forms_->adjustSize();
    loginButton_->setBusy(busy_);
    registerButton_->setBusy(busy_);
    // Buttons and providers are paired by index; both bounds are needed because the two lists can
    // differ in length between renders.
    for (int i = 0; i < providerButtons_.size() && i < providers_.size(); ++i) {
        providerButtons_[i]->setParams(providerButtonParams(providers_[i]));
    }
    setError(errorMessage_);
}

void ProductionAuthScreen::applyGeometry() {
    // Nothing to size until a header has been built.
    if (!header_) return;
    // Lower windows get the compact card: smaller gaps, icon and title.
    const bool compact = height() < kCompactBelowHeight;
    const design::ControlTheme theme = design::controlThemeFor(this);
    cardRows_->setContentsMargins(8, compact ? 8 : 16, 8, compact ? 8 : 16);
    cardRows_->setSpacing(compact ? 12 : 20);
    const int lockSize = compact ? 36 : 48;
    lockIcon_->setPixmap(design::iconPixmap(QStringLiteral("lock"), lockSize, theme.primary));
    lockIcon_->setFixedSize(lockSize, lockSize);
    title_->setFont(design::themeFont(theme, compact ? theme.type.titleMedium : theme.type.titleLarge, 700));
    // Height decides the card's density, width alone decides the header: first the back label
    // goes, then the separator and the diagnostics toggle.
    const HeaderFit fit = headerFitFor(width());
    backButton_->setToolButtonStyle(fit.showBackLabel ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    separator_->setVisible(fit.showSeparatorAndDiagnostics);
    diagnosticsToggle_->setVisible(fit.showSeparatorAndDiagnostics);
}

void ProductionAuthScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyGeometry();
}

}  // namespace nuvra
