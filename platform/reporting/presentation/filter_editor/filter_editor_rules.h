#pragma once

#include "platform/common/json.h"
#include "platform/reporting/contracts/query_binding/semantic_filter_node.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The filter editor's rules apart from its widgets: a flat list of
// conditions joined by one operator, and what each input stores.
namespace nuvra::reporting::FilterEditorRules {

// The root's own conditions (nested groups are not shown) and its junction.
QList<SemanticFilterCondition> conditionsOf(const std::optional<SemanticFilterNode>& tree);
QString junctionOf(const std::optional<SemanticFilterNode>& tree);
// The tree an edit stores: none for no condition, else a group.
std::optional<SemanticFilterNode> treeOf(const QList<SemanticFilterCondition>& conditions, const QString& junction);

// Filterable members of the selected entities (or of no entity), fields,
// then dimensions, then measures.
QList<StatisticalSemanticMember> filterableMembers(const StatisticalSemanticCatalog& catalog,
                                                   const QStringList& selectedEntities);
// The member's operators, "EQ" alone when it lists none.
QStringList allowedOperators(const StatisticalSemanticMember& member);
// A condition on `member` with its first operator and no value.
SemanticFilterCondition freshCondition(const StatisticalSemanticMember& member);

// A text of the query builder's translation namespace.
QString builderText(QStringView key);

// The translation key of an operator's label, or none for an unknown code.
std::optional<QString> operatorLabelKey(const QString& operatorCode);
bool isBetween(const QString& operatorCode);

// What a typed text stores: a bracketed text as it is, a number for a
// number member when it reads as one, else the trimmed text.
Json directTextValue(const QString& typed, const QString& dataType);
// What the parameter badge stores: none when empty, a bracketed text as it
// is, anything else wrapped in brackets.
Json badgeTextValue(const QString& typed);
// The yes entry (true), the no entry (false) or nothing for a boolean value.
std::optional<bool> shownBoolean(const Json& value);
// The day a date input shows; none for empty or unreadable text.
std::optional<QDate> shownDate(const Json& value);
// The option texts of the member's option source.
QStringList optionValues(const StatisticalSemanticMember& member);

// A refusal of the server at one of the editor's conditions.
struct ConditionRefusal {
    int index = 0;
    QString reasonKey;  // of the query builder's translation namespace
};
// Where a validation's refusal path points among `tree`'s shown conditions,
// and why; none when it points elsewhere.
std::optional<ConditionRefusal> conditionRefusal(const std::optional<SemanticFilterNode>& tree, const QString& path,
                                                 const QString& code);

// The two arrangements of a condition row.
struct FilterRowLayout {
    bool oneLine = true;
    int memberFlex = 3;
    int operatorFlex = 2;
    int valueFlex = 4;
};
FilterRowLayout filterRowLayout(double availableWidth, const QString& operatorCode);

}  // namespace nuvra::reporting::FilterEditorRules
