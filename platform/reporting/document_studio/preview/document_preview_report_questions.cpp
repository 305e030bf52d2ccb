/*
 * Folds the runtime questions of several saved queries into one form and spreads the answers of
 * that form back over the queries. merge fills the parameters, the conflicts and the list of
 * asking references in one pass; initialAnswers then reads the parameters, and fanOut reads the
 * references. A code is the link between the two directions, so both must use it unchanged as the
 * key.
 */
#include "platform/reporting/document_studio/preview/document_preview_report_questions.h"

#include <algorithm>

namespace nuvra::reporting {

namespace {

// Presence decides, not content: a first value that holds a blank text still beats the second.
template <typename T>
std::optional<T> firstPresent(const std::optional<T>& first, const std::optional<T>& second) {
    return first ? first : second;
}

// Code, type, source and `multiple` stay those of the first question. One query that requires the
// answer makes it required for the whole form.
DocumentPreviewParameter combined(const DocumentPreviewParameter& first, const DocumentPreviewParameter& second) {
    DocumentPreviewParameter merged = first;
    merged.required = first.required || second.required;
    merged.askAtRuntime = true;
    if (merged.description.isEmpty()) merged.description = second.description;
    merged.defaultValue = firstPresent(first.defaultValue, second.defaultValue);
    merged.defaultToken = firstPresent(first.defaultToken, second.defaultToken);
    merged.lastValue = firstPresent(first.lastValue, second.lastValue);
    return merged;
}

// The first candidate that is present, as JSON.
std::optional<Json> firstCandidate(const DocumentPreviewParameter& parameter) {
    if (parameter.lastValue) return parameter.lastValue;
    if (parameter.defaultToken) return Json(toStdString(*parameter.defaultToken));
    return parameter.defaultValue;
}

// Numbers, booleans and null are not blank, so a default of false or 0 still becomes an answer.
bool isBlank(const Json& value) {
    if (value.is_string()) return toQString(value.get_ref<const std::string&>()).trimmed().isEmpty();
    return value.is_array() && value.empty();
}

}  // namespace

DocumentPreviewReportQuestions DocumentPreviewReportQuestions::merge(const OrderedMap<DocumentPreviewQuestions>& byQuery) {
    DocumentPreviewReportQuestions merged;
    for (const auto& [reference, questions] : byQuery) {
        for (const DocumentPreviewParameter& parameter : questions.askable()) {
            // The reference is recorded before types are compared, so a query with a conflicting
            // question still receives the answer. One that asks the same code twice is listed
            // once.
            QStringList* askers = merged.queriesByParameter.find(parameter.code);
            if (askers == nullptr) {
                merged.queriesByParameter.append(parameter.code, QStringList{reference});
            } else if (!askers->contains(reference)) {
                askers->append(reference);
            }
            const auto existing =
                std::find_if(merged.parameters.begin(), merged.parameters.end(),
                             [&](const DocumentPreviewParameter& known) { return known.code == parameter.code; });
            // On a conflict the first question stays as it is, and later ones are compared with
            // it, not with each other.
            if (existing == merged.parameters.end()) {
                merged.parameters.append(parameter);
            } else if (existing->type == parameter.type && existing->multiple == parameter.multiple) {
                *existing = combined(*existing, parameter);
            } else if (!merged.conflicts.contains(parameter.code)) {
                merged.conflicts.append(parameter.code);
            }
        }
    }
    return merged;
}

Json DocumentPreviewReportQuestions::initialAnswers() const {
    Json answers = Json::object();
    for (const DocumentPreviewParameter& parameter : parameters) {
        const std::optional<Json> value = firstCandidate(parameter);
        // The blank check comes after the choice, so a blank lastValue does not give way to a
        // default.
        if (value && !isBlank(*value)) answers[toStdString(parameter.code)] = *value;
    }
    return answers;
}

DocumentPreviewParameterValues DocumentPreviewReportQuestions::fanOut(const Json& answers) const {
    DocumentPreviewParameterValues values;
    for (const auto& [code, references] : queriesByParameter) {
        const std::string key = toStdString(code);
        // Only a missing key is skipped; an empty text or a null is an answer and is passed on.
        if (!answers.is_object() || !answers.contains(key)) continue;
        for (const QString& reference : references) {
            Json* map = values.byQuery.find(reference);
            // The entry is created with the first answer, so a query without answers does not
            // appear in byQuery.
            if (map == nullptr) {
                values.byQuery.append(reference, Json::object());
                map = values.byQuery.find(reference);
            }
            (*map)[key] = answers[key];
        }
    }
    return values;
}

}  // namespace nuvra::reporting
