#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/security_catalog_dto.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The permission matrix's pure rules: grant sets, the editable rule, the
// filter and search of actions, and the counts a resource shows.
namespace nuvra::permissions {

// Permission codes in the order they were added.
class GrantSet {
public:
    bool contains(const QString& code) const { return members_.contains(code); }
    void add(const QString& code);
    void remove(const QString& code);
    void toggle(const QString& code);
    void clear();
    qsizetype size() const { return order_.size(); }
    const QStringList& codes() const { return order_; }
    // The codes of this set missing from `other`, in this set's order.
    QStringList missingFrom(const GrantSet& other) const;
    bool operator==(const GrantSet& other) const { return members_ == other.members_; }

private:
    QStringList order_;
    QSet<QString> members_;
};

// Found by id, not a system role and not "PLATFORM_ADMIN".
bool isEditableRole(const std::vector<EnterpriseRoleDTO>& roles, const QString& selectedRoleId);
// The role with that id, when it is listed.
const EnterpriseRoleDTO* findRole(const std::vector<EnterpriseRoleDTO>& roles, const QString& roleId);
bool isCritical(const SecurityCatalogActionDTO& action);
// The Arabic name, then the English one in parentheses when it differs.
QString displayName(const QString& nameAr, const QString& nameEn);
// Codes granted but not saved plus codes saved but not granted.
int unsavedCount(const GrantSet& granted, const GrantSet& saved);

inline const QStringList kFilters = {QStringLiteral("ALL"), QStringLiteral("GRANTED"), QStringLiteral("UNGRANTED"),
                                     QStringLiteral("CRITICAL"), QStringLiteral("UNSAVED")};

struct FilteredResource {
    const SecurityCatalogResourceDTO* resource = nullptr;
    std::vector<const SecurityCatalogActionDTO*> actions;  // those that pass
};
struct FilteredApplication {
    const SecurityCatalogEntryDTO* entry = nullptr;
    std::vector<FilteredResource> resources;  // those with an action that passes
};

// The catalog as the list shows it; `search` is trimmed and lower-cased here.
std::vector<FilteredApplication> filterCatalog(const std::vector<SecurityCatalogEntryDTO>& catalog, const GrantSet& granted,
                                               const GrantSet& saved, const QString& filter, const QString& search);
// How many of all the resource's actions are granted.
int grantedCount(const SecurityCatalogResourceDTO& resource, const GrantSet& granted);
bool allGranted(const SecurityCatalogResourceDTO& resource, const GrantSet& granted);

}  // namespace nuvra::permissions
