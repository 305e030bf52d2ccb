#pragma once

#include "modules/education/attendance/domain/teacher_records.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QTableView;

namespace nuvra::attendance {

// The colours the tables paint their statuses in.
struct TableTones {
    QColor success, primary, warning, danger;
};

// A table whose rows are students, kept by student: replacing the rows
// keeps a staying student's indexes (the view's current cell and scroll).
class StudentRowsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    const CourseStudentHistory& studentAt(int row) const { return students_.at(row); }

protected:
    // One layout change; `afterAssign` brings what hangs on the rows up to date.
    void replaceStudents(QList<CourseStudentHistory> next, const std::function<void()>& afterAssign = {});

    QList<CourseStudentHistory> students_;
};

// Students by counts: number, name, student number, present, excused, absent, percentage.
class CourseSummaryModel : public StudentRowsModel {
public:
    CourseSummaryModel(QList<CourseStudentHistory> students, TableTones tones, QObject* parent = nullptr);

    static constexpr int kNameColumn = 1;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setStudents(QList<CourseStudentHistory> students) { replaceStudents(std::move(students)); }

private:
    TableTones tones_;
};

// Students by sessions: the student, one cell per session, the percentage.
class CourseMatrixModel : public StudentRowsModel {
public:
    CourseMatrixModel(QList<CourseSessionSummary> sessions, QList<CourseStudentHistory> students, TableTones tones,
                      QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The record under a session column; none for the other columns and empty cells.
    std::optional<StudentSessionEntry> entryAt(const QModelIndex& index) const;
    // As CourseSummaryModel::setStudents; other sessions make new columns.
    void setContent(QList<CourseSessionSummary> sessions, QList<CourseStudentHistory> students);

private:
    QList<CourseSessionSummary> sessions_;
    QList<QList<std::optional<StudentSessionEntry>>> cells_;
    TableTones tones_;
};

// A table as tall as its rows that scrolls sideways; with `frozenFirstColumn`
// the first column stays put while the others scroll. Clicks report the
// model index.
class HistoryTable : public QWidget {
public:
    HistoryTable(QAbstractTableModel* model, bool frozenFirstColumn, std::function<void(const QModelIndex&)> onClick,
                 QWidget* parent = nullptr);

    QTableView* mainView() const { return main_; }
    QTableView* frozenView() const { return frozen_; }
    QAbstractTableModel* model() const { return model_; }

private:
    void refit();

    QAbstractTableModel* model_;
    QTableView* main_;
    QTableView* frozen_ = nullptr;
};

}  // namespace nuvra::attendance
