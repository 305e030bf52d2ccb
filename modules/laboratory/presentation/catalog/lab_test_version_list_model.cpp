/*
 * Answers a view's request for a row's text with the version's name, chosen by the current
 * language at each call, so nothing is cached here.
 */
#include "modules/laboratory/presentation/catalog/lab_test_version_list_model.h"

#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"

namespace nuvra::lab::catalog {

QVariant LabTestVersionListModel::data(const QModelIndex& index, int role) const {
    // Covers indexes that outlived a shrinking list.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return labVersionDisplayName(versionAt(index.row()), labCatalogUsesArabic());
    }
    return {};
}

}  // namespace nuvra::lab::catalog
