#pragma once

#include <QString>

#include <chrono>

namespace nuvra::sandbox {

class SandboxServer;

// How the sign-in endpoints and the Google stand-in behave.
struct AuthStandInSettings {
    // The desktop OAuth client the stand-in accepts; an empty id lists
    // Google as inactive and refuses every authorization request.
    QString googleClientId;
    QString googleClientSecret;
    // The account the stand-in's consent page "picks" when the request
    // carries no login_hint.
    QString defaultGoogleAccount;
    // Failed sign-ins per account within the window before 429.
    int maxFailedAttempts = 5;
    std::chrono::seconds throttleWindow{15 * 60};

    // NUVRA_GOOGLE_CLIENT_ID and NUVRA_GOOGLE_CLIENT_SECRET (the same
    // settings the client reads); a missing secret is generated and printed.
    static AuthStandInSettings fromEnvironment();
};

// GET /api/v1/identity/health/, GET /api/v1/identity/providers/,
// POST /api/v1/identity/authenticate/ (e-mail sign-in and registration,
// Google ID tokens issued by the stand-in), and the Google stand-in:
// GET /o/oauth2/v2/auth and POST /token.
void registerAuthEndpoints(SandboxServer& server, AuthStandInSettings settings);

}  // namespace nuvra::sandbox
