#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "platform/design_system/support/row_list_model.h"

namespace nuvra::lab::catalog {

// The versions of one catalog tab; the display role is the version's name in
// the current language, for accessibility and keyboard search.
class LabTestVersionListModel final : public design::RowListModel<LabTestVersionDTO> {
public:
    using RowListModel::RowListModel;

    const LabTestVersionDTO& versionAt(int row) const { return rowAt(row); }

    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace nuvra::lab::catalog
