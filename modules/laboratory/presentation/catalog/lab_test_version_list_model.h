#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "modules/laboratory/presentation/hubs/lab_row_list_model.h"

namespace nuvra::lab::catalog {

// The versions of one catalog tab; the display role is the version's name in
// the current language, for accessibility and keyboard search.
class LabTestVersionListModel final : public LabRowListModel<LabTestVersionDTO> {
public:
    using LabRowListModel::LabRowListModel;

    const LabTestVersionDTO& versionAt(int row) const { return rowAt(row); }

    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace nuvra::lab::catalog
