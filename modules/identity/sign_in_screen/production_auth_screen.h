#pragma once

#include "modules/identity/authentication/authentication_service.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"
#include "platform/identity/session_mode.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace nuvra {

class GradientActionButton;

// The sign-in screen: e-mail sign-in, registration, external providers,
// session restore, language choice, the way back home and a diagnostics
// panel. It reports the signed-in user through onAuthenticated and
// navigates nowhere itself.
class ProductionAuthScreen final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::function<void(const QString& userId)> onAuthenticated;
        bool showRegistrationInitially = false;
        // How the service is built (none: the production service).
        AuthenticationService::Dependencies service;
        // The system's feedback sounds (none: the application beep for the
        // alert, silence for the click).
        std::function<void()> playAlert;
        std::function<void()> playClick;
    };

    explicit ProductionAuthScreen(Options options, QWidget* parent = nullptr);
    ~ProductionAuthScreen() override;

    // State, for the scaffold and tests.
    bool isBusy() const { return busy_; }
    bool isDiagnosticsShown() const { return diagnosticsShown_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    SessionMode sessionMode() const { return sessionMode_; }
    int currentTab() const { return tab_; }
    bool areProvidersLoading() const { return providersLoading_; }
    const QList<OAuthProviderInfo>& providers() const { return providers_; }

    // The screen's steps.
    QCoro::Task<> loadSavedPreferences();
    QCoro::Task<> fetchProviders();
    QCoro::Task<> checkActiveSession();
    QCoro::Task<> runServerDiagnostics();
    QCoro::Task<> authenticateEmail(bool isRegistration);
    QCoro::Task<> authenticateOAuth(QString providerCode, QString clientId);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Inputs {
        QString loginEmail, loginPassword;
        QString registerEmail, registerPassword, registerConfirmation;
        QString firstName, secondName, thirdName, surname, phone;
    };

    // Whole-screen build (at start and on every language change) and the
    // updates of the parts that follow the state.
    // Each part is made inside the widget that shows it: a finished part moved
    // into another parent is restyled whole under the application style sheet.
    void rebuild();
    QWidget* buildQuillonHeader(QWidget* parent);
    QWidget* buildDiagnosticsPanel(QWidget* parent);
    QWidget* buildSeparatedAuthView(QWidget* parent);
    QWidget* buildLoginTab(QWidget* parent);
    QWidget* buildRegisterTab(QWidget* parent);
    GradientActionButton* buildGradientActionButton(const QString& icon, const QString& label, std::function<void()> onPressed,
                                                    QWidget* parent);
    design::NuvraTextField* buildField(QWidget* parent, const QString& objectName, const QString& labelKey,
                                       const QString& hintKey, QString* value, bool secret, bool* visible, QStringList autofill);
    void applySecret(design::NuvraTextField* field, bool* visible);
    void renderState();
    void renderProviders();
    design::NuvraButtonParams providerButtonParams(const OAuthProviderInfo& provider);
    void renderDiagnostics();
    void applyGeometry();
    void setError(std::optional<QString> message);
    void alert();
    void click();
    void start(QCoro::Task<> task, const QString& what);
    // Both sign-in paths: the screen goes busy, then shows the answer's error or hands the user on.
    void beginAuthentication();
    void finishAuthentication(const std::optional<AuthenticationResult>& result, const QString& fallbackError);

    Options options_;
    std::shared_ptr<AuthenticationService> authService_;
    TaskScope tasks_;

    // State.
    int tab_ = 0;
    bool providersLoading_ = true;
    QList<OAuthProviderInfo> providers_;
    std::optional<QString> errorMessage_;
    SessionMode sessionMode_ = SessionMode::keepMeSignedIn;
    bool loginPasswordVisible_ = false, registerPasswordVisible_ = false, confirmationVisible_ = false;
    Inputs inputs_;
    bool busy_ = false;
    bool diagnosticsShown_ = false;
    QString serverStatus_ = QStringLiteral("Unknown");
    bool serverReachable_ = false;
    std::optional<QString> lastTraceRequest_;
    std::optional<QString> lastResponseAudit_;

    // Views of the current build.
    QWidget* content_ = nullptr;
    QWidget* header_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QWidget* separator_ = nullptr;
    QToolButton* diagnosticsToggle_ = nullptr;
    QComboBox* languageSelector_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* diagnosticsPanel_ = nullptr;
    QLabel* statusChip_ = nullptr;
    QLabel* connectivityLine_ = nullptr;
    QLabel* traceText_ = nullptr;
    QLabel* auditText_ = nullptr;
    QVBoxLayout* cardRows_ = nullptr;
    QLabel* lockIcon_ = nullptr;
    QLabel* title_ = nullptr;
    QTabBar* tabBar_ = nullptr;
    QWidget* errorBanner_ = nullptr;
    QLabel* errorText_ = nullptr;
    QStackedWidget* forms_ = nullptr;
    QWidget* providerArea_ = nullptr;
    QList<design::NuvraButton*> providerButtons_;
    GradientActionButton* loginButton_ = nullptr;
    GradientActionButton* registerButton_ = nullptr;
    QComboBox* sessionModeSelector_ = nullptr;
    QPointer<design::NuvraTextField> loginEmail_;
};

}  // namespace nuvra
