#pragma once

#include "platform/tasks/models/task_reminder_model.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace nuvra::task_reminder_rules {

inline constexpr int kMaxReminders = 5;
inline constexpr int kCustomOption = -1;
inline constexpr int kSpecificOption = -2;

struct ReminderOption {
    int value;
    const char* labelKey;
};

// What the add dialog closes with: exactly one of the two is set.
struct TaskReminderChoice {
    std::optional<int> offsetMinutes;
    std::optional<QDateTime> remindAt;  // local
    bool operator==(const TaskReminderChoice&) const = default;
};

// The presets and the custom offset need a due moment; the picked moment is
// always offered, last.
std::vector<ReminderOption> reminderOptions(bool hasDueMoment);
int initialReminderOption(bool hasDueMoment);

// The translation key of a reminder's label and, for a custom offset, the
// number shown before it.
struct ReminderLabel {
    QString key;
    std::optional<qint64> customMinutes;
};
ReminderLabel reminderLabel(const TaskReminderModel& reminder);

// Submitting the dialog: a choice, an error key to show, or neither (the
// custom field holds no whole number of 0 or more: nothing happens).
struct ReminderSubmit {
    std::optional<TaskReminderChoice> choice;
    QString errorKey;
};
ReminderSubmit submitReminder(int option, const QString& customText, const std::optional<QDate>& date,
                              const std::optional<QTime>& time, const QDateTime& now);

}  // namespace nuvra::task_reminder_rules
