#pragma once

#include "platform/common/json.h"
#include "platform/reporting/utils/query_parameter_helper.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace nuvra::reporting {

// What the parameter prompt shows and accepts, apart from its widgets.
namespace QueryParameterPromptRules {

enum class InputKind { options, date, boolean, number, text };

// The member's data type upper-cased, "STRING" without a member.
QString dataTypeOf(const QueryParameterDefinition& definition);
InputKind inputKindOf(const QueryParameterDefinition& definition);
// "تاريخ", "منطقي", "رقم" or "نص".
QString typeBadge(const QueryParameterDefinition& definition);

// The values object the prompt starts with: a given value (even null) first,
// then the first option, then true for BOOLEAN and `today` for dates.
Json startValues(const QList<QueryParameterDefinition>& definitions, const Json& initialValues, const QDate& today);

// A number field's typed text as stored: trimmed, an integer when it reads
// as one, a real too when `decimal`, else the text itself.
Json numberFieldValue(const QString& typed, bool decimal);

// The error text by key of every missing, null or blank value.
QHash<QString, QString> validate(const QList<QueryParameterDefinition>& definitions, const Json& values);

// "يرجى إدخال قيمة لهذا الحقل"
QString missingValueError();

}  // namespace QueryParameterPromptRules

}  // namespace nuvra::reporting
