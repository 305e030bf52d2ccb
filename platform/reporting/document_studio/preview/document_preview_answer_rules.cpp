/*
 * Converts between the texts shown in the preview inputs and the Json answers sent with a query.
 * startingValue picks what an input first holds, fieldText and switchedOn turn it into display
 * state, and coerce turns the edited text back into an answer. The functions keep no state, and
 * text that does not parse is passed on as text instead of raising an error.
 */
#include "platform/reporting/document_studio/preview/document_preview_answer_rules.h"

#include "platform/common/numbers.h"
#include "platform/reporting/document_studio/preview/document_preview_value_formatter.h"

#include <QStringList>

namespace nuvra::reporting::DocumentPreviewAnswerRules {

namespace {

Json coerceOne(const QString& piece, const QString& type) {
    if (type == QLatin1String("INTEGER")) {
        if (const std::optional<qint64> number = parseStrictInteger(piece)) return *number;
    } else if (type == QLatin1String("DECIMAL")) {
        if (const std::optional<double> number = parseFiniteDecimal(piece)) return *number;
    }
    // Reached by the other types and also by numbers that do not parse: "12" for INTEGER becomes
    // 12, while "abc" stays "abc".
    return toStdString(piece);
}

}  // namespace

std::optional<Json> startingValue(const DocumentPreviewParameter& parameter, const Json& previousAnswers) {
    const std::string key = toStdString(parameter.code);
    // Tests for the key, not for a value, so an answer that was cleared to null is not replaced by
    // a default.
    if (previousAnswers.is_object() && previousAnswers.contains(key)) return previousAnswers[key];
    if (parameter.lastValue) return parameter.lastValue;
    if (parameter.defaultToken) return Json(toStdString(*parameter.defaultToken));
    return parameter.defaultValue;
}

QString fieldText(const std::optional<Json>& value) {
    if (!value || value->is_null()) return QString();
    if (value->is_array()) {
        QStringList items;
        for (const Json& item : *value) items.append(DocumentPreviewValueFormatter::plainText(item));
        return items.join(QStringLiteral(", "));
    }
    return DocumentPreviewValueFormatter::plainText(*value);
}

bool switchedOn(const std::optional<Json>& value) {
    // A real boolean is decided first; anything else counts through its text, so the number 1 is
    // off.
    return value && ((value->is_boolean() && value->get<bool>()) || fieldText(value) == QLatin1String("true"));
}

Json coerce(const QString& text, const DocumentPreviewParameter& parameter) {
    if (!parameter.multiple) return coerceOne(text.trimmed(), parameter.type);
    Json list = Json::array();
    // For INTEGER, "3, ,x" gives [3,"x"]. Blank text gives an empty list, whereas a single
    // parameter gives "".
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty()) list.push_back(coerceOne(trimmed, parameter.type));
    }
    return list;
}

bool isSwitch(const DocumentPreviewParameter& parameter) {
    return parameter.type == QLatin1String("BOOLEAN") && !parameter.multiple;
}

bool isNumeric(const DocumentPreviewParameter& parameter) {
    return !parameter.multiple && (parameter.type == QLatin1String("INTEGER") || parameter.type == QLatin1String("DECIMAL"));
}

bool isDate(const DocumentPreviewParameter& parameter) {
    return !parameter.multiple && (parameter.type == QLatin1String("DATE") || parameter.type == QLatin1String("DATE_TIME"));
}

QDateTime fromBound(const QDate& day) { return QDateTime(day, QTime(0, 0), Qt::UTC); }

// Together with fromBound, picking the same day twice covers that day from its first to its last
// whole second.
QDateTime toBound(const QDate& day) { return QDateTime(day, QTime(23, 59, 59), Qt::UTC); }

// Converts to UTC before taking the date: 01:00 at +02:00 on 3 May gives 2 May.
QString dayText(const QDateTime& moment) { return dayText(moment.toUTC().date()); }

QString dayText(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace nuvra::reporting::DocumentPreviewAnswerRules
