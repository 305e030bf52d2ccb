#pragma once

// The applications route and answer envelope the application registry tests share.

#include "platform/common/json.h"

#include <QString>

namespace nuvra::applications_test {

inline const QString kBase = QStringLiteral("/api/v1/organizations/applications/");

inline Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

}  // namespace nuvra::applications_test
