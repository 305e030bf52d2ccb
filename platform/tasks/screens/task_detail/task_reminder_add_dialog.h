#pragma once

#include "platform/tasks/screens/task_detail/task_reminder_rules.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <functional>
#include <map>
#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvra {

class Clock;

// How the dialog asks for a day and a time of day; tests script them.
struct TaskMomentPickers {
    std::function<QCoro::Task<std::optional<QDate>>(QWidget* parent, QDate initial, QDate first, QDate last)> pickDate;
    std::function<QCoro::Task<std::optional<QTime>>(QWidget* parent, QTime initial)> pickTime;
    // The design system's date dialog and a time field dialog.
    static TaskMomentPickers standard();
};

// Adds a reminder: a preset offset from the due moment, a custom number of
// minutes or a picked future moment.
class TaskReminderAddDialog : public QDialog {
    Q_OBJECT
public:
    TaskReminderAddDialog(bool hasDueMoment, const Clock& clock, TaskMomentPickers pickers, QWidget* parent = nullptr);

    // Opens the dialog and completes with the choice, or nothing when it
    // was closed without adding.
    static QCoro::Task<std::optional<task_reminder_rules::TaskReminderChoice>> show(QWidget* context, bool hasDueMoment,
                                                                                    const Clock& clock,
                                                                                    TaskMomentPickers pickers);

    const std::optional<task_reminder_rules::TaskReminderChoice>& choice() const { return choice_; }
    int selectedOption() const;
    void selectOption(int value);
    QString errorText() const;
    void submit();
    QCoro::Task<> pickDate();
    QCoro::Task<> pickTime();

private:
    void clearError();
    void render();

    const Clock& clock_;
    TaskMomentPickers pickers_;
    QButtonGroup* options_;
    QLineEdit* customMinutes_;
    QPushButton* dateButton_;
    QPushButton* timeButton_;
    QLabel* error_;
    std::optional<QDate> date_;
    std::optional<QTime> time_;
    std::optional<task_reminder_rules::TaskReminderChoice> choice_;
};

}  // namespace nuvra
