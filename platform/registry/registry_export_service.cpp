/*
 * Holds the one shared export service and the part of an export that doesn't depend on the record
 * type: reporting, then formatting.
 */
#include "platform/registry/registry_export_service.h"

#include "platform/services/telemetry_service.h"

namespace nuvra {

RegistryExportService& RegistryExportService::instance() {
    static RegistryExportService service;
    return service;
}

QString RegistryExportService::dump(const Json& list, const QString& scope) const {
    TelemetryService::instance().trackExport(scope, QStringLiteral("JSON"), int(list.size()));
    return toQString(list.dump(2));
}

}  // namespace nuvra
