/*
 * Converts automation entities between stored JSON and a form that holds its numbers and dates as
 * text. start() fills the form from an entity or from defaults, dropUnknownReferences() clears ids
 * the snapshot lacks, and payload() builds the JSON for one kind. The problem functions return a
 * message key, or an empty string when the text is acceptable. They have to run before payload(),
 * which reports no errors and turns an unreadable number into null.
 */
#include "platform/tasks/admin/presentation/task_automation_rules.h"

#include "platform/common/numbers.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace nuvra {
namespace {

// An empty id means that nothing is chosen, and is sent as null instead of "".
Json textOrNull(const QString& id) { return id.isEmpty() ? Json() : Json(toStdString(id)); }

QString rawText(const Json& raw, std::string_view key) { return taskAdminText(raw, key); }

// A stored empty string counts as missing, so it too gives the fallback.
QString rawOr(const Json& raw, std::string_view key, const QString& fallback) {
    const QString value = rawText(raw, key);
    return value.isEmpty() ? fallback : value;
}

// The form's fields as the entities store them.
struct AutomationStoredField {
    // A pointer to member lets one loop fill the form, which works only for fields of type
    // QString.
    QString TaskAutomationForm::*field;
    std::string_view key;
};
// The keys of all kinds share this table, since a key the entity lacks changes nothing. Code,
// description, next run and contract are left out because start() reads each by a rule of its own.
const AutomationStoredField kAutomationStoredFields[] = {
    {&TaskAutomationForm::name, "name"},
    {&TaskAutomationForm::titleTemplate, "title_template"},
    {&TaskAutomationForm::dueOffset, "due_offset_minutes"},
    {&TaskAutomationForm::responseMinutes, "response_duration_minutes"},
    {&TaskAutomationForm::completionMinutes, "completion_duration_minutes"},
    {&TaskAutomationForm::warningMinutes, "warning_threshold_minutes"},
    {&TaskAutomationForm::interval, "interval"},
    {&TaskAutomationForm::customInterval, "custom_interval_minutes"},
    {&TaskAutomationForm::endAt, "end_at"},
    {&TaskAutomationForm::maxOccurrences, "max_occurrences"},
    {&TaskAutomationForm::offsetMinutes, "offset_minutes"},
    {&TaskAutomationForm::precedence, "precedence"},
    {&TaskAutomationForm::thresholdPercent, "threshold_percent"},
    {&TaskAutomationForm::taskKind, "task_kind"},
    {&TaskAutomationForm::priority, "priority"},
    {&TaskAutomationForm::slaPolicy, "sla_policy"},
    {&TaskAutomationForm::routingPolicy, "default_routing_policy"},
    {&TaskAutomationForm::templateId, "template"},
    {&TaskAutomationForm::frequency, "frequency"},
    {&TaskAutomationForm::trigger, "trigger"},
    {&TaskAutomationForm::action, "action"},
    {&TaskAutomationForm::targetQueue, "target_queue_uuid"},
    {&TaskAutomationForm::targetPriority, "target_priority"},
};

// A group that took no part in the match is captured as empty text, which toInt() turns into 0. A
// date without a clock time therefore means midnight.
int part(const QRegularExpressionMatch& m, const char* name) { return m.captured(QLatin1String(name)).toInt(); }

}  // namespace

// Without a given minimum the lower bound is 0, so negative numbers fail. With bounds 1 and 100,
// "100" passes and "101" gives taskAdminInvalidNumber, while empty text is a problem only when
// required.
QString taskNumberProblem(const QString& text, bool required, std::optional<qint64> min, std::optional<qint64> max) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return required ? QStringLiteral("taskAdminRequired") : QString();
    const std::optional<qint64> value = parseStrictInteger(trimmed);
    if (!value || *value < min.value_or(0) || (max && *value > *max)) return QStringLiteral("taskAdminInvalidNumber");
    return {};
}

std::optional<IsoMoment> readIsoMoment(const QString& text) {
    // Extended ("2027-01-31T08:05:09.5+03:00") or basic ("20270131T080509,5+0300").
    static const QRegularExpression extended(
        QStringLiteral("^(?<y>\\d{4})-(?<mo>\\d{2})-(?<d>\\d{2})"
                       "(?:[T ](?<h>\\d{2})(?::(?<mi>\\d{2})(?::(?<s>\\d{2})(?:[.,](?<f>\\d+))?)?)?"
                       "(?<z>Z|[+-]\\d{2}(?::?\\d{2})?)?)?$"));
    // Both patterns use the same group names, so the code below reads either match alike.
    // Separators cannot be mixed between date and clock: "20270131T08:05" fits neither. A zone is
    // accepted only after at least an hour.
    static const QRegularExpression basic(
        QStringLiteral("^(?<y>\\d{4})(?<mo>\\d{2})(?<d>\\d{2})"
                       "(?:[T ](?<h>\\d{2})(?:(?<mi>\\d{2})(?:(?<s>\\d{2})(?:[.,](?<f>\\d+))?)?)?"
                       "(?<z>Z|[+-]\\d{2}(?:\\d{2})?)?)?$"));
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch m = extended.match(trimmed);
    if (!m.hasMatch()) m = basic.match(trimmed);
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(part(m, "y"), part(m, "mo"), part(m, "d"));
    const int hour = part(m, "h");
    const int minute = part(m, "mi");
    const int second = part(m, "s");
    const QString fraction = m.captured(QStringLiteral("f"));
    // Pads to three digits and drops the rest: "5" becomes 500 ms, "05" becomes 50 and "1239"
    // becomes 123.
    const int ms = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
    const QTime time(hour, minute, second, ms);
    // The patterns check only the count of digits, so dates such as 2027-02-30 and times such as
    // 24:00 are refused here.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    const QString zone = m.captured(QStringLiteral("z"));
    // Text without a zone is taken as local time, and the false flag tells the caller so.
    if (zone.isEmpty()) return IsoMoment{QDateTime(date, time), false};
    int offsetSeconds = 0;
    if (zone != QLatin1String("Z")) {
        // With the colon gone, both spellings have digits at the same places: "-05:30" becomes
        // "-0530", giving 5 and 30 and so -19800 seconds. "+03" has no minutes and counts as
        // +03:00.
        const QString digits = QString(zone).remove(QLatin1Char(':'));
        const int hours = digits.mid(1, 2).toInt();
        const int minutes = digits.size() > 3 ? digits.mid(3, 2).toInt() : 0;
        if (hours > 23 || minutes > 59) return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (digits.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    // The instant stays the same and only its expression changes, so the date may move to a
    // neighbouring day.
    return IsoMoment{QDateTime(date, time, QTimeZone(offsetSeconds)).toLocalTime(), true};
}

// Accepts whatever readIsoMoment() can read, with or without a zone, and leaves the text as typed.
QString taskDateProblem(const QString& text, bool required) {
    if (text.trimmed().isEmpty()) return required ? QStringLiteral("taskAdminRequired") : QString();
    return readIsoMoment(text) ? QString() : QStringLiteral("taskAdminInvalidDate");
}

// Empty and unreadable text both become null, so the caller cannot tell them apart afterwards.
// taskNumberProblem() makes that distinction.
Json nullableInteger(const QString& text) {
    const std::optional<qint64> value = parseStrictInteger(text.trimmed());
    return value ? Json(*value) : Json();
}

// The text carries no offset, so readIsoMoment() reads it back as local time.
QString localIsoText(const QDateTime& moment) { return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

namespace {

// Compares ids only, so an inactive entry still counts as known and its reference is kept.
template <typename T>
void keepOnlyKnown(QString& id, const std::vector<T>& list) {
    for (const T& entry : list) {
        if (entry.uuid == id) return;
    }
    id.clear();
}

}  // namespace

// start() does not call this, so a form keeps a stored id that the snapshot lacks until the caller
// asks for the clean-up.
void TaskAutomationForm::dropUnknownReferences(const TaskAdministrationSnapshot& snapshot) {
    keepOnlyKnown(slaPolicy, snapshot.slaPolicies);
    keepOnlyKnown(routingPolicy, snapshot.routingPolicies);
    keepOnlyKnown(templateId, snapshot.templates);
    keepOnlyKnown(targetQueue, snapshot.queues);
}

TaskAutomationForm TaskAutomationForm::start(const std::optional<TaskAdminEntityModel>& entity, const QDateTime& now) {
    TaskAutomationForm form;
    const Json raw = entity ? entity->raw : Json::object();
    const bool isTemplate = entity && entity->kind == TaskAdminEntityKind::template_;
    // Each kind stores its code under a different key, and the first one with text wins.
    for (const char* key : {"template_code", "policy_code", "rule_code"}) {
        if (form.code.isEmpty()) form.code = rawText(raw, key);
    }
    // A field the entity does not hold keeps the form's default.
    for (const AutomationStoredField& stored : kAutomationStoredFields)
        form.*stored.field = rawOr(raw, stored.key, form.*stored.field);
    // Templates keep this text under their own key. Only the template and SLA payloads send it
    // back.
    form.description = rawText(raw, isTemplate ? "description_template" : "description");
    // A rule without a next run starts one day after the given time: 08:05 on 30 January gives
    // "2027-01-31T08:05:00.000" for 2027.
    form.nextRun = rawOr(raw, "next_run_at", localIsoText(now.addSecs(86400)));
    const Json* contract = findMember(raw, "completion_contract");
    // A contract that is missing or not an object becomes an empty object, so later code can rely
    // on the type.
    form.contract = contract != nullptr && contract->is_object() ? *contract : Json::object();
    return form;
}

// Typed text is trimmed, while codes and ids from choices go out unchanged. A field that the
// current selection hides may still hold an old value, so a neutral one is sent in its place.
Json TaskAutomationForm::payload(TaskAdminEntityKind kind) const {
    const auto trimmed = [](const QString& text) { return toStdString(text.trimmed()); };
    switch (kind) {
    case TaskAdminEntityKind::template_:
        return Json{{"template_code", trimmed(code)},
                    {"name", trimmed(name)},
                    {"task_kind", toStdString(taskKind)},
                    {"title_template", trimmed(titleTemplate)},
                    {"description_template", trimmed(description)},
                    {"priority", toStdString(priority)},
                    {"due_offset_minutes", nullableInteger(dueOffset)},
                    {"sla_policy", textOrNull(slaPolicy)},
                    {"default_routing_policy", textOrNull(routingPolicy)},
                    {"completion_contract", contract.is_object() ? contract : Json::object()}};
    case TaskAdminEntityKind::sla:
        return Json{{"policy_code", trimmed(code)},
                    {"name", trimmed(name)},
                    {"description", trimmed(description)},
                    {"response_duration_minutes", nullableInteger(responseMinutes)},
                    {"completion_duration_minutes", nullableInteger(completionMinutes)},
                    {"warning_threshold_minutes", nullableInteger(warningMinutes)}};
    case TaskAdminEntityKind::recurrence:
        // A custom interval typed before the frequency was changed stays in the form but goes out
        // as null. A blank end is null as well, whereas the next run is sent as text even when
        // blank.
        return Json{{"rule_code", trimmed(code)},
                    {"name", trimmed(name)},
                    {"template", toStdString(templateId)},
                    {"frequency", toStdString(frequency)},
                    {"interval", nullableInteger(interval)},
                    {"custom_interval_minutes", showsCustomInterval() ? nullableInteger(customInterval) : Json()},
                    {"next_run_at", trimmed(nextRun)},
                    {"end_at", endAt.trimmed().isEmpty() ? Json() : Json(trimmed(endAt))},
                    {"max_occurrences", nullableInteger(maxOccurrences)}};
    case TaskAdminEntityKind::escalation:
        // Offset and threshold exclude each other: a percentage trigger sends offset 0 and the
        // percentage, other triggers send the offset and a null threshold. An unused queue is
        // null, but an unused priority is an empty string.
        return Json{{"rule_code", trimmed(code)},
                    {"name", trimmed(name)},
                    {"sla_policy", toStdString(slaPolicy)},
                    {"trigger", toStdString(trigger)},
                    {"offset_minutes", showsThreshold() ? Json(0) : nullableInteger(offsetMinutes)},
                    {"threshold_percent", showsThreshold() ? nullableInteger(thresholdPercent) : Json()},
                    {"action", toStdString(action)},
                    {"target_queue_uuid", showsTargetQueue() ? textOrNull(targetQueue) : Json()},
                    {"target_priority", showsTargetPriority() ? toStdString(targetPriority) : std::string()},
                    {"precedence", nullableInteger(precedence)}};
    }
    return Json::object();
}

}  // namespace nuvra
