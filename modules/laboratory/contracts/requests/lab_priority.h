/*
 * Groups the request priorities with their static conversions to and from API codes and labels.
 */
#pragma once

#include <QString>

namespace nuvra::lab {

struct LabPriority {
    // routine comes first, so a value-initialized Value is routine.
    enum Value { routine, urgent, stat };
    static Value fromApiCode(const QString& code);
    static QString apiCode(Value value);
    static QString labelKey(Value value);
    static QString getLocalizedLabel(Value value);
};

}  // namespace nuvra::lab
