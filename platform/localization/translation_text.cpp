/*
 * Fills placeholders in texts and derives readable labels from keys.
 */
#include "platform/localization/translation_text.h"

namespace nuvra {

QString applyTranslationArgs(QString text, const TranslationArgs& args) {
    // Each pass scans the result of the one before, so a value holding a later entry's placeholder
    // is itself expanded.
    for (const auto& [name, value] : args) {
        const QString placeholder = QLatin1Char('{') + name + QLatin1Char('}');
        text.replace(placeholder, value);
    }
    return text;
}

QString humanizeTranslationKey(const QString& key) {
    if (key.isEmpty()) return key;
    QString text = key;
    for (QChar& c : text) {
        if (c == u'_' || c == u'.' || c == u'-') c = u' ';
    }
    text = text.trimmed();
    // Reached by separator-only keys such as "..."; it also keeps text[0] in range.
    if (text.isEmpty()) return key;
    text[0] = text[0].toUpper();
    return text;
}

}  // namespace nuvra
