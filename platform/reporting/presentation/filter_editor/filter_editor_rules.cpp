/*
 * Backs the filter editor with plain functions that need no widget. A stored filter tree goes
 * through conditionsOf and junctionOf to become a flat list and one operator, and treeOf builds
 * the tree again after an edit. In between, the value functions turn typed text into the JSON a
 * condition stores, and stored JSON into what an input shows. conditionRefusal maps a server path
 * back to a position in that same flat list, so it has to skip the same children as conditionsOf.
 * Apart from constant lookup tables, no state is kept between calls.
 */
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/localization/localization_extension.h"
#include "platform/reporting/utils/query_parameter_helper.h"
#include "platform/reporting/utils/query_parameter_prompt_rules.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

namespace nuvra::reporting::FilterEditorRules {

// Positions in the result are not child positions: a nested group is skipped and takes no slot. A
// tree rebuilt from this list therefore no longer holds its nested groups.
QList<SemanticFilterCondition> conditionsOf(const std::optional<SemanticFilterNode>& tree) {
    QList<SemanticFilterCondition> conditions;
    if (!tree) return conditions;
    if (const SemanticFilterCondition* single = tree->condition()) return {*single};
    for (const SemanticFilterNode& child : tree->group()->children)
        if (const SemanticFilterCondition* condition = child.condition()) conditions.append(*condition);
    return conditions;
}

std::optional<ConditionRefusal> conditionRefusal(const std::optional<SemanticFilterNode>& tree, const QString& path,
                                                 const QString& code) {
    static const QString kTree = QStringLiteral("query_binding_v2.filterTree");
    if (!tree || !path.startsWith(kTree)) return std::nullopt;
    // Two value codes share one reason; a code outside this table gets the general "refused" text
    // below, so a new server code still yields a message.
    static const QHash<QString, QString> reasons{
        {QStringLiteral("UNSUPPORTED_OPERATOR_FOR_FIELD"), QStringLiteral("report_query_condition_operator_not_allowed")},
        {QStringLiteral("INVALID_VALUE"), QStringLiteral("report_query_condition_value_mismatch")},
        {QStringLiteral("INVALID_PARAMETER_VALUE"), QStringLiteral("report_query_condition_value_mismatch")},
        {QStringLiteral("FIELD_NOT_FILTERABLE"), QStringLiteral("report_query_condition_not_filterable")}};
    const QString reason = reasons.value(code, QStringLiteral("report_query_condition_refused"));
    const QString rest = path.mid(kTree.size());
    if (tree->condition()) {
        // A lone condition has no children, so a path into children does not belong to this tree.
        // Any other remainder, such as ".value", concerns the condition itself at index 0.
        if (rest.startsWith(u".children")) return std::nullopt;
        return ConditionRefusal{0, reason};
    }
    // Anchored only at the start, so what follows the bracket is ignored: ".children[2].value[1]"
    // gives child 2.
    static const QRegularExpression child(QStringLiteral("^\\.children\\[(\\d+)\\]"));
    const QRegularExpressionMatch match = child.match(rest);
    if (!match.hasMatch()) return std::nullopt;
    const std::size_t at = match.captured(1).toULongLong();
    const std::vector<SemanticFilterNode>& children = tree->group()->children;
    // The range check must come first, since the second test indexes the vector. A refusal of a
    // nested group ends here too, because the editor has no row for it.
    if (at >= children.size() || !children[at].condition()) return std::nullopt;
    // Turns the child position into the row position by counting the conditions before it. With
    // children condition, group, condition and at = 2, the count is 1, the second row.
    int shown = 0;
    for (std::size_t i = 0; i < at; ++i) shown += children[i].condition() ? 1 : 0;
    return ConditionRefusal{shown, reason};
}

// A lone condition carries no operator, so it reads as "AND", the same as no tree.
QString junctionOf(const std::optional<SemanticFilterNode>& tree) {
    if (tree && tree->group()) return tree->group()->groupOperator;
    return QStringLiteral("AND");
}

// Even one condition is wrapped in a group, so the chosen junction has a place to be stored.
std::optional<SemanticFilterNode> treeOf(const QList<SemanticFilterCondition>& conditions, const QString& junction) {
    if (conditions.isEmpty()) return std::nullopt;
    SemanticFilterGroup group{.groupOperator = junction, .children = {}};
    for (const SemanticFilterCondition& condition : conditions) group.children.push_back(condition);
    return SemanticFilterNode(std::move(group));
}

QList<StatisticalSemanticMember> filterableMembers(const StatisticalSemanticCatalog& catalog,
                                                   const QStringList& selectedEntities) {
    QList<StatisticalSemanticMember> members;
    // The order of this list is the order of the result, and callers that pick a member by index
    // depend on it.
    for (const auto* list : {&catalog.fields, &catalog.dimensions, &catalog.measures}) {
        for (const StatisticalSemanticMember& member : *list)
            if (member.filterable && (member.entityCode.isEmpty() || selectedEntities.contains(member.entityCode)))
                members.append(member);
    }
    return members;
}

// Never returns an empty list, which is what lets freshCondition call first() without a check.
QStringList allowedOperators(const StatisticalSemanticMember& member) {
    return member.allowedOperators.isEmpty() ? QStringList{QStringLiteral("EQ")} : member.allowedOperators;
}

SemanticFilterCondition freshCondition(const StatisticalSemanticMember& member) {
    return SemanticFilterCondition{member.code, allowedOperators(member).first(), Json()};
}

QString builderText(QStringView key) { return nuvra::tr(key, {}, u"platform.reporting.query_builder"); }

std::optional<QString> operatorLabelKey(const QString& operatorCode) {
    static const std::pair<QStringList, const char*> table[] = {
        {{"EQ", "=", "EQUALS"}, "report_query_operator_equals"},
        {{"NEQ", "!=", "NOT_EQUALS"}, "report_query_operator_not_equals"},
        {{"GT", ">", "GREATER_THAN"}, "report_query_operator_greater_than"},
        {{"LT", "<", "LESS_THAN"}, "report_query_operator_less_than"},
        {{"CONTAINS", "LIKE", "ILIKE"}, "report_query_operator_contains"},
        {{"BETWEEN"}, "report_query_operator_between"},
        {{"IN"}, "report_query_operator_in"},
    };
    // The code is upper-cased before the lookup, so the table's entries must be upper case: "like"
    // finds "LIKE", while a symbol such as "!=" is unchanged.
    const QString code = operatorCode.toUpper();
    for (const auto& [codes, key] : table)
        if (codes.contains(code)) return QString::fromLatin1(key);
    return std::nullopt;
}

bool isBetween(const QString& operatorCode) { return operatorCode.toUpper() == QLatin1String("BETWEEN"); }

Json directTextValue(const QString& typed, const QString& dataType) {
    const QString text = typed.trimmed();
    // Has to run before the number branch, so that "[Start year]" on an INTEGER member is kept as
    // a parameter and not read as a number.
    if (QueryParameterHelper::isParameterValue(Json(toStdString(text)))) return toStdString(text);
    const QString type = dataType.toUpper();
    if (type == QLatin1String("INTEGER") || type == QLatin1String("DECIMAL"))
        return QueryParameterPromptRules::numberFieldValue(text, true);
    return toStdString(text);
}

Json badgeTextValue(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return Json();
    // Both brackets are required. "[x" has only the first, so it is wrapped again and becomes
    // "[[x]".
    if (text.startsWith(u'[') && text.endsWith(u']')) return toStdString(text);
    return toStdString(u'[' + text + u']');
}

std::optional<bool> shownBoolean(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_boolean()) return value.get<bool>();
    // Any value that is neither null nor a boolean counts as no unless its text is "true" in any
    // case: "TRUE" gives true, "yes" gives false.
    return documents::jsonTextForm(value).value_or(QString()).toLower() == QLatin1String("true");
}

std::optional<QDate> shownDate(const Json& value) {
    const QString text = documents::jsonTextForm(value).value_or(QString()).trimmed();
    if (text.isEmpty()) return std::nullopt;
    // Each later format is tried only while the date is still invalid. Only the day is kept, so
    // "2024-03-05T10:00:00" shows as 5 March 2024, while "05/03/2024" fits no format and gives
    // none.
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid()) date = QDateTime::fromString(text, Qt::ISODateWithMs).date();
    if (!date.isValid()) date = QDateTime::fromString(text, Qt::ISODate).date();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QStringList optionValues(const StatisticalSemanticMember& member) { return member.optionValues().value_or(QStringList()); }

FilterRowLayout filterRowLayout(double availableWidth, const QString& operatorCode) {
    // A width of exactly 500 still fits one line. Next to the default member 3 and operator 2, a
    // BETWEEN value gets 5 parts of 10, any other value 4 of 9.
    return FilterRowLayout{.oneLine = availableWidth >= 500, .valueFlex = isBetween(operatorCode) ? 5 : 4};
}

}  // namespace nuvra::reporting::FilterEditorRules
