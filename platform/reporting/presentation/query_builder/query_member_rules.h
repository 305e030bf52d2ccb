#pragma once

#include "platform/reporting/contracts/query_binding/semantic_query_parts.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the member chips, the field picker's search and the grouping
// and sort editor, apart from their widgets.
namespace nuvra::reporting::QueryMemberRules {

using MemberIndex = QHash<QString, const StatisticalSemanticMember*>;

// One entry of a chip's aggregation menu: its label key (namespace
// "platform.reporting") and the code it gives, none for no aggregation.
struct AggregationChoice {
    QString labelKey;
    std::optional<QString> code;
    friend bool operator==(const AggregationChoice&, const AggregationChoice&) = default;
};

bool isNumericType(const QString& dataType);
bool isDateType(const QString& dataType);
// The menu's entries for a member; a member missing from the catalog gets
// only the type-free ones.
QList<AggregationChoice> aggregationChoices(const StatisticalSemanticMember* member);

// A chip's text: the label, or "CODE(label)" when an aggregation is set.
QString chipText(const SemanticQueryMember& queryMember, const StatisticalSemanticMember* member, const QString& languageCode);
// Measures and aggregated members are shown emphasised.
bool chipEmphasised(const SemanticQueryMember& queryMember);
// Measures keep the aggregation they were given, so they have no menu.
bool chipHasMenu(const SemanticQueryMember& queryMember);

// The field picker's search: code, labels or description contain the
// trimmed, lower-cased query; an empty query matches everything.
bool matchesSearch(const StatisticalSemanticMember& member, const QString& searchText);

// One picker group per selected entity, in their order; an entity without
// matching members keeps its group only while the search is empty.
struct PickerGroup {
    QString entityCode;
    QList<const StatisticalSemanticMember*> members;
};
QList<PickerGroup> pickerGroups(const StatisticalSemanticCatalog& catalog, const QStringList& selectedEntities,
                                const QString& searchText);

// The catalog members of the query's members, in binding order; unknown
// codes are skipped.
QList<const StatisticalSemanticMember*> mappedMembers(const QList<SemanticQueryMember>& members, const MemberIndex& index);
// Fields (an empty kind included) and dimensions; measures are never
// grouping candidates.
QList<const StatisticalSemanticMember*> groupingCandidates(const QList<const StatisticalSemanticMember*>& mapped);
QList<const StatisticalSemanticMember*> sortCandidates(const QList<const StatisticalSemanticMember*>& mapped);
// The grouping after a chip was selected (appended) or deselected (first
// occurrence removed).
QStringList toggledGrouping(const QStringList& grouping, const QString& code, bool selected);

// What the sort row shows of the first sort entry.
struct SortRow {
    std::optional<QString> currentMember;  // none without any sort entry
    bool ascending = false;
    std::optional<QString> shownMember;  // none when the member is no candidate
};
SortRow sortRow(const QList<SemanticQuerySort>& sort, const QList<const StatisticalSemanticMember*>& candidates);
// The one-entry sort a dropdown choice writes: "ASC" only when the current
// direction is "ASC", so a first choice sorts descending.
QList<SemanticQuerySort> chosenSort(const SortRow& row, const QString& memberCode);
// The one-entry sort the direction button writes; none without a member.
std::optional<QList<SemanticQuerySort>> flippedSort(const SortRow& row);

inline constexpr int limitMinimum = 50;
inline constexpr int limitMaximum = 5000;
inline constexpr int limitStep = 50;
// The slider's position for a stored limit, clamped into its range.
int sliderPosition(qint64 limit);
// The limit a slider value writes: the nearest multiple of the step in range.
int limitFromSlider(double value);

}  // namespace nuvra::reporting::QueryMemberRules
