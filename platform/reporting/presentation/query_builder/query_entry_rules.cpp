/*
 * Picks the data source the query builder starts with, decides whether to offer a better one, and
 * builds the texts and keys that go with a source. The table kind, derived from the entity and
 * relation counts, drives the default, the notice and the label suffix key alike. Sources are
 * passed back as list positions, so a result is valid only for the list it was computed from.
 */
#include "platform/reporting/presentation/query_builder/query_entry_rules.h"

namespace nuvra::reporting::QueryEntryRules {

bool isMultiTable(const StatisticalDataSourceDescriptor& source) { return source.entityCount > 1 && source.relationCount > 0; }

bool isPreferredMultiTable(const StatisticalDataSourceDescriptor& source) {
    return isMultiTable(source) && source.businessOriented;
}

template <typename Test>
static std::optional<qsizetype> firstIndex(const QList<StatisticalDataSourceDescriptor>& sources, Test test) {
    for (qsizetype i = 0; i < sources.size(); ++i)
        if (test(sources[i])) return i;
    return std::nullopt;
}

std::optional<qsizetype> defaultSourceIndex(const QList<StatisticalDataSourceDescriptor>& sources) {
    // The condition tests whether an index was found, not its value, so a match at position 0
    // counts.
    if (auto preferred = firstIndex(sources, isPreferredMultiTable)) return preferred;
    if (auto business = firstIndex(sources, [](const auto& s) { return s.businessOriented; })) return business;
    // This has to stand before the final return, because position 0 exists only in a non-empty
    // list.
    if (sources.isEmpty()) return std::nullopt;
    return 0;
}

std::optional<qsizetype> noticeSourceIndex(const QList<StatisticalDataSourceDescriptor>& sources,
                                           std::optional<qsizetype> selected) {
    // The range checks must precede the subscript: a selection left over from a longer list gives
    // no notice instead of an out-of-range access.
    if (!selected || *selected < 0 || *selected >= sources.size() || isMultiTable(sources[*selected])) return std::nullopt;
    const std::optional<qsizetype> multi = firstIndex(sources, isPreferredMultiTable);
    if (!multi || *multi == *selected) return std::nullopt;
    return multi;
}

QString localizedValue(const LabelMap& labels, const QString& languageCode, const QString& fallback) {
    for (const QString& language : {languageCode, QStringLiteral("ar"), QStringLiteral("en")}) {
        const auto found = labels.constFind(language);
        // A language that is present but empty ends the search: with an empty "ar" and a filled
        // "en", "ku" yields the fallback, not the English text.
        if (found != labels.cend()) return found->isEmpty() ? fallback : *found;
    }
    return fallback;
}

QString sourceKindKey(const StatisticalDataSourceDescriptor& source) {
    return isMultiTable(source) ? QStringLiteral("report_query_source_multi_table")
                                : QStringLiteral("report_query_source_single_table");
}

QString sourceOptionLabel(const StatisticalDataSourceDescriptor& source, const QString& languageCode, const QString& kindText) {
    return localizedValue(source.labels, languageCode, source.code) + QStringLiteral(" — ") + kindText;
}

// Absent parts become "new" and "blank", so source lab with neither gives
// "query-builder-lab-new-blank".
QString designerPageKey(const QString& sourceCode, const std::optional<QString>& savedQueryId,
                        const std::optional<QString>& templateCode) {
    return QStringLiteral("query-builder-") + sourceCode + u'-' + savedQueryId.value_or(QStringLiteral("new")) + u'-' +
           templateCode.value_or(QStringLiteral("blank"));
}

}  // namespace nuvra::reporting::QueryEntryRules
