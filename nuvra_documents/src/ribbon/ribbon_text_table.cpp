#include "nuvra_documents/src/ribbon/ribbon_text_table.h"

namespace nuvra::documents {

Json RibbonTextTable::packagedJson() {
    return LanguageTextTable::readPackaged(QStringLiteral(":/nuvra_documents/src/ribbon/ribbon_texts.json"));
}

const LanguageTextTable& RibbonTextTable::instance() {
    static const LanguageTextTable table = LanguageTextTable::fromJson(packagedJson());
    return table;
}

}  // namespace nuvra::documents
