#include "platform/tasks/screens/task_detail/task_reminder_rules.h"

namespace nuvra::task_reminder_rules {

std::vector<ReminderOption> reminderOptions(bool hasDueMoment) {
    std::vector<ReminderOption> options;
    if (hasDueMoment) {
        options = {{0, "taskReminderPresetAtDue"}, {15, "taskReminderPreset15m"},   {60, "taskReminderPreset1h"},
                   {1440, "taskReminderPreset1d"}, {10080, "taskReminderPreset1w"}, {kCustomOption, "taskReminderCustom"}};
    }
    options.push_back({kSpecificOption, "taskReminderSpecific"});
    return options;
}

int initialReminderOption(bool hasDueMoment) { return hasDueMoment ? 15 : kSpecificOption; }

ReminderLabel reminderLabel(const TaskReminderModel& reminder) {
    if (!reminder.offsetMinutes) return {QStringLiteral("taskReminderSpecific"), std::nullopt};
    for (const ReminderOption& option : reminderOptions(true)) {
        if (option.value >= 0 && option.value == *reminder.offsetMinutes) return {QLatin1String(option.labelKey), std::nullopt};
    }
    return {QStringLiteral("taskReminderCustom"), *reminder.offsetMinutes};
}

ReminderSubmit submitReminder(int option, const QString& customText, const std::optional<QDate>& date,
                              const std::optional<QTime>& time, const QDateTime& now) {
    if (option == kSpecificOption) {
        if (date && time) {
            const QDateTime moment(*date, QTime(time->hour(), time->minute()));
            if (moment > now) return {TaskReminderChoice{std::nullopt, moment}, {}};
        }
        return {std::nullopt, QStringLiteral("taskReminderPickFuture")};
    }
    if (option == kCustomOption) {
        bool ok = false;
        const int minutes = customText.trimmed().toInt(&ok);
        if (!ok || minutes < 0) return {};
        return {TaskReminderChoice{minutes, std::nullopt}, {}};
    }
    return {TaskReminderChoice{option, std::nullopt}, {}};
}

}  // namespace nuvra::task_reminder_rules
