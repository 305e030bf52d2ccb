/*
 * Encodes an id as a single URL path segment and throws, quoting the id, when encoding could not
 * keep it one.
 */
#include "platform/common/api_path.h"

#include <QUrl>

namespace nuvra {

InvalidPathSegment::InvalidPathSegment(const QString& id)
    : std::invalid_argument(id.isEmpty() ? std::string("Invalid path segment: empty id")
                                         : "Invalid path segment: \"" + id.toStdString() + "\"") {}

QString ApiPath::segment(const QString& id) {
    // Dots are not percent-encoded, so "." and ".." would come through unchanged and act as path
    // steps.
    if (id.isEmpty() || id == u"." || id == u"..") throw InvalidPathSegment(id);
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

}  // namespace nuvra
