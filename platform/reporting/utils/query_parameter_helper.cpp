/*
 * Finds bracketed texts in a filter tree, describes each one as a value to ask for, and puts given
 * values in their place. Extraction and substitution are separate walks, joined by nothing but the
 * keys: both build them from child positions with `childPath` and `conditionKey`. A change to the
 * keys of one walk must therefore be made in the other, and values fit only a tree of the same
 * shape. BETWEEN over an array counts as two bounds with a key each.
 */
#include "platform/reporting/utils/query_parameter_helper.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/reporting/models/label_map.h"

namespace nuvra::reporting::QueryParameterHelper {

namespace {

const QString kFromLabel = QStringLiteral(" (من)");
const QString kToLabel = QStringLiteral(" (إلى)");

// The operator is matched in any letter case. BETWEEN over a value that is not an array takes the
// plain path and gets one key without a suffix.
bool isBetween(const SemanticFilterCondition& condition) {
    return condition.operatorCode.toUpper() == QLatin1String("BETWEEN") && condition.value.is_array();
}

QString childPath(const QString& path, std::size_t index) { return path + QLatin1Char('_') + QString::number(index); }

QString conditionKey(const QString& path, const SemanticFilterCondition& condition) {
    return path + QLatin1Char('_') + condition.memberCode;
}

// Holds references to the caller's arguments, so it must not outlive the call that builds it.
struct Extraction {
    const QString& languageCode;
    const SemanticMemberIndex& members;
    QList<QueryParameterDefinition> found;

    void add(const QString& path, const SemanticFilterCondition& condition) {
        // A code missing from the index gives null; the definition is still made, with the bare
        // code as its fallback label and no `member`.
        const StatisticalSemanticMember* member = members.value(condition.memberCode, nullptr);
        const QString memberLabel =
            member ? displayLabel(member->labels, languageCode, condition.memberCode) : condition.memberCode;
        auto define = [&](const QString& suffix, std::optional<QString> bound, const Json& raw, const QString& fallback) {
            // Empty for "[]", which is when the fallback label is used.
            const QString prompt = extractPrompt(raw);
            found.append(QueryParameterDefinition{
                .key = conditionKey(path, condition) + suffix,
                .memberCode = condition.memberCode,
                .member = member ? std::optional(*member) : std::nullopt,
                .operatorCode = condition.operatorCode,
                .label = prompt.isEmpty() ? fallback : prompt,
                .bound = std::move(bound),
                .rawValue = raw,
            });
        };
        // The bounds are judged one by one, and elements after the second are ignored: [5, "[]"]
        // gives just the `_to` definition.
        if (isBetween(condition)) {
            const Json& list = condition.value;
            if (!list.empty() && isParameterValue(list[0]))
                define(QStringLiteral("_from"), QStringLiteral("from"), list[0], memberLabel + kFromLabel);
            if (list.size() >= 2 && isParameterValue(list[1]))
                define(QStringLiteral("_to"), QStringLiteral("to"), list[1], memberLabel + kToLabel);
        } else if (isParameterValue(condition.value)) {
            define(QString(), std::nullopt, condition.value, memberLabel);
        }
    }

    void walk(const QString& path, const SemanticFilterNode& node) {
        if (const SemanticFilterGroup* group = node.group()) {
            // `i` counts all children, including those that ask nothing, so `created_at` as second
            // child gets "param_1_created_at" whatever the first one is.
            for (std::size_t i = 0; i < group->children.size(); ++i) walk(childPath(path, i), group->children[i]);
        } else {
            add(path, *node.condition());
        }
    }
};

bool conditionHasParameters(const SemanticFilterCondition& condition) {
    if (isBetween(condition)) {
        for (const Json& element : condition.value)
            if (isParameterValue(element)) return true;
        return false;
    }
    return isParameterValue(condition.value);
}

bool nodeHasParameters(const SemanticFilterNode& node) {
    if (const SemanticFilterGroup* group = node.group()) {
        for (const SemanticFilterNode& child : group->children)
            if (nodeHasParameters(child)) return true;
        return false;
    }
    return conditionHasParameters(*node.condition());
}

// The value for `key` when `value` is a parameter and the key is given.
Json replaced(const Json& value, const Json& values, const QString& key) {
    // A fixed value stays even when `values` has its key.
    if (!isParameterValue(value)) return value;
    // Presence decides, not content: a key given as null replaces the text with null, while a
    // missing key leaves the text in place.
    const auto found = values.find(toStdString(key));
    return found == values.end() ? value : *found;
}

SemanticFilterNode substitute(const Json& values, const QString& path, const SemanticFilterNode& node) {
    if (const SemanticFilterGroup* group = node.group()) {
        SemanticFilterGroup copy{.groupOperator = group->groupOperator, .children = {}};
        for (std::size_t i = 0; i < group->children.size(); ++i)
            copy.children.push_back(substitute(values, childPath(path, i), group->children[i]));
        return copy;
    }
    const SemanticFilterCondition& condition = *node.condition();
    const QString key = conditionKey(path, condition);
    if (isBetween(condition)) {
        const Json& list = condition.value;
        // An absent bound becomes null, so [3] comes out as [3, null].
        const Json from = list.empty() ? Json() : replaced(list[0], values, key + QStringLiteral("_from"));
        const Json to = list.size() < 2 ? Json() : replaced(list[1], values, key + QStringLiteral("_to"));
        return SemanticFilterCondition{condition.memberCode, condition.operatorCode, Json::array({from, to})};
    }
    if (!isParameterValue(condition.value)) return node;
    return SemanticFilterCondition{condition.memberCode, condition.operatorCode, replaced(condition.value, values, key)};
}

// Both walks must start here. A condition on `status` at the root gives "param_status"; as first
// child of a root group it gives "param_0_status".
const QString kRootPath = QStringLiteral("param");

}  // namespace

bool isParameterValue(const Json& value) {
    if (!value.is_string()) return false;
    const QString trimmed = toQString(value.get<std::string>()).trimmed();
    return trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

QString extractPrompt(const Json& value) {
    if (!value.is_string()) return documents::jsonTextForm(value).value_or(QString());
    const QString trimmed = toQString(value.get<std::string>()).trimmed();
    // Trimmed outside and inside the brackets: "[ Start date ]" gives "Start date". Text without
    // both brackets comes back with the one it has, as "Start]" does.
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return trimmed;
}

bool hasParameters(const std::optional<SemanticFilterNode>& node) { return node && nodeHasParameters(*node); }

QList<QueryParameterDefinition> extractParameters(const QString& languageCode, const SemanticMemberIndex& members,
                                                  const std::optional<SemanticFilterNode>& node) {
    Extraction extraction{languageCode, members, {}};
    if (node) extraction.walk(kRootPath, *node);
    return extraction.found;
}

std::optional<SemanticFilterNode> substituteParameters(const Json& values, const std::optional<SemanticFilterNode>& node) {
    if (!node) return std::nullopt;
    // Values that are not an object count as none given; the walk still runs, so ranges are still
    // brought to two bounds.
    return substitute(values.is_object() ? values : Json::object(), kRootPath, *node);
}

}  // namespace nuvra::reporting::QueryParameterHelper
