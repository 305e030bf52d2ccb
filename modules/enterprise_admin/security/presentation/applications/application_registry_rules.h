#pragma once

#include "modules/enterprise_admin/security/models/application_registry_models.h"

#include <QString>

#include <span>
#include <vector>

// What the applications registry page decides, kept free of widgets.
namespace nuvra::app_registry {

// An icon name of the registry and the glyph it shows.
struct IconRow {
    const char* name;
    const char* glyph;
};
std::span<const IconRow> iconTable();
// Lower-cased lookup; anything not listed (the empty name too) gives the
// rounded apps glyph.
QString resolveAppIcon(const QString& iconName);

// 1 when there is nothing to page (no matches or no page size), else the ceiling.
qint64 totalPagesFor(qint64 totalCount, qint64 pageSize);
// Whether _setPage moves: from 1 to `totalPages` and not the current page.
bool pageChangeAllowed(qint64 page, qint64 currentPage, qint64 totalPages);

// The status label key and its fallback.
struct LabelText {
    const char* key;
    const char* fallback;
};
LabelText statusLabel(const ApplicationRegistryDTO& app);

enum class MenuAction { details, activate, suspend, deactivate, assign, unregister };
// The entries of an application's action menu, in order: the lifecycle moves
// only where the back end's flags allow them.
std::vector<MenuAction> menuActionsFor(const ApplicationRegistryDTO& app);

// Unregistering asks for confirmation when allowed or nothing is assigned;
// otherwise it only explains why it cannot.
bool unregisterNeedsConfirmation(const ApplicationRegistryDTO& app);

// The catalogue dialog's search: trimmed, lower-cased; a family stays when
// it or any of its definitions matches, and then shows them all.
std::vector<PlatformApplicationFamilyDTO> familiesMatching(const std::vector<PlatformApplicationFamilyDTO>& families,
                                                           const QString& query);
// The catalogue tab leaves out the exact composition type "PLATFORM_CORE".
std::vector<PlatformApplicationFamilyDTO> tabFamilies(const std::vector<PlatformApplicationFamilyDTO>& families);
// Installed when the server says so or the code stands on the shown page.
bool shownAsInstalled(const QString& code, bool isRegistered, const std::vector<ApplicationRegistryDTO>& pageApplications);

// The tab's availability tag.
enum class Availability { ready, planned, unapproved };
Availability availabilityOf(const PlatformApplicationDefinitionDTO& definition);

}  // namespace nuvra::app_registry
