#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/admin/presentation/task_routing_dialog_context.h"
#include "platform/tasks/admin/presentation/task_routing_rules.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace nuvra {

// Creates one routing policy. Incomplete input and failures show in the
// banner at the top; the input stays.
class TaskRoutingPolicyDialog : public QDialog {
    Q_OBJECT
public:
    // `queues`: the page's queues; the queue picker lists the active ones.
    TaskRoutingPolicyDialog(TaskRoutingDialogContext context, std::vector<TaskQueueModel> queues, QWidget* parent = nullptr);

    QCoro::Task<> submit();
    void chooseSourceResource(const QString& code);
    void chooseStrategy(const QString& code);
    void chooseTargetType(const QString& type);
    // What a picker reports; stored without rebuilding anything.
    void selectTarget(const std::optional<QString>& id);

    const TaskRoutingPolicyForm& form() const { return form_; }
    // The banner's text, or empty when it is hidden.
    QString bannerText() const;
    design::NuvraSegmentedControl* targetSegments() const { return segments_; }
    QWidget* targetPicker() const { return picker_; }
    bool created() const { return created_; }

private:
    QString text(const char* key) const { return context_.text(QLatin1String(key), {}); }
    void showForm();
    void rebuildPicker();
    // The dropdowns show the form's values; they do not move by themselves.
    void showChoices();

    TaskRoutingDialogContext context_;
    std::vector<TaskQueueModel> queues_;
    TaskRoutingPolicyForm form_;
    QWidget* banner_;
    QLabel* bannerLabel_;
    QLineEdit* code_;
    QLineEdit* name_;
    QPlainTextEdit* description_;
    design::DropdownView* source_;
    design::DropdownView* strategy_;
    QLabel* poolHelp_;
    design::NuvraSwitch* autoApply_;
    design::NuvraSegmentedControl* segments_;
    QVBoxLayout* pickerHost_;
    QWidget* picker_ = nullptr;
    QString pickerType_;
    bool sending_ = false;
    bool created_ = false;
};

// Opens the dialog and completes with whether a policy was created.
QCoro::Task<bool> showTaskRoutingPolicyDialog(QWidget* parent, TaskRoutingDialogContext context,
                                              std::vector<TaskQueueModel> queues);

}  // namespace nuvra
