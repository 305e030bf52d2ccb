#pragma once

// Telling web addresses from other file references.

#include <QLatin1String>
#include <QString>

namespace nuvra::design::file_refs {

// Whether the text is an absolute http(s) address.
inline bool isHttpAddress(const QString& text) {
    return text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"));
}

}  // namespace nuvra::design::file_refs
