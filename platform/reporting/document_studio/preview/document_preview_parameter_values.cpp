/*
 * Looks up one query's parameter values and turns them into a text that comes out the same
 * whatever order the codes were entered in.
 */
#include "platform/reporting/document_studio/preview/document_preview_parameter_values.h"

#include <algorithm>
#include <vector>

namespace nuvra::reporting {

// An unknown reference and a stored value that is not an object are treated alike.
Json DocumentPreviewParameterValues::forQuery(const QString& savedQueryRef) const {
    const Json* values = byQuery.find(savedQueryRef);
    return values != nullptr && values->is_object() ? *values : Json::object();
}

QString DocumentPreviewParameterValues::fingerprint(const QString& savedQueryRef) const {
    const Json values = forQuery(savedQueryRef);
    if (values.empty()) return QString();
    std::vector<std::pair<QString, const Json*>> entries;
    // The pointers lead into the local values, which must stay unchanged until the sorted copy is
    // made.
    for (const auto& [key, value] : values.items()) entries.emplace_back(toQString(key), &value);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Json sorted = Json::object();
    for (const auto& [key, value] : entries) sorted[toStdString(key)] = *value;
    return toQString(sorted.dump());
}

}  // namespace nuvra::reporting
