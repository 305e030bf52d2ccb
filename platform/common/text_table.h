#pragma once

#include "platform/common/language_text_table.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace nuvra {

// A screen family's own texts, packaged as a map of languages ("ar", "en",
// "ku", "tr", or fewer) to maps of the same keys (as the document studio
// keeps its table), looked up by key (case-sensitive).
class TextTable {
public:
    // The packaged file at `path` (a Qt resource); throws FormatError when it
    // is missing or not such a map.
    static TextTable packaged(const QString& path);

    static const QStringList& languages();  // "ar", "en", "ku", "tr"

    // The language is the locale text before its first "-"; a missing text
    // falls back to English, then to the key itself.
    QString get(QStringView locale, QStringView key) const;
    // The keys in the file's order, as its first language lists them (empty
    // for an unknown language).
    QStringList keys(QStringView language) const;
    // The text of `key` in exactly that language, or a null text.
    QString text(QStringView language, QStringView key) const;

private:
    TextTable(LanguageTextTable texts, QStringList order);

    LanguageTextTable texts_;
    QStringList order_;
};

}  // namespace nuvra
