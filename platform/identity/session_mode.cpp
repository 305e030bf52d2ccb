/*
 * Converts session modes to and from their stored names and answers what each mode may keep.
 */
#include "platform/identity/session_mode.h"

namespace nuvra {

QString sessionModeName(SessionMode mode) {
    switch (mode) {
    case SessionMode::thisDeviceOnly: return QStringLiteral("thisDeviceOnly");
    case SessionMode::sharedDevice: return QStringLiteral("sharedDevice");
    case SessionMode::rememberIdentityOnly: return QStringLiteral("rememberIdentityOnly");
    case SessionMode::keepMeSignedIn: return QStringLiteral("keepMeSignedIn");
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the name given is
    // that of a mode that stores no tokens.
    return QStringLiteral("thisDeviceOnly");
}

std::optional<SessionMode> sessionModeFromName(const QString& name) {
    // Searching through sessionModeName keeps each spelling in one place. A new mode must join
    // this list too, or its own name reads back as nothing.
    for (SessionMode mode : {SessionMode::thisDeviceOnly, SessionMode::sharedDevice, SessionMode::rememberIdentityOnly,
                             SessionMode::keepMeSignedIn}) {
        if (sessionModeName(mode) == name) return mode;
    }
    return std::nullopt;
}

bool storesTokens(SessionMode mode) { return mode == SessionMode::keepMeSignedIn; }

// A shared device keeps nobody's identifier for the next person.
bool storesSavedIdentity(SessionMode mode) { return mode != SessionMode::sharedDevice; }

bool allowsOfflineWork(SessionMode mode) { return mode == SessionMode::keepMeSignedIn; }

}  // namespace nuvra
