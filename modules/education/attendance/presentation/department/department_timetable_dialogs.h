#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/domain/facility_room_model.h"
#include "modules/education/attendance/domain/schedule_slot_model.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace nuvra::attendance {

struct NewRoomInput {
    QString code;
    QString name;
    QString roomKind = QStringLiteral("LECTURE_HALL");
    qint64 capacity = 60;
};

struct NewSlotInput {
    QString sectionId;
    int dayOfWeek = 6;
    int periodNumber = 1;
    QString studyType = QStringLiteral("MORNING");
    QString lectureType = QStringLiteral("THEORY");
    double weeklyHours = 2;
    std::optional<QString> roomId;
    std::optional<QString> instructorPersonId;
};

// The timetable's dialogs only collect values; the page's callback makes the
// call, and each routine ends once the dialog has closed and the callback, if
// called, has finished.
QCoro::Task<> showCreateRoomDialog(QWidget* context, std::function<QCoro::Task<>(NewRoomInput)> onCreate);
QCoro::Task<> showCreateTimetableSlotDialog(QWidget* context, int day, QString studyType, QList<FacilityInstructor> instructors,
                                            std::function<QCoro::Task<>(NewSlotInput)> onCreate, QList<FacilityRoomModel> rooms,
                                            QList<AcademicSection> sections);
// "edu_delete" closes the dialog and then deletes at once, without asking again.
QCoro::Task<> showLectureDetailDialog(QWidget* context, ScheduleSlotModel slot, std::function<QCoro::Task<>()> onDelete);

}  // namespace nuvra::attendance
