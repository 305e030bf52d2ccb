#pragma once

// The back-end routes and answer envelope the facility tests answer with.

#include "platform/common/json.h"

#include <QString>

namespace nuvra::facility_test {

inline const QString kRegistry = QStringLiteral("/api/v1/facilities/registry/");
inline const QString kNodeRegistry = QStringLiteral("/api/v1/facilities/nodes/registry/");

inline Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

}  // namespace nuvra::facility_test
