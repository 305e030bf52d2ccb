#pragma once

// The laboratory texts the request form's tests compare with.

#include "platform/localization/localization_extension.h"

namespace nuvra::lab::test {

inline QString labText(const char* key) { return nuvra::tr(QString::fromLatin1(key), {}, u"laboratory"); }

}  // namespace nuvra::lab::test
