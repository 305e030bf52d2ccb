#pragma once

#include <QHash>
#include <QString>

#include <cstddef>

namespace nuvra::reporting {

// Where the process-wide catalogue cache keeps one loaded query catalogue. The
// signed-in user is part of it: what a catalogue offers depends on their rights.
struct DocumentStudioCatalogueCacheKey {
    QString tenantId;
    QString facilityId;
    QString applicationCode;
    QString userId;

    bool operator==(const DocumentStudioCatalogueCacheKey&) const = default;
};

inline std::size_t qHash(const DocumentStudioCatalogueCacheKey& key, std::size_t seed = 0) {
    return qHashMulti(seed, key.tenantId, key.facilityId, key.applicationCode, key.userId);
}

}  // namespace nuvra::reporting
