#pragma once

#include "modules/facilities/models/facility_org_node_records.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>
#include <QPointer>

#include <QCoro/QCoroTask>

class QComboBox;
class QLabel;

namespace nuvra {

class FacilityOrgNodeRegistryUiService;

// Gives a unit another parent in its facility, or the top level. Move is
// enabled only once a target is chosen that differs from the present
// parent; a unit whose parent is no candidate opens with no target chosen,
// so a press without a choice never sends it to the top level.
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
