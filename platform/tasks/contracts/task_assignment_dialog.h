/*
 * Declares a form widget that gathers an assignee, a title and further details, then sends them as
 * a new task or as a reassignment. The mode follows from the inputs. The choice handlers feed one
 * TaskAssigneeChoice, submit() turns it and the fields into a request, and finish() ends the form
 * with the task or with nothing. Loading policies, loading queues and sending are coroutines, so
 * the form keeps flags for what is still running. The const accessors expose that state and the
 * widgets, and the form test reads them.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/contracts/task_assignment_rules.h"
#include "platform/tasks/models/platform_task_model.h"

#include <QCoro/QCoroTask>

#include <QDate>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace nuvra {

class PlatformTaskService;
class UiAccessResolver;

// Given the created task, or none when the form was cancelled.
using TaskFinishedCallback = std::function<void(const std::optional<PlatformTaskModel>&)>;

// What the assignment form is built with; every input is optional.
struct TaskAssignmentInputs {
    std::optional<QString> taskUuid;  // reassign mode when not empty
    // Counts as a record only together with sourceUuid, both non-empty. With just one of them
    // taskCreateArguments builds a MANUAL task.
    std::optional<QString> sourceResource;
    std::optional<QString> sourceUuid;
    std::optional<QString> defaultTitle;
    std::optional<QString> defaultPriority;
    std::shared_ptr<PlatformTaskService> taskService;
    std::shared_ptr<UiAccessResolver> accessResolver;
    // A given value decides outright: false denies even when accessResolver has its bypass set.
    std::optional<bool> canAssign;
    std::optional<QString> tenantId;
    // The signed-in identity goes first: with "me" signed in and "someone-else" given here, a
    // self-assigned task goes to "me".
    std::optional<QString> currentUserId;
    bool asPage = false;
    TaskFinishedCallback onFinished;
};

// The task assignment form: creates a task or reassigns one. Finishing hands
// the task to the finish callback, or without one closes the dialog around
// the form with the task as its result.
class TaskAssignmentDialog : public QWidget {
    Q_OBJECT
public:
    explicit TaskAssignmentDialog(TaskAssignmentInputs inputs, QWidget* parent = nullptr);
    ~TaskAssignmentDialog() override;

    const TaskAssignmentInputs& inputs() const { return inputs_; }
    // An empty uuid counts as none, so the form then creates a task instead of reassigning one.
    bool isReassign() const { return inputs_.taskUuid && !inputs_.taskUuid->isEmpty(); }
    bool canAssign() const;

    // Only the first call counts.
    void finish(const std::optional<PlatformTaskModel>& task);
    bool isFinished() const { return finished_; }

    // Where a form without a finish callback hands its task (the launcher's dialog).
    void setDialogCloser(TaskFinishedCallback closer) { dialogCloser_ = std::move(closer); }

    // The choice controls' handlers.
    void onSelfAssignmentChanged(bool on);
    // Turning it on starts the policy load unless a list is already held. A failed load turns the
    // choice off again, and the next switch on tries once more.
    void onUseRoutingPolicyChanged(bool on);
    void onAssigneeTypeChanged(const QString& type);
    // What the shown picker reports.
    void selectAssignee(const std::optional<QString>& uuid);
    void selectRoutingPolicy(const QString& uuid);
    void setPriority(const QString& priority);
    void setDueDate(const QDate& day);
    // Minutes before the due time, taken from taskReminderPresets(); 0 means at the due time.
    void setReminderOffset(int minutes);
    QCoro::Task<> submit();

    const TaskAssigneeChoice& choice() const { return choice_; }
    const std::vector<TaskRoutingPolicyModel>& routingPolicies() const { return policies_; }
    bool isLoadingPolicies() const { return loadingPolicies_; }
    // Goes back to false after a failed request so the user can try again, but stays true after a
    // success.
    bool isSubmitting() const { return submitting_; }
    bool hasStoredQueueLoad() const { return queueLoad_ != nullptr; }
    const QString& priority() const { return priority_; }
    const std::optional<QDate>& dueDate() const { return dueDate_; }
    const std::optional<int>& reminderOffset() const { return reminderOffset_; }
    // The banner's text, empty when it is hidden.
    QString errorText() const;
    QString titleError() const;
    QString pickerError() const;

    // Null in reassign mode, which has no title to edit; selfSwitch() is null there too.
    QLineEdit* titleField() const { return title_; }
    QPlainTextEdit* descriptionField() const { return description_; }
    QLineEdit* reasonField() const { return reason_; }
    QPlainTextEdit* notesField() const { return notes_; }
    // Fetch it again after a change of assignee type instead of keeping the pointer. For QUEUE it
    // is a TaskQueueAutocomplete.
    QWidget* picker() const { return picker_; }
    design::NuvraSwitch* selfSwitch() const { return selfSwitch_; }
    design::NuvraSwitch* routingSwitch() const { return routingSwitch_; }
    design::NuvraSegmentedControl* typeSelector() const { return typeSelector_; }
    design::NuvraButton* submitButton() const { return submit_; }
    design::NuvraButton* cancelButton() const { return cancel_; }
    design::NuvraButton* dueDateButton() const { return dueButton_; }
    design::DropdownView* reminderDropdown() const;
    design::DropdownView* policyDropdown() const;
    design::DropdownView* priorityDropdown() const;

signals:
    // Carries no value when the form was cancelled.
    void finished(const std::optional<PlatformTaskModel>& task);

private:
    void buildHeader(QVBoxLayout* column);
    void buildAssignee(QVBoxLayout* column);
    void buildFields(QVBoxLayout* column);
    void buildActions(QVBoxLayout* column);
    void refresh();
    void rebuildPicker();
    void refreshPolicyDropdown();
    void setError(const std::optional<QString>& text);
    QCoro::Task<> loadRoutingPolicies();
    QCoro::Task<> pickDueDate();
    QCoro::Task<std::vector<TaskQueueModel>> queues();
    // Takes the tenant by value because a coroutine may suspend, and a reference could then
    // outlive the caller's string.
    QCoro::Task<std::optional<PlatformTaskModel>> send(QString tenant);
    QString currentUser() const;
    QString tenant() const;

    TaskAssignmentInputs inputs_;
    std::shared_ptr<PlatformTaskService> service_;
    TaskFinishedCallback dialogCloser_;
    bool finished_ = false;

    TaskAssigneeChoice choice_;
    std::vector<TaskRoutingPolicyModel> policies_;
    bool loadingPolicies_ = false;
    bool submitting_ = false;
    // Null until QUEUE is first chosen, then kept, so going back to QUEUE reuses the load. A
    // shared_ptr<void> still destroys the object as its real type.
    std::shared_ptr<void> queueLoad_;
    QString priority_;
    std::optional<QDate> dueDate_;
    // No reminder is an empty optional. Testing for 0 instead would lose the reminder at the due
    // time.
    std::optional<int> reminderOffset_;

    // Plain pointers that start null. Check those that depend on the mode before use.
    design::NuvraIconButton* close_ = nullptr;
    design::NuvraSwitch* selfSwitch_ = nullptr;
    QWidget* selfRow_ = nullptr;
    QLabel* banner_ = nullptr;
    QWidget* assigneeBox_ = nullptr;
    design::NuvraSwitch* routingSwitch_ = nullptr;
    design::NuvraDropdown<QString>* policy_ = nullptr;
    QWidget* explicitBox_ = nullptr;
    design::NuvraSegmentedControl* typeSelector_ = nullptr;
    QVBoxLayout* pickerHost_ = nullptr;
    QWidget* picker_ = nullptr;
    QString pickerType_;
    QLabel* pickerError_ = nullptr;
    design::NuvraDropdown<QString>* priorityBox_ = nullptr;
    design::NuvraButton* dueButton_ = nullptr;
    design::NuvraDropdown<int>* reminder_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLabel* titleError_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLineEdit* reason_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    design::NuvraButton* cancel_ = nullptr;
    design::NuvraButton* submit_ = nullptr;
};

}  // namespace nuvra

// Lets a QVariant carry the callback. The macro specialises a Qt template, so it stands outside
// the namespace and spells out the full name.
Q_DECLARE_METATYPE(nuvra::TaskFinishedCallback)
