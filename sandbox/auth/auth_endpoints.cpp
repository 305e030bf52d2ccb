/*
 * Signs users in by e-mail and password, registers new accounts, and plays Google's part in an
 * OAuth code flow with PKCE. A Google sign-in passes through the authorization page, the posted
 * form and the token exchange, and ends at the authenticate route with the ID token; each step
 * hands the next a code or token obtained from GoogleStandIn. The routes share one AuthState,
 * whose throttle counts password failures from both the JSON login and the Google form. Password
 * hashing is handed to a worker, and the callback that follows updates accounts and throttle and
 * builds the reply.
 */
#include "sandbox/auth/auth_endpoints.h"

#include "platform/common/new_password_rule.h"
#include "sandbox/api_error.h"
#include "sandbox/auth/google_stand_in.h"
#include "sandbox/auth/password_rule.h"
#include "sandbox/auth/sign_in_sessions.h"
#include "sandbox/auth/sign_in_throttle.h"
#include "sandbox/password_hash.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include <openssl/crypto.h>

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace nuvra::sandbox {

namespace {

// In seconds: 15 minutes for the access token and 604800, a week, for the refresh token. The first
// is also reported to the client as expires_in.
constexpr int kAccessLifetime = 900;
constexpr int kRefreshLifetime = 7 * 24 * 3600;
// How long an authorization code, and below it an ID token, can be redeemed, counted from the
// moment of issue.
constexpr qint64 kCodeLifetimeSeconds = 300;
constexpr qint64 kIdTokenLifetimeSeconds = 600;

// 65536 bytes, applied to the three POST routes, which accept requests from callers who have not
// signed in.
constexpr qint64 kAuthBodyLimit = 64 * 1024;

SignInThrottle::Limits throttleLimits(const AuthStandInSettings& s) {
    SignInThrottle::Limits limits;
    limits.failuresPerAccountAndSource = s.maxFailedAttempts;
    limits.failuresPerSource = s.maxFailuresPerSource;
    limits.registrationsPerSource = s.maxRegistrationsPerSource;
    limits.window = s.throttleWindow;
    limits.capacity = s.throttleCapacity;
    return limits;
}

// Lives as long as any route or pending callback holds it. Member order matters: the constructor
// moves its argument into settings and then builds throttle from that member, so settings must
// stay declared before throttle.
struct AuthState {
    AuthStandInSettings settings;
    GoogleStandIn google;
    SignInThrottle throttle;
    explicit AuthState(AuthStandInSettings s) : settings(std::move(s)), throttle(throttleLimits(settings)) {}
};

using AuthStatePtr = std::shared_ptr<AuthState>;

std::string utf8(const QString& text) { return text.toStdString(); }

// A body member as text: strings as they are, numbers in their JSON form.
QString bodyText(const Json& body, const char* key) {
    // A missing member, null, a boolean, an array or an object all come out as empty text, so
    // callers need only one check for empty. A password sent as the number 12345678 becomes the
    // text "12345678".
    const auto it = body.find(key);
    if (it == body.end()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number()) return QString::fromStdString(it->dump());
    return {};
}

bool constantTimeEqual(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides. Its running time does not depend on where the contents differ.
    return x.size() == y.size() && CRYPTO_memcmp(x.constData(), y.constData(), size_t(x.size())) == 0;
}

// Refusals carry only their code: the client words each status itself.
ApiError refusal(int status, const char* code) { return ApiError(status, QString::fromLatin1(code), QString()); }

HttpReply refusalReply(int status, const char* code) {
    return HttpReply::json(Json{{"status", "ERROR"}, {"code", code}}, status);
}

// Splits the display name on spaces: "Sara Ali Hassan" gives the first name Sara and the surname
// Hassan, while the middle part shows only in full_name. A single word gives no surname, and an
// empty name falls back to the username. The person code comes from the first eight characters of
// the id, so an id starting 6f1c2a10 gives P-6F1C2A10.
Json personOf(const UserAccount& user) {
    const QStringList names = user.displayName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Json person{{"id", utf8(user.id)}, {"person_code", utf8(QStringLiteral("P-") + user.id.left(8).toUpper())}};
    person["first_name"] = names.isEmpty() ? utf8(user.username) : utf8(names.first());
    if (names.size() > 1) person["surname"] = utf8(names.last());
    person["full_name"] = utf8(user.displayName.isEmpty() ? user.username : user.displayName);
    return person;
}

// The common end of password login, registration and Google sign-in through the authenticate
// route. The tokens have to be minted first, because the session is recorded under the token
// family looked up from the new access token.
HttpReply sessionFor(SandboxServer& server, const UserAccount& user, const QString& userAgent) {
    const TokenStore::Session tokens = server.tokens().mintSession(user.id, kAccessLifetime, kRefreshLifetime);
    recordSignInSession(server, user.id, server.tokens().familyOf(tokens.access).value_or(QString()), userAgent);
    Json body{{"status", "SUCCESS"},
              {"user", Json{{"id", utf8(user.id)},
                            {"username", utf8(user.username)},
                            {"email", utf8(user.email)},
                            {"is_verified", user.verified}}},
              {"person", personOf(user)},
              {"session_id", utf8(QUuid::createUuid().toString(QUuid::WithoutBraces))},
              {"access_token", utf8(tokens.access)},
              {"refresh_token", utf8(tokens.refresh)},
              {"expires_in", kAccessLifetime}};
    return HttpReply::json(body);
}

bool isPlausibleEmail(const QString& email) {
    // Asks for one @, no white space, and at least two characters after a dot in the domain, so a
    // domain of "b.co" passes and "b.c" does not. Being static, the pattern is compiled only once.
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]{2,}$"));
    return email.size() <= 254 && pattern.match(email).hasMatch();
}

// Refusals without a message answer {"status":"ERROR","code"}; the rest
// take the server's usual error body.
HttpReply withRefusals(const std::function<HttpReply()>& body) {
    // Has to be applied again inside each callback that can refuse: the callback runs after the
    // handler has returned, when the handler's own try block is gone. The bare throw passes other
    // errors on unchanged.
    try {
        return body();
    } catch (const ApiError& refused) {
        if (refused.message().isEmpty()) return refusalReply(refused.status(), refused.code().toLatin1().constData());
        throw;
    }
}

struct PasswordCheck {
    bool matches = false;
    QString rehash;  // a new hash when the stored one has other rounds
};

// Checks a password against the stored hash on a worker thread; accounts
// that do not exist are checked against a hash of the same cost, so the
// answer takes as long either way.
HttpReply checkPasswordThen(SandboxServer& server, const std::optional<StoredCredentials>& stored, const QString& password,
                            std::function<HttpReply(bool matches)> finish) {
    // The rounds and the hash are read before the work is handed over and captured by value, so
    // the worker touches neither the server nor the database.
    const int rounds = server.users().passwordHashIterations();
    const QString hash = stored ? stored->passwordHash : unmatchablePasswordHash(rounds);
    std::optional<QString> userId;
    // Stays empty for an unknown account, which keeps the callback from storing a hash for nobody.
    if (stored) userId = stored->user.id;
    return server.offload<PasswordCheck>(
        [password, hash, rounds] {
            PasswordCheck check{verifyPassword(password, hash), {}};
            // Only a matching password can be hashed anew, since only then is the plain text known
            // to be the right one. If the stored hash has 1000 rounds and the setting is now 2000,
            // this sign-in produces the 2000-round hash, and the callback stores it.
            if (check.matches && passwordHashIterations(hash) != rounds) check.rehash = hashPassword(password, rounds);
            return check;
        },
        [&server, userId, finish = std::move(finish)](PasswordCheck check) {
            if (check.matches && userId && !check.rehash.isEmpty()) server.users().setPasswordHash(*userId, check.rehash);
            return finish(check.matches);
        });
}

HttpReply emailLogin(SandboxServer& server, const AuthStatePtr& state, const QString& source, const QString& userAgent,
                     const QString& email, const QString& password) {
    // Checked before the account is looked up and before any hashing, so a blocked attempt costs
    // neither.
    if (state->throttle.signInBlocked(source, email, server.database().now())) throw refusal(429, "TOO_MANY_ATTEMPTS");
    const auto stored = server.users().credentialsFor(email);
    return checkPasswordThen(server, stored, password, [&server, state, source, userAgent, email, stored](bool matches) {
        return withRefusals([&] {
            // A wrong password, an unknown address and a deactivated account get the same answer,
            // and each counts as a failure for this source and address.
            if (!matches || !stored || !stored->user.active) {
                state->throttle.signInFailed(source, email, server.database().now());
                throw refusal(401, "INVALID_CREDENTIALS");
            }
            state->throttle.signInSucceeded(source, email);
            return sessionFor(server, stored->user, userAgent);
        });
    });
}

// Refuses in a fixed order: throttle, missing name or implausible address, weak password, address
// already taken. Only then is the password hashed, so the costly step is reserved for requests
// that could succeed. A new account is signed in at once, although it is still marked unverified.
HttpReply emailRegistration(SandboxServer& server, const AuthStatePtr& state, const SandboxRequest& request, const Json& body,
                            const QString& email, const QString& password) {
    const QString& source = request.peer;
    const QString userAgent = request.headerText("user-agent");
    if (state->throttle.registrationBlocked(source, server.database().now())) throw refusal(429, "TOO_MANY_ATTEMPTS");
    const QString firstName = bodyText(body, "first_name").trimmed();
    if (firstName.isEmpty() || !isPlausibleEmail(email)) throw refusal(422, "WEAK_OR_INCOMPLETE_DATA");
    // The one refusal the client shows as it comes: the rule, in the interface language.
    if (!meetsNewPasswordRule(password)) {
        return HttpReply::json(Json{{"status", "ERROR"},
                                    {"code", "PASSWORD_TOO_WEAK"},
                                    {"error", utf8(passwordRuleReason(request.interfaceLanguage()))}},
                               422);
    }
    // An early answer that saves the hashing; the same check in the callback is the one that
    // decides.
    if (server.users().findByEmail(email)) throw refusal(409, "ACCOUNT_EXISTS");
    QStringList names{firstName};
    // The order of the keys is the order of the display name. Blank parts are skipped, so "Sara",
    // an empty second name and the surname "Ali" give "Sara Ali" without a double space.
    for (const char* key : {"second_name", "third_name", "surname"}) {
        const QString part = bodyText(body, key).trimmed();
        if (!part.isEmpty()) names.append(part);
    }
    UserAccount account;
    account.email = email;
    // The part before the @; isPlausibleEmail has already made sure that there is exactly one @
    // and text in front of it.
    account.username = email.section(QLatin1Char('@'), 0, 0);
    account.displayName = names.join(QLatin1Char(' '));
    account.verified = false;
    const int rounds = server.users().passwordHashIterations();
    return server.offload<QString>([password, rounds] { return hashPassword(password, rounds); },
                                   [&server, account, userAgent](QString hash) {
                                       return withRefusals([&] {
                                           // Someone may have taken the address while the hash was made.
                                           if (server.users().findByEmail(account.email)) throw refusal(409, "ACCOUNT_EXISTS");
                                           return sessionFor(server, server.users().createUserWithHash(account, hash), userAgent);
                                       });
                                   });
}

// Turns the ID token back into an address and looks for the account behind it. No account is
// created here: an unknown or deactivated one is refused with 403, while a token that cannot be
// redeemed gets 401.
HttpReply googleSignIn(SandboxServer& server, AuthState& state, const QString& idToken, const QString& userAgent) {
    const auto email = state.google.redeemIdToken(idToken, server.database().now());
    if (!email) throw refusal(401, "INVALID_ID_TOKEN");
    const auto user = server.users().findByEmail(*email);
    if (!user || !user->active) throw refusal(403, "ACCOUNT_NOT_ALLOWED");
    return sessionFor(server, *user, userAgent);
}

HttpReply authenticate(SandboxServer& server, const AuthStatePtr& state, const SandboxRequest& request) {
    const Json body = request.jsonObjectBody();
    // Trimmed and upper-cased, so "google" and " GOOGLE " select the same branch.
    const QString provider = bodyText(body, "provider").trimmed().toUpper();
    const QString userAgent = request.headerText("user-agent");
    if (provider == QLatin1String("GOOGLE")) return googleSignIn(server, *state, bodyText(body, "credential"), userAgent);
    if (provider != QLatin1String("EMAIL")) throw refusal(400, "UNSUPPORTED_PROVIDER");
    // Lower-cased once here, so the throttle, the lookup and a new account all work with the same
    // spelling. The password is left exactly as sent, spaces included.
    const QString email = bodyText(body, "email").trimmed().toLower();
    QString password = bodyText(body, "password");
    // Password clients may use either member; "password" wins when both are filled.
    if (password.isEmpty()) password = bodyText(body, "credential");
    if (email.isEmpty() || password.isEmpty()) throw refusal(400, "CREDENTIALS_REQUIRED");
    // Any other action, or none, is taken as a sign-in.
    if (bodyText(body, "action") == QLatin1String("register")) {
        return emailRegistration(server, state, request, body, email, password);
    }
    return emailLogin(server, state, request.peer, userAgent, email, password);
}

// Google is listed even without a client id, but then as DISABLED and inactive, so clients can
// tell "switched off" from "unknown".
HttpReply providers(const AuthState& state) {
    const bool configured = !state.settings.googleClientId.isEmpty();
    Json google{{"provider_code", "GOOGLE"},   {"display_name_ar", "Google"},
                {"display_name_en", "Google"}, {"state", configured ? "ENABLED" : "DISABLED"},
                {"is_active", configured},     {"client_id", utf8(state.settings.googleClientId)}};
    return HttpReply::json(Json{{"providers", Json::array({google})}});
}

// Only loopback redirects of native clients: never an open redirect.
bool isLoopbackRedirect(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    // QUrl gives -1 when no port is written, so the port has to be spelled out. The host must be
    // one of the two literal loopback addresses: the name localhost is refused, and so is https.
    return url.isValid() && url.scheme() == QLatin1String("http") &&
           (url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("::1")) && url.port() > 0 &&
           url.userInfo().isEmpty() && !url.hasFragment();
}

HttpReply textError(int status, const QByteArray& message) {
    return HttpReply::bytes(message, "text/plain; charset=utf-8", status);
}

// Builds the redirect that carries a result or an error back to the client. The items replace any
// query already present in the redirect address. Callers must have passed the address through
// isLoopbackRedirect, since it is not checked again here.
HttpReply redirectTo(const QString& redirectUri, const QList<QPair<QString, QString>>& items, int status = 302) {
    QUrl target(redirectUri);
    QUrlQuery query;
    for (const auto& [name, value] : items) {
        // Encoded before being added because QUrlQuery leaves a plus sign as it is, and form
        // decoding would read that as a space. A state of "a+b" therefore travels as "a%2Bb".
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    target.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    HttpReply reply = HttpReply::empty(status);
    reply.headers.append({"Location", target.toEncoded()});
    return reply;
}

// The parameters of an authorization request that the sign-in form carries on.
const char* const kAuthorizationFields[] = {"client_id",      "redirect_uri",          "response_type", "scope",
                                            "code_challenge", "code_challenge_method", "state"};

using ParamLookup = std::function<QString(const char*)>;

// The refusal of a bad authorization request, if any: problems with the
// client or the redirect are shown here, never sent on; the rest go back
// to the redirect.
std::optional<HttpReply> refusedAuthorization(const AuthState& state, const ParamLookup& param) {
    // Without a configured client id everything is refused, so a missing client_id can never match
    // an empty setting.
    if (state.settings.googleClientId.isEmpty() || param("client_id") != state.settings.googleClientId) {
        return textError(400, "invalid_client");
    }
    const QString redirectUri = param("redirect_uri");
    if (!isLoopbackRedirect(redirectUri)) return textError(400, "redirect_uri_mismatch");
    QList<QPair<QString, QString>> items;
    const QString stateValue = param("state");
    // May be used only below the redirect check, because it sends the browser to that address. The
    // client's state is echoed when given, so that it can match the answer to its request.
    auto fail = [&](const char* error) {
        items.append({QStringLiteral("error"), QString::fromLatin1(error)});
        if (!stateValue.isEmpty()) items.append({QStringLiteral("state"), stateValue});
        return redirectTo(redirectUri, items);
    };
    // An S256 challenge is a SHA-256 digest in base64url without padding: 256 bits at 6 bits a
    // character make 43 characters.
    if (param("response_type") != QLatin1String("code") || param("code_challenge_method") != QLatin1String("S256") ||
        param("code_challenge").size() != 43) {
        return fail("invalid_request");
    }
    // Sent by the form's Cancel button. It is looked at after the other checks, so a refusal by
    // the user also goes only to an accepted redirect.
    if (param("stand_in_decision") == QLatin1String("deny")) return fail("access_denied");
    return std::nullopt;
}

// The stand-in's sign-in page: the account's e-mail and password, with the
// request's parameters carried along in hidden fields.
HttpReply signInForm(const ParamLookup& param, const QString& email, const QString& problem, int status) {
    // Used for the first display and again after each failed attempt, when problem and status say
    // what went wrong. The address is filled in again, the password never is.
    QString html = QStringLiteral(
        "<!doctype html><html><head><meta charset=\"utf-8\"><title>Sign in with Google (stand-in)</title></head><body>"
        "<form id=\"stand-in-sign-in\" method=\"post\" action=\"/o/oauth2/v2/auth\">"
        "<h1>Sign in</h1>");
    if (!problem.isEmpty()) html += QStringLiteral("<p role=\"alert\">") + problem.toHtmlEscaped() + QStringLiteral("</p>");
    // The address and the carried parameters come from the request, so they are escaped; a
    // quotation mark in one would otherwise end the value attribute early.
    html += QStringLiteral("<label>E-mail <input type=\"email\" name=\"email\" required value=\"") + email.toHtmlEscaped() +
            QStringLiteral("\"></label><label>Password <input type=\"password\" name=\"password\" required></label>");
    for (const char* field : kAuthorizationFields) {
        // Both values go into a single arg() call, which replaces the markers in one pass. With
        // two chained calls, a "%2" inside the first value would be taken for a marker.
        html += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">")
                    .arg(QLatin1String(field), param(field).toHtmlEscaped());
    }
    html += QStringLiteral(
        "<button type=\"submit\">Sign in</button>"
        "<button type=\"submit\" name=\"stand_in_decision\" value=\"deny\">Cancel</button>"
        "</form></body></html>");
    HttpReply reply = HttpReply::bytes(html.toUtf8(), "text/html; charset=utf-8", status);
    // Tells browsers not to show the password form inside another page's frame.
    reply.headers.append({QByteArrayLiteral("X-Frame-Options"), QByteArrayLiteral("DENY")});
    return reply;
}

HttpReply authorizePage(const AuthState& state, const SandboxRequest& request) {
    // Refers to the request without copying it, which is enough here because the page is finished
    // before this function returns.
    const ParamLookup param = [&](const char* name) { return request.queryValue(QString::fromLatin1(name)).value_or(QString()); };
    if (auto refused = refusedAuthorization(state, param)) return *refused;
    return signInForm(param, param("login_hint").trimmed(), {}, 200);
}

// The form sent back: the code is issued only for the right password.
HttpReply authorizeSignIn(SandboxServer& server, const AuthStatePtr& state, const SandboxRequest& request) {
    const QUrlQuery form(QString::fromUtf8(request.body));
    std::map<std::string, QString> fields;
    // emplace keeps the first value when a name occurs twice, so each check and the final redirect
    // see the same one.
    for (const auto& [name, value] : form.queryItems(QUrl::FullyDecoded)) fields.emplace(name.toStdString(), value);
    // Holds its own copy of the fields because the callback below still needs them after the
    // password check, when this function and the request may be gone.
    const ParamLookup param = [fields](const char* name) {
        const auto it = fields.find(name);
        return it == fields.end() ? QString() : it->second;
    };
    // The hidden fields come back from the browser and may have changed since the page was made,
    // so the whole authorization request is checked again.
    if (auto refused = refusedAuthorization(*state, param)) return *refused;
    const QString email = param("email").trimmed().toLower();
    const QString password = param("password");
    if (email.isEmpty() || password.isEmpty())
        return signInForm(param, email, QStringLiteral("Enter your e-mail and password."), 400);
    const QString source = request.peer;
    // Uses the same source and address as the JSON login, so failures made there also count here.
    if (state->throttle.signInBlocked(source, email, server.database().now())) {
        return signInForm(param, email, QStringLiteral("Too many attempts. Wait a little and try again."), 429);
    }
    const auto stored = server.users().credentialsFor(email);
    return checkPasswordThen(server, stored, password, [&server, state, source, email, stored, param](bool matches) {
        if (!matches || !stored || !stored->user.active) {
            state->throttle.signInFailed(source, email, server.database().now());
            return signInForm(param, email, QStringLiteral("Wrong e-mail or password."), 401);
        }
        state->throttle.signInSucceeded(source, email);
        // Ties the code to the client, redirect and challenge of this request and to the stored
        // address, for 300 seconds. The token route compares the first three with what the client
        // sends when it redeems the code.
        const QString code = state->google.issueCode(GoogleStandIn::Grant{state->settings.googleClientId, param("redirect_uri"),
                                                                          param("code_challenge"), stored->user.email,
                                                                          server.database().now().addSecs(kCodeLifetimeSeconds)});
        QList<QPair<QString, QString>> items{{QStringLiteral("code"), code}};
        if (!param("state").isEmpty()) items.append({QStringLiteral("state"), param("state")});
        items.append({QStringLiteral("scope"), QStringLiteral("email profile openid")});
        // 303: the browser follows the answer to a form with a GET.
        return redirectTo(param("redirect_uri"), items, 303);
    });
}

HttpReply tokenError(const char* error, const char* description) {
    return HttpReply::json(Json{{"error", error}, {"error_description", description}}, 400);
}

// Exchanges an authorization code for an ID token. The client is checked before the code is
// redeemed, so a caller without the right secret gets 401 and leaves the code untouched. The
// redirect and the verifier can only be checked afterwards, since their expected values come with
// the grant.
HttpReply token(SandboxServer& server, AuthState& state, const SandboxRequest& request) {
    const QUrlQuery form(QString::fromUtf8(request.body));
    auto field = [&](const char* name) { return form.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded); };
    if (field("grant_type") != QLatin1String("authorization_code")) {
        return tokenError("unsupported_grant_type", "Only authorization_code is served.");
    }
    const QString secret = field("client_secret");
    // With no secret configured every exchange is refused; otherwise an empty field would equal
    // the empty setting.
    if (field("client_id") != state.settings.googleClientId || state.settings.googleClientSecret.isEmpty() ||
        !constantTimeEqual(secret, state.settings.googleClientSecret)) {
        return HttpReply::json(Json{{"error", "invalid_client"}, {"error_description", "Unauthorized"}}, 401);
    }
    const auto grant = state.google.redeemCode(field("code"), server.database().now());
    if (!grant) return tokenError("invalid_grant", "Malformed auth code.");
    if (grant->clientId != field("client_id") || grant->redirectUri != field("redirect_uri")) {
        return tokenError("invalid_grant", "Bad Request");
    }
    const QString verifier = field("code_verifier");
    // PKCE allows verifiers of 43 to 128 characters. Hashing the verifier must give the challenge
    // stored with the code, which shows that the caller is the one who began the sign-in.
    if (verifier.size() < 43 || verifier.size() > 128 || pkceChallenge(verifier) != grant->codeChallenge) {
        return tokenError("invalid_grant", "Invalid code verifier.");
    }
    // This is the token the client sends to the authenticate route as "credential", where
    // googleSignIn turns it back into the address.
    const QString idToken = state.google.issueIdToken(grant->email, server.database().now().addSecs(kIdTokenLifetimeSeconds));
    return HttpReply::json(Json{{"access_token", utf8(QStringLiteral("ya29.sandbox-") + randomToken(24))},
                                {"expires_in", 3599},
                                {"scope", "openid email profile"},
                                {"token_type", "Bearer"},
                                {"id_token", utf8(idToken)}});
}

}  // namespace

// Without a client id the Google sign-in stays off and no secret is generated. With an id but no
// secret, a random one is made and printed, because the token route needs the client to present
// it; it differs from one start to the next unless the variable is set.
AuthStandInSettings AuthStandInSettings::fromEnvironment() {
    AuthStandInSettings settings;
    settings.googleClientId = qEnvironmentVariable("NUVRA_GOOGLE_CLIENT_ID").trimmed();
    settings.googleClientSecret = qEnvironmentVariable("NUVRA_GOOGLE_CLIENT_SECRET").trimmed();
    if (!settings.googleClientId.isEmpty() && settings.googleClientSecret.isEmpty()) {
        settings.googleClientSecret = randomToken(21);
        std::printf("google stand-in client secret (generated; set NUVRA_GOOGLE_CLIENT_SECRET to fix it): %s\n",
                    qPrintable(settings.googleClientSecret));
    }
    return settings;
}

void registerAuthEndpoints(SandboxServer& server, AuthStandInSettings settings) {
    // The handlers capture this pointer by value and so keep the state alive after this function
    // returns. The server is captured by reference and must outlive its routes.
    auto state = std::make_shared<AuthState>(std::move(settings));
    auto& routes = server.routes();
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/identity/health/"), ScopeRule::open(),
                      [](const SandboxRequest&, const Caller&, const PathParams&) {
                          return HttpReply::json(Json{{"status", "UP"}});
                      });
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/identity/providers/"), ScopeRule::open(),
                      [state](const SandboxRequest&, const Caller&, const PathParams&) { return providers(*state); });
    routes.addHandler(
        QStringLiteral("POST"), QStringLiteral("/api/v1/identity/authenticate/"), ScopeRule::open(),
        [&server, state](const SandboxRequest& request, const Caller&, const PathParams&) {
            // Catches what authenticate throws before any work is handed over; later refusals are
            // caught by the callbacks' own wrappers.
            return withRefusals([&] { return authenticate(server, state, request); });
        },
        kAuthBodyLimit);
    routes.addHandler(
        QStringLiteral("GET"), QStringLiteral("/o/oauth2/v2/auth"), ScopeRule::open(),
        [state](const SandboxRequest& request, const Caller&, const PathParams&) { return authorizePage(*state, request); });
    // Same path as the page above, told apart by the method. It needs no withRefusals, because
    // authorizeSignIn reports its refusals as pages or redirects instead of throwing them.
    routes.addHandler(
        QStringLiteral("POST"), QStringLiteral("/o/oauth2/v2/auth"), ScopeRule::open(),
        [&server, state](const SandboxRequest& request, const Caller&, const PathParams&) {
            return authorizeSignIn(server, state, request);
        },
        kAuthBodyLimit);
    routes.addHandler(
        QStringLiteral("POST"), QStringLiteral("/token"), ScopeRule::open(),
        [&server, state](const SandboxRequest& request, const Caller&, const PathParams&) {
            return token(server, *state, request);
        },
        kAuthBodyLimit);
}

}  // namespace nuvra::sandbox
