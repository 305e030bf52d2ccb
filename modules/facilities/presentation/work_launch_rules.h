#pragma once

#include "modules/facilities/models/facility_work_launch_records.h"

#include <QHash>
#include <QString>

#include <vector>

namespace nuvra::facilities {

// The filter tabs of the work-launch page, in their order.
enum class AppFilterTab { all, assigned, enabled, disabled, unassigned };

// Cards per row for the grid's width: one below 650, two below 1050, else three.
int workLaunchGridColumns(int width);
// The width of one card in a row of `workLaunchGridColumns(width)` cards.
int workLaunchCardWidth(int width, int gap);
// The four key figures stand in one row from 700 on, else one above the other.
bool workLaunchKeyFiguresInRow(int width);

// The icon a card draws for an application's icon name, compared in lower case.
QString resolveAppIcon(const QString& iconName);

// The applications the grid lists, in the order given: those matching the
// search (code or English name in lower case, Arabic name as typed) and the tab.
std::vector<FacilityAvailableApplicationDTO> listedApplications(
    const std::vector<FacilityAvailableApplicationDTO>& applications,
    const QHash<QString, FacilityApplicationAssignmentDTO>& assignments, AppFilterTab tab, const QString& searchQuery);

// The application's name as the registry holds it: Arabic, else English.
inline QString canonicalName(const FacilityAvailableApplicationDTO& application) {
    return application.nameAr.isEmpty() ? application.nameEn : application.nameAr;
}

}  // namespace nuvra::facilities
