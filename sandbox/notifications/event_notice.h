#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::notifications {

// A notification an event of the system raises for one person.
struct EventNotice {
    QString userId;
    QString tenant;
    QString eventCode;  // as listed in the preferences, e.g. "nuvra.task.assigned"
    QString titleEn, titleAr, bodyEn, bodyAr;
    QString routeKey;
    QString resourceUuid;
};

// Whether the person receives the event in their inbox: not when they turned
// the event or the in-app channel off (in any application's settings).
bool wantsInInbox(SandboxDatabase& db, const QString& userId, const QString& tenant, const QString& eventCode);

// Adds the notice to the person's inbox when they want it; gives whether it was added.
bool raiseEventNotice(SandboxDatabase& db, const EventNotice& notice);

}  // namespace nuvra::sandbox::notifications
