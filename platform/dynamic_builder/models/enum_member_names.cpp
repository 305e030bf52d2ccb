/*
 * Derives an enum member's wire text by putting an underscore before each capital and upper-casing
 * every character.
 */
#include "platform/dynamic_builder/models/enum_member_names.h"

namespace nuvra::dynamic_builder {

QString upperSnakeCase(const char* memberName) {
    QString out;
    for (const QChar c : QString::fromLatin1(memberName)) {
        if (c.isUpper()) out += QLatin1Char('_');
        out += c.toUpper();
    }
    return out;
}

}  // namespace nuvra::dynamic_builder
