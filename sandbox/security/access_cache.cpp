#include "sandbox/security/access_cache.h"

#include "platform/common/json.h"
#include "sandbox/sandbox_server.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>

#include <optional>

namespace nuvra::sandbox::security {
namespace {

struct Entry {
    Access access;
    std::optional<QDateTime> until;  // the next start or end of an assignment
};

// One table for the process: change counts differ between databases, so a
// new count (another server too) empties it.
struct Cache {
    QMutex lock;
    qint64 changes = -1;
    QHash<QString, Entry> entries;
};

Cache& cache() {
    static Cache c;
    return c;
}

QString keyOf(const QString& userId, const QString& organizationId, const QString& facilityId) {
    return userId + u'\n' + organizationId + u'\n' + facilityId;
}

// The earliest start or end after `now` of the person's assignments at the organization.
std::optional<QDateTime> nextAssignmentChange(SandboxServer& server, const QString& userId, const QString& organizationId,
                                              const QDateTime& now) {
    ListQuery query;
    query.collection = QLatin1String(assignmentsCollection);
    query.scope.organization = organizationId;
    query.conditions.push_back({QStringLiteral("$.user_id"), userId});
    query.limit = -1;
    std::optional<QDateTime> next;
    for (const ResourceRow& row : server.resources().list(query).rows) {
        for (const char* field : {"valid_from", "valid_until"}) {
            const QDateTime at = QDateTime::fromString(readString(row.document, field), Qt::ISODateWithMs);
            if (at.isValid() && at > now && (!next || at < *next)) next = at;
        }
    }
    return next;
}

}  // namespace

Access cachedAccess(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId,
                    const std::function<Access()>& compute) {
    Cache& c = cache();
    const QString key = keyOf(userId, organizationId, facilityId);
    {
        QMutexLocker locker(&c.lock);
        if (c.changes != server.database().changeCount()) {
            c.entries.clear();
            c.changes = server.database().changeCount();
        }
        const auto found = c.entries.constFind(key);
        if (found != c.entries.cend() && (!found->until || server.database().now() < *found->until)) return found->access;
    }
    Entry entry{compute(), std::nullopt};
    if (!organizationId.isEmpty()) entry.until = nextAssignmentChange(server, userId, organizationId, server.database().now());
    QMutexLocker locker(&c.lock);
    // Computing may itself have written (first-time seeding): keyed to the count after it.
    if (c.changes != server.database().changeCount()) {
        c.entries.clear();
        c.changes = server.database().changeCount();
    }
    c.entries.insert(key, entry);
    return entry.access;
}

}  // namespace nuvra::sandbox::security
