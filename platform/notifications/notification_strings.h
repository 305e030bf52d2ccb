#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace nuvra {

// The notification center's own texts in Arabic, English, Kurdish and Turkish.
class NotificationStrings {
public:
    static const QStringList& languages();  // "ar", "en", "ku", "tr"

    // The language is the locale text before its first "-"; a missing text
    // falls back to English, then to the key itself. Case-sensitive.
    static QString get(QStringView locale, QStringView key);

    // The keys of one language's table in order (empty for an unknown language).
    static QStringList keys(QStringView language);
    // The text of `key` in exactly that language, or a null text.
    static QString text(QStringView language, QStringView key);

    // Every "{name}" of `values` replaced by its value, by name.
    static QString fill(QString text, const QList<QPair<QString, QString>>& values);
};

}  // namespace nuvra
