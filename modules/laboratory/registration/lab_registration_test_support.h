#pragma once

// What the registration's stand-in tests share.

#include <QString>

namespace nuvra::lab::test {

// The stand-in's demo laboratory administrator.
inline const QString kLabAdmin = QStringLiteral("6f1c2a10-0000-4000-8000-000000001002");

}  // namespace nuvra::lab::test
