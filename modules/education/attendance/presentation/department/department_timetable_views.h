#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/domain/facility_room_model.h"
#include "modules/education/attendance/domain/schedule_slot_model.h"
#include "platform/design_system/components/cards/nuvra_card.h"

#include <QList>
#include <QWidget>

#include <functional>

class QGridLayout;
#include <optional>

namespace nuvra::attendance {

// What the page hands every view: the filtered lectures and its choices.
struct TimetableViewInputs {
    QList<ScheduleSlotModel> lectures;
    QList<FacilityRoomModel> rooms;
    QList<FacilityInstructor> instructors;
    int day = 6;
    std::optional<QString> teacher;
    QString studyType = QStringLiteral("MORNING");
    std::function<void(const ScheduleSlotModel&)> onOpen;
    std::function<void(int)> onDay;
    std::function<void(const QString&)> onTeacher;
};

QWidget* buildTeacherScheduleView(const TimetableViewInputs& in);
QWidget* buildDailyScheduleView(const TimetableViewInputs& in);
QWidget* buildFullWeekMatrixView(const TimetableViewInputs& in);
QWidget* buildCoursesScheduleView(const TimetableViewInputs& in);
QWidget* buildRoomsDailyView(const TimetableViewInputs& in);
QWidget* buildRoomsWeekView(const TimetableViewInputs& in);

// One lecture: course, lecture type, time, stage and group, room, teacher and today's attendance.
class TimetableLectureCard : public design::NuvraCard {
    Q_OBJECT
public:
    TimetableLectureCard(const ScheduleSlotModel& slot, std::function<void()> onTap, QWidget* parent = nullptr);
    const ScheduleSlotModel& slot() const { return slot_; }

private:
    ScheduleSlotModel slot_;
};

// A table of fixed columns whose grid lines and header row it paints itself.
class TimetableGrid : public QWidget {
    Q_OBJECT
public:
    TimetableGrid(int firstColumnWidth, int columnWidth, QWidget* parent = nullptr);
    void setCell(int row, int column, QWidget* cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QGridLayout* grid_;
    int firstWidth_;
    int columnWidth_;
};

}  // namespace nuvra::attendance
