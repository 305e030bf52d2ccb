#pragma once

#include "modules/laboratory/presentation/hubs/lab_row_list_model.h"
#include "modules/laboratory/presentation/report_builder/placeholder_catalog_rules.h"

namespace nuvra::lab::report_builder {

// The rows of the grouped or alphabetical placeholder list.
class PlaceholderListModel : public LabRowListModel<PlaceholderListRow> {
    Q_OBJECT
public:
    enum Role {
        IsHeaderRole = Qt::UserRole + 1,
        HeaderCountRole,
        LabelRole,
        ClosingTokenRole,
        CopyTextRole,
        BadgeRole,  // "loop", "qr" or "data"
    };

    using LabRowListModel::LabRowListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

}  // namespace nuvra::lab::report_builder
