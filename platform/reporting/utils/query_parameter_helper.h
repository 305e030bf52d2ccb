#pragma once

#include "platform/common/json.h"
#include "platform/reporting/contracts/query_binding/semantic_filter_node.h"
#include "platform/reporting/models/statistical_semantic_records.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// One value a runtime parameter asks for before the query runs.
struct QueryParameterDefinition {
    QString key;  // node path, "_", member code, and "_from"/"_to" for a range bound
    QString memberCode;
    std::optional<StatisticalSemanticMember> member;
    QString operatorCode;
    QString label;
    std::optional<QString> bound;  // "from" or "to"
    Json rawValue;

    friend bool operator==(const QueryParameterDefinition&, const QueryParameterDefinition&) = default;
};

using SemanticMemberIndex = QHash<QString, const StatisticalSemanticMember*>;

// Runtime parameters: bracketed texts standing for filter values that are
// asked for each time the query runs. Pure functions over filter trees.
namespace QueryParameterHelper {

// A text whose trimmed form starts with "[" and ends with "]" ("[]" counts).
bool isParameterValue(const Json& value);
// The text between the brackets, trimmed; other values give their text form.
QString extractPrompt(const Json& value);
bool hasParameters(const std::optional<SemanticFilterNode>& node);
// In tree order; keys follow node positions, so two conditions on one member differ.
QList<QueryParameterDefinition> extractParameters(const QString& languageCode, const SemanticMemberIndex& members,
                                                  const std::optional<SemanticFilterNode>& node);
// A new tree with the given values in place of their parameters; a range
// always comes out as two bounds.
std::optional<SemanticFilterNode> substituteParameters(const Json& values, const std::optional<SemanticFilterNode>& node);

}  // namespace QueryParameterHelper

}  // namespace nuvra::reporting
