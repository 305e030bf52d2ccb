#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QString>

namespace nuvra::reporting {

// Runtime parameter values per saved query: reference -> {code: value}.
struct DocumentPreviewParameterValues {
    OrderedMap<Json> byQuery;

    // The reference's map, or an empty one.
    Json forQuery(const QString& savedQueryRef) const;
    // "" for no values; else the values sorted by code (UTF-16 code units) as compact JSON.
    QString fingerprint(const QString& savedQueryRef) const;
};

}  // namespace nuvra::reporting
