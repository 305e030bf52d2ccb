/*
 * Resolves the facility for task calls from one process-wide selection, in which an empty string
 * counts as no choice, and decides whether a scope belongs to that facility.
 */
#include "platform/tasks/service/task_facility_scope.h"

#include "platform/identity/platform_identity_runtime.h"

namespace nuvra {
namespace {

std::optional<QString> chosen() {
    const auto& value = TaskFacilityScope::selection().value();
    if (value && !value->isEmpty()) return value;
    return std::nullopt;
}

}  // namespace

ValueNotifier<std::optional<QString>>& TaskFacilityScope::selection() {
    static ValueNotifier<std::optional<QString>> value;
    return value;
}

HttpHeaders TaskFacilityScope::headers() {
    HttpHeaders headers;
    if (const auto facility = chosen()) headers.set(QStringLiteral("X-Facility-Id"), *facility);
    return headers;
}

QString TaskFacilityScope::activeFacilityId() {
    if (const auto facility = chosen()) return *facility;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? context->execution.facilityId : QString();
}

// With no active facility, every scope passes. Otherwise "facility" in any letter case passes if
// its id matches exactly, and other scope types fail.
bool TaskFacilityScope::owns(const QString& scopeType, const QString& scopeId) {
    const QString active = activeFacilityId();
    if (active.isEmpty()) return true;
    return scopeType.toUpper() == QLatin1String("FACILITY") && scopeId == active;
}

}  // namespace nuvra
