#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/widgets/task_completion_checks.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <optional>

class QDate;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace nuvra {

// The completion form of a task with a completion contract: what the
// contract requires, one input per required field, the remarks, and the
// submit check. It calls no back end.
class TaskCompletionDialog : public QDialog {
    Q_OBJECT
public:
    TaskCompletionDialog(PlatformTaskModel task, std::optional<TaskParticipantModel> participant, QWidget* parent = nullptr);

    // Modal; completes with the result of a successful submit, or none.
    static QCoro::Task<std::optional<TaskCompletionResult>> show(QWidget* context, PlatformTaskModel task,
                                                                 std::optional<TaskParticipantModel> participant = std::nullopt);

    // Translates `key` in "platform" and replaces each "{name}" by its value.
    static QString translate(const QString& key, const QMap<QString, QString>& args = {});

    void submit();
    const std::optional<TaskCompletionResult>& result() const { return result_; }
    QString errorMessage() const;
    // The inputs as the user left them.
    TaskCompletionInputs& inputs() { return inputs_; }
    QLineEdit* textInput(const QString& key) const;
    // The message under a text or number field, empty when it has none.
    QString fieldError(const QString& key) const;
    // The date a date field shows, as it would be sent.
    void pickDateForTesting(const QString& key, const QDate& date) { storeDate(key, date); }
    QPlainTextEdit* remarksInput() const { return remarks_; }
    design::NuvraButton* submitButton() const { return submit_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

private:
    QWidget* buildHeader();
    QWidget* buildRequirements();
    QWidget* buildRequirementCard(const QString& name, bool satisfied, const QString& text, const QString& details);
    QWidget* buildFieldInput(const TaskCompletionField& field);
    QCoro::Task<> pickDate(QString key);
    void storeDate(const QString& key, const QDate& date);
    void setBanner(const std::optional<QString>& text);
    // Runs the field validators; false when one of them failed.
    bool validateFields();

    PlatformTaskModel task_;
    std::optional<TaskParticipantModel> participant_;
    std::vector<TaskCompletionField> fields_;
    TaskCompletionInputs inputs_;
    QMap<QString, QLineEdit*> textInputs_;
    QMap<QString, QLabel*> fieldErrors_;
    QMap<QString, design::NuvraButton*> dateButtons_;
    QPlainTextEdit* remarks_ = nullptr;
    QLabel* error_ = nullptr;
    design::NuvraButton* cancel_ = nullptr;
    design::NuvraButton* submit_ = nullptr;
    std::optional<TaskCompletionResult> result_;
};

}  // namespace nuvra
