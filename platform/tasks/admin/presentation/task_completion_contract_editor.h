#pragma once

#include "platform/common/json.h"
#include "platform/tasks/admin/presentation/task_admin_text.h"
#include "platform/tasks/admin/presentation/task_completion_contract.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace nuvra {

// Edits one completion contract: the checklist requirement, the attachment
// roles and the data fields with their labels in the four languages. It
// holds its own working copy and never talks to the back end.
class TaskCompletionContractEditor : public QWidget {
    Q_OBJECT
public:
    TaskCompletionContractEditor(const Json& initialContract, TaskAdminText t, QWidget* parent = nullptr);

    // Shows the first problem under the editor and answers false, or
    // clears the message and answers true.
    bool validate();
    // The contract as held now; does not validate.
    Json contract() const { return draft_.toJson(); }

    const TaskContractDraft& draft() const { return draft_; }
    QString errorText() const;

private:
    void addField();
    void removeField(int row);
    void renderFields();
    QWidget* fieldCard(int row);
    void setError(const QString& key);
    void clearErrorOnTyping();

    TaskAdminText t_;
    TaskContractDraft draft_;
    QVBoxLayout* fields_;
    QLabel* error_;
    QString errorKey_;
};

}  // namespace nuvra
