/*
 * Creates the tables for inbox notifications, delivery preferences and push devices, and inserts
 * inbox rows. The tables must exist before a draft is added or a preference or device endpoint
 * runs; creating them again leaves existing tables alone.
 */
#include "sandbox/notifications/notification_store.h"

#include "sandbox/sandbox_database.h"

#include <QUuid>

namespace nuvra::sandbox::notifications {

void createNotificationTables(SandboxDatabase& db) {
    db.run(
        "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT UNIQUE NOT NULL, "
        "user_id TEXT NOT NULL, tenant TEXT NOT NULL, category TEXT NOT NULL, priority TEXT NOT NULL, "
        "title_en TEXT, title_ar TEXT, body_en TEXT, body_ar TEXT, is_read INTEGER NOT NULL DEFAULT 0, "
        "dismissed INTEGER NOT NULL DEFAULT 0, action_url TEXT, route_key TEXT, resource_uuid TEXT, "
        "created_at TEXT NOT NULL)");
    // The upsert in the preference endpoints names these five key columns as its conflict target,
    // so the two lists must stay the same.
    db.run(
        "CREATE TABLE IF NOT EXISTS notification_prefs (user_id TEXT NOT NULL, tenant TEXT NOT NULL, "
        "application TEXT NOT NULL, channel TEXT NOT NULL, event TEXT NOT NULL, enabled INTEGER NOT NULL, "
        "PRIMARY KEY (user_id, tenant, application, channel, event))");
    // This key alone would allow one device under several tenants; registerDevice keeps a single
    // row by deleting first.
    db.run(
        "CREATE TABLE IF NOT EXISTS push_devices (user_id TEXT NOT NULL, tenant TEXT NOT NULL, device_id TEXT NOT NULL, "
        "PRIMARY KEY (user_id, tenant, device_id))");
}

QString addNotification(SandboxDatabase& db, const NotificationDraft& draft) {
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QDateTime created = draft.createdAt.isValid() ? draft.createdAt : db.now();
    // Values bind by position, so columns, placeholders and values must keep the same order.
    // `dismissed` is not listed and starts at its default of 0.
    db.run(
        "INSERT INTO notifications (uuid, user_id, tenant, category, priority, title_en, title_ar, body_en, body_ar, "
        "is_read, action_url, route_key, resource_uuid, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {uuid, draft.userId, draft.tenant, draft.category, draft.priority, draft.titleEn, draft.titleAr, draft.bodyEn,
         draft.bodyAr, draft.read ? 1 : 0, draft.actionUrl, draft.routeKey, draft.resourceUuid,
         SandboxDatabase::timestamp(created)});
    return uuid;
}

}  // namespace nuvra::sandbox::notifications
