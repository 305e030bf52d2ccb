/*
 * Gives a code a readable name, from the localization engine if it has one, otherwise from the
 * code's own words.
 */
#include "platform/localization/code_texts.h"

#include "platform/localization/platform_localization_engine.h"

#include <QRegularExpression>

namespace nuvra {

bool looksLikeACode(const QString& text) {
    // The group after the first word must occur at least once: "LAB_VIEWER" matches, "LAB", "LAB_"
    // and "_LAB" do not.
    static const QRegularExpression code(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
    return code.match(text).hasMatch();
}

QString codeInWords(const QString& code) {
    QString words = code.trimmed().toLower().replace(u'_', u' ');
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words;
}

QString codeName(const QString& prefix, const QString& code, QStringView ns) {
    const QString upper = code.trimmed().toUpper();
    if (upper.isEmpty()) return {};
    if (const auto name = PlatformLocalizationEngine::findTranslation(prefix + upper, ns)) return *name;
    return codeInWords(upper);
}

}  // namespace nuvra
