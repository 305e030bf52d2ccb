#pragma once

#include "platform/common/ordered_map.h"

#include <QString>

namespace nuvra::lab {

// Field code to text, in the order codes were first stored.
using LabFieldValues = OrderedMap<QString>;

// The stored text of `code`, empty when it has none.
inline QString labFieldValue(const LabFieldValues& values, const QString& code) {
    const QString* value = values.find(code);
    return value ? *value : QString();
}

}  // namespace nuvra::lab
