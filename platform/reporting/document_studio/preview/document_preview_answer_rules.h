#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/document_preview_questions.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// How the preview inputs turn texts into answers and days into bounds.
namespace DocumentPreviewAnswerRules {

// A previous answer of the code (even a null one), else the first present
// of lastValue, defaultToken and defaultValue.
std::optional<Json> startingValue(const DocumentPreviewParameter& parameter, const Json& previousAnswers);
// "" for none, list items joined with ", ", the text form otherwise.
QString fieldText(const std::optional<Json>& value);
// A switch is on for true or the text "true".
bool switchedOn(const std::optional<Json>& value);
// The trimmed text as an integer for INTEGER, a number for DECIMAL when it
// reads as one, the text otherwise; a multiple parameter splits at "," and
// drops empty pieces.
Json coerce(const QString& text, const DocumentPreviewParameter& parameter);
// A switch: a BOOLEAN asked once.
bool isSwitch(const DocumentPreviewParameter& parameter);
bool isNumeric(const DocumentPreviewParameter& parameter);
bool isDate(const DocumentPreviewParameter& parameter);

// 00:00:00 and 23:59:59 UTC of a picked day.
QDateTime fromBound(const QDate& day);
QDateTime toBound(const QDate& day);
// "yyyy-MM-dd" of the UTC day.
QString dayText(const QDateTime& moment);
QString dayText(const QDate& day);

}  // namespace DocumentPreviewAnswerRules
}  // namespace nuvra::reporting
