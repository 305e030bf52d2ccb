#pragma once

#include <QString>

#include <optional>

namespace nuvra {

// How much of a session outlives the process; stored by member name.
enum class SessionMode { thisDeviceOnly, sharedDevice, rememberIdentityOnly, keepMeSignedIn };

QString sessionModeName(SessionMode mode);
// The member of that exact name, or nothing.
std::optional<SessionMode> sessionModeFromName(const QString& name);

// What each mode keeps beyond the process. Renewal is no part of it: every
// mode renews with the refresh token held in memory while the process runs.
bool storesTokens(SessionMode mode);         // refresh and access tokens, expiry, user id, cached context
bool storesSavedIdentity(SessionMode mode);  // the identifier for the sign-in form
bool allowsOfflineWork(SessionMode mode);

}  // namespace nuvra
