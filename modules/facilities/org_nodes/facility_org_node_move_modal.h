#pragma once

#include "modules/facilities/models/facility_org_node_records.h"

#include <QDialog>
#include <QPointer>

#include <QCoro/QCoroTask>

class QComboBox;
class QLabel;

namespace nuvra {

namespace design {
class NuvraButton;
}

class FacilityOrgNodeRegistryUiService;

// Gives a unit another parent in its facility, or the top level. Move is
// enabled only once the target differs from the present parent, so a
// unit whose parent is no candidate is never sent to the top level by a
// press without a choice.
class FacilityOrgNodeMoveModal : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 480;

    FacilityOrgNodeMoveModal(FacilityOrgNodeRegistryUiService* service, FacilityOrgNodeDTO node, QWidget* parent = nullptr);

    bool isMoving() const { return moving_; }
    QCoro::Task<> submit();

    QComboBox* targetChoice() const { return target_; }
    design::NuvraButton* moveButton() const { return move_; }
    QLabel* errorBox() const { return error_; }

private:
    bool targetChanged() const;
    void setMoving(bool moving);

    QPointer<FacilityOrgNodeRegistryUiService> service_;
    FacilityOrgNodeDTO node_;
    bool moving_ = false;
    QComboBox* target_ = nullptr;
    QLabel* error_ = nullptr;
    design::NuvraButton* cancel_ = nullptr;
    design::NuvraButton* move_ = nullptr;
};

}  // namespace nuvra
