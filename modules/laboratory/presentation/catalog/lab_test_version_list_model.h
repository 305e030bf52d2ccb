#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"

#include <QAbstractListModel>

#include <vector>

namespace nuvra::lab::catalog {

// The versions of one catalog tab; the display role is the version's name in
// the current language, for accessibility and keyboard search.
class LabTestVersionListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setVersions(std::vector<LabTestVersionDTO> versions);
    const std::vector<LabTestVersionDTO>& versions() const { return versions_; }
    const LabTestVersionDTO& versionAt(int row) const { return versions_.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<LabTestVersionDTO> versions_;
};

}  // namespace nuvra::lab::catalog
