#pragma once

#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_rules.h"

#include <QStandardItemModel>

namespace nuvra::ui_access {

// Item roles the matrix delegate reads.
enum MatrixRole {
    isApplicationRole = Qt::UserRole + 1,
    codeLineRole,
    screenCodeRole,
    ruleRole,
    rulesSupportedRole,
    visibilityPermissionRole,
    actionsRole,  // QStringList of "code → text"
};

// Fills `model` with one row per application (its screens as children).
void fillMatrixModel(QStandardItemModel& model, const std::vector<FilteredApplication>& applications, const RuleMap& current);

}  // namespace nuvra::ui_access
