#pragma once

#include "platform/tasks/admin/models/task_admin_models.h"
#include "platform/tasks/admin/presentation/task_admin_text.h"
#include "platform/tasks/admin/presentation/task_automation_rules.h"
#include "platform/tasks/screens/task_detail/task_reminder_add_dialog.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace nuvra {

class TaskCompletionContractEditor;

// Creates or edits one automation entity of any kind and closes with its
// payload; it never talks to the back end. Fields are checked on save only.
class TaskAutomationEntityDialog : public QDialog {
    Q_OBJECT
public:
    TaskAutomationEntityDialog(std::optional<TaskAdminEntityModel> entity, TaskAdminEntityKind kind,
                               const TaskAdministrationSnapshot& snapshot, TaskAdminText t, TaskMomentPickers pickers,
                               QWidget* parent = nullptr);

    // Checks the visible fields and the contract, then closes with the payload.
    void submit();
    QCoro::Task<> pickDateTime(QString field);

    const std::optional<Json>& payload() const { return payload_; }
    const TaskAutomationForm& form() const { return form_; }
    TaskCompletionContractEditor* contractEditor() const { return editor_; }
    // The message shown under a field ("" when none), by its key.
    QString fieldError(const QString& key) const;

private:
    struct Field {
        QString key;
        QWidget* box;
        QLabel* error;
        std::function<QString()> check;
    };
    QString text(const char* key) const { return t_(QLatin1String(key), {}); }
    Field& addBox(const QString& key, const QString& label, QWidget* input);
    void addText(const char* key, const char* label, QString& target, bool required, int lines = 1);
    void addNumber(const char* key, const char* label, QString& target, bool required, std::optional<qint64> min = {},
                   std::optional<qint64> max = {});
    void addDate(const char* key, const char* label, QString& target, bool required);
    void addChoice(const char* key, const char* label, const QStringList& codes,
                   const std::function<QString(const QString&)>& labelOf, QString& target);
    // Active entries only; an empty item when `allowEmpty`, else required.
    void addReference(const char* key, const char* label, const std::vector<std::pair<QString, QString>>& entries,
                      QString& target, bool allowEmpty);
    void showConditionalFields();
    QWidget* box(const char* key) const;

    TaskAdminEntityKind kind_;
    TaskAdminText t_;
    TaskMomentPickers pickers_;
    TaskAutomationForm form_;
    QVBoxLayout* fields_;
    std::vector<Field> boxes_;
    std::map<QString, QLineEdit*> dateInputs_;
    std::map<QString, QString*> dateTargets_;
    TaskCompletionContractEditor* editor_ = nullptr;
    std::optional<Json> payload_;
};

// Opens the dialog and completes with the payload, or nothing when cancelled.
QCoro::Task<std::optional<Json>> showTaskAutomationEntityDialog(QWidget* parent, std::optional<TaskAdminEntityModel> entity,
                                                                TaskAdminEntityKind kind, TaskAdministrationSnapshot snapshot,
                                                                TaskAdminText t,
                                                                TaskMomentPickers pickers = TaskMomentPickers::standard());

}  // namespace nuvra
