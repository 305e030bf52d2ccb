/*
 * Requires eight UTF-16 units, a letter of any script and an ASCII digit; the patterns are built
 * once and reused.
 */
#include "platform/common/new_password_rule.h"

#include <QRegularExpression>

namespace nuvra {

bool meetsNewPasswordRule(const QString& password) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    return password.size() >= 8 && password.contains(letter) && password.contains(digit);
}

}  // namespace nuvra
