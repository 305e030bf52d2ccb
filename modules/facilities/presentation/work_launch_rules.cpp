/*
 * Works out the layout, the icons and the list of the work-launch page from its arguments alone,
 * without widgets or stored state. The card width is derived from the column count, so both follow
 * the same width limits. The application list is a filtered copy, which leaves the caller's data
 * untouched.
 */
#include "modules/facilities/presentation/work_launch_rules.h"

#include <algorithm>

namespace nuvra::facilities {

// The limits are tested from the narrowest up, so the second line can take 650 or more for
// granted. Zero and negative widths give one column, so the count is never zero and can be divided
// by.
int workLaunchGridColumns(int width) {
    if (width < 650) return 1;
    return width < 1050 ? 2 : 3;
}

// Gaps lie only between cards, one fewer than the columns. For width 1050 and gap 16 that is (1050
// - 32) / 3 = 339, with one pixel left over: the division rounds down, so the row does not outgrow
// its width.
int workLaunchCardWidth(int width, int gap) {
    const int columns = workLaunchGridColumns(width);
    return (width - (columns - 1) * gap) / columns;
}

// Has its own limit: from 650 to 699 the cards already stand in two columns while the figures are
// still stacked.
bool workLaunchKeyFiguresInRow(int width) { return width >= 700; }

QString resolveAppIcon(const QString& iconName) {
    // Keys must be written in lower case, since the name is lowered before the lookup. Several
    // names may share one icon.
    static const QHash<QString, QString> icons{
        {"biotech", "biotech"},
        {"lab", "biotech"},
        {"laboratory", "biotech"},
        {"science", "biotech"},
        {"medication", "medication_liquid"},
        {"pharmacy", "medication_liquid"},
        {"scanner", "scanner"},
        {"radiology", "scanner"},
        {"local_hospital", "local_hospital"},
        {"clinical", "local_hospital"},
        {"health", "local_hospital"},
        {"badge", "people_outline"},
        {"hr", "people_outline"},
        {"people", "people_outline"},
        {"account_balance", "account_balance"},
        {"finance", "account_balance"},
        {"inventory_2", "inventory_2"},
        {"inventory", "inventory_2"},
        {"warehouse", "warehouse"},
        {"receipt_long", "description"},
        {"billing", "description"},
        {"document", "description"},
        {"domain", "domain"},
        {"facilities", "domain"},
        {"construction", "engineering"},
        {"engineering", "engineering"},
        {"settings", "settings"},
    };
    // Unknown and empty names fall back to the general icon.
    return icons.value(iconName.toLower(), QStringLiteral("apps"));
}

std::vector<FacilityAvailableApplicationDTO> listedApplications(
    const std::vector<FacilityAvailableApplicationDTO>& applications,
    const QHash<QString, FacilityApplicationAssignmentDTO>& assignments, AppFilterTab tab, const QString& searchQuery) {
    const QString query = searchQuery.toLower();
    std::vector<FacilityAvailableApplicationDTO> listed;
    std::copy_if(applications.begin(), applications.end(), std::back_inserter(listed),
                 [&](const FacilityAvailableApplicationDTO& app) {
                     if (!query.isEmpty() && !app.code.toLower().contains(query) && !app.nameEn.toLower().contains(query) &&
                         !app.nameAr.contains(query)) {
                         return false;
                     }
                     // The map is keyed by application code and matched exactly, unlike the search
                     // above.
                     const auto found = assignments.constFind(app.code);
                     const bool assigned = found != assignments.constEnd();
                     switch (tab) {
                     case AppFilterTab::all: return true;
                     case AppFilterTab::assigned: return assigned;
                     // The test for an assignment must come first: without one, `found` is the end
                     // iterator and must not be read. Enabled, disabled and unassigned split the
                     // applications with no overlap.
                     case AppFilterTab::enabled: return assigned && found->isEnabled;
                     case AppFilterTab::disabled: return assigned && !found->isEnabled;
                     case AppFilterTab::unassigned: return !assigned;
                     }
                     // Reached only by a value outside the enum, as each tab returns above.
                     return false;
                 });
    return listed;
}

}  // namespace nuvra::facilities
