#include "platform/reporting/presentation/query_builder/catalog_search.h"

#include <algorithm>

namespace nuvra::reporting {

static bool anyContains(const LabelMap& texts, const QString& query) {
    return std::any_of(texts.cbegin(), texts.cend(),
                       [&](const QString& text) { return text.trimmed().toLower().contains(query); });
}

bool catalogSearchMatches(const QString& code, const LabelMap& labels, const LabelMap& description, const QString& searchText) {
    const QString query = searchText.trimmed().toLower();
    if (query.isEmpty()) return true;
    return code.toLower().contains(query) || anyContains(labels, query) || anyContains(description, query);
}

}  // namespace nuvra::reporting
