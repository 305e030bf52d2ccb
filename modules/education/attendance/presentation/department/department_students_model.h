#pragma once

#include "modules/education/attendance/domain/department_records.h"

#include <QAbstractTableModel>
#include <QList>

namespace nuvra::attendance {

// The students table's rows, keyed by student id: a new list moves, inserts,
// removes and refreshes rows in place, so selection and scroll survive.
class DepartmentStudentsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { position, name, number, stage, courses, attended, excused, absent, devices, account, actions, columnCount_ };
    enum Role {
        BadgeCodeRole = Qt::UserRole + 1,  // a cell shown as (or ending in) a badge
        BadgeTextRole,
        DangerRole,  // the absent count above 0
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setStudents(const QList<FacilityStudent>& students);
    const QList<FacilityStudent>& students() const { return students_; }
    const FacilityStudent& studentAt(int row) const { return students_.at(row); }
    // -1 when the student is not shown.
    int rowOf(const QString& studentId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<FacilityStudent> students_;
};

}  // namespace nuvra::attendance
