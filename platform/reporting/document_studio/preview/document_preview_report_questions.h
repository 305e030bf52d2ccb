#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"
#include "platform/reporting/document_studio/preview/document_preview_parameter_values.h"
#include "platform/reporting/models/document_preview_questions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvra::reporting {

// The askable questions of all bound queries as one form.
struct DocumentPreviewReportQuestions {
    // One per code, in the order the codes first appear.
    QList<DocumentPreviewParameter> parameters;
    // Codes asked with different types or `multiple` flags, in order of discovery.
    QStringList conflicts;
    // Code -> the references that ask it.
    OrderedMap<QStringList> queriesByParameter;

    // Questions by saved query reference, in reference order.
    static DocumentPreviewReportQuestions merge(const OrderedMap<DocumentPreviewQuestions>& byQuery);
    // Code -> the first of lastValue, defaultToken and defaultValue that is
    // present; a blank text or an empty list there gives no answer.
    Json initialAnswers() const;
    // Every query that asks a code gets its answer; nothing else is sent.
    DocumentPreviewParameterValues fanOut(const Json& answers) const;
};

}  // namespace nuvra::reporting
