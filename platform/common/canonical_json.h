#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QString>

namespace nuvra {

// The one serialisation of every signed attendance structure: no whitespace,
// object keys sorted by their UTF-16 code units, a fixed escape set, and only
// null, booleans, integers, texts, lists and maps. Anything else (any real
// number, even 2.0) throws std::invalid_argument whose message starts with
// "Unsupported value in canonical JSON: "; text that is not valid UTF-8 throws
// std::invalid_argument too.
QString canonicalJson(const Json& value);
QByteArray canonicalJsonBytes(const Json& value);

}  // namespace nuvra
