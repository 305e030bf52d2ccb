#pragma once

#include "modules/facilities/models/facility_work_launch_records.h"
#include "modules/facilities/presentation/facility_work_launch_controller.h"

#include <QString>

#include <array>

namespace nuvra::facilities {

// One icon a facility can give an application: the name sent, the icon drawn
// and its fixed bilingual label.
struct PresentationIconChoice {
    const char* name;
    const char* icon;
    const char* label;
};

// The ten choices, in the dialog's order. "science" is a flask here.
const std::array<PresentationIconChoice, 10>& presentationIconChoices();

// The icon the dialog starts with: the override, else the assignment's display icon.
QString initialPresentationIcon(const FacilityApplicationAssignmentDTO& assignment);
// Whether a tile shows as the selected one (names compared without case).
bool isSelectedIcon(const QString& tileName, const QString& selectedIcon);

// What a save sends: each name trimmed (an empty one is not sent) and always the icon.
PresentationChoice saveChoice(const QString& nameAr, const QString& nameEn, const QString& nameKu, const QString& nameTr,
                              const QString& selectedIcon);
// What a reset sends: the reset alone.
PresentationChoice resetChoice();

}  // namespace nuvra::facilities
