#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "platform/design_system/design_forward.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace nuvra::attendance {

struct StudentDrawerInputs {
    FacilityStudent student;
    QList<AcademicGroup> groups;
    QList<StudentCourseAttendance> courses;
    bool coursesLoading = false;
    std::optional<QString> shownClaimCode;
    bool busy = false;
    std::function<void()> onClose;
    std::function<void(const QString&)> onTransfer;  // the chosen group id
    std::function<void()> onReissue;
    std::function<void()> onDelete;
};

// The selected student's side panel: attendance per course, the transfer
// chooser, a new claim code and delete.
design::NuvraDetailsDrawer* buildStudentDrawer(const StudentDrawerInputs& inputs);

// The last import's claim codes, one line per student, with the copy button.
QWidget* buildClaimCodesCard(const StudentImportResult& result, std::function<void()> onCopy);

}  // namespace nuvra::attendance
