/*
 * Checks the source choices, label fallback and page keys with small descriptors made in code.
 * Four shared sources differ in business orientation and in entity and relation counts, which are
 * the properties the choice rules look at. The tables combine them in different orders, and since
 * results are positions, the expected indexes refer to the list in the same row.
 */
#include "platform/reporting/presentation/query_builder/query_entry_rules.h"

#include <gtest/gtest.h>

using namespace nuvra::reporting;
namespace entryRules = nuvra::reporting::QueryEntryRules;

namespace {

// Labels are left unset, so any label taken from such a descriptor falls back to its code.
StatisticalDataSourceDescriptor source(const char* code, bool business, qint64 entities, qint64 relations) {
    StatisticalDataSourceDescriptor descriptor;
    descriptor.code = QString::fromUtf8(code);
    descriptor.businessOriented = business;
    descriptor.entityCount = entities;
    descriptor.relationCount = relations;
    return descriptor;
}

// The sources of the entry's acceptance: A single-table, B business-oriented
// without relations, C business-oriented and multi-table.
const StatisticalDataSourceDescriptor A = source("A", false, 1, 0);
const StatisticalDataSourceDescriptor B = source("B", true, 3, 0);
const StatisticalDataSourceDescriptor C = source("C", true, 2, 1);
const StatisticalDataSourceDescriptor M = source("M", false, 4, 2);  // multi-table, not business-oriented

// Lets a table row state an index as an optional, in the same type the rules return.
std::optional<qsizetype> at(qsizetype i) { return i; }

}  // namespace

TEST(QueryEntryRules, TableKindsFromTheCounts) {
    struct Row {
        StatisticalDataSourceDescriptor source;
        bool multi;
        bool preferred;
        const char* key;
    };
    // The last two rows fail one half of the condition each: two entities without a relation, and
    // one entity with three relations. Both are business-oriented, which shows that this flag
    // alone does not make a source preferred.
    const Row rows[] = {
        {A, false, false, "report_query_source_single_table"},
        {B, false, false, "report_query_source_single_table"},
        {C, true, true, "report_query_source_multi_table"},
        {M, true, false, "report_query_source_multi_table"},
        {source("two-no-relation", true, 2, 0), false, false, "report_query_source_single_table"},
        {source("one-with-relation", true, 1, 3), false, false, "report_query_source_single_table"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(entryRules::isMultiTable(row.source), row.multi) << row.source.code.toStdString();
        EXPECT_EQ(entryRules::isPreferredMultiTable(row.source), row.preferred) << row.source.code.toStdString();
        EXPECT_EQ(entryRules::sourceKindKey(row.source), QString::fromUtf8(row.key));
    }
}

TEST(QueryEntryRules, DefaultSourceAndNotice) {
    struct Row {
        QList<StatisticalDataSourceDescriptor> sources;
        std::optional<qsizetype> defaultIndex;
        std::optional<qsizetype> selected;
        std::optional<qsizetype> notice;
    };
    // With A, B and C the default is C at 2, and the notice offers it from A or B but not from C
    // itself. B is the default only when no preferred source exists. M is multi-table but not
    // business-oriented, so with A and M the default stays at 0 and no notice appears. In the list
    // with C twice, the first one at 2 is taken. No selection means no notice, even where C could
    // be offered.
    const Row rows[] = {
        {{A, B, C}, at(2), at(0), at(2)},
        {{A, B, C}, at(2), at(2), std::nullopt},
        {{A, B, C}, at(2), at(1), at(2)},
        {{A, B}, at(1), at(0), std::nullopt},
        {{A}, at(0), at(0), std::nullopt},
        {{A, M}, at(0), at(0), std::nullopt},
        {{M, A, C, C}, at(2), at(1), at(2)},
        {{A, C}, at(1), std::nullopt, std::nullopt},
        {{}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(entryRules::defaultSourceIndex(row.sources), row.defaultIndex) << row.sources.size();
        EXPECT_EQ(entryRules::noticeSourceIndex(row.sources, row.selected), row.notice) << row.sources.size();
    }
}

TEST(QueryEntryRules, LocalizedValueAndOptionLabel) {
    struct Row {
        LabelMap labels;
        const char* language;
        const char* value;
    };
    // "ku" has no text, so Arabic is tried before English. An empty text stops the search in both
    // the asked language and the Arabic step, giving the fallback although other languages have
    // text.
    const Row rows[] = {
        {{{"en", "Lab"}}, "ar", "Lab"},
        {{{"en", "Lab"}, {"ar", "مختبر"}}, "ku", "مختبر"},
        {{{"en", "Lab"}, {"ar", "مختبر"}, {"tr", "Laboratuvar"}}, "tr", "Laboratuvar"},
        {{{"en", "Lab"}, {"ar", "مختبر"}, {"tr", ""}}, "tr", "fallback"},
        {{{"en", "Lab"}, {"ar", ""}}, "ku", "fallback"},
        {{}, "en", "fallback"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(entryRules::localizedValue(row.labels, QString::fromUtf8(row.language), QStringLiteral("fallback")),
                  QString::fromUtf8(row.value));

    // Only an English label exists while Arabic is asked for, so the label comes from the last
    // language tried; the kind text is appended as given, whatever its language.
    StatisticalDataSourceDescriptor english = source("lab.source", true, 2, 0);
    english.labels = {{"en", "Laboratory"}};
    EXPECT_EQ(entryRules::sourceOptionLabel(english, QStringLiteral("ar"), QStringLiteral("جدول واحد")),
              QStringLiteral("Laboratory — جدول واحد"));
    EXPECT_EQ(entryRules::sourceOptionLabel(A, QStringLiteral("en"), QStringLiteral("2 tables")), QStringLiteral("A — 2 tables"));
}

TEST(QueryEntryRules, DesignerPageKeyNamesSourceQueryAndTemplate) {
    struct Row {
        const char* source;
        std::optional<QString> query;
        std::optional<QString> templateCode;
        const char* key;
    };
    // The rows vary query and template separately, so each placeholder is seen both used and
    // replaced. A hyphen inside the query id is kept as it is.
    const Row rows[] = {
        {"lab", std::nullopt, std::nullopt, "query-builder-lab-new-blank"},
        {"lab", std::nullopt, QStringLiteral("requests_by_status"), "query-builder-lab-new-requests_by_status"},
        {"lab", QStringLiteral("q-1"), std::nullopt, "query-builder-lab-q-1-blank"},
        {"other", QStringLiteral("q-1"), QStringLiteral("t"), "query-builder-other-q-1-t"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(entryRules::designerPageKey(QString::fromUtf8(row.source), row.query, row.templateCode),
                  QString::fromUtf8(row.key));
}
