#pragma once

// What the execution screens' tests share.

#include <QString>

namespace nuvra::lab::test {

// The laboratory tests' path on the back end.
inline const QString kTests = QStringLiteral("/api/v1/laboratory/tests/");

}  // namespace nuvra::lab::test
