/*
 * Works out what the builder offers for query members: aggregations, chip texts, picker groups,
 * grouping and sort candidates, and the row limit. Picker and candidate lists hold pointers into
 * the catalog's members, which must outlive them. Members are first mapped through the index, and
 * the mapped list is what the grouping and sort candidates are filtered from. Sort changes go
 * through a SortRow read from the current sort, and each change returns a new list for the caller
 * to apply.
 */
#include "platform/reporting/presentation/query_builder/query_member_rules.h"

#include "platform/reporting/presentation/query_builder/catalog_search.h"

#include <algorithm>
#include <cmath>

namespace nuvra::reporting::QueryMemberRules {

// The type is lowered first, so "INTEGER" and "integer" are equal. An unrecognised type counts as
// neither number nor date.
bool isNumericType(const QString& dataType) {
    const QString type = dataType.toLower();
    return type == u"integer" || type == u"number" || type == u"decimal" || type == u"float";
}

bool isDateType(const QString& dataType) {
    const QString type = dataType.toLower();
    return type == u"date" || type == u"datetime" || type == u"timestamp";
}

QList<AggregationChoice> aggregationChoices(const StatisticalSemanticMember* member) {
    const bool numeric = member && isNumericType(member->dataType);
    const bool ordered = numeric || (member && isDateType(member->dataType));
    // These three fit any type and are also what a null member gets. A decimal ends up with all
    // seven choices, a date with five because it can be ordered but not summed, and a text type
    // with three.
    QList<AggregationChoice> choices{{QStringLiteral("report_query_agg_none"), std::nullopt},
                                     {QStringLiteral("report_query_agg_count"), QStringLiteral("COUNT")},
                                     {QStringLiteral("report_query_agg_count_distinct"), QStringLiteral("COUNT_DISTINCT")}};
    if (numeric) {
        choices.append({QStringLiteral("report_query_agg_sum"), QStringLiteral("SUM")});
        choices.append({QStringLiteral("report_query_agg_avg"), QStringLiteral("AVG")});
    }
    if (ordered) {
        choices.append({QStringLiteral("report_query_agg_min"), QStringLiteral("MIN")});
        choices.append({QStringLiteral("report_query_agg_max"), QStringLiteral("MAX")});
    }
    return choices;
}

// An empty code counts as no aggregation, which keeps chipText from producing a bare pair of
// brackets around the label.
static bool hasAggregation(const SemanticQueryMember& queryMember) {
    return queryMember.aggregationCode && !queryMember.aggregationCode->isEmpty();
}

// A member the catalog does not know shows its raw code. With SUM and the label Amount the text is
// "SUM(Amount)".
QString chipText(const SemanticQueryMember& queryMember, const StatisticalSemanticMember* member, const QString& languageCode) {
    const QString label = member ? displayLabel(member->labels, languageCode, member->code) : queryMember.memberCode;
    if (!hasAggregation(queryMember)) return label;
    return *queryMember.aggregationCode + u'(' + label + u')';
}

bool chipEmphasised(const SemanticQueryMember& queryMember) {
    return queryMember.role == u"MEASURE" || hasAggregation(queryMember);
}

bool chipHasMenu(const SemanticQueryMember& queryMember) { return queryMember.role != u"MEASURE"; }

bool matchesSearch(const StatisticalSemanticMember& member, const QString& searchText) {
    return catalogSearchMatches(member.code, member.labels, member.description, searchText);
}

QList<PickerGroup> pickerGroups(const StatisticalSemanticCatalog& catalog, const QStringList& selectedEntities,
                                const QString& searchText) {
    const bool searching = !searchText.trimmed().isEmpty();
    QList<PickerGroup> groups;
    for (const QString& entityCode : selectedEntities) {
        PickerGroup group{.entityCode = entityCode, .members = {}};
        // Within a group, fields come before dimensions and measures; the groups themselves follow
        // the order of selectedEntities.
        for (const auto* list : {&catalog.fields, &catalog.dimensions, &catalog.measures})
            for (const StatisticalSemanticMember& member : *list)
                if (member.entityCode == entityCode && matchesSearch(member, searchText)) group.members.append(&member);
        // Without a search, an entity with no members keeps its empty group so that it stays
        // visible; during a search, groups without a match disappear.
        if (!group.members.isEmpty() || !searching) groups.append(std::move(group));
    }
    return groups;
}

// Unknown codes are dropped and repeated ones kept, so positions here need not line up with those
// in members.
QList<const StatisticalSemanticMember*> mappedMembers(const QList<SemanticQueryMember>& members, const MemberIndex& index) {
    QList<const StatisticalSemanticMember*> mapped;
    for (const SemanticQueryMember& queryMember : members)
        if (const StatisticalSemanticMember* member = index.value(queryMember.memberCode)) mapped.append(member);
    return mapped;
}

QList<const StatisticalSemanticMember*> groupingCandidates(const QList<const StatisticalSemanticMember*>& mapped) {
    QList<const StatisticalSemanticMember*> candidates;
    // A member without a kind is treated as groupable; other kinds, such as measures, are left
    // out.
    for (const StatisticalSemanticMember* member : mapped)
        if (member->kind == u"DIMENSION" || member->kind == u"FIELD" || member->kind.isEmpty()) candidates.append(member);
    return candidates;
}

QList<const StatisticalSemanticMember*> sortCandidates(const QList<const StatisticalSemanticMember*>& mapped) {
    QList<const StatisticalSemanticMember*> candidates;
    for (const StatisticalSemanticMember* member : mapped)
        if (member->sortable) candidates.append(member);
    return candidates;
}

// Adding does not look for an existing entry and removing takes out one occurrence, so selected
// must be the state the toggle has just changed to.
QStringList toggledGrouping(const QStringList& grouping, const QString& code, bool selected) {
    QStringList next = grouping;
    if (selected)
        next.append(code);
    else
        next.removeOne(code);
    return next;
}

SortRow sortRow(const QList<SemanticQuerySort>& sort, const QList<const StatisticalSemanticMember*>& candidates) {
    SortRow row;
    if (sort.isEmpty()) return row;
    row.currentMember = sort.constFirst().member;
    // Only the first sort entry is read, and any direction other than exactly "ASC" counts as
    // descending.
    row.ascending = sort.constFirst().direction == u"ASC";
    const bool candidate = std::any_of(candidates.cbegin(), candidates.cend(),
                                       [&](const StatisticalSemanticMember* m) { return m->code == *row.currentMember; });
    // shownMember stays unset when the sorted member is no longer a candidate, while currentMember
    // keeps it, so flippedSort can still turn its direction.
    if (candidate) row.shownMember = row.currentMember;
    return row;
}

QList<SemanticQuerySort> chosenSort(const SortRow& row, const QString& memberCode) {
    return {{memberCode, row.ascending ? QStringLiteral("ASC") : QStringLiteral("DESC")}};
}

// No value means there is nothing to flip, which differs from an empty list, a sort that has been
// cleared.
std::optional<QList<SemanticQuerySort>> flippedSort(const SortRow& row) {
    if (!row.currentMember) return std::nullopt;
    return QList<SemanticQuerySort>{{*row.currentMember, row.ascending ? QStringLiteral("DESC") : QStringLiteral("ASC")}};
}

// Clamping happens in 64 bits before the cast, so a huge limit ends at the maximum instead of
// being cut to a wrong int.
int sliderPosition(qint64 limit) { return static_cast<int>(std::clamp<qint64>(limit, limitMinimum, limitMaximum)); }

int limitFromSlider(double value) {
    // Rounds to the nearest whole step counted from the minimum: a value 2.6 steps above it
    // becomes 3 steps. The clamp afterwards is still needed, since rounding up can pass the
    // maximum.
    const double steps = std::round((value - limitMinimum) / limitStep);
    return std::clamp(limitMinimum + static_cast<int>(steps) * limitStep, limitMinimum, limitMaximum);
}

}  // namespace nuvra::reporting::QueryMemberRules
