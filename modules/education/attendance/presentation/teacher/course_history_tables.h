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

// Students by counts: number, name, student number, present, excused, absent, percentage.
class CourseSummaryModel : public QAbstractTableModel {
public:
    CourseSummaryModel(QList<CourseStudentHistory> students, TableTones tones, QObject* parent = nullptr);

    static constexpr int kNameColumn = 1;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const CourseStudentHistory& studentAt(int row) const { return students_.at(row); }

private:
    QList<CourseStudentHistory> students_;
    TableTones tones_;
};

// Students by sessions: the student, one cell per session, the percentage.
class CourseMatrixModel : public QAbstractTableModel {
public:
    CourseMatrixModel(QList<CourseSessionSummary> sessions, QList<CourseStudentHistory> students, TableTones tones,
                      QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const CourseStudentHistory& studentAt(int row) const { return students_.at(row); }
    // The record under a session column; none for the other columns and empty cells.
    std::optional<StudentSessionEntry> entryAt(const QModelIndex& index) const;

private:
    QList<CourseSessionSummary> sessions_;
    QList<CourseStudentHistory> students_;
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

private:
    QTableView* main_;
    QTableView* frozen_ = nullptr;
};

}  // namespace nuvra::attendance
