#pragma once

#include "modules/education/attendance/domain/department_records.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace nuvra::attendance {

struct InstructorProfileInput {
    QString academicRank;
    QString degree;
    QString titlePrefix;
    std::optional<int> maxWeeklyHours;
    QString specialization;
};

struct AssignCourseGroupsInput {
    std::optional<QString> courseId;  // none: a new course
    QString newCourseCode;
    QString newCourseName;
    int stage = 1;
    QStringList groupIds;  // in the order chosen
    QString sectionCode = QStringLiteral("A");
    QString studyType = QStringLiteral("MORNING");
};

// The hour limit typed in the profile: an integer with an optional sign, else none.
std::optional<int> maxHoursFromText(const QString& text);
// "CODE · Name (stage n)" as the course dropdown shows it.
QString linkCourseOptionLabel(const AcademicCourse& course);
// "stage n · morning · A (students)" as the group chips show it.
QString linkGroupChipLabel(const AcademicGroup& group);

// The instructor's two dialogs; each answers nothing when not confirmed.
QCoro::Task<std::optional<InstructorProfileInput>> showInstructorProfileDialog(QWidget* context, FacilityInstructor instructor);
QCoro::Task<std::optional<AssignCourseGroupsInput>> showAssignCourseGroupDialog(QWidget* context, QList<AcademicCourse> courses,
                                                                                QList<AcademicGroup> groups,
                                                                                FacilityInstructor instructor);

}  // namespace nuvra::attendance
