/*
 * Loads a packaged table of texts and looks them up with fallbacks. packaged() parses the file
 * once and keeps both the texts and the key order; get() then builds on text(), which reports a
 * missing entry as a null string.
 */
#include "platform/common/text_table.h"

#include "platform/common/error_kinds.h"

namespace nuvra {

TextTable::TextTable(LanguageTextTable texts, QStringList order) : texts_(std::move(texts)), order_(std::move(order)) {}

TextTable TextTable::packaged(const QString& path) {
    const Json table = LanguageTextTable::readPackaged(path);
    LanguageTextTable texts = LanguageTextTable::fromJson(table);
    // This has to come before table.begin() is dereferenced below, as an empty table has no first
    // language.
    if (table.empty()) throw FormatError(QStringLiteral("The text table %1 has no language.").arg(path));
    QStringList order;
    for (const auto& entry : table.begin()->items()) order << QString::fromStdString(entry.key());
    return TextTable(std::move(texts), std::move(order));
}

const QStringList& TextTable::languages() {
    static const QStringList codes = {QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")};
    return codes;
}

QString TextTable::text(QStringView language, QStringView key) const {
    if (!languages().contains(language)) return {};
    const LanguageTextTable::Texts* texts = texts_.language(language.toString());
    if (texts == nullptr) return {};
    const auto found = texts->constFind(key.toString());
    return found == texts->cend() ? QString() : *found;
}

QString TextTable::get(QStringView locale, QStringView key) const {
    // "ar-IQ" has its dash at index 2 and gives "ar"; a locale without a dash is used whole.
    const qsizetype dash = locale.indexOf(u'-');
    const QStringView language = dash < 0 ? locale : locale.left(dash);
    // The test is for null, not empty, so an empty but non-null text counts as found.
    if (QString found = text(language, key); !found.isNull()) return found;
    if (QString english = text(u"en", key); !english.isNull()) return english;
    return key.toString();
}

QStringList TextTable::keys(QStringView language) const {
    if (!languages().contains(language)) return {};
    return order_;
}

}  // namespace nuvra
