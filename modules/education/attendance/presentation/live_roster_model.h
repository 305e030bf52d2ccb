#pragma once

#include "modules/education/attendance/domain/teacher_records.h"

#include <QAbstractTableModel>
#include <QList>

namespace nuvra::attendance {

// The shown students of the live roster, in their shown order, under all
// three layouts: the sheet and card lists read column 0, the table all five.
class LiveRosterModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { numberColumn, nameColumn, studentNumberColumn, absenceColumn, statusColumn, columnTotal };

    using QAbstractTableModel::QAbstractTableModel;

    // The rows and what the delegates need to decide which taps count.
    void setRows(QList<LiveRosterStudent> students, bool busy, bool canOpenStudent);

    const LiveRosterStudent& student(int row) const { return students_[row]; }
    bool busy() const { return busy_; }
    bool canOpenStudent() const { return canOpenStudent_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<LiveRosterStudent> students_;
    bool busy_ = false;
    bool canOpenStudent_ = false;
};

}  // namespace nuvra::attendance
