#pragma once

#include <QString>

namespace nuvra::sandbox {

class ResourceStore;

// Why the organization's installed application of that code may not be
// used: empty when it is ACTIVE or not installed there (a family the
// organization never installed is not held back here).
QString applicationUnavailableReason(ResourceStore& resources, const QString& organizationId, const QString& applicationCode);

// The installed application whose data a request path serves; empty for
// paths that serve several applications or none.
QString applicationServingPath(const QString& path);

// The installed application a catalog screen belongs to: the education
// family's screens each open an application of their own.
QString applicationOfScreen(const QString& catalogApplication, const QString& screenCode);

}  // namespace nuvra::sandbox
