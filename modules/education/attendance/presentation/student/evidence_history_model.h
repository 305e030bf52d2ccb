#pragma once

#include "modules/education/attendance/data/evidence_envelope.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

namespace nuvra::attendance {

// The device's evidence, newest first: one row per envelope, read once into
// what a tile shows.
class EvidenceHistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { iconRole = Qt::UserRole + 1, timeRole, reasonRole, badgeTextRole, badgeStatusRole };

    using QAbstractListModel::QAbstractListModel;

    // `items` in the store's order (oldest first).
    void setItems(const QList<EvidenceEnvelope>& items);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        QString icon, label, time, reason, badgeText, badgeStatus;
    };
    static Row rowOf(const EvidenceEnvelope& envelope);
    QList<Row> rows_;
};

// One raised tile per row: the method's icon and label, the time, the
// reason when there is one, the state badge at the end.
class EvidenceHistoryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace nuvra::attendance
