#pragma once

#include <QByteArray>

namespace nuvra::sandbox {

// The media type of stored bytes, read from their first bytes rather than
// from the name or type the uploader claimed.
QByteArray sniffMediaType(const QByteArray& bytes);

}  // namespace nuvra::sandbox
