#pragma once

#include "modules/laboratory/presentation/report_builder/placeholder_catalog_rules.h"
#include "platform/design_system/support/row_list_model.h"

namespace nuvra::lab::report_builder {

// The rows of the grouped or alphabetical placeholder list.
class PlaceholderListModel : public design::RowListModel<PlaceholderListRow> {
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

    using RowListModel::RowListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

}  // namespace nuvra::lab::report_builder
