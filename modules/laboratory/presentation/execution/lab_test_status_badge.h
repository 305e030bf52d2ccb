#pragma once

#include "modules/laboratory/contracts/tests/lab_test_statuses.h"
#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "platform/design_system/design_forward.h"

namespace nuvra::lab {

// The pill look of a test status: icon and label in the status colour on a
// light tint of it.
LabStatusPillLook labTestStatusPillLook(LabTestStatus::Value status, const design::ControlTheme& theme);

class LabTestStatusBadge : public LabStatusPill {
    Q_OBJECT

public:
    explicit LabTestStatusBadge(LabTestStatus::Value status, QWidget* parent = nullptr);
    LabTestStatus::Value status() const { return status_; }

private:
    LabTestStatus::Value status_;
};

}  // namespace nuvra::lab
