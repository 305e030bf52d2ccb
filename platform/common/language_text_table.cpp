/*
 * Loads a packaged JSON text table and turns it into a hash of texts per language. Reading only
 * checks that the bytes are JSON; fromJson checks the shape and throws at the first mismatch, so a
 * partly filled table is never returned.
 */
#include "platform/common/language_text_table.h"

#include "platform/common/error_kinds.h"

#include <QFile>

namespace nuvra {

Json LanguageTextTable::readPackaged(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FormatError(QStringLiteral("The text table %1 is not packaged.").arg(path));
    const QByteArray bytes = file.readAll();
    // The final `false` turns parse exceptions off; bad input gives a discarded value, tested
    // next.
    Json table = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (table.is_discarded()) throw FormatError(QStringLiteral("The text table %1 is not valid JSON.").arg(path));
    return table;
}

LanguageTextTable LanguageTextTable::fromJson(const Json& table) {
    if (!table.is_object()) throw FormatError(QStringLiteral("A text table is not a map of languages."));
    LanguageTextTable parsed;
    for (const auto& [language, texts] : table.items()) {
        if (!texts.is_object()) throw FormatError(QStringLiteral("The texts of a language are not a map."));
        // Creates the entry even when the language has no texts, so {"en":{}} makes language("en")
        // an empty map, not nullptr.
        Texts& into = parsed.languages_[QString::fromStdString(language)];
        for (const auto& [key, text] : texts.items()) {
            if (!text.is_string()) throw FormatError(QStringLiteral("A text of a text table is not a text."));
            into.insert(QString::fromStdString(key), QString::fromStdString(text.get<std::string>()));
        }
    }
    return parsed;
}

const LanguageTextTable::Texts* LanguageTextTable::language(const QString& code) const {
    const auto it = languages_.constFind(code);
    // Points into this table, so it must not outlive it.
    return it == languages_.cend() ? nullptr : &*it;
}

}  // namespace nuvra
