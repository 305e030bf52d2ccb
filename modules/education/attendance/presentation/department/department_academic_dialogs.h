/*
 * Declares the input forms of the academic structure and the plain structs they give back. A
 * caller awaits one of the static methods, tests the optional and passes the struct's values to a
 * service. Ids of edited records are not in the structs, so the caller has to keep them.
 */
#pragma once

#include "modules/education/attendance/domain/department_records.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace nuvra::attendance {

// All texts are trimmed; code and name are not blank in a returned value, while the dates may be.
struct TermFormInput {
    QString code;
    QString name;
    QString startsOn;
    QString endsOn;
};

// Used for creating and editing alike; an edit returns the group's existing termId.
struct NewGroupInput {
    QString termId;
    int stage = 1;
    QString studyType;
    QString groupCode;
};

struct CourseFormInput {
    QString code;
    QString name;
    // Empty means the course belongs to no stage.
    std::optional<int> stage;
};

// termId follows from the section choice, not from a field the user fills in.
struct NewSectionInput {
    QString courseId;
    QString termId;
    QString code;
    // Empty when the section is not linked to a group.
    std::optional<QString> academicGroupId;
};

// The number and the name are not blank in a returned value; the email may be.
struct NewStudentInput {
    QString studentNumber;
    QString fullName;
    QString email;
    std::optional<QString> academicGroupId;
};

// The input dialogs of the academic structure. Each answers nothing when
// cancelled, dismissed, or confirmed with a required text blank.
class DepartmentAcademicDialogs {
public:
    static QCoro::Task<std::optional<TermFormInput>> showTermDialog(QWidget* context,
                                                                    std::optional<AcademicTerm> existing = std::nullopt);
    static QCoro::Task<std::optional<NewGroupInput>> showGroupDialog(QWidget* context, QList<AcademicTerm> terms,
                                                                     std::optional<AcademicGroup> existing = std::nullopt,
                                                                     std::optional<QString> initialTermId = std::nullopt);
    static QCoro::Task<std::optional<CourseFormInput>> showCourseDialog(QWidget* context,
                                                                        std::optional<AcademicCourse> existing = std::nullopt);
    static QCoro::Task<std::optional<NewSectionInput>> showNewSectionDialog(
        QWidget* context, QList<AcademicCourse> courses, QList<AcademicGroup> groups, QList<AcademicTerm> terms,
        std::optional<AcademicGroup> preselectedGroup = std::nullopt);
    // With a fixed group the student joins it without a choice; otherwise the
    // groups are offered, the first one held.
    static QCoro::Task<std::optional<NewStudentInput>> showAddStudentDialog(QWidget* context, QList<AcademicGroup> groups,
                                                                            std::optional<QString> fixedGroupId);
};

}  // namespace nuvra::attendance
