/*
 * Runs a Google sign-in for a desktop program: signIn starts a loopback server, sends the browser
 * to the authorization URL, waits for the redirect and trades its code for an ID token. The
 * verifier, state and redirect address made at the start tie these steps together. Browser, form
 * poster, random source and clock come from Options, with real defaults for those left empty.
 * requestGoogleIdToken wraps the flow for callers and turns its outcome into a token, none, or one
 * kind of error.
 */
#include "modules/identity/google_sign_in/google_desktop_oauth.h"

#include "modules/identity/google_sign_in/loopback_redirect_server.h"
#include "modules/identity/google_sign_in/redirect_wait.h"
#include "platform/common/api_query.h"
#include "platform/common/clock.h"
#include "platform/common/error_text.h"
#include "platform/common/external_opener.h"
#include "platform/common/json.h"
#include "platform/common/ui/desktop_external_opener.h"
#include "platform/network/http_client.h"
#include "platform/network/http_response.h"

#include <memory>

namespace nuvra::google {

namespace {

// Lets unique_ptr hand a QObject to the event loop for deletion instead of deleting it on the
// spot.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// One slot for the whole process, created on first use; it stays empty until setExternalOpener
// fills it.
std::shared_ptr<ExternalOpener>& installedOpener() {
    static std::shared_ptr<ExternalOpener> opener;
    return opener;
}

}  // namespace

void GoogleDesktopOAuth::setExternalOpener(std::shared_ptr<ExternalOpener> opener) { installedOpener() = std::move(opener); }

void launchExternally(const QUrl& url) {
    // The local copy keeps the opener alive through the call, even if another one is installed
    // meanwhile.
    std::shared_ptr<ExternalOpener> opener = installedOpener();
    if (!opener) opener = std::make_shared<DesktopExternalOpener>();
    if (!opener->openUrl(url)) throw GoogleSignInError("Could not open the browser.");
}

// Both parameters are taken by value: the coroutine frame needs its own copies across the
// suspension at fetch.
QCoro::Task<QString> postForm(QUrl url, FormFields fields) {
    // Its own client: the platform client's base URL, interceptors and
    // bearer token have no business with Google.
    auto client = HttpClient::create();
    client->setConnectionPolicy(ConnectionPolicy::standard());
    RequestOptions options;
    options.method = QStringLiteral("POST");
    // With no base URL on this client, the path has to carry the complete encoded address.
    options.path = url.toString(QUrl::FullyEncoded);
    options.contentType = QStringLiteral("application/x-www-form-urlencoded");
    options.responseType = ResponseType::plain;
    FormData form;
    for (const auto& [name, value] : fields) form.add(name, value);
    options.setBody(std::move(form));
    HttpResponse response = co_await client->fetch(std::move(options));
    co_return QString::fromUtf8(response.body);
}

GoogleDesktopOAuth::GoogleDesktopOAuth(Options options) : options_(std::move(options)) {
    // Only empty members are filled, so a caller can replace one part and keep the defaults for
    // the rest.
    if (!options_.launchBrowser) options_.launchBrowser = launchExternally;
    if (!options_.postForm) options_.postForm = postForm;
    if (!options_.random) options_.random = secureRandomIndex;
    // The clock is borrowed, not owned, and has to outlive the flow.
    if (options_.clock == nullptr) options_.clock = &SystemClock::instance();
}

// Closing the server ends a wait that is still running. The QPointer is null once the server has
// been deleted, so a finished flow does nothing here.
GoogleDesktopOAuth::~GoogleDesktopOAuth() {
    if (server_) server_->close();
}

std::unique_ptr<GoogleDesktopOAuth> GoogleDesktopOAuth::fromConfig() {
    Options options;
    options.settings = GoogleOAuthSettings::fromEnvironment();
    return std::make_unique<GoogleDesktopOAuth>(std::move(options));
}

// The closed check matters because a closed server object lives on until the event loop deletes
// it; the port must already read 0 by then.
quint16 GoogleDesktopOAuth::redirectPort() const { return server_ && !server_->isClosed() ? server_->port() : 0; }

void GoogleDesktopOAuth::cancel() {
    if (server_) server_->close();
}

QUrl GoogleDesktopOAuth::authorizationUrl(const QString& redirectUri, const QString& challenge, const QString& state) const {
    // Starts from the configured endpoint and adds the query to it. Only the challenge goes into
    // this URL; the verifier stays in the process until the exchange.
    QUrl url = options_.settings.authorizationEndpoint;
    ApiQuery query;
    query.add(QStringLiteral("client_id"), options_.settings.clientId)
        .add(QStringLiteral("redirect_uri"), redirectUri)
        .add(QStringLiteral("response_type"), "code")
        .add(QStringLiteral("scope"), "openid email profile")
        .add(QStringLiteral("code_challenge"), challenge)
        .add(QStringLiteral("code_challenge_method"), "S256")
        .add(QStringLiteral("state"), state)
        .add(QStringLiteral("prompt"), "select_account");
    query.applyTo(url);
    return url;
}

QCoro::Task<QString> GoogleDesktopOAuth::signIn() {
    // A new verifier and state for each call, so a redirect meant for an earlier sign-in does not
    // match this one.
    const QString verifier = randomString(64, options_.random);
    const QString state = randomString(32, options_.random);
    const QString challenge = codeChallengeFor(verifier);

    // Owned here: the server lives as long as this call (deleted from the
    // event loop, so an answer it just wrote is not cut off).
    std::unique_ptr<LoopbackRedirectServer, DeleteLater> server(new LoopbackRedirectServer);
    server->start();
    // Makes the running server reachable for cancel, redirectPort and the destructor, without
    // owning it.
    server_ = server.get();
    // Taken into a local, so the cleanup in the catch block works on locals alone.
    Clock& clock = *options_.clock;
    // Stays empty if the browser launch throws, which tells the catch block that there is no timer
    // to cancel.
    std::optional<Clock::CallId> limit;
    try {
        const QString redirectUri = QStringLiteral("http://127.0.0.1:%1/").arg(server->port());
        // Waiting before the browser opens, so no redirect can be missed.
        RedirectWait wait(*server, state);
        options_.launchBrowser(authorizationUrl(redirectUri, challenge, state));
        RedirectWait* waiting = &wait;
        // The limit covers the wait for the redirect only; the exchange below runs without it. The
        // callback holds a bare pointer to wait, so the call is cancelled as soon as the wait is
        // over.
        limit = clock.callAfter(options_.waitLimit, &wait, [waiting] {
            waiting->fail(std::make_exception_ptr(GoogleDesktopOAuthCancelled(QStringLiteral("timeout"))));
        });
        const QString code = co_await wait.result();
        clock.cancelCall(*limit);
        // Keeps the catch block from cancelling the same call again if the exchange fails.
        limit.reset();
        // The code is in: nothing more is accepted on the port.
        server->close();
        // The same redirectUri text goes out a second time, because the token endpoint compares it
        // with the one in the authorization request.
        QString idToken = co_await exchangeCode(code, redirectUri, verifier);
        co_return idToken;
    } catch (...) {
        if (limit) clock.cancelCall(*limit);
        server->close();
        throw;
    }
}

// Strings by value again, since they must survive the suspension at the post.
QCoro::Task<QString> GoogleDesktopOAuth::exchangeCode(QString code, QString redirectUri, QString verifier) {
    const FormFields fields{{QStringLiteral("code"), code},
                            {QStringLiteral("client_id"), options_.settings.clientId},
                            {QStringLiteral("client_secret"), options_.settings.clientSecret},
                            {QStringLiteral("redirect_uri"), redirectUri},
                            {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                            {QStringLiteral("code_verifier"), verifier}};
    const QString body = co_await options_.postForm(options_.settings.tokenEndpoint, fields);
    const QByteArray bytes = body.toUtf8();
    // The last argument turns off parse exceptions: a body such as "<html>" yields a discarded
    // value, which is no object and falls through to the error at the end.
    const Json answer = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (answer.is_object()) {
        const auto it = answer.find("id_token");
        // A missing, non-text or empty id_token all end in the same error, so a returned token is
        // never empty.
        if (it != answer.end() && it->is_string() && !it->get<std::string>().empty()) {
            co_return QString::fromStdString(it->get<std::string>());
        }
    }
    throw GoogleSignInError("Google did not return an ID token.");
}

QCoro::Task<std::optional<QString>> requestGoogleIdToken() {
    std::optional<QString> token;
    std::exception_ptr failure;
    try {
        // Inside the try, so missing settings are reported in the same wrapped form as a failed
        // flow.
        std::unique_ptr<GoogleDesktopOAuth> flow = GoogleDesktopOAuth::fromConfig();
        token = co_await flow->signIn();
    } catch (const GoogleDesktopOAuthCancelled&) {
        // Every cancellation reason, "timeout" and "access_denied" alike, becomes an empty result
        // rather than an error.
        co_return std::nullopt;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A refused browser, for example, reads "Google sign-in could not complete: Could not open
        // the browser."
        throw GoogleSignInError(
            ("Google sign-in could not complete: " + withoutExceptionPrefix(errorText(failure))).toStdString());
    }
    co_return token;
}

}  // namespace nuvra::google
