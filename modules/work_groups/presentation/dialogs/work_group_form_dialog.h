#pragma once

#include "modules/work_groups/data/work_group_facade_service.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;

namespace nuvra {

// Creates a group in one facility and then activates it. Closes with the
// group as the server last returned it, or with nothing when left.
class WorkGroupFormDialog : public QDialog {
    Q_OBJECT
public:
    WorkGroupFormDialog(QString tenantId, QString facilityId, WorkGroupFacadeService service = WorkGroupFacadeService(),
                        QWidget* parent = nullptr);

    // Opens the dialog over `context`; a group that stayed in draft because
    // its activation failed is returned with a warning toast on `context`.
    static QCoro::Task<std::optional<WorkGroupDTO>> present(QWidget* context, QString tenantId, QString facilityId,
                                                            WorkGroupFacadeService service = WorkGroupFacadeService());

    // Validates, creates and activates; ignored while a submission runs.
    QCoro::Task<> submit();

    const std::optional<WorkGroupDTO>& result() const { return result_; }
    bool activationFailed() const { return activationFailed_; }
    bool isSubmitting() const { return submitting_; }
    const std::optional<QString>& errorText() const { return error_; }
    design::NuvraTextField* nameField() const { return name_; }
    design::NuvraTextField* descriptionField() const { return description_; }
    design::NuvraButton* createButton() const { return create_; }

private:
    void render();

    QString tenantId_;
    QString facilityId_;
    WorkGroupFacadeService service_;
    bool submitting_ = false;
    bool activationFailed_ = false;
    std::optional<QString> error_;
    std::optional<WorkGroupDTO> result_;

    QLabel* banner_ = nullptr;
    design::NuvraTextField* name_ = nullptr;
    design::NuvraTextField* description_ = nullptr;
    design::NuvraButton* create_ = nullptr;
};

}  // namespace nuvra
