#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra::reporting_paths {

// An authenticated call with the client's default time-out.
EndpointDescriptor call(QString path, HttpMethod method);

// `base` + the encoded id + "/" (+ `tail`); a refused id throws InvalidPathSegment.
QString under(const QString& base, const QString& id, const QString& tail = {});

}  // namespace nuvra::reporting_paths
