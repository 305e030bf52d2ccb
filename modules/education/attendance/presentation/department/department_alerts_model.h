#pragma once

#include "modules/education/attendance/domain/department_records.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace nuvra::attendance {

// The alerts table: one row per student and section, kept by that pair, so a
// reload moves, adds and removes rows in place and the selection stays.
class DepartmentAlertsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { number, name, stage, course, sessions, status, columnCount_ };
    enum Role { BadgeStatusRole = Qt::UserRole + 1 };

    using QAbstractTableModel::QAbstractTableModel;

    void setAlerts(const QList<AbsenceAlertItem>& alerts);
    const QList<AbsenceAlertItem>& alerts() const { return alerts_; }
    static QString keyOf(const AbsenceAlertItem& alert);
    int rowOf(const QString& key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<AbsenceAlertItem> alerts_;
};

// Paints the status column as a badge; the other cells as plain text.
class AlertBadgeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace nuvra::attendance
