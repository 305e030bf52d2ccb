/*
 * Decides which catalog actions are listed and how the granted codes differ from the saved ones,
 * without touching any widget. GrantSet pairs a list, which fixes the order, with a hash set for
 * lookups, and its mutators keep the two in step. The filter result and the found role are
 * pointers into the vectors passed in, so those vectors must outlive them and stay unmodified.
 */
#include "modules/enterprise_admin/security/presentation/permissions/permission_matrix_rules.h"

#include <algorithm>

namespace nuvra::permissions {

void GrantSet::add(const QString& code) {
    // Leaving early keeps a repeated code at its first position and the list free of duplicates.
    if (members_.contains(code)) return;
    members_.insert(code);
    order_.append(code);
}

void GrantSet::remove(const QString& code) {
    // QSet::remove tells whether the code was there, so the list is searched only for members;
    // removeOne is enough because add lets each code in once.
    if (!members_.remove(code)) return;
    order_.removeOne(code);
}

// Toggling twice restores membership but not position: c toggled twice in [c, a] gives [a, c].
void GrantSet::toggle(const QString& code) {
    if (contains(code)) {
        remove(code);
    } else {
        add(code);
    }
}

void GrantSet::clear() {
    order_.clear();
    members_.clear();
}

QStringList GrantSet::missingFrom(const GrantSet& other) const {
    QStringList missing;
    for (const QString& code : order_) {
        if (!other.contains(code)) missing << code;
    }
    return missing;
}

const EnterpriseRoleDTO* findRole(const std::vector<EnterpriseRoleDTO>& roles, const QString& roleId) {
    const auto found = std::find_if(roles.begin(), roles.end(), [&](const EnterpriseRoleDTO& r) { return r.id == roleId; });
    return found == roles.end() ? nullptr : &*found;
}

bool isEditableRole(const std::vector<EnterpriseRoleDTO>& roles, const QString& selectedRoleId) {
    const EnterpriseRoleDTO* role = findRole(roles, selectedRoleId);
    return role && !role->isSystemRole && role->code != QLatin1String("PLATFORM_ADMIN");
}

bool isCritical(const SecurityCatalogActionDTO& action) {
    return action.auditLevel.toUpper() == QLatin1String("SECURITY_CRITICAL");
}

QString displayName(const QString& nameAr, const QString& nameEn) {
    if (nameEn.isEmpty() || nameEn == nameAr) return nameAr;
    return nameAr + QStringLiteral(" (") + nameEn + u')';
}

// The symmetric difference: [c, a, d] against [a, b] gives c and d one way and b the other, so 3.
int unsavedCount(const GrantSet& granted, const GrantSet& saved) {
    return int(granted.missingFrom(saved).size() + saved.missingFrom(granted).size());
}

namespace {

// A filter not named here, "ALL" included, lets the action through.
bool passesFilter(const QString& filter, const SecurityCatalogActionDTO& action, const GrantSet& granted, const GrantSet& saved) {
    const bool isGranted = granted.contains(action.permissionCode);
    if (filter == QLatin1String("GRANTED")) return isGranted;
    if (filter == QLatin1String("UNGRANTED")) return !isGranted;
    if (filter == QLatin1String("CRITICAL")) return isCritical(action);
    if (filter == QLatin1String("UNSAVED")) return isGranted != saved.contains(action.permissionCode);
    return true;
}

bool has(const QString& text, const QString& needle) { return text.contains(needle, Qt::CaseInsensitive); }

}  // namespace

std::vector<FilteredApplication> filterCatalog(const std::vector<SecurityCatalogEntryDTO>& catalog, const GrantSet& granted,
                                               const GrantSet& saved, const QString& filter, const QString& search) {
    // A search of spaces only becomes empty and so hides nothing.
    const QString needle = search.trimmed().toLower();
    std::vector<FilteredApplication> shown;
    for (const SecurityCatalogEntryDTO& entry : catalog) {
        const SecurityCatalogApplicationDTO& app = entry.application;
        // contains() is true for an empty needle, hence the guard; without a search the action
        // check below lets the rows through.
        const bool appMatches =
            !needle.isEmpty() && (has(app.code, needle) || has(app.nameAr, needle) || has(app.nameEn, needle));
        FilteredApplication application{&entry, {}};
        for (const SecurityCatalogResourceDTO& resource : entry.resources) {
            // A match is inherited downwards, so "laboratory" keeps the actions of each of its
            // resources.
            const bool resourceMatches =
                appMatches || (!needle.isEmpty() &&
                               (has(resource.key, needle) || has(resource.nameAr, needle) || has(resource.nameEn, needle)));
            FilteredResource kept{&resource, {}};
            for (const SecurityCatalogActionDTO& action : resource.actions) {
                // The status filter applies even under a matching application or resource.
                if (!passesFilter(filter, action, granted, saved)) continue;
                if (!needle.isEmpty() && !resourceMatches && !has(action.nameAr, needle) && !has(action.nameEn, needle) &&
                    !has(action.permissionCode, needle)) {
                    continue;
                }
                kept.actions.push_back(&action);
            }
            // Emptied levels are dropped from the bottom up, so no heading is left without an
            // action.
            if (!kept.actions.empty()) application.resources.push_back(std::move(kept));
        }
        if (!application.resources.empty()) shown.push_back(std::move(application));
    }
    return shown;
}

int grantedCount(const SecurityCatalogResourceDTO& resource, const GrantSet& granted) {
    return int(std::count_if(resource.actions.begin(), resource.actions.end(),
                             [&](const SecurityCatalogActionDTO& a) { return granted.contains(a.permissionCode); }));
}

bool allGranted(const SecurityCatalogResourceDTO& resource, const GrantSet& granted) {
    // A resource without actions counts as fully granted, since 0 equals 0.
    return grantedCount(resource, granted) == int(resource.actions.size());
}

}  // namespace nuvra::permissions
