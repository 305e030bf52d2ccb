/*
 * Reads the packaged studio texts from the application's resources and keeps one parsed table for
 * the process.
 */
#include "platform/reporting/document_studio/localization/document_studio_text_table.h"

namespace nuvra::reporting {

Json DocumentStudioTextTable::packagedJson() {
    return LanguageTextTable::readPackaged(
        QStringLiteral(":/platform/reporting/document_studio/localization/document_studio_texts.json"));
}

const LanguageTextTable& DocumentStudioTextTable::instance() {
    // Parsed on the first call, with initialisation guarded by the language; if parsing throws,
    // the next call tries again.
    static const LanguageTextTable table = LanguageTextTable::fromJson(packagedJson());
    return table;
}

}  // namespace nuvra::reporting
