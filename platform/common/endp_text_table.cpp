/*
 * Looks up interface texts in a built-in table by language and key. A language code selects a
 * member pointer into the row, a linear scan finds the row, and a null string signals a miss,
 * which the locale-aware lookup turns into its next fallback.
 */
#include "platform/common/endp_text_table.h"

namespace nuvra {
namespace {

const char16_t* TextRow::*textColumn(QStringView language) {
    if (language == u"ar") return &TextRow::ar;
    if (language == u"en") return &TextRow::en;
    if (language == u"ku") return &TextRow::ku;
    if (language == u"tr") return &TextRow::tr;
    return nullptr;
}

}  // namespace

const QStringList& TextTable::languages() {
    static const QStringList codes = {QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")};
    return codes;
}

QString TextTable::text(QStringView language, QStringView key) const {
    const auto column = textColumn(language);
    if (column == nullptr) return {};
    for (const TextRow& row : rows_) {
        // With duplicate keys the first row wins.
        if (key == QStringView(row.key)) return QString::fromUtf16(row.*column);
    }
    return {};
}

QString TextTable::get(QStringView locale, QStringView key) const {
    const qsizetype dash = locale.indexOf(u'-');
    // "ar-IQ" has its dash at 2 and gives "ar"; a locale without a dash is used whole.
    const QStringView language = dash < 0 ? locale : locale.left(dash);
    if (QString found = text(language, key); !found.isNull()) return found;
    if (QString english = text(u"en", key); !english.isNull()) return english;
    return key.toString();
}

QStringList TextTable::keys(QStringView language) const {
    QStringList out;
    if (textColumn(language) == nullptr) return out;
    for (const TextRow& row : rows_) out << QString::fromUtf16(row.key);
    return out;
}

}  // namespace nuvra
