#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// A page or page size from the query. Absent or empty: `fallback`; not a
// number from 1 on: refused as INVALID_PAGINATION; above `maximum`: `maximum`.
int clampedPageNumber(const SandboxRequest& request, const QString& name, int fallback, int maximum);

// A page or page size from the query. Absent: `fallback`; anything but a
// number from 1 to `maximum`: refused as INVALID_PAGE.
int boundedPageNumber(const SandboxRequest& request, const QString& name, int fallback, int maximum);

}  // namespace nuvra::sandbox
