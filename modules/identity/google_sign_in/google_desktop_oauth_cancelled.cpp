/*
 * Builds the same wording for what() and text(), for example
 * "GoogleDesktopOAuthCancelled(timeout)".
 */
#include "modules/identity/google_sign_in/google_desktop_oauth_cancelled.h"

namespace nuvra::google {

// The base is initialised first, so the message is built before reason is moved into the member.
GoogleDesktopOAuthCancelled::GoogleDesktopOAuthCancelled(QString reason)
    : std::runtime_error(("GoogleDesktopOAuthCancelled(" + reason + ")").toStdString()), reason_(std::move(reason)) {}

QString GoogleDesktopOAuthCancelled::text() const {
    return QStringLiteral("GoogleDesktopOAuthCancelled(") + reason_ + QLatin1Char(')');
}

}  // namespace nuvra::google
