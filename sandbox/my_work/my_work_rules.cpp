/*
 * Works out from an item's stored JSON how a viewer relates to it, which inbox actions that
 * relation and the status allow, and which status an action leads to. relationOf reads the
 * assignment fields and itemActions builds on its result. The functions keep no state and change
 * nothing: storing a new status or claimant is up to the caller.
 */
#include "sandbox/my_work/my_work_rules.h"

#include "sandbox/tasks/task_rules.h"

#include <QCryptographicHash>

namespace nuvra::sandbox::my_work {

bool Relation::inScope(const QString& scope) const {
    if (scope == QLatin1String("PERSONAL")) return personal;
    if (scope == QLatin1String("SHARED")) return shared;
    if (scope == QLatin1String("ASSIGNED_BY_ME")) return assignedByMe;
    if (scope == QLatin1String("WATCHING")) return watching;
    // Reached for ALL and for an empty or unknown scope. Items the viewer merely watches or has
    // given away are not part of it.
    return personal || shared;
}

Relation relationOf(const Json& stored, const QString& viewer, const QStringList& pools) {
    Relation relation;
    const QString assignee = readString(stored, "assignee_user_uuid");
    relation.personal = assignee == viewer || readString(stored, "claimed_by_user_uuid") == viewer;
    // Personal wins over shared, so an item counts under one of the two at most, even when its
    // assignee is also a candidate.
    relation.shared = !relation.personal && tasks::isCandidate(stored, {viewer, false, pools});
    // Given to someone else: another person, or a group or queue.
    const bool givenToPool = QStringList{"WORK_GROUP", "QUEUE"}.contains(readString(stored, "assignee_type")) &&
                             !readString(readObject(stored, "active_assignment"), "assignee_uuid").isEmpty();
    // A task the viewer created and kept does not count, nor does one that was given to nobody
    // yet.
    relation.assignedByMe =
        readString(stored, "created_by_user_uuid") == viewer && ((!assignee.isEmpty() && assignee != viewer) || givenToPool);
    relation.watching = readStringList(stored, "watcher_user_uuids").contains(viewer);
    return relation;
}

bool isTerminal(const QString& status) {
    return QStringList{"COMPLETED", "CANCELLED", "VOIDED", "APPROVED", "REJECTED"}.contains(status);
}

QStringList itemActions(const Json& stored, const QString& provider, const QString& viewer, const QStringList& pools) {
    const QString status = readString(stored, "status");
    const QString claimedBy = readString(stored, "claimed_by_user_uuid");
    const Relation relation = relationOf(stored, viewer, pools);
    QStringList actions;
    // A finished item offers nothing at all, not even WATCH.
    if (isTerminal(status)) return actions;
    const bool waiting =
        status == QLatin1String("OPEN") || status == QLatin1String("PENDING") || status == QLatin1String("ESCALATED");
    if (waiting && claimedBy.isEmpty() && (relation.personal || relation.shared)) actions << QStringLiteral("CLAIM");
    // Depends on the claim alone, whatever the open status is; being the assignee is not enough.
    if (claimedBy == viewer) actions << QStringLiteral("COMPLETE") << QStringLiteral("RELEASE");
    if (provider != QLatin1String("WORKFLOW") && (relation.personal || relation.shared)) actions << QStringLiteral("OPEN_SOURCE");
    actions << (relation.watching ? QStringLiteral("UNWATCH") : QStringLiteral("WATCH"));
    return actions;
}

QString statusAfter(const QString& action, const QString& provider) {
    const bool approval = provider == QLatin1String("APPROVALS");
    if (action == QLatin1String("CLAIM")) return QStringLiteral("IN_PROGRESS");
    // Both results count as waiting in itemActions, so a released item can be claimed again once
    // its claimant is cleared.
    if (action == QLatin1String("RELEASE")) return approval ? QStringLiteral("PENDING") : QStringLiteral("OPEN");
    if (action == QLatin1String("COMPLETE")) return approval ? QStringLiteral("APPROVED") : QStringLiteral("COMPLETED");
    // WATCH, UNWATCH and OPEN_SOURCE end here, as they leave the status alone.
    return {};
}

int priorityRank(const QString& priority) {
    // Ranked as the priority reads: every code the label shows as "Normal"
    // (a laboratory's "ROUTINE", an unknown one) ranks as normal.
    if (priority == QLatin1String("URGENT")) return 4;
    if (priority == QLatin1String("HIGH")) return 3;
    if (priority == QLatin1String("LOW")) return 1;
    return 2;
}

QString shortDigest(const QByteArray& text) {
    // Keeps 8 of the hash's 32 bytes, and each byte becomes two hex digits.
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).left(8).toHex());
}

}  // namespace nuvra::sandbox::my_work
