/*
 * Looks studio texts up in one shared table: first in the map for the object's language, then in
 * English, and last it takes the key itself. The placeholders are filled in afterwards, whichever
 * of the three gave the text. No text is kept between calls, so an object made by current() after
 * a language change reads the new map.
 */
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/document_studio/localization/document_studio_text_table.h"

namespace nuvra::reporting {

namespace {

QString tableLanguage(const QString& code) {
    if (code == u"ar" || code == u"ku" || code == u"tr") return code;
    return QStringLiteral("en");
}

}  // namespace

PlatformDocumentStudioLocalizations PlatformDocumentStudioLocalizations::current() {
    return PlatformDocumentStudioLocalizations(PlatformLocalizationEngine::currentLanguage());
}

PlatformDocumentStudioLocalizations PlatformDocumentStudioLocalizations::of(const QObject*) { return current(); }

QString PlatformDocumentStudioLocalizations::text(const QString& key, const StudioTextArgs& args) const {
    const LanguageTextTable& table = DocumentStudioTextTable::instance();
    QString result = key;
    const LanguageTextTable::Texts* selected = table.language(tableLanguage(languageCode_));
    const LanguageTextTable::Texts* english = table.language(QStringLiteral("en"));
    if (selected && selected->contains(key)) {
        result = selected->value(key);
    } else if (english && english->contains(key)) {
        result = english->value(key);
    }
    // Each pass replaces every occurrence of its name, so "{count} of {count}" with count = 7
    // becomes "7 of 7".
    for (const auto& [name, value] : args) result.replace(u'{' + name + u'}', value);
    return result;
}

}  // namespace nuvra::reporting
