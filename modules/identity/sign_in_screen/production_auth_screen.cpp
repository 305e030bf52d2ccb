#include "modules/identity/sign_in_screen/production_auth_screen.h"

#include "core/config/nuvra_app_config.h"
#include "modules/identity/sign_in_screen/gradient_action_button.h"
#include "modules/identity/sign_in_screen/sign_in_form_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icons.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/routing/service/quillon_home.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

namespace {

constexpr int kHeaderHeight = 72;
constexpr int kColumnMaxWidth = 540;
constexpr int kCompactBelowHeight = 1150;

const std::vector<std::pair<SessionMode, const char*>>& sessionModeChoices() {
    static const std::vector<std::pair<SessionMode, const char*>> choices{
        {SessionMode::keepMeSignedIn, "sessionModeKeepMeSignedIn"},
        {SessionMode::rememberIdentityOnly, "sessionModeRememberIdentityOnly"},
        {SessionMode::thisDeviceOnly, "sessionModeThisDeviceOnly"},
        {SessionMode::sharedDevice, "sessionModeSharedDevice"}};
    return choices;
}

const std::vector<std::pair<const char*, QString>>& languageChoices() {
    static const std::vector<std::pair<const char*, QString>> choices{{"ar", QStringLiteral("العربية")},
                                                                      {"en", QStringLiteral("English")},
                                                                      {"ku", QStringLiteral("کوردی")},
                                                                      {"tr", QStringLiteral("Türkçe")}};
    return choices;
}

// The named icon when the icon set has it, else a near one it has.
QString iconOr(const QString& name, const QString& fallback) {
    return design::isKnownIcon(name) ? name : fallback;
}

QLabel* plainLabel(const QString& text, const QString& objectName = {}) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!objectName.isEmpty()) label->setObjectName(objectName);
    return label;
}

QLabel* iconLabel(const QString& icon, int size, const QColor& color) {
    auto* label = new QLabel;
    label->setPixmap(design::iconPixmap(icon, size, color));
    label->setFixedSize(size, size);
    return label;
}

// A key of the "platform" namespace (QObject::tr would hide nuvra::tr here).
QString translated(const QString& key) { return nuvra::tr(QStringView(key)); }
QString translated(const char* key) { return nuvra::tr(key); }

QString colorCss(const QColor& color) { return color.name(QColor::HexArgb); }

QFrame* divider(const QColor& color) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(colorCss(color)));
    return line;
}

QPixmap brandMark(const design::ControlTheme& theme) {
    QPixmap image(QStringLiteral(":/assets/icons/quillon_mark.png"));
    if (image.isNull()) image.load(QStringLiteral("assets/icons/quillon_mark.png"));
    const qreal ratio = 2.0;
    QPixmap out(QSize(38, 38) * ratio);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, 38, 38), 9, 9);
    p.setClipPath(clip);
    if (!image.isNull()) {
        p.drawPixmap(QRectF(0, 0, 38, 38), image, image.rect());
    } else {
        // No packaged mark: the initial on the brand colour.
        QLinearGradient gradient(0, 0, 38, 38);
        gradient.setColorAt(0, theme.primary);
        gradient.setColorAt(1, theme.secondary.isValid() ? theme.secondary : theme.primary.darker(130));
        p.fillPath(clip, gradient);
        QFont font = design::themeFont(theme, theme.type.titleLarge, 700);
        p.setFont(font);
        p.setPen(theme.onPrimary);
        p.drawText(QRectF(0, 0, 38, 38), Qt::AlignCenter, QStringLiteral("Q"));
    }
    return out;
}

}  // namespace

ProductionAuthScreen::ProductionAuthScreen(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("production_auth_screen"));
    if (!options_.playAlert) options_.playAlert = [] { QApplication::beep(); };
    if (!options_.playClick) options_.playClick = [] {};
    authService_ = std::make_shared<AuthenticationService>(options_.service);
    tab_ = options_.showRegistrationInitially ? 1 : 0;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    rebuild();
    connect(PlatformLocalizationEngine::notifier(), &LocalizationNotifier::currentLanguageChanged, this,
            [this](const QString&) { rebuild(); });
    connect(design::ControlThemeNotifier::instance(), &design::ControlThemeNotifier::changed, this,
            [this] { rebuild(); });

    NuvraLogger::info(QStringLiteral("Initializing ProductionAuthScreen with Central Config: ") +
                      NuvraAppConfig::identityApiBaseUrl());
    start(loadSavedPreferences(), QStringLiteral("loadSavedPreferences"));
    start(fetchProviders(), QStringLiteral("fetchProviders"));
    start(checkActiveSession(), QStringLiteral("checkActiveSession"));
    start(runServerDiagnostics(), QStringLiteral("runServerDiagnostics"));
}

ProductionAuthScreen::~ProductionAuthScreen() { tasks_.cancel(); }

void ProductionAuthScreen::start(QCoro::Task<> task, const QString& what) {
    tasks_.start(std::move(task), QStringLiteral("[SIGN_IN] ") + what);
}

void ProductionAuthScreen::alert() { options_.playAlert(); }
void ProductionAuthScreen::click() { options_.playClick(); }

// ----- steps -------------------------------------------------------------

QCoro::Task<> ProductionAuthScreen::loadSavedPreferences() {
    QPointer<ProductionAuthScreen> self(this);
    const QMap<QString, QString> saved = co_await PlatformIdentityRuntime::instance().loadSavedIdentityPreferences();
    if (!self) co_return;
    const QString identity = saved.value(QStringLiteral("saved_identity"));
    if (!identity.isEmpty() && inputs_.loginEmail.isEmpty()) {
        inputs_.loginEmail = identity;
        if (loginEmail_ && loginEmail_->lineEdit()) loginEmail_->lineEdit()->setText(identity);
    }
    sessionMode_ = sessionModeFromName(saved.value(QStringLiteral("session_mode"), QStringLiteral("keepMeSignedIn")))
                       .value_or(SessionMode::keepMeSignedIn);
    if (sessionModeSelector_) {
        const QSignalBlocker block(sessionModeSelector_);
        sessionModeSelector_->setCurrentIndex(sessionModeSelector_->findData(sessionModeName(sessionMode_)));
    }
}

QCoro::Task<> ProductionAuthScreen::fetchProviders() {
    QPointer<ProductionAuthScreen> self(this);
    auto service = authService_;
    providersLoading_ = true;
    setError(std::nullopt);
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
    if (!userId || userId->isEmpty()) co_return;
    NuvraLogger::info(QStringLiteral("Found active user session ID: ") + *userId +
                      QStringLiteral(" — restoring session from backend"));
    const AuthenticationResult result = co_await service->restoreSession();
    if (!self) co_return;
    if (result.isSuccess) {
        if (options_.onAuthenticated) options_.onAuthenticated(*userId);
    } else {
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
    if (const std::optional<QString> key = firstFormError(form)) {
        alert();
        setError(translated(*key));
        co_return;
    }
    const QString email = form.email.trimmed();
    const QString password = form.password.trimmed();
    const QString modeName = sessionModeName(sessionMode_);

    QPointer<ProductionAuthScreen> self(this);
    auto service = authService_;
    busy_ = true;
    setError(std::nullopt);
    renderState();

    std::optional<AuthenticationResult> result;
    bool callFailed = false;
    try {
        if (isRegistration) {
            result = co_await service->registerAccount(email, password, inputs_.firstName.trimmed(),
                                                       trimmedOrAbsent(inputs_.secondName),
                                                       trimmedOrAbsent(inputs_.thirdName),
                                                       trimmedOrAbsent(inputs_.surname), trimmedOrAbsent(inputs_.phone),
                                                       modeName);
        } else {
            result = co_await service->login(email, password, modeName);
        }
    } catch (const std::exception& error) {
        NuvraLogger::error(QStringLiteral("Email authentication failed: ") + QString::fromUtf8(error.what()));
        callFailed = true;
    } catch (...) {
        NuvraLogger::error(QStringLiteral("Email authentication failed"));
        callFailed = true;
    }
    if (!self) co_return;
    busy_ = false;
    if (callFailed) {
        alert();
        setError(translated("unknownError"));
        renderState();
        co_return;
    }
    if (!result->isSuccess || !result->user) {
        alert();
        setError(result->error.value_or(translated("unknownError")));
        renderState();
        co_return;
    }
    // The desktop has no autofill context to finish; a credential manager
    // sees the fields' autofill hints.
    click();
    renderState();
    if (options_.onAuthenticated) options_.onAuthenticated(result->user->id);
}

QCoro::Task<> ProductionAuthScreen::authenticateOAuth(QString providerCode, QString clientId) {
    NuvraLogger::info(QStringLiteral("Initiating OAuth login flow for provider: ") + providerCode);
    QPointer<ProductionAuthScreen> self(this);
    auto service = authService_;
    busy_ = true;
    setError(std::nullopt);
    renderState();
    std::optional<AuthenticationResult> result;
    bool callFailed = false;
    try {
        result = co_await service->oauthLogin(providerCode, clientId);
    } catch (const std::exception& error) {
        NuvraLogger::error(QStringLiteral("OAuth authentication failed: ") + QString::fromUtf8(error.what()));
        callFailed = true;
    } catch (...) {
        NuvraLogger::error(QStringLiteral("OAuth authentication failed"));
        callFailed = true;
    }
    if (!self) co_return;
    busy_ = false;
    if (callFailed || !result->isSuccess || !result->user) {
        alert();
        setError(callFailed ? translated("errOAuthUnavailable") : result->error.value_or(translated("errOAuthUnavailable")));
        renderState();
        co_return;
    }
    click();
    renderState();
    if (options_.onAuthenticated) options_.onAuthenticated(result->user->id);
}

void ProductionAuthScreen::setError(std::optional<QString> message) {
    errorMessage_ = std::move(message);
    if (errorBanner_) {
        errorBanner_->setVisible(errorMessage_.has_value());
        errorText_->setText(errorMessage_.value_or(QString()));
    }
}

// ----- build -------------------------------------------------------------

void ProductionAuthScreen::rebuild() {
    setLayoutDirection(PlatformLocalizationEngine::currentTextDirection());
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    providerButtons_.clear();
    const design::ControlTheme theme = design::controlThemeFor(this);

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("auth_content"));
    content_->setAutoFillBackground(true);
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, theme.canvas.isValid() ? theme.canvas : theme.surface);
    content_->setPalette(palette);
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildQuillonHeader());

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("auth_scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    auto* centre = new QHBoxLayout(page);
    auto* columnHost = new QWidget;
    columnHost->setMaximumWidth(kColumnMaxWidth);
    columnHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column_ = new QVBoxLayout(columnHost);
    column_->setContentsMargins(0, 0, 0, 0);
    diagnosticsPanel_ = buildDiagnosticsPanel();
    column_->addWidget(diagnosticsPanel_);
    column_->addWidget(buildSeparatedAuthView());
    column_->addStretch(1);
    centre->addStretch(1);
    centre->addWidget(columnHost, 100);
    centre->addStretch(1);
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
    static_cast<QVBoxLayout*>(this->layout())->addWidget(content_);
    content_->show();

    renderDiagnostics();
    renderProviders();
    renderState();
    applyGeometry();
}

QWidget* ProductionAuthScreen::buildQuillonHeader() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    header_ = new QWidget;
    header_->setObjectName(QStringLiteral("auth_header"));
    header_->setFixedHeight(kHeaderHeight);
    header_->setAutoFillBackground(true);
    QPalette palette = header_->palette();
    palette.setColor(QPalette::Window, theme.surface);
    header_->setPalette(palette);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);

    const QString backLabel = backToHomeLabel(language);
    backButton_ = new QToolButton;
    backButton_->setObjectName(QStringLiteral("auth_back_home"));
    backButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    backButton_->setIcon(design::themedIcon(rtl ? iconOr(QStringLiteral("arrow_forward_rounded"), QStringLiteral("arrow_back_rounded"))
                                                : QStringLiteral("arrow_back_rounded"),
                                            20, theme.onSurface));
    backButton_->setText(backLabel);
    backButton_->setToolTip(backLabel);
    backButton_->setAutoRaise(true);
    backButton_->setCursor(Qt::PointingHandCursor);
    connect(backButton_, &QToolButton::clicked, this, [] { returnToQuillonHome(); });
    row->addWidget(backButton_);

    separator_ = new QFrame;
    separator_->setObjectName(QStringLiteral("auth_header_separator"));
    separator_->setFixedSize(1, 32);
    separator_->setStyleSheet(QStringLiteral("background:%1;").arg(colorCss(theme.outlineVariant)));
    row->addWidget(separator_);

    auto* brand = new QToolButton;
    brand->setObjectName(QStringLiteral("auth_brand"));
    brand->setAutoRaise(true);
    brand->setCursor(Qt::PointingHandCursor);
    auto* brandRow = new QHBoxLayout(brand);
    brandRow->setContentsMargins(4, 2, 4, 2);
    brandRow->setSpacing(8);
    auto* mark = new QLabel;
    mark->setPixmap(brandMark(theme));
    mark->setFixedSize(38, 38);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    auto* arabicName = plainLabel(QStringLiteral("كويلون"));
    arabicName->setFont(design::themeFont(theme, theme.type.titleMedium, 700));
    auto* latinName = plainLabel(QStringLiteral("Quillon"));
    latinName->setFont(design::themeFont(theme, theme.type.labelSmall));
    latinName->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    names->addWidget(arabicName);
    names->addWidget(latinName);
    brandRow->addWidget(mark);
    brandRow->addLayout(names);
    brand->setMinimumSize(brandRow->sizeHint());
    connect(brand, &QToolButton::clicked, this, [] { returnToQuillonHome(); });
    row->addWidget(brand);
    row->addStretch(1);

    diagnosticsToggle_ = new QToolButton;
    diagnosticsToggle_->setObjectName(QStringLiteral("auth_diagnostics_toggle"));
    diagnosticsToggle_->setAutoRaise(true);
    diagnosticsToggle_->setToolTip(translated("tooltipDiagnostics"));
    diagnosticsToggle_->setIconSize(QSize(22, 22));
    connect(diagnosticsToggle_, &QToolButton::clicked, this, [this] {
        diagnosticsShown_ = !diagnosticsShown_;
        renderDiagnostics();
    });
    row->addWidget(diagnosticsToggle_);

    languageSelector_ = new QComboBox;
    languageSelector_->setObjectName(QStringLiteral("auth_language_selector"));
    for (const auto& [code, name] : languageChoices()) languageSelector_->addItem(name, QString::fromLatin1(code));
    languageSelector_->setCurrentIndex(std::max(0, languageSelector_->findData(language)));
    connect(languageSelector_, &QComboBox::activated, this, [this](int index) {
        const QString code = languageSelector_->itemData(index).toString();
        fireAndForget(PlatformLocalizationEngine::setLanguage(code), QStringLiteral("[SIGN_IN] setLanguage"));
    });
    row->addWidget(languageSelector_);

    auto* frame = new QWidget;
    // Narrow windows drop parts of the header instead of growing the window.
    frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* stack = new QVBoxLayout(frame);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(header_);
    stack->addWidget(divider(theme.outlineVariant));
    return frame;
}

QWidget* ProductionAuthScreen::buildDiagnosticsPanel() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(iconLabel(iconOr(QStringLiteral("analytics_rounded"), QStringLiteral("info_outline_rounded")), 20,
                                  theme.primary));
    auto* title = plainLabel(translated("diagnosticsTitle"), QStringLiteral("auth_diag_title"));
    title->setFont(design::themeFont(theme, theme.type.titleSmall));
    titleRow->addWidget(title, 1);
    statusChip_ = plainLabel(QString(), QStringLiteral("auth_diag_status_chip"));
    statusChip_->setWordWrap(false);
    titleRow->addWidget(statusChip_);
    rows->addLayout(titleRow);
    rows->addWidget(divider(theme.outlineVariant));

    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    rows->addWidget(plainLabel(translated("diagEnvironment") + QStringLiteral(" PRODUCTION"), QStringLiteral("auth_diag_environment")));
    auto* apiBase = plainLabel(translated("diagConfiguredApiBase") + QLatin1Char(' ') + NuvraAppConfig::apiBaseUrl(),
                               QStringLiteral("auth_diag_api_base"));
    apiBase->setFont(mono);
    rows->addWidget(apiBase);
    connectivityLine_ = plainLabel(QString(), QStringLiteral("auth_diag_connectivity"));
    rows->addWidget(connectivityLine_);
    auto addTrace = [&](const char* key, const QString& objectName) {
        rows->addWidget(plainLabel(translated(key)));
        auto* text = plainLabel(QString(), objectName);
        text->setFont(mono);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        rows->addWidget(text);
        return text;
    };
    traceText_ = addTrace("diagLastTraceRequest", QStringLiteral("auth_diag_trace"));
    auditText_ = addTrace("diagLastResponseAudit", QStringLiteral("auth_diag_audit"));

    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    params.margin = QMargins(0, 16, 0, 0);
    auto* card = new design::NuvraCard(body, params);
    card->setObjectName(QStringLiteral("auth_diagnostics_panel"));
    return card;
}

QWidget* ProductionAuthScreen::buildSeparatedAuthView() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    cardRows_ = rows;
    lockIcon_ = new QLabel;
    lockIcon_->setObjectName(QStringLiteral("auth_lock_icon"));
    rows->addWidget(lockIcon_, 0, Qt::AlignHCenter);
    auto* title = plainLabel(translated("appTitle"), QStringLiteral("auth_title"));
    title->setAlignment(Qt::AlignCenter);
    title_ = title;
    rows->addWidget(title);
    auto* subtitle = plainLabel(nuvra::tr(u"loginSubtitle", {}, u"platform.identity"), QStringLiteral("auth_subtitle"));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    rows->addWidget(subtitle);

    tabBar_ = new QTabBar;
    tabBar_->setObjectName(QStringLiteral("auth_tabs"));
    tabBar_->setExpanding(true);
    tabBar_->setDrawBase(false);
    tabBar_->addTab(design::themedIcon(iconOr(QStringLiteral("login_rounded"), QStringLiteral("person_rounded")), 18,
                                       theme.primary),
                    translated("tabLogin"));
    tabBar_->addTab(design::themedIcon(iconOr(QStringLiteral("person_add_rounded"), QStringLiteral("add")), 18,
                                       theme.primary),
                    translated("tabRegister"));
    tabBar_->setCurrentIndex(tab_);
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        tab_ = index;
        renderState();
    });
    rows->addWidget(tabBar_);

    errorBanner_ = new QWidget;
    errorBanner_->setObjectName(QStringLiteral("auth_error_banner"));
    errorBanner_->setAttribute(Qt::WA_StyledBackground, true);
    const QColor errorFill = theme.errorContainer.value_or(theme.error.lighter(185));
    errorBanner_->setStyleSheet(QStringLiteral("#auth_error_banner{background:%1;border:1px solid %2;border-radius:8px;}")
                                    .arg(colorCss(errorFill), colorCss(theme.error)));
    auto* bannerRow = new QHBoxLayout(errorBanner_);
    bannerRow->setContentsMargins(12, 10, 12, 10);
    bannerRow->addWidget(iconLabel(QStringLiteral("error_outline_rounded"), 20, theme.error), 0, Qt::AlignTop);
    errorText_ = plainLabel(QString(), QStringLiteral("auth_error_text"));
    errorText_->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.error)));
    bannerRow->addWidget(errorText_, 1);
    rows->addWidget(errorBanner_);
    setError(errorMessage_);

    forms_ = new QStackedWidget;
    forms_->setObjectName(QStringLiteral("auth_forms"));
    forms_->addWidget(buildLoginTab());
    forms_->addWidget(buildRegisterTab());
    rows->addWidget(forms_);

    rows->addWidget(divider(theme.outlineVariant));
    auto* oauthTitle = plainLabel(translated("oauthTitle"), QStringLiteral("auth_oauth_title"));
    oauthTitle->setAlignment(Qt::AlignCenter);
    oauthTitle->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    rows->addWidget(oauthTitle);
    providerArea_ = new QWidget;
    providerArea_->setObjectName(QStringLiteral("auth_providers"));
    auto* flow = new design::FlowLayout(providerArea_, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(providerArea_);

    auto* noteRow = new QHBoxLayout;
    noteRow->addStretch(1);
    noteRow->addWidget(iconLabel(iconOr(QStringLiteral("verified_user_rounded"), QStringLiteral("check_circle_outline_rounded")),
                                 16, theme.success));
    auto* note = plainLabel(securityNote(language), QStringLiteral("auth_security_note"));
    note->setWordWrap(false);
    note->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    noteRow->addWidget(note);
    noteRow->addStretch(1);
    rows->addLayout(noteRow);

    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    params.margin = QMargins(0, 16, 0, 16);
    params.padding = QMargins(24, 16, 24, 16);
    auto* card = new design::NuvraCard(body, params);
    card->setObjectName(QStringLiteral("auth_sign_in_card"));
    return card;
}

design::NuvraTextField* ProductionAuthScreen::buildField(const QString& objectName, const QString& labelKey,
                                                         const QString& hintKey, QString* value, bool secret,
                                                         bool* visible, QStringList autofill) {
    design::NuvraTextFieldParams params;
    params.label = translated(labelKey);
    params.hint = translated(hintKey);
    params.initialValue = *value;
    params.autofillHints = std::move(autofill);
    params.onChanged = [value](const QString& text) { *value = text; };
    auto* field = new design::NuvraTextField(params);
    field->setObjectName(objectName);
    if (secret) applySecret(field, visible);
    return field;
}

void ProductionAuthScreen::applySecret(design::NuvraTextField* field, bool* visible) {
    design::NuvraTextFieldParams next = field->params();
    next.obscureText = !*visible;
    next.suffixIcon = *visible ? iconOr(QStringLiteral("visibility_rounded"), QStringLiteral("lock"))
                               : iconOr(QStringLiteral("visibility_off_rounded"), QStringLiteral("lock"));
    QPointer<design::NuvraTextField> guard(field);
    next.onSuffixTap = [this, guard, visible] {
        // From the event loop: the tapped action is replaced by the update.
        QMetaObject::invokeMethod(
            this,
            [this, guard, visible] {
                if (!guard) return;
                *visible = !*visible;
                applySecret(guard, visible);
            },
            Qt::QueuedConnection);
    };
    field->setParams(next);
}

QWidget* ProductionAuthScreen::buildLoginTab() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("auth_login_form"));
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);

    auto* email = buildField(QStringLiteral("auth_login_email"), QStringLiteral("labelEmail"), QStringLiteral("hintEmail"),
                             &inputs_.loginEmail, false, nullptr, {QStringLiteral("username"), QStringLiteral("email")});
    auto* password = buildField(QStringLiteral("auth_login_password"), QStringLiteral("labelPassword"),
                                QStringLiteral("hintPassword"), &inputs_.loginPassword, true, &loginPasswordVisible_,
                                {QStringLiteral("password")});
    {
        auto params = email->params();
        params.keyboardType = design::NuvraKeyboardType::emailAddress;
        params.textInputAction = design::NuvraTextInputAction::next;
        QPointer<design::NuvraTextField> next(password);
        params.onSubmitted = [next](const QString&) {
            if (next && next->lineEdit()) next->lineEdit()->setFocus();
        };
        email->setParams(params);
        auto secret = password->params();
        secret.textInputAction = design::NuvraTextInputAction::done;
        secret.onSubmitted = [this](const QString&) {
            if (!busy_) start(authenticateEmail(false), QStringLiteral("authenticateEmail"));
        };
        password->setParams(secret);
    }
    loginEmail_ = email;
    rows->addWidget(email);
    rows->addWidget(password);

    auto* caption = plainLabel(translated("lblSessionModeTitle"), QStringLiteral("auth_session_mode_title"));
    caption->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    rows->addWidget(caption);
    sessionModeSelector_ = new QComboBox;
    sessionModeSelector_->setObjectName(QStringLiteral("auth_session_mode"));
    sessionModeSelector_->setMinimumHeight(40);
    for (const auto& [mode, key] : sessionModeChoices()) {
        sessionModeSelector_->addItem(translated(key), sessionModeName(mode));
        if (mode == sessionMode_) sessionModeSelector_->setCurrentIndex(sessionModeSelector_->count() - 1);
    }
    connect(sessionModeSelector_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        sessionMode_ = sessionModeFromName(sessionModeSelector_->itemData(index).toString()).value_or(sessionMode_);
    });
    rows->addWidget(sessionModeSelector_);

    loginButton_ = buildGradientActionButton(iconOr(QStringLiteral("login_rounded"), QStringLiteral("arrow_forward_rounded")),
                                             translated("btnLogin"), [this] { start(authenticateEmail(false), QStringLiteral("authenticateEmail")); });
    loginButton_->setObjectName(QStringLiteral("auth_login_button"));
    rows->addWidget(loginButton_);
    return form;
}

QWidget* ProductionAuthScreen::buildRegisterTab() {
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("auth_register_form"));
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    auto pair = [&](QWidget* a, QWidget* b) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(a, 1);
        row->addWidget(b, 1);
        rows->addLayout(row);
    };
    pair(buildField(QStringLiteral("auth_register_first_name"), QStringLiteral("labelFirstName"),
                    QStringLiteral("hintFirstName"), &inputs_.firstName, false, nullptr, {QStringLiteral("givenName")}),
         buildField(QStringLiteral("auth_register_second_name"), QStringLiteral("labelSecondName"),
                    QStringLiteral("hintSecondName"), &inputs_.secondName, false, nullptr, {QStringLiteral("middleName")}));
    pair(buildField(QStringLiteral("auth_register_third_name"), QStringLiteral("labelThirdName"),
                    QStringLiteral("hintThirdName"), &inputs_.thirdName, false, nullptr, {}),
         buildField(QStringLiteral("auth_register_surname"), QStringLiteral("labelSurname"), QStringLiteral("hintSurname"),
                    &inputs_.surname, false, nullptr, {QStringLiteral("familyName")}));
    auto* email = buildField(QStringLiteral("auth_register_email"), QStringLiteral("labelEmail"), QStringLiteral("hintEmail"),
                             &inputs_.registerEmail, false, nullptr, {QStringLiteral("email"), QStringLiteral("username")});
    auto params = email->params();
    params.keyboardType = design::NuvraKeyboardType::emailAddress;
    email->setParams(params);
    rows->addWidget(email);
    rows->addWidget(buildField(QStringLiteral("auth_register_password"), QStringLiteral("labelPassword"),
                               QStringLiteral("hintPassword"), &inputs_.registerPassword, true,
                               &registerPasswordVisible_, {QStringLiteral("newPassword")}));
    rows->addWidget(buildField(QStringLiteral("auth_register_confirm_password"), QStringLiteral("labelConfirmPassword"),
                               QStringLiteral("hintConfirmPassword"), &inputs_.registerConfirmation, true,
                               &confirmationVisible_, {QStringLiteral("newPassword")}));
    rows->addWidget(buildField(QStringLiteral("auth_register_phone"), QStringLiteral("personPhone"),
                               QStringLiteral("personHintPhone"), &inputs_.phone, false, nullptr,
                               {QStringLiteral("telephoneNumber")}));
    registerButton_ = buildGradientActionButton(iconOr(QStringLiteral("person_add_rounded"), QStringLiteral("add")),
                                                translated("btnRegister"),
                                                [this] { start(authenticateEmail(true), QStringLiteral("authenticateEmail")); });
    registerButton_->setObjectName(QStringLiteral("auth_register_button"));
    rows->addWidget(registerButton_);
    return form;
}

GradientActionButton* ProductionAuthScreen::buildGradientActionButton(const QString& icon, const QString& label,
                                                                      std::function<void()> onPressed) {
    auto* button = new GradientActionButton(icon, label);
    connect(button, &QAbstractButton::clicked, this, [this, onPressed = std::move(onPressed)] {
        if (!busy_) onPressed();
    });
    return button;
}

// ----- render ------------------------------------------------------------

void ProductionAuthScreen::renderState() {
    if (!forms_) return;
    if (tabBar_->currentIndex() != tab_) {
        const QSignalBlocker block(tabBar_);
        tabBar_->setCurrentIndex(tab_);
    }
    forms_->setCurrentIndex(tab_);
    // Only the shown form takes space.
    for (int i = 0; i < forms_->count(); ++i) {
        forms_->widget(i)->setSizePolicy(QSizePolicy::Preferred, i == tab_ ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    forms_->adjustSize();
    loginButton_->setBusy(busy_);
    registerButton_->setBusy(busy_);
    for (int i = 0; i < providerButtons_.size() && i < providers_.size(); ++i) {
        providerButtons_[i]->setParams(providerButtonParams(providers_[i]));
    }
    setError(errorMessage_);
}

void ProductionAuthScreen::renderProviders() {
    if (!providerArea_) return;
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    auto* flow = static_cast<design::FlowLayout*>(providerArea_->layout());
    while (QLayoutItem* item = flow->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    providerButtons_.clear();
    if (providersLoading_) {
        auto* progress = new QProgressBar;
        progress->setObjectName(QStringLiteral("auth_providers_loading"));
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedSize(120, 4);
        flow->addWidget(progress);
    } else if (providers_.isEmpty()) {
        auto* none = plainLabel(translated("msgNoOAuthProviders"), QStringLiteral("auth_no_providers"));
        none->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
        flow->addWidget(none);
    } else {
        for (const OAuthProviderInfo& provider : providers_) {
            auto* button = new design::NuvraButton(providerButtonParams(provider));
            button->setObjectName(QStringLiteral("auth_provider_") + provider.providerCode);
            flow->addWidget(button);
            providerButtons_.append(button);
        }
    }
}

design::NuvraButtonParams ProductionAuthScreen::providerButtonParams(const OAuthProviderInfo& provider) {
    design::NuvraButtonParams params;
    params.label = providerButtonLabel(provider, PlatformLocalizationEngine::currentLanguage());
    params.variant = design::NuvraButtonVariant::outlined;
    params.icon = iconOr(QStringLiteral("security_rounded"), QStringLiteral("admin_panel_settings_rounded"));
    // A button without an action is drawn disabled.
    if (!busy_ && provider.isActive) {
        const QString code = provider.providerCode;
        const QString clientId = provider.clientId;
        params.onPressed = [this, code, clientId] {
            if (!busy_) start(authenticateOAuth(code, clientId), QStringLiteral("authenticateOAuth"));
        };
    }
    return params;
}

void ProductionAuthScreen::renderDiagnostics() {
    if (!diagnosticsPanel_) return;
    const design::ControlTheme theme = design::controlThemeFor(this);
    diagnosticsPanel_->setVisible(diagnosticsShown_);
    const QColor status = serverReachable_ ? theme.success : theme.error;
    diagnosticsToggle_->setIcon(design::themedIcon(
        iconOr(QStringLiteral("bug_report_rounded"), QStringLiteral("info_outline_rounded")), 22,
        diagnosticsShown_ ? theme.primary : theme.onSurface));
    statusChip_->setText(serverStatus_);
    statusChip_->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:10px;padding:2px 10px;")
                                   .arg(colorCss(status), colorCss(QColor(status.red(), status.green(), status.blue(), 36))));
    connectivityLine_->setText(translated("diagApiConnectivity") + QLatin1Char(' ') +
                               (serverReachable_ ? QStringLiteral("ONLINE (Connected)") : QStringLiteral("OFFLINE / UNREACHABLE")));
    connectivityLine_->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(status)));
    traceText_->setText(lastTraceRequest_.value_or(QStringLiteral("None")));
    auditText_->setText(lastResponseAudit_.value_or(QStringLiteral("None")));
}

void ProductionAuthScreen::applyGeometry() {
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
