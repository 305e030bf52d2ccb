#pragma once

#include "modules/identity/google_sign_in/google_desktop_oauth_cancelled.h"
#include "modules/identity/google_sign_in/google_oauth_settings.h"
#include "modules/identity/google_sign_in/pkce.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace nuvra {
class Clock;
class ExternalOpener;
}  // namespace nuvra

namespace nuvra::google {

class LoopbackRedirectServer;

using FormFields = QList<QPair<QString, QString>>;

// Opens a URL in the external browser; throws when it cannot.
using BrowserLauncher = std::function<void(const QUrl& url)>;
// Posts form fields; the response body as text. Throws on a status outside
// 200-299 or a transport failure.
using FormPoster = std::function<QCoro::Task<QString>(QUrl url, FormFields fields)>;

// A failure of the flow other than a cancellation, passed on to the caller.
class GoogleSignInError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::chrono::seconds kGoogleSignInWaitLimit{180};

// One Google sign-in: authorization code with PKCE (S256) and state in the
// system browser, the redirect to a loopback server of its own, and the
// code exchange. Only the ID token of the answer is kept.
class GoogleDesktopOAuth {
public:
    struct Options {
        GoogleOAuthSettings settings;
        std::chrono::milliseconds waitLimit = kGoogleSignInWaitLimit;
        BrowserLauncher launchBrowser;  // default: launchExternally
        FormPoster postForm;            // default: google::postForm
        RandomIndex random;             // default: the secure generator
        Clock* clock = nullptr;         // default: the system clock
    };

    explicit GoogleDesktopOAuth(Options options);
    ~GoogleDesktopOAuth();
    GoogleDesktopOAuth(const GoogleDesktopOAuth&) = delete;
    GoogleDesktopOAuth& operator=(const GoogleDesktopOAuth&) = delete;

    // The deployment's client (environment), 180 s, the system browser.
    // Throws GoogleSignInNotConfigured.
    static std::unique_ptr<GoogleDesktopOAuth> fromConfig();

    // The ID token; throws GoogleDesktopOAuthCancelled or another failure.
    QCoro::Task<QString> signIn();
    // Ends a running flow as closed (its server closes at once).
    void cancel();

    // The loopback port of the running flow (0 when none).
    quint16 redirectPort() const;

    // The browser opener for flows built by fromConfig(); the scaffold
    // installs the desktop one, tests their own. None: the desktop opener.
    static void setExternalOpener(std::shared_ptr<ExternalOpener> opener);

private:
    QUrl authorizationUrl(const QString& redirectUri, const QString& challenge, const QString& state) const;
    QCoro::Task<QString> exchangeCode(QString code, QString redirectUri, QString verifier);

    Options options_;
    QPointer<LoopbackRedirectServer> server_;
};

// Opens `url` through the installed ExternalOpener; "Could not open the browser." when refused.
void launchExternally(const QUrl& url);
// A plain client of its own: no base URL, no interceptors, no credentials.
QCoro::Task<QString> postForm(QUrl url, FormFields fields);

// The Google ID token, or none when the flow was cancelled; any other
// failure is GoogleSignInError "Google sign-in could not complete: " + message.
QCoro::Task<std::optional<QString>> requestGoogleIdToken();

}  // namespace nuvra::google
