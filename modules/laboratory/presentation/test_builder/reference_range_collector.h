#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"

#include <QList>
#include <QSet>
#include <QString>

namespace nuvra::lab {

// Gathers a test's reference ranges from the several places a catalog
// version may keep them, each range once.
class ReferenceRangeCollector {
public:
    // Keeps the range unless its target is empty or a range with the same
    // target, limits and expected value came first. True when kept.
    bool addRangeIfNew(const dynamic_builder::DynamicReferenceRangeDTO& range);
    // True when a range with this id has been offered with a target, kept or
    // a copy of one kept; a parameter's rule under such an id is that range
    // written again for the server.
    bool knowsId(const QString& id) const { return !id.isEmpty() && ids_.contains(id); }

    const QList<dynamic_builder::DynamicReferenceRangeDTO>& ranges() const { return ranges_; }
    Json toJson() const;

    // Target, low, high and expected value joined by "__"; an unset limit is "null".
    static QString keyOf(const dynamic_builder::DynamicReferenceRangeDTO& range);

private:
    QList<dynamic_builder::DynamicReferenceRangeDTO> ranges_;
    QSet<QString> keys_;
    QSet<QString> ids_;
};

}  // namespace nuvra::lab
