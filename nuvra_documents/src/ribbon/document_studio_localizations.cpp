/*
 * Chooses the ribbon's language and looks its texts up in the shared RibbonTextTable. ribbon()
 * turns the default locale into a language code; text() then searches that language, Arabic when
 * the table lacks it, and last English for a key the chosen language misses.
 */
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"

#include "nuvra_documents/src/ribbon/ribbon_text_table.h"

#include <QLocale>

namespace nuvra::documents {

DocumentStudioLocalizations DocumentStudioLocalizations::ribbon() {
    // "ar_EG" gives "ar". A language without texts, such as "fr", becomes "ar" as a whole, so
    // texts and direction agree.
    const QString language = QLocale().name().section(u'_', 0, 0);
    if (!RibbonTextTable::instance().language(language)) return DocumentStudioLocalizations(QStringLiteral("ar"));
    return DocumentStudioLocalizations(language);
}

QString DocumentStudioLocalizations::text(const QString& key) const {
    const LanguageTextTable& table = RibbonTextTable::instance();
    // Only an underscore cuts off the region: "en-US" stays whole, matches no language and reads
    // Arabic.
    const QString language = localeCode_.section(u'_', 0, 0).toLower();
    const LanguageTextTable::Texts* texts = table.language(language);
    if (!texts) texts = table.language(QStringLiteral("ar"));
    if (texts) {
        if (const auto it = texts->constFind(key); it != texts->cend()) return *it;
    }
    if (const LanguageTextTable::Texts* english = table.language(QStringLiteral("en"))) {
        if (const auto it = english->constFind(key); it != english->cend()) return *it;
    }
    return key;
}

// Case-sensitive on purpose: "AR" reads Arabic texts but lays out left to right.
bool DocumentStudioLocalizations::isRtl() const {
    return localeCode_.startsWith(QLatin1String("ar")) || localeCode_.startsWith(QLatin1String("ku"));
}

}  // namespace nuvra::documents
