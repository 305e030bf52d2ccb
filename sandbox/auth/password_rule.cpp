/*
 * Picks the refusal text by exact language code, so "tr-TR" or "TR" gets the English one. Each
 * text spells out the length of 8 and the letter and digit, so a changed rule must be edited in
 * all four.
 */
#include "sandbox/auth/password_rule.h"

namespace nuvra::sandbox {

QString passwordRuleReason(const QString& language) {
    if (language == QLatin1String("ar")) {
        return QStringLiteral("يجب ألا تقل كلمة المرور عن 8 أحرف وأن تحتوي على حرف ورقم");
    }
    if (language == QLatin1String("ku")) {
        return QStringLiteral("وشەی نهێنی دەبێت لانیکەم 8 پیت بێت و پیتێک و ژمارەیەکی تێدا بێت");
    }
    if (language == QLatin1String("tr"))
        return QStringLiteral("Şifre en az 8 karakter olmalı, bir harf ve bir rakam içermelidir");
    return QStringLiteral("The password must be at least 8 characters long and contain a letter and a digit");
}

}  // namespace nuvra::sandbox
