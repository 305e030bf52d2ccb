#pragma once

#include "platform/identity/value_notifier.h"
#include "platform/network/http_headers.h"

#include <QString>

#include <optional>

namespace nuvra {

// The facility the task administration console works in; only that console
// writes the selection. Task calls carry it as "X-Facility-Id".
class TaskFacilityScope {
public:
    static ValueNotifier<std::optional<QString>>& selection();
    // "X-Facility-Id" while a facility is selected, else nothing.
    static HttpHeaders headers();
    // The selection, else the context's facility, else empty.
    static QString activeFacilityId();
    static bool owns(const QString& scopeType, const QString& scopeId);
};

}  // namespace nuvra
