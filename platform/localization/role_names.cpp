/*
 * Turns a role into readable text, preferring a real catalogue name, then the packaged
 * translation, then the code in words.
 */
#include "platform/localization/role_names.h"

#include "platform/localization/code_texts.h"
#include "platform/localization/platform_localization_engine.h"

#include <QRegularExpression>

namespace nuvra {

QString localizedRoleName(const QString& role, const QString& catalogName) {
    const QString name = catalogName.trimmed();
    if (!name.isEmpty() && !looksLikeACode(name)) return name;
    const QString text = role.trimmed();
    // Letters and digits joined by single underscores; "Head of QA" fails at its space and is
    // returned as it is.
    static const QRegularExpression codeForm(QStringLiteral("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)*$"));
    if (!codeForm.match(text).hasMatch()) return text;
    if (const auto translated = PlatformLocalizationEngine::findTranslation(QStringLiteral("role_") + text.toUpper()))
        return *translated;
    // "QUALITY_LEAD" becomes "Quality lead", but "Analyst" has no underscore and is not all
    // capitals, so it stays.
    return text.contains(u'_') || text == text.toUpper() ? codeInWords(text) : text;
}

}  // namespace nuvra
