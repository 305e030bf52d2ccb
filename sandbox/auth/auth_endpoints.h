#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

#include <chrono>

namespace nuvra::sandbox {

// How the sign-in endpoints and the Google stand-in behave.
struct AuthStandInSettings {
    // The desktop OAuth client the stand-in accepts; an empty id lists
    // Google as inactive and refuses every authorization request.
    QString googleClientId;
    QString googleClientSecret;
    // Failed sign-ins per account from one source within the window before 429.
    int maxFailedAttempts = 5;
    // Failed sign-ins from one source over all accounts before 429.
    int maxFailuresPerSource = 50;
    // Registration attempts from one source within the window before 429.
    int maxRegistrationsPerSource = 10;
    std::chrono::seconds throttleWindow{15 * 60};
    int throttleCapacity = 10'000;

    // NUVRA_GOOGLE_CLIENT_ID and NUVRA_GOOGLE_CLIENT_SECRET (the same
    // settings the client reads); a missing secret is generated and printed.
    static AuthStandInSettings fromEnvironment();
};

// GET /api/v1/identity/health/, GET /api/v1/identity/providers/,
// POST /api/v1/identity/authenticate/ (e-mail sign-in and registration,
// Google ID tokens issued by the stand-in), and the Google stand-in:
// GET /o/oauth2/v2/auth (its sign-in form), POST /o/oauth2/v2/auth (the
// form, answered with the redirect) and POST /token.
void registerAuthEndpoints(SandboxServer& server, AuthStandInSettings settings);

}  // namespace nuvra::sandbox
