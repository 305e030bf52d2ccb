#pragma once

#include "modules/enterprise_admin/security/presentation/permissions/permission_matrix_rules.h"

#include <QStandardItemModel>

namespace nuvra::permissions {

// Item roles the catalog delegate reads.
enum CatalogRole {
    rowKindRole = Qt::UserRole + 1,  // a RowKind
    codeLineRole,                    // application: "code • vX"; action: the permission code
    resourceKeyRole,
    grantedLineRole,  // resource: the granted count text
    allGrantedRole,   // resource: every action granted
    criticalRole,
    administrativeRole,
};
enum class RowKind { application, resource, action };

// Three levels: application, resource, action (checkable, enabled only
// when `editable`).
void fillCatalogModel(QStandardItemModel& model, const std::vector<FilteredApplication>& shown, const GrantSet& granted,
                      bool editable);

}  // namespace nuvra::permissions
