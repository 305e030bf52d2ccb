#include "sandbox/home/invitation_lifecycle.h"

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/user_directory.h"

#include <QDateTime>

namespace nuvra::sandbox {

bool invitesUser(const Json& invitation, const UserAccount& user) {
    if (readString(invitation, "invitee_user_id") == user.id) return true;
    const QString email = readString(invitation, "invitee_email");
    return !email.isEmpty() && email.compare(user.email, Qt::CaseInsensitive) == 0;
}

QString effectiveInvitationStatus(SandboxServer& server, const Json& invitation) {
    const QString status = readString(invitation, "status", QStringLiteral("PENDING"));
    if (status != QLatin1String("PENDING")) return status;
    const QDateTime expires = QDateTime::fromString(readString(invitation, "expires_at"), Qt::ISODateWithMs);
    return expires.isValid() && expires <= server.database().now() ? QStringLiteral("EXPIRED") : status;
}

void recordInvitationEvent(SandboxServer& server, const ResourceRow& invitation, const QString& type, const Json& payload) {
    ResourceRow event;
    event.collection = QLatin1String(invitationEventsCollection);
    event.tenant = invitation.tenant;
    event.organization = invitation.organization;
    event.facility = invitation.facility;
    event.parent = invitation.id;
    event.document = Json{
        {"event_type", toStdString(type)}, {"created_at", toStdString(server.resources().timestampNow())}, {"payload", payload}};
    server.resources().insert(event);
}

}  // namespace nuvra::sandbox
