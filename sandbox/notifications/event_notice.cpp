/*
 * Puts a notice about a system event into one person's inbox unless their preferences turn it off.
 * raiseEventNotice asks wantsInInbox first, then copies the notice into a draft for
 * addNotification.
 */
#include "sandbox/notifications/event_notice.h"

#include "sandbox/notifications/notification_store.h"
#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::notifications {

bool wantsInInbox(SandboxDatabase& db, const QString& userId, const QString& tenant, const QString& eventCode) {
    // Runs first so that the query finds its table even on a new database.
    createNotificationTables(db);
    QSqlQuery off = db.run(
        "SELECT COUNT(*) FROM notification_prefs WHERE user_id = ? AND tenant = ? AND channel = 'IN_APP' "
        "AND event IN (?, '*') AND enabled = 0",
        {userId, tenant, eventCode});
    // Preferences are an opt-out: no matching row means the notice is wanted. One disabled row is
    // enough to stop it, whether it names the event or '*', even if another row enables it.
    return !(off.next() && off.value(0).toInt() > 0);
}

bool raiseEventNotice(SandboxDatabase& db, const EventNotice& notice) {
    // The event code serves this check alone and is not carried into the draft.
    if (notice.userId.isEmpty() || !wantsInInbox(db, notice.userId, notice.tenant, notice.eventCode)) return false;
    NotificationDraft draft;
    draft.userId = notice.userId;
    draft.tenant = notice.tenant;
    draft.category = QStringLiteral("WORKFLOW");
    draft.titleEn = notice.titleEn;
    draft.titleAr = notice.titleAr;
    draft.bodyEn = notice.bodyEn;
    draft.bodyAr = notice.bodyAr;
    draft.routeKey = notice.routeKey;
    draft.resourceUuid = notice.resourceUuid;
    addNotification(db, draft);
    return true;
}

}  // namespace nuvra::sandbox::notifications
