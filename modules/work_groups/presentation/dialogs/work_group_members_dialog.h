#pragma once

#include "modules/identity/lookups/user_account_lookup_item.h"
#include "modules/person/lookup/person_lookup_item.h"
#include "modules/work_groups/data/work_group_facade_service.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra {

class NuvraPersonAutocomplete;
class NuvraUserAccountAutocomplete;

// The members of one group: add a person (optionally with a user account),
// suspend, reactivate or end a membership, and give or take the leadership.
// Every change goes to the server at once and the list is read again.
class WorkGroupMembersDialog : public QDialog {
    Q_OBJECT
public:
    WorkGroupMembersDialog(WorkGroupDTO group, QString tenantId, WorkGroupFacadeService service = WorkGroupFacadeService(),
                           QWidget* parent = nullptr);

    // Opens the dialog over `context` and completes when it closes.
    static QCoro::Task<> present(QWidget* context, WorkGroupDTO group, QString tenantId,
                                 WorkGroupFacadeService service = WorkGroupFacadeService());

    // Only the answer of the newest load is applied.
    QCoro::Task<> loadMembers();
    void setAddFormShown(bool shown);
    // Validates the form and adds; ignored while an add runs.
    QCoro::Task<> addMember();
    // Runs a menu entry ("toggle_leader", "suspend", "reactivate", "end").
    QCoro::Task<> runMenuEntry(WorkGroupMembershipDTO member, QString value);

    const std::vector<WorkGroupMembershipDTO>& members() const { return members_; }
    bool isLoading() const { return loading_; }
    bool isAdding() const { return adding_; }
    bool isAddFormShown() const { return addFormShown_; }
    const std::optional<QString>& errorText() const { return error_; }
    NuvraPersonAutocomplete* personField() const { return personField_; }
    NuvraUserAccountAutocomplete* userField() const { return userField_; }
    QLineEdit* notesInput() const { return notes_; }
    design::NuvraButton* submitAddButton() const { return submitAdd_; }

private:
    void buildAddForm();
    void rebuildPickers();
    void render();
    void renderMembers();
    QWidget* memberCard(const WorkGroupMembershipDTO& member, QWidget* parent);

    WorkGroupDTO group_;
    QString tenantId_;
    WorkGroupFacadeService service_;
    std::vector<WorkGroupMembershipDTO> members_;
    bool loading_ = true;
    std::optional<QString> error_;
    bool addFormShown_ = false;
    bool adding_ = false;
    std::optional<PersonLookupItem> chosenPerson_;
    std::optional<UserAccountLookupItem> chosenAccount_;
    quint64 loadGeneration_ = 0;

    QWidget* addForm_ = nullptr;
    QVBoxLayout* pickers_ = nullptr;
    NuvraPersonAutocomplete* personField_ = nullptr;
    NuvraUserAccountAutocomplete* userField_ = nullptr;
    QLineEdit* notes_ = nullptr;
    design::NuvraButton* submitAdd_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QVBoxLayout* list_ = nullptr;
};

}  // namespace nuvra
