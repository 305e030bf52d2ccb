/*
 * Finds catalog entries by plain substring search, with entry texts and query lower-cased
 * beforehand.
 */
#include "platform/reporting/presentation/query_builder/catalog_search.h"

#include <algorithm>

namespace nuvra::reporting {

QStringList catalogSearchTexts(const QString& code, const LabelMap& labels, const LabelMap& description) {
    // Only the code goes in untrimmed.
    QStringList texts{code.toLower()};
    for (const LabelMap* map : {&labels, &description})
        for (const QString& text : *map) texts.append(text.trimmed().toLower());
    return texts;
}

QString catalogSearchQuery(const QString& searchText) { return searchText.trimmed().toLower(); }

// Expects both sides prepared by the functions above: contains() is case-sensitive, so a query of
// "Beam" would miss "beam". Words are not split; "bar steel" does not find "steel bar".
bool catalogSearchTextsMatch(const QStringList& texts, const QString& query) {
    return query.isEmpty() ||
           std::any_of(texts.cbegin(), texts.cend(), [&](const QString& text) { return text.contains(query); });
}

bool catalogSearchMatches(const QString& code, const LabelMap& labels, const LabelMap& description, const QString& searchText) {
    return catalogSearchTextsMatch(catalogSearchTexts(code, labels, description), catalogSearchQuery(searchText));
}

}  // namespace nuvra::reporting
