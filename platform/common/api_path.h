#pragma once

#include <QString>

#include <stdexcept>

namespace nuvra {

// An id that cannot be used as one path segment (empty, "." or "..").
class InvalidPathSegment : public std::invalid_argument {
public:
    explicit InvalidPathSegment(const QString& id);
};

namespace ApiPath {

// Percent-encodes `id` as exactly one path segment: everything except
// ALPHA / DIGIT / "-" / "." / "_" / "~" is encoded (so "/", "?", "#", "%"
// and spaces cannot change the path). Throws InvalidPathSegment for "",
// "." and "..", which would name another resource.
// The result is already encoded: give it to QUrl as encoded text
// (QUrl(text), or setPath(path, QUrl::StrictMode)); plain setPath(path)
// would encode the "%" again, and path() hands back the decoded form.
QString segment(const QString& id);

}  // namespace ApiPath
}  // namespace nuvra
