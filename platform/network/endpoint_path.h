#pragma once

#include <QString>

namespace nuvra {

// Whether `path` can only name a resource on the API base: no scheme
// ("https:...", "mailto:...") and no leading "//" (a host of its own).
bool isPathOnApiBase(const QString& path);

// The base URL with `path` appended; a "/" on both sides of the seam counts
// once. Everything else, "//" inside the path included, stays as the caller
// wrote it.
QString joinBaseAndPath(const QString& baseUrl, const QString& path);

}  // namespace nuvra
