#include "sandbox/identity/identity_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/identity/platform_context_builder.h"
#include "sandbox/sandbox_endpoint_test.h"
#include "sandbox/token_store.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpResult;

const QString& kAdmin = demo::users::admin;
const QString& kTechnician = demo::users::technician;

// Registers the identity routes alone and starts from a fixed time, which the tests move forward
// through now.
class IdentityEndpoints : public testsupport::EndpointStandIn {
protected:
    IdentityEndpoints()
        : EndpointStandIn({{registerIdentityEndpoints},
                           testsupport::ScopeHeaders::none,
                           testsupport::quickSettings(),
                           QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC)}) {}
};

TEST_F(IdentityEndpoints, RefreshRotatesAndRefusesAReusedToken) {
    // Minted straight into the store, so the test starts with a refresh token and no sign-in call.
    const QString refresh = server.tokens().mint(kAdmin, TokenKind::Refresh, kRefreshTokenLifetimeSeconds);
    const HttpResult first =
        client.post(QStringLiteral("/api/v1/identity/token/refresh/"), Json{{"refresh_token", refresh.toStdString()}});
    ASSERT_EQ(first.status, 200);
    const Json tokens = first.json();
    ASSERT_TRUE(tokens["access_token"].is_string());
    ASSERT_TRUE(tokens["refresh_token"].is_string());
    // A rotation that handed back the same token would leave the old one usable.
    EXPECT_NE(tokens["refresh_token"], refresh.toStdString());
    EXPECT_EQ(tokens["expires_in"], 900);

    client.setHeader("Authorization", "Bearer " + QByteArray::fromStdString(tokens["access_token"].get<std::string>()));
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/identity/context/")).status, 200);
    // One second past the 900 of the access token: the same header that was accepted above is now
    // refused.
    now = now.addSecs(901);
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/identity/context/")).status, 401);

    // The token was used up by the first call. Its own lifetime is seven days, so after 901
    // seconds the refusal comes from the reuse and not from expiry.
    const HttpResult reused =
        client.post(QStringLiteral("/api/v1/identity/token/refresh/"), Json{{"refresh_token", refresh.toStdString()}});
    EXPECT_EQ(reused.status, 401);
    // A missing token is a malformed request, 400, and not a failed sign-in, 401.
    EXPECT_EQ(client.post(QStringLiteral("/api/v1/identity/token/refresh/"), Json::object()).status, 400);
}

TEST_F(IdentityEndpoints, ContextIsFlatAndCarriesTheRolePolicy) {
    signInAs(kAdmin);
    const HttpResult answer = client.get(QStringLiteral("/api/v1/identity/context/"));
    ASSERT_EQ(answer.status, 200);
    const Json body = answer.json();
    EXPECT_FALSE(body.contains("data"));
    EXPECT_EQ(body["status"], "SUCCESS");
    EXPECT_EQ(body["user"]["id"], kAdmin.toStdString());
    // With two facilities to choose from and none stored or requested, the server picks none:
    // current_facility is null and the route reason says why.
    EXPECT_EQ(body["available_facilities"].size(), 2u);
    EXPECT_TRUE(body["current_facility"].is_null());
    EXPECT_EQ(body["route_context"]["reason"], "MULTIPLE_FACILITIES");
    const Json& runtime = body["runtime_context"];
    EXPECT_EQ(runtime["execution"]["organization_id"], demo::organizationId.toStdString());
    EXPECT_EQ(runtime["execution"]["tenant_id"], demo::tenantId.toStdString());
    EXPECT_EQ(runtime["authorization"]["ui_access"]["bypass"], true);
    // The administrator's rights arrive as the single "*" and are not spelled out.
    EXPECT_EQ(runtime["authorization"]["effective_permissions"], Json::array({"*"}));
    EXPECT_EQ(runtime["available_organizations"][0]["code"], "DEMO-ORG");

    signInAs(kTechnician);
    const Json technician = client.get(QStringLiteral("/api/v1/identity/context/")).json();
    // The technician sees one facility, so it is chosen without being asked for.
    EXPECT_EQ(technician["current_facility"]["id"], demo::laboratoryFacilityId.toStdString());
    // The laboratory has a logo and no logo address: only the logo is sent.
    EXPECT_FALSE(technician["current_facility"].value("logo_base64", std::string()).empty());
    EXPECT_FALSE(technician["current_facility"].contains("logo_url"));
    EXPECT_EQ(technician["available_facilities"][0]["logo_base64"], technician["current_facility"]["logo_base64"]);
    const Json& authorization = technician["runtime_context"]["authorization"];
    EXPECT_EQ(authorization["active_role_id"], "LAB_TECHNICIAN");
    EXPECT_EQ(authorization["ui_access"]["bypass"], false);
    // A denied screen is listed with its decision, not left out.
    EXPECT_EQ(authorization["ui_access"]["screens"]["LAB_DYNAMIC_TEST_BUILDER"]["decision"], "DENY");
    // Asking for a scope outside the memberships is refused, not replaced by a permitted one. The
    // first request names a facility, the second an organization.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/identity/context/?facility_id=") + demo::educationFacilityId).status, 403);
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/identity/context/?organization_id=elsewhere")).status, 403);
}

TEST_F(IdentityEndpoints, SwitchIsRememberedAndChecked) {
    signInAs(kAdmin);
    // Only the facility is named; its organization is found from the facility's own row.
    const HttpResult switched =
        client.post(QStringLiteral("/api/v1/identity/context/switch/"),
                    Json{{"language", "en"}, {"target_facility_id", demo::educationFacilityId.toStdString()}});
    ASSERT_EQ(switched.status, 200);
    EXPECT_EQ(switched.json()["status"], "SUCCESS");
    EXPECT_EQ(switched.json()["runtime_context"]["execution"]["facility_id"], demo::educationFacilityId.toStdString());
    EXPECT_EQ(switched.json()["runtime_context"]["runtime"]["locale"]["text_direction"], "LTR");
    // This request names no scope, so the facility in the answer can only come from the stored
    // switch.
    const Json later = client.get(QStringLiteral("/api/v1/identity/context/")).json();
    EXPECT_EQ(later["current_facility"]["id"], demo::educationFacilityId.toStdString());

    signInAs(kTechnician);
    const HttpResult refused = client.post(QStringLiteral("/api/v1/identity/context/switch/"),
                                           Json{{"target_facility_id", demo::educationFacilityId.toStdString()}});
    // The refusal shows in the HTTP status and in the body, so clients that read either one notice
    // it.
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.json()["status"], "ERROR");
    EXPECT_TRUE(refused.json()["error"].is_string());
}

TEST_F(IdentityEndpoints, LogoutRevokesEveryToken) {
    // This refresh token is minted apart from the sign-in below and is not sent with the logout.
    // It still has to end, because the access token ends everything of its user.
    const QString refresh = server.tokens().mint(kAdmin, TokenKind::Refresh, kRefreshTokenLifetimeSeconds);
    signInAs(kAdmin);
    EXPECT_EQ(client.post(QStringLiteral("/api/v1/identity/logout/"), Json::object()).status, 204);
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/identity/context/")).status, 401);
    EXPECT_EQ(
        client.post(QStringLiteral("/api/v1/identity/token/refresh/"), Json{{"refresh_token", refresh.toStdString()}}).status,
        401);
    client.removeHeader("Authorization");
    // With no header and no token in the body there is nothing to end, which is a 401 and not a
    // silent 204.
    EXPECT_EQ(client.post(QStringLiteral("/api/v1/identity/logout/"), Json::object()).status, 401);
}

const QString kRefresh = QStringLiteral("/api/v1/identity/token/refresh/");

// The standard rotation rule: a refresh token used twice means a copy is
// out, so every token of that sign-in ends, the newest ones included.
TEST_F(IdentityEndpoints, AReusedRefreshTokenEndsItsWholeFamily) {
    const TokenStore::Session signIn =
        server.tokens().mintSession(kAdmin, kAccessTokenLifetimeSeconds, kRefreshTokenLifetimeSeconds);
    // A second sign-in of the same user, kept to show that the reuse below ends one family and not
    // the whole account.
    const TokenStore::Session other =
        server.tokens().mintSession(kAdmin, kAccessTokenLifetimeSeconds, kRefreshTokenLifetimeSeconds);
    const Json rotated = client.post(kRefresh, Json{{"refresh_token", signIn.refresh.toStdString()}}).json();
    const QString newRefresh = QString::fromStdString(rotated["refresh_token"].get<std::string>());
    const QString newAccess = QString::fromStdString(rotated["access_token"].get<std::string>());
    // Shows that the new access token works before the replay, so its end afterwards is due to the
    // replay.
    ASSERT_TRUE(server.tokens().userFor(newAccess, TokenKind::Access));

    const HttpResult replay = client.post(kRefresh, Json{{"refresh_token", signIn.refresh.toStdString()}});
    EXPECT_EQ(replay.status, 401);
    EXPECT_EQ(replay.json()["code"], "TOKEN_INVALID");
    // The pair from the rotation was never misused itself, yet it ends with the family. It also
    // shows that the revocation was kept although the reply was a 401.
    EXPECT_FALSE(server.tokens().userFor(newRefresh, TokenKind::Refresh));
    EXPECT_FALSE(server.tokens().userFor(newAccess, TokenKind::Access));
    EXPECT_EQ(client.post(kRefresh, Json{{"refresh_token", newRefresh.toStdString()}}).status, 401);
    // Another sign-in of the same person is not touched.
    EXPECT_TRUE(server.tokens().userFor(other.access, TokenKind::Access));
    EXPECT_EQ(client.post(kRefresh, Json{{"refresh_token", other.refresh.toStdString()}}).status, 200);
}

TEST_F(IdentityEndpoints, LogoutEndsTheRefreshTokenInTheBodyEvenWithAnExpiredAccessToken) {
    const TokenStore::Session session =
        server.tokens().mintSession(kAdmin, kAccessTokenLifetimeSeconds, kRefreshTokenLifetimeSeconds);
    client.setHeader("Authorization", "Bearer " + session.access.toUtf8());
    // 901 seconds on, the access token has expired while the refresh token still has days left, so
    // the logout can rest only on the token in the body.
    now = now.addSecs(kAccessTokenLifetimeSeconds + 1);
    const HttpResult out =
        client.post(QStringLiteral("/api/v1/identity/logout/"), Json{{"refresh_token", session.refresh.toStdString()}});
    EXPECT_EQ(out.status, 204);
    EXPECT_FALSE(server.tokens().userFor(session.refresh, TokenKind::Refresh));
    EXPECT_EQ(client.post(kRefresh, Json{{"refresh_token", session.refresh.toStdString()}}).status, 401);

    // Neither a live access token nor a known refresh token: nothing to end.
    client.removeHeader("Authorization");
    EXPECT_EQ(client.post(QStringLiteral("/api/v1/identity/logout/"), Json{{"refresh_token", "unknown"}}).status, 401);
}

TEST_F(IdentityEndpoints, ContextSwitchTakesOnlyThePlatformLanguages) {
    signInAs(kAdmin);
    // The number and the boolean are not strings, and "EN" differs only in case. The long string
    // is about 10 KB, well below the 64 KB body limit, so it is the language check that refuses
    // it.
    const Json refused[] = {Json("fr"), Json(1), Json(true), Json(std::string(10000, 'a')), Json("EN")};
    for (const Json& language : refused) {
        const HttpResult r = client.post(QStringLiteral("/api/v1/identity/context/switch/"), Json{{"language", language}});
        // The dump is cut to 20 characters to keep the long case from flooding a failure message.
        EXPECT_EQ(r.status, 400) << language.dump().substr(0, 20);
        EXPECT_EQ(r.json()["code"], "INVALID_LANGUAGE");
    }
    // The refusals came before anything was stored, so "ar" still stands.
    EXPECT_EQ(storedSelection(server, kAdmin).language, "ar");
    // Each language differs from the one before it, starting from "ar", so a switch that was
    // answered but not stored would fail here.
    for (const char* language : {"en", "ku", "tr", "ar"}) {
        EXPECT_EQ(client.post(QStringLiteral("/api/v1/identity/context/switch/"), Json{{"language", language}}).status, 200);
        EXPECT_EQ(storedSelection(server, kAdmin).language, QLatin1String(language));
    }
}

}  // namespace
}  // namespace nuvra::sandbox
