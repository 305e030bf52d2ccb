#include "modules/laboratory/presentation/catalog/lab_test_version_list_model.h"

#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"

namespace nuvra::lab::catalog {

void LabTestVersionListModel::setVersions(std::vector<LabTestVersionDTO> versions) {
    beginResetModel();
    versions_ = std::move(versions);
    endResetModel();
}

int LabTestVersionListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(versions_.size()); }

QVariant LabTestVersionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return labVersionDisplayName(versionAt(index.row()), labCatalogUsesArabic());
    }
    return {};
}

}  // namespace nuvra::lab::catalog
