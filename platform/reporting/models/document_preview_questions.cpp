/*
 * Turns the JSON of a saved query's preview questions into typed records.
 * DocumentPreviewQuestions::fromJson hands the list entries to DocumentPreviewParameter::fromJson
 * and the period to DocumentPreviewPeriod::fromJson, whose two ends both go through utcMoment so
 * that they compare on one clock. Errors thrown while reading pass straight up to the caller. The
 * methods askable and copyWith work on records already read and leave them unchanged.
 */
#include "platform/reporting/models/document_preview_questions.h"

#include "platform/common/error_kinds.h"
#include "platform/reporting/models/tolerant_record_reading.h"

#include <array>

namespace nuvra::reporting {

using namespace tolerant;

namespace {

// Must match the keys that DocumentPreviewParameter::fromJson reads: one that is read but not
// listed here would also turn up in extra.
constexpr std::array<std::string_view, 10> kParameterKeys{
    "code", "type", "required", "source", "askAtRuntime", "multiple", "description", "defaultValue", "defaultToken", "lastValue"};

// Copies the member whatever its JSON kind, so a default may be a list such as ["A"].
std::optional<Json> value(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return member == nullptr ? std::nullopt : std::optional<Json>(*member);
}

// A date and time read as UTC (a text without an offset is UTC too).
QDateTime utcMoment(const Json& period, std::string_view key) {
    // A missing text becomes an empty string, which does not parse, so it ends in the same
    // FormatError as a malformed date.
    const QString form = optionalText(period, key).value_or(QString());
    QDateTime moment = QDateTime::fromString(form, Qt::ISODateWithMs);
    if (!moment.isValid())
        throw FormatError(QStringLiteral("period.") + QString::fromUtf8(key.data(), qsizetype(key.size())) +
                          QStringLiteral(" is not a date: ") + form);
    // Text without an offset parses as local time. Relabelling it keeps the clock reading, so
    // 08:30 stays 08:30 UTC, whereas toUTC alone would shift it by the machine's offset. Text with
    // an offset skips this step and is converted: 00:00+03:00 on 1 February becomes 21:00 on 31
    // January.
    if (moment.timeSpec() == Qt::LocalTime) moment.setTimeSpec(Qt::UTC);
    return moment.toUTC();
}

}  // namespace

DocumentPreviewParameter DocumentPreviewParameter::fromJson(const Json& json) {
    DocumentPreviewParameter parameter{.code = text(json, "code"),
                                       .type = text(json, "type").toUpper(),
                                       .required = defaultTrueFlag(json, "required"),
                                       .source = text(json, "source"),
                                       .askAtRuntime = defaultFalseFlag(json, "askAtRuntime"),
                                       .multiple = defaultFalseFlag(json, "multiple"),
                                       .description = text(json, "description"),
                                       .defaultValue = value(json, "defaultValue"),
                                       .defaultToken = optionalText(json, "defaultToken"),
                                       .lastValue = value(json, "lastValue")};
    for (const auto& [key, member] : json.items()) {
        if (std::find(kParameterKeys.begin(), kParameterKeys.end(), key) == kParameterKeys.end()) parameter.extra[key] = member;
    }
    return parameter;
}

DocumentPreviewQuestions DocumentPreviewQuestions::fromJson(const Json& json) {
    DocumentPreviewQuestions questions;
    questions.parameters = objectList(json, "parameters", &DocumentPreviewParameter::fromJson);
    const Json* period = findMember(json, "period");
    // A period that is not an object, such as the text "month", is passed over without an error.
    if (period != nullptr && period->is_object()) questions.period = DocumentPreviewPeriod::fromJson(*period);
    return questions;
}

QList<DocumentPreviewParameter> DocumentPreviewQuestions::askable() const {
    QList<DocumentPreviewParameter> asked;
    for (const DocumentPreviewParameter& parameter : parameters) {
        if (parameter.askAtRuntime) asked.append(parameter);
    }
    return asked;
}

DocumentPreviewPeriod DocumentPreviewPeriod::fromJson(const Json& json) {
    return DocumentPreviewPeriod{.from = utcMoment(json, "from"),
                                 .to = utcMoment(json, "to"),
                                 .isDefault = text(json, "source").toUpper() == QLatin1String("DEFAULT")};
}

DocumentPreviewPeriod DocumentPreviewPeriod::copyWith(std::optional<QDateTime> newFrom, std::optional<QDateTime> newTo) const {
    // The flag is cleared even when both arguments are nullopt. The ends are not put in order, so
    // the result can fail isValid.
    return DocumentPreviewPeriod{.from = newFrom.value_or(from), .to = newTo.value_or(to), .isDefault = false};
}

}  // namespace nuvra::reporting
