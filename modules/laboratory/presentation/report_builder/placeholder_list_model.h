#pragma once

#include "modules/laboratory/presentation/report_builder/placeholder_catalog_rules.h"

#include <QAbstractListModel>

#include <vector>

namespace nuvra::lab::report_builder {

// The rows of the grouped or alphabetical placeholder list.
class PlaceholderListModel : public QAbstractListModel {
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

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<PlaceholderListRow> rows);
    const std::vector<PlaceholderListRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<PlaceholderListRow> rows_;
};

}  // namespace nuvra::lab::report_builder
