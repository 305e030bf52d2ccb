/*
 * Sorts report placeholders into fixed categories and builds filtered, counted, grouped and
 * alphabetical lists from them. categorizePlaceholder alone decides a category, and the filter,
 * the counts and the grouped list call it, so they agree. It gives each placeholder exactly one
 * key from placeholderCategories, so grouping drops nothing and the category counts add up to the
 * total.
 */
#include "modules/laboratory/presentation/report_builder/placeholder_catalog_rules.h"

#include <algorithm>

namespace nuvra::lab::report_builder {
namespace {

const QString kReport = QStringLiteral("cat_report_certificate");
const QString kRequest = QStringLiteral("cat_request_customer");
const QString kTestSample = QStringLiteral("cat_test_sample");
const QString kFields = QStringLiteral("cat_dynamic_fields");
const QString kLoops = QStringLiteral("cat_collections_loops");

bool startsWithAny(const QString& text, std::initializer_list<const char*> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const char* prefix) { return text.startsWith(QLatin1String(prefix)); });
}

}  // namespace

const QStringList& placeholderCategories() {
    static const QStringList categories{kReport, kRequest, kTestSample, kFields, kLoops};
    return categories;
}

// Rules run in order and the first match wins: "request.qr_code" is a report item because the QR
// test comes before the request prefix, and a collection at "report.rows" never reaches the loop
// test. Only the path is lower-cased; the kind must match exactly. Whatever matches no rule, such
// as an empty path with an unknown kind, lands in the test sample category.
QString categorizePlaceholder(const LabReportPlaceholderDTO& placeholder) {
    const QString path = placeholder.path.toLower();
    if (startsWithAny(path, {"report.", "certificate."}) || placeholder.kind == QLatin1String("qr") ||
        path.contains(QLatin1String("qr"))) {
        return kReport;
    }
    if (startsWithAny(path, {"customer.", "project.", "request."})) return kRequest;
    if (placeholder.kind == QLatin1String("collection") || path.startsWith(QLatin1String("samples[")) ||
        placeholder.closingToken) {
        return kLoops;
    }
    if (startsWithAny(path, {"field.", "results."})) return kFields;
    return kTestSample;
}

// Narrower than the loop category: the path isn't looked at, so a scalar at "samples[].code" is
// filed under loops but is no loop here.
bool isLoopPlaceholder(const LabReportPlaceholderDTO& placeholder) {
    return placeholder.kind == QLatin1String("collection") || placeholder.closingToken.has_value();
}

bool showsQrBadge(const LabReportPlaceholderDTO& placeholder) {
    return placeholder.kind == QLatin1String("qr") || placeholder.path.contains(QLatin1String("qr"));
}

QString copyTextFor(const LabReportPlaceholderDTO& placeholder) {
    if (!placeholder.closingToken) return placeholder.token;
    return placeholder.token + QLatin1Char('\n') + *placeholder.closingToken;
}

std::vector<LabReportPlaceholderDTO> getFilteredPlaceholders(const std::optional<LabReportFieldCatalogDTO>& catalog,
                                                             const QString& searchQuery, const QString& selectedCategory) {
    std::vector<LabReportPlaceholderDTO> kept;
    if (!catalog) return kept;
    // Turns "  STRENGTH " into "strength"; a query of blanks alone filters nothing. Token, label
    // and closing token are searched, the path is not.
    const QString query = searchQuery.trimmed().toLower();
    for (const LabReportPlaceholderDTO& placeholder : catalog->placeholders) {
        if (!query.isEmpty()) {
            const bool found = placeholder.token.toLower().contains(query) || placeholder.label.toLower().contains(query) ||
                               (placeholder.closingToken && placeholder.closingToken->toLower().contains(query));
            if (!found) continue;
        }
        if (selectedCategory != QLatin1String(kAllPlaceholderCategories) &&
            categorizePlaceholder(placeholder) != selectedCategory) {
            continue;
        }
        kept.push_back(placeholder);
    }
    return kept;
}

std::vector<PlaceholderCategoryCount> placeholderCounts(const std::optional<LabReportFieldCatalogDTO>& catalog) {
    std::vector<PlaceholderCategoryCount> counts{{QString::fromLatin1(kAllPlaceholderCategories), 0}};
    for (const QString& category : placeholderCategories()) counts.push_back({category, 0});
    if (!catalog) return counts;
    counts.front().count = int(catalog->placeholders.size());
    for (const LabReportPlaceholderDTO& placeholder : catalog->placeholders) {
        const QString category = categorizePlaceholder(placeholder);
        for (auto& entry : counts) {
            // No category key equals "ALL", so the total in front isn't raised again.
            if (entry.key == category) ++entry.count;
        }
    }
    return counts;
}

std::vector<PlaceholderListRow> buildGroupedList(const std::vector<LabReportPlaceholderDTO>& filtered) {
    std::vector<PlaceholderListRow> rows;
    for (const QString& category : placeholderCategories()) {
        // The bucket points into `filtered`, which must stay unchanged until the rows have copied
        // from it.
        std::vector<const LabReportPlaceholderDTO*> bucket;
        for (const LabReportPlaceholderDTO& placeholder : filtered) {
            if (categorizePlaceholder(placeholder) == category) bucket.push_back(&placeholder);
        }
        if (bucket.empty()) continue;
        rows.push_back({category, int(bucket.size()), std::nullopt});
        for (const LabReportPlaceholderDTO* placeholder : bucket) rows.push_back({std::nullopt, 0, *placeholder});
    }
    return rows;
}

// Taken by value so it can be sorted and moved from without touching the caller's list. Tokens
// compare by code unit, so "Z" precedes "a", and equal tokens keep their incoming order.
std::vector<PlaceholderListRow> buildAlphabeticalList(std::vector<LabReportPlaceholderDTO> filtered) {
    std::stable_sort(filtered.begin(), filtered.end(),
                     [](const LabReportPlaceholderDTO& a, const LabReportPlaceholderDTO& b) { return a.token < b.token; });
    std::vector<PlaceholderListRow> rows;
    for (LabReportPlaceholderDTO& placeholder : filtered) rows.push_back({std::nullopt, 0, std::move(placeholder)});
    return rows;
}

}  // namespace nuvra::lab::report_builder
