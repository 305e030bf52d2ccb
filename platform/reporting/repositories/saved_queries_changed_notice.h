#pragma once

#include <QObject>
#include <QString>

namespace nuvra::reporting {

// Process-wide: the saved queries of a tenant and facility changed (saved,
// deleted, duplicated, renamed), so catalogues built from them are stale. The
// repository announces every saved-query write that succeeded.
class SavedQueriesChangedNotice final : public QObject {
    Q_OBJECT
public:
    static SavedQueriesChangedNotice& instance();
    static void announce(const QString& tenantId, const QString& facilityId) {
        emit instance().savedQueriesChanged(tenantId, facilityId);
    }

signals:
    void savedQueriesChanged(const QString& tenantId, const QString& facilityId);
};

}  // namespace nuvra::reporting
