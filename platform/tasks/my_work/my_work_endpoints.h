#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra::MyWorkEndpoints {

inline constexpr char kList[] = "/api/v1/my-work/";
inline constexpr char kFingerprint[] = "/api/v1/my-work/fingerprint/";

EndpointDescriptor list();
EndpointDescriptor fingerprint();
// Provider, item and action each enter the path as one encoded segment.
EndpointDescriptor openTarget(const QString& provider, const QString& itemId);
EndpointDescriptor action(const QString& provider, const QString& itemId, const QString& actionCode);

}  // namespace nuvra::MyWorkEndpoints
