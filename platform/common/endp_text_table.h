#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace nuvra {

// One text of a built-in table in the four interface languages.
struct TextRow {
    const char16_t* key;
    const char16_t* ar;
    const char16_t* en;
    const char16_t* ku;
    const char16_t* tr;
};

// A screen family's own texts, looked up by key (case-sensitive) in "ar",
// "en", "ku" or "tr".
class TextTable {
public:
    constexpr explicit TextTable(std::span<const TextRow> rows) : rows_(rows) {}

    static const QStringList& languages();  // "ar", "en", "ku", "tr"

    // The language is the locale text before its first "-"; a missing text
    // falls back to English, then to the key itself.
    QString get(QStringView locale, QStringView key) const;
    // The keys in the table's order (empty for an unknown language).
    QStringList keys(QStringView language) const;
    // The text of `key` in exactly that language, or a null text.
    QString text(QStringView language, QStringView key) const;

private:
    std::span<const TextRow> rows_;
};

}  // namespace nuvra
