/*
 * Pure functions that turn registry data into the choices the page shows: icon glyphs, page
 * counts, status labels, menu entries, catalogue filtering and availability tags. Nothing here
 * keeps state; results depend only on the arguments and the constant icon table, so they can be
 * checked without building a widget. Filtered lists are new vectors in the order of the input, and
 * the labels point at string literals, which stay valid for the life of the program.
 */
#include "modules/enterprise_admin/security/presentation/applications/application_registry_rules.h"

#include <algorithm>

namespace nuvra::app_registry {

namespace {

// Names must be in lower case, because resolveAppIcon lowers its input before comparing; an entry
// with a capital letter would never match. The first match wins, and several names may share one
// glyph.
constexpr IconRow kIcons[] = {
    {"biotech", "biotech_rounded"},
    {"lab", "biotech_rounded"},
    {"medication", "medication_liquid_rounded"},
    {"pharmacy", "medication_liquid_rounded"},
    {"scanner", "scanner_rounded"},
    {"radiology", "scanner_rounded"},
    {"local_hospital", "local_hospital_rounded"},
    {"clinical", "local_hospital_rounded"},
    {"badge", "badge_outlined"},
    {"hr", "badge_outlined"},
    {"account_balance", "account_balance_outlined"},
    {"finance", "account_balance_outlined"},
    {"inventory_2", "inventory_2_outlined"},
    {"inventory", "inventory_2_outlined"},
    {"shopping_cart", "shopping_cart_outlined"},
    {"procurement", "shopping_cart_outlined"},
    {"support_agent", "support_agent_rounded"},
    {"crm", "support_agent_rounded"},
    {"assignment", "assignment_outlined"},
    {"projects", "assignment_outlined"},
    {"build", "build_rounded"},
    {"event_note", "event_note_rounded"},
    {"receipt_long", "receipt_long_rounded"},
};
constexpr char kAppsGlyph[] = "apps_rounded";

// Only the value is lowered here, so the query has to arrive in lower case already;
// familiesMatching sees to that.
bool containsQuery(const QString& value, const QString& query) { return value.toLower().contains(query); }

bool familyMatches(const PlatformApplicationFamilyDTO& family, const QString& query) {
    if (containsQuery(family.nameAr, query) || containsQuery(family.nameEn, query) || containsQuery(family.familyCode, query))
        return true;
    // Reached only when the family's own names and code do not match; one matching definition is
    // then enough.
    return std::any_of(family.definitions.begin(), family.definitions.end(), [&](const PlatformApplicationDefinitionDTO& d) {
        return containsQuery(d.nameAr, query) || containsQuery(d.nameEn, query) || containsQuery(d.definitionCode, query) ||
               containsQuery(d.specialization, query);
    });
}

}  // namespace

std::span<const IconRow> iconTable() { return kIcons; }

QString resolveAppIcon(const QString& iconName) {
    const QString name = iconName.toLower();
    for (const IconRow& row : kIcons) {
        if (name == QLatin1String(row.name)) return QLatin1String(row.glyph);
    }
    return QLatin1String(kAppsGlyph);
}

qint64 totalPagesFor(qint64 totalCount, qint64 pageSize) {
    // Keeps the division below away from a zero page size, and keeps page 1 valid for an empty
    // result.
    if (totalCount < 1 || pageSize < 1) return 1;
    // Rounds up in integers: 25 entries at 10 a page give 34 / 10 = 3, and 20 entries give 29 / 10
    // = 2.
    return (totalCount + pageSize - 1) / pageSize;
}

bool pageChangeAllowed(qint64 page, qint64 currentPage, qint64 totalPages) {
    // The current page itself need not be in range: with 3 pages, a move from page 5 back to page
    // 2 is allowed.
    return page >= 1 && page <= totalPages && page != currentPage;
}

LabelText statusLabel(const ApplicationRegistryDTO& app) {
    if (app.isActive()) return {"lblStatusActive", "مفعل"};
    if (app.isSuspended()) return {"lblStatusSuspended", "معلق"};
    // Any status that is neither active nor suspended ends here, ARCHIVED for example.
    return {"lblStatusInactive", "معطل"};
}

std::vector<MenuAction> menuActionsFor(const ApplicationRegistryDTO& app) {
    std::vector<MenuAction> actions{MenuAction::details};
    if (app.canActivate()) actions.push_back(MenuAction::activate);
    if (app.canSuspend()) actions.push_back(MenuAction::suspend);
    if (app.canDeactivate()) actions.push_back(MenuAction::deactivate);
    actions.push_back(MenuAction::assign);
    actions.push_back(MenuAction::unregister);
    return actions;
}

bool unregisterNeedsConfirmation(const ApplicationRegistryDTO& app) {
    return app.canUnregister() || app.facilityAssignmentsCount < 1;
}

std::vector<PlatformApplicationFamilyDTO> familiesMatching(const std::vector<PlatformApplicationFamilyDTO>& families,
                                                           const QString& query) {
    const QString needle = query.trimmed().toLower();
    // A query made only of blanks counts as no search.
    if (needle.isEmpty()) return families;
    std::vector<PlatformApplicationFamilyDTO> kept;
    std::copy_if(families.begin(), families.end(), std::back_inserter(kept),
                 [&](const PlatformApplicationFamilyDTO& family) { return familyMatches(family, needle); });
    return kept;
}

std::vector<PlatformApplicationFamilyDTO> tabFamilies(const std::vector<PlatformApplicationFamilyDTO>& families) {
    std::vector<PlatformApplicationFamilyDTO> kept;
    std::copy_if(families.begin(), families.end(), std::back_inserter(kept), [](const PlatformApplicationFamilyDTO& family) {
        return family.compositionType != QLatin1String("PLATFORM_CORE");
    });
    return kept;
}

bool shownAsInstalled(const QString& code, bool isRegistered, const std::vector<ApplicationRegistryDTO>& pageApplications) {
    // The code is compared exactly, so a difference in case alone does not count as installed.
    return isRegistered || std::any_of(pageApplications.begin(), pageApplications.end(),
                                       [&](const ApplicationRegistryDTO& app) { return app.code == code; });
}

Availability availabilityOf(const PlatformApplicationDefinitionDTO& definition) {
    if (definition.isAvailable()) return Availability::ready;
    if (definition.isPlanned()) return Availability::planned;
    return Availability::unapproved;
}

}  // namespace nuvra::app_registry
