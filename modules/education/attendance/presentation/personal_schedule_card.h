#pragma once

#include "modules/education/attendance/domain/student_records.h"

#include <QWidget>

#include <functional>

namespace nuvra::attendance {

// Opens an attendance session for a section's timetable slot.
using OpenSlotAction = std::function<void(const QString& sectionId, const QString& slotId)>;

// One person's timetable: today's lectures, the next one and, on demand, the
// week. Without an open action it only informs.
class PersonalScheduleCard : public QWidget {
public:
    explicit PersonalScheduleCard(QWidget* parent = nullptr);

    // The week's expanded state survives a new schedule.
    void setSchedule(PersonalScheduleModel schedule, OpenSlotAction openSlot = {});
    bool isWeekExpanded() const { return weekExpanded_; }
    void toggleWeek();

    // The frame's own height for a width: the layout's answer lags behind a rebuilt frame.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    QWidget* slotRow(const ScheduleSlotModel& slot);
    QWidget* nextLecture(const ScheduleSlotModel& slot);
    bool canOpen(const ScheduleSlotModel& slot) const;

    PersonalScheduleModel schedule_;
    OpenSlotAction openSlot_;
    bool weekExpanded_ = false;
    QWidget* body_ = nullptr;
};

}  // namespace nuvra::attendance
