#include "platform/localization/code_texts.h"

#include <QRegularExpression>

namespace nuvra {

bool looksLikeACode(const QString& text) {
    static const QRegularExpression code(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
    return code.match(text).hasMatch();
}

QString codeInWords(const QString& code) {
    QString words = code.trimmed().toLower().replace(u'_', u' ');
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words;
}

}  // namespace nuvra
