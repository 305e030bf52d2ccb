#pragma once

#include "platform/tasks/admin/presentation/task_routing_dialog_context.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace nuvra {

// Creates one queue and closes when the back end has taken it; a failure
// shows its text in a toast and keeps the input.
class TaskRoutingQueueDialog : public QDialog {
    Q_OBJECT
public:
    explicit TaskRoutingQueueDialog(TaskRoutingDialogContext context, QWidget* parent = nullptr);

    // Nothing happens while the code or the name is only spaces.
    QCoro::Task<> submit();
    void setEligibilityGroup(const std::optional<QString>& id) { eligibilityGroup_ = id; }
    bool created() const { return created_; }

private:
    QString text(const char* key) const { return context_.text(QLatin1String(key), {}); }

    TaskRoutingDialogContext context_;
    QLineEdit* code_;
    QLineEdit* name_;
    QPlainTextEdit* description_;
    QLineEdit* permission_;
    std::optional<QString> eligibilityGroup_;
    bool sending_ = false;
    bool created_ = false;
};

// Opens the dialog and completes with whether a queue was created.
QCoro::Task<bool> showTaskRoutingQueueDialog(QWidget* parent, TaskRoutingDialogContext context);

}  // namespace nuvra
