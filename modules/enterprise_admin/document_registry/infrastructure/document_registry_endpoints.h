#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

#include <optional>

namespace nuvra {

// The registry's calls under "/api/v1/document-registry". List paths carry
// their query (only the pairs with a value, in a fixed order, every value
// fully percent-encoded); ids enter paths through ApiPath::segment.
namespace DocumentRegistryEndpoints {
inline const QString kBase = QStringLiteral("/api/v1/document-registry");

EndpointDescriptor getSchemes(const std::optional<QString>& resetPolicy, const std::optional<QString>& search,
                              const QString& tenantId);
EndpointDescriptor getBindings(const std::optional<QString>& documentTypeCode, const QString& tenantId);
// Always with direction=OUTGOING.
EndpointDescriptor getLedger(const std::optional<QString>& search, const std::optional<QString>& status, const QString& tenantId);
EndpointDescriptor publishSchemeVersion(const QString& versionId);
EndpointDescriptor updateBinding(const QString& bindingId);
EndpointDescriptor createScheme();
EndpointDescriptor createBinding();
}  // namespace DocumentRegistryEndpoints

}  // namespace nuvra
