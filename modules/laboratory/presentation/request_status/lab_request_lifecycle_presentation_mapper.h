#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QString>

#include <vector>

namespace nuvra::lab {

enum class LabLifecycleStageState { completed, active, pending, terminalFailed };

// "LabLifecycleStageState." and the member name.
QString toString(LabLifecycleStageState state);

struct LabLifecycleStageViewModel {
    QString code;
    QString labelKey;
    LabLifecycleStageState state = LabLifecycleStageState::pending;
    QString icon;

    QString getLocalizedLabel() const;
    bool operator==(const LabLifecycleStageViewModel&) const = default;
};

// A request's stages and its one operational status, from its intake and
// processing statuses and what its tests show.
namespace LabRequestLifecyclePresentationMapper {
std::vector<LabLifecycleStageViewModel> resolve(const LaboratoryRequestDTO& request);
QString resolveOperationalStatus(const LaboratoryRequestDTO& request);
}  // namespace LabRequestLifecyclePresentationMapper

}  // namespace nuvra::lab
