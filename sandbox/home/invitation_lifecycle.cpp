/*
 * Decides whom an invitation is for, what state it is in now and what its token looks like, and
 * records its events. Expiry is worked out at each read against the database's clock and nothing
 * is written back, so code that needs the current state must ask here and not read "status"
 * directly.
 */
#include "sandbox/home/invitation_lifecycle.h"

#include "sandbox/record_events.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/user_directory.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

namespace nuvra::sandbox {

bool invitesUser(const Json& invitation, const UserAccount& user) {
    if (readString(invitation, "invitee_user_id") == user.id) return true;
    const QString email = readString(invitation, "invitee_email");
    // The empty check keeps an invitation without an e-mail from matching an account without one.
    return !email.isEmpty() && email.compare(user.email, Qt::CaseInsensitive) == 0;
}

QString effectiveInvitationStatus(SandboxServer& server, const Json& invitation) {
    const QString status = readString(invitation, "status", QStringLiteral("PENDING"));
    // Only a pending invitation can expire; an accepted one stays accepted after its date.
    if (status != QLatin1String("PENDING")) return status;
    const QDateTime expires = QDateTime::fromString(readString(invitation, "expires_at"), Qt::ISODateWithMs);
    // The exact moment of expiry already counts as expired; a missing or unreadable date never
    // expires.
    return expires.isValid() && expires <= server.database().now() ? QStringLiteral("EXPIRED") : status;
}

QString invitationTokenDigest(const QString& rawToken) {
    return QString::fromLatin1(QCryptographicHash::hash(rawToken.toUtf8(), QCryptographicHash::Sha256).toHex());
}

InvitationToken newInvitationToken() {
    QByteArray bytes(32, Qt::Uninitialized);
    for (char& byte : bytes) byte = char(QRandomGenerator::system()->bounded(256));
    // 32 bytes give 43 URL-safe characters once the one padding sign is dropped. The digest covers
    // this text, not the bytes.
    const QString raw = QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return {raw, invitationTokenDigest(raw)};
}

void recordInvitationEvent(SandboxServer& server, const ResourceRow& invitation, const QString& type, const Json& payload) {
    recordEventOf(server, invitationEventsCollection,
                  {invitation.tenant, invitation.organization, invitation.facility, invitation.id}, type, payload);
}

}  // namespace nuvra::sandbox
