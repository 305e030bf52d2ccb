#pragma once

// Shared by the sign-in tests: the stand-in back end with its Google
// stand-in on a free loopback port, and a "browser" that loads the
// authorization URL for real, fills in the stand-in's sign-in form and
// follows the redirect to the loopback server.

#include "modules/identity/google_sign_in/google_oauth_settings.h"
#include "sandbox/auth/auth_endpoints.h"
#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <vector>

namespace nuvra::google::testsupport {

inline constexpr char kClientId[] = "sandbox-desktop-client.apps.example";
inline constexpr char kClientSecret[] = "GOCSPX-sandbox-secret-for-tests-0123";

struct StandInBackEnd {
    std::unique_ptr<sandbox::SandboxServer> server;
    quint16 port = 0;

    StandInBackEnd() {
        server = std::make_unique<sandbox::SandboxServer>(sandbox::testsupport::quickSettings());
        sandbox::AuthStandInSettings settings;
        settings.googleClientId = QString::fromLatin1(kClientId);
        settings.googleClientSecret = QString::fromLatin1(kClientSecret);
        sandbox::registerAuthEndpoints(*server, settings);
        port = server->listen(0);
    }

    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    GoogleOAuthSettings oauthSettings() const {
        GoogleOAuthSettings s;
        s.clientId = QString::fromLatin1(kClientId);
        s.clientSecret = QString::fromLatin1(kClientSecret);
        s.authorizationEndpoint = QUrl(origin() + QStringLiteral("/o/oauth2/v2/auth"));
        s.tokenEndpoint = QUrl(origin() + QStringLiteral("/token"));
        return s;
    }
};

// Loads the URL it is given like a browser tab: GET, following redirects.
class FollowingBrowser {
public:
    struct Page {
        int status = 0;
        QByteArray body;
        QUrl url;
        bool finished = false;
    };

    // Lets a test act as the person (deny consent, pick an account) or as
    // a stray local client before the real load.
    std::function<QUrl(QUrl)> rewrite;
    std::function<void(const QUrl& authorizationUrl)> beforeLoad;
    bool load = true;

    std::vector<QUrl> launched;
    std::shared_ptr<Page> page = std::make_shared<Page>();

    // What the person types into the stand-in's sign-in form.
    QString email = sandbox::demo::adminEmail;
    QString password = sandbox::testsupport::quickSettings().demoPassword;

    void open(const QUrl& url) {
        launched.push_back(url);
        if (beforeLoad) beforeLoad(url);
        if (!load) return;
        QNetworkRequest request(rewrite ? rewrite(url) : url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = nam.get(request);
        auto target = page;
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, target] {
            reply->deleteLater();
            const QByteArray body = reply->readAll();
            if (body.contains("id=\"stand-in-sign-in\"")) {
                submitSignIn(reply->url());
                return;
            }
            finish(*target, reply, body);
        });
    }

private:
    static void finish(Page& target, QNetworkReply* reply, const QByteArray& body) {
        target.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        target.body = body;
        target.url = reply->url();
        target.finished = true;
    }

    // Posts the form back with the authorization request's own parameters.
    void submitSignIn(const QUrl& formUrl) {
        QUrlQuery form(formUrl);
        form.removeQueryItem(QStringLiteral("login_hint"));
        form.addQueryItem(QStringLiteral("email"), QString::fromLatin1(QUrl::toPercentEncoding(email)));
        form.addQueryItem(QStringLiteral("password"), QString::fromLatin1(QUrl::toPercentEncoding(password)));
        QUrl action = formUrl;
        action.setQuery(QString());
        QNetworkRequest request(action);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = nam.post(request, form.query(QUrl::FullyEncoded).toUtf8());
        auto target = page;
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, target] {
            reply->deleteLater();
            finish(*target, reply, reply->readAll());
        });
    }

public:
    QNetworkAccessManager nam;
};

inline QString queryValue(const QUrl& url, const QString& name) {
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

}  // namespace nuvra::google::testsupport
